// The reward tables: every item that an exchange list, gift pack, named reward or activity gift
// names has a record, and every repay row counts in an existing event and points at an existing
// named reward.
//
// Not checked: the tier item ids of gdActivityGift and the reward ids of gdOpenActivitys, which
// resolve in the game server's own reward records, not in gdItems.
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

constexpr std::string_view kExchangeFile = "data/exchangelist_data.lua";
constexpr std::string_view kGiftPackFile = "data/giftpacks_data.lua";
constexpr std::string_view kRewardExFile = "data/rewardex_data.lua";
constexpr std::string_view kActivityGiftFile = "data/activitygift_data.lua";

// Exchange lists at and above this key are bought with the voucher item of that id.
constexpr double kFirstVoucherList = 10000;

}  // namespace

Findings check_reward_refs(const Content& content) {
  Findings out;
  const RecordRefs items(content, "gdItems", "item"), events(content, "gdEventData", "event");

  Report exchange(out, kExchangeFile);
  rows(content, "gdExchangeList", [&](const Value& key, const Table& list) {
    if (key.is_number() && key.as_number() >= kFirstVoucherList) items.need(exchange, at("gdExchangeList", key), key);
    list.for_each([&](const Value& pos, const Value& row) {
      if (row.is_table())
        items.need(exchange, at(at("gdExchangeList", key), pos) + ".itemsid", row.as_table().get("itemsid"));
    });
  });

  Report packs(out, kGiftPackFile);
  rows(content, "gdGiftPacks", [&](const Value& id, const Table& pack) {
    members(pack.get("items"), [&](const Value& pos, const Table& e) {
      for (const char* f : {"iid", "z", "f", "d", "m", "w"})
        if (e.has(f)) items.need(packs, at(at("gdGiftPacks", id) + ".items", pos) + "." + f, e.get(f));
    });
  });

  Report named(out, kRewardExFile);
  rows(content, "gdRewardEx", [&](const Value& name, const Table& rec) {
    members(rec.get("reward"), [&](const Value& slot, const Table& s) {
      if (s.has("type")) items.need(named, at(at("gdRewardEx", name) + ".reward", slot) + ".type", s.get("type"));
    });
  });

  Report gifts(out, kActivityGiftFile);
  rows(content, "gdSingalRecharge", [&](const Value& row, const Table& rec) {
    items.need(gifts, at("gdSingalRecharge", row) + ".sid", rec.get("sid"));
  });
  rows(content, "gdLuckyCircleReward", [&](const Value& pos, const Table& rec) {
    items.need(gifts, at("gdLuckyCircleReward", pos) + ".itemID", rec.get("itemID"));
  });
  const TableRef rewards = content.table("gdRewardEx");
  rows(content, "gdRepayReward", [&](const Value& id, const Table& rec) {
    const std::string base = at("gdRepayReward", id);
    events.need(gifts, base + ".eventid", rec.get("eventid"));
    members(rec.get("reward"), [&](const Value& pos, const Table& e) {
      const std::string where = at(base + ".reward", pos);
      const Value sid = e.get("itemID");
      if (!(sid.is_number() && sid.as_number() <= 0)) return items.need(gifts, where + ".itemID", sid);
      // No item: the row gives a named reward.
      const Value name = e.get("itemname");
      if (!rewards || !name.is_string() || !rewards->has(name))
        gifts.add(where + ".itemname", "named reward " + to_display(name) + " has no gdRewardEx record");
    });
  });
  rows(content, "gdNewServerActivitys", [&](const Value& day, const Table& list) {
    list.for_each([&](const Value& pos, const Value& task) {
      if (!task.is_table()) return;
      members(task.as_table().get("rewards"), [&](const Value& tier, const Table& r) {
        for (int n = 1; n <= 4; ++n) {
          const std::string f = "iid" + std::to_string(n);
          if (r.has(std::string_view(f)))
            items.need(gifts, at(at(at("gdNewServerActivitys", day), pos) + ".rewards", tier) + "." + f,
                       r.get(std::string_view(f)));
        }
      });
    });
  });
  rows(content, "gdInvestPlan", [&](const Value& row, const Table& rec) {
    for (const char* f : {"item1", "item2"}) items.need(gifts, at("gdInvestPlan", row) + "." + f, rec.get(f));
  });
  rows(content, "gdLoginReward", [&](const Value& day, const Table& rec) {
    members(rec.get("reward"), [&](const Value& pos, const Table& e) {
      const Value sid = e.get("type");
      if (!(sid.is_number() && sid.as_number() == 0))  // type 0 names no item
        items.need(gifts, at(at("gdLoginReward", day) + ".reward", pos) + ".type", sid);
    });
  });
  return out;
}

}  // namespace rpg::tools
