// Content check of the reward tables: every item a reward, exchange or gift pack names has a
// gdItems record, every named reward a repay row points at exists, and every event a repay row
// counts in has a gdEventData record. Each fault is reported as module, table and key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/content_fixture.h"

namespace rpg {
namespace {

// Gathers broken references into one list so that a single run shows them all. The test walks the
// reward tables and passes each id, with a text naming its place, to a RewardRefs, whose checks
// look it up in gdItems, gdEventData or gdRewardEx and append a line on failure. The helpers rows
// and each_table do the walking and pass over whatever is absent or not a table, so the checks see
// only values reached that way. Nothing is expected until the walks are done; the last statement
// then fails if the list has entries.
class RewardRefs {
 public:
  // The lookup tables are fetched once. One that is absent leaves an empty reference, which each
  // check tests before using it.
  explicit RewardRefs(test::ServerData& data)
      : items_(data.env().table("gdItems")),
        events_(data.env().table("gdEventData")),
        named_(data.env().table("gdRewardEx")) {}

  // The type is tested before the lookup, so a sid of the wrong type gets a message of its own.
  void item(const std::string& where, const Value& sid) {
    if (!sid.is_number()) {
      faults_.push_back(where + ": item sid is not a number (" + to_display(sid) + ")");
    } else if (!items_ || !items_->has(sid)) {
      faults_.push_back(where + ": item " + to_display(sid) + " has no gdItems record");
    }
  }
  // One message covers three causes: no event table, an id that is not a number, an id without a
  // record.
  void event(const std::string& where, const Value& id) {
    if (!events_ || !id.is_number() || !events_->has(id))
      faults_.push_back(where + ": event " + to_display(id) + " has no gdEventData record");
  }
  // gdRewardEx is keyed by name, so a string is demanded here where the other checks demand a
  // number.
  void named_reward(const std::string& where, const Value& name) {
    if (!named_ || !name.is_string() || !named_->has(name))
      faults_.push_back(where + ": named reward " + to_display(name) + " has no gdRewardEx record");
  }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  TableRef items_, events_, named_;
  std::vector<std::string> faults_;
};

// Nested calls build the path from the outside in: at(at(ex, 40143), 2) ends in
// "gdExchangeList[40143][2]".
std::string at(const std::string& base, const Value& key) { return base + "[" + to_display(key) + "]"; }

// Visits every member of a global table (or nothing when it is absent).
template <class F>
void rows(test::ServerData& data, const char* name, F&& f) {
  if (TableRef t = data.env().table(name)) t->for_each(f);
}

// Visits every table member of a value that is a table.
template <class F>
void each_table(const Value& v, F&& f) {
  if (v.is_table())
    v.as_table().for_each([&](const Value& k, const Value& m) {
      // Plain values stored beside the rows are skipped, so f can take a Table without testing.
      if (m.is_table()) f(k, m.as_table());
    });
}

// The modules are loaded together because the reward rows and the records they point at come from
// different ones.
TEST(RewardContent, EveryNamedItemEventAndRewardExists) {
  test::ServerData data({"data/event_data", "data/item_data", "data/activitygift_data",
                         "data/giftpacks_data", "data/rewardex_data", "data/exchangelist_data"});
  RewardRefs refs(data);

  const std::string ex = "data/exchangelist_data gdExchangeList";
  rows(data, "gdExchangeList", [&](const Value& key, const Value& list) {
    // A key from 10000 up is itself an item, the voucher handed in: 40143 is looked up, while
    // 2000, the currency key, is not.
    if (key.is_number() && key.as_number() >= 10000) refs.item(at(ex, key) + " (voucher)", key);
    each_table(list, [&](const Value& pos, const Table& row) {
      refs.item(at(at(ex, key), pos) + ".itemsid", row.get("itemsid"));
    });
  });

  const std::string gp = "data/giftpacks_data gdGiftPacks";
  rows(data, "gdGiftPacks", [&](const Value& id, const Value& pack) {
    if (!pack.is_table()) return;
    each_table(pack.as_table().get("items"), [&](const Value& pos, const Table& entry) {
      // An entry names its item under iid, by career (z, f, d) or by gender (m, w). Only the
      // fields present are checked, so an entry with z, f and d gives three lookups.
      for (const char* f : {"iid", "z", "f", "d", "m", "w"})
        if (entry.has(f)) refs.item(at(at(gp, id) + ".items", pos) + "." + f, entry.get(f));
    });
  });

  const std::string rx = "data/rewardex_data gdRewardEx";
  rows(data, "gdRewardEx", [&](const Value& name, const Value& rec) {
    if (!rec.is_table()) return;
    each_table(rec.as_table().get("reward"), [&](const Value& slot, const Table& s) {
      // A slot may lack a type and then gives nothing to check.
      if (s.has("type")) refs.item(at(at(rx, name) + ".reward", slot) + ".type", s.get("type"));
    });
  });

  const std::string ag = "data/activitygift_data ";
  rows(data, "gdSingalRecharge", [&](const Value& row, const Value& rec) {
    // There is no has test here: each record must carry a sid.
    if (rec.is_table()) refs.item(at(ag + "gdSingalRecharge", row) + ".sid", rec.as_table().get("sid"));
  });
  rows(data, "gdLuckyCircleReward", [&](const Value& pos, const Value& rec) {
    if (rec.is_table())
      refs.item(at(ag + "gdLuckyCircleReward", pos) + ".itemID", rec.as_table().get("itemID"));
  });
  rows(data, "gdRepayReward", [&](const Value& id, const Value& rec) {
    if (!rec.is_table()) return;
    const std::string base = at(ag + "gdRepayReward", id);
    refs.event(base + ".eventid", rec.as_table().get("eventid"));
    each_table(rec.as_table().get("reward"), [&](const Value& pos, const Table& e) {
      const std::string where = at(base + ".reward", pos);
      Value sid = e.get("itemID");
      // An itemID of 0 or less hands over to the name in itemname; a positive one must be in
      // gdItems. A value that is not a number also goes to item, which reports its type.
      if (sid.is_number() && sid.as_number() <= 0) refs.named_reward(where + ".itemname", e.get("itemname"));
      else refs.item(where + ".itemID", sid);
    });
  });
  rows(data, "gdNewServerActivitys", [&](const Value& day, const Value& list) {
    each_table(list, [&](const Value& pos, const Table& task) {
      each_table(task.get("rewards"), [&](const Value& tier, const Table& r) {
        // A tier holds up to four items in the fields iid1 to iid4, and any of them may be absent.
        for (int n = 1; n <= 4; ++n) {
          std::string f = "iid" + std::to_string(n);
          if (r.has(std::string_view(f)))
            refs.item(at(at(at(ag + "gdNewServerActivitys", day), pos) + ".rewards", tier) + "." + f,
                      r.get(std::string_view(f)));
        }
      });
    });
  });
  rows(data, "gdInvestPlan", [&](const Value& row, const Value& rec) {
    if (!rec.is_table()) return;
    for (const char* f : {"item1", "item2"})
      refs.item(at(ag + "gdInvestPlan", row) + "." + f, rec.as_table().get(f));
  });
  rows(data, "gdLoginReward", [&](const Value& day, const Value& rec) {
    if (!rec.is_table()) return;
    each_table(rec.as_table().get("reward"), [&](const Value& pos, const Table& e) {
      Value sid = e.get("type");
      // Only a numeric 0 is exempt; a type that is not a number still reaches item and is
      // reported.
      if (!(sid.is_number() && sid.as_number() == 0))  // type 0 names no item
        refs.item(at(at(ag + "gdLoginReward", day) + ".reward", pos) + ".type", sid);
    });
  });
  // Not checked: the tier item ids of gdActivityGift (50000-50047) and the reward ids of
  // gdOpenActivitys resolve in the game server's own reward records, not in gdItems.

  std::string report;
  // With no faults the loop adds nothing and the expectation passes.
  for (const auto& f : refs.faults()) report += "\n  " + f;
  EXPECT_TRUE(refs.faults().empty()) << refs.faults().size() << " broken references:" << report;
}

}  // namespace
}  // namespace rpg
