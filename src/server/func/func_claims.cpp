// Claims and purchases by function message: offline experience, the gold bowls, item exchanges.
#include <algorithm>
#include <cmath>

#include "design/events/events.h"
#include "design/rewards/rewards.h"
#include "server/api/entity.h"
#include "server/api/services.h"
#include "server/func/func_handlers.h"
#include "server/func/func_rules.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

namespace {

// ---- offline experience
constexpr ItemSid kOfflinePills[] = {40065, 40066, 40067};
constexpr double kSecondsPerHour = 3600;
// Experience of one offline hour per level, and of one hour turned by a pill.
constexpr double kHourExpPerLevel = 100;
// A pill changes the rate of an hour instead of adding to it: such an hour pays 500 per level and
// no longer the 100.
constexpr double kPillHourExpPerLevel = 500;

// ---- gold bowls
constexpr int64_t kBowlSaleLastDay = 3;
// A VIP level equal to `vip_level` is enough, but a sold count equal to `cap` ends the sale.
struct Bowl {
  int64_t choice;  // the message's datax
  ItemSid item;
  double vip_level;
  std::string_view event;  // player event data: X purchase day, Y claims made
  WorldProp sold;          // bowls sold on this server
  double cap;
  int64_t price;           // gold
};
constexpr Bowl kBowls[] = {
    {1, 30304, 1, "smallgold", WorldProp::prop_world_xiaojubaopen_cnt, 200, 288},
    {2, 30305, 3, "biggold", WorldProp::prop_world_dajubaopen_cnt, 100, 1288},
};

// ---- exchanges: the open-id of the exchange-shop activity, whose world X opens the voucher
// exchange.
constexpr int32_t kExchangeShopOpenId = 20403;

}  // namespace

// The ids come in table order, not sorted. Items that change_item_handlers grants are absent:
// their ids come from the exchange rows, not from this code.
std::vector<int64_t> func_rule_items() {
  std::vector<int64_t> ids(std::begin(kOfflinePills), std::end(kOfflinePills));
  for (const Bowl& b : kBowls) ids.push_back(b.item);
  for (int64_t sid : activity_rule_items()) ids.push_back(sid);
  return ids;
}

void offline_exp_handlers(ServerLayer&, FuncHooks& entry) {
  entry.ClientResponse = [](Entity& e, const FuncData& d) -> HookResult {
    // no pill named is 0; a number that is no pill id is refused as an unknown pill
    if (d.datax && !whole<ItemSid>(d.datax)) return Error::NotEnoughItem;
    const int64_t pill = whole<ItemSid>(d.datax).value_or(0);
    if (pill != 0 && std::find(std::begin(kOfflinePills), std::end(kOfflinePills), pill) == std::end(kOfflinePills))
      return Error::NotEnoughItem;
    const PropId time_prop = value_of(EntityProp::attr_ex_exp_time);
    // The first started hour does not count.
    int64_t hours = static_cast<int64_t>(std::ceil(e.getProps(time_prop) / kSecondsPerHour)) - 1;
    // With 3600 s stored, ceil(1.0) - 1 is 0 and the claim is refused; with 3601 s, ceil gives 2
    // and one hour is paid. A stored 0 gives -1, so a claim repeated after the reset below ends
    // here.
    if (hours <= 0) return Error::HasNotOffExp;
    // The level is read once, before any experience is added, so a level gained from the pill
    // hours does not raise the rate of the hours left.
    const double level = e.getLevel();
    if (pill != 0) {
      const auto sid = static_cast<ItemSid>(pill);
      // Pills beyond the offline hours stay in the bag, and hours beyond the pills fall through to
      // the ordinary rate. At level 50 with 2 pills and 5 hours, 2 * 50 * 500 = 50000 comes from
      // the pills and 3 * 50 * 100 = 15000 from the rest.
      const int64_t used = std::min(e.getItemCount(sid), hours);
      if (!e.hasItem(sid, used)) return Error::NotEnoughItem;
      if (used > 0) {
        e.rmvItem(sid, used);
        e.addExp(static_cast<double>(used) * level * kPillHourExpPerLevel);
      }
      hours -= used;
    }
    if (hours > 0) e.addExp(static_cast<double>(hours) * level * kHourExpPerLevel);
    e.setProps(time_prop, 0);
    e.syncProps(time_prop);
    return Error::Success;
  };
}

void goldbowl_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    ServerHost& host = layer.server();
    const int64_t day = host.ServerData().beginday();
    if (day > kBowlSaleLastDay || host.getWorldDataX(value_of(WorldProp::jv_bao_pen)) != 1) return Error::TimeIsOver;
    if (e.getBagEmptyCnt() < 1) return Error::Item_Player_BagisFull;
    const std::optional<int64_t> choice = whole(d.datax);
    const Bowl* bowl = nullptr;
    for (const Bowl& b : kBowls)
      if (choice == b.choice) bowl = &b;
    // An absent or fractional datax leaves `choice` empty, which equals no row's number, so it is
    // refused here like an unknown choice.
    if (!bowl) return Error::Unknown;
    if (e.getProps(value_of(EntityProp::attr_vip_level)) < bowl->vip_level) return Error::NotEnoughVipLevel;
    if (e.hasItem(bowl->item, 1, value_of(ItemProp::Bag_All))) return Error::hasgetgoldbowl;
    const auto eid = static_cast<EventId>(design::event_id(layer.env(), bowl->event));
    if (e.getEventDataY(eid) != 0) return Error::hasgetgoldbowl;
    const int32_t sold = value_of(bowl->sold);
    if (host.getWorldDataX(sold) >= bowl->cap) return Error::TimeIsOver;
    // Payment is the last step that can refuse. It follows the bag, VIP, ownership and cap tests
    // and precedes the writes below, so a refusal leaves the event data and the sold count as they
    // were.
    const Error paid = e.useGold(Value(static_cast<double>(bowl->price)), value_of(Opcode::buyGoldBowl));
    if (paid != Error::Success) return paid;
    e.setEventDataX(eid, static_cast<double>(day));
    e.setEventDataY(eid, 0);
    e.saveEventData(eid);
    e.addBindItem(bowl->item, 1);
    host.addWorldDataX(sold);
    host.saveWorldData(sold);
    return paid;
  };
}

void change_item_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
    const std::optional<int64_t> key = whole(d.datax);
    const std::optional<int64_t> wanted = whole(d.datay);
    if (!key || !wanted) return Error::Script;
    const std::optional<design::ExchangeRow> row = design::exchange_row(layer.env(), *key, *wanted);
    // A missing row or a zero count is refused before either way of paying, so nothing is given
    // for a price of zero, nor paid for zero goods.
    if (!row || row->usecnt == 0 || row->itemsid == 0 || row->itemcnt == 0) return Error::Script;
    auto grant = [&] {
      const auto sid = static_cast<ItemSid>(row->itemsid);
      if (row->isbind == 1) e.addBindItem(sid, row->itemcnt);
      else e.addItem(sid, row->itemcnt);
    };
    // From this key upward the key is itself the voucher's item id; below it, only the coin key is
    // served.
    if (*key >= design::kVoucherItemKeyMin) {
      const auto voucher = static_cast<ItemSid>(*key);
      if (!e.hasItem(voucher, row->usecnt)) return Error::NotEnoughItem;
      e.rmvItem(voucher, row->usecnt);
      grant();
      return Error::Success;
    }
    if (*key == design::kExchangeCoinKey) {
      if (layer.server().getWorldDataX(kExchangeShopOpenId) == 0) return Error::TimeIsOver;
      const PropId coin = value_of(EntityProp::attr_ex_coin);
      if (e.getProps(coin) < static_cast<double>(row->usecnt)) return Error::NotEnoughItem;
      e.setProps(coin, e.getProps(coin) - static_cast<double>(row->usecnt));
      e.saveProps(coin);
      e.syncProps(coin);
      grant();
      return Error::Success;
    }
    return Error::Script;
  };
}

}  // namespace rpg::server
