// Gold bowls, the guaranteed-prize chests and the wish box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;

// Plays the gold bowls, the counted chests and the wish box through the client's use entry and
// checks the prize together with the counter that steers it. A claim sets the server day first and
// then uses the bowl; the fixture marks the ledger inside that use, so the gains read afterwards
// belong to the last use alone. Chest draws are scripted before the use, one value per call in the
// order they are consumed. Counters are checked three ways: the live value, the saved copy and,
// for the chests, that nothing was pushed to the client.
constexpr EventId kSmallGold = 302;
// Event Y counts the claims made, and X holds the day the bowl counts from.
constexpr EventId kBigGold = 301;

struct PrizeItems : ItemFamilies {
  // A claim of the bowl held as `iid` on server day `day`.
  Error claim(sim::SimEntity& p, ItemIid iid, int64_t day) {
    // The day has to be set before the use, and it stays in force for later uses until it is set
    // again.
    server.controls().set_beginday(day);
    return use_iid(p, iid);
  }
  // Sums both signs, so gold taken away during the claim would lower the result; a refused claim
  // gives 0.
  double gold_gained() const {
    double g = 0;
    for (const Gain& x : changes())
      if (x.what == "gold") g += x.delta;
    return g;
  }
};

TEST_F(PrizeItems, SmallBowlTimeline) {
  sim::SimEntity& p = player();
  p.setEventDataX(kSmallGold, 2);
  const ItemIid bowl = give(p, 30304);
  struct Step {
    int64_t day;
    Error told;
    double gold;
  };
  // The number of claims allowed is the days passed since X plus one, at most five. On day 2 with
  // X = 2 that is one, so the second claim is refused. On day 6 it is five, so the four missed
  // claims can all be made on that one day.
  const Step steps[] = {
      {2, Error::Success, 128},  // bowlnoneedrmv: the client sees a use that counted
      {2, Error::goldbowltodayhasget, 0},
      {6, Error::Success, 88},
      {6, Error::Success, 88},
      {6, Error::Success, 88},
      {6, Error::Success, 88},  // the fifth: the bowl is used up
  };
  double claims = 0;
  for (const Step& s : steps) {
    server.clear_log();
    const double before = claims;
    EXPECT_EQ(claim(p, bowl, s.day), s.told) << "claim " << before + 1 << " on day " << s.day;
    EXPECT_EQ(gold_gained(), s.gold);
    if (s.gold > 0) ++claims;
    // The line is written for refused claims too and shows the count before the claim: the refused
    // second step logs a count of 1 and a difference of 0.
    EXPECT_EQ(server.info_lines(), std::vector<std::string>{"小聚宝盆 cnt = " + number_to_text(before) +
                                                            "! max - min = " + number_to_text(s.day - 2)});
    EXPECT_EQ(p.getEventDataY(kSmallGold), claims);
    EXPECT_EQ(p.event_data().saved(kSmallGold).value_or(EventData{}).y, claims);
    EXPECT_EQ(p.getEventDataX(kSmallGold), 2);
  }
  EXPECT_EQ(p.getItemCount(30304), 0);
  // The limit belongs to the event and not to the bowl: on day 9 enough days have passed, but Y is
  // already 5, so a new bowl gives nothing.
  EXPECT_EQ(claim(p, give(p, 30304), 9), Error::goldbowltodayhasget);
}

// X is left at 0, so day 3 allows 3 - 0 + 1 = 4 claims: 888 for the first, then three of 188. The
// next one is refused and the bowl stays in the bag.
TEST_F(PrizeItems, BigBowlWithoutAPurchaseDayCountsFromDayZero) {
  sim::SimEntity& p = player();
  const ItemIid bowl = give(p, 30305);
  EXPECT_EQ(claim(p, bowl, 3), Error::Success);
  EXPECT_EQ(gold_gained(), 888);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(claim(p, bowl, 3), Error::Success);
    EXPECT_EQ(gold_gained(), 188);
  }
  EXPECT_EQ(claim(p, bowl, 3), Error::goldbowltodayhasget);
  EXPECT_EQ(p.getItemCount(30305), 1);
  EXPECT_EQ(p.getEventDataY(kBigGold), 4);
}

TEST_F(PrizeItems, WishChestCounter) {
  const PropId counter = value_of(EntityProp::attr_plbx_data);
  struct Case {
    double before;
    std::vector<double> draws;
    ItemSid prize;
    double after;
  };
  // A counter of 9 is still too low for the top prize: the 0.99 is discarded and the second draw
  // decides. At 10 the same 0.99 gives 40143 and sets the counter to 0. At 89 the prize is forced,
  // so even a draw of 0.1 gives it. Other results add one.
  const Case cases[] = {
      {9, {0.99, 0.5}, 10028, 10}, {9, {0.985, 0.1}, 30161, 10}, {10, {0.99}, 40143, 0},
      {10, {0.9}, 40126, 11},      {88, {0.3}, 30161, 89},        {89, {0.1}, 40143, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    p.setProps(counter, c.before);
    for (double r : c.draws) server.random().script_reals({r});
    EXPECT_EQ(use(p, 30306), Error::Success) << c.before;
    EXPECT_EQ(gains(), (std::vector<Gain>{{"bind_item", c.prize, 1}})) << c.before;
    EXPECT_EQ(p.getProps(counter), c.after) << c.before;
    EXPECT_EQ(p.props().saved(counter), c.after) << c.before;
    EXPECT_FALSE(p.props().synced(counter)) << c.before;
  }
}

TEST_F(PrizeItems, CountedChests) {
  struct Case {
    const char* what;
    ItemSid chest;
    EntityProp counter;
    double before;
    std::vector<int64_t> draws;
    Gain prize;
    double after;
    std::string said;  // after the name
    bool said_before;
  };
  const Gain gold{"gold", 0, 10000};
  // For 30337 draws from 997 up mean gold, but only once the counter is above 50: at 50 the 997 is
  // drawn again, at 51 it pays. A counter of 400 forces gold whatever the draw. 30356 holds gold
  // back up to 300 and never forces it. Gold sets the counter to 1, not 0; other prizes add one.
  const Case cases[] = {
      {"held back at 50", 30337, EntityProp::gqbx_get_count, 50, {997, 5}, {"bind_item", 40053, 1}, 51, "", false},
      {"may come at 51", 30337, EntityProp::gqbx_get_count, 51, {997}, gold, 1, "通过国庆宝箱开出10000元宝！", true},
      {"tier edges", 30337, EntityProp::gqbx_get_count, 60, {996}, {"bind_item", 80001, 1}, 61, "", false},
      {"forced at 400", 30337, EntityProp::gqbx_get_count, 400, {5}, gold, 1, "通过国庆宝箱开出10000元宝！", true},
      {"by chance at 200", 30337, EntityProp::gqbx_get_count, 200, {1000}, gold, 1, "通过国庆宝箱开出10000元宝！", true},
      {"held back at 300", 30356, EntityProp::cjzzlb_get_count, 300, {999, 997}, {"bind_item", 30164, 1}, 301,
       "通过冲级至尊大礼包开出10倍经验神符(8小时)*1!", false},
      {"may come at 301", 30356, EntityProp::cjzzlb_get_count, 301, {999}, gold, 1, "通过冲级至尊大礼包开出10000元宝!",
       true},
      {"the 8-fold rune", 30356, EntityProp::cjzzlb_get_count, 0, {961}, {"bind_item", 30163, 1}, 1,
       "通过冲级至尊大礼包开出8倍经验神符(8小时)*1!", false},
      {"never forced", 30356, EntityProp::cjzzlb_get_count, 5000, {960}, {"bind_item", 30162, 1}, 5001, "", false},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.name = "阿青"});
    const PropId counter = value_of(c.counter);
    p.setProps(counter, c.before);
    for (int64_t d : c.draws) server.random().script_ints({d});
    // Must come before the use, which takes the ledger's size as its mark; it also drops the
    // announcements of earlier cases.
    server.journal().clear();
    EXPECT_EQ(use(p, c.chest), Error::Success) << c.what;
    EXPECT_EQ(gains(), std::vector<Gain>{c.prize}) << c.what;
    EXPECT_EQ(p.getProps(counter), c.after) << c.what;
    EXPECT_EQ(p.props().saved(counter), c.after) << c.what;
    EXPECT_FALSE(p.props().synced(counter)) << c.what;
    const auto said = server.journal().of(JournalEntry::Kind::Float);
    if (c.said.empty()) {
      EXPECT_TRUE(said.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(said.size(), 1u) << c.what;
    EXPECT_EQ(said[0].text, "阿青" + c.said) << c.what;
    // Before the grant: no change of the prize yet when the line went out.
    const auto& ledger = server.journal().ledger();
    // The gold line goes out before its grant and the rune lines after theirs. ledger_at tells how
    // long the ledger was when the line was sent, so the scan covers just the changes made before
    // it.
    bool granted_before = false;
    for (size_t i = mark; i < said[0].ledger_at && i < ledger.size(); ++i)
      if (ledger[i].delta > 0) granted_before = true;
    EXPECT_EQ(granted_before, !c.said_before) << c.what;
  }
}

TEST_F(PrizeItems, FullBagsRefuseAndKeepTheCounters) {
  for (ItemSid chest : {30306, 30337, 30356, 40143}) {
    // The chest itself takes the only cell, which leaves none free for a prize.
    sim::SimEntity& p = player({.bag_cells = 1});
    p.setProps(value_of(EntityProp::gqbx_get_count), 7);
    EXPECT_EQ(use(p, chest, 60182), Error::Item_BagisFull) << chest;
    EXPECT_TRUE(gains().empty()) << chest;
    EXPECT_EQ(p.getItemCount(chest), 1) << chest;
    // The refusal must come before the counting step: a chest that counted first would leave 8
    // here.
    EXPECT_EQ(p.getProps(value_of(EntityProp::gqbx_get_count)), 7) << chest;
  }
}

TEST_F(PrizeItems, WishBoxGrantsOnlyOneOfItsTen) {
  struct Case {
    double rid;
    std::vector<Gain> got;
  };
  // The client's rid chooses the prize, and only 60180 to 60189 are accepted. Any other value
  // still answers Success and uses up the box, but grants nothing.
  const Case cases[] = {
      {60180, {{"bind_item", 60180, 1}}},
      {60189, {{"bind_item", 60189, 1}}},
      {60190, {}},
      {3, {}},  // not the gold item, whatever the client sends
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.gender = 2});
    EXPECT_EQ(use(p, 40143, c.rid), Error::Success) << c.rid;
    EXPECT_EQ(gains(), c.got) << c.rid;
    EXPECT_EQ(p.getItemCount(40143), 0) << c.rid;
  }
}

}  // namespace
}  // namespace rpg::server
