// The activity panel's accessors, called by name on a started client over the panel rows of the
// content (data/event_data) and a few rows of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"
#include "client/store/game_module_fun.h"

namespace rpg {
namespace {

class ActivityPanel : public test::StartedClient {
 protected:
  void SetUp() override {
    StartedClient::SetUp();
    // Event 9100 has an NPC with a record, a rebirth requirement and no reward icons; week row 2
    // names an event that no other list holds; boss 799 has neither map nor monster.
    apply("gdEventData[9100] = {id = 9100, name = 'x', npc = 202, reborn = 1, requirelvl = 35, discount = 3}\n"
          "gdEventWeek[2] = {eid = 9100, starttime = 't1', stoptime = 't2'}\n"
          "gdWorldMonEvent[799] = {refresh = {x = 1, y = 2}}\n"
          "gdMapBoss[3] = 799\n"
          "gdEventAllDay[3] = 3\n");
  }
  static std::vector<std::string> unknown_view(const std::string& accessor, const std::string& view) {
    return {accessor + ", unknown viewType:" + view};
  }
};

// The ids and records by id: each miss logged by the read that misses, the fields' defaults.
TEST_F(ActivityPanel, ReadsById) {
  apply("gdEventTime[6] = {id = 2, visable = 0}\ngdEventTime[7] = {id = 2, visable = 1}");
  const std::vector<std::string> no_event = {"get_activity_data, unknown activityID:3"};
  const test::CallCase cases[] = {
      {"get_time_activity_data", {9}, {Value()}, {"get_time_activity_data, unknown index:9"}},
      {"get_time_activity_visible", {1}, {1}},
      {"get_time_activity_visible", {6}, {1}},
      {"get_time_activity_visible", {7}, {0}},
      {"get_time_activity_visible", {9}, {0}},
      {"get_time_activity_visible_cnt", {}, {6}},
      {"get_pvp_activity_data", {1}, {4}},
      {"get_pvp_activity_data", {2}, {0}, {"get_pvp_activity_data, unknown index:2"}},
      {"get_activity_id_by_id_name", {"tckm"}, {1}},
      {"get_activity_id_by_id_name", {"nope"}, {0}},
      {"get_activity_data", {1, "name"}, {"曼戈伏魔"}},
      {"get_activity_data", {1, "reborn"}, {Value()}},
      {"get_activity_data", {3}, {Value()}, no_event},
      {"get_activity_data", {3, "name"}, {Value()}, no_event},
      {"get_boss_data", {701, "name"}, {"牛魔王"}},
      {"get_boss_data", {999}, {Value()}, {"get_boss_data, unknown bossID:999"}},
      {"get_world_boss_data", {999}, {Value()}, {"get_world_boss_data, unknown bossID:999"}},
      {"get_activity_name", {2}, {"圣火争霸"}},
      {"get_activity_name", {3}, {""}, no_event},
      {"get_activity_require_level", {9100}, {1, 35}},
      {"get_activity_require_level", {1}, {0, 40}},
      {"get_activity_require_level", {3}, {0, 0}, no_event},
      {"get_activity_data_x", {118}, {2}},
      {"get_activity_data_x", {1}, {0}},
      {"get_activity_npc_id", {1}, {183}},
      {"get_activity_reward_desc", {2}, {"经验"}},
      {"get_activity_reward_id", {4}, {324}},
      {"get_activity_reward_id", {3}, {0}, no_event},
      {"get_activity_desc", {9100}, {""}},
  };
  expect_calls(cases);
  EXPECT_EQ(call("get_activity_data", {4})[0].table_ref(), env().table("gdEventData")->get(4).table_ref());
}

// Each accessor by view and row: served, a missing row, another view (logged).
TEST_F(ActivityPanel, ReadsByViewAndRow) {
  const std::string summary(call("get_activity_desc", {1})[0].as_string());
  const test::CallCase cases[] = {
      {"activity_get_activity_cnt", {0}, {5}},
      {"activity_get_activity_cnt", {3}, {2}},
      {"activity_get_activity_cnt", {4}, {3}},
      {"activity_get_activity_cnt", {6}, {1}},
      {"activity_get_activity_cnt", {7}, {0}, unknown_view("activity_get_activity_cnt", "7")},
      {"activity_get_activity_cnt", {"1"}, {0}, unknown_view("activity_get_activity_cnt", "1")},
      // view 6 answers its time-row number, and names the event of that time row
      {"activity_get_activity_id", {6, 1}, {4}},
      {"activity_get_activity_name", {6, 1}, {"远古战场"}},
      {"activity_get_activity_id", {0, 4}, {401}},
      {"activity_get_activity_id", {1, 2}, {116}},
      {"activity_get_activity_id", {3, 2}, {702}},
      {"activity_get_activity_id", {5, 1}, {401}},
      {"activity_get_activity_id", {1, 9}, {0}},
      {"activity_get_activity_id", {0, 9}, {0}, {"get_time_activity_data, unknown index:9"}},
      {"activity_get_activity_id", {6, 2}, {0}, {"get_pvp_activity_data, unknown index:2"}},
      {"activity_get_activity_id", {1, "1"}, {0}},
      {"activity_get_activity_id", {-1, 1}, {0}, unknown_view("activity_get_activity_id", "-1")},
      {"activity_get_activity_name", {0, 1}, {"曼戈伏魔"}},
      {"activity_get_activity_name", {3, 1}, {"牛魔王"}},
      {"activity_get_activity_name", {4, 3}, {""}},  // a boss record without a name
      {"activity_get_activity_name", {3, 5}, {"Boss5"}},
      {"activity_get_activity_name", {2, 3}, {""}, {"get_activity_data, unknown activityID:3"}},
      {"activity_get_activity_name", {8, 1}, {""}, unknown_view("activity_get_activity_name", "8")},
      {"activity_get_activity_time", {0, 1}, {"10:00", "10:30"}},
      {"activity_get_activity_time", {6, 1}, {"20:00", "20:30"}},
      {"activity_get_activity_time", {5, 2}, {"t1", "t2"}},
      {"activity_get_activity_time", {5, 3}, {0, 0}},
      {"activity_get_activity_time", {1, 1}, {0, 0}, unknown_view("activity_get_activity_time", "1")},
      {"activity_get_activity_time", {4, 1}, {0, 0}, unknown_view("activity_get_activity_time", "4")},
      {"activity_get_activity_reward", {0, 1}, {"道具"}},
      {"activity_get_activity_reward", {2, 1}, {"经验"}},
      {"activity_get_activity_reward", {1, 9}, {""}},
      {"activity_get_activity_reward", {3, 1}, {""}, unknown_view("activity_get_activity_reward", "3")},
      {"activity_get_activity_level", {5, 2}, {1, 35}},
      {"activity_get_activity_level", {0, 1}, {0, 40}},
      {"activity_get_activity_level", {1, 9}, {0, 0}},
      {"activity_get_activity_level", {4, 1}, {0, 0}, unknown_view("activity_get_activity_level", "4")},
      {"activity_get_activity_enter_max", {1, 1}, {2}},
      {"activity_get_activity_enter_max", {1, 9}, {0}},
      {"activity_get_activity_enter_max", {0, 1}, {0}, unknown_view("activity_get_activity_enter_max", "0")},
      {"activity_get_activity_npc", {5, 2}, {202, "除魔使者"}},
      {"activity_get_activity_npc", {1, 1}, {0, ""}},
      {"activity_get_activity_npc", {3, 1}, {0, ""}, unknown_view("activity_get_activity_npc", "3")},
      {"activity_get_activity_desc", {0, 1}, {summary}},
      {"activity_get_activity_desc", {3, 1}, {""}},
      {"activity_get_activity_desc", {4, 9}, {""}},
      {"activity_get_activity_desc", {7, 1}, {""}, unknown_view("activity_get_activity_desc", "7")},
      {"activity_get_boss_id", {3, 1}, {1128}},
      {"activity_get_boss_id", {4, 3}, {0}},
      {"activity_get_boss_id", {0, 1}, {0}, unknown_view("activity_get_boss_id", "0")},
      {"activity_get_boss_max_exp", {4, 1}, {200000}},
      {"activity_get_boss_max_exp", {3, 9}, {0}},
      {"activity_get_boss_max_exp", {6, 1}, {0}, unknown_view("activity_get_boss_max_exp", "6")},
      {"activity_get_boss_map_id", {3, 1}, {129, "苍秦平原", 120, 86}},
      {"activity_get_boss_map_id", {3, 9}, {0, "scene"}},
      {"activity_get_boss_map_id", {4, 9}, {0, "scene", 0, 0}},
      {"activity_get_boss_map_id", {4, 3}, {0, "", 1, 2}, {"cb_get_map_data, unknown mapID:0"}},
      {"activity_get_boss_map_id", {5, 1}, {0, ""}, unknown_view("activity_get_boss_map_id", "5")},
      {"activity_get_activity_index", {1, 102}, {2}},
      {"activity_get_activity_index", {3, 702}, {1}},
      {"activity_get_activity_index", {5, 9100}, {1}},
      {"activity_get_activity_index", {2, 999}, {}},
      {"activity_get_activity_index", {6, 401}, {0}, unknown_view("activity_get_activity_index", "6")},
      {"activity_get_boss_pos", {701}, {129, 120, 86}},
      {"activity_get_boss_pos", {799}, {0, 0, 0}},
      {"activity_get_boss_pos", {999}, {0, 0, 0}, {"get_world_boss_data, unknown bossID:999"}},
      {"activity_get_activity_type", {1}, {0}},
      {"activity_get_activity_type", {401}, {0}},  // a time row wins over the week row
      {"activity_get_activity_type", {116}, {1}},
      {"activity_get_activity_type", {4}, {2}},
      {"activity_get_activity_type", {702}, {3}},
      {"activity_get_activity_type", {711}, {4}},
      {"activity_get_activity_type", {9100}, {5}},
      {"activity_get_activity_type", {12345}, {0}},
  };
  expect_calls(cases);
}

// A boss row whose id has no record is named by its row, the miss logged by the record read.
TEST_F(ActivityPanel, ABossRowWithoutARecordIsNamedByItsRow) {
  apply("gdWorldBoss[2] = 98765");
  const test::CallCase cases[] = {
      {"activity_get_activity_name", {3, 2}, {"Boss2"}, {"get_boss_data, unknown bossID:98765"}},
      {"activity_get_activity_name", {3, 1}, {"牛魔王"}},
  };
  expect_calls(cases);
}

// The icons belong to the row last counted, whatever view and row the icon call names; the list
// is emptied by every count and by a new run of the activity scripts.
TEST_F(ActivityPanel, RewardIconsFollowTheLastCountedRow) {
  auto icons = [&](int n) {
    std::vector<Value> out;
    for (int i = 1; i <= n; ++i) out.push_back(call("activity_get_activity_reward_icon", {9, 9, i})[0]);
    return out;
  };
  EXPECT_EQ(call("activity_get_activity_reward_icon", {0, 1, 1}), std::vector<Value>{0});
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {0, 3}), std::vector<Value>{4});
  EXPECT_EQ(icons(5), (std::vector<Value>{40041, 40005, 40006, 40060, 0}));
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {2, 2}), std::vector<Value>{0});  // record 4
  EXPECT_EQ(icons(1), std::vector<Value>{0});
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {5, 2}), std::vector<Value>{3});  // a count, no list
  EXPECT_EQ(icons(1), std::vector<Value>{0});
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {3, 1}), std::vector<Value>{2});
  EXPECT_EQ(icons(3), (std::vector<Value>{40041, 40060, 0}));
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {6, 1}), std::vector<Value>{0});  // event 401
  EXPECT_EQ(icons(1), std::vector<Value>{0});

  call("activity_get_activity_reward_cnt", {3, 1});
  EXPECT_EQ(call("activity_get_activity_reward_cnt", {7, 1}), std::vector<Value>{0});
  EXPECT_EQ(client.error_lines(), unknown_view("activity_get_activity_reward_cnt", "7"));
  EXPECT_EQ(icons(1), std::vector<Value>{0});

  call("activity_get_activity_reward_cnt", {3, 1});
  client::reload_script_data(client.layer(), Value("script/activity_func"));
  EXPECT_EQ(icons(1), std::vector<Value>{0});
}

// View 0: running before not started before ended, a later row of a kind replacing an earlier
// one, as store "activity" tells them apart.
TEST_F(ActivityPanel, TimedIndexFollowsTheStore) {
  apply("gdEventTime = {{id = 7}, {id = 8}, {id = 8}, {id = 8}, {id = 7}}");
  auto index = [&](int event) { return call("activity_get_activity_index", {0, event}); };
  auto store = [&](const char* key, const Value& v) { client::game_module_fun::set_data(client.layer(), "activity", key, v); };
  EXPECT_EQ(index(7), std::vector<Value>{4});  // no unstart_id yet: every row counts as not started
  store("unstart_id", 3);
  store("state_1", 1);
  EXPECT_EQ(index(7), std::vector<Value>{0});  // row 1 runs
  store("state_1", 2);
  EXPECT_EQ(index(7), std::vector<Value>{4});  // row 1 ended: row 5 has not started
  EXPECT_EQ(index(8), std::vector<Value>{3});  // rows 3 and 4 not started: the later one
  store("unstart_id", "9");
  EXPECT_EQ(index(8), std::vector<Value>{3});  // every row ended: the last
  store("state_2", "1");
  EXPECT_EQ(index(8), std::vector<Value>{3});  // the text "1" is no running state
  store("state_2", 1);
  EXPECT_EQ(index(8), std::vector<Value>{1});
  EXPECT_EQ(index(9), std::vector<Value>{0});  // no row holds it
  EXPECT_TRUE(client.error_lines().empty());
}

// The item ids of a loot and its nested loots, once each, appended into the caller's tables.
TEST_F(ActivityPanel, RewardListWalksNestedLootsOnce) {
  apply("gdLoots[9001] = {elems = {{sid = 39003, type = 0}, {sid = 9002, type = 1}, {sid = 39007, type = 0}}}\n"
        "gdLoots[9002] = {elems = {{sid = 39003, type = 0}, {sid = 39007, type = 2}}}\n"
        "gdLoots[9003] = {elems = {{sid = 9004, type = 1}, {sid = 5, type = 0}}}\n"
        "gdLoots[9004] = {elems = {{sid = 9003, type = 1}, {sid = 6, type = 0}, {sid = 9004, type = 1}}}\n"
        "result = {}\nseen = {}\nloop = {1}\nloop_seen = {[6] = true}");
  auto walk = [&](int loot, const char* result, const char* seen) {
    call("activity_get_reward_list", {loot, env().get(result), env().get(seen)});
    std::vector<Value> out;
    const TableRef list = env().table(result);
    for (int64_t k = 1; k <= list->length(); ++k) out.push_back(list->get(k));
    return out;
  };
  EXPECT_EQ(walk(9001, "result", "seen"), (std::vector<Value>{39003, 39007}));
  EXPECT_EQ(env().table("seen")->get(39007), Value(true));
  EXPECT_EQ(walk(9003, "loop", "loop_seen"), (std::vector<Value>{1, 5}));
  // A missing loot, and lists that are not tables.
  EXPECT_EQ(call("activity_get_reward_list", {9999, Value(), 3}), std::vector<Value>{});
  EXPECT_EQ(call("activity_get_reward_list", {9001, "x", Value()}), std::vector<Value>{});
  EXPECT_TRUE(client.error_lines().empty());
}

}  // namespace
}  // namespace rpg
