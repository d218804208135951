// The NPCs of the three layered palaces: the flame palace (a private instance whose layers are
// bought one after another), the star palace (twelve layer maps climbed by luck or for gold) and
// the ice palace (three layer maps entered with ice tokens under a time allowance). The exits to
// NPCs 130 and 190 read no position: the host serves a page only to a player at its NPC.
#include <optional>

#include "core/whole.h"
#include "server/api/scene.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/npc/activity_pages.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr ItemSid kFlameToken = 40037;
constexpr ItemSid kIceToken = 40039;

double sprop(const Scene& s, SceneProp id) { return s.getProps(value_of(id)); }

// ---- flame palace

// Two bound tokens a day. Z is set only once the tokens were added, so a full bag loses nothing.
Error free_tokens(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "lhg");
  if (!(player.getEventDataZ(ev) < 1)) return Error::AlreadyUsed;
  if (Error c = guard_bag(player, 1); c != Error::Success) return c;
  if (Error c = give_item(player, kFlameToken, 2, true); c != Error::Success) return c;
  player.setEventDataZ(ev, 1);
  player.saveEventData(ev);
  return Error::Success;
}

struct TokenSale {
  int32_t entry;
  int64_t gold, tokens;
};
constexpr TokenSale kTokenSales[] = {{1, 10, 1}, {2, 100, 10}, {3, 500, 50}, {4, 1000, 100}};

// A price read from the flame palace's scene, or nothing when it is negative or not whole.
std::optional<int64_t> scene_price(const Scene& s, SceneProp id) {
  const std::optional<int64_t> v = to_whole(sprop(s, id));
  if (!v || *v < 0) return std::nullopt;
  return v;
}

// The price's refusal: a token price is refused with `NotEnoughCondition`.
Error price_refusal(const Price& price, Error checked) {
  return price.kind == Price::Kind::Item && checked == Error::NotEnoughItem ? Error::NotEnoughCondition : checked;
}

struct FlameEntry {
  int32_t entry;
  Price::Kind kind;
  int64_t amount;
};
constexpr FlameEntry kFlameEntries[] = {
    {1, Price::Kind::Item, 2}, {2, Price::Kind::Gold, 20}, {3, Price::Kind::Coupon, 60}, {4, Price::Kind::Honor, 9000}};

// Entering: the price and the day's count are taken only once the player stands in his new
// instance. The count is kept in memory only, on purpose: it lasts once the record is next saved.
Error enter_flame(ServerLayer& layer, Entity& player, const FlameEntry& row) {
  const EventId ev = eid(layer, "lhg");
  if (Error c = guard_escort(player); c != Error::Success) return c;
  if (Error c = guard_level(layer, player, ev); c != Error::Success) return c;
  if (player.getEventDataX(ev) >= 2) return Error::TooManyTimes;
  const bool token = row.kind == Price::Kind::Item;
  const Price price{row.kind, row.amount, token ? kFlameToken : 0, token ? Opcode{} : Opcode::Op_liehuodongbuyling, 0};
  if (Error c = check_price(player, price); c != Error::Success) return price_refusal(price, c);
  return pay_after(player, price, [&] {
    const Error moved = layer.server().scene_table().conveyentitytoNewInstance(player, map_named(layer, "lhg"));
    if (moved == Error::Success) player.addEventDataX(ev, 1);
    return moved;
  });
}

// The layer's experience, paid once per layer.
void pay_layer_exp(Entity& player, Scene& scene) {
  if (sprop(scene, SceneProp::lhg_layer_reward) != 0) return;
  player.addExp(sprop(scene, SceneProp::lhg_exp), value_of(Opcode::Op_liehuodonggonex));
  scene.setProps(value_of(SceneProp::lhg_layer_reward), 1);
}

Error leave_flame(ServerLayer& layer, Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (scene->getEntityMCount() == 0) pay_layer_exp(player, *scene);
  layer.server().scene_table().conveyentitytoNPC(player, 130);
  return moved_to_npc(layer, player, 130);
}

struct Climb {
  int32_t entry;
  Price::Kind kind;
  SceneProp price;
};
constexpr Climb kClimbs[] = {
    {2, Price::Kind::Item, SceneProp::lhg_liehuolin_to_next_layer},
    {3, Price::Kind::Gold, SceneProp::lhg_gold_to_next_layer},
    {4, Price::Kind::Coupon, SceneProp::lhg_diamond_to_next_layer},
    {5, Price::Kind::Honor, SceneProp::lhg_honor_to_next_layer},
};

// The next layer: the palace's timer 1 spawns it 500 ms later and sets its prices. Until it has,
// the layer number stays below the one a paid climb leads to, and a second climb is refused (it
// would find no monster and pay again for the same layer).
Error climb_flame(Entity& player, const Climb& row) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (scene->getEntityMCount() > 0) return Error::NotEnoughCondition;
  const double layer_no = sprop(*scene, SceneProp::lhg_layer);
  if (layer_no < sprop(*scene, SceneProp::lhg_climb_to)) return Error::NotEnoughCondition;
  const std::optional<int64_t> amount = scene_price(*scene, row.price);
  if (!amount) return Error::Script;
  const bool token = row.kind == Price::Kind::Item;
  const Price price{row.kind, *amount, token ? kFlameToken : 0, token ? Opcode{} : Opcode::Op_liehuodonggonex, 0};
  if (Error c = check_price(player, price); c != Error::Success) return price_refusal(price, c);
  return pay_after(player, price, [&] {
    pay_layer_exp(player, *scene);
    scene->setProps(value_of(SceneProp::lhg_climb_to), layer_no + 1);
    scene->addTimerEvent(1, 500);
    return Error::Success;
  });
}

// ---- star palace

constexpr MapId kStarFirst = 280, kStarLast = 291;

// The player's star-palace layer scene, or nothing.
Scene* star_layer(Entity& player) {
  Scene* s = player.getScene();
  return s && s->getStaticID() >= kStarFirst && s->getStaticID() <= kStarLast ? s : nullptr;
}

// Try your luck: a draw below 25 climbs a layer, anything else lands on a random cell of this
// one. The scene and map are tested and the money is taken only once the move succeeded.
Error star_luck(ServerLayer& layer, Entity& player) {
  Scene* scene = star_layer(player);
  if (!scene) return Error::Unknown;
  const MapId map = scene->getStaticID();
  const Price price{Price::Kind::Money, 10000, 0, Opcode::Op_Activity, eid(layer, "mhxg")};
  return pay_after(player, price, [&] {
    SceneTable& travel = layer.server().scene_table();
    if (layer.server().random_int(100) < 25) return travel.conveyentitytoscene(player, map + 1);
    return travel.conveytoRandomPos(player);
  });
}

Error star_climb(ServerLayer& layer, Entity& player) {
  Scene* scene = star_layer(player);
  if (!scene) return Error::Unknown;
  const std::optional<int64_t> star = to_whole(sprop(*scene, SceneProp::mhxg_layer));
  if (!star || *star < 0) return Error::Script;
  const MapId map = scene->getStaticID();
  const Price price{Price::Kind::Gold, 10 * *star, 0, Opcode::Op_Activity, eid(layer, "mhxg")};
  return pay_after(player, price, [&] { return layer.server().scene_table().conveyentitytoscene(player, map + 1); });
}

// ---- ice palace

// Entering: alone, or with every member standing where the player stood before the loop. The
// token is taken only once the player stands in a palace layer.
Error enter_ice(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "jtbg");
  if (Error c = guard_escort(player); c != Error::Success) return c;
  if (Error c = guard_level(layer, player, ev); c != Error::Success) return c;
  if (player.getEventDataX(ev) >= 14400) return Error::TooManyTimes;
  if (!player.hasItem(kIceToken, 1)) return Error::NotEnoughItem;
  SceneTable& travel = layer.server().scene_table();
  const MapId palace = map_named(layer, "jtbg");
  Error refused = Error::Success;
  const auto convey = [&](Entity& who) {
    const Error c = travel.conveyTeamtoNewInstance(who, palace);
    if (c != Error::Success && refused == Error::Success) refused = c;
  };
  if (player.getProps(value_of(EntityProp::attr_team_id)) == 0) {
    convey(player);
  } else {
    const Scene* here = player.getScene();
    const std::optional<InstanceId> from = here ? std::optional<InstanceId>(here->getID()) : std::nullopt;
    player.forEachTeamMember([&](Entity& member) {
      const Scene* at = member.getScene();
      if (from && at && at->getID() == *from) convey(member);
    });
  }
  const Scene* now = player.getScene();
  const MapId at = now ? now->getStaticID() : 0;
  if (at != palace && at != map_named(layer, "jtbg2") && at != map_named(layer, "jtbg3"))
    return refused != Error::Success ? refused : Error::InvalidScene;
  player.rmvItem(kIceToken, 1);
  return Error::Success;
}

// On to the next layer once this one is cleared, for that many tokens.
Error ice_next(ServerLayer& layer, Entity& player, int64_t tokens, std::string_view next) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (scene->getEntityMCount() > 0) return Error::Scene_Not_Finish;
  const MapId map = map_named(layer, next);
  const Price price{Price::Kind::Item, tokens, kIceToken, Opcode{}, 0};
  return pay_after(player, price, [&] {
    layer.server().scene_table().conveyentitytoNextScene(player, map);
    return moved_into(player, map);
  });
}

HookResult ice_exit(ServerLayer& layer, Entity& player) {
  layer.server().scene_table().conveyentitytoNPC(player, 190);
  return moved_to_npc(layer, player, 190);
}

HookResult done(Entity&) { return Error::Success; }

}  // namespace

void register_palace_pages(ServerLayer& layer) {
  npc_page(layer, 1302).handlers[3] = [&layer](Entity& p) -> HookResult { return free_tokens(layer, p); };
  NPCHooks& shop = npc_page(layer, 13021);
  for (const TokenSale& s : kTokenSales)
    shop.handlers[s.entry] = [s](Entity& p) -> HookResult {
      if (Error c = guard_bag(p, 1); c != Error::Success) return c;
      const Price price{Price::Kind::Gold, s.gold, 0, Opcode::Op_liehuodongbuyling, 0};
      return pay_after(p, price, [&] { return give_item(p, kFlameToken, s.tokens, false); });
    };
  NPCHooks& entrance = npc_page(layer, 13022);
  for (const FlameEntry& row : kFlameEntries)
    entrance.handlers[row.entry] = [&layer, row](Entity& p) -> HookResult { return enter_flame(layer, p, row); };
  NPCHooks& inner = npc_page(layer, 300);
  inner.handlers[1] = [&layer](Entity& p) -> HookResult { return leave_flame(layer, p); };
  for (const Climb& row : kClimbs) inner.handlers[row.entry] = [row](Entity& p) -> HookResult { return climb_flame(p, row); };

  npc_page(layer, 1303).handlers[1] = not_built;
  NPCHooks& luck = npc_page(layer, 313);
  luck.handlers[1] = [&layer](Entity& p) -> HookResult { return star_luck(layer, p); };
  luck.handlers[2] = [&layer](Entity& p) -> HookResult { return star_climb(layer, p); };
  NPCHooks& top = npc_page(layer, 314);
  top.handlers[2] = not_built;
  top.handlers[3] = not_built;

  NPCHooks& ice = npc_page(layer, 135);
  ice.handlers[1] = [&layer](Entity& p) -> HookResult { return enter_ice(layer, p); };
  ice.handlers[2] = not_built;
  // The exchange pages have no effect yet: every entry answers `Success`.
  for (auto [page, entries] : {std::pair{13511, 9}, std::pair{13512, 9}, std::pair{13513, 12}, std::pair{13514, 9}}) {
    NPCHooks& exchange = npc_page(layer, page);
    for (int32_t n = 1; n <= entries; ++n) exchange.handlers[n] = done;
  }
  npc_page(layer, 301).handlers[1] = [&layer](Entity& p) -> HookResult { return ice_next(layer, p, 2, "jtbg2"); };
  npc_page(layer, 302).handlers[1] = [&layer](Entity& p) -> HookResult { return ice_next(layer, p, 3, "jtbg3"); };
  for (int32_t page : {301, 302})
    npc_page(layer, page).handlers[2] = [&layer](Entity& p) -> HookResult { return ice_exit(layer, p); };
  npc_page(layer, 303).handlers[1] = [&layer](Entity& p) -> HookResult { return ice_exit(layer, p); };
}

}  // namespace rpg::server
