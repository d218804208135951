// Combine items, the level-up items, the blessing oils and the reborn spirits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

using ImprovementItems = ItemFamilies;
using sim::JournalEntry;

// Item 30288 turns seven copies into one 82000. Six copies are too few in both refused rows, yet
// with a single cell the answer is Item_BagisFull, so the room is checked before the copies. A
// refusal takes nothing.
TEST_F(ImprovementItems, CombineTakesExactlyNCopies) {
  struct Case {
    const char* what;
    int64_t copies;
    int32_t cells;
    Error told;
    int64_t left;
    std::vector<Gain> got;
  };
  const Case cases[] = {
      {"seven copies", 7, 2, Error::Success, 0, {{"item", 82000, 1}}},
      {"six copies", 6, 2, Error::NotEnoughItem, 6, {}},
      {"a full bag comes first", 6, 1, Error::Item_BagisFull, 6, {}},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.bag_cells = c.cells});
    EXPECT_EQ(use_iid(p, give(p, 30288, c.copies)), c.told) << c.what;
    EXPECT_EQ(p.getItemCount(30288), c.left) << c.what;
    EXPECT_EQ(gains(), c.got) << c.what;
  }
  struct Draw {
    int64_t d;
    ItemSid book;
  };
  // The draws sit on the edges of the ranges, whose upper ends are inclusive: 10 still gives
  // 30103, 11 to 40 give 30102, 41 to 70 give 30111, and 71 gives 30126.
  for (const Draw& d : {Draw{10, 30103}, Draw{11, 30102}, Draw{40, 30102}, Draw{41, 30111}, Draw{70, 30111},
                        Draw{71, 30126}}) {
    sim::SimEntity& p = player();
    const ItemIid iid = give(p, 30109, 20);
    server.random().script_ints({d.d});
    EXPECT_EQ(use_iid(p, iid), Error::Success) << d.d;
    EXPECT_EQ(changes(), (std::vector<Gain>{{"item", d.book, 1}, {"item", 30109, -20}})) << d.d;
  }
}

// The grant is the level's span less what the player holds, so holding 1000 at level 60 leaves
// 4114296 - 1000 = 4113296 to add and ends at level 61 with 0 experience. A use stopped by the cap
// logs only an error; one stopped for holding more than the span logs the info line as well.
TEST_F(ImprovementItems, LevelUpItemGrantsWhatIsMissingUpToTheCap) {
  // This is 4114296, the target the info lines print for level 60. One point more in hand makes
  // the missing amount negative, and the use fails with Unknown.
  constexpr double kSpan60 = 18259663 - 14145367;
  struct Case {
    const char* what;
    int32_t level;
    double reborn, held;
    Error told;
    int32_t level_after;
    std::vector<std::string> infos, errors;
  };
  const Case cases[] = {
      {"level 60 holding nothing", 60, 0, 0, Error::Success, 61, {"tgtexp, curexp 4114296 0"}, {}},
      {"level 60 holding part", 60, 0, 1000, Error::Success, 61, {"tgtexp, curexp 4114296 1000"}, {}},
      {"level 70 without a rebirth record", 70, 0, 0, Error::LevelMax, 70, {},
       {"failed to addlevel,have reached the top level"}},
      {"level 70 after one rebirth", 70, 1, 0, Error::Success, 71, {"tgtexp, curexp 46620000 0"}, {}},
      {"holding more than the span", 60, 0, kSpan60 + 1, Error::Unknown, 60, {"tgtexp, curexp 4114296 4114297"},
       {"failed to addlevel,error input level"}},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.level = c.level});
    p.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    p.set_exp(c.held);
    const ItemIid iid = give(p, 30059);
    // Cleared after the set-up so that the whole-list comparisons below see the lines of this use
    // alone.
    server.clear_log();
    EXPECT_EQ(use_iid(p, iid), c.told) << c.what;
    EXPECT_EQ(p.getLevel(), c.level_after) << c.what;
    EXPECT_EQ(server.info_lines(), c.infos) << c.what;
    EXPECT_EQ(server.error_lines(), c.errors) << c.what;
    if (c.told == Error::Success) {
      EXPECT_EQ(p.getExp(), 0) << c.what;
    }
  }
}

TEST_F(ImprovementItems, PetLevelUp) {
  sim::SimEntity& none = player();
  EXPECT_EQ(use(none, 30211), Error::PetnotOn);
  sim::SimEntity& gone = player();
  // Marks a pet as out by an id with no entity behind it, which answers InvalidEntity instead of
  // the PetnotOn of a player with no pet.
  gone.setProps(value_of(EntityProp::attr_pet_on), 5);
  EXPECT_EQ(use(gone, 30211), Error::InvalidEntity);

  // The pet gets just what its level still needs: 10 - 3 = 7 raises level 1 to 2. Holding the full
  // 10 leaves nothing to grant, and the use fails with Unknown instead of raising the level.
  struct Case {
    const char* what;
    int32_t level;
    double held;
    Error told;
    double granted;
    int32_t level_after;
  };
  // gdPetGrow: level 1 needs 10, level 2 is the last.
  const Case cases[] = {
      {"the missing experience", 1, 3, Error::Success, 7, 2},
      {"at the last level", 2, 0, Error::PetLevelMax, 0, 2},
      {"already holding what the level needs", 1, 10, Error::Unknown, 0, 1},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    sim::SimEntity& pet = p.put_pet_in_play(1);
    pet.set_level(c.level);
    pet.set_exp(c.held);
    EXPECT_EQ(use(p, 30211), c.told) << c.what;
    EXPECT_EQ(pet.getLevel(), c.level_after) << c.what;
    std::vector<Gain> exp;
    for (const auto& l : server.journal().ledger())
      if (l.entity == pet.getID() && l.what == "exp") exp.push_back({l.what, l.sid, l.delta});
    // No grant means no ledger line at all, not a line with delta 0.
    const std::vector<Gain> granted =
        c.granted ? std::vector<Gain>{{"exp", 0, c.granted}} : std::vector<Gain>{};
    EXPECT_EQ(exp, granted) << c.what;
  }
}

TEST_F(ImprovementItems, BlessingOilsChangeTheWornWeaponsLuck) {
  const PropId lucky = value_of(ItemProp::Item_Lucky);
  struct Case {
    ItemSid oil;
    double luck;
    int64_t d;  // 0: no draw
    Error told;
    double after;
  };
  // For oil 30018 at luck 1 to 7 the rows of a level are the last draw that raises the luck, the
  // last that lowers it and the first that leaves it. At luck 1, a draw of 30 still raises, 45
  // still lowers and 46 keeps. At luck 0 the draw after the last raising one already keeps it. Oil
  // 30019 needs no draw and is refused at luck 7.
  const Case cases[] = {
      {30018, 0, 80, Error::Success, 1},  {30018, 0, 81, Error::Success, 0},  {30018, -1, 100, Error::Success, -1},
      {30018, 1, 30, Error::Success, 2},  {30018, 1, 45, Error::Success, 0},  {30018, 1, 46, Error::Success, 1},
      {30018, 2, 20, Error::Success, 3},  {30018, 2, 32, Error::Success, 1},  {30018, 2, 33, Error::Success, 2},
      {30018, 3, 12, Error::Success, 4},  {30018, 3, 22, Error::Success, 2},  {30018, 3, 23, Error::Success, 3},
      {30018, 4, 10, Error::Success, 5},  {30018, 4, 18, Error::Success, 3},  {30018, 4, 19, Error::Success, 4},
      {30018, 5, 8, Error::Success, 6},   {30018, 5, 15, Error::Success, 4},  {30018, 5, 16, Error::Success, 5},
      {30018, 6, 6, Error::Success, 7},   {30018, 6, 12, Error::Success, 5},  {30018, 6, 13, Error::Success, 6},
      {30018, 7, 5, Error::Success, 8},   {30018, 7, 10, Error::Success, 6},  {30018, 7, 11, Error::Success, 7},
      {30018, 9, 5, Error::Success, 10},  {30018, 9, 6, Error::Success, 8},   {30018, 9, 11, Error::Success, 9},
      {30019, 6, 0, Error::Success, 7},   {30019, 7, 0, Error::Item_CantLuckyUp, 7},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.oil) + " at luck " + std::to_string(c.luck) + " draw " + std::to_string(c.d);
    sim::SimEntity& p = player();
    sim::SimItem& weapon = p.wear(value_of(ItemProp::ItemPosition_Equip_Weapon), 70003);
    weapon.setProps(lucky, c.luck);
    if (c.d) server.random().script_ints({c.d});
    server.journal().clear();
    server.clear_log();
    EXPECT_EQ(use(p, c.oil), c.told) << what;
    EXPECT_EQ(weapon.getProps(lucky), c.after) << what;
    std::vector<std::string> order;
    for (const auto& e : server.journal().entries())
      if (e.op == "Item.onPutOff" || e.op == "Item.onPutOn" || e.op == "syncPlayerCombatCombo") order.push_back(e.op);
    if (c.told != Error::Success) {
      EXPECT_TRUE(order.empty()) << what;
      // The live luck was set to 7 by setProps, which does not save it; a refused use must leave
      // the saved value absent.
      EXPECT_FALSE(weapon.props().saved(lucky)) << what;
      continue;
    }
    // A successful use puts the weapon off and on again and then syncs the combo, even when the
    // draw leaves the luck unchanged, as 81 does at luck 0.
    EXPECT_EQ(order, (std::vector<std::string>{"Item.onPutOff", "Item.onPutOn", "syncPlayerCombatCombo"})) << what;
    EXPECT_EQ(weapon.props().saved(lucky), c.after) << what;
    EXPECT_EQ(weapon.props().synced(lucky), c.after) << what;
    if (c.oil == 30018) {
      const std::string line = "lucky oil rand = " + std::to_string(c.d) + ", lucky = " + number_to_text(c.after);
      EXPECT_EQ(server.info_lines(), std::vector<std::string>{line}) << what;
    }
  }
  // These players wear no weapon, so both oils have nothing to act on and answer InvalidItem.
  for (ItemSid oil : {30018, 30019}) {
    sim::SimEntity& p = player();
    EXPECT_EQ(use(p, oil), Error::InvalidItem) << oil;
  }
}

// Both spirits feed one property, whose total of 1600 must be found in the live, saved and synced
// values alike, since each is read separately.
TEST_F(ImprovementItems, RebornSpiritsAddPushedAndSavedPoints) {
  sim::SimEntity& p = player();
  const PropId points = value_of(EntityProp::attr_rebornrqeitem);
  EXPECT_EQ(use(p, 30091), Error::Success);
  EXPECT_EQ(use(p, 30094), Error::Success);
  EXPECT_EQ(p.getProps(points), 1600);
  EXPECT_EQ(p.props().saved(points), 1600);
  EXPECT_EQ(p.props().synced(points), 1600);
}

}  // namespace
}  // namespace rpg::server
