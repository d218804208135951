// The consumable item families on the stand-in server with the project's content, every use
// through the client's item entry: what the bag, the ledger and the journal show afterwards.
#include "server/items/use_families.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "sim/server_guild.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;
using sim::SimEntity;

// A fixed clock lets the cooldown tests compare stamps exactly and step by single seconds from
// here.
constexpr int64_t kNow = 1800000123;

// One positive change of the ledger: what, which item, how much, with which reason.
struct Got {
  std::string what;
  ItemSid sid;
  double delta;
  ReasonCode reason = 0;
  // Compares all four members, so a grant with the right item and amount but another reason fails.
  // An expected value written without a reason demands reason 0.
  friend bool operator==(const Got&, const Got&) = default;
};
// Lets a failed comparison print readable entries. It has to stay in the namespace of Got, or the
// test library will not find it.
std::ostream& operator<<(std::ostream& o, const Got& g) {
  return o << g.what << " " << g.sid << " " << g.delta << " r" << g.reason;
}
// Shorthands for the tables: b is a bound item, u an unbound one, and cur a currency, which the
// ledger names by text and which has item id 0.
Got b(ItemSid sid, double n = 1, ReasonCode r = 0) { return {"bind_item", sid, n, r}; }
Got u(ItemSid sid, double n = 1, ReasonCode r = 0) { return {"item", sid, n, r}; }
Got cur(const char* what, double n, ReasonCode r = 0) { return {what, 0, n, r}; }

// Each test gets its own server and layer. The usual path is: make a player, give() the item, take
// state() if a refusal is expected, use_iid(), then read gains() or since(). These two look back
// to the last mark(), which give() sets itself.
struct UseFamilies : ::testing::Test {
  void SetUp() override {
    layer.load();
    server.set_unix_time(kNow);
  }
  SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  // A player whose bag has `free` cells beside the one the used item takes.
  SimEntity& with_free(int32_t free, int32_t career = 1, int32_t gender = 1, int32_t level = 1) {
    // One cell more than asked, for the item about to be used: with_free(0) makes a bag of one
    // cell, which that item fills.
    return player({.career = career, .gender = gender, .level = level, .bag_cells = free + 1});
  }
  // Puts one unit of `sid` into the bag (bound unless `unbound`); marks the ledger and journal.
  ItemIid give(SimEntity& p, ItemSid sid, bool unbound = false) {
    // An EXPECT and not an ASSERT, because the latter returns without a value and cannot stand in
    // a function that returns an id.
    EXPECT_EQ(unbound ? p.addItem(sid, 1) : p.addBindItem(sid, 1), Error::Success) << sid;
    const ItemIid iid = p.getItemLastAdd()->getIID();
    // Marked after the item is in the bag, so that giving it does not show up in gains().
    mark();
    return iid;
  }
  // Remembers the present lengths of both logs; whatever stands at or beyond these indexes came
  // later.
  void mark() {
    ledger_from = server.journal().ledger().size();
    journal_from = server.journal().entries().size();
  }
  Error use_iid(SimEntity& p, ItemIid iid, double rid = 0) { return server.input().client_use_item(p, iid, rid, 1); }
  // Gives a fresh unit with each call. A test that uses the same unit twice, or compares the state
  // around a use, has to call give() and use_iid() itself.
  Error use(SimEntity& p, ItemSid sid, double rid = 0, bool unbound = false) {
    return use_iid(p, give(p, sid, unbound), rid);
  }
  // What the use added (positive changes), in order.
  std::vector<Got> gains() const {
    std::vector<Got> out;
    const auto& l = server.journal().ledger();
    // Negative entries, such as the removal of the used item or a price paid, are left out; a test
    // of a payment has to read the ledger itself.
    for (size_t i = ledger_from; i < l.size(); ++i)
      if (l[i].delta > 0) out.push_back({l[i].what, l[i].sid, l[i].delta, l[i].reason});
    return out;
  }
  // Journal entries of that operation since the mark.
  std::vector<JournalEntry> since(const std::string& op) const {
    // Returns copies, so the result stays valid while later uses add to the journal.
    std::vector<JournalEntry> out;
    const auto& j = server.journal().entries();
    for (size_t i = journal_from; i < j.size(); ++i)
      if (j[i].op == op) out.push_back(j[i]);
    return out;
  }
  // Everything a refusal must leave as it was: bag, currencies, properties of note, genes,
  // titles and the ledger.
  std::string state(const SimEntity& p) const {
    // Builds one text to be compared before and after a use. HP and MP are not in it, so the
    // potion test compares those separately.
    std::ostringstream o;
    for (const sim::SimItem* it : p.bag_items()) o << it->getSID() << "x" << it->count() << (it->bound() ? "b " : " ");
    o << "| " << p.getGold() << " " << p.getMoney() << " " << p.getCoupon() << " " << p.getHonor() << " " << p.getExp();
    for (EntityProp prop : {EntityProp::attr_usemedicine_cd, EntityProp::attr_pkvalue, EntityProp::attr_teamcall_cd})
      o << " " << p.getProps(value_of(prop));
    o << " | genes";
    for (const auto& [g, s] : p.genes()) o << " " << g;
    o << " | titles";
    for (int32_t t : p.titles()) o << " " << t;
    // The ledger length also catches a grant that was taken back: bag and currencies would look
    // the same again, but the ledger would have grown.
    o << " | ledger " << server.journal().ledger().size();
    return o.str();
  }
  static ReasonCode r(Opcode op) { return value_of(op); }

  // The server is declared before the layer, which is constructed with it; members are built in
  // this order and destroyed in reverse.
  sim::Server server;
  ServerLayer layer{server, RPG_TEST_CONTENT};
  size_t ledger_from = 0;
  size_t journal_from = 0;
};

// ---- packs: cells, binding marks, career and gender variants, prices

TEST_F(UseFamilies, Packs) {
  struct Case {
    const char* what;
    ItemSid pack;
    // The free cells do not include the one the pack lies in. Pack 30070 needs 2 cells for 99
    // units: with free = 2 the bag has 3 cells and the use succeeds, with free = 1 it is refused,
    // although the pack's own cell would make up the second.
    int32_t free, career, gender, level;
    int64_t gold, coupons;
    Error told;
    std::vector<Got> got;
  };
  const auto fg = r(Opcode::use_xinfu_jingyanx_dalibao);
  // The order inside each expected list matters, since gains() keeps the order of the ledger. For
  // 30194 the unbound 39043 must therefore come before the three bound kinds.
  const Case cases[] = {
      {"99 units in 2 cells", 30070, 2, 1, 1, 1, 0, 0, Error::Success, {u(40009, 99)}},
      {"one cell short grants nothing", 30070, 1, 1, 1, 1, 0, 0, Error::Item_BagisFull, {}},
      {"10 cells for 99 units", 30057, 9, 1, 1, 1, 0, 0, Error::Item_BagisFull, {}},
      {"three bound stacks, then unbound 39029", 30193, 4, 1, 1, 1, 0, 0, Error::Success,
       {b(40037, 2), b(30054), b(30046, 2), u(39029, 3)}},
      {"unbound 39043 first", 30194, 4, 1, 1, 1, 0, 0, Error::Success, {u(39043, 3), b(30004, 3), b(30191), b(40037, 2)}},
      {"30169 taoist", 30169, 1, 3, 1, 1, 0, 0, Error::Success, {b(10020, 9)}},
      {"30169 outside 1 to 3 gets nothing", 30169, 1, 5, 1, 1, 0, 0, Error::Success, {}},
      {"30196 mage", 30196, 3, 2, 1, 1, 0, 0, Error::Success, {u(39009, 10), u(39003, 20), u(39007, 20)}},
      {"30196 taoist as the mage", 30196, 3, 3, 1, 1, 0, 0, Error::Success, {u(39009, 10), u(39003, 20), u(39007, 20)}},
      {"30196 outside 1 to 3 keeps the rest", 30196, 3, 4, 1, 1, 0, 0, Error::Success, {u(39003, 20), u(39007, 20)}},
      {"70179 twice in one cell", 30180, 5, 1, 1, 1, 0, 0, Error::Success,
       {u(70179, 2), u(81086), u(81092), u(30144, 20), u(30156, 20)}},
      {"honour then bound items", 30262, 1, 1, 1, 1, 0, 0, Error::Success, {cur("honor", 20000), b(40053, 4)}},
      {"coupons then items", 30265, 1, 1, 1, 1, 0, 0, Error::Success, {cur("coupon", 100), b(40012, 20)}},
      {"30274 at its price", 30274, 4, 1, 1, 1, 68, 0, Error::Success, {b(30199), b(30060), b(30004), b(30206)}},
      {"30274 one gold short, full bag: the price first", 30274, 0, 1, 1, 1, 67, 0, Error::NotEnoughGold, {}},
      {"voucher with a full bag keeps its gold", 30270, 0, 1, 1, 1, 1, 0, Error::Item_BagisFull, {}},
      {"30272 taoist", 30272, 1, 3, 1, 1, 1, 0, Error::Success, {u(10041)}},
      {"30272 outside 1 to 3 as taoist", 30272, 1, 7, 1, 1, 1, 0, Error::Success, {u(10041)}},
      {"30278 mage", 30278, 1, 2, 1, 1, 0, 168, Error::Success, {b(10026, 3)}},
      {"30278 one coupon short", 30278, 1, 2, 1, 1, 0, 167, Error::NotEnoughDiamond, {}},
      // Two kinds under the pack's one cell: a second cell lets the stand-in's bag take both.
      {"summer pack with its reason", 30322, 2, 1, 1, 1, 0, 0, Error::Success,
       {b(30318, 6, r(Opcode::op_summer)), b(30319, 1, r(Opcode::op_summer))}},
      {"KV pack", 30327, 3, 1, 1, 1, 0, 0, Error::Success,
       {b(40127, 1, r(Opcode::KV_gift)), b(40011, 4, r(Opcode::KV_gift))}},
      {"11 cells for four kinds", 30331, 10, 1, 1, 1, 0, 0, Error::Item_BagisFull, {}},
      {"30360 at level 29 with 10 cells", 30360, 10, 1, 1, 29, 0, 0, Error::NotEnoughLevel, {}},
      {"30360 at level 30 with 9 cells", 30360, 9, 1, 1, 30, 0, 0, Error::Item_BagisFull, {}},
      {"30360 at level 30", 30360, 10, 1, 1, 30, 0, 0, Error::Success, {u(82000, 10)}},
      {"30378 male", 30378, 1, 1, 1, 1, 0, 0, Error::Success, {b(81151)}},
      {"30378 female", 30378, 1, 1, 2, 1, 0, 0, Error::Success, {b(81153)}},
  };
  for (const Case& c : cases) {
    SimEntity& p = with_free(c.free, c.career, c.gender, c.level);
    p.set_gold(c.gold);
    p.set_coupon(c.coupons);
    const ItemIid iid = give(p, c.pack);
    // Taken after the currencies are set and the pack is given, so that a difference can come just
    // from the use.
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.what;
    EXPECT_EQ(gains(), c.got) << c.what;
    if (c.told != Error::Success) {
      EXPECT_EQ(state(p), before) << c.what;
      continue;
    }
    EXPECT_EQ(p.getItemCount(c.pack), 0) << c.what;
    // The row gives exactly the price, 68 gold, so a balance of 0 proves that it was taken in
    // full. The same holds below for 168 coupons and 30278.
    if (c.pack == 30274) {
      EXPECT_EQ(p.getGold(), 0) << c.what;
    }
    if (c.pack == 30278) {
      EXPECT_EQ(p.getCoupon(), 0) << c.what;
    }
  }
  // The payment carries its reason.
  SimEntity& p = with_free(4);
  p.set_gold(68);
  use(p, 30274);
  const auto& l = server.journal().ledger();
  // Looks at the raw ledger, since gains() drops negative changes. The range starts at the mark
  // set inside use(), after the 68 gold was put in.
  EXPECT_TRUE(std::any_of(l.begin() + static_cast<std::ptrdiff_t>(ledger_from), l.end(),
                          [&](const auto& e) { return e.what == "gold" && e.delta == -68 && e.reason == fg; }));
}

// Scripts the random draw and checks which piece it selects, including the two ends of a set of
// eight.
TEST_F(UseFamilies, RandomPacks) {
  struct Case {
    const char* what;
    ItemSid pack;
    int32_t career, gender;
    int64_t draw;
    std::vector<Got> got;
  };
  // In the two 30176 rows the honour, 39015 and 39019 come regardless of the draw, and just the
  // last item depends on it: 4 gives 39033, 1 gives 39038.
  const Case cases[] = {
      {"female taoist, first piece", 30260, 3, 2, 1, {u(60050)}},
      {"female taoist, the gender's piece last", 30260, 3, 2, 8, {u(60053)}},
      {"male warrior 30259", 30259, 1, 1, 8, {u(60102)}},
      {"mage 30259 shared piece", 30259, 2, 1, 3, {u(60164)}},
      {"a career outside 1 to 3 gets nothing and the use counts", 30260, 4, 1, 1, {}},
      {"one of a list", 30228, 1, 1, 3, {u(39015)}},
      {"buff draw d = 4", 30176, 1, 1, 4, {cur("honor", 10000), u(39015), u(39019), b(39033)}},
      {"buff draw d = 1", 30176, 1, 1, 1, {cur("honor", 10000), u(39015), u(39019), b(39038)}},
  };
  for (const Case& c : cases) {
    SimEntity& p = with_free(3, c.career, c.gender);
    // A career outside 1 to 3 is expected to get nothing, so no draw is prepared for it.
    if (c.career >= 1 && c.career <= 3) server.random().script_ints({c.draw});
    EXPECT_EQ(use(p, c.pack), Error::Success) << c.what;
    EXPECT_EQ(gains(), c.got) << c.what;
    EXPECT_EQ(p.getItemCount(c.pack), 0) << c.what;
  }
  // A female taoist draws each of the eight pieces of her set, never the male's.
  std::vector<ItemSid> drawn;
  for (int64_t d = 1; d <= 8; ++d) {
    SimEntity& p = with_free(1, 3, 2);
    server.random().script_ints({d});
    use(p, 30260);
    for (const Got& g : gains()) drawn.push_back(g.sid);
  }
  // The draw is an index into the set and not an offset from the first id: draw 2 gives 60051,
  // draw 3 gives 60054 and draw 8 gives 60053. The list also fixes the order of the pieces.
  EXPECT_EQ(drawn, (std::vector<ItemSid>{60050, 60051, 60054, 60055, 60056, 60057, 60058, 60053}));
  // Full bags.
  for (ItemSid pack : {30260, 30228, 30176}) {
    // 30176 gives three kinds of item, so 2 free cells are one too few. Its honour must be held
    // back as well, which the state comparison covers.
    SimEntity& p = with_free(pack == 30176 ? 2 : 0);
    const ItemIid iid = give(p, pack);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), Error::Item_BagisFull) << pack;
    EXPECT_EQ(state(p), before) << pack;
  }
}

TEST_F(UseFamilies, LootPacks) {
  // Only 30275 and the activity box test a cell; 30276 and 30277 call the loot with a full bag.
  struct Case {
    // With 0 free cells 30275 and 30175 refuse and no loot may be drawn, while 30276 and 30277
    // succeed and draw theirs all the same.
    ItemSid pack;
    int32_t free;
    Error told;
    int64_t loot;  // 0: none drawn
    Opcode reason;
  };
  const Case cases[] = {
      {30275, 0, Error::Item_BagisFull, 0, Opcode::LootItemBind}, {30275, 1, Error::Success, 660, Opcode::LootItemBind},
      {30276, 0, Error::Success, 661, Opcode::LootItemBind},      {30277, 0, Error::Success, 662, Opcode::LootItemBind},
      {30175, 0, Error::Item_BagisFull, 0, Opcode::Op_UseItem},   {30175, 1, Error::Success, 665, Opcode::Op_UseItem},
  };
  for (const Case& c : cases) {
    SimEntity& p = with_free(c.free);
    EXPECT_EQ(use(p, c.pack), c.told) << c.pack;
    std::vector<int64_t> drawn;
    const auto& j = server.journal().entries();
    // Collects the loot ids called since the mark, found by the kind of entry and read from its
    // first data value.
    for (size_t i = journal_from; i < j.size(); ++i)
      if (j[i].kind == JournalEntry::Kind::Loot && !j[i].data.empty()) drawn.push_back(j[i].data[0].int_or(0));
    if (c.loot == 0) {
      EXPECT_TRUE(drawn.empty()) << c.pack;
      continue;
    }
    // An ASSERT, because front() on an empty vector is undefined. Just the first entry is
    // compared, so further loot entries after it do not matter.
    ASSERT_FALSE(drawn.empty()) << c.pack;
    EXPECT_EQ(drawn.front(), c.loot) << c.pack;
    // What the loot yields is not fixed here; whatever arrived must carry the reason of the row.
    for (const Got& g : gains()) EXPECT_EQ(g.reason, r(c.reason)) << c.pack;
  }
}

// ---- lucky bags: every tier at both ends

TEST_F(UseFamilies, LuckyBags) {
  // A tier covers the draws from first to last, both included. Its after flag says whether the
  // text goes out once the prize is in the ledger (true) or ahead of it (false).
  struct Tier {
    int64_t first, last;
    ItemSid sid;
    double count;
    std::string note;  // with the player named "Ann"
    bool after;
  };
  struct Bag {
    ItemSid id;
    bool bound;
    ReasonCode reason;
    std::vector<Tier> tiers;
  };
  const ReasonCode summer = r(Opcode::op_summer);
  const std::string n = "Ann";
  // Neighbouring tiers meet without a gap, so running both ends checks each seam from its two
  // sides. For 30318, draw 35 must still give 30319 and draw 36 must already give 30309. A tier of
  // one draw, such as 91 to 91 in 30339, simply runs twice.
  const std::vector<Bag> bags = {
      {30318, true, summer, {{1, 35, 30319, 1, "", false}, {36, 50, 30309, 1, "", false}, {51, 80, 40053, 1, "", false}, {81, 100, 30321, 1, "", false}}},
      {30319, true, summer, {{1, 35, 30320, 1, "", false}, {36, 78, 30309, 1, "", false}, {79, 80, 40126, 1, "", false}, {81, 100, 30321, 1, "", false}}},
      {30320, true, summer,
       {{1, 2, 40004, 1, "玩家" + n + "通过开启雪人秘宝获得：五阶升级石*1", true},
        {3, 62, 40011, 1, "", false}, {63, 80, 30311, 1, "", false}, {81, 100, 30321, 1, "", false}}},
      {30328, true, 0,
       {{1, 500, 40053, 1, "", false}, {501, 950, 30309, 1, "", false}, {951, 965, 30311, 1, "", false},
        {966, 985, 40002, 1, "", false}, {986, 990, 40004, 1, "", false}, {991, 995, 40126, 1, "", false},
        {996, 998, 40127, 1, "", false}, {999, 1000, 80004, 1, "", false}}},
      {30338, true, 0,
       {{1, 4, 80001, 1, n + "通过国庆小福袋开出百鸟朝凤(1档)*1！", false}, {5, 39, 40053, 1, "", false},
        {40, 69, 40011, 1, "", false}, {70, 99, 30309, 1, "", false},
        {100, 100, 30339, 1, n + "通过国庆小福袋开出国庆至尊礼包*1！", false}}},
      {30339, true, 0,
       {{1, 90, 40011, 2, "", false}, {91, 91, 40015, 1, n + "通过国庆至尊礼包开出战神晶魄*1！", false},
        {92, 93, 40004, 1, n + "通过国庆至尊礼包开出五级灵石*1！", false},
        {94, 95, 80004, 1, n + "通过国庆至尊礼包开出粉翼彩蝶(4档)*1！", false},
        {96, 100, 30311, 1, n + "通过国庆至尊礼包开出5级魂石袋*1！", false}}},
      {30340, true, 0, {{1, 95, 40053, 1, "", false}, {96, 100, 40053, 10, n + "通过宠物小福袋开出宠物项圈*10！", false}}},
      {30341, true, 0, {{1, 90, 40053, 50, "", false}, {91, 100, 40053, 100, n + "通过宠物大福袋开出宠物项圈*100！", false}}},
      {30342, true, 0, {{1, 94, 40011, 1, "", false}, {95, 100, 40011, 10, n + "通过灵魂石小福袋开出灵魂石*10！", false}}},
      {30343, true, 0, {{1, 99, 40011, 20, "", false}, {100, 100, 40011, 40, n + "通过灵魂石大福袋开出灵魂石*40！", false}}},
      {30344, true, 0, {{1, 99, 40053, 1, "", false}, {100, 100, 30211, 1, n + "通过宠物福袋开出宠物金蚕王*1！", false}}},
      {30349, true, 0, {{1, 95, 40011, 1, "", false}, {96, 100, 40011, 2, "", false}}},
      {30353, true, 0, {{1, 85, 80001, 1, "", false}, {86, 100, 80001, 2, "", false}}},
      {30354, true, 0, {{1, 90, 80002, 1, "", false}, {91, 100, 80002, 2, "", false}}},
      {30355, true, 0, {{1, 90, 80004, 1, "", false}, {91, 100, 80004, 2, "", false}}},
      {30357, true, 0,
       {{1, 26, 3, 10, "", false}, {27, 31, 3, 20, "", false}, {32, 32, 3, 88, n + "通过元宝开开乐礼包开出88元宝!", true},
        {33, 99, 3, 1, "", false}, {100, 100, 30358, 1, n + "通过元宝开开乐礼包开出元宝开开乐大礼包!", true}}},
      {30358, true, 0,
       {{1, 22, 3, 100, "", false}, {23, 32, 3, 200, "", false}, {33, 99, 3, 10, "", false},
        {100, 100, 3, 500, n + "通过元宝开开乐大礼包礼包开出500元宝!", true}}},
      {30364, false, 0,
       {{1, 330, 30310, 1, "", false}, {331, 930, 30311, 1, "", false},
        {931, 990, 30312, 1, n + "通过魂石福袋开出6级魂石袋*1!", true},
        {991, 999, 30313, 1, n + "通过魂石福袋开出7级魂石袋*1!", true},
        {1000, 1000, 30314, 1, n + "通过魂石福袋开出8级魂石袋*1!", true}}},
      {30380, true, 0,
       {{1, 9, 30350, 1, "", false}, {10, 10, 80004, 1, "", false}, {11, 40, 30310, 1, "", false},
        {41, 80, 40011, 5, "", false}, {81, 100, 30163, 1, "", false}}},
      {30438, true, 0,
       {{1, 1, 40143, 1, "玩家" + n + "通过开启金蛋箱获得：磐龙许愿盒*1", true}, {2, 90, 30166, 1, "", false},
        {91, 160, 30051, 1, "", false}, {161, 230, 39043, 1, "", false}, {231, 300, 40012, 1, "", false},
        {301, 370, 40042, 1, "", false}, {371, 440, 30206, 1, "", false}, {441, 530, 30060, 1, "", false},
        {531, 580, 40077, 1, "", false}, {581, 650, 40011, 1, "", false}, {651, 720, 40053, 1, "", false},
        {721, 810, 40016, 1, "", false}, {811, 860, 40071, 1, "", false}, {861, 940, 30094, 1, "", false},
        {941, 970, 40004, 1, "玩家" + n + "通过开启金蛋获得：五阶升级石*1", true}}},
  };
  for (const Bag& bag : bags) {
    for (const Tier& t : bag.tiers) {
      for (int64_t d : {t.first, t.last}) {
        const std::string what = std::to_string(bag.id) + " draw " + std::to_string(d);
        // Room for a prize of two stacks; the cell test is below.
        SimEntity& p = player({.name = "Ann", .bag_cells = 4});
        server.random().script_ints({d});
        EXPECT_EQ(use(p, bag.id), Error::Success) << what;
        // Gold comes as the currency; an item with the bag's binding.
        const Got want = t.sid == 3 ? cur("gold", t.count, bag.reason)
                                    : Got{bag.bound ? "bind_item" : "item", t.sid, t.count, bag.reason};
        // Compares the whole list, so a second prize beside the expected one would fail too.
        EXPECT_EQ(gains(), std::vector<Got>{want}) << what;
        const auto notes = since("syncFloatMessage");
        // A tier without a text demands silence; a message for a common prize is an error.
        if (t.note.empty()) {
          EXPECT_TRUE(notes.empty()) << what;
          continue;
        }
        // Guards the index below: without it a missing message would read past an empty vector.
        ASSERT_EQ(notes.size(), 1u) << what;
        EXPECT_EQ(notes[0].text, t.note) << what;
        // After the grant: the ledger already holds it when the text goes out.
        EXPECT_EQ(notes[0].ledger_at > ledger_from, t.after) << what;
      }
    }
  }
  // No cell: refused with no draw; 30358 and 30321 need none.
  SimEntity& full = with_free(0);
  const ItemIid iid = give(full, 30328);
  const std::string before = state(full);
  EXPECT_EQ(use_iid(full, iid), Error::Item_BagisFull);
  EXPECT_EQ(state(full), before);
  SimEntity& gold_bag = with_free(0);
  // Draw 100 falls into the last tier of 30358, 500 gold, which needs no cell.
  server.random().script_ints({100});
  EXPECT_EQ(use(gold_bag, 30358), Error::Success);
  EXPECT_EQ(gains(), std::vector<Got>{cur("gold", 500)});
  SimEntity& money_bag = with_free(0);
  EXPECT_EQ(use(money_bag, 30321), Error::Success);
  EXPECT_EQ(gains(), std::vector<Got>{cur("money", 20000, summer)});
}

// ---- potions, genes, charms and pets

TEST_F(UseFamilies, InstantPotionsShareOneCooldown) {
  SimEntity& p = player();
  p.combat()->set_vitals(100000, 100000);
  // Taking 50000 off both values leaves room above, so that the restored amounts show in full and
  // are not cut at a maximum.
  p.combat()->updateHP(-50000);
  p.combat()->updateMP(-50000);
  // Read beside state(), which holds neither of these two values.
  auto vitals = [&] { return std::pair(p.combat()->getHP(), p.combat()->getProps(4)); };
  // A player who never drank one may drink at once.
  const double hp0 = p.combat()->getHP();
  EXPECT_EQ(use(p, 39008), Error::Success);
  EXPECT_EQ(p.combat()->getHP(), hp0 + 720);
  // The stamp is the time of the drink, not the time at which the cooldown ends. The next two
  // checks demand that it stays in memory: it is neither saved nor sent to the client.
  EXPECT_EQ(p.getProps(value_of(EntityProp::attr_usemedicine_cd)), kNow);
  EXPECT_FALSE(p.props().saved(value_of(EntityProp::attr_usemedicine_cd)));
  EXPECT_FALSE(p.props().synced(value_of(EntityProp::attr_usemedicine_cd)));
  // One second later any potion is refused; two seconds later 39014 restores 1920 and 1200.
  server.set_unix_time(kNow + 1);
  const ItemIid iid = give(p, 39014);
  const std::string before = state(p);
  // Taken just before the refused use. The later success is measured against it too, so a refusal
  // that healed a little would show up twice.
  const auto v1 = vitals();
  EXPECT_EQ(use_iid(p, iid), Error::Item_MedicineCDLocked);
  EXPECT_EQ(state(p), before);
  EXPECT_EQ(vitals(), v1);
  server.set_unix_time(kNow + 2);
  // Uses the very unit that was refused a second ago. At 1 second after the stamp the answer is a
  // refusal, at 2 seconds a success, so the border lies between them.
  EXPECT_EQ(use_iid(p, iid), Error::Success);
  EXPECT_EQ(p.combat()->getHP(), v1.first + 1920);
  EXPECT_EQ(p.getItemCount(39014), 0);
  // No combat system: refused before the stamp.
  SimEntity& q = player();
  // The cooldown stamp is part of state(), so a hook that stamped first and noticed the missing
  // combat system afterwards would fail the comparison below.
  q.drop_combat();
  const ItemIid qi = give(q, 39043);
  const std::string q_before = state(q);
  EXPECT_EQ(use_iid(q, qi), Error::InvalidEntity);
  EXPECT_EQ(state(q), q_before);
}

TEST_F(UseFamilies, GeneItemsAddTheirPairedGene) {
  // Item ids and gene ids are separate numbers that may coincide: 39004 is the gene of item 39015
  // in the first pair and an item with gene 39010 in the second.
  const std::pair<ItemSid, int32_t> cases[] = {{39015, 39004}, {39004, 39010}, {30005, 39024}, {30004, 39026},
                                               {30165, 39032}, {39038, 39050}, {39037, 39018}, {39027, 39054}};
  for (const auto& [sid, gene] : cases) {
    SimEntity& p = player();
    EXPECT_EQ(use(p, sid), Error::Success) << sid;
    EXPECT_TRUE(p.has_gene(gene)) << sid;
    // Exactly one gene, so an item that adds a further one beside its pair fails.
    EXPECT_EQ(p.genes().size(), 1u) << sid;
    EXPECT_EQ(p.getItemCount(sid), 0) << sid;
  }
}

TEST_F(UseFamilies, BonfireCharmsOnlyWhileTheBonfireRuns) {
  SimEntity& p = player();
  const ItemIid iid = give(p, 30053);
  const std::string before = state(p);
  // The same charm is refused now and used after the event has started, which shows that the
  // refusal did not spend it.
  EXPECT_EQ(use_iid(p, iid), Error::InvalidEntity);
  EXPECT_EQ(state(p), before);
  // A test entry for the bonfire whose start makes the run active.
  layer.hooks().gdEventExtension.add(2).onStart = [](int, const Table&) { return true; };
  server.start_event(2, kNow + 600);
  EXPECT_EQ(use_iid(p, iid), Error::Success);
  EXPECT_TRUE(p.has_gene(39038));
  EXPECT_EQ(use(p, 30052), Error::Success);
  EXPECT_TRUE(p.has_gene(39037));
}

TEST_F(UseFamilies, PetItems) {
  SimEntity& p = player();
  EXPECT_EQ(use(p, 38001), Error::Success);
  EXPECT_EQ(p.pets().count(10001), 1u);
  // Only an imprisoned pet of this very player is freed; the item stays otherwise.
  SimEntity& other = player();
  // Pet 77 is imprisoned too, but belongs to the other player; that makes the first row below a
  // test of ownership and not just of imprisonment.
  other.imprison_pet(77);
  p.imprison_pet(55);
  struct Case {
    double rid;
    Error told;
  };
  // The four rows depend on their order: 77 is another player's pet, 56 is nobody's, 55 is the
  // player's own and gets freed, and the second 55 fails because it is free by then.
  for (const Case& c : {Case{77, Error::InvalidEntity}, Case{56, Error::InvalidEntity}, Case{55, Error::Success},
                        Case{55, Error::InvalidEntity}}) {
    const ItemIid iid = give(p, 38002);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid, c.rid), c.told) << c.rid;
    if (c.told == Error::Success) EXPECT_EQ(since("releaseImprisonPet").size(), 1u);
    else EXPECT_EQ(state(p), before) << c.rid;
    // A refused item is still in the bag. It is removed so that the next row starts with the one
    // unit it gives.
    if (c.told != Error::Success) p.rmvItemExactly(iid);
  }
  EXPECT_TRUE(other.pet_imprisoned(77));
  EXPECT_FALSE(p.pet_imprisoned(55));
}

// ---- guild items

TEST_F(UseFamilies, GuildFund) {
  SimEntity& p = player();
  const ItemIid iid = give(p, 30062);
  const std::string before = state(p);
  // The refusal comes before the player joins a guild, and the same unit is used again afterwards.
  EXPECT_EQ(use_iid(p, iid), Error::err_guild_noguild);
  EXPECT_EQ(state(p), before);
  sim::SimGuild& g = server.add_guild(7, "g");
  server.join_guild(p, g);
  const PropId money = value_of(GuildProp::guild_money);
  // Starting from 5 instead of 0 shows that the fund is added to and not overwritten: 5 + 100000 =
  // 100005.
  g.setProps(money, 5);
  EXPECT_EQ(use_iid(p, iid), Error::Success);
  EXPECT_EQ(g.getProps(money), 100005);
  // The new amount must reach the saved and the synced copy as well, not just the live property.
  EXPECT_EQ(g.props().saved(money), 100005);
  EXPECT_EQ(g.props().synced(money), 100005);
  const auto contributed = since("addGuildContribution");
  ASSERT_EQ(contributed.size(), 1u);
  EXPECT_EQ(contributed[0].data, (std::vector<Value>{Value(10.0), Value(true)}));
}

TEST_F(UseFamilies, GuildCallOnlyFromFieldMaps) {
  SimEntity& p = player({.map = 2});
  sim::SimGuild& g = server.add_guild(7, "g");
  server.join_guild(p, g);
  // A second member on another map, so that the guild has somebody besides the caller.
  SimEntity& mate = player({.map = 3});
  server.join_guild(mate, g);
  EXPECT_EQ(use(p, 30028), Error::Success);
  EXPECT_EQ(since("sendFuncMsg").size(), 1u);
  // Within 30 s the call answers its cooldown and the item stays.
  server.set_unix_time(kNow + 30);
  const ItemIid iid = give(p, 30028);
  EXPECT_EQ(use_iid(p, iid), Error::StillInCD);
  EXPECT_EQ(p.getItemCount(30028), 1);
  // A dungeon is no field map.
  SimEntity& in_dungeon = player({.map = 1000});
  const ItemIid d = give(in_dungeon, 30028);
  const std::string before = state(in_dungeon);
  EXPECT_EQ(use_iid(in_dungeon, d), Error::InvalidScene);
  EXPECT_EQ(state(in_dungeon), before);
}

// ---- seeds, fruits, luck potions, tear gas

TEST_F(UseFamilies, SeedsAndFruits) {
  // A seed with a full bag: the product is lost and the seed used up, as the rule states.
  SimEntity& p = with_free(0);
  EXPECT_EQ(use(p, 30232), Error::Success);
  EXPECT_EQ(p.getItemCount(30232), 0);
  EXPECT_EQ(p.getItemCount(39029), 0);
  // A seed bag tests its cell.
  const ItemIid bag = give(p, 30230);
  EXPECT_EQ(use_iid(p, bag), Error::Item_BagisFull);
  EXPECT_EQ(p.getItemCount(30230), 1);
  // The money fruit at all-minimum and all-maximum draws.
  for (const auto& [draw, money] : {std::pair<int64_t, double>{1, 1001}, {59000, 60000}}) {
    SimEntity& q = player();
    server.random().script_ints({draw, draw, draw, draw, draw, draw, draw, draw, draw, draw});
    EXPECT_EQ(use(q, 30049), Error::Success);
    EXPECT_EQ(gains(), std::vector<Got>{cur("money", money)});
  }
  // Gene fruits in their order.
  SimEntity& q = player();
  EXPECT_EQ(use(q, 30047), Error::Success);
  for (int32_t gene : {40204, 40205, 40206}) EXPECT_TRUE(q.has_gene(gene)) << gene;
}

TEST_F(UseFamilies, LuckPotionsAttachAndDetach) {
  // The property id comes from the server's constants, so the test follows them if the number
  // changes.
  const int32_t luck = server.constants().Combat.prop_Luck;
  SimEntity& p = player();
  // The bonus is measured against the player's own starting value, not against 0.
  const double base = p.combat()->getProps(luck);
  EXPECT_EQ(use(p, 30020), Error::Success);
  EXPECT_TRUE(p.has_gene(39059));
  EXPECT_EQ(p.combat()->getProps(luck), base + 1);
  // A refresh attaches nothing new.
  EXPECT_EQ(use(p, 30020), Error::Success);
  // If the refresh attached the bonus again, the value would be base + 2 here.
  EXPECT_EQ(p.combat()->getProps(luck), base + 1);
  // 30026 replaces 30020's gene in its group: 30020's bonus leaves, 30026's comes.
  EXPECT_EQ(use(p, 30026), Error::Success);
  EXPECT_FALSE(p.has_gene(39059));
  // The bonus of 5 stands alone. Had the old one stayed, the value would be base + 6, and one
  // point would remain after the gene is gone.
  EXPECT_EQ(p.combat()->getProps(luck), base + 5);
  p.rmvGene(39060);
  EXPECT_EQ(p.combat()->getProps(luck), base);
  // Removes a gene that is no longer there. A detach that ran without checking would subtract the
  // 5 again and end at base - 5.
  p.rmvGene(39060);
  EXPECT_EQ(p.combat()->getProps(luck), base);
}

TEST_F(UseFamilies, TearGasInTheRoyalCityOnly) {
  struct Case {
    server::MapId map;  // 0: no scene
    Error told;
  };
  for (const Case& c : {Case{2, Error::Success}, Case{3, Error::InvalidScene}}) {
    SimEntity& p = player({.map = c.map});
    const ItemIid iid = give(p, 30221);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.map;
    if (c.told == Error::Success) {
      const auto cast = since("useItemSkill");
      ASSERT_EQ(cast.size(), 1u);
      // The cast carries the skill id and the id of the player who used the item.
      EXPECT_EQ(cast[0].data, (std::vector<Value>{Value(2021), Value(static_cast<double>(p.getID()))}));
    } else {
      EXPECT_EQ(state(p), before);
    }
  }
  // With no scene the hook casts as well.
  SimEntity& p = player();
  // Logging off takes the scene away. The hook is then called directly with no item given, so
  // mark() must be called by hand to hide the earlier entries.
  server.log_off(p);
  mark();
  EXPECT_EQ(call(layer.hooks().gdItemExtension, 30220, &ItemHooks::onUse, p, 0.0, int64_t{1}), Error::Success);
  EXPECT_EQ(since("useItemSkill").size(), 1u);
}

// ---- boxes, halves, PK pill, titles

TEST_F(UseFamilies, DailyBox) {
  struct Case {
    // The low draws lead to a group that needs a second draw to pick the member: 10 followed by 2
    // gives 30145. A second of 0 means that the first draw decides alone.
    int64_t draw, second;
    ItemSid prize;
  };
  // Several prizes are run at both ends of a range: 11 and 25 both give 40046, while 26 already
  // gives 40060.
  const Case cases[] = {{1, 1, 30144}, {10, 2, 30145}, {11, 0, 40046}, {25, 0, 40046}, {26, 0, 40060},
                        {55, 0, 30000}, {56, 0, 30052}, {85, 0, 40045}, {90, 0, 40052}, {91, 0, 40050},
                        {96, 0, 40116}, {97, 0, 30017}, {100, 0, 30017}};
  for (const Case& c : cases) {
    SimEntity& p = with_free(1);
    if (c.second) server.random().script_ints({c.draw, c.second});
    else server.random().script_ints({c.draw});
    EXPECT_EQ(use(p, 30027), Error::Success) << c.draw;
    EXPECT_EQ(gains(), std::vector<Got>{u(c.prize)}) << c.draw;
  }
}

TEST_F(UseFamilies, MysteryEggHalves) {
  struct Case {
    const char* what;
    // The held kinds take one cell each. After a success one unit of 30301 and one of 39008 are
    // gone, together with the used 30300.
    std::vector<std::pair<ItemSid, int64_t>> held;  // beside the used 30300
    int32_t free;
    Error told;
    std::vector<std::pair<ItemSid, int64_t>> after;  // 30300, 30301, 39008, 30302
  };
  const Case cases[] = {
      {"two 30301", {{30301, 2}, {39008, 1}}, 1, Error::Success, {{30300, 0}, {30301, 1}, {39008, 0}, {30302, 1}}},
      {"no 30301", {{39008, 1}}, 1, Error::NotEnoughItem, {{30300, 1}, {30301, 0}, {39008, 1}, {30302, 0}}},
      {"a full bag keeps the ingredients", {{30301, 1}, {39008, 1}}, 0, Error::Item_BagisFull,
       {{30300, 1}, {30301, 1}, {39008, 1}, {30302, 0}}},
  };
  for (const Case& c : cases) {
    // Cells for the held kinds, one for the used half, and the free ones: the first row gets 2 + 1
    // + 1 = 4.
    SimEntity& p = player({.bag_cells = static_cast<int32_t>(c.held.size()) + 1 + c.free});
    for (const auto& [sid, n] : c.held) p.addBindItem(sid, n);
    const ItemIid iid = give(p, 30300);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.what;
    // In the full-bag row the ingredients would free cells by being consumed, but the room is
    // tested before that, so the counts stay at one each.
    for (const auto& [sid, n] : c.after) EXPECT_EQ(p.getItemCount(sid), n) << c.what << " " << sid;
    if (c.told != Error::Success) EXPECT_EQ(state(p), before) << c.what;
    else EXPECT_EQ(gains(), std::vector<Got>{u(30302)}) << c.what;
  }
}

TEST_F(UseFamilies, PkPill) {
  const PropId pk = value_of(EntityProp::attr_pkvalue);
  SimEntity& p = player();
  // 49 is the highest value that is still refused and 50 the lowest that works. The pill is not
  // wasted on the refusal.
  p.setProps(pk, 49);
  const ItemIid iid = give(p, 30293);
  const std::string before = state(p);
  EXPECT_EQ(use_iid(p, iid), Error::NeedUseIt);
  EXPECT_EQ(state(p), before);
  p.setProps(pk, 50);
  EXPECT_EQ(use_iid(p, iid), Error::Success);
  // The value drops to 0 and not by a fixed amount, and the saved and synced copies follow.
  EXPECT_EQ(p.getProps(pk), 0);
  EXPECT_EQ(p.props().saved(pk), 0);
  EXPECT_EQ(p.props().synced(pk), 0);
}

TEST_F(UseFamilies, TitleItems) {
  struct Case {
    ItemSid item;
    int32_t gender;
    Error told;
    int32_t title;  // 0: none granted
  };
  // The gender rows show both sides: 30297 grants its title to gender 2, while 30296 refuses that
  // gender and 30298 refuses gender 1.
  const Case cases[] = {{30294, 2, Error::Success, 12}, {30295, 1, Error::Success, 13}, {30297, 2, Error::Success, 13},
                        {30296, 2, Error::Item_NoMatchGender, 0}, {30298, 1, Error::Item_NoMatchGender, 0}};
  for (const Case& c : cases) {
    SimEntity& p = player({.gender = c.gender});
    const ItemIid iid = give(p, c.item);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.item;
    // A refusal for gender must not push the titles either, unlike the refusal for a title already
    // owned further down.
    EXPECT_EQ(since("HeadTitle.syncAndSaveHas").size(), c.title ? 1u : 0u) << c.item;
    if (c.title) EXPECT_EQ(p.titles().count(c.title), 1u) << c.item;
    else EXPECT_EQ(state(p), before) << c.item;
  }
  // A title already owned is refused, the item stays, and the owned titles are still pushed.
  SimEntity& p = player();
  EXPECT_EQ(use(p, 30295), Error::Success);
  // give() sets a new mark, so the push counted below belongs to the second, refused use.
  const ItemIid again = give(p, 30295);
  EXPECT_EQ(use_iid(p, again), Error::AlreadyGet);
  EXPECT_EQ(p.getItemCount(30295), 1);
  const auto pushed = since("HeadTitle.syncAndSaveHas");
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].data, std::vector<Value>{Value(13)});
}

TEST_F(UseFamilies, SmallBoxItems) {
  SimEntity& p = player();
  EXPECT_EQ(use(p, 30299), Error::Success);
  EXPECT_EQ(gains(), std::vector<Got>{cur("gold", 5)});
  EXPECT_EQ(use(p, 30044), Error::Success);
  // 30044 gives nothing and is still used up. That is a success with an empty gain list, not a
  // refusal.
  EXPECT_EQ(gains(), std::vector<Got>{});
  EXPECT_EQ(p.getItemCount(30044), 0);
  // The egg: the treasure-hunt loot with its reason.
  EXPECT_EQ(use(p, 30302), Error::Success);
  // The loot varies, so just the reason of what arrived is fixed.
  for (const Got& g : gains()) EXPECT_EQ(g.reason, r(Opcode::Op_UseItem));
}

// ---- soul-stone bags and the rebirth pack

TEST_F(UseFamilies, SoulStoneBags) {
  struct Case {
    ItemSid bag;
    int64_t draw, member;  // member: the draw inside the group of three (0: none)
    ItemSid stone;
  };
  // Some draws name the stone directly and others lead to a group of three: for 30307, draw 1
  // gives 10007 at once, while draw 5 asks for a second one and its 3 gives 10013.
  const Case cases[] = {{30307, 1, 0, 10007}, {30307, 5, 3, 10013}, {30345, 4, 0, 10087},
                        {30345, 5, 1, 10088}, {30348, 1, 0, 10105}, {30348, 5, 3, 10111}};
  for (const Case& c : cases) {
    // The stone takes over the binding of its bag, so each row runs with a bound and an unbound
    // one.
    for (bool bound : {true, false}) {
      // Exactly one free cell: the bag gives its stone and leaves.
      SimEntity& p = with_free(1);
      if (c.member) server.random().script_ints({c.draw, c.member});
      else server.random().script_ints({c.draw});
      EXPECT_EQ(use(p, c.bag, 0, !bound), Error::Success) << c.bag;
      EXPECT_EQ(gains(), std::vector<Got>{bound ? b(c.stone) : u(c.stone)}) << c.bag;
      EXPECT_EQ(p.getItemCount(c.bag), 0) << c.bag;
    }
  }
  // A bound and an unbound bag side by side: each use removes exactly itself.
  SimEntity& p = with_free(3);
  p.addBindItem(30311, 1);
  const ItemIid bound_bag = p.getItemLastAdd()->getIID();
  p.addItem(30311, 1);
  const ItemIid free_bag = p.getItemLastAdd()->getIID();
  mark();
  EXPECT_EQ(use_iid(p, free_bag), Error::Success);
  EXPECT_EQ(p.bag_item(free_bag), nullptr);
  ASSERT_NE(p.bag_item(bound_bag), nullptr);
  EXPECT_EQ(gains().at(0).what, "item");
  // Marks again, because neither use goes through give(). Otherwise gains().at(0) would still be
  // the stone of the first use.
  mark();
  EXPECT_EQ(use_iid(p, bound_bag), Error::Success);
  EXPECT_EQ(p.bag_item(bound_bag), nullptr);
  EXPECT_EQ(gains().at(0).what, "bind_item");
  // No free cell: the bag stays.
  SimEntity& full = with_free(0);
  const ItemIid iid = give(full, 30307);
  const std::string before = state(full);
  EXPECT_EQ(use_iid(full, iid), Error::Item_BagisFull);
  EXPECT_EQ(state(full), before);
}

TEST_F(UseFamilies, RebirthPack) {
  struct Case {
    const char* what;
    int32_t level, reborn, career, gender;
    int64_t draw;
    Error told;
    ItemSid piece;
  };
  // Level 60 is enough by itself, and 59 is enough with one rebirth. The same draw, 3, gives 60113
  // to a woman and 60112 to a man. A career outside 1 to 3 answers Unknown and keeps the pack,
  // whereas the random pack 30260 succeeds for it and is used up.
  const Case cases[] = {
      {"59 with a rebirth", 59, 1, 1, 2, 3, Error::Success, 60113},
      {"59 without", 59, 0, 1, 2, 3, Error::NotEnoughLevel, 0},
      {"60 needs none", 60, 0, 1, 1, 3, Error::Success, 60112},
      {"taoist woman", 60, 0, 3, 2, 8, Error::Success, 60058},
      {"a career outside 1 to 3", 60, 0, 4, 1, 1, Error::Unknown, 0},
  };
  for (const Case& c : cases) {
    SimEntity& p = with_free(1, c.career, c.gender, c.level);
    p.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    // Rows that expect a refusal prepare no draw, since they should end before one is made.
    if (c.piece) server.random().script_ints({c.draw});
    const ItemIid iid = give(p, 30359);
    const std::string before = state(p);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.what;
    // A success must yield exactly one unbound piece; a refusal must leave the pack in the bag and
    // the state untouched.
    if (c.piece) EXPECT_EQ(gains(), std::vector<Got>{u(c.piece)}) << c.what;
    else EXPECT_EQ(state(p), before) << c.what;
  }
}

}  // namespace
}  // namespace rpg::server
