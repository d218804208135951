// The flame, star and ice palaces' NPCs on the shipped content.
#include <gtest/gtest.h>

#include "support/npc_fixture.h"

namespace rpg {
namespace {

// Runs the three palaces' NPC entries and checks answer, destination and price together. The usual
// pattern is to take a snapshot of the player with snap(), call menu(), and on a refusal require
// an identical snapshot, so a failed step can take nothing. Successful rows hold exactly the price
// and must end with none of it. Values that steer a palace, such as its layer, climb prices and
// paid mark, live on the scene, and the tests write them there directly to reach a given state.
constexpr server::ItemSid kFlameToken = 40037, kIceToken = 40039;

struct LayeredPalaces : test::NpcServices {
  // Makes every new instance of the map refuse arrivals (as a map script's `onLoad` may).
  void refuse_arrivals(server::MapId map) {
    // The hook runs when an instance loads, so one that is already open is not affected. Nothing
    // here takes the hook off again, which is why the tests call this after their successful
    // entries to the same map.
    layer.hooks().gdMapExtension.add(map).onLoad = [](server::Scene& s) -> server::HookResult {
      s.setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
      return {};
    };
  }
  // True only if the timer exists and has exactly this interval, so a timer armed with another
  // delay also fails the check.
  bool timer_armed(sim::SimScene& s, int32_t timer, int64_t ms) {
    auto it = s.timers().find(timer);
    return it != s.timers().end() && it->second.interval_ms == ms;
  }
};

TEST_F(LayeredPalaces, FreeTokensOnceADayAndOnlyIntoRoom) {
  const server::EventId lhg = eid("lhg");
  sim::SimEntity& full = player();
  // With no bag cells the tokens cannot be delivered. The unchanged snapshot shows that the day's
  // claim was not used up either.
  full.set_bag_cells(0);
  auto before = snap(full, lhg);
  EXPECT_EQ(menu(full, 1302, 3), Error::Item_BagisFull);
  EXPECT_EQ(snap(full, lhg), before);
  sim::SimEntity& p = player();
  EXPECT_EQ(menu(p, 1302, 3), Error::Success);
  EXPECT_EQ(p.getItemCount(kFlameToken), 2);
  EXPECT_TRUE(p.bag_items().front()->bound());
  // Z of the saved event data marks the day's tokens as taken, which is what makes the second call
  // answer AlreadyUsed.
  EXPECT_EQ(p.event_data().saved(lhg)->z, 1);
  before = snap(p, lhg);
  EXPECT_EQ(menu(p, 1302, 3), Error::AlreadyUsed);
  EXPECT_EQ(snap(p, lhg), before);
}

TEST_F(LayeredPalaces, TokenShopTestsTheCellBeforeTheGold) {
  struct Case {
    int32_t entry;
    int64_t gold;
    int32_t cells;
    Error answer;
    int64_t tokens;
  };
  // Each token costs 10 gold, so entry 4 sells 100 for 1000 and fails at 999. The last row has
  // neither gold nor a cell and must report the bag, which fixes the order of the two tests.
  const Case cases[] = {{1, 10, 1, Error::Success, 1},        {2, 100, 1, Error::Success, 10},
                        {3, 500, 1, Error::Success, 50},      {4, 1000, 1, Error::Success, 100},
                        {4, 999, 1, Error::NotEnoughGold, 0}, {1, 0, 0, Error::Item_BagisFull, 0}};
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    p.set_bag_cells(c.cells);
    p.set_gold(c.gold);
    const auto before = snap(p);
    EXPECT_EQ(menu(p, 13021, c.entry), c.answer) << c.entry << "/" << c.gold;
    EXPECT_EQ(p.getItemCount(kFlameToken), c.tokens);
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p), before);
      continue;
    }
    EXPECT_EQ(p.getGold(), 0);
    EXPECT_EQ(last().what, "gold");
    EXPECT_EQ(last().reason, value_of(Opcode::Op_liehuodongbuyling));
  }
}

TEST_F(LayeredPalaces, FlameEntryTakesPriceAndCountOnlyOnArrival) {
  const server::EventId lhg = eid("lhg");
  struct Case {
    int32_t entry;
    int64_t held;  // of the entry's currency or tokens
    double entries;
    Error answer;
  };
  // Entry 1 takes 2 tokens, entry 2 takes 20 gold, entry 3 takes 60 coupons and entry 4 takes 9000
  // honor, each tried at the price and one below. X counts the entries made: with 1 the player may
  // still go in, with 2 he gets TooManyTimes although he has the 20 gold.
  const Case cases[] = {
      {1, 2, 0, Error::Success},       {2, 20, 1, Error::Success},         {3, 60, 0, Error::Success},
      {4, 9000, 0, Error::Success},    {1, 1, 0, Error::NotEnoughCondition}, {2, 19, 0, Error::NotEnoughGold},
      {3, 59, 0, Error::NotEnoughDiamond}, {4, 8999, 0, Error::NotEnoughHonor}, {2, 20, 2, Error::TooManyTimes},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    switch (c.entry) {
      case 1: p.addItem(kFlameToken, c.held); break;
      case 2: p.set_gold(c.held); break;
      case 3: p.set_coupon(c.held); break;
      default: p.set_honor(c.held); break;
    }
    p.setEventDataX(lhg, c.entries);
    const auto before = snap(p, lhg);
    EXPECT_EQ(menu(p, 13022, c.entry), c.answer) << c.entry << "/" << c.held;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, lhg), before) << c.entry;
      continue;
    }
    EXPECT_EQ(map_of(p), 2000);
    // A player is given only the one currency his entry takes, so a sum of zero means the whole
    // price was charged.
    EXPECT_EQ(p.getItemCount(kFlameToken) + p.getGold() + p.getCoupon() + p.getHonor(), 0) << c.entry;
    EXPECT_EQ(p.getEventDataX(lhg), c.entries + 1);
    EXPECT_FALSE(p.event_data().saved(lhg));  // the count is not saved here
  }
  // Escort and level come first; a refused conveyance takes nothing.
  sim::SimEntity& escort = player();
  // Neither this player nor the level 1 player below has any gold, yet both get their own refusal
  // and not NotEnoughGold, so these guards run before the price test.
  escort.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 3);
  EXPECT_EQ(menu(escort, 13022, 2), Error::Meinvhusong_is_begin);
  EXPECT_EQ(menu(player(1), 13022, 2), Error::NotEnoughLevel);
  refuse_arrivals(2000);
  sim::SimEntity& p = player();
  p.set_gold(20);
  const auto before = snap(p, lhg);
  EXPECT_EQ(menu(p, 13022, 2), Error::Scene_Not_Allow);
  EXPECT_EQ(snap(p, lhg), before);
}

TEST_F(LayeredPalaces, FlameLayerExperienceOnceAndOneClimbPerLayer) {
  sim::SimEntity& p = player(80, 2000);
  sim::SimScene& s = scene_of(p);
  set(s, SceneProp::lhg_exp, 500);
  set(s, SceneProp::lhg_gold_to_next_layer, 30);
  // Exactly one climb's price, so the climb that succeeds must leave 0.
  p.set_gold(30);
  // A monster left: no climb, and leaving pays no experience.
  server::Entity* m = s.addM(1066, 10, 10);
  ASSERT_TRUE(m);
  auto before = snap(p);
  EXPECT_EQ(menu(p, 300, 3), Error::NotEnoughCondition);
  EXPECT_EQ(snap(p), before);
  s.rmvEntity(m->getID());
  // Cleared: the climb pays the layer's experience, takes the price and arms timer 1.
  EXPECT_EQ(menu(p, 300, 3), Error::Success);
  EXPECT_EQ(p.getGold(), 0);
  // The mark on the scene records that this layer's experience was paid. Leaving or climbing later
  // relies on it to avoid paying a second time.
  EXPECT_EQ(get(s, SceneProp::lhg_layer_reward), 1);
  EXPECT_TRUE(timer_armed(s, 1, 500));
  // Taken after the first climb has written its lines, as the base for checking that the climb
  // from layer 1 writes new ones.
  const size_t exp_lines = server.journal().ledger().size();
  // A second climb before the next layer is spawned: refused, nothing paid again.
  p.set_gold(30);
  before = snap(p);
  EXPECT_EQ(menu(p, 300, 3), Error::NotEnoughCondition);
  EXPECT_EQ(snap(p), before);
  // The palace's timer spawns layer 1 with its prices; the test clears that layer at once.
  server.advance(500);
  // The climb needs an empty layer, so the monsters the timer spawned are removed. The layer and
  // its paid mark are then set by hand to a cleared layer 1 that has not paid yet.
  s.forEachEntityM([&](server::Entity& e) { s.rmvEntity(e.getID()); });
  set(s, SceneProp::lhg_layer, 1);
  set(s, SceneProp::lhg_layer_reward, 0);
  EXPECT_EQ(menu(p, 300, 3), Error::Success);
  EXPECT_GT(server.journal().ledger().size(), exp_lines);
  // Leaving a cleared layer whose experience was paid pays nothing more; it ends beside NPC 130.
  const size_t ledger = server.journal().ledger().size();
  EXPECT_EQ(menu(p, 300, 1), Error::Success);
  EXPECT_EQ(server.journal().ledger().size(), ledger);
  EXPECT_EQ(map_of(p), 3);
}

TEST_F(LayeredPalaces, FlameClimbPricesFromTheScene) {
  struct Case {
    int32_t entry;
    SceneProp price;
    double amount;
    int64_t held;
    Error answer;
  };
  // Prices come from the scene's properties and must be whole numbers of zero or more. A price of
  // 0 lets a player with no gold climb, while -1 and 2.5 answer Error::Script even though 10 gold
  // is held, and nothing is charged.
  const Case cases[] = {
      {2, SceneProp::lhg_liehuolin_to_next_layer, 3, 3, Error::Success},
      {2, SceneProp::lhg_liehuolin_to_next_layer, 3, 2, Error::NotEnoughCondition},
      {3, SceneProp::lhg_gold_to_next_layer, 0, 0, Error::Success},  // before the first layer
      {4, SceneProp::lhg_diamond_to_next_layer, 5, 4, Error::NotEnoughDiamond},
      {5, SceneProp::lhg_honor_to_next_layer, 7, 7, Error::Success},
      {5, SceneProp::lhg_honor_to_next_layer, 7, 6, Error::NotEnoughHonor},
      {3, SceneProp::lhg_gold_to_next_layer, -1, 10, Error::Script},
      {3, SceneProp::lhg_gold_to_next_layer, 2.5, 10, Error::Script},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player(80, 2000);
    sim::SimScene& s = scene_of(p);
    // Each case on a fresh layer of that instance.
    set(s, SceneProp::lhg_layer, 0);
    set(s, SceneProp::lhg_climb_to, 0);
    set(s, SceneProp::lhg_layer_reward, 1);
    set(s, c.price, c.amount);
    switch (c.entry) {
      case 2: p.addItem(kFlameToken, c.held); break;
      case 3: p.set_gold(c.held); break;
      // The scene calls this price diamond, but it is paid from the coupon balance.
      case 4: p.set_coupon(c.held); break;
      default: p.set_honor(c.held); break;
    }
    const auto before = snap(p);
    EXPECT_EQ(menu(p, 300, c.entry), c.answer) << c.entry << "/" << c.amount;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p), before) << c.entry;
      continue;
    }
    EXPECT_EQ(p.getItemCount(kFlameToken) + p.getCoupon() + p.getHonor(), 0) << c.entry;
    // A successful climb arms timer 1. Removing it keeps this instance from spawning its next
    // layer while later rows run.
    s.rmvTimerEvent(1);
  }
}

TEST_F(LayeredPalaces, StarLuckAndClimbPayOnlyForAMove) {
  const server::EventId mhxg = eid("mhxg");
  struct Case {
    int64_t money, draw;
    Error answer;
    server::MapId after;
  };
  // The try costs 10000 money whether it wins or not: a draw of 24 moves the player up from 285 to
  // 286, while 25 leaves him on 285 and still answers Success. With 9999 money even a draw of 1
  // does not help.
  for (const Case& c : {Case{10000, 24, Error::Success, 286}, Case{10000, 25, Error::Success, 285},
                        Case{9999, 1, Error::NotEnoughMoney, 285}}) {
    sim::SimEntity& p = player(80, 285);
    p.set_money(c.money);
    // Fixes the next random number, so the row decides between luck and no luck.
    server.random().script_ints({c.draw});
    EXPECT_EQ(menu(p, 313, 1), c.answer) << c.money << "/" << c.draw;
    EXPECT_EQ(map_of(p), c.after);
    if (c.answer != Error::Success) continue;
    EXPECT_EQ(p.getMoney(), 0);
    EXPECT_EQ(last().reason, value_of(Opcode::Op_Activity));
    EXPECT_EQ(last().detail, mhxg);
  }
  // On layer 5 the climb costs 50 gold.
  sim::SimEntity& p = player(80, 284);
  set(scene_of(p), SceneProp::mhxg_layer, 5);
  p.set_gold(49);
  EXPECT_EQ(menu(p, 313, 2), Error::NotEnoughGold);
  p.set_gold(50);
  EXPECT_EQ(menu(p, 313, 2), Error::Success);
  EXPECT_EQ(map_of(p), 285);
  EXPECT_EQ(p.getGold(), 0);
  EXPECT_EQ(last().detail, mhxg);
  // Outside the palace, or into a layer that refuses arrivals: nothing is taken.
  sim::SimEntity& out = player();
  // Both balances cover the prices, so the two refusals come from standing outside the palace.
  out.set_money(10000);
  out.set_gold(100);
  auto before = snap(out);
  EXPECT_EQ(menu(out, 313, 1), Error::Unknown);
  EXPECT_EQ(menu(out, 313, 2), Error::Unknown);
  EXPECT_EQ(snap(out), before);
  // This closes map 287, the layer above 286, so the climb below passes its price test and then
  // fails on the move. The 100 gold must still be there.
  server.open_map(287).setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
  sim::SimEntity& q = player(80, 286);
  set(scene_of(q), SceneProp::mhxg_layer, 7);
  q.set_gold(100);
  before = snap(q);
  EXPECT_EQ(menu(q, 313, 2), Error::Scene_Not_Allow);
  EXPECT_EQ(snap(q), before);
}

TEST_F(LayeredPalaces, IceEntryWithTheTeamStandingBeside) {
  const server::EventId jtbg = eid("jtbg");
  struct Case {
    double seconds;
    int64_t tokens;
    Error answer;
  };
  // X holds seconds already spent, and the limit is 14400, four hours: 14399 still gets in, 14400
  // does not. The last row has time left but no token.
  for (const Case& c : {Case{14399, 1, Error::Success}, Case{14400, 1, Error::TooManyTimes}, Case{0, 0, Error::NotEnoughItem}}) {
    sim::SimEntity& p = player();
    p.setEventDataX(jtbg, c.seconds);
    if (c.tokens) p.addItem(kIceToken, c.tokens);
    const auto before = snap(p, jtbg);
    EXPECT_EQ(menu(p, 135, 1), c.answer) << c.seconds;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, jtbg), before);
      continue;
    }
    EXPECT_EQ(map_of(p), 2010);
    EXPECT_EQ(p.getItemCount(kIceToken), 0);
  }
  // A team of four, one of them elsewhere: the three beside the leader go into one instance.
  sim::SimEntity& lead = player(80, 2, "lead");
  sim::SimEntity& a = player(80, 2, "a");
  sim::SimEntity& b = player(80, 2, "b");
  sim::SimEntity& away = player(80, 3, "away");
  // All three join the leader's team, but away stands on map 3. Only those on the leader's own map
  // are taken along.
  for (sim::SimEntity* m : {&a, &b, &away}) server.join_team(lead, *m);
  lead.addItem(kIceToken, 1);
  EXPECT_EQ(menu(lead, 135, 1), Error::Success);
  EXPECT_EQ(map_of(lead), 2010);
  // Compares the instance and not only the map number, since two separate instances of 2010 would
  // share that number.
  EXPECT_EQ(a.scene_id(), lead.scene_id());
  EXPECT_EQ(b.scene_id(), lead.scene_id());
  EXPECT_EQ(map_of(away), 3);
  // One token pays for the whole group.
  EXPECT_EQ(lead.getItemCount(kIceToken), 0);
  // A refused move keeps the token.
  refuse_arrivals(2010);
  sim::SimEntity& p = player();
  p.addItem(kIceToken, 1);
  EXPECT_EQ(menu(p, 135, 1), Error::Scene_Not_Allow);
  EXPECT_EQ(p.getItemCount(kIceToken), 1);
  EXPECT_EQ(map_of(p), 2);
}

TEST_F(LayeredPalaces, IceLayersMoveOnWhenClearedAndPaid) {
  struct Case {
    server::MapId map;
    int32_t page;
    int64_t tokens;
    bool monster;
    Error answer;
    server::MapId after;
  };
  // Leaving 2010 costs 2 tokens and leaving 2011 costs 3, with one token less refused on each. The
  // monster row holds 5 tokens, so Scene_Not_Finish comes from the uncleared layer and not from
  // the price.
  const Case cases[] = {
      {2010, 301, 2, false, Error::Success, 2011},       {2011, 302, 3, false, Error::Success, 2012},
      {2010, 301, 1, false, Error::NotEnoughItem, 2010}, {2011, 302, 2, false, Error::NotEnoughItem, 2011},
      {2010, 301, 5, true, Error::Scene_Not_Finish, 2010},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player(80, c.map);
    p.addItem(kIceToken, c.tokens);
    server::Entity* m = c.monster ? scene_of(p).addM(1066, 5, 5) : nullptr;
    const auto before = snap(p);
    EXPECT_EQ(menu(p, c.page, 1), c.answer) << c.page << "/" << c.tokens;
    EXPECT_EQ(map_of(p), c.after);
    if (c.answer == Error::Success) {
      EXPECT_EQ(p.getItemCount(kIceToken), 0);
    } else {
      EXPECT_EQ(snap(p), before);
    }
    // A row with a monster is refused, so the player is still in the monster's scene and it can be
    // removed from there.
    if (m) scene_of(p).rmvEntity(m->getID());
  }
  // Three different pages offer a way out, and all of them lead from the last layer back to map 3.
  for (auto [page, entry] : {std::pair{301, 2}, std::pair{302, 2}, std::pair{303, 1}}) {
    sim::SimEntity& p = player(80, 2012);
    EXPECT_EQ(menu(p, page, entry), Error::Success);
    EXPECT_EQ(map_of(p), 3) << page;  // beside NPC 190
  }
}

TEST_F(LayeredPalaces, EntriesNotBuiltChangeNothing) {
  sim::SimEntity& p = player();
  const auto before = snap(p);
  for (auto [page, entry] : {std::pair{1303, 1}, std::pair{314, 2}, std::pair{314, 3}, std::pair{135, 2}})
    EXPECT_EQ(menu(p, page, entry), Error::NotImplemented) << page;
  // Unlike the entries above, these 39 answer Success, yet they too must leave the player exactly
  // as he was.
  for (auto [page, entries] : {std::pair{13511, 9}, std::pair{13512, 9}, std::pair{13513, 12}, std::pair{13514, 9}})
    for (int32_t n = 1; n <= entries; ++n) EXPECT_EQ(menu(p, page, n), Error::Success) << page << "/" << n;
  EXPECT_EQ(snap(p), before);
}

}  // namespace
}  // namespace rpg
