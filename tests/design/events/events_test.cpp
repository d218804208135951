// Event records and event ids of data/event_data: the given records, EID as the abbreviation
// table, the lookups, bad field types and the reload (fresh records and abbreviations, kept
// panel tables).
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/events/events.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg::design {
namespace {

test::ClientData load_events() { return test::ClientData({"data/event_data"}); }

TEST(DesignEvents, ScheduledRecordsAsGiven) {
  auto data = load_events();
  const Table& events = data.table("gdEventData");
  struct Row {
    int64_t id;
    const char* name;
    int64_t requirelvl, loot, npc;
    const char* icon;
    const char* mainreward;
    int64_t visicon;
  };
  const Row rows[] = {
      {1, "曼戈伏魔", 40, 321, 183, "topicon_tuchengxiangmo", "道具", 0},
      {2, "圣火争霸", 1, 322, 182, "topicon_xiaozhushou", "经验", 1},
      {4, "大富翁", 1, 324, 172, "topicon_xiaozhushou", "金钱", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const Table& rec = events.get(row.id).as_table();
    EXPECT_EQ(rec.get("id"), Value(row.id));
    EXPECT_EQ(rec.get("name"), Value(row.name));
    EXPECT_EQ(rec.get("requirelvl"), Value(row.requirelvl));
    EXPECT_EQ(rec.get("loot"), Value(row.loot));
    EXPECT_EQ(rec.get("npc"), Value(row.npc));
    EXPECT_EQ(rec.get("icon"), Value(row.icon));
    EXPECT_EQ(rec.get("mainreward"), Value(row.mainreward));
    EXPECT_EQ(rec.get("visicon"), Value(row.visicon));
    for (auto f : {"datax", "datay", "dataz", "hidetip", "refresh"}) EXPECT_EQ(rec.get(f), Value(0)) << f;
    EXPECT_EQ(rec.get("isactive"), Value(true));
    const Table& dates = rec.get("dates").as_table();
    EXPECT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates.get(0), Value(1));
    EXPECT_TRUE(rec.get("summary").is_string());
    EXPECT_FALSE(rec.has("reborn"));
  }
  EXPECT_FALSE(events.has(3));

  const Table& display1 = events.get(1).as_table().get("display").as_table();
  ASSERT_EQ(display1.length(), 4);
  EXPECT_EQ(display1.get(1), Value(40041));
  EXPECT_EQ(display1.get(4), Value(40060));
  EXPECT_EQ(events.get(1).as_table().get("discount"), Value(4));
  EXPECT_EQ(events.get(2).as_table().get("display").as_table().get(1), Value(1));
  EXPECT_FALSE(events.get(4).as_table().has("display"));
  EXPECT_FALSE(events.get(4).as_table().has("discount"));
}

TEST(DesignEvents, ShippedSubActivityEvents) {
  auto data = load_events();
  const Table& events = data.table("gdEventData");
  const Table& abbr = data.table("gdEventAbbr");
  // the ids are the ones the activity patches give these events: the game server runs no patch
  // and keys the player event data by the same abbreviations
  const struct {
    int64_t id, openworldid, gdID, req, getcnt, canrepeat;
    const char* name;
    const char* abbreviation;
  } rows[] = {{5000, 20404, 1001, 500, 1, 1, "消费达500元宝可领取：", "huikui1"},
              {5004, 20404, 1005, 9999, 1, 1, "消费达9999元宝可领取：", "huikui5"},
              {5006, 20405, 2002, 8, -1, 1, "装备强化达8级可领取：", "huikui7"},
              {6000, 20417, 6000, 0, 0, 0, "幸运大转盘", "xydzp"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    const Table& rec = events.get(row.id).as_table();
    EXPECT_EQ(rec.get("id"), Value(row.id));
    EXPECT_EQ(rec.get("name"), Value(row.name));
    EXPECT_EQ(rec.get("openworldid"), Value(row.openworldid));
    EXPECT_EQ(rec.get("gdID"), Value(row.gdID));
    EXPECT_EQ(rec.get("req"), Value(row.req));
    EXPECT_EQ(rec.get("getcnt"), Value(row.getcnt));
    EXPECT_EQ(rec.get("canrepeat"), Value(row.canrepeat));
    for (auto f : {"datax", "datay", "dataz"}) EXPECT_EQ(rec.get(f), Value(0)) << f;
    EXPECT_EQ(abbr.get(row.abbreviation), Value(row.id));
  }
  // only the daily activity's events run by the day
  EXPECT_EQ(events.get(5000).as_table().get("dates").as_table().get(0), Value(1));
  EXPECT_TRUE(events.get(5006).as_table().get("dates").as_table().empty());
  EXPECT_TRUE(events.get(6000).as_table().get("dates").as_table().empty());
}

TEST(DesignEvents, LookupsByAbbreviationAndRequirement) {
  auto data = load_events();
  const Env& env = data.env();
  EXPECT_EQ(env.table("EID"), env.table("gdEventAbbr"));
  EXPECT_EQ(event_id(env, "tckm"), 1);
  EXPECT_EQ(event_id(env, "gh"), 2);
  EXPECT_FALSE(find_event_id(env, "huikui17").has_value());
  test::expect_data_error([&] { event_id(env, "nosuchevent"); }, {"nosuchevent"});

  // a record without `reborn` counts as rebirth 0; no record, no requirement
  auto req = event_requirement(env, 1);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->level, 40);
  EXPECT_EQ(req->reborn, 0);
  EXPECT_FALSE(event_requirement(env, 3).has_value());
  EXPECT_EQ(find_event(env, 3), nullptr);

  data.apply("gdEventData[2].reborn = 2");
  EXPECT_EQ(event_requirement(env, 2)->reborn, 2);
}

TEST(DesignEvents, WrongFieldTypesNameModuleKeyAndField) {
  auto data = load_events();
  data.apply("gdEventData[1].requirelvl = \"40\"\ngdEventAbbr.bad = \"x\"");
  test::expect_data_error([&] { event_requirement(data.env(), 1); },
                          {"data/event_data", "gdEventData", "key 1", "requirelvl"});
  EXPECT_THROW(find_event_id(data.env(), "bad"), DataError);
}

TEST(DesignEvents, ReloadReplacesRecordsAndAbbreviationsKeepsPanelTables) {
  auto data = load_events();
  Env& env = data.env();
  // what an activity patch leaves behind, and a row of a kept panel table (past the rows the
  // content itself writes into it)
  data.apply(
      "gdEventData[5016] = {id = 5016, name = \"魂石等级达6级可领取：\", openworldid = 20407}\n"
      "gdEventAbbr.huikui17 = 5016\n"
      "gdEventTime[100] = {1, 1000, 2000, 0}\n"
      "gdEventWorldDataYLink[20407] = {5016}");
  const TableRef old_events = env.table("gdEventData");
  const TableRef old_eid = env.table("EID");
  const TableRef old_time = env.table("gdEventTime");
  ASSERT_EQ(old_eid->get("huikui17"), Value(5016));

  data.reload("data/event_data");

  const TableRef events = env.table("gdEventData");
  EXPECT_NE(events, old_events);
  EXPECT_FALSE(events->has(5016));
  EXPECT_TRUE(events->has(1));
  EXPECT_TRUE(events->has(4));
  EXPECT_TRUE(events->has(5000));  // the loaded configuration stands again
  EXPECT_EQ(events->size(), old_events->size() - 1);

  const TableRef eid = env.table("EID");
  EXPECT_EQ(eid, env.table("gdEventAbbr"));
  EXPECT_NE(eid, old_eid);
  EXPECT_FALSE(eid->has("huikui17"));
  EXPECT_EQ(eid->get("tckm"), Value(1));
  // a holder of the earlier EID keeps the table it took
  EXPECT_EQ(old_eid->get("huikui17"), Value(5016));

  EXPECT_EQ(env.table("gdEventTime"), old_time);
  EXPECT_TRUE(old_time->get(100).is_table());
  EXPECT_TRUE(env.table("gdEventWorldDataYLink")->has(20407));

  // names a patch adds after the reload are EID members at once
  data.apply("gdEventAbbr.msqg = 5200");
  EXPECT_EQ(event_id(env, "msqg"), 5200);
}

}  // namespace
}  // namespace rpg::design
