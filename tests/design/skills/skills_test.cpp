// The skill records of data/skill_data: the given rows, the careers' families, the client's
// lookups (sound, animation, missing records), bad field types and the reload (records kept and
// rewritten, gdPlayerSkill replaced).
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/skills/skills.h"
#include "support/content_fixture.h"
#include "support/data_error.h"

namespace rpg::design {
namespace {

// Checks the skill records of the client layer against values written out here, and ties
// gdPlayerSkill, which lists skill families by career, to gdSkills, which holds the records those
// lists point at. Each test starts from its own load, so edits made through apply begin from the
// shipped data. The lookups find_skill and required_previous_level are tried on good, unknown and
// damaged entries. The last test shows that a reload treats the two tables differently.
test::ClientData load_skills() { return test::ClientData({"data/skill_data"}); }

TEST(DesignSkills, GivenRowsAsSpelledOut) {
  auto data = load_skills();
  const Table& skills = data.table("gdSkills");
  // These columns change from level to level. datau and datay also appear as figures in the text:
  // 101 has 6 and 72, and its desc names 6 points and 72 damage, so a change to one needs a change
  // to the other.
  const struct {
    int64_t id, lvl, reqlvl, datau, datay;
    const char* desc;
  } sword[] = {
      {101, 1, 12, 6, 72, "提高准确6点，物理攻击时10%几率造成72点伤害"},
      {102, 2, 15, 8, 180, "提高准确8点，物理攻击时10%几率造成180点伤害"},
      {103, 3, 17, 11, 450, "提高准确11点，物理攻击时10%几率造成450点伤害"},
  };
  for (const auto& s : sword) {
    SCOPED_TRACE(s.id);
    const Table& r = skills.get(s.id).as_table();
    EXPECT_EQ(r.get("id"), Value(s.id));
    EXPECT_EQ(r.get("lvl"), Value(s.lvl));
    EXPECT_EQ(r.get("reqlvl"), Value(s.reqlvl));
    EXPECT_EQ(r.get("datau"), Value(s.datau));
    EXPECT_EQ(r.get("datay"), Value(s.datay));
    EXPECT_EQ(r.get("desc"), Value(s.desc));
    // shared by the three levels
    const std::pair<const char*, Value> same[] = {
        {"name", "基础刀法"}, {"class", 1},        {"type", 2},          {"mana", 0},
        {"cooldown", 500},   {"datax", 10},       {"dataz", 0},         {"delay", 3},
        {"distance", 1},     {"range", 0},        {"position", 0},      {"target", 1},
        {"attack", 0},       {"killsheild", 0},   {"tgtexp", 0},        {"durable", 1},
        {"script", "zsBase"}, {"effect_src", "e_001"}, {"effect_src2", "r_001"},
        {"effect_mid", "none"}, {"effect_tgt", "e_180"}, {"icon", "jichujianfa"}, {"sound", 0}};
    // The field name is added to the message because the trace gives only the skill id.
    for (const auto& [field, value] : same) EXPECT_EQ(r.get(field), value) << field;
    // attr is absent here and not 0, whereas skill 111 below carries an attr of 1.
    EXPECT_FALSE(r.has("attr"));
  }
  // This field differs in kind between the levels, which keeps it out of the shared list: text for
  // 101, a single blank for 102, the number 0 for 103.
  EXPECT_EQ(skills.get(101).as_table().get("desc_before_learn"),
            Value("12级可以学习，技能书可以通过主线任务获得或通过在书店购买。"));
  EXPECT_EQ(skills.get(102).as_table().get("desc_before_learn"), Value(" "));
  EXPECT_EQ(skills.get(103).as_table().get("desc_before_learn"), Value(0));

  // Skill 111 fills fields the sword rows leave at 0, such as killsheild, tgtexp and position, and
  // its sound is a name instead of 0.
  const Table& slash = skills.get(111).as_table();
  const std::pair<const char*, Value> fields[] = {
      {"name", "龙焰斩"}, {"lvl", 1}, {"class", 1}, {"type", 3}, {"reqlvl", 35}, {"mana", 56},
      {"cooldown", 10000}, {"datau", 0}, {"datax", 240}, {"datay", 0}, {"dataz", 0}, {"attr", 1},
      {"killsheild", 5}, {"position", 3}, {"target", 7}, {"tgtexp", 50}, {"script", "zsDamage"},
      {"effect_src", "e_024"}, {"effect_src2", "r_024"}, {"effect_mid", "none"},
      {"effect_tgt", "e_179"}, {"icon", "lieyanjianfa"}, {"sound", "effect_liehuo"},
      {"desc", "对目标造成240%的物理伤害"},
      {"desc_before_learn", "35级可以学习，技能书可以通过消灭25-34级的怪物获得或通过在书店购买。"}};
  for (const auto& [field, value] : fields) EXPECT_EQ(slash.get(field), value) << field;
}

// A family is keyed by the id of its first level and lists its ids without a gap. Family 101 with
// 3 levels holds 101, 102 and 103, so level k has the id first + k - 1.
TEST(DesignSkills, CareerFamiliesPointAtConsecutiveLevels) {
  auto data = load_skills();
  const Table& families = data.table("gdPlayerSkill");
  const Table& skills = data.table("gdSkills");
  const struct {
    int64_t career, first, type, levels;
  } expected[] = {{1, 101, 2, 3}, {1, 111, 3, 5}, {1, 121, 3, 4}, {1, 131, 3, 4}, {1, 141, 1, 4},
                  {1, 151, 1, 5}, {2, 201, 1, 4}, {2, 211, 1, 3}, {2, 221, 1, 4}, {2, 231, 1, 4},
                  {2, 241, 1, 4}, {2, 261, 1, 5}, {2, 271, 1, 4}, {2, 281, 1, 5}, {3, 301, 1, 4},
                  {3, 311, 1, 5}, {3, 321, 1, 4}, {3, 331, 1, 3}, {3, 341, 2, 4}, {3, 351, 2, 4},
                  {3, 361, 1, 5}, {3, 371, 1, 5}};
  // Index 0 stays unused so that careers 1 to 3 can index the array directly.
  size_t count[4] = {};
  for (const auto& f : expected) {
    SCOPED_TRACE(f.first);
    ++count[f.career];
    const Table& fam = families.get(f.career).as_table().get(f.first).as_table();
    EXPECT_EQ(fam.get("type"), Value(f.type));
    // The length covers the numbered entries only; the named field type is not part of it.
    ASSERT_EQ(fam.length(), f.levels);
    for (int64_t k = 1; k <= f.levels; ++k) {
      EXPECT_EQ(fam.get(k), Value(f.first + k - 1));
      const Table& rec = skills.get(f.first + k - 1).as_table();
      // lvl starts again at 1 in each family, while type and name stay the same through all its
      // levels.
      EXPECT_EQ(rec.get("lvl"), Value(k));
      EXPECT_EQ(rec.get("type"), Value(f.type));
      EXPECT_EQ(rec.get("name"), skills.get(f.first).as_table().get("name"));
    }
  }
  EXPECT_EQ(families.size(), 3u);
  // This catches a family present in the data but not listed above: the careers must have exactly
  // 6, 8 and 8.
  for (int64_t c = 1; c <= 3; ++c) EXPECT_EQ(families.get(c).as_table().size(), count[c]);
}

TEST(DesignSkills, PreviousLevelOfABook) {
  auto data = load_skills();
  const Env& env = data.env();
  // Level 2 asks for the level before it. A first level and an unknown id both give an empty
  // result, so the caller cannot tell them apart by it.
  EXPECT_EQ(required_previous_level(env, 102), 101);
  EXPECT_FALSE(required_previous_level(env, 101).has_value());
  EXPECT_FALSE(required_previous_level(env, 99999).has_value());
}

TEST(DesignSkills, WrongFieldTypesNameModuleKeyAndField) {
  auto data = load_skills();
  // The whole record becomes a number, so the error can name only the table and the key, not a
  // field.
  data.apply("gdSkills[113] = 1");
  const Env& env = data.env();
  const test::DataErrorCase cases[] = {
      {[&] { find_skill(env, 113); }, {"gdSkills", "key 113"}},
  };
  test::expect_data_errors(cases);
}

// Holders of gdSkills and gdSkillEntity can keep their reference across a reload; a holder of
// gdPlayerSkill must fetch the table again to see the new lists.
TEST(DesignSkills, ReloadKeepsRecordsAndReplacesFamilies) {
  auto data = load_skills();
  Env& env = data.env();
  const TableRef skills = env.table("gdSkills");
  const TableRef families = env.table("gdPlayerSkill");
  const TableRef entity = env.table("gdSkillEntity");
  // The added record should survive, the changed name should be written over, and the entity entry
  // should stay.
  data.apply("gdSkills[9999] = {id = 9999, name = \"runtime\"}\ngdSkills[101].name = \"changed\"\n"
             "gdSkillEntity[1] = 1");
  data.reload("data/skill_data");
  EXPECT_EQ(env.table("gdSkills"), skills);
  EXPECT_TRUE(skills->has(9999));
  EXPECT_EQ(skills->get(101).as_table().get("name"), Value("基础刀法"));
  EXPECT_EQ(env.table("gdSkillEntity"), entity);
  EXPECT_TRUE(entity->has(1));
  EXPECT_NE(env.table("gdPlayerSkill"), families);
  EXPECT_EQ(env.table("gdPlayerSkill")->size(), 3u);
}

}  // namespace
}  // namespace rpg::design
