// Bags of the stand-in server: stacking by record, full bags changing nothing, currency items,
// the counts and lookups the rules rely on.
#include <gtest/gtest.h>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

// Table text that the fixture runs in the layer's environment. The three records cover the
// stacking cases: no `stack` field, equipment, and a stack size of its own.
constexpr std::string_view kItems = R"(
gdItems = {}
gdItems[30001] = {name = "potion", cate = 3}
gdItems[70002] = {name = "sword", cate = 1, type = 1}
gdItems[40053] = {name = "token", cate = 3, stack = 10}
)";

// The base is built before `p`, so the item records are in place when the player is added. Four
// cells are few enough for a test to fill the bag.
struct BagFixture : ServerFixture {
  BagFixture() : ServerFixture(kItems), p(server.add_player({.bag_cells = 4})) {}
  sim::SimEntity& p;
};

TEST(ServerBag, StacksFollowTheRecord) {
  struct Case {
    server::ItemSid sid;
    int64_t count;
    int32_t cells_used;
  };
  const Case cases[] = {
      {30001, 999, 1},   // no `stack`: 999 in one cell
      {30001, 1000, 2},
      {70002, 3, 3},     // wearable equipment: one per cell
      {40053, 25, 3},    // the record's own stack
  };
  for (const Case& c : cases) {
    // A new server for each case. Items left from the case before would change the number of empty
    // cells.
    BagFixture f;
    EXPECT_EQ(f.p.addItem(c.sid, c.count), Error::Success) << c.sid;
    // 25 tokens with a stack of 10 make 10 + 10 + 5, which is 3 cells and leaves 1 of the 4.
    EXPECT_EQ(f.p.getBagEmptyCnt(), 4 - c.cells_used) << c.sid << " x " << c.count;
    EXPECT_EQ(f.p.getItemCount(c.sid), c.count);
  }
}

TEST(ServerBag, AGrantThatDoesNotFitChangesNothing) {
  BagFixture f;
  ASSERT_EQ(f.p.addItem(40053, 35), Error::Success);  // 10 + 10 + 10 + 5
  const server::ItemInstance* last = f.p.getItemLastAdd();
  const size_t ledger = f.server.journal().ledger().size();
  // The last stack has room for 5 and no cell is free. A grant is all or nothing, so 5 of the 6
  // are not put in either.
  EXPECT_EQ(f.p.addItem(40053, 6), Error::Item_BagisFull);
  // A single potion fails as well: it cannot join a stack of tokens and would need a cell of its
  // own.
  EXPECT_EQ(f.p.addBindItem(30001, 1), Error::Item_BagisFull);
  EXPECT_EQ(f.p.getItemCount(40053), 35);
  // A refused grant must leave the last added item alone too, since hooks read it right after
  // adding.
  EXPECT_EQ(f.p.getItemLastAdd(), last);
  EXPECT_EQ(f.server.journal().ledger().size(), ledger);
  EXPECT_EQ(f.p.addItem(40053, 5), Error::Success);  // exactly the room left
  EXPECT_EQ(f.p.getItemCount(40053), 40);
}

TEST(ServerBag, BoundAndUnboundUnitsNeverShareAStack) {
  BagFixture f;
  f.p.addItem(30001, 2);
  f.p.addBindItem(30001, 3, value_of(Opcode::Op_UseItem));
  // Two potions and three bound ones would fit one stack of 999, yet they take two cells.
  EXPECT_EQ(f.p.getBagEmptyCnt(), 2);
  // Bag positions count from 1.
  EXPECT_EQ(f.p.getItemByPosition(1)->getProps(value_of(ItemProp::Item_Bind)), 0);
  EXPECT_EQ(f.p.getItemByPosition(2)->getProps(value_of(ItemProp::Item_Bind)), value_of(ItemProp::Item_Has_bind));
  EXPECT_EQ(f.p.getItemBySid(30001), f.p.getItemByPosition(1));  // the lowest cell
  EXPECT_EQ(f.server.journal().ledger().back().what, "bind_item");
  EXPECT_EQ(f.server.journal().ledger().back().reason, value_of(Opcode::Op_UseItem));
}

TEST(ServerBag, CurrencyItemsNeedNoCell) {
  BagFixture f;
  // Four swords at one per cell fill the bag, so anything that needed a cell would be refused
  // below.
  f.p.addItem(70002, 4);
  ASSERT_EQ(f.p.getBagEmptyCnt(), 0);
  // The currency ids have no record in `kItems`. The amount goes to the player's own counter,
  // through the bound grant as well as the plain one.
  EXPECT_EQ(f.p.addItem(2, 500), Error::Success);
  EXPECT_EQ(f.p.addBindItem(3, 20), Error::Success);
  EXPECT_EQ(f.p.addItem(4, 7), Error::Success);
  EXPECT_EQ(f.p.addItem(6, 9), Error::Success);
  EXPECT_EQ(f.p.addItem(1, 1), Error::Success);
  EXPECT_EQ(f.p.getMoney(), 500);
  EXPECT_EQ(f.p.getGold(), 20);
  EXPECT_EQ(f.p.getCoupon(), 7);
  EXPECT_EQ(f.p.getHonor(), 9);
  EXPECT_EQ(f.p.getExp(), 1);
}

TEST(ServerBag, CountsAndRemovals) {
  BagFixture f;
  f.p.addItem(30001, 5);
  f.p.wear(value_of(ItemProp::ItemPosition_Equip_Weapon), 70002);
  EXPECT_TRUE(f.p.hasItem(30001, 0));
  EXPECT_TRUE(f.p.hasItem(99999, 0));  // a count of 0 is always held
  EXPECT_TRUE(f.p.hasItem(30001, 5));
  EXPECT_FALSE(f.p.hasItem(30001, 6));
  // The sword is worn, not carried. Without a third argument the search covers the bag, and
  // `Bag_All` adds the worn places.
  EXPECT_FALSE(f.p.hasItem(70002, 1));  // the bag only
  EXPECT_TRUE(f.p.hasItem(70002, 1, value_of(ItemProp::Bag_All)));
  EXPECT_EQ(f.p.getItemCount(70002), 0);

  f.p.rmvItem(30001, 2);
  EXPECT_EQ(f.p.getItemCount(30001), 3);
  f.p.rmvItem(30001, 4);  // more than held: nothing
  EXPECT_EQ(f.p.getItemCount(30001), 3);
  // Takes what there is, up to the count: 10 asked, 3 held, 0 left. `rmvItem` above takes nothing
  // when the count is not covered.
  f.p.rmvItemAllBySid(30001, 10);
  EXPECT_EQ(f.p.getItemCount(30001), 0);
  f.p.rmvItemAllBySid(30001);  // none held: nothing
  server::ItemInstance* sword = f.p.getItemByPosition(value_of(ItemProp::ItemPosition_Equip_Weapon));
  ASSERT_NE(sword, nullptr);
  f.p.rmvItemExactly(sword->getIID(), 1);  // a worn instance
  EXPECT_EQ(f.p.getItemByPosition(value_of(ItemProp::ItemPosition_Equip_Weapon)), nullptr);
}

TEST(ServerBag, LastAddStaysReadableAfterTheRemovalsOfTheHook) {
  BagFixture f;
  server::ItemSid seen = 0;
  // Registered after the fixture added its own player, so the first arrival it sees is the one
  // added below. A player added without a map enters map 2.
  f.hooks().gdMapExtension.add(2).onEntityEnter = no_answer([&](server::Scene&, server::Entity& e) {
    if (!e.isP()) return;
    e.addItem(30001, 1);
    e.rmvItemExactly(e.getItemLastAdd()->getIID());
    // The instance has left the bag but is kept until the outermost hook returns, so its item id
    // can still be read here.
    seen = e.getItemLastAdd()->getSID();
  });
  sim::SimEntity& p = f.server.add_player();
  EXPECT_EQ(seen, 30001);
  EXPECT_EQ(p.getItemLastAdd(), nullptr);  // the hook is over: the removed instance is gone
  p.addItem(30001, 2);
  p.rmvItem(30001, 1);  // part of the stack: still held
  ASSERT_NE(p.getItemLastAdd(), nullptr);
  EXPECT_EQ(p.getItemLastAdd()->getSID(), 30001);
}

TEST(ServerBag, ItemPropertiesSavedAndSyncedApart) {
  BagFixture f;
  f.p.addItem(70002, 1);
  server::ItemInstance& sword = *f.p.getItemLastAdd();
  sword.setProps(value_of(ItemProp::Item_EnhanceLevel), 3);
  f.p.syncItemProps(sword, value_of(ItemProp::Item_EnhanceLevel));
  auto& props = static_cast<sim::SimItem&>(sword).props();
  // `setProps` changes the value on the item, while syncing and saving each copy it to a record of
  // their own. After the sync alone the saved record is still unset, so a change that has to last
  // needs both calls.
  EXPECT_EQ(props.synced(value_of(ItemProp::Item_EnhanceLevel)), 3);
  EXPECT_EQ(props.saved(value_of(ItemProp::Item_EnhanceLevel)), std::nullopt);
  f.p.saveItemProps(sword, value_of(ItemProp::Item_EnhanceLevel));
  EXPECT_EQ(props.saved(value_of(ItemProp::Item_EnhanceLevel)), 3);
}

}  // namespace
}  // namespace rpg::test
