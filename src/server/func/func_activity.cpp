// The operations-activity messages: the lucky-wheel draw, the repay claim, binding an equipped
// item with the binding charm, and the two flash sales.
//
// Every refusal comes before anything is paid, counted or granted. Where the activity data
// lacks what a claim or a purchase needs (a row, a count, a price), the answer is `Script` and
// nothing is given. Two departures from a plain reading of the activity rules keep paid goods
// from getting lost and purchases apart from earnings:
// - the repay claim and the sales test free bag cells against the row's grants before paying or
//   counting (the game server adds nothing that does not fit);
// - a sale takes only rows of its own activity while it is open, and the repay claim refuses a
//   sale's rows, whose X counts purchases, not times earned.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/whole.h"
#include "design/events/activity_gifts.h"
#include "design/events/events.h"
#include "design/rewards/rewards.h"
#include "server/api/entity.h"
#include "server/func/func_handlers.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

namespace {

// Open-ids whose world X is the activity's open flag.
constexpr int32_t kLuckyWheelOpenId = 20417;
constexpr int32_t kPersonalSaleOpenId = 20418;   // `MSQG`
constexpr int32_t kServerWideSaleOpenId = 20419; // `FKQG`

// One draw per this much gold spent while the wheel runs.
constexpr int64_t kGoldPerDraw = 500;
// The binding charm, the one item `bind_item` consumes.
constexpr ItemSid kBindingCharm = 40147;

// One grant a claim or purchase makes.
struct Grant {
  ItemSid sid = 0;
  int64_t count = 0;
  bool bound = false;
  ReasonCode reason = 0;
};

// A number of an event record: a number as it is, numeric text read as its number. Nothing for
// an absent field; `bad` is set for any other value.
std::optional<double> record_number(const Table& record, std::string_view field, bool& bad) {
  const Value* v = record.find(field);
  if (!v || v->is_nil()) return std::nullopt;
  if (v->is_number()) return v->as_number();
  if (v->is_string()) {
    std::string_view s = v->as_string();
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(d)) return d;
  }
  bad = true;
  return std::nullopt;
}

// The row under the message's key, its event id and its event record, or the refusal: no row
// `Script`, no `eventid` `Unknown`, no event record logged and `Script`.
struct RowAndEvent {
  std::optional<design::RepayRow> row;
  EventId eid = 0;
  const Table* event = nullptr;
  Error refusal = Error::Success;
};
RowAndEvent row_and_event(ServerLayer& layer, const FuncData& d) {
  RowAndEvent out;
  const std::optional<int64_t> key = d.datax ? to_whole<int64_t>(*d.datax) : std::nullopt;
  if (key) out.row = design::repay_reward(layer.env(), *key);
  if (!out.row) {
    out.refusal = Error::Script;
    return out;
  }
  if (!out.row->eventid) {
    out.refusal = Error::Unknown;
    return out;
  }
  const std::optional<EventId> eid = to_whole<EventId>(static_cast<double>(*out.row->eventid));
  out.event = eid ? design::find_event(layer.env(), *eid) : nullptr;
  if (!out.event) {
    layer.server().log_error("not found gdEventData id = " + std::to_string(*out.row->eventid));
    out.refusal = Error::Script;
    return out;
  }
  out.eid = *eid;
  return out;
}

// The event's open-id, or nothing when it has none that is a whole number.
std::optional<int64_t> open_id_of(const Table& event) {
  const Value* v = event.find("openworldid");
  return v ? to_whole<int64_t>(*v) : std::nullopt;
}

// A free cell for every grant (a stack each, as the game server adds them).
bool room_for(const Entity& e, const std::vector<Grant>& grants) {
  return static_cast<size_t>(std::max(e.getBagEmptyCnt(), 0)) >= grants.size();
}

void give(Entity& e, const std::vector<Grant>& grants) {
  for (const Grant& g : grants) {
    if (g.bound) e.addBindItem(g.sid, g.count, g.reason);
    else e.addItem(g.sid, g.count, g.reason);
  }
}

std::optional<ItemSid> sid_of(int64_t id) { return to_whole<ItemSid>(static_cast<double>(id)); }

// A flash-sale purchase; `world_limited` adds the server-wide count of `FKQG`.
HookResult buy(ServerLayer& layer, Entity& e, const FuncData& d, int32_t open_id, bool world_limited,
               Opcode reason) {
  ServerHost& host = layer.server();
  const RowAndEvent re = row_and_event(layer, d);
  if (re.refusal != Error::Success) return re.refusal;
  const Table& event = *re.event;
  if (open_id_of(event) != open_id) return Error::Script;
  if (host.getWorldDataX(open_id) < 1) return Error::EventInactive;
  bool bad = false;
  std::optional<int32_t> world_key;
  if (world_limited) {
    const std::optional<double> worldid = record_number(event, "worldid", bad);
    if (worldid) world_key = to_whole<int32_t>(*worldid);
    if (!world_key) return Error::Script;
    const std::optional<double> limit = record_number(event, "limitcnt", bad);
    if (bad) return Error::Script;
    if (limit && host.getWorldDataX(*world_key) >= *limit) return Error::UpToLimit;
  }
  const std::optional<double> getcnt = record_number(event, "getcnt", bad);
  if (bad) return Error::Script;
  if (getcnt && e.getEventDataX(re.eid) >= *getcnt) return Error::NotEnoughCondition;
  const std::optional<double> price = record_number(event, "req", bad);
  if (!price || bad || *price < 0) return Error::Script;
  if (!(static_cast<double>(e.getGold()) > *price)) return Error::NotEnoughGold;
  if (!re.row->reward) return Error::Script;
  std::vector<Grant> grants;
  for (const design::RepayEntry& entry : *re.row->reward) {
    if (!entry.itemID || !entry.itemcnt) continue;
    const std::optional<ItemSid> sid = sid_of(*entry.itemID);
    if (!sid || *entry.itemcnt < 0) return Error::Script;
    grants.push_back({*sid, *entry.itemcnt, entry.itemIsBind, value_of(reason)});
  }
  if (!room_for(e, grants)) return Error::Item_Player_BagisFull;
  const Error paid = e.useGold(Value(*price));
  if (paid != Error::Success) return paid;
  give(e, grants);
  e.addEventDataX(re.eid);
  e.saveEventData(re.eid);
  if (world_key) {
    host.addWorldDataX(*world_key);
    host.saveWorldData(*world_key);
    host.syncWorldData(*world_key);
  }
  return Error::Success;
}

}  // namespace

std::vector<int64_t> activity_rule_items() { return {kBindingCharm}; }

void lucky_circle_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData&) -> HookResult {
    ServerHost& host = layer.server();
    if (host.getWorldDataX(kLuckyWheelOpenId) < 1) return Error::EventInactive;
    if (e.getBagEmptyCnt() < 1) return Error::Item_Player_BagisFull;
    const auto eid = static_cast<EventId>(design::event_id(layer.env(), "xydzp"));
    const auto earned = static_cast<int64_t>(std::floor(e.getEventDataX(eid) / kGoldPerDraw));
    const auto used = static_cast<int64_t>(e.getEventDataY(eid));
    if (used >= earned) return Error::NotEnoughScore;
    const design::LuckyCircleWheel wheel = design::lucky_circle_wheel(layer.env());
    for (int64_t hole : wheel.missing) host.log_error("can't find gdLuckyCircleReward id = " + std::to_string(hole));
    if (wheel.total() <= 0) return Error::Script;
    e.addEventDataY(eid);
    const std::optional<int64_t> position = wheel.pick(host.random_int(wheel.total()));
    const std::optional<design::LuckyCirclePrize> prize =
        position ? design::lucky_circle_prize(layer.env(), *position) : std::nullopt;
    if (prize) {
      e.sendFuncMsg(value_of(FuncProp::luckycircle), Value(static_cast<double>(*position)));
      if (const std::optional<ItemSid> sid = sid_of(prize->itemID))
        e.addBindItem(*sid, prize->cnt, value_of(Opcode::useLuckyCircle));
    }
    e.setEventDataZ(eid, static_cast<double>(earned - used - 1));
    e.saveEventData(eid);
    e.syncEventData(eid);
    const EventData rec = e.getEventData(eid);
    host.log_info("luckycircle eventdata: x = " + number_to_text(rec.x) + ", y = " + number_to_text(rec.y) +
                  ", z = " + number_to_text(rec.z));
    return Error::Success;
  };
}

void repay_reward_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    if (e.getBagEmptyCnt() < 1) return Error::Item_Player_BagisFull;
    const RowAndEvent re = row_and_event(layer, d);
    if (re.refusal != Error::Success) return re.refusal;
    const std::optional<int64_t> open_id = open_id_of(*re.event);
    if (open_id == kPersonalSaleOpenId || open_id == kServerWideSaleOpenId) return Error::Script;
    if (e.getEventDataX(re.eid) - e.getEventDataY(re.eid) <= 0) return Error::NotEnoughCondition;
    if (!re.row->reward) return Error::Script;
    std::vector<Grant> grants;
    for (const design::RepayEntry& item : *re.row->reward) {
      if (!item.itemID) return Error::Script;
      if (!item.names_reward()) {
        const std::optional<ItemSid> sid = sid_of(*item.itemID);
        if (!sid || !item.itemcnt || *item.itemcnt < 0) return Error::Script;
        grants.push_back({*sid, *item.itemcnt, item.itemIsBind, value_of(Opcode::Op_Recharge)});
        continue;
      }
      TableRef record = design::reward_ex(layer.env(), item.itemname);
      if (!record) {
        layer.server().log_error("Failed to do repay reward: " + item.itemname + " " + number_to_text(*d.datax));
        continue;
      }
      const std::optional<design::RewardExItem> slot =
          design::reward_ex_item(*record, item.itemname, e.getStaticID(), e.getGender());
      if (!slot) continue;
      const std::optional<ItemSid> sid = sid_of(slot->sid);
      if (!sid || !item.itemcnt || *item.itemcnt < 0 || slot->count < 0) return Error::Script;
      // a named reward carries no reason code
      grants.push_back({*sid, slot->count * *item.itemcnt, slot->bound, 0});
    }
    if (!room_for(e, grants)) return Error::Item_Player_BagisFull;
    give(e, grants);
    e.addEventDataY(re.eid);
    e.saveEventData(re.eid);
    e.syncEventData(re.eid);
    return Error::Success;
  };
}

void bind_item_handlers(ServerLayer&, FuncHooks& entry) {
  entry.ClientResponse = [](Entity& e, const FuncData& d) -> HookResult {
    if (d.dataz != 1.0) return Error::InvalidParam;
    if (d.datax != static_cast<double>(kBindingCharm)) return Error::InvalidParam;
    if (!e.hasItem(kBindingCharm, 1)) return Error::NotEnoughItem;
    const std::optional<int32_t> position = d.datay ? to_whole<int32_t>(*d.datay) : std::nullopt;
    if (!position || *position >= 0) return Error::NotEnoughCondition;
    ItemInstance* item = e.getItemByPosition(*position);
    const PropId bind = value_of(ItemProp::Item_Bind);
    if (!item || item->getProps(bind) == value_of(ItemProp::Item_Has_bind)) return Error::NotEnoughCondition;
    item->setProps(bind, value_of(ItemProp::Item_Has_bind));
    e.saveItemProps(*item, bind);
    e.syncItemProps(*item, bind);
    e.rmvItem(kBindingCharm, 1);
    return Error::Success;
  };
}

void msqg_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    return buy(layer, e, d, kPersonalSaleOpenId, false, Opcode::op_msqg);
  };
}

void fkqg_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    return buy(layer, e, d, kServerWideSaleOpenId, true, Opcode::op_fkqg);
  };
}

}  // namespace rpg::server
