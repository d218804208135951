// The activity reward tables of data/activitygift_data: welfare and open-server tables, the
// per-level tables, the single-recharge, wheel and repay tables, their lookups, bad field types
// and the reload.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/record.h"
#include "design/events/activity_gifts.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

// Each call runs the module into a client of its own, so a test may patch or delete rows with
// apply and no other test sees it. The reload test calls it a second time for an unpatched copy to
// compare with.
test::ClientData load_gifts() { return test::ClientData({"data/activitygift_data"}); }

// Shortens the nested lookups below. The result is a plain reference that owns nothing, so the
// ClientData holding the tables has to stay in scope while it is used.
const Table& at(const Value& v) { return v.as_table(); }

// ---- welfare gifts and open-server tables

TEST(ActivityGiftTables, WelfareKindsAndRaceTiers) {
  auto data = load_gifts();
  const Env& env = data.env();
  const Table& gifts = data.table("gdActivityGift");
  ASSERT_EQ(gifts.size(), 17u);

  // item ids rise by one through the tiers of all kinds, skipping 50042 and 50043
  int64_t expect_iid = 50000;
  // The counter is shared by the kinds, so they have to be visited in rising order. Kind 17
  // restarts it at 50044, and the final 50048 then shows that this kind has four tiers, 50044 to
  // 50047.
  for (int64_t kind = 1; kind <= 17; ++kind) {
    const Table& rec = at(gifts.get(kind));
    EXPECT_EQ(rec.get("id"), Value(kind));
    const Table& tiers = at(rec.get("rewards"));
    // These six kinds carry a rewards table with nothing in it, not a missing field. The tier loop
    // runs zero times for them and leaves the item id counter where it was.
    bool empty = kind == 8 || kind == 9 || (kind >= 13 && kind <= 16);
    EXPECT_EQ(tiers.empty(), empty) << kind;
    if (kind == 17) expect_iid = 50044;
    for (int64_t t = 1; t <= tiers.length(); ++t)
      EXPECT_EQ(at(tiers.get(t)).get("iid"), Value(expect_iid++)) << kind << " tier " << t;
  }
  EXPECT_EQ(expect_iid, 50048);
  EXPECT_EQ(at(gifts.get(3)).get("name"), Value("累计充值"));
  EXPECT_EQ(at(at(gifts.get(3)).get("rewards")).length(), 13);

  struct Case {
    int64_t kind, tier, datax, datay, reborn;
  };
  // Kind 8 has no tiers and kind 99 has no record, yet both give three zeros and no error. A
  // caller therefore cannot tell a missing tier from one whose numbers are 0.
  const Case cases[] = {
      {kLevelRaceGift, 1, 60, 20, 0},       {kLevelRaceGift, 2, 70, 15, 0},
      {kLevelRaceGift, 3, 50, 10, 1},       {kLevelRaceGift, 5, 70, 1, 3},
      {kLevelRaceGift, 6, 0, 0, 0},         {kPetRaceGift, 5, 71, 1, 0},
      {kSoulStoneRaceGift, 4, 7000, 3, 0},  {kSoulStoneRaceGift, 0, 0, 0, 0},
      {5, 1, 68, 24, 0},                    {8, 1, 0, 0, 0},
      {99, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ActivityGiftTier t = activity_gift_tier(env, c.kind, c.tier);
    EXPECT_EQ(t.datax, c.datax) << c.kind << " tier " << c.tier;
    EXPECT_EQ(t.datay, c.datay) << c.kind << " tier " << c.tier;
    EXPECT_EQ(t.reborn, c.reborn) << c.kind << " tier " << c.tier;
  }
  // The record lookup does report absence: kind 16 is found although it has no tiers, while 18,
  // one past the last kind, gives an empty result.
  ASSERT_TRUE(activity_gift(env, 16));
  EXPECT_EQ(activity_gift(env, 16)->get("name"), Value("寻宝"));
  EXPECT_FALSE(activity_gift(env, 18));
}

TEST(ActivityGiftTables, OpenServerTasksGoalsAndPlan) {
  auto data = load_gifts();
  const Table& days = data.table("gdNewServerActivitys");
  const Table& names = data.table("gdNewServerActivityName");
  ASSERT_EQ(days.size(), 7u);
  for (int64_t d = 1; d <= 7; ++d) {
    EXPECT_TRUE(at(names.get(d)).has("name"));
    // every day closes with its rank list, id 100 + day, over the five place brackets
    const Table& day = at(days.get(d));
    // The rank list is taken as the last entry, not from a fixed position, so the number of tasks
    // before it may vary. Day 3, for example, has to end with id 103.
    const Table& rank = at(day.get(day.length()));
    EXPECT_EQ(rank.get("id"), Value(100 + d));
    const Table& desc = at(rank.get("desc"));
    ASSERT_EQ(desc.length(), 5);
    EXPECT_EQ(at(desc.get(4)).get("name"), Value("4-10名"));
    EXPECT_EQ(at(desc.get(5)).get("datax"), Value(5));
  }
  EXPECT_EQ(at(names.get(7)).get("name"), Value("第七天"));

  const Table& day1 = at(days.get(1));
  const Table& day7 = at(days.get(7));
  ASSERT_EQ(day1.length(), 4);
  // Position 4 of day 7 is read further down as its rank list, so the test stops here if the
  // number of tasks has changed.
  ASSERT_EQ(day7.length(), 4);
  // the daily recharge and spending tasks of day 7 repeat those of day 1 under new ids
  for (int64_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(at(day7.get(i)).get("id"), Value(20 + i));
    // The comparison is by content, so the two days may hold separate tables. The differing ids,
    // 21 and 22 on day 7, sit on the task itself and stay outside desc and rewards.
    EXPECT_TRUE(deep_equal(at(day7.get(i)).get("desc"), at(day1.get(i)).get("desc")));
    EXPECT_TRUE(deep_equal(at(day7.get(i)).get("rewards"), at(day1.get(i)).get("rewards")));
  }
  // recharge tiers: gold at 500 to the yuan of the label, and that gold as the first reward
  const Table& recharge = at(day1.get(1));
  EXPECT_EQ(at(at(recharge.get("desc")).get(4)).get("name"), Value("充值500元"));
  // 500 yuan times 500 gives 250000 gold. The same number has to stand in desc and in rewards,
  // because each holds its own copy of it.
  EXPECT_EQ(at(at(recharge.get("desc")).get(4)).get("datax"), Value(250000));
  EXPECT_EQ(at(at(recharge.get("rewards")).get(4)).get("count1"), Value(250000));

  // the last two places of the day-7 rank list: three pairs, each id with its own count
  const Table& arena_rank = at(at(day7.get(4)).get("rewards"));
  const Table& fourth = at(arena_rank.get(4));
  EXPECT_EQ(fourth.get("iid2"), Value(30315));
  EXPECT_EQ(fourth.get("count2"), Value(3));
  EXPECT_EQ(fourth.get("iid3"), Value(4));
  EXPECT_EQ(fourth.get("count3"), Value(1888));
  // A pair that is not given is absent, not zero. The first place does have a fourth pair, so code
  // reading these rows has to test for each field.
  EXPECT_FALSE(fourth.has("iid4"));
  const Table& fifth = at(arena_rank.get(5));
  EXPECT_EQ(fifth.get("iid2"), Value(30314));
  EXPECT_EQ(fifth.get("count3"), Value(888));
  EXPECT_EQ(at(arena_rank.get(1)).get("iid4"), Value(4));
  EXPECT_EQ(at(arena_rank.get(1)).get("count4"), Value(8888));

  const Table& goals = data.table("gdOpenActivitys");
  ASSERT_EQ(goals.size(), 10u);
  for (int64_t d = 1; d <= 10; ++d) {
    const Table& g = at(goals.get(d));
    // The numbers move with the day: day 1 has activityinfo -7, normal reward 59 and special
    // reward 49, and day 10 has -16, 68 and 58.
    EXPECT_EQ(g.get("activityinfo"), Value(-6 - d));
    const Table& normal = at(at(g.get("normalreward")).get(1));
    EXPECT_EQ(normal.get("reward"), Value(58 + d));
    EXPECT_EQ(normal.get("count"), Value(1));
    EXPECT_EQ(normal.get("type"), Value(0));
    EXPECT_EQ(at(at(g.get("specialreward")).get(1)).get("reward"), Value(48 + d));
  }
  EXPECT_EQ(at(goals.get(7)).get("rewardinfo"), Value("个人结阵数达到100"));

  const Table& plan = data.table("gdInvestPlan");
  ASSERT_EQ(plan.size(), 15u);
  for (int64_t r = 1; r <= 15; ++r) {
    const Table& row = at(plan.get(r));
    EXPECT_EQ(row.get("item2"), Value(4));
    EXPECT_EQ(row.get("count2"), Value(100));
    EXPECT_EQ(row.get("itemname2"), Value("100礼券"));
    // The label is rebuilt from the count, so changing one without the other fails: a count1 of 5
    // needs a label starting with 500. Rows with another item1 follow no such rule here, and row
    // 15 is checked by its literal text.
    if (row.get("item1") == Value(30094)) {  // 100 reborn spirits per item in the label
      EXPECT_EQ(row.get("itemname1"),
                Value(number_to_text(row.get("count1").as_number() * 100) + "转生灵魄"));
    }
  }
  EXPECT_EQ(at(plan.get(15)).get("itemname1"), Value("20万真元"));
}

// ---- per-level tables

TEST(ActivityGiftTables, HearthExperienceFollowsItsSteps) {
  auto data = load_gifts();
  const Env& env = data.env();
  // Levels 1 to 21 follow no single step, so they are listed, with level n at index n - 1. The
  // formula below starts from the last of them, 6858.
  const int64_t head[21] = {309,  309,  309,  621,  621,  933,  933,  1245, 1245, 1557, 1869,
                            2181, 2493, 3117, 3429, 4053, 4365, 4989, 5613, 6237, 6858};
  int64_t expect = 0;
  for (int64_t lvl = 1; lvl <= 95; ++lvl) {
    // The step doubles with each ten levels because lvl / 10 drops the remainder: 624 for levels
    // 22 to 29, 1248 for 30 to 39, up to 79872 from 90. The list has to cover the levels below 20,
    // where the shift count would be negative. Each value builds on the one before, so no level
    // may be skipped.
    expect = lvl <= 21 ? head[lvl - 1] : expect + 624 * (int64_t{1} << (lvl / 10 - 2));
    EXPECT_EQ(fire_exp(env, lvl), expect) << "level " << lvl;
  }
  // Literal values that do not depend on the formula above, so a mistake in the formula cannot
  // hide one in the data. Level 29 is 6858 + 8 * 624 = 11850, and level 30 adds 1248 to reach
  // 13098.
  const std::pair<int64_t, int64_t> telling[] = {{29, 11850},   {30, 13098},   {40, 26826},
                                                 {50, 54282},   {60, 109194},  {70, 219018},
                                                 {80, 438666},  {90, 877962},  {95, 1277322}};
  for (auto [lvl, exp] : telling) EXPECT_EQ(fire_exp(env, lvl), exp) << lvl;
  // The step into level 21 is 621, not 624, which is why level 21 still belongs to the listed
  // values.
  EXPECT_EQ(*fire_exp(env, 21) - *fire_exp(env, 20), 621);
  EXPECT_FALSE(fire_exp(env, 96));
  EXPECT_FALSE(fire_exp(env, 0));
  // The lookup itself returns nothing outside levels 1 to 95; the fallback of 100 takes effect
  // where the caller applies it.
  EXPECT_EQ(fire_exp(env, 96).value_or(kFireExpFallback), 100);
}

TEST(ActivityGiftTables, ArenaExperienceAndLoginDays) {
  auto data = load_gifts();
  const Table& arena = data.table("gdArenaExp");
  ASSERT_EQ(arena.size(), 90u);
  EXPECT_FALSE(arena.has(Value(91)));
  for (int64_t lvl = 1; lvl <= 90; ++lvl) {
    const Table& row = at(arena.get(lvl));
    EXPECT_EQ(row.get("lvl"), Value(lvl));
    // halves go up, so a value is the rounded product or, at an exact half, the one above it
    double win = 100 * std::pow(1.15, lvl - 1), lose = 50 * std::pow(1.15, lvl - 1);
    // At levels 5 and 9 the table holds 174 and 305 while the products are about 174.90 and
    // 305.90. Rounding would give 175 and 306, so the missing one is added before the comparison.
    double win_held = row.get("winexp").as_number() + (lvl == 5 || lvl == 9 ? 1 : 0);
    // The relative part of the tolerance grows with the value and reaches about 25 at level 90.
    // This check therefore follows the curve, and the literal rows below pin the exact numbers.
    EXPECT_LE(std::abs(win_held - win), 0.5 + 1e-6 * win) << lvl;
    EXPECT_LE(std::abs(row.get("loseexp").as_number() - lose), 0.5 + 1e-6 * lose) << lvl;
  }
  // Each row is level, winexp, loseexp. Level 2 shows a half going up: 50 * 1.15 is 57.5 and the
  // table holds 58.
  const int64_t telling[][3] = {{1, 100, 50},          {2, 115, 58},          {5, 174, 87},
                                {9, 305, 153},         {10, 352, 176},        {30, 5758, 2879},
                                {50, 94231, 47116},    {70, 1542237, 771118}, {90, 25241072, 12620536}};
  for (const auto& t : telling) {
    EXPECT_EQ(at(arena.get(t[0])).get("winexp"), Value(t[1])) << t[0];
    EXPECT_EQ(at(arena.get(t[0])).get("loseexp"), Value(t[2])) << t[0];
  }

  const Table& login = data.table("gdLoginReward");
  ASSERT_EQ(login.size(), 10u);
  EXPECT_EQ(at(login.get(10)).get("name"), Value("第十天"));
  EXPECT_EQ(at(login.get(1)).get("lvl"), Value(35));
  // The inner call reaches the day's record and the outer one its reward list, whose entries count
  // from 1.
  const Table& day1 = at(at(login.get(1)).get("reward"));
  EXPECT_EQ(at(day1.get(3)).get("name"), Value("3"));
  EXPECT_EQ(at(day1.get(3)).get("type"), Value(40154));
  EXPECT_EQ(at(day1.get(3)).get("count"), Value(5));
  const Table& day8 = at(at(login.get(8)).get("reward"));
  ASSERT_EQ(day8.length(), 3);
  EXPECT_EQ(at(day8.get(1)).get("name"), Value("礼券"));
  EXPECT_EQ(at(day8.get(2)).get("type"), Value(0));
  EXPECT_EQ(at(day8.get(3)).get("name"), Value("奖励包2"));
  EXPECT_EQ(at(at(at(login.get(10)).get("reward")).get(2)).get("name"), Value("奖励包3"));
}

TEST(ActivityGiftTables, ArenaRankBrackets) {
  auto data = load_gifts();
  const Env& env = data.env();
  struct Case {
    int64_t rank, bracket;
    double expper;
    int64_t honor;
  };
  // A row's key is the last rank it covers, so a rank takes the first key at or above it: 11 and
  // 15 use row 20, and 51 uses row 100. Rank 5000 lies past the last key and falls back to row
  // 1000, and rank 0 lands on row 1.
  const Case cases[] = {{1, 1, 1, 20000},        {3, 3, 0.9, 16201},      {10, 10, 0.6, 6974},
                        {11, 20, 0.57, 6276},    {15, 20, 0.57, 6276},    {50, 50, 0.48, 4576},
                        {51, 100, 0.45, 4118},   {501, 1000, 0.36, 3002}, {1000, 1000, 0.36, 3002},
                        {5000, 1000, 0.36, 3002}, {0, 1, 1, 20000}};
  for (const Case& c : cases) {
    auto r = arena_time_reward(env, c.rank);
    ASSERT_TRUE(r) << c.rank;
    EXPECT_EQ(r->bracket, c.bracket) << c.rank;
    EXPECT_EQ(r->expper, c.expper) << c.rank;
    EXPECT_EQ(r->honor, c.honor) << c.rank;
  }
  // Counted before the patch below, which removes a row.
  EXPECT_EQ(data.table("gdArenaTimeReward").size(), 18u);

  // a bracket row without its fields reads 0; no row of 1000 leaves ranks past the keys with none
  data.apply("gdArenaTimeReward[20] = {}  gdArenaTimeReward[1000] = nil");
  // Rank 11 still resolves to key 20. An empty row is used as it is and is not passed over in
  // favour of row 50.
  EXPECT_EQ(arena_time_reward(env, 11)->honor, 0);
  EXPECT_EQ(arena_time_reward(env, 11)->expper, 0);
  // Without row 1000 there is no key at or above 501, and the lookup does not drop back to row
  // 500. Rank 500 keeps its own row, as the last check shows.
  EXPECT_FALSE(arena_time_reward(env, 501));
  EXPECT_EQ(arena_time_reward(env, 500)->bracket, 500);
}

// ---- single recharge, wheel, repay

TEST(ActivityGiftTables, SingleRechargeRows) {
  auto data = load_gifts();
  const Env& env = data.env();
  ASSERT_EQ(singal_recharge_count(env), 7);
  auto first = singal_recharge_row(env, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->recharge, 1000);
  EXPECT_EQ(first->sid, 80001);
  EXPECT_EQ(first->desc, "凤凰莅临，百鸟来朝");
  EXPECT_EQ(first->obtain, "单笔充值金额达到100元，即可领取\n\n可重复领取");
  EXPECT_EQ(first->property,
            "物理攻击：12-27\n法术攻击：12-27\n道术攻击：12-27\n物理防御：3-6\n法术防御：3-4");
  auto last = singal_recharge_row(env, 7);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->sid, 80008);
  EXPECT_EQ(last->obtain, "单笔充值金额达到10000元，即可领取\n\n可重复领取");
  EXPECT_EQ(last->property,
            "物理攻击：95-206\n法术攻击：95-206\n道术攻击：95-206\n物理防御：23-51\n法术防御：23-30");
  // The sids skip 80002, so they cannot be computed from the row number and are listed.
  const int64_t sids[] = {80001, 80003, 80004, 80005, 80006, 80007, 80008};
  // For row 7 the text names 10000 yuan, so recharge has to be 100000. The search includes the
  // yuan sign, so an amount that merely begins with the right digits does not match.
  for (int64_t r = 1; r <= 7; ++r) {
    auto row = singal_recharge_row(env, r);
    EXPECT_EQ(row->sid, sids[r - 1]);
    // the threshold is ten times the amount named in the obtain line
    EXPECT_NE(row->obtain.find("达到" + number_to_text(row->recharge / 10.0) + "元"), std::string::npos);
  }
  EXPECT_FALSE(singal_recharge_row(env, 8));

  // This replaces the whole row, so sid and desc are gone. The lookup still returns the row, with
  // 0 and empty text in their place.
  data.apply("gdSingalRecharge[2] = { recharge = 5000 }");
  EXPECT_EQ(singal_recharge_row(env, 2)->sid, 0);
  EXPECT_EQ(singal_recharge_row(env, 2)->desc, "");
  data.apply("gdSingalRecharge = {}");
  EXPECT_EQ(singal_recharge_count(env), 0);
}

TEST(ActivityGiftTables, LuckyWheelDraws) {
  auto data = load_gifts();
  const Env& env = data.env();
  LuckyCircleWheel wheel = lucky_circle_wheel(env);
  ASSERT_EQ(wheel.slots.size(), 7u);
  EXPECT_TRUE(wheel.missing.empty());
  EXPECT_EQ(wheel.total(), 98);
  // Each total is the sum of the weights so far: 15, 15 + 1, 16 + 22 and so on. A draw belongs to
  // the first slot whose total reaches it, so 16 is the single draw for slot 2 and 17 to 38 go to
  // slot 3.
  const int64_t totals[] = {15, 16, 38, 53, 68, 83, 98};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(wheel.slots[i].running_total, totals[i]);

  EXPECT_EQ(wheel.pick(16), 2);  // the position, not the row's id (3)
  // The edges of the range: a slot includes its own total, so 15 still gives slot 1, and draws
  // outside 1 to 98 give no slot.
  EXPECT_EQ(wheel.pick(1), 1);
  EXPECT_EQ(wheel.pick(15), 1);
  EXPECT_EQ(wheel.pick(98), 7);
  EXPECT_FALSE(wheel.pick(0));
  EXPECT_FALSE(wheel.pick(99));
  // every draw over 1..98 lands on a position 1..7, each as often as its weight
  std::map<int64_t, int64_t> hits;
  // The dereference relies on each draw from 1 to the total having a slot. Comparing the complete
  // map afterwards also shows that no other position was hit.
  for (int64_t x = 1; x <= 98; ++x) ++hits[*wheel.pick(x)];
  const std::map<int64_t, int64_t> weights = {{1, 15}, {2, 1}, {3, 22}, {4, 15},
                                              {5, 15}, {6, 15}, {7, 15}};
  EXPECT_EQ(hits, weights);

  auto prize = lucky_circle_prize(env, 2);
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->itemID, 30456);
  EXPECT_EQ(prize->cnt, 1);
  EXPECT_EQ(lucky_circle_prize(env, 7)->itemID, 30206);
  EXPECT_FALSE(lucky_circle_prize(env, 8));

  // a hole is reported and skipped; a weight of 0 is never drawn
  data.apply("gdLuckyCircleReward[3] = nil  gdLuckyCircleReward[1].probability = 0");
  // The wheel is built again because the patch has changed the rows it was computed from.
  wheel = lucky_circle_wheel(env);
  EXPECT_EQ(wheel.missing, std::vector<int64_t>{3});
  // 98 less the 15 of row 1 and the 22 of row 3 leaves 61. Slot 1 now has a running total of 0, so
  // draw 1 passes it and goes to position 2.
  EXPECT_EQ(wheel.total(), 61);
  EXPECT_EQ(wheel.pick(1), 2);
  for (int64_t x = 1; x <= wheel.total(); ++x) EXPECT_NE(wheel.pick(x), 1);
}

TEST(ActivityGiftTables, RepayRowsAndBlocks) {
  auto data = load_gifts();
  const Env& env = data.env();
  // A block is named by its lower edge and counts the ids strictly between that edge and the next
  // thousand. Here 1001 to 1005 give 5.
  EXPECT_EQ(repay_block_count(env, 1000), 5);
  EXPECT_EQ(repay_block_count(env, 2000), 1);
  EXPECT_EQ(repay_block_count(env, 0), 0);
  EXPECT_EQ(repay_block_count(env, 3000), 0);

  auto row = repay_reward(env, 1002);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->eventid, 5001);
  EXPECT_EQ(row->req, 2000);
  EXPECT_EQ(row->text, "每日消费达2000元宝可领取：");
  ASSERT_TRUE(row->reward);
  ASSERT_EQ(row->reward->size(), 3u);
  // A reference into the reward list held by row, valid while row is in scope. The checks before
  // it make sure that the list exists and has entries.
  const RepayEntry& map = row->reward->back();
  EXPECT_EQ(map.itemID, 40116);
  EXPECT_EQ(map.itemcnt, 20);
  EXPECT_TRUE(map.itemIsBind);
  EXPECT_EQ(map.itemname, "藏宝图");
  // A display name alone does not make a named reward: this entry has an itemname, but its itemID
  // is a real id.
  EXPECT_FALSE(map.names_reward());

  auto charm = repay_reward(env, 2001);
  ASSERT_TRUE(charm);
  EXPECT_EQ(charm->eventid, 5006);
  EXPECT_EQ(charm->req, 6);
  EXPECT_EQ(charm->text, "装备强化达6级可领取：");
  EXPECT_EQ(charm->reward->at(0).itemID, 40012);
  EXPECT_FALSE(repay_reward(env, 1006));

  // rows that a handler must refuse or treat apart: no event, no reward, a named reward; the
  // ids 1000 and 2000 on a block's edges belong to no block's count
  data.apply("gdRepayReward[1006] = { id = 1006 }"
              "gdRepayReward[1007] = { id = 1007, eventid = 5005,"
              "  reward = { { itemID = 0, itemcnt = 2, itemname = '技能书2' }, { itemname = 'x' } } }"
              "gdRepayReward[1000] = { id = 1000 }  gdRepayReward[2000] = { id = 2000 }");
  // Ids 1006 and 1007 raise the count from 5 to 7, even though 1006 has neither event nor reward.
  // The count says which rows exist, not which can be claimed.
  EXPECT_EQ(repay_block_count(env, 1000), 7);
  EXPECT_EQ(repay_block_count(env, 2000), 1);
  auto bare = repay_reward(env, 1006);
  // Missing fields stay empty and do not become 0 or an empty list, so the caller can tell that
  // the row has no event.
  EXPECT_FALSE(bare->eventid);
  EXPECT_FALSE(bare->reward);
  auto named = repay_reward(env, 1007);
  // An itemID of 0 that is present, together with an itemname, marks a named reward. The second
  // entry has a name but no itemID and does not count as one.
  EXPECT_TRUE(named->reward->at(0).names_reward());
  EXPECT_FALSE(named->reward->at(0).itemIsBind);
  EXPECT_FALSE(named->reward->at(1).itemID);
  EXPECT_FALSE(named->reward->at(1).names_reward());
}

TEST(ActivityGiftTables, WrongFieldTypesNameTableKeyAndField) {
  auto data = load_gifts();
  const Env& env = data.env();
  // The faults stay in the data and pile up through the test. Each lookup still reports its own
  // table, because it reads just the rows it needs.
  data.apply("gdFireExp[40] = '26826'  gdFireExp[41] = 1.5");
  // Text is refused even when it spells a number, and a fraction is refused where a whole number
  // is needed.
  test::expect_data_error([&] { fire_exp(env, 40); }, {"gdFireExp", "key 40"});
  test::expect_data_error([&] { fire_exp(env, 41); }, {"gdFireExp", "key 41", "whole number"});
  data.apply("gdActivityGift[10].rewards[3].reborn = 'one'");
  test::expect_data_error([&] { activity_gift_tier(env, 10, 3); }, {"gdActivityGift", "10, tier 3", "'reborn'"});
  data.apply("gdArenaTimeReward[20].expper = '0.57'");
  // The message names the key of the row that was read, 20, and not the rank 11 that was asked
  // for.
  test::expect_data_error([&] { arena_time_reward(env, 11); }, {"gdArenaTimeReward", "key 20", "'expper'"});
  data.apply("gdLuckyCircleReward[4].probability = '15'");
  test::expect_data_error([&] { lucky_circle_wheel(env); }, {"gdLuckyCircleReward", "key 4", "'probability'"});
  // With the type correct, the range is checked next: a negative weight would make the running
  // totals fall.
  data.apply("gdLuckyCircleReward[4].probability = -1");
  test::expect_data_error([&] { lucky_circle_wheel(env); }, {"'probability'", "0 or more"});
  // The number 1 is not accepted in place of true.
  data.apply("gdRepayReward[1001].reward[2].itemIsBind = 1");
  test::expect_data_error([&] { repay_reward(env, 1001); }, {"gdRepayReward", "1001, reward 2", "'itemIsBind'"});
  data.apply("gdRepayReward[1003].eventid = '5002'");
  test::expect_data_error([&] { repay_reward(env, 1003); }, {"key 1003", "'eventid'"});

  // the module's own load check finds the same faults
  data.apply("gdLuckyCircleReward[4].probability = 15");
  // The wheel weight has been put back, but the bad rows in the other tables remain. The check
  // runs over the loaded tables without a lookup being made, and the fault it reports is the one
  // in gdActivityGift.
  test::expect_data_error([&] { step_activitygift_data(data.layer()); }, {"gdActivityGift", "'reborn'"});
}

TEST(ActivityGiftTables, ReloadReplacesEveryTable) {
  auto data = load_gifts();
  // The order matters: the references taken below use the same index, and the last check reads
  // index 11 as gdRepayReward.
  const char* names[] = {"gdActivityGift",   "gdNewServerActivityName", "gdNewServerActivitys",
                         "gdOpenActivitys",  "gdInvestPlan",            "gdFireExp",
                         "gdLoginReward",    "gdArenaExp",              "gdArenaTimeReward",
                         "gdSingalRecharge", "gdLuckyCircleReward",     "gdRepayReward"};
  // Holding these references keeps the old tables alive, so a new table cannot reuse an old
  // address and the identity check below means something.
  std::vector<TableRef> before;
  for (const char* n : names) before.push_back(data.env().table(n));
  // what an activity patch does on the client: rows replaced and added at run time
  data.apply("gdRepayReward[6001] = { id = 6001, eventid = 5025 }  gdRepayReward[1001] = nil "
              "gdLuckyCircleReward[8] = { id = 8, itemID = 30206, cnt = 1, probability = 2 }"
              "gdFireExp[96] = 1");

  data.reload("data/activitygift_data");

  // A separate load serves as the expected content, which compares the twelve tables in full
  // without listing their values here.
  auto fresh = load_gifts();
  for (size_t i = 0; i < std::size(names); ++i) {
    TableRef now = data.env().table(names[i]);
    ASSERT_TRUE(now) << names[i];
    // The references are compared by identity and the next check compares content: a table has to
    // be a new one and equal to the fresh load.
    EXPECT_NE(now, before[i]) << names[i] << " kept its table";
    EXPECT_TRUE(deep_equal(Value(now), Value(fresh.env().table(names[i])))) << names[i];
  }
  const Env& env = data.env();
  // Each line undoes one part of the patch: the added row is gone, the deleted row is back, the
  // extra slot of weight 2 no longer lifts the wheel total to 100, and level 96 is unknown again.
  EXPECT_FALSE(repay_reward(env, 6001));
  EXPECT_TRUE(repay_reward(env, 1001));
  EXPECT_EQ(lucky_circle_wheel(env).total(), 98);
  EXPECT_FALSE(fire_exp(env, 96));
  // holders of the old tables keep what they saw
  EXPECT_TRUE(before[11]->has(Value(6001)));
}

}  // namespace
}  // namespace rpg::design
