// The item rules of data/item_extension_data on the stand-in server with the project's content:
// the newbie chain, the fireworks, the currency and amount items, and the shared reward helpers.
#include "server/items/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;
using sim::SimEntity;

constexpr int64_t kNow = 1800000123;

struct Got {
  std::string what;
  ItemSid sid;
  double delta;
  friend bool operator==(const Got&, const Got&) = default;
};
std::ostream& operator<<(std::ostream& o, const Got& g) { return o << g.what << " " << g.sid << " " << g.delta; }

struct ItemRules : ::testing::Test {
  // GoogleTest builds a new fixture for each test, so hooks, ledger and clock start afresh; the
  // cases inside one test share them, which is why the loops below clear logs or compare
  // differences.
  void SetUp() override {
    layer.load();
    server.set_unix_time(kNow);
  }
  SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  // Puts `units` of `sid` into the bag (a currency item is kept as a stack) and uses `count` of them.
  Error use(SimEntity& p, ItemSid sid, int64_t count = 1, int64_t units = 1) {
    ItemIid iid = 0;
    // Currency sids (up to 6) are placed with keep_in_bag, which hands back the stack itself.
    // Other items are found through getItemLastAdd, so nothing else may be added between the grant
    // and that call.
    if (sid <= 6) {
      iid = p.keep_in_bag(sid, units)->getIID();
    } else {
      EXPECT_EQ(p.addBindItem(sid, units), Error::Success) << sid;
      iid = p.getItemLastAdd()->getIID();
    }
    // Marked after the item is in the bag, so that the grant of the item itself does not count as
    // a gain.
    ledger_from = server.journal().ledger().size();
    return server.input().client_use_item(p, iid, 0, count);
  }
  // What the last use added (positive changes), in order.
  std::vector<Got> gains() const {
    std::vector<Got> out;
    const auto& l = server.journal().ledger();
    for (size_t i = ledger_from; i < l.size(); ++i)
      if (l[i].delta > 0) out.push_back({l[i].what, l[i].sid, l[i].delta});
    return out;
  }
  // Calls onUse straight from the extension table, past the client's entry, so no item has to be
  // in the bag and a count of 0 can be tried. It does not move the ledger mark.
  Error hook(SimEntity& p, ItemSid sid, int64_t count = 1) {
    return call(layer.hooks().gdItemExtension, sid, &ItemHooks::onUse, p, 0.0, count);
  }

  sim::Server server;
  // Constructed from `server`, so it must stay declared after it: members are built in declaration
  // order and destroyed in reverse.
  ServerLayer layer{server, RPG_TEST_CONTENT};
  size_t ledger_from = 0;
};

// Most packs contain the next one of the chain, and the vectors are compared in order, so moving a
// grant within a pack fails the test as surely as changing its amount.
TEST_F(ItemRules, NewbieChainPacks) {
  struct Case {
    const char* what;
    ItemSid pack;
    int32_t career, gender, free_cells;
    Error told;
    std::vector<Got> got;
  };
  // The ledger tells bound grants (bind_item) from unbound ones (item); coupons are recorded with
  // sid 0.
  auto b = [](ItemSid sid, double n = 1) { return Got{"bind_item", sid, n}; };
  auto u = [](ItemSid sid) { return Got{"item", sid, 1}; };
  auto coupons = [](double n) { return Got{"coupon", 0, n}; };
  // Pack 30006 gives a mage woman seven different items: 7 free cells are enough, while 6 refuse
  // the whole pack and grant nothing, not even the part that would fit.
  const Case cases[] = {
      {"mage woman, 7 cells", 30006, 2, 2, 7, Error::Success,
       {b(70210), b(70026), b(70027), b(40046, 5), b(38000), b(30007), b(70005)}},
      {"6 cells are too few", 30006, 2, 2, 6, Error::Item_BagisFull, {}},
      {"a career outside 1 to 3 gets the rest", 30006, 4, 1, 7, Error::Success,
       {b(70026), b(70027), b(40046, 5), b(38000), b(30007), b(70005)}},
      {"career then gender items", 30007, 3, 1, 6, Error::Success,
       {b(70017), b(70007), b(70008), b(70015), b(40046, 10), b(30008)}},
      {"two unbound grants", 30009, 1, 1, 7, Error::Success,
       {b(70073), b(70074), b(40046, 20), u(39015), u(39019), b(40050, 3), b(30010)}},
      {"coupons in the table's order", 30011, 3, 2, 5, Error::Success,
       {b(60202), b(40051, 2), b(30279), coupons(30), b(30012)}},
      {"50 coupons", 30012, 1, 1, 6, Error::Success,
       {b(60266), b(40046, 20), coupons(50), b(40051, 3), b(30278), b(30013)}},
      {"the chain ends", 30014, 1, 1, 5, Error::Success,
       {b(60259), b(30003), coupons(50), b(39016, 2), b(39020, 2)}},
  };
  for (const Case& c : cases) {
    // One cell more than free: the pack itself takes one.
    SimEntity& p = player({.career = c.career, .gender = c.gender, .bag_cells = c.free_cells + 1});
    // The error lines are compared for each case, so those of the case before must go first.
    server.clear_log();
    EXPECT_EQ(use(p, c.pack), c.told) << c.what;
    EXPECT_EQ(gains(), c.got) << c.what;
    EXPECT_EQ(p.getItemCount(c.pack), c.told == Error::Success ? 0 : 1) << c.what;
    // Career 4 is no refusal: the use succeeds without the career item (six grants instead of
    // seven) and leaves one error line.
    const std::vector<std::string> bad =
        c.career == 4 ? std::vector<std::string>{"item extenstion 30006, invalid static id"} : std::vector<std::string>{};
    EXPECT_EQ(server.error_lines(), bad) << c.what;
  }
}

// The level decides whether the item may be used at all, the map only whether the tree is blessed:
// at level 40, map 3 adds one blessing and map 2 adds none, yet both spend the item and send the
// message.
TEST_F(ItemRules, Fireworks) {
  struct Case {
    int32_t level;
    MapId map;
    Error told;
    int64_t blessed;
  };
  const Case cases[] = {
      {39, 3, Error::NotEnoughLevel, 0},
      {40, 3, Error::Success, 1},
      {40, 2, Error::Success, 0},
  };
  for (const Case& c : cases) {
    const std::string what = "level " + std::to_string(c.level) + " on map " + std::to_string(c.map);
    SimEntity& p = player({.level = c.level, .map = c.map});
    // The count belongs to the server and carries over between cases, so the growth is compared
    // and not the total.
    const int64_t blessed = server.bless_tree_count();
    server.journal().clear();
    EXPECT_EQ(use(p, 30150), c.told) << what;
    EXPECT_EQ(server.bless_tree_count() - blessed, c.blessed) << what;
    EXPECT_EQ(p.getItemCount(30150), c.told == Error::Success ? 0 : 1) << what;
    const auto msgs = server.journal().of(JournalEntry::Kind::FuncMsg);
    if (c.told == Error::Success) {
      // An ASSERT, because the lines below index msgs[0]; an empty list must end the test here.
      ASSERT_EQ(msgs.size(), 1u) << what;
      EXPECT_EQ(msgs[0].target, p.getID());
      EXPECT_EQ(msgs[0].data[0], Value(value_of(FuncProp::item_use)));
      EXPECT_EQ(msgs[0].data[1], Value(30150));
    } else {
      EXPECT_TRUE(msgs.empty()) << what;
    }
  }
}

TEST_F(ItemRules, CurrencyItemsAddTheUnitsUsed) {
  struct Case {
    ItemSid sid;
    int64_t count, units;
    const char* what;
    double added;
    Error told;
  };
  // With 9 units of gold held and 7 used, 7 gold are added and 2 units stay in the stack. Asking
  // for 10 of 9 is refused as a whole: no gold, and still 9 units.
  const Case cases[] = {
      {2, 1, 1, "money", 1, Error::Success},      {2, 5000, 5000, "money", 5000, Error::Success},
      {3, 7, 9, "gold", 7, Error::Success},       {4, 3, 3, "coupon", 3, Error::Success},
      {6, 12, 12, "honor", 12, Error::Success},   {1, 40, 40, "exp", 40, Error::Success},
      {3, 10, 9, "gold", 0, Error::InvalidParam},  // more units than the stack holds
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.level = 40});
    EXPECT_EQ(use(p, c.sid, c.count, c.units), c.told) << c.sid << " x" << c.count;
    // A case that adds 0 expects no ledger entry at all, not an entry with a delta of 0.
    const std::vector<Got> got = c.added ? std::vector<Got>{{c.what, 0, c.added}} : std::vector<Got>{};
    EXPECT_EQ(gains(), got) << c.sid << " x" << c.count;
    EXPECT_EQ(p.getItemCount(c.sid), c.told == Error::Success ? c.units - c.count : c.units);
  }
  // The hook itself: a count of 0 adds 0; item 5 has no entry.
  SimEntity& p = player();
  EXPECT_EQ(hook(p, 3, 0), Error::Success);
  EXPECT_EQ(p.getGold(), 0);
  EXPECT_EQ(layer.hooks().gdItemExtension.find(5), nullptr);
}

// The count is refused although the 5 units held would cover the 2 asked for; only the currency
// items accept a count above one here. Neither the units nor the money may change.
TEST_F(ItemRules, AnotherItemTakesOneUnitAtATime) {
  SimEntity& p = player({.level = 40});
  EXPECT_EQ(use(p, 30172, 2, 5), Error::InvalidParam);
  EXPECT_EQ(p.getItemCount(30172), 5);
  EXPECT_EQ(p.getMoney(), 0);
}

// Each use must leave exactly one positive entry, with sid 0 because the amount goes to a balance
// and not into the bag.
TEST_F(ItemRules, FixedAmounts) {
  const std::pair<ItemSid, Got> cases[] = {
      {30172, {"money", 0, 100000}},  {30173, {"money", 0, 500000}},  {30174, {"money", 0, 1000000}},
      {30056, {"money", 0, 10000000}}, {30060, {"money", 0, 1000000}}, {30061, {"money", 0, 5000000}},
      {30166, {"coupon", 0, 100}},    {30206, {"honor", 0, 10000}},   {30207, {"honor", 0, 5000}},
      {30208, {"honor", 0, 1000}},    {30209, {"honor", 0, 50000}},   {30210, {"honor", 0, 3000}},
  };
  for (const auto& [sid, got] : cases) {
    SimEntity& p = player();
    EXPECT_EQ(use(p, sid), Error::Success) << sid;
    EXPECT_EQ(gains(), std::vector<Got>{got}) << sid;
  }
}

TEST_F(ItemRules, FourWayDrawsAndTheReseed) {
  struct Case {
    ItemSid sid;
    int64_t d;
    Got got;
  };
  // The scripted draw picks one of four amounts: for 30058 draw 1 gives 100000 money and draw 4
  // gives 10000.
  const Case cases[] = {
      {30058, 1, {"money", 0, 100000}}, {30058, 4, {"money", 0, 10000}},
      {30214, 2, {"honor", 0, 5000}},   {30215, 3, {"coupon", 0, 30}},
  };
  for (const Case& c : cases) {
    SimEntity& p = player();
    server.random().script_ints({c.d});
    EXPECT_EQ(use(p, c.sid), Error::Success) << c.sid;
    EXPECT_EQ(gains(), std::vector<Got>{c.got}) << c.sid;
  }
  // The seed: the time's digits from the units digit up, six of them (1800000123 -> 321000).
  EXPECT_EQ(server.random().last_seed(), 321000u);
  // Two uses within one second draw the same amount; 30058 does not reseed.
  SimEntity& p = player();
  // Both uses of 30214 reseed from the unmoved clock, so they start from the same seed and must
  // agree. Those two account for the +2 below; the use of 30058 adds nothing to the count.
  const int seeds = server.random().seed_count();
  use(p, 30214);
  const std::vector<Got> first = gains();
  use(p, 30214);
  EXPECT_EQ(gains(), first);
  use(p, 30058);
  EXPECT_EQ(server.random().seed_count(), seeds + 2);
}

TEST_F(ItemRules, ChestsAndExperienceItems) {
  struct Case {
    ItemSid sid;
    int32_t level;
    int64_t draw;  // the draw r (clamped to its range by the stand-in)
    Error told;
    double added;
  };
  // Ranged items add a base plus r. For 30250 the base is 20000: r = 1 gives 20001, r = 56000
  // gives 76000, and 99999999 is clamped to 56000, so it gives 76000 too. For 30064 the base
  // depends on the level: 350000 at 50, 575000 at 95. 30189 is a fixed amount and is refused at
  // level 95, which 30064 is not.
  const Case cases[] = {
      {30250, 1, 1, Error::Success, 20001},        {30250, 1, 56000, Error::Success, 76000},
      {30250, 1, 99999999, Error::Success, 76000},  {30257, 1, 1, Error::Success, 67851},
      {30064, 50, 1, Error::Success, 350001},      {30064, 50, 100000, Error::Success, 450000},
      {30064, 95, 1, Error::Success, 575001},      // at the cap still adds
      {30189, 50, 1, Error::Success, 1000000},     {30189, 95, 1, Error::LevelMax, 0},
      {30192, 94, 1, Error::Success, 100000000},
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.level = c.level});
    server.random().script_ints({c.draw});
    EXPECT_EQ(use(p, c.sid), c.told) << c.sid << " at " << c.level;
    // The kind is derived from the sid: among these cases 30064 to 30249 are experience items, and
    // 30250 and 30257 are money chests.
    const std::vector<Got> got =
        c.added ? std::vector<Got>{{c.sid < 30064 || c.sid > 30249 ? "money" : "exp", 0, c.added}} : std::vector<Got>{};
    EXPECT_EQ(gains(), got) << c.sid << " at " << c.level;
    EXPECT_EQ(p.getItemCount(c.sid), c.told == Error::Success ? 0 : 1);
    server.random().script_ints({});
  }
}

TEST_F(ItemRules, WeightedDraws) {
  // The weights add up to 4, so draw 1 falls on 30172 and draws 2 to 4 on 30173.
  const Weighted ab[] = {{30172, 1}, {30173, 3}};
  struct Case {
    std::vector<int64_t> draws;
    int32_t free_cells;
    Error answer;
    std::vector<Got> got;
  };
  // Equal results are merged before the grant: draws 1, 1, 2 become two units of 30172 and one of
  // 30173, which need 2 cells and not 3. With 1 cell nothing is added, not even the first item.
  const Case cases[] = {
      {{1}, 1, Error::Success, {{"bind_item", 30172, 1}}},
      {{2}, 1, Error::Success, {{"bind_item", 30173, 1}}},
      {{4}, 1, Error::Success, {{"bind_item", 30173, 1}}},
      {{1, 1, 2}, 2, Error::Success, {{"bind_item", 30172, 2}, {"bind_item", 30173, 1}}},
      {{1, 1, 2}, 1, Error::Item_BagisFull, {}},
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.bag_cells = c.free_cells});
    for (int64_t d : c.draws) server.random().script_ints({d});
    // The helper is called directly, so `use` has not set the mark; without this line the gains of
    // earlier cases would be counted again.
    ledger_from = server.journal().ledger().size();
    EXPECT_EQ(doAddItemByWeight(server, p, ab, static_cast<int64_t>(c.draws.size()), true), c.answer);
    EXPECT_EQ(gains(), c.got);
  }
}

TEST_F(ItemRules, TablePicks) {
  // Five entries, the last of them a list of its own. Picking it costs a second draw, which is why
  // draws 5 and 3 serve a count of 1 and end at 30208.
  const Pick list[] = {30172, 30173, 30174, 30166, std::vector<ItemSid>{30206, 30207, 30208}};
  struct Case {
    std::vector<int64_t> draws;
    int64_t count;
    int32_t free_cells;
    Error answer;
    std::vector<Got> got;
  };
  const Case cases[] = {
      {{1, 1}, 2, 1, Error::Item_BagisFull, {}},  // a repeated pick takes its own cell
      {{1, 1}, 2, 2, Error::Success, {{"item", 30172, 1}, {"item", 30172, 1}}},
      {{5, 3}, 1, 1, Error::Success, {{"item", 30208, 1}}},  // the nested list, then its third member
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.bag_cells = c.free_cells});
    for (int64_t d : c.draws) server.random().script_ints({d});
    ledger_from = server.journal().ledger().size();
    // With false the grants are unbound, hence the "item" entries. Unlike the weighted helper,
    // this one keeps repeated picks apart as two entries of 1.
    EXPECT_EQ(doAddItemByTable(server, p, list, c.count, false), c.answer);
    EXPECT_EQ(gains(), c.got);
    server.random().script_ints({});
  }
}

// A player without a stamp may take medicine at once. A stamp one second old still blocks and one
// two seconds old no longer does, so the boundary lies at exactly two seconds.
TEST_F(ItemRules, MedicineCooldownAndTheBunchedDraw) {
  SimEntity& p = player();
  const PropId stamp = value_of(EntityProp::attr_usemedicine_cd);
  EXPECT_TRUE(checkMedicineCD(server, p));
  p.setProps(stamp, kNow - 1);
  EXPECT_FALSE(checkMedicineCD(server, p));
  p.setProps(stamp, kNow - 2);
  EXPECT_TRUE(checkMedicineCD(server, p));

  for (int i = 0; i < 10; ++i) server.random().script_ints({1});
  // Ten draws of 1 give the lowest result, 1000 + 1 = 1001. Ten draws of 59000, the width of the
  // range, give 1000 + 59000 = 60000, so the upper bound can be reached and the lower one is not.
  EXPECT_EQ(erxiangfub(server, 1000, 60000, 10), 1001);
  for (int i = 0; i < 10; ++i) server.random().script_ints({59000});
  EXPECT_EQ(erxiangfub(server, 1000, 60000, 10), 60000);
}

TEST_F(ItemRules, TreasureHunt) {
  SimEntity& full = player({.level = 80, .bag_cells = 0});
  // The bag is checked before the loot is rolled: a refusal leaves no loot record in the journal.
  EXPECT_EQ(addRandomReward(layer, full, 0, 1), Error::Item_BagisFull);
  EXPECT_TRUE(server.journal().of(JournalEntry::Kind::Loot).empty());

  SimEntity& p = player({.level = 80, .bag_cells = 1});
  ledger_from = server.journal().ledger().size();
  EXPECT_EQ(addRandomReward(layer, p, 0, 1), Error::Success);
  const auto loot = server.journal().of(JournalEntry::Kind::Loot);
  ASSERT_FALSE(loot.empty());
  // The helper is called here without any item being used, yet each change must still carry the
  // use-item opcode as its reason.
  for (size_t i = ledger_from; i < server.journal().ledger().size(); ++i)
    EXPECT_EQ(server.journal().ledger()[i].reason, value_of(Opcode::Op_UseItem));

  // Design data without the row, the loot map or the threshold.
  struct Case {
    const char* table;
    std::vector<std::string> info;
  };
  // All three answer Error::Script, but only the row that exists without a luckyloot map writes an
  // info line. The last table has the map, with 5 as its only key.
  const Case cases[] = {
      {"gdTreasureHuntData = {[30] = {luckyloot = {[0] = 607}}}", {}},
      {"gdTreasureHuntData = {[20] = {}}", {"Treasure hunt no lvlidx for lvl = 20"}},
      {"gdTreasureHuntData = {[10] = {luckyloot = {[5] = 607}}}", {}},
  };
  for (const Case& c : cases) {
    // Replaces the table in the layer's environment for the rest of this test, so the hunts on the
    // real content have to come before this loop.
    run_text(c.table, "fixture", layer.env());
    server.clear_log();
    SimEntity& q = player({.level = 80, .bag_cells = 1});
    EXPECT_EQ(addRandomReward(layer, q, 0, 1), Error::Script) << c.table;
    EXPECT_EQ(server.info_lines(), c.info) << c.table;
  }
}

TEST_F(ItemRules, ReloadRebuildsTheTable) {
  // A marker entry that the data does not contain. It must be gone after the reload, while 30150
  // must be there again: the table is rebuilt, neither merged with the old one nor left empty.
  layer.hooks().gdItemExtension.add(99999).onUse = [](Entity&, double, int64_t) { return HookResult(); };
  layer.loader().reload("data/item_extension_data", layer);
  EXPECT_EQ(layer.hooks().gdItemExtension.find(99999), nullptr);
  EXPECT_NE(layer.hooks().gdItemExtension.find(30150), nullptr);
}

// Guards against a rule for a sid that the content does not define; the failing sid is printed.
TEST_F(ItemRules, EveryNamedItemHasARecord) {
  for (int64_t sid : item_rule_items()) EXPECT_TRUE(layer.env().table("gdItems")->has(Value(sid))) << sid;
}

}  // namespace
}  // namespace rpg::server
