// Small town services: rose bundling and unbundling, the exp charm exchange, the rose seller, the
// spirit stone split, the teleport stones, the jailer of the red-name prison and the way to the
// cross server.
//
// The stones and the prison exit move a player for a price and test no place of their own: they
// are safe only because the host serves a page to a player standing at its NPC.
//
// Every exchange tests first and takes before it grants; it needs one free bag cell so that the
// grant cannot fail after the sources are gone.
#include <cstdint>
#include <limits>
#include <memory>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

// One recipe: count of the source for one target (bundling, the charm exchange), or one source
// for count of the target (unbundling).
struct Recipe {
  ItemSid source;
  int64_t count;
  ItemSid target;
};

constexpr int64_t kBundlingMoney = 10000;
constexpr Recipe kBundles[] = {{39029, 9, 40081}, {40081, 10, 40082}, {40082, 10, 40083}};    // page 1231
constexpr Recipe kUnbundles[] = {{40081, 9, 39029}, {40082, 10, 40081}, {40083, 10, 40082}};  // page 1232

struct CharmEntry {
  Recipe first, second;
  int64_t money;
};
constexpr CharmEntry kCharms[] = {  // page 1211
    {{30000, 3, 30001}, {30158, 3, 30159}, 10000}, {{30001, 3, 30002}, {30159, 3, 30160}, 20000},
    {{30002, 2, 30003}, {30160, 2, 30161}, 30000}, {{30003, 2, 30005}, {30161, 2, 30165}, 40000},
    {{30005, 2, 30054}, {30165, 2, 30162}, 50000},
};

struct Sale {
  int64_t gold;
  ItemSid item;
  int64_t count;
};
constexpr Sale kRoseSales[] = {{1, 39029, 3}, {3, 39029, 9}, {2, 39042, 1}, {18, 39042, 9}};  // 1221, 1711

constexpr int64_t kSplitMoney = 10000;
constexpr int64_t kSplitPieces = 3;
struct Split {
  ItemSid source, target;
};
constexpr Split kSplits[] = {{40004, 40003}, {40003, 40002}, {40002, 40001}, {40001, 40000}};  // 1222, 1712

struct Stone {
  MapId map;
  int64_t money;
  bool cell;
  int32_t x, y;
};
constexpr Stone kStones[] = {  // pages 113, 118, 165, 220
    {1, 1000, false, 0, 0},     {2, 1000, false, 0, 0},    {3, 1000, false, 0, 0},
    {128, 1000, false, 0, 0},   {90, 5000, false, 0, 0},   {129, 5000, false, 0, 0},
    {100, 5000, false, 0, 0},   {110, 5000, false, 0, 0},  {120, 5000, false, 0, 0},
    {130, 5000, false, 0, 0},   {140, 5000, false, 0, 0},  {150, 5000, false, 0, 0},
    {160, 5000, false, 0, 0},   {170, 10000, false, 0, 0}, {3, 1000, true, 304, 202},
};

constexpr int64_t kRedName = 100;  // a PK value from which the name is red
constexpr int64_t kCleared = 99;
constexpr int64_t kMoneyPerPoint = 10000;
constexpr Cell kPrisonExit{74, 52};  // in `wc`

// Bundling and the charm exchange: count of the source and the price for one bound target.
Error merge(Entity& player, const Recipe& r, int64_t money, Opcode reason) {
  return pay_after(player, {Price::Kind::Money, money, 0, reason, r.target}, [&] {
    if (!player.hasItem(r.source, r.count)) return Error::NotEnoughItem;
    if (Error c = guard_bag(player, 1); c != Error::Success) return c;
    player.rmvItem(r.source, r.count);
    return player.addBindItem(r.target, 1);
  });
}

}  // namespace

Error dksr_merge(Entity& player, ItemSid source, int64_t count, int64_t money, ItemSid target) {
  return merge(player, {source, count, target}, money, Opcode::BundlingItem);
}

Error jysf_merge(Entity& player, ItemSid source, int64_t count, int64_t money, ItemSid target) {
  return merge(player, {source, count, target}, money, Opcode::Exchangejysf);
}

// Unbundled items are always bound, also when the bundle was made of unbound roses.
Error dksr_split(Entity& player, ItemSid source, ItemSid target, int64_t count) {
  if (!player.hasItem(source, 1)) return Error::NotEnoughItem;
  if (Error c = guard_bag(player, 1); c != Error::Success) return c;
  player.rmvItem(source, 1);
  return player.addBindItem(target, count);
}

// The stones split follow the binding of the piece the host picks; any binding above 0 is bound.
Error lsfj_split(Entity& player, ItemSid source, ItemSid target) {
  return pay_after(player, {Price::Kind::Money, kSplitMoney, 0, Opcode::lingshi_split, 0}, [&] {
    ItemInstance* stone = player.getItemBySid(source);
    if (!stone) return Error::NotEnoughItem;
    if (Error c = guard_bag(player, 1); c != Error::Success) return c;
    const bool bound = stone->getProps(value_of(ItemProp::Item_Bind)) > 0;
    player.rmvItemExactly(stone->getIID(), 1);
    const ReasonCode reason = value_of(Opcode::lingshi_split);
    return bound ? player.addBindItem(target, kSplitPieces, reason) : player.addItem(target, kSplitPieces, reason);
  });
}

// The stones move first and charge once the player stands in the destination; a refused move
// answers its code with nothing taken.
Error css_go(ServerLayer& layer, Entity& player, MapId map, int64_t money) {
  if (Error c = guard_escort(player); c != Error::Success) return c;
  return pay_after(player, {Price::Kind::Money, money, 0, Opcode::teleport, map}, [&] {
    const Error moved = layer.server().scene_table().conveyentitytoscene(player, map);
    if (moved != Error::Success) return moved;
    const Scene* at = player.getScene();
    return at && at->getStaticID() == map ? Error::Success : Error::InvalidScene;
  });
}

Error css_goxy(ServerLayer& layer, Entity& player, MapId map, int64_t money, int32_t x, int32_t y) {
  if (Error c = guard_escort(player); c != Error::Success) return c;
  return pay_after(player, {Price::Kind::Money, money, 0, Opcode::teleport, map}, [&] {
    layer.server().scene_table().conveyentitytoAnywhere(player, map, x, y);
    const Scene* at = player.getScene();
    const Cell here = player.getPosition();
    return at && at->getStaticID() == map && here == Cell{static_cast<double>(x), static_cast<double>(y)}
               ? Error::Success
               : Error::InvalidScene;
  });
}

namespace {

// The PK value set to 99, pushed to the client; the host decides whether it is stored.
void clear_red_name(Entity& player) {
  player.setProps(value_of(EntityProp::attr_pkvalue), static_cast<double>(kCleared));
  player.syncProps(value_of(EntityProp::attr_pkvalue));
}

enum class Clear { Money, Gold };

// Clearing for money ((PK - 99) × 10000) or gold ((PK - 99) / 2, rounded up), in exact 64-bit
// amounts: a PK value whose price passes every balance is refused as too dear.
Error clear_for(ServerLayer& layer, Entity& player, Clear kind) {
  const std::optional<int64_t> pk = whole_prop(layer, player, EntityProp::attr_pkvalue, "attr_pkvalue");
  if (!pk) return Error::Unknown;
  if (*pk < kRedName) return Error::NotEnoughCondition;
  const int64_t over = *pk - kCleared;
  Price price{Price::Kind::Money, 0, 0, Opcode::ClearRedName, 0};
  if (kind == Clear::Money) {
    if (over > std::numeric_limits<int64_t>::max() / kMoneyPerPoint) return Error::NotEnoughMoney;
    price.amount = over * kMoneyPerPoint;
  } else {
    price.kind = Price::Kind::Gold;
    price.amount = over / 2 + over % 2;
  }
  return pay_after(player, price, [&] {
    clear_red_name(player);
    return Error::Success;
  });
}

Error prison_leave(ServerLayer& layer, Entity& player) {
  const std::optional<int64_t> pk = whole_prop(layer, player, EntityProp::attr_pkvalue, "attr_pkvalue");
  if (!pk) return Error::Unknown;
  if (*pk >= kRedName) return Error::NotEnoughCondition;
  layer.server().scene_table().conveyentitytoAnywhere(player, kMapWangCheng, kPrisonExit.x, kPrisonExit.y);
  return Error::Success;
}

Error clear_by_vip(ServerLayer& layer, Entity& player) {
  const std::optional<int64_t> pk = whole_prop(layer, player, EntityProp::attr_pkvalue, "attr_pkvalue");
  if (!pk) return Error::Unknown;
  if (*pk < kRedName) return Error::NotEnoughCondition;
  const Error spent = layer.server().Vip().useClearRedName(player);
  if (spent != Error::Success) return spent;
  clear_red_name(player);
  return Error::Success;
}

}  // namespace

void register_trade_services(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  NPCHooks& bundling = pages.add(1231);
  NPCHooks& unbundling = pages.add(1232);
  for (int32_t i = 0; i < 3; ++i) {
    const Recipe b = kBundles[i], u = kUnbundles[i];
    bundling.handlers[i + 1] = [b](Entity& p) -> HookResult {
      return dksr_merge(p, b.source, b.count, kBundlingMoney, b.target);
    };
    unbundling.handlers[i + 1] = [u](Entity& p) -> HookResult { return dksr_split(p, u.source, u.target, u.count); };
  }

  // Each entry tries its first recipe, then answers the second's code.
  NPCHooks& charms = pages.add(1211);
  int32_t entry = 1;
  for (const CharmEntry& c : kCharms) {
    charms.handlers[entry++] = [c](Entity& p) -> HookResult {
      if (jysf_merge(p, c.first.source, c.first.count, c.money, c.first.target) == Error::Success) return Error::Success;
      return jysf_merge(p, c.second.source, c.second.count, c.money, c.second.target);
    };
  }

  auto roses = std::make_shared<NPCHooks>();
  entry = 1;
  for (const Sale& s : kRoseSales) {
    roses->handlers[entry++] = [s](Entity& p) -> HookResult {
      if (Error c = guard_bag(p, 1); c != Error::Success) return c;
      return pay_after(p, {Price::Kind::Gold, s.gold, 0, Opcode::buy_rose, 0}, [&] { return p.addItem(s.item, s.count); });
    };
  }
  pages.set({1221, 1711}, roses);

  auto splits = std::make_shared<NPCHooks>();
  entry = 1;
  for (const Split& s : kSplits)
    splits->handlers[entry++] = [s](Entity& p) -> HookResult { return lsfj_split(p, s.source, s.target); };
  pages.set({1222, 1712}, splits);

  auto css_npc = std::make_shared<NPCHooks>();
  entry = 1;
  for (const Stone& s : kStones) {
    css_npc->handlers[entry++] = [&layer, s](Entity& p) -> HookResult {
      return s.cell ? css_goxy(layer, p, s.map, s.money, s.x, s.y) : css_go(layer, p, s.map, s.money);
    };
  }
  pages.set({113, 118, 165, 220}, css_npc);

  NPCHooks& prison = pages.add(153);
  prison.handlers[1] = [&layer](Entity& p) -> HookResult { return prison_leave(layer, p); };
  prison.handlers[2] = [&layer](Entity& p) -> HookResult { return clear_for(layer, p, Clear::Money); };
  prison.handlers[3] = [&layer](Entity& p) -> HookResult { return clear_for(layer, p, Clear::Gold); };
  prison.handlers[4] = [&layer](Entity& p) -> HookResult { return clear_by_vip(layer, p); };

  pages.add(2082).handlers[1] = [](Entity& p) -> HookResult {
    p.jumpToCrossServer();
    return Error::Success;
  };
}

}  // namespace rpg::server
