// The NPC and quest accessors and the tracker's entry events, called by name on a started
// client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

// Adds one helper to StartedClient: task() runs the tracker's entry and turns the events it raised
// into short strings. A test compares them as one whole list, so a missing, extra or reordered
// event fails.
class QuestAccess : public test::StartedClient {
 protected:
  // The tracker's events for one entry, each as its record stood when raised:
  // "value_1|value_2|value_3|value_4", the first without value_4 (which an earlier entry left).
  std::vector<std::string> task(std::initializer_list<Value> args) {
    // Tests call task() several times on one client; without this the events of an earlier entry
    // would stand in front of the new ones.
    client.clear_records();
    call("cb_build_task_desc", args);
    std::vector<std::string> out;
    for (const sim::ClientEvent& e : client.events()) {
      EXPECT_EQ(e.name, Value("lua_change"));
      EXPECT_EQ(e.fields.source, Value("cb_build_task_desc"));
      EXPECT_EQ(e.fields.target, Value(""));
      // `out` is still empty while the first string is built, so that one gets three fields:
      // "1|1|1098" first, then "2|除魔任务|16|2" with its value_4. A nil field shows as "nil".
      out.push_back(to_display(e.fields.value_1) + "|" + to_display(e.fields.value_2) + "|" +
                    to_display(e.fields.value_3) + (out.empty() ? "" : "|" + to_display(e.fields.value_4)));
    }
    return out;
  }
};

TEST_F(QuestAccess, NpcAccessors) {
  // The two portal names differ by the space at the end of the second, which must answer 0. In
  // 90003 the nil at place 3 stops the count at 2, yet the caption at 4 can still be read by its
  // number.
  apply("gdNPC[90001] = {id = 90001, name = '传送石'}\ngdNPC[90002] = {id = 90002, name = '传送石 ', nFunction = 3}\n"
        "gdNPC[90003] = {id = 90003, name = 'x', hideInWorldMap = 1, nFunction = {{caption = 'a'}, {caption = 'b'}, nil, {caption = 'd'}}}");
  const std::vector<std::string> no_npc = {"cb_get_npc_data, unknown nid:9999"};
  // A case without a fourth field expects an empty log. A miss is logged under cb_get_npc_data
  // whichever accessor was called, so one expected line serves them all.
  const test::CallCase cases[] = {
      {"cb_get_npc_name", {202}, {"除魔使者"}},
      {"cb_get_npc_name", {9999}, {""}, no_npc},
      {"g_get_portal_npc_flag", {90001}, {1}},
      {"g_get_portal_npc_flag", {90002}, {0}},
      {"g_get_portal_npc_flag", {9999}, {0}, no_npc},
      {"g_get_npc_function_count", {90003}, {2}},  // to the first gap
      {"g_get_npc_function_count", {90002}, {0}},  // not a list
      {"g_get_npc_function_count", {9999}, {0}, no_npc},
      {"g_get_npc_function_caption", {90003, 2}, {"b"}},
      {"g_get_npc_function_caption", {90003, 4}, {"d"}},
      {"g_get_npc_function_caption", {90003, 3}, {""}},
      {"g_get_npc_function_caption", {90002, 1}, {""}},
      {"g_get_npc_hide_in_world_map_flag", {90003}, {1}},
      {"g_get_npc_hide_in_world_map_flag", {90001}, {0}},
      {"g_get_first_rank_job_test", {145}, {2, 1}},
      {"g_get_first_rank_job_test", {188}, {3, 2}},
      {"g_get_first_rank_job_test", {143}, {0, 0}},
      {"g_get_city_master_flag", {143}, {1}},
      {"g_get_city_master_flag", {144}, {0}},
      {"g_get_city_master_cloth", {2, 2}, {187}},
      {"g_get_city_master_cloth", {3, 1}, {146}},
      {"g_get_city_master_cloth", {0, 0}, {144}},
      {"g_get_city_master_cloth", {}, {144}},
      {"g_get_guild_convoy_npc", {}, {177}},
  };
  expect_calls(cases);
}

TEST_F(QuestAccess, QuestAccessors) {
  apply("gdQuests[9001] = {id = 9001}");
  const std::vector<std::string> no_quest = {"cb_get_quest_data, unknown qid:5"};
  // Quest 9001 has a record with nothing but its id, quest 5 has no record: both answer "" or 0,
  // and the logged line alone tells them apart.
  const test::CallCase cases[] = {
      {"cb_get_quest_name", {1098}, {"除魔任务"}},
      {"cb_get_quest_desc", {1098}, {"消灭50只魔化战将"}},
      {"cb_get_quest_tgt_desc", {1098}, {"消灭[y魔化战将]"}},
      {"cb_get_quest_src_npc", {1098}, {202}},
      {"cb_get_quest_tgt_npc", {1098}, {202}},
      {"cb_get_quest_tgt_data_y", {1098}, {50}},
      {"g_get_quest_require_level", {1098}, {66}},
      {"cb_get_quest_name", {9001}, {""}},
      {"cb_get_quest_tgt_npc", {9001}, {0}},
      {"g_get_quest_require_level", {9001}, {0}},
      {"cb_get_quest_name", {5}, {""}, no_quest},
      {"cb_get_quest_tgt_data_y", {5}, {0}, no_quest},
      {"cb_get_quest_data", {5}, {Value()}, no_quest},
  };
  expect_calls(cases);
  EXPECT_EQ(call("cb_get_quest_data", {1098})[0].table_ref(), env().table("gdQuests")->get(1098).table_ref());
}

// For quest 0 value_3 of the first event is nil where other quests show their id. In the last
// event the 4 is the seventh argument, and the 0 is left over from the text run before it.
TEST_F(QuestAccess, EmptyEntryForQuestZero) {
  EXPECT_EQ(task({1, 0, 1, {}, {}, {}, 4}),
            (std::vector<std::string>{"1|1|nil", "2|任务内容为空。|16|0", "3|1|4|0"}));
}

TEST_F(QuestAccess, AvailableQuestShowsTheLevelItNeedsUntilReachedOrReborn) {
  // A start or end without values writes value_1 alone: the record keeps the run before it.
  auto available = [](const std::string& state) {
    // Two lines of text: each opens with a 1 event, holds its 2 runs and closes with a 3 event.
    // The last close writes 1 and the seventh argument, here 7, and keeps the 2 of the NPC name's
    // run.
    return std::vector<std::string>{"1|1|1098",          "2|[每日]|16|0",          "2|除魔任务|16|2",
                                    "2|" + state + "|16|2",  "3|" + state + "|16|2",  "1|" + state + "|16|2",
                                    "2|接取NPC：|16|0",      "2|除魔使者|16|2",        "3|1|7|2"};
  };
  EXPECT_EQ(task({2, 1098, 1, {}, {}, {}, 7}), available("(66级可接)"));  // no level in the store
  // 65 and 66 stand on either side of the level the record asks for, so a comparison that is off
  // by one shows here.
  client.set_hero("level", 65);
  EXPECT_EQ(task({2, 1098, 1, {}, {}, {}, 7}), available("(66级可接)"));
  client.set_hero("level", 66);
  EXPECT_EQ(task({2, 1098, 1, {}, {}, {}, 7}), available("(可接)"));
  // The level drops well below 66 again, so prop_110 must be what makes the quest available in
  // this run.
  client.set_hero("level", 10);
  client.set_hero("prop_110", 1);
  EXPECT_EQ(task({2, 1098, 1, {}, {}, {}, 7}), available("(可接)"));
  EXPECT_TRUE(client.error_lines().empty());
}

TEST_F(QuestAccess, FinishedAndRunningQuests) {
  // A third argument of 2 gives the finished state: the second line names the NPC to hand in to,
  // and the progress of 50 is not shown.
  EXPECT_EQ(task({1, 1098, 2, {}, 50, {}, 1}),
            (std::vector<std::string>{"1|1|1098", "2|[主线]|16|0", "2|除魔任务|16|2", "2|(可交)|16|1",
                                      "3|(可交)|16|1", "1|(可交)|16|1", "2|提交NPC：|16|0", "2|除魔使者|16|2",
                                      "3|1|1|2"}));
  const std::vector<std::string> head = {"1|1|1098", "2|[财富]|16|0", "2|除魔任务|16|2", "2|(进行中)|16|2",
                                         "3|(进行中)|16|2", "1|(进行中)|16|2", "2|消灭[y魔化战将]|16|1"};
  std::vector<std::string> running = head;
  running.insert(running.end(), {"2|(3/50)|16|2", "3|1|2|2"});
  // With 9 on both sides of the 3, a count taken from the wrong argument would read (9/50).
  EXPECT_EQ(task({5, 1098, 3, 9, 3, 9, 2}), running);

  // Without a counted target the second line holds only the target text; with one and no
  // progress the count is 0.
  apply("gdQuests[1098].target_datay = 0");
  std::vector<std::string> uncounted = head;
  // Progress 3 is passed but no count run is raised, so the last event keeps the 1 of the target
  // text instead of the 2 of a count.
  uncounted.push_back("3|1|2|1");
  EXPECT_EQ(task({5, 1098, 3, {}, 3, {}, 2}), uncounted);
  apply("gdQuests[1098].target_datay = 10");
  // Starting from `head` again drops the (3/50) run appended above.
  running = head;
  running.insert(running.end(), {"2|(0/10)|16|2", "3|1|2|2"});
  EXPECT_EQ(task({5, 1098, 3, {}, {}, {}, 2}), running);
}

TEST_F(QuestAccess, OtherLinesAndStatesStillRaiseEveryRun) {
  // Neither the first argument 7 nor the state 0 has a text, so their runs carry an empty string.
  // State 0 then goes on like a running quest, with the target text and a count of 0 out of the
  // record's 50.
  EXPECT_EQ(task({7, 1098, 0, {}, {}, {}, 3}),
            (std::vector<std::string>{"1|1|1098", "2||16|0", "2|除魔任务|16|2", "2||16|2", "3||16|2", "1||16|2",
                                      "2|消灭[y魔化战将]|16|1", "2|(0/50)|16|2", "3|1|3|2"}));
  // A quest without a record: each field read logs the miss, and the runs are empty.
  EXPECT_EQ(task({1, 9999, 3, {}, {}, {}, 3}),
            (std::vector<std::string>{"1|1|9999", "2|[主线]|16|0", "2||16|2", "2|(进行中)|16|2", "3|(进行中)|16|2",
                                      "1|(进行中)|16|2", "2||16|1", "3|1|3|1"}));
  // Three lines fit the reads of name, target text and target count. The missing count answers 0,
  // so no count run follows and the last event above ends in 1.
  EXPECT_EQ(client.error_lines(), std::vector<std::string>(3, "cb_get_quest_data, unknown qid:9999"));
}

}  // namespace
}  // namespace rpg
