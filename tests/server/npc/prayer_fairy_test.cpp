// The prayer fairy: server-wide and guild prayers pool coupons in the main city's scene and arm
// its payout timers; prayer points are exchanged for honour.
#include <gtest/gtest.h>

#include <string>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

using Kind = sim::JournalEntry::Kind;

// Prays and exchanges points through pages 1791, 1792 and 1793, then reads the effects back from
// map 3's scene, the player's data and the server journal. Both kinds of prayer use the same
// scene, but each has its own pool prop and timer: 100 for server-wide prayers, 101 for guild
// prayers. A refused request is followed by a look at the same state, to show that nothing was
// pooled, armed or charged.
struct PrayerFairy : TownServices {
  sim::SimScene& city() { return only(3); }
  double pool(SceneProp p) { return city().getProps(value_of(p)); }
  int64_t due(int32_t timer) { return city().timers().at(timer).due_ms; }
  size_t service_calls(std::string_view op) const {
    size_t n = 0;
    for (const auto& e : server.journal().of(Kind::Service)) n += e.op == op;
    return n;
  }
};

TEST_F(PrayerFairy, ServerWidePrayersPoolAndRestartTheTimer) {
  sim::SimEntity& p = player(3, 60, "阿福");
  // 99 is one short of entry 2's price of 100, and the refusal must come before the pool and timer
  // are touched.
  p.set_gold(99);
  EXPECT_EQ(menu(p, 1791, 2), Error::NotEnoughGold);
  EXPECT_EQ(pool(SceneProp::qfxz_scene_data), 0);
  EXPECT_FALSE(city().timers().count(100));

  p.set_gold(1110);
  EXPECT_EQ(menu(p, 1791, 1), Error::Success);  // 10 gold
  server.advance(60000);
  EXPECT_EQ(menu(p, 1791, 3), Error::Success);  // 1000 gold, a minute later
  EXPECT_EQ(menu(p, 1791, 2), Error::Success);  // exactly 100 gold left
  EXPECT_EQ(p.getGold(), 0);
  // The pool takes two units per gold: 2 * (10 + 1000 + 100) = 2220. The world count and the
  // prayer points below grow by the gold itself, 1110.
  EXPECT_EQ(pool(SceneProp::qfxz_scene_data), 2220);
  // Had the first prayer's time been kept, just 60000 ms would be left here.
  EXPECT_EQ(due(100), server.now_ms() + 120000);  // two minutes after the last prayer
  const server::PropId cnt = value_of(EntityProp::attr_worldpray_cnt);
  EXPECT_EQ(p.props().saved(cnt), 1110);
  const server::EventId points = eid("qfxzqfz");
  EXPECT_EQ(p.event_data().saved(points)->x, 1110);
  EXPECT_EQ(service_calls("HeadTitle.checkPrayCnt"), 3u);
  EXPECT_EQ(server.daily_target_count(p, eid("mrmrqf")), 3);
  EXPECT_EQ(server.journal().of(Kind::Float).back().text,
            "阿福 在祈福仙子处进行祈福，2分钟后，将会在曼戈城安全区发放礼券！");
  EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::qifuxianziscene));
}

TEST_F(PrayerFairy, GuildPrayerOfOneGuildAtATime) {
  sim::SimEntity& a1 = member(11, 0, 3, 60, "甲一");
  sim::SimEntity& a2 = member(11, 0, 3, 60, "甲二");
  sim::SimEntity& b = member(12, 0, 3, 60, "乙");
  sim::SimEntity& lone = player();
  for (sim::SimEntity* p : {&a1, &a2, &b, &lone}) p->set_gold(100);
  EXPECT_EQ(menu(lone, 1792, 1), Error::err_guild_noguild);
  EXPECT_EQ(menu(a1, 1792, 2), Error::Success);
  const int64_t first_due = due(101);
  // While guild 11's prayer is pending, another guild is refused before it pays, so b keeps its
  // 100 gold.
  EXPECT_EQ(menu(b, 1792, 1), Error::AlreadyUsed);
  EXPECT_EQ(b.getGold(), 100);
  server.advance(30000);
  EXPECT_EQ(menu(a2, 1792, 1), Error::Success);
  EXPECT_EQ(pool(SceneProp::qfxz_guild_data), 220);
  EXPECT_EQ(pool(SceneProp::qfxz_guild_id), 11);
  // The second prayer came 30000 ms after the first and restarts the delay, so the due time moves
  // by exactly that much.
  EXPECT_EQ(due(101), first_due + 30000);
  const auto floats = server.journal().of(Kind::Float);
  EXPECT_EQ(floats.back().text, "甲二 在祈福仙子处进行行会祈福，2分钟后, 所有在线的行会兄弟将会获得礼券！");
  EXPECT_EQ(floats.back().target, 11);
  // Title, world count and daily target stay alone; the prayer points grow.
  EXPECT_EQ(a1.getProps(value_of(EntityProp::attr_worldpray_cnt)), 0);
  EXPECT_EQ(service_calls("HeadTitle.checkPrayCnt"), 0u);
  EXPECT_EQ(server.daily_target_count(a1, eid("mrmrqf")), 0);
  // Points go to whoever paid: a1 gave 100, and the 10 from a2 isn't added here.
  EXPECT_EQ(a1.getEventDataX(eid("qfxzqfz")), 100);
  EXPECT_EQ(pool(SceneProp::qfxz_scene_data), 0);
}

TEST_F(PrayerFairy, PointsForHonour) {
  const server::EventId points = eid("qfxzqfz");
  sim::SimEntity& p = player();
  p.setEventDataX(points, 999);
  EXPECT_EQ(menu(p, 1793, 1), Error::NotEnoughCondition);
  EXPECT_EQ(p.getHonor(), 0);
  // Each exchange takes 1000 points and gives 50000 honour: 2500 falls to 1500, then to 500, which
  // is too few for a third.
  p.setEventDataX(points, 2500);
  EXPECT_EQ(menu(p, 1793, 1), Error::Success);
  EXPECT_EQ(menu(p, 1793, 1), Error::Success);
  EXPECT_EQ(menu(p, 1793, 1), Error::NotEnoughCondition);
  EXPECT_EQ(p.event_data().saved(points)->x, 500);
  EXPECT_EQ(p.getHonor(), 100000);
  const sim::LedgerEntry& last = server.journal().ledger().back();
  EXPECT_EQ(last.reason, value_of(Opcode::Op_Activity));
  EXPECT_EQ(last.detail, points);
}

}  // namespace
}  // namespace rpg::test
