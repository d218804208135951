// The trade services, the teleport stones, the red-name prison and the way to the cross server.
#include <gtest/gtest.h>

#include <vector>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

using Kind = sim::JournalEntry::Kind;

// Runs the trade, teleport and prison pages against players given exact amounts of items and
// money, mostly at the price or one unit below it. held() splits an item's units by binding, so a
// test can tell what a service made from what the player brought. last() reads the newest ledger
// entry, so it has to be called before anything else changes a balance or a bag.
struct TradeServices : TownServices {
  // The units of that item held, bound and unbound.
  std::pair<int64_t, int64_t> held(const sim::SimEntity& p, server::ItemSid sid) {
    int64_t bound = 0, loose = 0;
    for (const sim::SimItem* i : p.bag_items())
      if (i->getSID() == sid) (i->bound() ? bound : loose) += i->count();
    return {bound, loose};
  }
  const sim::LedgerEntry& last() { return server.journal().ledger().back(); }
};

TEST_F(TradeServices, BundlingAndUnbundlingTakeBeforeTheyGrant) {
  struct Stack {
    server::ItemSid sid;
    int64_t count;
  };
  struct Case {
    const char* what;
    int32_t page, entry;
    Stack holds;
    int64_t money;
    int32_t cells;  // bag cells (the held stack fills one)
    Error answer;
    Stack gives;  // bound units made
  };
  // The first three rows fix the recipe: nine roses and 10000 money make one bundle, and eight
  // roses or 9999 money make none. In the last row the single 40083 fills the only cell.
  // Unbundling would free it, yet the bag is judged before anything is taken.
  const Case cases[] = {
      {"nine roses", 1231, 1, {39029, 9}, 10000, 80, Error::Success, {40081, 1}},
      {"eight roses", 1231, 1, {39029, 8}, 10000, 80, Error::NotEnoughItem, {40081, 0}},
      {"short money", 1231, 1, {39029, 9}, 9999, 80, Error::NotEnoughMoney, {40081, 0}},
      {"full bag", 1231, 2, {40081, 10}, 10000, 1, Error::Item_BagisFull, {40082, 0}},
      {"basket", 1232, 2, {40082, 1}, 0, 80, Error::Success, {40081, 10}},
      {"no bundle", 1232, 1, {40082, 1}, 0, 80, Error::NotEnoughItem, {39029, 0}},
      {"unbundle, full bag", 1232, 3, {40083, 1}, 0, 1, Error::Item_BagisFull, {40082, 0}},
  };
  // A new player per row keeps leftovers from one trade out of the next.
  for (const Case& c : cases) {
    sim::SimEntity& p = player(2);
    p.set_bag_cells(c.cells);
    // The materials go in unbound and the products come out bound, so the bound count below covers
    // just what the service made.
    p.keep_in_bag(c.holds.sid, c.holds.count);  // unbound
    p.set_money(c.money);
    EXPECT_EQ(menu(p, c.page, c.entry), c.answer) << c.what;
    EXPECT_EQ(held(p, c.gives.sid).first, c.gives.count) << c.what;
    const bool done = c.answer == Error::Success;
    EXPECT_EQ(p.getItemCount(c.holds.sid), done ? 0 : c.holds.count) << c.what;
    // Bundling on page 1231 costs money; unbundling on page 1232 is free.
    EXPECT_EQ(p.getMoney(), done && c.page == 1231 ? 0 : c.money) << c.what;
    if (done && c.page == 1231) {
      EXPECT_EQ(last().reason, value_of(Opcode::BundlingItem)) << c.what;
    }
  }
  // The money is charged with the bundle's id as detail.
  bool detailed = false;
  // Later rows have written more entries since the first bundle, so the whole ledger is searched
  // instead of its last entry.
  for (const sim::LedgerEntry& e : server.journal().ledger())
    detailed = detailed || (e.what == "money" && e.reason == value_of(Opcode::BundlingItem) && e.detail == 40081);
  EXPECT_TRUE(detailed);
}

TEST_F(TradeServices, CharmExchangeTriesTheFirstRecipeThenTheSecond) {
  sim::SimEntity& both = player(2);
  // The player can pay for either recipe; the untouched 30158 stack shows that the first one was
  // used.
  both.keep_in_bag(30000, 3);
  both.keep_in_bag(30158, 3);
  both.set_money(10000);
  EXPECT_EQ(menu(both, 1211, 1), Error::Success);
  EXPECT_EQ(held(both, 30001).first, 1);
  EXPECT_EQ(both.getItemCount(30158), 3);

  sim::SimEntity& second = player(2);
  // Without the first recipe's material, the exchange falls through to the second: two 30165 and
  // 50000 money for one bound 30162.
  second.keep_in_bag(30165, 2);
  second.set_money(50000);
  EXPECT_EQ(menu(second, 1211, 5), Error::Success);
  EXPECT_EQ(held(second, 30162).first, 1);
  EXPECT_EQ(last().reason, value_of(Opcode::Exchangejysf));

  sim::SimEntity& none = player(2);
  none.set_money(10000);
  EXPECT_EQ(menu(none, 1211, 1), Error::NotEnoughItem);
  none.set_money(9999);
  none.keep_in_bag(30000, 3);
  EXPECT_EQ(menu(none, 1211, 1), Error::NotEnoughMoney);
  EXPECT_EQ(none.getItemCount(30000), 3);
}

TEST_F(TradeServices, RoseSeller) {
  // Both pages share one handler, so entries tried on either of them test the same seller.
  EXPECT_EQ(layer.hooks().gdNPCExtension.find(1221), layer.hooks().gdNPCExtension.find(1711));
  sim::SimEntity& p = player(2);
  p.set_gold(18);
  p.set_bag_cells(0);
  EXPECT_EQ(menu(p, 1711, 4), Error::Item_BagisFull);
  p.set_bag_cells(80);
  p.set_gold(17);
  EXPECT_EQ(menu(p, 1711, 4), Error::NotEnoughGold);
  p.set_gold(18);
  EXPECT_EQ(menu(p, 1711, 4), Error::Success);
  // Bought flowers are unbound, unlike the bundles above: 18 gold buys nine of 39042.
  EXPECT_EQ(held(p, 39042), (std::pair<int64_t, int64_t>{0, 9}));
  EXPECT_EQ(p.getGold(), 0);
  p.set_gold(1);
  EXPECT_EQ(menu(p, 1221, 1), Error::Success);
  EXPECT_EQ(held(p, 39029), (std::pair<int64_t, int64_t>{0, 3}));
}

TEST_F(TradeServices, StoneSplitFollowsTheBinding) {
  struct Case {
    double bind;  // Item_Bind of the stone split
    bool bound_result;
  };
  // Any binding other than 0 counts as bound here: values 1 and 2 both give three bound pieces,
  // and 0 gives three loose ones.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    sim::SimEntity& p = player(2);
    p.set_money(10000);
    p.keep_in_bag(40004, 1)->setProps(value_of(ItemProp::Item_Bind), c.bind);
    EXPECT_EQ(menu(p, 1222, 1), Error::Success) << c.bind;
    const auto [bound, loose] = held(p, 40003);
    EXPECT_EQ(bound, c.bound_result ? 3 : 0) << c.bind;
    EXPECT_EQ(loose, c.bound_result ? 0 : 3) << c.bind;
    EXPECT_EQ(p.getItemCount(40004), 0);
    EXPECT_EQ(p.getMoney(), 0);
    EXPECT_EQ(last().reason, value_of(Opcode::lingshi_split));
  }
  sim::SimEntity& p = player(2);
  p.set_money(10000);
  EXPECT_EQ(menu(p, 1712, 4), Error::NotEnoughItem);
  p.set_bag_cells(1);
  p.keep_in_bag(40001, 2);  // a stack: splitting one leaves the cell taken
  EXPECT_EQ(menu(p, 1712, 4), Error::Item_BagisFull);
  EXPECT_EQ(p.getItemCount(40001), 2);
  // The bag is still full, yet the answer is about money, so the price is checked before the room.
  p.set_money(9999);
  EXPECT_EQ(menu(p, 1712, 4), Error::NotEnoughMoney);
}

TEST_F(TradeServices, TeleportStonesMoveThenCharge) {
  const auto& pages = layer.hooks().gdNPCExtension;
  EXPECT_EQ(pages.find(113), pages.find(220));
  EXPECT_EQ(pages.find(118), pages.find(165));
  sim::SimEntity& p = player(2);
  p.set_money(5000);
  // A non-zero monster id marks an escort under way, which blocks the teleport even with the fare
  // in hand.
  p.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 77);
  EXPECT_EQ(menu(p, 118, 5), Error::Meinvhusong_is_begin);
  p.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 0);
  p.set_money(4999);
  EXPECT_EQ(menu(p, 118, 5), Error::NotEnoughMoney);
  p.set_money(5000);
  EXPECT_EQ(menu(p, 118, 5), Error::Success);  // money exactly the price
  EXPECT_EQ(p.getScene()->getStaticID(), 90);
  EXPECT_EQ(p.getMoney(), 0);
  EXPECT_EQ(last().reason, value_of(Opcode::teleport));
  // The charge carries the destination map as its detail.
  EXPECT_EQ(last().detail, 90);

  // Into a map that refuses the player: its code, nothing taken.
  server.open_map(170).setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
  p.set_money(10000);
  // Moving comes first and the charge follows success, so a refused move needs no refund.
  EXPECT_EQ(menu(p, 220, 14), Error::Scene_Not_Allow);
  EXPECT_EQ(p.getMoney(), 10000);
  server.open_map(3).setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
  // This entry answers a closed map with InvalidScene, where entry 14 passes on Scene_Not_Allow;
  // neither takes money.
  EXPECT_EQ(menu(p, 220, 15), Error::InvalidScene);
  EXPECT_EQ(p.getMoney(), 10000);
  server.open_map(3).setProps(value_of(SceneProp::prop_scene_enter_disable), 0);
  EXPECT_EQ(menu(p, 220, 15), Error::Success);
  EXPECT_EQ(p.getScene()->getStaticID(), 3);
  EXPECT_EQ(p.getPosition(), (server::Cell{304, 202}));
  // Entry 15 costs 1000 and lands on a fixed cell, while entry 5 above cost 5000.
  EXPECT_EQ(p.getMoney(), 9000);
}

TEST_F(TradeServices, PrisonPricesAndExit) {
  const server::PropId pk = value_of(EntityProp::attr_pkvalue);
  struct Case {
    double pk;
    int64_t money, gold;  // the prices
  };
  // Money is 10000 for each point above 99; gold is half those points, rounded up. At 102 that is
  // 3 points: 30000 money or 2 gold.
  for (const Case c : {Case{100, 10000, 1}, Case{101, 20000, 1}, Case{102, 30000, 2}, Case{103, 40000, 2}}) {
    sim::SimEntity& p = player(16);
    p.setProps(pk, c.pk);
    p.set_money(c.money - 1);
    p.set_gold(c.gold - 1);
    EXPECT_EQ(menu(p, 153, 2), Error::NotEnoughMoney) << c.pk;
    EXPECT_EQ(menu(p, 153, 3), Error::NotEnoughGold) << c.pk;
    EXPECT_EQ(p.getProps(pk), c.pk);
    // The exit stays shut while the PK value is 100 or more.
    EXPECT_EQ(menu(p, 153, 1), Error::NotEnoughCondition) << c.pk;
    p.set_money(c.money);
    EXPECT_EQ(menu(p, 153, 2), Error::Success) << c.pk;
    EXPECT_EQ(p.getMoney(), 0);
    // A clear sets the value to 99, just below a red name, and not to 0.
    EXPECT_EQ(p.getProps(pk), 99);
    EXPECT_EQ(last().reason, value_of(Opcode::ClearRedName));
    // The red name has to be put back, because the money clear has already brought this player
    // down to 99.
    p.setProps(pk, c.pk);
    p.set_gold(c.gold);
    EXPECT_EQ(menu(p, 153, 3), Error::Success) << c.pk;
    EXPECT_EQ(p.getGold(), 0);
    EXPECT_EQ(menu(p, 153, 2), Error::NotEnoughCondition);  // 99 is no red name
  }
  // A clear survives a restart; the cleared player walks out to (74, 52) of `wc`.
  sim::SimEntity& p = player(16);
  p.setProps(pk, 150);
  // 150 is 51 points above 99, so the price is 510000.
  p.set_money(510000);
  EXPECT_EQ(menu(p, 153, 2), Error::Success);
  server.simulate_restart();
  EXPECT_EQ(p.getProps(pk), 99);
  EXPECT_EQ(menu(p, 153, 1), Error::Success);
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  EXPECT_EQ(p.getPosition(), (server::Cell{74, 52}));
  // A PK value whose money price passes any balance is refused, not wrapped round.
  sim::SimEntity& wild = player(16);
  // This is 2^53 - 1. Times 10000 it is about 9.0e19, beyond the int64_t limit of about 9.2e18, so
  // a plain conversion of the price could not hold it.
  wild.setProps(pk, 9007199254740991.0);
  wild.set_money(1000000000);
  EXPECT_EQ(menu(wild, 153, 2), Error::NotEnoughMoney);
  EXPECT_EQ(wild.getMoney(), 1000000000);
}

TEST_F(TradeServices, VipClearPassesTheServiceAnswerOn) {
  const server::PropId pk = value_of(EntityProp::attr_pkvalue);
  sim::SimEntity& p = player(16);
  p.setProps(pk, 99);
  EXPECT_EQ(menu(p, 153, 4), Error::NotEnoughCondition);
  p.setProps(pk, 120);
  // The test sets the VIP service's answer. A refusal must reach the player unchanged and leave
  // the value at 120.
  server.controls().set_service_answer("Vip.useClearRedName", Error::NotEnoughCondition);
  EXPECT_EQ(menu(p, 153, 4), Error::NotEnoughCondition);
  EXPECT_EQ(p.getProps(pk), 120);
  server.controls().set_service_answer("Vip.useClearRedName", Error::Success);
  EXPECT_EQ(menu(p, 153, 4), Error::Success);
  EXPECT_EQ(p.getProps(pk), 99);
  // The client has to be told as well, or it would go on showing a red name.
  EXPECT_EQ(p.props().synced(pk), 99);
}

TEST_F(TradeServices, CrossServer) {
  sim::SimEntity& p = player(3);
  EXPECT_EQ(menu(p, 2082, 1), Error::Success);
  // The hand-over is recorded as a convey entry in the journal, so the test looks there and not at
  // the player's map.
  EXPECT_EQ(server.journal().of(Kind::Convey).back().op, "jumpToCrossServer");
}

}  // namespace
}  // namespace rpg::test
