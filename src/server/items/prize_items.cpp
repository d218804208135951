// Items whose outcome depends on what the player did before: the gold bowls (bought gold paid
// back in claims on the server days after the purchase), the guaranteed-prize chests (an open
// counter holds the top prize back and may force it) and the wish box (the item of ten chosen).
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "design/events/events.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/packs_and_bags.h"

namespace rpg::server {

namespace {

struct Bowl {
  ItemSid id;
  std::string_view event;  // X the purchase day, Y the claims made
  std::string_view name;   // starts the info line of a use
  double first, later;
  double claims;
};
constexpr Bowl kBowls[] = {{30304, "smallgold", "小聚宝盆", 128, 88, 5}, {30305, "biggold", "大聚宝盆", 888, 188, 10}};

// Chest 30306: a real draw r over the tiers; the counter read below 10 holds the wish box back,
// at 89 or more forces it; after it the counter is 0, after any other prize one more.
constexpr ItemSid kWishChest = 30306;
constexpr double kWishHeldBelow = 10;
constexpr double kWishForcedFrom = 89;
struct RealTier {
  double below;  // r below this (the last tier: up to 1 inclusive)
  ItemSid prize;
};
constexpr RealTier kWishTiers[] = {{0.4, 30161}, {0.8, 10028}, {0.985, 40126}, {2, 40143}};
constexpr double kWishTop = 0.985;

// Chests 30337 and 30356: a whole draw n from 1 to 1000 over tiers; the announcement comes
// before or after the grant.
constexpr bool kBefore = false;
constexpr bool kAfter = true;
// The virtual currency item 3: granting 10000 of it grants 10000 gold.
constexpr ItemSid kGoldItem = 3;
constexpr int64_t kTopGold = 10000;
struct CountedChest {
  ItemSid id;
  EntityProp counter;
  double held_up_to;    // the counter read at or below this holds the top prize back
  int64_t top_from;     // the top tier's first draw
  double forced_at;     // the counter read equal to this forces the top prize (0: never)
  std::vector<Tier> tiers;
};
const std::vector<CountedChest>& counted_chests() {
  static const std::vector<CountedChest> kChests = {
      {30337, EntityProp::gqbx_get_count, 50, 997, 400,
       {{300, 40053},
        {600, 30309},
        {900, 40011},
        {996, 80001},
        {1000, kGoldItem, kTopGold, named("通过国庆宝箱开出10000元宝！"), kBefore}}},
      {30356, EntityProp::cjzzlb_get_count, 300, 999, 0,
       {{500, 30161},
        {960, 30162},
        {996, 30163, 1, named("通过冲级至尊大礼包开出8倍经验神符(8小时)*1!"), kAfter},
        {998, 30164, 1, named("通过冲级至尊大礼包开出10倍经验神符(8小时)*1!"), kAfter},
        {1000, kGoldItem, kTopGold, named("通过冲级至尊大礼包开出10000元宝!"), kBefore}}},
  };
  return kChests;
}
constexpr int64_t kChestDraw = 1000;
constexpr double kCounterAfterTop = 1;

constexpr ItemSid kWishBox = 40143;
constexpr ItemSid kWishChoices[] = {60180, 60181, 60182, 60183, 60184, 60185, 60186, 60187, 60188, 60189};

HookResult claim(ServerLayer& layer, const Bowl& b, Entity& e) {
  const auto eid = static_cast<EventId>(design::event_id(layer.env(), b.event));
  const double today = static_cast<double>(layer.server().ServerData().beginday());
  const double bought = e.getEventDataX(eid);
  const double claims = e.getEventDataY(eid);
  layer.server().log_info(std::string(b.name) + " cnt = " + number_to_text(claims) + "! max - min = " +
                          number_to_text(today - bought));
  if (claims == 0) e.addGold(b.first);
  else if (claims < b.claims && claims <= today - bought) e.addGold(b.later);
  else return Error::goldbowltodayhasget;
  e.addEventDataY(eid);
  e.saveEventData(eid);
  return claims + 1 >= b.claims ? Error::Success : Error::bowlnoneedrmv;
}

HookResult open_wish_chest(ServerLayer& layer, Entity& e) {
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const PropId counter = value_of(EntityProp::attr_plbx_data);
  const double c = e.getProps(counter);
  double r = layer.server().random_real();
  if (c < kWishHeldBelow) {
    while (r >= kWishTop) r = layer.server().random_real();
  } else if (c >= kWishForcedFrom) {
    r = 1;
  }
  ItemSid prize = kWishTiers[std::size(kWishTiers) - 1].prize;
  for (const RealTier& t : kWishTiers)
    if (r < t.below) {
      prize = t.prize;
      break;
    }
  e.addBindItem(prize);
  if (prize == kWishBox) e.setProps(counter, 0);
  else e.addProps(counter, 1);
  e.saveProps(counter);
  return Error::Success;
}

HookResult open_counted_chest(ServerLayer& layer, const CountedChest& chest, Entity& e) {
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const PropId counter = value_of(chest.counter);
  const double c = e.getProps(counter);
  int64_t n = layer.server().random_int(kChestDraw);
  if (c <= chest.held_up_to) {
    while (n >= chest.top_from) n = layer.server().random_int(kChestDraw);
  } else if (chest.forced_at != 0 && c == chest.forced_at) {
    n = kChestDraw;
  }
  e.addProps(counter, 1);
  const Tier* tier = &chest.tiers.back();
  for (const Tier& t : chest.tiers)
    if (n <= t.last) {
      tier = &t;
      break;
    }
  grant_tier(layer, e, *tier, true, 0);
  if (tier == &chest.tiers.back()) e.setProps(counter, kCounterAfterTop);
  e.saveProps(counter);
  return Error::Success;
}

}  // namespace

void register_prize_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const Bowl& b : kBowls)
    items.add(b.id).onUse = [&layer, &b](Entity& e, double, int64_t) { return claim(layer, b, e); };
  items.add(kWishChest).onUse = [&layer](Entity& e, double, int64_t) { return open_wish_chest(layer, e); };
  for (const CountedChest& c : counted_chests())
    items.add(c.id).onUse = [&layer, &c](Entity& e, double, int64_t) { return open_counted_chest(layer, c, e); };
  items.add(kWishBox).onUse = [](Entity& e, double rid, int64_t) -> HookResult {
    if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
    // Only one of the ten is granted, whatever rid says; an id outside them is used up for
    // nothing, as the box is meant to behave.
    for (ItemSid choice : kWishChoices)
      if (rid == static_cast<double>(choice)) {
        e.addBindItem(choice, 1);
        break;
      }
    return Error::Success;
  };
}

void prize_items(std::vector<int64_t>& out) {
  for (const Bowl& b : kBowls) out.push_back(b.id);
  out.push_back(kWishChest);
  for (const RealTier& t : kWishTiers) out.push_back(t.prize);
  for (const CountedChest& c : counted_chests())
    for (const Tier& t : c.tiers) out.push_back(t.sid);
  out.push_back(kWishBox);
  for (ItemSid choice : kWishChoices) out.push_back(choice);
}

}  // namespace rpg::server
