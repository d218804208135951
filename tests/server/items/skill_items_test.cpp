// Skill books, skill equipment and talismans through the client's use, put-on and take-off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "server/items/item_families.h"
#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

using SkillItems = ItemFamilies;

// Checks how items give and take away skills and properties, going through the client's use,
// put-on and take-off entries with a new player for almost every case. Books are judged by the
// answer, the player's resulting skill set and whether the book was spent. Worn pieces are put on
// first and then removed in one of two ways, by the client's take-off or directly by the server,
// because the two can leave different skills behind. The log is cleared before each step whose
// lines are compared.
TEST_F(SkillItems, BooksTeachTheNextLevelOnly) {
  struct Case {
    const char* what;
    int32_t career, level;
    std::vector<int32_t> known;
    ItemSid book;
    Error told;
    int32_t learned;  // 0: nothing learned
  };
  // The answer shows which check refused. A missing lower level gives Combat_Skill_LevelNotEnough;
  // the server's own refusals for career or player level appear only once that check is passed.
  // Book 30102 teaches 114 and needs exactly 113: knowing 111 and 112 is not enough.
  const Case cases[] = {
      {"level 1 needs nothing", 1, 12, {}, 30097, Error::Success, 101},
      {"level 1 below reqlvl: the server's refusal", 1, 11, {}, 30097, Error::NotEnoughLevel, 0},
      {"level 4 without level 3", 1, 60, {111, 112}, 30102, Error::Combat_Skill_LevelNotEnough, 0},
      {"level 4 with level 3", 1, 60, {113}, 30102, Error::Success, 114},
      {"level 5 with level 4", 1, 60, {114}, 30103, Error::Success, 115},
      {"30098 with 103: the server answers for 104", 1, 60, {103}, 30098, Error::Item_NoMatchClass, 0},
      {"30098 knowing 101 and 102 only", 1, 60, {101, 102}, 30098, Error::Combat_Skill_LevelNotEnough, 0},
      {"level 2 of 151", 1, 60, {151}, 30074, Error::Success, 152},
      {"level 3 of 281 without 282", 2, 60, {281}, 30080, Error::Combat_Skill_LevelNotEnough, 0},
      {"level 2 of 371", 3, 60, {371}, 30084, Error::Success, 372},
      {"30366 needs 363", 3, 60, {363}, 30366, Error::Success, 364},
      {"30366 without 363", 3, 60, {362}, 30366, Error::Combat_Skill_LevelNotEnough, 0},
      {"30367 needs 364", 3, 60, {364}, 30367, Error::Success, 365},
      {"another career's book: the server's refusal", 2, 60, {363}, 30366, Error::Item_NoMatchClass, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.career = c.career, .level = c.level});
    // Given before `expected` is copied from the player, so the copy starts from whatever addSkill
    // really left him with.
    for (int32_t s : c.known) p.addSkill(s);
    // A player holds one level of a family: learning a level replaces the one he held.
    std::set<int32_t> expected = p.skills();
    if (c.learned) {
      // Skills of one family share all digits but the last: 113 and 114 both divide to 11, so
      // learning 114 drops 113 and leaves other families alone.
      std::erase_if(expected, [&](int32_t s) { return s / 10 == c.learned / 10; });
      expected.insert(c.learned);
    }
    EXPECT_EQ(use(p, c.book), c.told) << c.what;
    EXPECT_EQ(p.skills(), expected) << c.what;
    EXPECT_EQ(p.getItemCount(c.book), c.told == Error::Success ? 0 : 1) << c.what;
  }
}

// Taking the piece off through the client removes its skill again. The take-off names the slot and
// not the instance, so the piece must have landed in the weapon slot.
TEST_F(SkillItems, SkillEquipmentGivesItsRecordsSkillWhileWorn) {
  sim::SimEntity& p = player({.level = 40});
  server.clear_log();
  EXPECT_EQ(put_on(p, 70167), Error::Success);
  EXPECT_EQ(server.info_lines(), std::vector<std::string>{"put on item 70167 2040"});
  EXPECT_EQ(p.skills(), std::set<int32_t>{2040});
  EXPECT_EQ(server.input().client_take_off(p, value_of(ItemProp::ItemPosition_Equip_Weapon)), Error::Success);
  EXPECT_TRUE(p.skills().empty());

  // Removed from the slot by the server: only a piece with onDetach takes its skill along.
  struct Case {
    ItemSid tool;
    bool keeps;
  };
  for (const Case& c : {Case{70168, false}, Case{70169, true}, Case{70174, true}}) {
    sim::SimEntity& q = player({.level = 40});
    const ItemIid iid = give(q, c.tool);
    ASSERT_EQ(server.input().client_put_on(q, iid), Error::Success) << c.tool;
    // Bypasses the client's take-off, so the skill goes only if the piece's own detach hook
    // removes it: 70168 loses it, 70169 and 70174 leave it with the player.
    q.rmvItemExactly(iid);
    EXPECT_EQ(!q.skills().empty(), c.keeps) << c.tool;
  }
}

// Both failures answer 0, so only the error line tells an unknown item (99999) from an existing
// one that has no skill to put on (30097).
TEST_F(SkillItems, SkillIdLookupLogsWhatIsMissing) {
  struct Case {
    ItemSid item;
    int32_t skill;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {70174, 2041, {}},
      {99999, 0, {"item not find"}},
      {30097, 0, {"item put on not find skill id "}},
  };
  for (const Case& c : cases) {
    server.clear_log();
    EXPECT_EQ(getItemskillid(layer, c.item), c.skill) << c.item;
    EXPECT_EQ(server.error_lines(), c.errors) << c.item;
  }
}

// The value has to be live on the player but absent from both the saved and the pushed properties.
TEST_F(SkillItems, TalismansSetOneValueNeitherSavedNorPushed) {
  struct Case {
    ItemSid item;
    EntityProp prop;
    double on;
  };
  for (const Case& c : {Case{60287, EntityProp::attr_ds_cl_damage, 1}, Case{60312, EntityProp::attr_zs_cl_damage, 1},
                        Case{60315, EntityProp::attr_fs_cl_damage, 1}, Case{60326, EntityProp::attr_cl_speed, 10210}}) {
    sim::SimEntity& p = player();
    EXPECT_EQ(put_on(p, c.item), Error::Success) << c.item;
    EXPECT_EQ(prop(p, c.prop), c.on) << c.item;
    EXPECT_FALSE(p.props().saved(value_of(c.prop))) << c.item;
    EXPECT_FALSE(p.props().synced(value_of(c.prop))) << c.item;
  }
  // Two worn talismans of one property: taking either off clears it (one value, not a count).
  sim::SimEntity& p = player();
  // Both talismans set the same speed value, and the second does not add to the first: the
  // property stays at 10210 instead of doubling.
  ASSERT_EQ(put_on(p, 60294), Error::Success);
  ASSERT_EQ(put_on(p, 60301), Error::Success);
  EXPECT_EQ(prop(p, EntityProp::attr_cl_speed), 10210);
  EXPECT_EQ(server.input().client_take_off(p, -10), Error::Success);
  EXPECT_EQ(prop(p, EntityProp::attr_cl_speed), 0);
  // The other talisman is still worn in slot -13 even though the property already reads 0.
  EXPECT_NE(p.getItemByPosition(-13), nullptr);
}

}  // namespace
}  // namespace rpg::server
