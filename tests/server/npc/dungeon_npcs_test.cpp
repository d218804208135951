// The NPCs inside the dungeons on the shipped content: summons against the instance's limits,
// paid only for a monster placed, the potions, the move on and the exits.
#include <gtest/gtest.h>

#include "support/npc_fixture.h"

namespace rpg {
namespace {

// Drives the dungeon NPC pages through the menu call and checks the answer, the player's holdings
// and the counters kept on the instance. Most tests follow one path: put a player on the dungeon's
// map, preset a scene property, give money, gold or items at or just under the price, choose the
// entry, then compare. A refusal is checked by a snapshot taken before the call, a success by the
// balance, the ledger's last entry and the scene property. Scene properties carry the limits, so
// they are set before the menu call.
struct DungeonNpcs : test::NpcServices {
  // The monsters of that id in the player's instance.
  int64_t monsters(sim::SimEntity& p, int32_t id) {
    int64_t n = 0;
    // Counts by static id over the whole scene, whoever summoned the monster, so tests on maps
    // that may already hold some compare a count before and after.
    scene_of(p).forEachEntityM([&](server::Entity& m) { n += m.getStaticID() == id ? 1 : 0; });
    return n;
  }
};

// The price is five of item 40124: four are refused with nothing changed, and the fifth makes the
// same call succeed and leaves none.
TEST_F(DungeonNpcs, DragonKingOncePerInstanceEvenWhenNotPlaced) {
  sim::SimEntity& p = player(80, 1006);
  sim::SimScene& s = scene_of(p);
  p.addItem(40124, 4);
  auto before = snap(p);
  EXPECT_EQ(menu(p, 325, 1), Error::NotEnoughItem);
  EXPECT_EQ(snap(p), before);
  p.addItem(40124, 1);
  EXPECT_EQ(menu(p, 325, 1), Error::Success);
  EXPECT_EQ(monsters(p, 1024), 1);
  EXPECT_EQ(p.getItemCount(40124), 0);
  EXPECT_EQ(server.journal().of(sim::JournalEntry::Kind::Float).back().text, "小心! 龙王被召唤出来了!!!");
  // The player has no tokens left here, so this answer also shows that the used-up check comes
  // before the item check.
  EXPECT_EQ(menu(p, 325, 1), Error::AlreadyUsed);
  // A dragon king the host does not place keeps the tokens, uses the summon up and is logged.
  sim::SimEntity& q = player(80, 1006);
  set(s, SceneProp::syld_longwang_summon, 0);
  q.addItem(40124, 5);
  server.controls().fail_addM_call(1);
  EXPECT_EQ(menu(q, 325, 1), Error::Success);
  EXPECT_EQ(q.getItemCount(40124), 5);
  EXPECT_EQ(server.error_lines().back(), "failed to summon longwang in syld");
  // Five tokens are still in the bag, so the refusal comes from the spent summon and not from the
  // price.
  EXPECT_EQ(menu(q, 325, 1), Error::AlreadyUsed);
}

TEST_F(DungeonNpcs, PowerSummonsTestPriceThenLimitAndPayForAMonster) {
  struct Case {
    int32_t page, entry;
    server::MapId map;
    int64_t money, gold;
    // The value written into the scene's counter before the call, not a number of monsters really
    // placed. Rows sit on both sides of the limit: 1 passes and 2 is refused for monster 1066, 19
    // passes and 20 is refused for 1067.
    double alive;
    bool placed;
    Error answer;
    int32_t monster;
    Opcode reason;
  };
  const Case cases[] = {
      {3271, 1, 1008, 100000, 0, 1, true, Error::Success, 1066, Opcode::Op_mlsd},
      {3271, 1, 1008, 99999, 0, 0, true, Error::NotEnoughMoney, 1066, Opcode::Op_mlsd},
      {3271, 1, 1008, 100000, 0, 2, true, Error::ThingsOverMax, 1066, Opcode::Op_mlsd},
      {3271, 2, 1008, 0, 10, 19, true, Error::Success, 1067, Opcode::Op_mlsd},
      {3271, 2, 1008, 0, 10, 20, true, Error::ThingsOverMax, 1067, Opcode::Op_mlsd},
      {3271, 2, 1008, 0, 10, 0, false, Error::Unknown, 1067, Opcode::Op_mlsd},
      {81001, 1, 1009, 1000000, 0, 0, true, Error::Success, 1066, Opcode::Op_dyjj},
      {81001, 2, 1009, 0, 9, 0, true, Error::NotEnoughGold, 1067, Opcode::Op_dyjj},
      {81001, 2, 1009, 0, 10, 0, false, Error::Unknown, 1067, Opcode::Op_dyjj},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player(80, c.map);
    sim::SimScene& s = scene_of(p);
    // The counter follows the monster, not the page: 1066 uses the low one and 1067 the high one,
    // on both maps.
    const SceneProp count = c.monster == 1066 ? SceneProp::mlsd_lowpowcnt : SceneProp::mlsd_highpowcnt;
    set(s, count, c.alive);
    p.set_money(c.money);
    p.set_gold(c.gold);
    // The failure covers a single placement: the sixth row leaves the loop body early, yet the
    // seventh still expects its monster to be placed.
    if (!c.placed) server.controls().fail_addM_call(1);
    const int64_t had = monsters(p, c.monster);
    const auto before = snap(p);
    EXPECT_EQ(menu(p, c.page, c.entry), c.answer) << c.page << "/" << c.entry << "/" << c.alive;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p), before);
      EXPECT_EQ(get(s, count), c.alive);
      continue;
    }
    // A successful row holds exactly the price in one currency and zero in the other, so a sum of
    // zero means the full price was taken.
    EXPECT_EQ(p.getMoney() + p.getGold(), 0);
    EXPECT_EQ(last().reason, value_of(c.reason));
    EXPECT_EQ(last().detail, c.monster);
    EXPECT_EQ(monsters(p, c.monster), had + 1);
    // Page 3271 counts its summon, as 1 becomes 2 or 19 becomes 20. Page 81001 places the monster
    // but leaves the counter as it was.
    EXPECT_EQ(get(s, count), c.page == 3271 ? c.alive + 1 : c.alive);
    server.controls().fail_addM_call(0);
  }
}

TEST_F(DungeonNpcs, SwordSealBossesOneAfterTheOther) {
  sim::SimEntity& p = player(80, 1009);
  sim::SimScene& s = scene_of(p);
  // The second boss waits for the first.
  p.addItem(40131, 10);
  // The ten items for the second boss are already in the bag, so the refusal is about the order of
  // the bosses and not the price.
  EXPECT_EQ(menu(p, 809, 2), Error::AlreadyUsed);
  // The first: ten diamonds, one of three drawn; a boss not placed takes nothing.
  p.addItem(40130, 9);
  EXPECT_EQ(menu(p, 808, 2), Error::NotEnoughItem);
  p.addItem(40130, 1);
  server.controls().fail_addM_call(1);
  auto before = snap(p);
  EXPECT_EQ(menu(p, 808, 2), Error::Unknown);
  EXPECT_EQ(snap(p), before);
  EXPECT_EQ(get(s, SceneProp::mjfy_summon_boss1), 0);
  // Fixes the draw so the boss is known: the id is 1039 plus the draw, so 2 gives 1041. The loop
  // at the end covers 1 and 3, which give 1040 and 1042.
  server.random().script_ints({2});
  // The dungeon's own script places monsters of its own too: count the NPC's boss alone.
  const auto first_before = monsters(p, 1041);
  EXPECT_EQ(menu(p, 808, 2), Error::Success);
  EXPECT_EQ(monsters(p, 1041), first_before + 1);
  EXPECT_EQ(get(s, SceneProp::mjfy_now_bossid), 1041);
  EXPECT_EQ(p.getItemCount(40130), 0);
  // The diamonds are spent by now, so the once-only check must come before the item check to give
  // this answer.
  EXPECT_EQ(menu(p, 808, 2), Error::AlreadyUsed);
  // While the first boss lives the second is refused; once it is gone it comes.
  EXPECT_EQ(menu(p, 809, 2), Error::AlreadyUsed);
  scene_of(p).forEachEntityM([&](server::Entity& m) {
    if (m.getStaticID() == 1041) s.rmvEntity(m.getID());
  });
  const auto second_before = monsters(p, 1043);
  EXPECT_EQ(menu(p, 809, 2), Error::Success);
  EXPECT_EQ(monsters(p, 1043), second_before + 1);
  // The same property now names the second boss, replacing 1041.
  EXPECT_EQ(get(s, SceneProp::mjfy_now_bossid), 1043);
  EXPECT_EQ(p.getItemCount(40131), 0);
  EXPECT_EQ(menu(p, 809, 2), Error::AlreadyUsed);
  for (int draw : {1, 3}) {
    sim::SimEntity& q = player(80, 1009);
    set(scene_of(q), SceneProp::mjfy_summon_boss1, 0);
    q.addItem(40130, 10);
    server.random().script_ints({draw});
    EXPECT_EQ(menu(q, 808, 2), Error::Success);
    EXPECT_EQ(get(scene_of(q), SceneProp::mjfy_now_bossid), 1039 + draw);
  }
}

TEST_F(DungeonNpcs, ChainSummonsKeepTheirLimits) {
  sim::SimEntity& p = player(80, 1016);
  sim::SimScene& s = scene_of(p);
  // The free summon: once, placed where the player stands.
  EXPECT_EQ(menu(p, 331, 1), Error::Success);
  EXPECT_EQ(monsters(p, 1087), 1);
  EXPECT_EQ(menu(p, 331, 1), Error::AlreadyUsed);
  // Hunters: the limit before the money; a hunter not placed takes and counts nothing.
  struct Case {
    double alive;
    int64_t money;
    bool placed;
    Error answer;
  };
  // The limit is eight: a count of 7 passes and becomes 8. The row with 8 and no money fails both
  // checks, and its answer proves which one runs first.
  for (const Case& c : {Case{7, 80000, true, Error::Success}, Case{8, 80000, true, Error::TooManyTimes},
                        Case{8, 0, true, Error::TooManyTimes}, Case{0, 79999, true, Error::NotEnoughMoney},
                        Case{0, 80000, false, Error::Unknown}}) {
    set(s, SceneProp::xmfb_already_summon_liemo, c.alive);
    p.set_money(c.money);
    if (!c.placed) server.controls().fail_addM_call(1);
    const auto before = snap(p);
    EXPECT_EQ(menu(p, 331, 2), c.answer) << c.alive << "/" << c.money;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p), before);
      // An unplaced hunter must leave the counter alone too, or failed placements would use up the
      // limit.
      EXPECT_EQ(get(s, SceneProp::xmfb_already_summon_liemo), c.alive);
      continue;
    }
    EXPECT_EQ(p.getMoney(), 0);
    EXPECT_EQ(last().reason, value_of(Opcode::Op_xmfb_call));
    EXPECT_EQ(get(s, SceneProp::xmfb_already_summon_liemo), c.alive + 1);
  }
  // The great summon: the gold before the limit.
  for (const Case& c : {Case{1, 887, true, Error::NotEnoughGold}, Case{1, 888, true, Error::TooManyTimes},
                        Case{0, 888, true, Error::Success}}) {
    set(s, SceneProp::xmfb_already_summon_liemohead, c.alive);
    // The case's money field holds gold in this loop.
    p.set_gold(c.money);
    EXPECT_EQ(menu(p, 331, 4), c.answer) << c.alive << "/" << c.money;
  }
  EXPECT_EQ(p.getGold(), 0);
  EXPECT_EQ(monsters(p, 1089), 1);
  EXPECT_EQ(get(s, SceneProp::xmfb_already_summon_liemohead), 1);
}

TEST_F(DungeonNpcs, MoveOnTakesTheTeamAndTheHunterCount) {
  struct Case {
    int32_t page;
    server::MapId from, to;
  };
  for (const Case& c : {Case{329, 1011, 1015}, Case{330, 1015, 1016}, Case{342, 1011, 1015}, Case{343, 1015, 1016}}) {
    sim::SimEntity& lead = player(80, c.from);
    sim::SimEntity& mate = player(80, c.from);
    server.join_team(lead, mate);
    // Read again after both players have moved, to show that the hunter count is copied to the
    // next instance and not taken out of the old one.
    sim::SimScene& old = scene_of(lead);
    set(old, SceneProp::xmfb_already_killed_boss, 0);
    set(old, SceneProp::xmfb_already_summon_liemo, 3);
    set(old, SceneProp::xmfb_already_summon, 1);
    // The hunter count and the summon flag are already set, so the boss flag alone decides between
    // this refusal and the success below.
    EXPECT_EQ(menu(lead, c.page, 4), Error::NotEnoughCondition) << c.page;
    EXPECT_EQ(map_of(lead), c.from);
    set(old, SceneProp::xmfb_already_killed_boss, 1);
    EXPECT_EQ(menu(lead, c.page, 4), Error::Success) << c.page;
    sim::SimScene& now = scene_of(lead);
    EXPECT_EQ(now.getStaticID(), c.to) << c.page;
    // The mate made no menu choice, so arriving in the very same instance shows that the leader's
    // choice moves the team.
    EXPECT_EQ(mate.scene_id(), now.getID()) << c.page;
    EXPECT_EQ(get(now, SceneProp::xmfb_already_summon_liemo), 3) << c.page;
    EXPECT_EQ(get(now, SceneProp::xmfb_already_summon), 0) << c.page;  // nothing else passes
    EXPECT_EQ(get(old, SceneProp::xmfb_already_summon_liemo), 3) << c.page;
  }
}

TEST_F(DungeonNpcs, PotionsOneAtATimeAndOnlyIntoRoom) {
  struct Case {
    int32_t page;
    server::MapId map;
    server::ItemSid potion;
  };
  for (const Case& c : {Case{3291, 1011, 39050}, Case{3301, 1015, 39051}, Case{3311, 1016, 39052}}) {
    sim::SimEntity& p = player(80, c.map);
    sim::SimScene& s = scene_of(p);
    p.set_gold(9);
    set(s, SceneProp::xmfb_already_potion, 1);
    // Nine gold and a used flag fail both checks; the gold is reported. With ten gold the same
    // call reaches the flag and answers AlreadyUsed.
    EXPECT_EQ(menu(p, c.page, 1), Error::NotEnoughGold) << c.page;  // before the flag
    p.set_gold(10);
    EXPECT_EQ(menu(p, c.page, 1), Error::AlreadyUsed) << c.page;
    set(s, SceneProp::xmfb_already_potion, 0);
    p.set_bag_cells(0);
    const auto before = snap(p);
    EXPECT_EQ(menu(p, c.page, 1), Error::Item_BagisFull) << c.page;
    EXPECT_EQ(snap(p), before);
    // A full bag must not use up the instance's potion: the flag stays 0, so the same call
    // succeeds once there is a cell.
    EXPECT_EQ(get(s, SceneProp::xmfb_already_potion), 0);
    p.set_bag_cells(1);
    EXPECT_EQ(menu(p, c.page, 1), Error::Success) << c.page;
    EXPECT_EQ(p.getItemCount(c.potion), 1);
    // The bag has a single cell, so the front item is the potion just bought.
    EXPECT_TRUE(p.bag_items().front()->bound());
    EXPECT_EQ(p.getGold(), 0);
    EXPECT_EQ(last().reason, value_of(Opcode::Op_xmfb_buy));
    EXPECT_EQ(last().detail, c.potion);
    EXPECT_EQ(get(s, SceneProp::xmfb_already_potion), 1);
  }
}

TEST_F(DungeonNpcs, ExitsLeaveForTheCapital) {
  for (auto [page, map] : {std::pair{325, 1006}, std::pair{808, 1009}, std::pair{809, 1009}}) {
    sim::SimEntity& p = player(80, map);
    // The exit is entry 2 on page 325 and entry 3 on pages 808 and 809.
    EXPECT_EQ(menu(p, page, page == 325 ? 2 : 3), Error::Success) << page;
    EXPECT_EQ(map_of(p), 2) << page;
  }
}

}  // namespace
}  // namespace rpg
