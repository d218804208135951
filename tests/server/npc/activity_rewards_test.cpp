// The activity reward claims, the page-open hooks and the flower thief, on the shipped content.
#include <gtest/gtest.h>

#include "support/npc_fixture.h"

namespace rpg {
namespace {

// Claims activity rewards through NPC menu entries and checks the answer, what was paid and what
// the claim left in the player's event record. Each case takes a new player, writes his record by
// hand instead of playing the event, then chooses the entry. A refusal is mostly checked by
// comparing snapshots from before and after, so a partial payment would show. A success is checked
// through balances, items and the newest ledger line, whose reason and detail name the source. The
// bag helper sets the bag's size, which equals the free cells only because a new player's bag is
// empty.
struct ActivityRewards : test::NpcServices {
  // A player whose bag has exactly `free` free cells.
  sim::SimEntity& with_free_cells(int32_t free) {
    sim::SimEntity& p = player();
    p.set_bag_cells(free);
    return p;
  }
};

TEST_F(ActivityRewards, HuntPaysByPlaceOnceAndNeedsACellForThePack) {
  const server::EventId ev = eid("slhd");
  struct Case {
    double place;
    int32_t cells;
    Error answer;
    server::ItemSid pack;
    int64_t honor;
  };
  // Places 1 to 3 pay a pack and honor, place 4 honor alone. That is why place 4 succeeds with no
  // free cell while place 1 without one is refused and gets no honor either.
  const Case cases[] = {
      {1, 1, Error::Success, 30223, 40000},        {2, 1, Error::Success, 30224, 30000},
      {3, 1, Error::Success, 30225, 24500},        {4, 0, Error::Success, 0, 20000},
      {0, 1, Error::NotEnoughScore, 0, 0},         {5, 1, Error::NotEnoughScore, 0, 0},
      {1, 0, Error::Item_BagisFull, 0, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = with_free_cells(c.cells);
    // The place is the middle value. The 9s around it are there so that the later check for 0, 0,
    // 0 proves the whole record was cleared, not just the place.
    p.setEventData(ev, 9, c.place, 9);
    const auto before = snap(p, ev);
    EXPECT_EQ(menu(p, 1314, 2), c.answer) << c.place << "/" << c.cells;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, ev), before) << c.place;
      continue;
    }
    EXPECT_EQ(p.getHonor(), c.honor);
    EXPECT_EQ(last().reason, value_of(Opcode::Op_slhd));
    EXPECT_EQ(last().detail, static_cast<int64_t>(c.place));
    if (c.pack) {
      EXPECT_EQ(p.getItemCount(c.pack), 1);
    }
    EXPECT_EQ(p.event_data().saved(ev), (server::EventData{0, 0, 0}));
    // Clearing the record is what stops a second claim: the place is now 0, so the answer is the
    // same as for a player who never placed.
    EXPECT_EQ(menu(p, 1314, 2), Error::NotEnoughScore);  // claimed
  }
  // Not while the hunt runs.
  server.start_event(ev, server.unix_time() + 600);
  sim::SimEntity& p = player();
  // First place would be paid if the hunt were over, so only the running event can cause this
  // refusal.
  p.setEventData(ev, 0, 1, 0);
  EXPECT_EQ(menu(p, 1314, 2), Error::EventIsactive);
}

TEST_F(ActivityRewards, RaceCollarsByRankMarkedOnce) {
  const server::EventId ev = eid("mls");
  struct Case {
    double rank, claimed;
    int32_t cells;
    Error answer;
    int64_t collars;
  };
  // Ranks 1, 2 and 3 get 17, 13 and 9 collars, ranks 4 to 20 get 5. Rank 21 gets none but still
  // succeeds, even without a free cell, while rank 5 without one is refused. Rank 0 means no
  // result.
  const Case cases[] = {
      {1, 0, 1, Error::Success, 17}, {2, 0, 1, Error::Success, 13}, {3, 0, 1, Error::Success, 9},
      {4, 0, 1, Error::Success, 5},  {20, 0, 1, Error::Success, 5}, {21, 0, 0, Error::Success, 0},
      {0, 0, 1, Error::NotEnoughScore, 0}, {1, 1, 1, Error::AlreadyUsed, 0}, {5, 0, 0, Error::Item_BagisFull, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = with_free_cells(c.cells);
    p.setEventData(ev, c.rank, c.claimed, 0);
    const auto before = snap(p, ev);
    EXPECT_EQ(menu(p, 311, 1), c.answer) << c.rank;
    EXPECT_EQ(p.getItemCount(40053), c.collars) << c.rank;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, ev), before) << c.rank;
      continue;
    }
    // This claim keeps the record and sets y to 1 instead of clearing it. Rank 21 is marked too,
    // so his second try is refused although the first gave nothing.
    EXPECT_EQ(p.event_data().saved(ev)->y, 1) << c.rank;
    EXPECT_EQ(menu(p, 311, 1), Error::AlreadyUsed) << c.rank;
  }
}

TEST_F(ActivityRewards, BattlefieldBySideAndScoreStrictlyAbove) {
  const server::EventId ev = eid("tnzc");
  struct Case {
    double side, score;
    int32_t cells;
    Error answer;
    int64_t honor, a, b;
  };
  // Each limit must be exceeded: on side 1 a score of 2001 pays 50000 honor but 2000 only 20000,
  // and on side 2 a score of 201 pays 5000 but 200 only 3000. Two kinds of item need two cells, so
  // one cell refuses the whole reward; the lowest row of side 2 has no items and passes with none.
  // A side other than 1 or 2 is refused whatever the score.
  const Case cases[] = {
      {1, 2001, 2, Error::Success, 50000, 5, 10}, {1, 2000, 2, Error::Success, 20000, 3, 6},
      {1, 200, 2, Error::Success, 5000, 1, 2},    {2, 2001, 2, Error::Success, 30000, 3, 7},
      {2, 201, 2, Error::Success, 5000, 1, 3},    {2, 200, 0, Error::Success, 3000, 0, 0},
      {3, 5000, 2, Error::EventInactive, 0, 0, 0}, {0, 0, 2, Error::EventInactive, 0, 0, 0},
      {1, 2001, 1, Error::Item_BagisFull, 0, 0, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = with_free_cells(c.cells);
    // The score goes first and the side second, the reverse of the order in the case rows.
    p.setEventData(ev, c.score, c.side, 0);
    const auto before = snap(p, ev);
    EXPECT_EQ(menu(p, 1312, 2), c.answer) << c.side << "/" << c.score;
    EXPECT_EQ(p.getHonor(), c.honor) << c.side << "/" << c.score;
    EXPECT_EQ(p.getItemCount(40041), c.a) << c.side << "/" << c.score;
    EXPECT_EQ(p.getItemCount(40016), c.b) << c.side << "/" << c.score;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, ev), before);
      continue;
    }
    // Honor has to be the last thing booked, after the items, for this to hold. The detail carries
    // the side, not the score.
    EXPECT_EQ(last().what, "honor");
    EXPECT_EQ(last().reason, value_of(Opcode::Op_tnzc));
    EXPECT_EQ(last().detail, static_cast<int64_t>(c.side));
    EXPECT_EQ(p.event_data().saved(ev), (server::EventData{0, 0, 0}));
  }
}

TEST_F(ActivityRewards, ChampionClaimsOnceAndLeavesFromInside) {
  const int32_t key = value_of(WorldProp::zszb);
  sim::SimEntity& other = player();
  sim::SimEntity& winner = player(80, 220, "champ");
  // The world record's x names the champion by global id, and its y later becomes 1 once he has
  // claimed.
  server.setWorldDataX(key, static_cast<double>(winner.getGlobalID()));
  auto before = snap(other);
  EXPECT_EQ(menu(other, 1313, 2), Error::NotEnoughCondition);
  EXPECT_EQ(snap(other), before);
  // The winner claims through page 312 from inside the arena map, while the stranger above and the
  // repeat below use page 1313. The repeat is refused there, so both pages share one claimed mark.
  EXPECT_EQ(menu(winner, 312, 2), Error::Success);
  EXPECT_EQ(winner.getGold(), 100);
  EXPECT_EQ(last().reason, value_of(Opcode::Op_zszb));
  EXPECT_EQ(server.world_saved(key)->y, 1);
  EXPECT_NE(map_of(winner), 220);  // sent back out
  EXPECT_EQ(server.journal().of(sim::JournalEntry::Kind::Float).back().text, "champ成为了新一届霸主");
  // The snapshot is taken again after the payment, so it covers the 100 gold already received.
  before = snap(winner);
  EXPECT_EQ(menu(winner, 1313, 2), Error::AlreadyGet);
  EXPECT_EQ(snap(winner), before);
}

TEST_F(ActivityRewards, ArenaByPlaceWithTheExperienceOfTheTopTen) {
  const server::EventId ev = eid("ysjdc");
  struct Case {
    double place;
    Error answer;
    bool exp;
  };
  // Places 1 to 11 can claim, and 10 against 11 is where the experience stops. Place 12 gets the
  // same answer as place 0, AlreadyUsed, although nothing was claimed.
  for (const Case& c : {Case{1, Error::Success, true}, Case{10, Error::Success, true}, Case{11, Error::Success, false},
                        Case{0, Error::AlreadyUsed, false}, Case{12, Error::AlreadyUsed, false}}) {
    sim::SimEntity& p = player();
    p.setEventData(ev, 500, c.place, 1234);
    const double exp_before = p.getExp();
    // Remembers where the ledger ends, so that the loop below looks only at lines booked by this
    // claim and a refusal can be shown to have booked none.
    const size_t ledger = server.journal().ledger().size();
    EXPECT_EQ(menu(p, 1311, 3), c.answer) << c.place;
    if (c.answer != Error::Success) {
      EXPECT_EQ(server.journal().ledger().size(), ledger) << c.place;
      continue;
    }
    EXPECT_EQ(p.getHonor(), 7370);
    EXPECT_EQ(p.getMoney(), 171500);
    EXPECT_EQ(p.getExp() != exp_before, c.exp) << c.place;
    // Every part of the reward must carry the same reason and the place, not just the last line.
    for (size_t i = ledger; i < server.journal().ledger().size(); ++i) {
      EXPECT_EQ(server.journal().ledger()[i].reason, value_of(Opcode::event_ysjdc));
      EXPECT_EQ(server.journal().ledger()[i].detail, static_cast<int64_t>(c.place));
    }
    EXPECT_EQ(server.daily_target_count(p, eid("mrmrjdc")), 1);
    EXPECT_EQ(p.event_data().saved(ev), (server::EventData{0, 0, 0}));
    EXPECT_EQ(menu(p, 1311, 3), Error::AlreadyUsed);
  }
  server.start_event(ev, server.unix_time() + 600);
  sim::SimEntity& p = player();
  p.setEventData(ev, 0, 1, 0);
  EXPECT_EQ(menu(p, 1311, 3), Error::EventIsactive);
}

TEST_F(ActivityRewards, ChartAndPageOpenHooks) {
  const server::EventId qfs = eid("qfs");
  sim::SimEntity& p = player();
  EXPECT_EQ(menu(p, 1842, 1), Error::NotEnoughScore);
  // Rank 3 in the fireworks chart is all that changes between the two answers, so the first
  // refusal came from having no rank.
  server.controls().set_chart_rank(server.constants().WorldBlob.blob_fireworks_data, p.getGlobalID(), 3);
  const size_t ledger = server.journal().ledger().size();
  EXPECT_EQ(menu(p, 1842, 1), Error::Success);
  EXPECT_EQ(server.journal().ledger().size(), ledger);  // nothing granted
  // A z of 1 marks the reward as taken. The rank is still there, so the mark is what refuses.
  p.setEventDataZ(qfs, 1);
  EXPECT_EQ(menu(p, 1842, 1), Error::AlreadyGet);
  // Opening the formation and blessing-tree pages pushes the player's record and the world's.
  for (auto [page, event] : {std::pair{178, "zmjz"}, std::pair{184, "qfs"}}) {
    const server::EventId ev = eid(event);
    p.setEventData(ev, 1, 2, 3);
    // The world's value is 4 so that it cannot be confused with the player's 1, 2, 3.
    server.setWorldDataX(ev, 4);
    EXPECT_EQ(server.input().client_open_npc_page(p, page), Error::Success);
    // Reads what was sent to the client, not what is stored; the values set above would be stored
    // even if the page hook did nothing.
    EXPECT_EQ(p.event_data().synced(ev), (server::EventData{1, 2, 3})) << page;
    EXPECT_EQ(server.world_synced(ev)->x, 4) << page;
  }
}

TEST_F(ActivityRewards, FreeSeedsByBandAtMostThree) {
  const server::EventId ev = eid("chdd");
  struct Case {
    int64_t draw;
    server::ItemSid item;
  };
  // Each pair holds the first and last draw of a band: 1-33, 34-53, 54-60, 61-70 and 71-100, which
  // is 33, 20, 7, 10 and 30 draws out of 100.
  const Case cases[] = {{1, 39029}, {33, 39029}, {34, 30047}, {53, 30047}, {54, 40011}, {60, 40011},
                        {61, 30307}, {70, 30307}, {71, 40053}, {100, 40053}};
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    // Fixes the next random integer, so it must come before the menu choice that draws it.
    server.random().script_ints({c.draw});
    EXPECT_EQ(menu(p, 151, 1), Error::Success) << c.draw;
    EXPECT_EQ(p.getItemCount(c.item), 1) << c.draw;
    EXPECT_EQ(last().reason, value_of(Opcode::op_plant));
    EXPECT_EQ(p.event_data().saved(ev)->x, 1);
  }
  sim::SimEntity& p = player();
  // The record's x counts the seeds taken, so 3 stands for a player who has used up his claims.
  p.setEventDataX(ev, 3);
  auto before = snap(p, ev);
  EXPECT_EQ(menu(p, 151, 1), Error::TooManyTimes);
  EXPECT_EQ(snap(p, ev), before);
  // A full bag: refused and not counted.
  sim::SimEntity& full = with_free_cells(0);
  before = snap(full, ev);
  // No draw is scripted here, so the refusal must hold for whichever seed comes up.
  EXPECT_EQ(menu(full, 151, 1), Error::Item_BagisFull);
  EXPECT_EQ(snap(full, ev), before);
}

TEST_F(ActivityRewards, FlowerShopChargesOnlyWhatItAdded) {
  struct Case {
    int32_t entry;
    int64_t gold, money;
    int32_t cells;
    Error answer;
    server::ItemSid item;
    int64_t count;
    Opcode reason;
  };
  // Each paying row holds exactly the price, and ten pieces cost ten times one: 10000 and 100000
  // money, 3 and 30 gold. The short rows miss by one, 2 gold and 99999 money. The last has the
  // full price but no cell and must keep its 30 gold.
  const Case cases[] = {
      {2, 3, 0, 1, Error::Success, 30231, 1, Opcode::Op_chdd_seed},
      {3, 0, 10000, 1, Error::Success, 30220, 1, Opcode::Op_chdd_bomb},
      {4, 0, 100000, 1, Error::Success, 30220, 10, Opcode::Op_chdd_bomb},
      {5, 3, 0, 1, Error::Success, 30221, 1, Opcode::Op_chdd_bomb},
      {6, 30, 0, 1, Error::Success, 30221, 10, Opcode::Op_chdd_bomb},
      {2, 2, 0, 1, Error::NotEnoughGold, 30231, 0, Opcode::Op_chdd_seed},
      {4, 0, 99999, 1, Error::NotEnoughMoney, 30220, 0, Opcode::Op_chdd_bomb},
      {6, 30, 0, 0, Error::Item_BagisFull, 30221, 0, Opcode::Op_chdd_bomb},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = with_free_cells(c.cells);
    p.set_gold(c.gold);
    p.set_money(c.money);
    const auto before = snap(p);
    EXPECT_EQ(menu(p, 151, c.entry), c.answer) << c.entry;
    EXPECT_EQ(p.getItemCount(c.item), c.count) << c.entry;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p), before) << c.entry;
      continue;
    }
    // Only one of the two balances starts above zero, so a sum of 0 means the full price was taken
    // from the right one and the other did not go negative to match.
    EXPECT_EQ(p.getGold() + p.getMoney(), 0) << c.entry;  // the balance equal to the price passes
    EXPECT_EQ(last().reason, value_of(c.reason)) << c.entry;
    // The bag has a single cell here, so the first item is the purchase, and it must stay unbound.
    EXPECT_FALSE(p.bag_items().front()->bound()) << c.entry;
  }
}

}  // namespace
}  // namespace rpg
