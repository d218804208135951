/*
 * Runs the content checks over two kinds of data: the shipped modules, where they must find
 * nothing, and a small set of tables with planted faults, where they must name each one. A check
 * takes an Env and returns a list of problems, each with a file, a key and a text, so one run can
 * report several faults. The fixture rebuilds its tables before each test, which lets a test
 * change them further without touching the others. Several tests also pin the length of the list,
 * so a fault added to the fixture can change the counts expected elsewhere.
 */
#include "design/content_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/loot/loot.h"
#include "support/content_fixture.h"
#include "table/text.h"

namespace rpg::design {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The shipped content has no broken reference within the item, loot, monster and mining tables.
TEST(ContentCheck, ShippedContentIsConsistent) {
  test::ClientData data{{"data/item_data", "data/skill_data", "data/loot_data", "data/monster_data"}};
  // The checks share one signature, which is what lets them stand in one list; a check with other
  // parameters needs its own call.
  for (auto check : {check_loot_tables, check_loot_names, check_loot_items, check_monster_rewards,
                     check_mining_loot_names}) {
    ContentProblems problems = check(data.env());
    EXPECT_THAT(problems, IsEmpty()) << format_problems(problems);
  }
}

// File and key must match in full, while `what` need only occur somewhere in the message. An empty
// `what` therefore matches any message for that file and key.
auto problem(const char* file, const char* key, const char* what) {
  return AllOf(Field(&ContentProblem::file, file), Field(&ContentProblem::key, key),
               Field(&ContentProblem::what, HasSubstr(what)));
}

// A small broken content: each fault is reported once, with its file and key.
class ContentCheckFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loot tables 1 and 7 are sound. Table 2 nests the absent table 99, the chances of table 3
    // stop at 0.3 + 0.6 = 0.9, and tables 4 and 5 nest each other. Table 6 carries several faults
    // at once: a foreign id, a name already taken, a text as chance, min above max and an unknown
    // type.
    run_text(R"(
      gdLoots = {
        [1] = {id = 1, name = "好", type = 1, elems = {{name = "a", chance = 0.65, max = 1, min = 1, sid = 10, type = 0},
                                                       {name = "b", chance = 0.35, max = 1, min = 1, sid = 2, type = 1}}},
        [2] = {id = 2, name = "缺表", type = 1, elems = {{name = "c", chance = 1, max = 1, min = 1, sid = 99, type = 1}}},
        [3] = {id = 3, name = "不足", type = 1, elems = {{name = "d", chance = 0.3, max = 1, min = 1, sid = 10, type = 0},
                                                       {name = "e", chance = 0.6, max = 2, min = 1, sid = 11, type = 0}}},
        [4] = {id = 4, name = "环", type = 1, elems = {{name = "f", chance = 1, max = 1, min = 1, sid = 5, type = 1}}},
        [5] = {id = 5, name = "环二", type = 1, elems = {{name = "g", chance = 1, max = 1, min = 1, sid = 4, type = 1}}},
        [6] = {id = 7, name = "好", type = 1, elems = {{name = "h", chance = "1", max = 1, min = 3, sid = 10, type = 2}}},
        [7] = {id = 7, name = "零点一", type = 1, elems = {{name = "i", chance = 0.1, max = 1, min = 1, sid = 1, type = 0},
            {name = "i", chance = 0.2, max = 1, min = 1, sid = 1, type = 0}, {name = "i", chance = 0.7, max = 1, min = 1, sid = 1, type = 0}}},
      }
      gdLootnametoID = {["好"] = 1, ["缺表"] = 2, ["不足"] = 3, ["环"] = 4, ["环二"] = 5, ["零点一"] = 7, ["幽灵"] = 40}
      gdTreasureHuntData = {[20] = {minlvl = 20, luckyloot = {[0] = 1, [25] = 41}}}
      gdBroadcastLootID = {[1] = true, [42] = true}
      gdItems = {[1] = {name = "经验"}, [10] = {name = "x"}, [12] = {name = "y"}}
      gdBroadcastItemID = {[12] = true, [77] = true}
      gdMonsters = {[1] = {id = 1, reward = "好"}, [2] = {id = 2, reward = "无名"}, [3] = {id = 3}}
      gdSkills = {[9] = {id = 9, script = "Mining", desc_before_learn = "矿"}, [10] = {id = 10, script = "zsBase", desc_before_learn = "x"}}
    )", "fixture", env);
  }
  Env env;
};

TEST_F(ContentCheckFaults, LootTables) {
  ContentProblems p = check_loot_tables(env);
  const char* loot = "content/data/loot_data.lua";
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[2].elems[1].sid", "names loot table 99, which does not exist")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[3].elems", "the chances add up to 0.9, not 1")));
  // The loop is reported once, at table 5, whose element leads back to 4, and not a second time
  // for table 4.
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[5].elems", "nests loot tables in a loop: 4 -> 5 -> 4")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[6].id", "does not equal the key")));
  // The chance is the text "1", which is refused even though it reads as a number. It brings no
  // further report about the sum of table 6, as the total of seven below shows.
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[6].elems[1].chance", "not a number")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[6].elems[1]", "min 3 is above max 1")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[6].elems[1].type", "not 0 (item) or 1")));
  // 0.1 + 0.2 + 0.7 is not exactly 1 in doubles, but within the tolerance
  EXPECT_THAT(p, Not(Contains(Field(&ContentProblem::key, HasSubstr("gdLoots[7]")))));
  EXPECT_THAT(p, Not(Contains(Field(&ContentProblem::key, HasSubstr("gdLoots[1]")))));
  // One report each for tables 2, 3 and 5 and four for table 6 make seven.
  EXPECT_EQ(p.size(), 7u) << format_problems(p);
}

TEST_F(ContentCheckFaults, LootNames) {
  ContentProblems p = check_loot_names(env);
  const char* loot = "content/data/loot_data.lua";
  // Tables 1 and 6 share the name, and the report falls on the later one and points to the
  // earlier.
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[6].name", "\"好\" is also the name of loot table 1")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLootnametoID[\"幽灵\"]", "names loot table 40, which does not exist")));
  EXPECT_THAT(p, Contains(problem(loot, "gdLootnametoID[\"活跃礼包的数据\"]", "missing: the rules look this name up")));
  // The entry luckyloot[0] names table 1, which exists; only 41 under key 25 is broken.
  EXPECT_THAT(p, Contains(problem(loot, "gdTreasureHuntData[20].luckyloot[25]", "names loot table 41")));
  EXPECT_THAT(p, Contains(problem(loot, "gdBroadcastLootID[42]", "does not exist")));
  // With the empty text this rules out any problem for the key, whatever its message.
  EXPECT_THAT(p, Not(Contains(problem(loot, "gdBroadcastLootID[1]", ""))));
}

// Only item elements are looked up: the nested tables of type 1 and the faulty type 2 element name
// no item; the currency item 1 has its record like any other item.
TEST_F(ContentCheckFaults, LootItemsNeedRecords) {
  ContentProblems p = check_loot_items(env);
  const char* loot = "content/data/loot_data.lua";
  EXPECT_THAT(p, Contains(problem(loot, "gdLoots[3].elems[2].sid", "item 11 has no gdItems record")));
  EXPECT_THAT(p, Contains(problem(loot, "gdBroadcastItemID[77]", "no gdItems record")));
  EXPECT_EQ(p.size(), 2u) << format_problems(p);

  // Item 1 is named by the three elements of table 7, so removing it adds three reports to the two
  // above. Reports count elements, not distinct items.
  run_text("gdItems[1] = nil", "fixture", env);
  EXPECT_EQ(check_loot_items(env).size(), 5u) << format_problems(check_loot_items(env));
  // Without the whole table there is one report for it instead of one for each element, and
  // ElementsAre allows nothing beside it.
  run_text("gdItems = nil", "fixture", env);
  EXPECT_THAT(check_loot_items(env),
              ElementsAre(problem("content/data/item_data.lua", "gdItems", "the table is missing")));
}

TEST_F(ContentCheckFaults, TreasuryWavesMustFollowTheFirstBoss) {
  // The first boss has table 50, so wave n is expected at 49 + n: wave 2 at 51, which is present,
  // wave 3 at 52 and wave 10 at 59, which are not.
  run_text(R"(gdLoots[50] = {id = 50, name = "天地宝库一号BOSS", elems = {}}
              gdLoots[51] = {id = 51, name = "w2", elems = {}}
              gdLootnametoID["天地宝库一号BOSS"] = 50)", "fixture", env);
  ContentProblems p = check_loot_names(env);
  EXPECT_THAT(p, Not(Contains(Field(&ContentProblem::key, "gdLoots[51]"))));
  EXPECT_THAT(p, Contains(problem("content/data/loot_data.lua", "gdLoots[52]", "treasury boss wave 3")));
  EXPECT_THAT(p, Contains(problem("content/data/loot_data.lua", "gdLoots[59]", "treasury boss wave 10")));
}

TEST_F(ContentCheckFaults, MonsterRewardsAndMiningNames) {
  // Monster 2 has a reward that is no loot name, and monster 3 has no reward at all; the two cases
  // get different messages.
  ContentProblems m = check_monster_rewards(env);
  EXPECT_THAT(m, Contains(problem("content/data/monster_data.lua", "gdMonsters[2].reward", "\"无名\" names no loot table")));
  EXPECT_THAT(m, Contains(problem("content/data/monster_data.lua", "gdMonsters[3].reward", "missing")));
  EXPECT_EQ(m.size(), 2u) << format_problems(m);
  ContentProblems s = check_mining_loot_names(env);
  EXPECT_THAT(s, Contains(problem("content/data/skill_data.lua", "gdSkills[9].desc_before_learn", "\"矿\" names no loot table")));
  // Skill 10 has a text that is no loot name either, but its script is not a mining one, so the
  // text is not looked up.
  EXPECT_EQ(s.size(), 1u) << format_problems(s);
}

}  // namespace
}  // namespace rpg::design
