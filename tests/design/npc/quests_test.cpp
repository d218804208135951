/*
 * Checks the quest tables and the functions that read them: chosen rows of the main line and the
 * daily quests, the reward bands, the progress text and the sum of items that collection quests
 * ask for. The fixture loads the modules anew for each test, and tests that need special quests
 * add them to the live gdQuests table. The final test makes such changes and then reloads, to show
 * that the tables keep their identity and added rows while the file's own rows get their values
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record.h"
#include "design/npc/quests.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using design::QuestInfo;

class Quests : public ::testing::Test {
 protected:
  test::ClientData data{{"data/item_data", "data/npc_data", "data/quest_data", "data/quest_data_ex"}};
  Env& env() { return data.env(); }

  // Writes just the four fields that the tests of added quests need. An id already in the table
  // would have its whole row replaced, so tests pass ids of their own.
  void add_quest(int64_t id, int64_t type, int64_t datax, int64_t datay) {
    TableRef q = TableRef::make();
    q->set("id", id);
    q->set("type", type);
    q->set("target_datax", datax);
    q->set("target_datay", datay);
    env().table("gdQuests")->set(id, Value(q));
  }
  // Reward entries as (sid, count) pairs.
  static std::vector<std::pair<int64_t, int64_t>> rewards(const Table& list, const char* sid_key) {
    std::vector<std::pair<int64_t, int64_t>> out;
    // The list counts from 1, as in Lua, so the loop runs up to and including length().
    for (int64_t i = 1; i <= list.length(); ++i) {
      const Table& e = list.get(i).as_table();
      out.emplace_back(static_cast<int64_t>(e.get(sid_key).as_number()),
                       static_cast<int64_t>(e.get("count").as_number()));
    }
    return out;
  }
};

TEST_F(Quests, MainLineAndRepeatableQuestRows) {
  using Rewards = std::vector<std::pair<int64_t, int64_t>>;
  struct Want {
    int64_t id, depend, type, src, tgt, x, y;
    Rewards reward;
  };
  // Quest 20, for example, depends on quest 10, is given by NPC 108 and ends at NPC 110. Its
  // reward includes the pair (2, 0): entries with a count of 0 stay in the list and are compared
  // too.
  const Want want[] = {
      {10, 0, 1, 108, 110, 110, 1, Rewards{{1, 10000000}, {2, 0}, {70002, 1}}},
      {20, 10, 1, 108, 110, 110, 1, Rewards{{1, 10000000}, {2, 0}, {39003, 3}}},
      {30, 20, 3, 110, 110, 2, 1, Rewards{{1, 10000000}, {2, 0}}},
      {40, 30, 3, 110, 108, 1, 1, Rewards{{1, 10000000}, {2, 0}, {30006, 1}}},
  };
  const Table& quests = data.table("gdQuests");
  for (const Want& w : want) {
    SCOPED_TRACE(w.id);
    const Table& q = quests.get(w.id).as_table();
    EXPECT_EQ(q.get("id"), Value(w.id));
    EXPECT_EQ(q.get("depend"), Value(w.depend));
    EXPECT_EQ(q.get("type"), Value(w.type));
    EXPECT_EQ(q.get("npc_src"), Value(w.src));
    EXPECT_EQ(q.get("npc_tgt"), Value(w.tgt));
    EXPECT_EQ(q.get("req_lvl"), Value(1));
    EXPECT_EQ(q.get("target_datax"), Value(w.x));
    EXPECT_EQ(q.get("target_datay"), Value(w.y));
    // In these rows target_area repeats target_datax, so the x column serves for both.
    EXPECT_EQ(q.get("target_area"), Value(w.x));
    EXPECT_EQ(rewards(q.get("reward").as_table(), "type"), w.reward);
    EXPECT_TRUE(q.get("other").as_table().empty());
  }
  const Table& daily = quests.get(1098).as_table();
  // The daily quest leaves depend out altogether, whereas quest 10 stores 0.
  EXPECT_FALSE(daily.has("depend"));
  EXPECT_EQ(daily.get("type"), Value(3));
  EXPECT_EQ(daily.get("npc_src"), Value(202));
  EXPECT_EQ(daily.get("npc_tgt"), Value(202));
  EXPECT_EQ(daily.get("req_lvl"), Value(66));
  EXPECT_EQ(daily.get("target_datax"), Value(75));
  EXPECT_EQ(daily.get("target_datay"), Value(50));
  EXPECT_EQ(daily.get("target_area"), Value(75));
  EXPECT_TRUE(daily.get("reward").as_table().empty());
  EXPECT_EQ(daily.get("min"), Value(66));
  EXPECT_EQ(daily.get("max"), Value(70));
  EXPECT_EQ(daily.get("questtype"), Value(3));

  // The main line chains each quest on the one before, up to the special quest 80.
  for (int64_t id = 20; id <= 80; id += 10)
    EXPECT_EQ(quests.get(id).as_table().get("depend"), Value(id - 10)) << id;
}

TEST_F(Quests, ProgressNotice) {
  QuestInfo kill;
  kill.name = "除魔任务";
  kill.target_datay = 50;
  EXPECT_EQ(design::quest_progress_notice(kill, 3), "除魔任务:3/50");
  // With a target of 0 the notice is empty; it must not read 3/0.
  kill.target_datay = 0;
  EXPECT_EQ(design::quest_progress_notice(kill, 3), "");
}

TEST_F(Quests, CollectionTargetSumsTheCurrentCollectQuestsOfTheItem) {
  constexpr int64_t kCollect = 2;  // the game server's type_ItemCollect, for this test
  constexpr int64_t kTotem = 40036;
  add_quest(9101, kCollect, kTotem, 5);
  add_quest(9102, kCollect, kTotem, 3);
  add_quest(9103, kCollect, 40037, 7);  // another item
  add_quest(9104, 3, kTotem, 11);       // not a collection quest
  // Only 9101 and 9102 match both type and item, so the sum is 5 + 3 = 8. The ids 777 and 10 add
  // nothing, and the last check of the test shows that none of the list causes an error line.
  const std::vector<int64_t> current = {9101, 9102, 9103, 9104, 777, 10};
  EXPECT_EQ(design::quest_collect_required(env(), current, kCollect, kTotem), 8);
  EXPECT_EQ(design::quest_collect_required(env(), {}, kCollect, kTotem), 0);
  EXPECT_TRUE(data.client().error_lines().empty());
}

TEST_F(Quests, DailyRewardBandsAndSpecialQuest) {
  const Table& reward = data.table("gdReward");
  struct Row {
    int64_t id, type, min, max, base, exp;
  };
  // Within each type the level bands join without gap or overlap: type 2 covers 30 to 70 in eight
  // rows, type 1 covers 30 to 50 in five.
  const Row rows[] = {
      {1, 2, 30, 35, 2000000, 33303},     {2, 2, 36, 40, 3000000, 67314},
      {3, 2, 41, 45, 3000000, 90750},     {4, 2, 46, 50, 4000000, 120045},
      {5, 2, 51, 55, 5000000, 175199},    {6, 2, 56, 60, 6000000, 295906},
      {7, 2, 61, 65, 6000000, 611396},    {8, 2, 66, 70, 6000000, 1099366},
      {101, 1, 30, 31, 20000000, 0},      {102, 1, 32, 35, 20000000, 0},
      {103, 1, 36, 40, 20000000, 0},      {104, 1, 41, 45, 20000000, 0},
      {105, 1, 46, 50, 20000000, 0},
  };
  // The loop visits only the rows listed above, so this count is what catches an extra row in the
  // table.
  EXPECT_EQ(reward.size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const Table& row = reward.get(r.id).as_table();
    EXPECT_EQ(row.get("type"), Value(r.type));
    EXPECT_EQ(row.get("min"), Value(r.min));
    EXPECT_EQ(row.get("max"), Value(r.max));
    EXPECT_EQ(row.get("base"), Value(r.base));
    EXPECT_EQ(row.get("exp"), Value(r.exp));
    const Table& items = row.get("reward").as_table();
    ASSERT_EQ(items.length(), 1);
    EXPECT_EQ(items.get(1).as_table().get("type"), Value(30027));
    EXPECT_EQ(items.get(1).as_table().get("name"), Value("日常礼盒"));
    EXPECT_EQ(items.get(1).as_table().get("count"), Value(1));
  }
  const Table& special = data.table("gdSpecialQuest");
  EXPECT_EQ(special.size(), 1u);
  const Table& q80 = special.get(80).as_table();
  EXPECT_EQ(q80.get("id"), Value(80));
  // The record keeps id beside four numbered lists; max_index sees only the numbered part.
  EXPECT_EQ(q80.max_index(), 4);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_TRUE(q80.get(i).as_table().empty()) << i;
}

TEST_F(Quests, CollectionTargetOfAWrongTypeIsADataError) {
  add_quest(9201, 2, 40036, 1);
  // The type and item still match, so the function gets as far as reading the count and must
  // refuse the text there instead of taking it as 0.
  env().table("gdQuests")->get(9201).as_table().set("target_datay", "one");
  const std::vector<int64_t> current = {9201};
  test::expect_data_error([&] { design::quest_collect_required(env(), current, 2, 40036); },
                          {"gdQuests, key 9201, field 'target_datay'"});
}

TEST_F(Quests, ReloadKeepsTheQuestTablesAndRewritesTheirRows) {
  TableRef quests = env().table("gdQuests");
  TableRef reward = env().table("gdReward");
  TableRef special = env().table("gdSpecialQuest");
  // One added row and two altered ones: after the reload the addition must still be there, while
  // req_lvl returns to 1 and base to 2000000.
  add_quest(9301, 1, 108, 1);
  quests->get(10).as_table().set("req_lvl", 99);
  reward->get(1).as_table().set("base", 1);
  data.reload("data/quest_data");
  data.reload("data/quest_data_ex");
  // Compares the references, not the contents, so code that holds one of these tables still sees
  // the current rows after a reload.
  EXPECT_EQ(env().table("gdQuests"), quests);
  EXPECT_EQ(env().table("gdReward"), reward);
  EXPECT_EQ(env().table("gdSpecialQuest"), special);
  EXPECT_TRUE(quests->has(Value(9301)));
  EXPECT_EQ(quests->get(10).as_table().get("req_lvl"), Value(1));
  EXPECT_EQ(reward->get(1).as_table().get("base"), Value(2000000));
}

}  // namespace
}  // namespace rpg
