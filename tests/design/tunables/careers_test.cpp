/*
 * Checks the career, experience, honour and soul tables, and the lookups over them, against
 * written-out numbers. The fixture loads the content modules; the tests then read rows directly or
 * go through functions that take its environment, such as level_exp and evolution_level_cap. Those
 * lookups answer a missing row with an empty optional or a default, but a row of the wrong type
 * with a data error that names module and key. Some tests edit or reload the loaded tables;
 * GoogleTest builds a new fixture object for each test, so these changes do not carry over.
 */
#include "design/tunables/careers.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/items/attributes.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CareerData : public ::testing::Test {
 protected:
  test::ServerData data{{"data/role_data", "data/level_data", "data/attribute_data", "data/honor_data",
                         "data/soul_data"}};
  // The result refers into the loaded table and is not a copy, so do not hold it across a reload
  // that replaces the table.
  const Table& row(const char* table, int64_t key) { return data.table(table).get(key).as_table(); }
};

TEST_F(CareerData, CareerBaseAttributes) {
  const double rows[3][16] = {{4, 8, 0, 0, 0, 0, 0, 0, 0, 0, 254, 116, 5, 15, 0, 0},
                              {4, 8, 4, 8, 0, 0, 0, 0, 0, 0, 222, 142, 5, 15, 0, 0},
                              {4, 8, 0, 0, 4, 8, 0, 0, 0, 0, 233, 106, 5, 15, 0, 0}};
  // Column i of rows belongs to codes[i]. The comparison below is between vectors, so the order
  // counts as well: codes 5 to 14 come before 1 and 2.
  const int64_t codes[16] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2, 17, 18, 25, 26};
  for (int64_t career = 1; career <= 3; ++career) {
    const Table& rec = row("gdRoles", career);
    EXPECT_EQ(rec.get("id").as_number(), career);
    // The 11 stored entries become 16 code and amount pairs once read, so an entry can stand for
    // more than one attribute.
    EXPECT_EQ(rec.get("attr").as_table().length(), 11);
    std::vector<AttrAmount> expected;
    for (int i = 0; i < 16; ++i) expected.push_back({codes[i], rows[career - 1][i]});
    EXPECT_EQ(attr_amounts(read_attr_list(rec.get("attr").as_table(), "gdRoles")), expected) << career;
  }
  const double grow[4][6] = {{64, 28, 0, 0, 0, 0}, {133, 56, 0, 0, 0, 0}, {207, 84, 0, 0, 0, 0}, {286, 112, 1, 1, 1, 1}};
  const int64_t grow_codes[6] = {1, 2, 5, 6, 12, 14};
  for (int64_t level = 1; level <= 4; ++level) {
    // Growth is looked up in two steps, first by key 1 and then by level. Only key 1 and its first
    // four levels are compared here.
    const Table& rec = data.table("gdRolesGrow").get(1).as_table().get(level).as_table();
    EXPECT_EQ(rec.get("id").as_number(), level);
    std::vector<AttrAmount> expected;
    for (int i = 0; i < 6; ++i) expected.push_back({grow_codes[i], grow[level - 1][i]});
    EXPECT_EQ(attr_amounts(read_attr_list(rec.get("attr").as_table(), "gdRolesGrow")), expected) << level;
  }
}

TEST_F(CareerData, ExperienceCurve) {
  EXPECT_EQ(data.table("gdlevelupexp").length(), 95);
  EXPECT_EQ(level_exp(data.env(), 1), 2);
  EXPECT_EQ(level_exp(data.env(), 2), 4);
  // Level 0 has a total of 0 but no experience of its own: level_exp gives an empty optional for
  // it, as it does for 96, one past the end of the curve.
  EXPECT_EQ(level_total_exp(data.env(), 0), 0);
  EXPECT_EQ(level_total_exp(data.env(), 90), 2134505222.0);
  EXPECT_EQ(level_total_exp(data.env(), 95), 3000000000.0);
  // The running total passes the largest signed 32-bit value between levels 90 and 91, so totals
  // have to stay in a wider type such as double.
  EXPECT_GT(*level_total_exp(data.env(), 91), 2147483647.0);
  EXPECT_LT(*level_total_exp(data.env(), 90), 2147483647.0);
  // The last level takes the total at 95 less the total at 94: 3000000000 - 2736785222 =
  // 263214778.
  EXPECT_EQ(level_exp(data.env(), 95), 3000000000.0 - 2736785222.0);
  EXPECT_EQ(level_exp(data.env(), 96), std::nullopt);
  EXPECT_EQ(level_exp(data.env(), 0), std::nullopt);
  // From level 69 to 94 each level takes the same amount more than the one before.
  const double step = *level_exp(data.env(), 70) - *level_exp(data.env(), 69);
  // The loop has to stay within levels 1 to 95, because dereferencing the empty optional returned
  // outside them is undefined.
  for (int64_t level = 70; level <= 94; ++level)
    EXPECT_EQ(*level_exp(data.env(), level) - *level_exp(data.env(), level - 1), step) << level;
  // Level 95 brings the total to a round 3000000000, so it leaves the constant step. Code must not
  // extend the step to the last level.
  EXPECT_NE(*level_exp(data.env(), 95) - *level_exp(data.env(), 94), step);
  for (int64_t level = 1; level <= 95; ++level) EXPECT_GT(*level_exp(data.env(), level), 0) << level;
}

TEST_F(CareerData, LevelCapAndLevelUpItem) {
  data.table("gdEvolutionCondition").for_each([&](const Value& k, const Value& v) {
    EXPECT_EQ(evolution_level_cap(data.env(), static_cast<int64_t>(k.as_number())),
              v.as_table().get("maxlvl").as_number());
  });
  // The default cap is used when no row matches. A row with key 0 would make the next check
  // compare that row instead, hence the assertion first.
  ASSERT_FALSE(data.table("gdEvolutionCondition").has(Value(0)));
  EXPECT_EQ(evolution_level_cap(data.env(), 0), kDefaultLevelCap);
  EXPECT_EQ(evolution_level_cap(data.env(), 99), 70);
  // at level 70 without a row: refused; one level lower: the level's experience less what is held
  EXPECT_EQ(level_up_item_exp(data.env(), 70, 0, 0), std::nullopt);
  // The arguments after the environment are level, evolution and experience held. Here 42000000 is
  // needed and 1000 is held, which leaves 41999000.
  EXPECT_EQ(level_up_item_exp(data.env(), 69, 0, 1000), 185285222.0 - 143285222.0 - 1000);
  const int64_t cap1 = evolution_level_cap(data.env(), 1);
  // This tests that the optional holds a value, whatever the amount. One level below the cap the
  // item works; at the cap itself it is refused.
  EXPECT_TRUE(level_up_item_exp(data.env(), cap1 - 1, 1, 0));
  EXPECT_EQ(level_up_item_exp(data.env(), cap1, 1, 0), std::nullopt);
  // past the end of the curve there is nothing to grant
  data.apply("gdEvolutionCondition[9] = {maxlvl = 200}");
  // The cap of 200 lets level 96 through, so the refusal here comes from the curve ending at 95
  // and not from the cap.
  EXPECT_EQ(level_up_item_exp(data.env(), 96, 9, 0), std::nullopt);
}

// No content is loaded: the two tables come from a short text. The messages still name
// data/level_data and data/attribute_data although the text ran under the name fixture, so the
// lookups supply the module name themselves.
TEST(CareerLookups, BadRowsNameModuleAndKey) {
  Env env;
  run_text(R"(gdlevelupexp = {[1] = 2, [2] = "six"}  gdEvolutionCondition = {[1] = {maxlvl = "x"}})", "fixture", env);
  EXPECT_THAT(test::data_error_message([&] { level_exp(env, 2); }), HasSubstr("data/level_data gdlevelupexp, key 2: expected a number"));
  EXPECT_THAT(test::data_error_message([&] { evolution_level_cap(env, 1); }),
              HasSubstr("data/attribute_data gdEvolutionCondition, key 1, field 'maxlvl'"));
}

TEST_F(CareerData, HonourLevels) {
  const Table& honor = data.table("gdHonor");
  EXPECT_EQ(honor.length(), 70);
  // Equal length and size mean that the keys are exactly 1 to 70, with no named or stray entry
  // beside them.
  EXPECT_EQ(honor.size(), 70u);
  // Columns: level, eight attribute amounts in the order of codes, then reqlvl, openreq,
  // openreqgold and upgradereq. The expected upgradereqgold stands apart in upgrade_gold, one
  // value per row.
  const double given[][13] = {
      {1, 0, 0, 20, 20, 20, 0, 0, 1, 0, 200, 1, 0},          {2, 0, 0, 24, 24, 24, 1, 1, 2, 0, 357, 1, 1000},
      {3, 0, 0, 28, 28, 28, 2, 2, 4, 30, 521, 1, 2100},      {4, 0, 0, 32, 32, 32, 3, 3, 6, 32, 692, 1, 3310},
      {5, 500, 500, 36, 36, 36, 4, 4, 8, 34, 871, 1, 4641},  {6, 600, 600, 40, 40, 40, 5, 5, 10, 36, 1058, 1, 6105},
      {70, 7000, 7000, 950, 950, 950, 277, 277, 3500, 70, 226185, 226, 7071628}};
  const double upgrade_gold[] = {0, 1, 2, 3, 5, 6, 7072};
  const int64_t codes[] = {30, 31, 6, 8, 10, 12, 14, 700};
  for (size_t i = 0; i < std::size(given); ++i) {
    const auto& g = given[i];
    const auto level = static_cast<int64_t>(g[0]);
    SCOPED_TRACE(level);
    const Table& rec = honor.get(level).as_table();
    EXPECT_EQ(rec.get("id").as_number(), level);
    EXPECT_EQ(rec.get("name").as_string(), std::to_string(level) + "级真元");
    std::vector<AttrAmount> expected;
    for (int c = 0; c < 8; ++c) expected.push_back({codes[c], g[1 + c]});
    EXPECT_EQ(attr_amounts(read_attr_list(rec.get("attr").as_table(), "gdHonor")), expected);
    EXPECT_EQ(rec.get("reqlvl").as_number(), g[9]);
    EXPECT_EQ(rec.get("openreq").as_number(), g[10]);
    EXPECT_EQ(rec.get("openreqgold").as_number(), g[11]);
    EXPECT_EQ(rec.get("upgradereq").as_number(), g[12]);
    EXPECT_EQ(rec.get("upgradereqgold").as_number(), upgrade_gold[i]);
  }
  // every level: gold is honour / 1000 to the nearest whole, at least 1 above 0
  auto gold = [](double honour) { return honour > 0 ? std::max(1.0, std::floor(honour / 1000 + 0.5)) : 0.0; };
  for (int64_t level = 1; level <= 70; ++level) {
    const Table& rec = honor.get(level).as_table();
    EXPECT_EQ(rec.get("name").as_string(), std::to_string(level) + "级真元");
    // For example, 200 honour rounds to 0 and is lifted to 1, 4641 gives 5, and 226185 gives 226.
    // Zero honour costs no gold, as with the upgrade of level 1.
    EXPECT_EQ(rec.get("openreqgold").as_number(), gold(rec.get("openreq").as_number())) << level;
    EXPECT_EQ(rec.get("upgradereqgold").as_number(), gold(rec.get("upgradereq").as_number())) << level;
    EXPECT_EQ(rec.get("attr").as_table().length(), 8);
  }
}

TEST_F(CareerData, SoulLevelsFloorsAndSkills) {
  const char* names[] = {"角宿一", "角宿二", "角宿三", "角宿四", "角宿五"};
  const double need[] = {100, 200, 300, 450, 700};
  const char* stats[] = {"agi", "damage", "heal", "int", "speed", "str", "vit"};
  const std::map<std::string, double> nonzero = {{"bspeed", 15}, {"fdamage", -40}, {"fheal", 40}, {"fvit", 60},
                                                 {"mdamage", 15}};
  for (int64_t level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    const Table& rec = row("gdSoul", level);
    EXPECT_EQ(rec.get("level").as_number(), level);
    EXPECT_EQ(rec.get("levelname").as_string(), names[level - 1]);
    EXPECT_EQ(rec.get("floor").as_number(), 1);
    EXPECT_EQ(rec.get("floorname").as_string(), "一层");
    EXPECT_EQ(rec.get("need").as_number(), need[level - 1]);
    // Joins a group letter and a stat into a field name, such as "f" and "vit" into "fvit". Of the
    // 21 fields, those not listed in nonzero must be present as the number 0.
    for (const char* group : {"b", "f", "m"})
      for (const char* stat : stats) {
        std::string field = std::string(group) + stat;
        auto it = nonzero.find(field);
        EXPECT_EQ(rec.get(std::string_view(field)).as_number(), it == nonzero.end() ? 0 : it->second) << field;
      }
  }
  const char* floor_names[] = {"一层", "二层", "三层", "四层", "五层", "六层"};
  EXPECT_EQ(data.table("gdSoul").size(), 30u);
  for (int64_t floor = 1; floor <= 6; ++floor) {
    const Table& f = row("gdSoulFloor", floor);
    EXPECT_EQ(f.get("name").as_string(), floor_names[floor - 1]);
    // Six entries are the name plus five levels.
    EXPECT_EQ(f.size(), 6u);
    // Floor 2 covers levels 6 to 10. The floor row is keyed by these overall levels and not by 1
    // to 5, and the six floors together use up the 30 soul rows.
    for (int64_t level = 5 * floor - 4; level <= 5 * floor; ++level) {
      EXPECT_EQ(f.get(level).as_number(), level);
      const Table& soul = row("gdSoul", level);
      EXPECT_EQ(soul.get("floor").as_number(), floor);
      EXPECT_EQ(soul.get("floorname").as_string(), floor_names[floor - 1]);
      const Table& tmpl = soul.get("template").as_table();
      // The template number joins career and level: career 2 at level 7 gives 207.
      for (int64_t career = 1; career <= 3; ++career) EXPECT_EQ(tmpl.get(career).as_number(), 100 * career + level);
    }
  }
  std::vector<std::pair<int64_t, double>> skills;
  data.table("gdSoulSkill").for_each([&](const Value& k, const Value& v) {
    const Table& rec = v.as_table();
    EXPECT_EQ(rec.get("level").as_number(), k.as_number());
    EXPECT_EQ(rec.get(1).as_number(), rec.get(2).as_number());
    EXPECT_EQ(rec.get(1).as_number(), rec.get(3).as_number());
    skills.emplace_back(static_cast<int64_t>(k.as_number()), rec.get(1).as_number());
  });
  using Skill = std::pair<int64_t, double>;
  // ElementsAre compares order and count too, so an extra skill row fails the test, and so would a
  // visit out of ascending level order.
  EXPECT_THAT(skills, ElementsAre(Skill{2, 2}, Skill{6, 3}, Skill{12, 4}, Skill{16, 5}, Skill{23, 6}, Skill{30, 7}));
}

// The career, level and soul tables are replaced by a reload; gdHonor is kept.
TEST_F(CareerData, ReloadBehaviour) {
  const std::pair<const char*, const char*> replaced[] = {
      {"gdRoles", "data/role_data"}, {"gdRolesGrow", "data/role_data"}, {"gdlevelupexp", "data/level_data"},
      {"gdSoul", "data/soul_data"},  {"gdSoulFloor", "data/soul_data"}, {"gdSoulSkill", "data/soul_data"}};
  std::map<std::string, TableRef> before;
  for (auto [name, module] : replaced) {
    before[name] = data.env().table(name);
    // The marker exists only in the old tables. Together with the identity check it shows that a
    // reload builds new tables and does not refill the old ones.
    before[name]->set("runtime", true);
  }
  TableRef honor = data.env().table("gdHonor");
  honor->set(71, TableRef::make());
  // Row 71 is not assigned by the module and survives the reload, while openreq of level 1 is
  // assigned again and goes from 1 back to 200.
  honor->get(1).as_table().set("openreq", 1);
  for (const char* module : {"data/role_data", "data/level_data", "data/soul_data", "data/honor_data"})
    data.reload(module);
  for (auto [name, module] : replaced) {
    EXPECT_FALSE(data.env().table(name) == before[name]) << name;
    EXPECT_FALSE(data.env().table(name)->has("runtime")) << name;
  }
  EXPECT_EQ(level_exp(data.env(), 2), 4);
  EXPECT_TRUE(data.env().table("gdHonor") == honor);
  EXPECT_TRUE(honor->has(Value(71)));
  EXPECT_EQ(honor->get(1).as_table().get("openreq").as_number(), 200);
}

}  // namespace
}  // namespace rpg::design
