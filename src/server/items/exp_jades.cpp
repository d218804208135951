// The exp jades: a jade fills with a share of its holder's experience gains up to its capacity
// and, once full, hands the whole store to its holder for a price in coupons or gold that halves
// with each release of its kind, five releases a kind.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "design/events/events.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"

namespace rpg::server {

namespace {

struct Jade {
  ItemSid id;
  double rate;      // points stored per point of experience gained
  double capacity;  // the most the jade holds
  bool coupons;     // paid in coupons, else gold
  double base_price;
  std::string_view event;  // the player event whose X counts the releases of the kind
  bool level_cap_test;
};
constexpr Jade kJades[] = {
    {30072, 3, 100000, true, 6, "itjyyz", false},     {30036, 3, 2000000, true, 80, "itjyyz", true},
    {30037, 2, 400000, true, 16, "itjyyx", true},     {30050, 3, 4000000, false, 96, "itjyyd", true},
    {30066, 2, 10000000, false, 200, "itjylsd", true}, {30067, 1.5, 6000000, false, 120, "itjylsz", true},
    {30068, 1, 3000000, false, 60, "itjylsx", true},
};
constexpr double kReleasesPerKind = 5;

Error release(Entity& entity, double exp, EventId eid, double base_price, bool coupons) {
  const double n = entity.getEventDataX(eid);
  if (n >= kReleasesPerKind) return Error::TooManyTimes;
  const double price = base_price / std::pow(2.0, n);
  const ReasonCode reason = value_of(Opcode::Op_Item_UseExpJade);
  const Error paid = coupons ? entity.useCoupon(Value(price), reason) : entity.useGold(Value(price), reason);
  if (paid != Error::Success) return paid;
  entity.addExp(exp, reason);
  entity.addEventDataX(eid, 1);
  // Kept at once, so that a restart cannot undo the limit of five.
  entity.saveEventData(eid);
  return paid;
}

}  // namespace

double expjadeaddexp(ItemInstance& item, double exp, double rate, double capacity) {
  const PropId store = value_of(ItemProp::Item_ExpStore);
  const double t = exp * rate + item.getProps(store);
  if (t <= capacity) {
    item.setProps(store, t);
    return 0;
  }
  item.setProps(store, capacity);
  return (t - capacity) / rate;
}

Error expjadeuse(Entity& entity, double exp, EventId eid, double base_price) {
  return release(entity, exp, eid, base_price, false);
}

Error expjadeuseCoupon(Entity& entity, double exp, EventId eid, double base_price) {
  return release(entity, exp, eid, base_price, true);
}

void register_exp_jades(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const Jade& j : kJades) {
    ItemHooks& entry = items.add(j.id);
    entry.onAddExp = [j](ItemInstance& item, double exp) { return expjadeaddexp(item, exp, j.rate, j.capacity); };
    // rid is the store the server read from the used jade; it is never paid beyond the capacity.
    entry.onUse = [&layer, j](Entity& e, double rid, int64_t) -> HookResult {
      if (!(rid >= j.capacity)) return Error::Item_ExpJadeNotFull;
      if (j.level_cap_test && layer.server().entity_table().checkEntityMaxLevel(e)) return Error::LevelMax;
      const auto eid = static_cast<EventId>(design::event_id(layer.env(), j.event));
      const double exp = std::min(rid, j.capacity);
      return j.coupons ? expjadeuseCoupon(e, exp, eid, j.base_price) : expjadeuse(e, exp, eid, j.base_price);
    };
  }
}

void exp_jades(std::vector<int64_t>& out) {
  for (const Jade& j : kJades) out.push_back(j.id);
}

}  // namespace rpg::server
