// The NPCs inside the dungeon instances: the dragon king, the power summons, the two bosses of
// the sword seal, the summons, potions and move on of the three-map chain, and the exits. Their
// limits are properties of the instance, which the dungeons' map scripts lower when a summoned
// monster dies. The summons and potions read no position beyond the chooser's own cell: the host
// serves a page only to a player standing at its NPC.
#include "server/api/scene.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/npc/activity_pages.h"
#include "server/npc/dungeon_entrances.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

double sprop(const Scene& s, SceneProp id) { return s.getProps(value_of(id)); }
void set_sprop(Scene& s, SceneProp id, double v) { s.setProps(value_of(id), v); }

// A summon that is paid: nothing is taken or counted unless the host placed the monster.
Error spawn_paid(Scene& scene, int32_t monster, double x, double y) {
  return scene.addM(monster, x, y) ? Error::Success : Error::Unknown;
}

// ---- dragon king

// A dragon king the host does not place keeps the flag and the items and answers `Success`, as
// intended: the summon is then used up for the instance.
Error summon_dragon_king(ServerLayer& layer, Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::syld_longwang_summon) > 0) return Error::AlreadyUsed;
  if (!player.hasItem(40124, 5)) return Error::NotEnoughItem;
  set_sprop(*scene, SceneProp::syld_longwang_summon, 1);
  if (scene->addM(1024, 108, 23)) {
    scene->syncFloatMessage("小心! 龙王被召唤出来了!!!");
    player.rmvItem(40124, 5);
  } else {
    layer.server().log_error("failed to summon longwang in syld");
  }
  return Error::Success;
}

// ---- power summons

struct Power {
  int32_t page, entry;
  Price::Kind kind;
  int64_t price;
  Opcode reason;
  int32_t monster;
  double x, y;
  bool limited;  // counted in `limit` up to `cap` alive
  SceneProp limit;
  double cap;
};
constexpr Power kPowers[] = {
    {3271, 1, Price::Kind::Money, 100000, Opcode::Op_mlsd, 1066, 57, 60, true, SceneProp::mlsd_lowpowcnt, 2},
    {3271, 2, Price::Kind::Gold, 10, Opcode::Op_mlsd, 1067, 57, 60, true, SceneProp::mlsd_highpowcnt, 20},
    {81001, 1, Price::Kind::Money, 1000000, Opcode::Op_dyjj, 1066, 50, 59, false, SceneProp::mlsd_lowpowcnt, 0},
    {81001, 2, Price::Kind::Gold, 10, Opcode::Op_dyjj, 1067, 50, 59, false, SceneProp::mlsd_highpowcnt, 0},
};

Error summon_power(Entity& player, const Power& row) {
  const Price price{row.kind, row.price, 0, row.reason, row.monster};
  Scene* scene = player.getScene();
  if (row.limited) {
    if (Error c = check_price(player, price); c != Error::Success) return c;
    if (!scene || !(sprop(*scene, row.limit) < row.cap)) return Error::ThingsOverMax;
  } else if (!scene) {
    return Error::Unknown;
  }
  return pay_after(player, price, [&] {
    const Error c = spawn_paid(*scene, row.monster, row.x, row.y);
    if (c == Error::Success && row.limited) scene->addProps(value_of(row.limit), 1);
    return c;
  });
}

// ---- sword seal bosses

Error summon_first_boss(ServerLayer& layer, Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::mjfy_summon_boss1) > 0) return Error::AlreadyUsed;
  const Price price{Price::Kind::Item, 10, 40130, Opcode{}, 0};
  if (Error c = check_price(player, price); c != Error::Success) return c;
  const auto boss = static_cast<int32_t>(1039 + layer.server().random_int(3));
  return pay_after(player, price, [&] {
    const Error c = spawn_paid(*scene, boss, 47, 52);
    if (c != Error::Success) return c;
    set_sprop(*scene, SceneProp::mjfy_summon_boss1, 1);
    set_sprop(*scene, SceneProp::mjfy_now_bossid, boss);
    return Error::Success;
  });
}

// Whether a living monster of that id is in the instance.
bool boss_alive(Scene& scene, double monster) {
  bool alive = false;
  scene.forEachEntityM([&](Entity& m) {
    if (m.isAlive() && static_cast<double>(m.getStaticID()) == monster) alive = true;
  });
  return alive;
}

// The second boss follows the first once it is gone. The dungeon's map script keeps the current
// boss's id in `mjfy_now_bossid` and never clears it, so the test is that no living monster of
// that id is left in the instance.
Error summon_second_boss(Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::mjfy_summon_boss1) == 0) return Error::AlreadyUsed;
  const double now_boss = sprop(*scene, SceneProp::mjfy_now_bossid);
  if (now_boss > 0 && boss_alive(*scene, now_boss)) return Error::AlreadyUsed;
  if (sprop(*scene, SceneProp::mjfy_summon_boss2) > 0) return Error::AlreadyUsed;
  const Price price{Price::Kind::Item, 10, 40131, Opcode{}, 0};
  return pay_after(player, price, [&] {
    const Error c = spawn_paid(*scene, 1043, 73, 24);
    if (c != Error::Success) return c;
    set_sprop(*scene, SceneProp::mjfy_summon_boss2, 1);
    set_sprop(*scene, SceneProp::mjfy_now_bossid, 1043);
    return Error::Success;
  });
}

// ---- the three-map chain

}  // namespace

// The free summon: once per instance. The flag is set whether or not the host places the
// monster, as intended: the summon is used up either way.
Error xmfb_summon(Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::xmfb_already_summon) > 0) return Error::AlreadyUsed;
  set_sprop(*scene, SceneProp::xmfb_already_summon, 1);
  scene->addM(1087, player.getPositionX(), player.getPositionY());
  return Error::Success;
}

// The hunter: at most 8 alive; the limit is tested before the money.
Error xmfb_summon_liemo(Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::xmfb_already_summon_liemo) >= 8) return Error::TooManyTimes;
  const Price price{Price::Kind::Money, 80000, 0, Opcode::Op_xmfb_call, 0};
  return pay_after(player, price, [&] {
    const Error c = spawn_paid(*scene, 1088, player.getPositionX(), player.getPositionY());
    if (c == Error::Success) scene->addProps(value_of(SceneProp::xmfb_already_summon_liemo), 1);
    return c;
  });
}

namespace {

// The great summon: one alive at a time; the gold is tested before the limit.
Error great_summon(Entity& player) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  const Price price{Price::Kind::Gold, 888, 0, Opcode::Op_xmfb_call, 0};
  if (Error c = check_price(player, price); c != Error::Success) return c;
  if (sprop(*scene, SceneProp::xmfb_already_summon_liemohead) >= 1) return Error::TooManyTimes;
  return pay_after(player, price, [&] {
    const Error c = spawn_paid(*scene, 1089, player.getPositionX(), player.getPositionY());
    if (c == Error::Success) scene->addProps(value_of(SceneProp::xmfb_already_summon_liemohead), 1);
    return c;
  });
}

// The move on once the map's boss is dead: the team goes into a new instance of the next map and
// takes the count of hunters alive along (read before the move, written only into the new one).
Error move_on(ServerLayer& layer, Entity& player, std::string_view next) {
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::xmfb_already_killed_boss) == 0) return Error::NotEnoughCondition;
  const double hunters = sprop(*scene, SceneProp::xmfb_already_summon_liemo);
  const InstanceId from = scene->getID();
  const Error c = layer.server().scene_table().conveyTeamtoNewInstance(player, map_named(layer, next));
  if (c != Error::Success) return c;
  Scene* now = player.getScene();
  if (!now || now->getID() == from) return Error::Unknown;
  set_sprop(*now, SceneProp::xmfb_already_summon_liemo, hunters);
  return Error::Success;
}

// A potion, one in use at a time per instance. The cell is tested and the potion added before
// the flag is set and the gold taken, so that a full bag loses nothing.
Error sell_potion(Entity& player, ItemSid potion) {
  const Price price{Price::Kind::Gold, 10, 0, Opcode::Op_xmfb_buy, potion};
  if (Error c = check_price(player, price); c != Error::Success) return c;
  Scene* scene = player.getScene();
  if (!scene) return Error::Unknown;
  if (sprop(*scene, SceneProp::xmfb_already_potion) > 0) return Error::AlreadyUsed;
  if (Error c = guard_bag(player, 1); c != Error::Success) return c;
  return pay_after(player, price, [&] {
    const Error c = give_item(player, potion, 1, true);
    if (c == Error::Success) set_sprop(*scene, SceneProp::xmfb_already_potion, 1);
    return c;
  });
}

// The chain's pages: entry 4 moves on, except on the last map, where it is the great summon.
struct ChainPage {
  int32_t page;
  std::string_view next;  // "" on the last map
  int32_t potion_page;    // 0: none
  ItemSid potion;
};
constexpr ChainPage kChain[] = {
    {329, "gjd", 3291, 39050}, {330, "wzsx", 3301, 39051}, {331, "", 3311, 39052}, {342, "gjd", 0, 0}, {343, "wzsx", 0, 0},
};

}  // namespace

void register_in_dungeon_pages(ServerLayer& layer) {
  NPCHooks& dragon = npc_page(layer, 325);
  dragon.handlers[1] = [&layer](Entity& p) -> HookResult { return summon_dragon_king(layer, p); };
  const auto leave = [&layer](Entity& p) -> HookResult { return exitInstance(layer, p); };
  dragon.handlers[2] = leave;

  for (const Power& row : kPowers)
    npc_page(layer, row.page).handlers[row.entry] = [row](Entity& p) -> HookResult { return summon_power(p, row); };

  NPCHooks& first = npc_page(layer, 808);
  first.handlers[2] = [&layer](Entity& p) -> HookResult { return summon_first_boss(layer, p); };
  first.handlers[3] = leave;
  NPCHooks& second = npc_page(layer, 809);
  second.handlers[2] = [](Entity& p) -> HookResult { return summon_second_boss(p); };
  second.handlers[3] = leave;

  for (const ChainPage& row : kChain) {
    NPCHooks& page = npc_page(layer, row.page);
    page.handlers[1] = [](Entity& p) -> HookResult { return xmfb_summon(p); };
    page.handlers[2] = [](Entity& p) -> HookResult { return xmfb_summon_liemo(p); };
    const std::string_view next = row.next;
    if (next.empty())
      page.handlers[4] = [](Entity& p) -> HookResult { return great_summon(p); };
    else
      page.handlers[4] = [&layer, next](Entity& p) -> HookResult { return move_on(layer, p, next); };
    if (row.potion_page != 0) {
      const ItemSid potion = row.potion;
      npc_page(layer, row.potion_page).handlers[1] = [potion](Entity& p) -> HookResult { return sell_potion(p, potion); };
    }
  }
}

}  // namespace rpg::server
