// Equipment fusion: the worn piece and its copies or crystals give the next piece, which takes
// over the worn piece's item properties.
#include <gtest/gtest.h>

#include <string_view>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

using Kind = sim::JournalEntry::Kind;

struct Fusion : TownServices {
  static constexpr int32_t kWorn = -3;
  const server::PropId kReborn = value_of(ItemProp::Item_RebornLvl);
  const server::PropId kBind = value_of(ItemProp::Item_Bind);
  size_t count(std::string_view op) const {
    size_t n = 0;
    for (const auto& e : server.journal().entries()) n += e.op == op;
    return n;
  }
  sim::SimEntity& smith(int32_t level = 80, double rebirths = 0) {
    sim::SimEntity& p = player(3, level);
    p.setProps(value_of(EntityProp::attr_reborn), rebirths);
    p.set_money(100000);
    return p;
  }
  const sim::SimItem* made(const sim::SimEntity& p, server::ItemSid sid) {
    for (const sim::SimItem* i : p.bag_items())
      if (i->getSID() == sid) return i;
    return nullptr;
  }
};

TEST_F(Fusion, WornPieceAndBagCopies) {
  sim::SimEntity& p = smith();
  sim::SimItem& worn = p.wear(kWorn, 60065, true);
  worn.setProps(2, 7);  // a stored value passes to the new piece
  const double binding = worn.getProps(kBind);
  ASSERT_GT(binding, 0);
  p.keep_in_bag(60065, 1);
  EXPECT_EQ(menu(p, 19611, 2), Error::NotEnoughItem);
  p.keep_in_bag(60065, 1);
  p.set_money(99999);
  EXPECT_EQ(menu(p, 19611, 2), Error::NotEnoughMoney);
  p.set_money(100000);
  const size_t combos = count("syncPlayerCombatCombo");
  EXPECT_EQ(menu(p, 19611, 2), Error::Success);
  EXPECT_EQ(p.getItemByPosition(kWorn), nullptr);
  EXPECT_EQ(p.getItemCount(60065), 0);
  const sim::SimItem* piece = made(p, 60075);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->getProps(2), 7);
  EXPECT_EQ(piece->props().saved(2), 7);  // stored as well as set
  EXPECT_EQ(piece->getProps(kBind), binding);  // the fused piece keeps the worn binding
  EXPECT_EQ(p.getMoney(), 0);
  bool charged = false;
  for (const sim::LedgerEntry& e : server.journal().ledger())
    charged = charged || (e.what == "money" && e.reason == value_of(Opcode::Op_Item_Merge) && e.detail == 60075);
  EXPECT_TRUE(charged);
  EXPECT_EQ(count("Item.onPutOff"), 1u);
  EXPECT_EQ(count("syncPlayerCombatCombo"), combos + 1);
}

TEST_F(Fusion, RefusalsBeforeTheAdd) {
  // A source held only in the bag is not worn.
  sim::SimEntity& bagged = smith();
  bagged.keep_in_bag(60064, 5);
  EXPECT_EQ(menu(bagged, 19611, 1), Error::PlayerHasNotEquipThisItem);
  EXPECT_EQ(bagged.getItemCount(60064), 5);
  // Below the target's level: refused without rebirth, allowed with one.
  for (const double rebirths : {0.0, 1.0}) {
    sim::SimEntity& p = smith(39, rebirths);
    p.wear(kWorn, 60064);
    p.keep_in_bag(60064, 4);
    EXPECT_EQ(menu(p, 19611, 1), rebirths > 0 ? Error::Success : Error::NotEnoughLevel) << rebirths;
  }
}

TEST_F(Fusion, FullBagTakesNothingAndStillPushesStats) {
  sim::SimEntity& p = smith();
  p.set_bag_cells(2);
  p.wear(kWorn, 60067);
  p.keep_in_bag(60067, 1);
  p.keep_in_bag(60067, 1);
  p.keep_in_bag(60067, 1);  // no third cell: two bag pieces
  const size_t combos = count("syncPlayerCombatCombo");
  EXPECT_EQ(menu(p, 19611, 4), Error::NotEnoughItem);
  EXPECT_EQ(count("syncPlayerCombatCombo"), combos);  // refused before the add
  sim::SimEntity& q = smith();
  q.set_bag_cells(3);
  q.wear(kWorn, 60067);
  for (int i = 0; i < 3; ++i) q.keep_in_bag(60067, 1);
  EXPECT_EQ(menu(q, 19611, 4), Error::Item_BagisFull);
  EXPECT_NE(q.getItemByPosition(kWorn), nullptr);
  EXPECT_EQ(q.getItemCount(60067), 3);
  EXPECT_EQ(q.getMoney(), 100000);
  EXPECT_EQ(count("syncPlayerCombatCombo"), combos + 1);
}

TEST_F(Fusion, TierFourNeedsBagPiecesOfRebirthLevelFive) {
  for (const double level : {4.0, 6.0, 5.0}) {
    sim::SimEntity& p = smith();
    p.wear(kWorn, 60094);  // the worn piece's own level is not tested
    p.keep_in_bag(60094, 1)->setProps(kReborn, level);
    EXPECT_EQ(menu(p, 19614, 1), level == 5 ? Error::Success : Error::NotEnoughItem) << level;
    if (level == 5) {
      const sim::SimItem* piece = made(p, 60104);
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->getProps(kReborn), 3);
      EXPECT_EQ(p.getItemCount(60094), 0);
    }
  }
}

TEST_F(Fusion, TopSetWithBloodCrystals) {
  struct Case {
    int32_t page, entry;
    server::ItemSid worn;
    double worn_level, rebirths;
    int64_t crystals;
    Error answer;
    double made_level;  // the new piece's rebirth level when made
  };
  const Case cases[] = {
      {19645, 1, 60337, 4, 3, 13, Error::PlayerHasNotEquipThisItem, 0},
      {19644, 1, 60337, 4, 1, 13, Error::NotEnoughLevel, 0},
      {19644, 1, 60337, 4, 2, 12, Error::NotEnoughItem, 0},
      {19644, 1, 60337, 4, 2, 13, Error::Success, 2},
      {19641, 1, 60170, 5, 3, 65, Error::Success, 3},  // a piece of another line
      {19642, 9, 60343, 2, 0, 2, Error::Success, 0},  // entry 9 takes 2 crystals on this page alone
      {19643, 9, 60343, 3, 1, 2, Error::NotEnoughItem, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = smith(1, c.rebirths);
    p.wear(kWorn, c.worn).setProps(kReborn, c.worn_level);
    p.keep_in_bag(40136, c.crystals);
    EXPECT_EQ(menu(p, c.page, c.entry), c.answer) << c.page << "/" << c.entry;
    if (c.answer != Error::Success) {
      EXPECT_EQ(p.getItemCount(40136), c.crystals);
      EXPECT_NE(p.getItemByPosition(kWorn), nullptr);
      continue;
    }
    EXPECT_EQ(p.getItemCount(40136), 0);
    EXPECT_EQ(p.getItemByPosition(kWorn), nullptr);
    const server::ItemSid target = c.entry == 1 ? 60276 : 60284;
    const sim::SimItem* piece = made(p, target);
    ASSERT_NE(piece, nullptr);
    // A target level of 0 is not written: the new piece keeps its own (none).
    EXPECT_EQ(piece->getProps(kReborn), c.made_level);
  }
}

}  // namespace
}  // namespace rpg::test
