// The game tunables gdGame of data/global_game_data: the tunables, the formulas with the cases
// worth pinning, the tables they read from other modules (as small fixtures here), bad field
// types and the reload that keeps gdGame.
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/tunables/game_tunables.h"
#include "support/content_fixture.h"
#include "support/data_error.h"

namespace rpg::design::gdGame {
namespace {

// Gives the caller a data set of its own, so tables that one test changes through apply do not
// affect another.
test::ClientData load_game() { return test::ClientData({"data/global_game_data"}); }

// The arena rank brackets as the activity reward module holds them.
constexpr std::string_view kArenaBrackets =
    "gdArenaTimeReward = {[1] = {expper = 1, honor = 20000}, [2] = {expper = 0.95, honor = 18000},"
    "[3] = {expper = 0.9, honor = 16201}, [4] = {expper = 0.85, honor = 13123},"
    "[5] = {expper = 0.8, honor = 11811}, [6] = {expper = 0.76, honor = 10629},"
    "[7] = {expper = 0.72, honor = 9567}, [8] = {expper = 0.68, honor = 8610},"
    "[9] = {expper = 0.64, honor = 7749}, [10] = {expper = 0.6, honor = 6974},"
    "[20] = {expper = 0.57, honor = 6276}, [30] = {expper = 0.54, honor = 5649},"
    "[40] = {expper = 0.51, honor = 5084}, [50] = {expper = 0.48, honor = 4576},"
    "[100] = {expper = 0.45, honor = 4118}, [200] = {expper = 0.42, honor = 3706},"
    "[500] = {expper = 0.39, honor = 3336}, [1000] = {expper = 0.36, honor = 3002}}";

TEST(GameTunables, MembersAsGivenAndReadByKey) {
  auto data = load_game();
  const Env& env = data.env();
  EXPECT_EQ(getValueByKey(env, Value("roleBaseSpeed")), Value(2.4));
  EXPECT_EQ(getValueByKey(env, Value("girlSubmitNPC")), Value(154));
  EXPECT_EQ(getValueByKey(env, Value("houseBagslotmax")), Value(360));
  EXPECT_EQ(getValueByKey(env, Value("chatWorldChannelFreeTime")), Value(86400));
  // An unknown key is not an error; the caller gets nil and has to check for it.
  EXPECT_TRUE(getValueByKey(env, Value("noSuchTunable")).is_nil());

  const Table& game = data.table("gdGame");
  EXPECT_EQ(game.get("ItemOfVcoin").as_table().get(40046), Value(1));
  const Table& feed = game.get("PetFeedexp").as_table();
  EXPECT_EQ(feed.get("honor").as_table().get("lvlup"), Value(0.001));
  const Table& gold = feed.get("gold").as_table();
  // Stops the test before it indexes rows that may not exist. Row 12 has maxlvl 120 but the last
  // row has 0, so maxlvl does not rise to the end of the list, and a search must not rely on that.
  ASSERT_EQ(gold.length(), 13);
  EXPECT_EQ(gold.get(1).as_table().get("lvlup"), Value(0.012));
  EXPECT_EQ(gold.get(12).as_table().get("maxlvl"), Value(120));
  EXPECT_EQ(gold.get(13).as_table().get("maxlvl"), Value(0));
  EXPECT_EQ(gold.get(13).as_table().get("lvlup"), Value(0.001));
  const Table& wage = game.get("weekflee").as_table();
  // These texts repeat the limits that getWeekfleeData applies, 21 and 43 days, so text and limits
  // have to change together.
  EXPECT_EQ(wage.get(1).as_table().get("timestr"), Value("1-21天"));
  EXPECT_EQ(wage.get(3).as_table().get("timestr"), Value("43天后"));
}

// A member's share is a factor of the team's experience: 1 alone, 0.55 for two, 0.4 for three and
// 0.35 for four. Sizes 0 and 7 fall back to 0.3. The result is not rounded: 3 shared by two gives
// 1.65.
TEST(GameTunables, TeamShareAndEscortExperience) {
  const struct {
    double size, exp, share;
  } shares[] = {{1, 1000, 1000}, {2, 1000, 550}, {3, 1000, 400}, {4, 1000, 350},
                {0, 1000, 300},  {7, 1000, 300}, {2, 3, 1.65}};
  for (const auto& c : shares) EXPECT_DOUBLE_EQ(getTeamRewardExp(c.size, c.exp), c.share) << c.size;
  // experience above 2^31 keeps its value
  EXPECT_DOUBLE_EQ(getTeamRewardExp(1, 5e9), 5e9);

  sim::Client client;
  EXPECT_EQ(getGirlExp(client, 0, 35), 55858);
  EXPECT_EQ(getGirlExp(client, 0, 20), 55858);
  EXPECT_EQ(getGirlExp(client, 2, 45), 940887);
  // Above level 35 the base of 55858 grows by 5714 times the square of the levels beyond 35, and
  // the index then picks a factor. Level 45 with index 2 gives (55858 + 5714 * 100) * 1.5 =
  // 940887. At level 35 and below only the base counts.
  EXPECT_DOUBLE_EQ(getGirlExp(client, 1, 36), (55858 + 5714) * 1.2);
  EXPECT_EQ(getGirlExp(client, 4, 40), (55858 + 5714 * 25) * 3);
  EXPECT_TRUE(client.error_lines().empty());
  // An unknown index still pays out with factor 1 and reports one error line. The check before it
  // shows that the known indexes report nothing.
  EXPECT_EQ(getGirlExp(client, 9, 20), 55858);
  ASSERT_EQ(client.error_lines().size(), 1u);
  EXPECT_EQ(client.error_lines()[0], "Unknow idx For Girl Exp ! idx = 9");
}

TEST(GameTunables, FeatureUnlockList) {
  EXPECT_EQ(getOpenFunctionName(41), "zhuang_bei_sheng_ji");  // zuo_qi opens at 41 unguided
  EXPECT_EQ(getOpenFunctionName(10), "li_bao");
  EXPECT_EQ(getOpenFunctionName(70), "zhuan_sheng");
  EXPECT_EQ(getOpenFunctionName(0), "");  // ji_neng's level, but not above 0
  EXPECT_EQ(getOpenFunctionName(12), "");
  EXPECT_EQ(getOpenFunctionName(std::nullopt), "");

  // The result does not say whether the feature exists: an unknown name gives a default
  // FunctionOpenNeed and no error.
  EXPECT_EQ(getFunctionOpenNeed("zhuan_sheng_duan_zao"), (FunctionOpenNeed{1, 0, 0, 0, 0}));
  EXPECT_EQ(getFunctionOpenNeed("hang_hui"), (FunctionOpenNeed{0, 36, 0, 0, 0}));
  EXPECT_EQ(getFunctionOpenNeed("no_such_feature"), FunctionOpenNeed{});

  // An empty name means "no successor" as well as "unknown feature". li_bao opens at level 10 but
  // stands outside the guided chain.
  EXPECT_EQ(getNextOpenFunction("li_bao"), "");
  EXPECT_EQ(getNextOpenFunction("no_such_feature"), "");
  // the guided chain runs from ji_neng to zhuan_sheng through levels that always rise
  std::vector<std::string_view> chain{"ji_neng"};
  while (!getNextOpenFunction(chain.back()).empty()) {
    // Ends the test if the successors ever form a loop, which would otherwise keep the while
    // running for good.
    ASSERT_LT(chain.size(), 30u);
    const auto next = getNextOpenFunction(chain.back());
    EXPECT_GT(getFunctionOpenNeed(next).needLevel, getFunctionOpenNeed(chain.back()).needLevel) << next;
    // The chain stores string views, so the names returned must outlive this step of the loop.
    chain.push_back(next);
  }
  EXPECT_EQ(chain.size(), 11u);
  EXPECT_EQ(chain.back(), "zhuan_sheng");
  for (auto name : chain) {
    if (name == "ji_neng") continue;  // level 0 is never "above 0"
    // Goes back from the opening level to the name. This holds only while a guided feature wins
    // over an unguided one at the same level, as at 41.
    EXPECT_EQ(getOpenFunctionName(getFunctionOpenNeed(name).needLevel), name);
  }
}

TEST(GameTunables, ChallengeBuffAndWeeklyWage) {
  auto data = load_game();
  const Env& env = data.env();
  EXPECT_EQ(getChallengeBuff(env, 0), 1.01);
  EXPECT_EQ(getChallengeBuff(env, 3), 1.05);
  EXPECT_EQ(getChallengeBuff(env, 5), 1.2);
  // The argument is the table key itself, starting at 0. Outside the table the factor is a neutral
  // 1.
  EXPECT_EQ(getChallengeBuff(env, 6), 1);
  EXPECT_EQ(getChallengeBuff(env, -1), 1);

  const struct {
    double days, coupon, honor;
    // Both ends of the first two brackets are included: 21 days is still row 1 and 22 is row 2.
    // Zero or negative days pay nothing but still report row 1, so the row number does not prove
    // that a wage is due.
    int64_t row;
  } wages[] = {{21, 400, 20000, 1}, {1, 400, 20000, 1},  {22, 500, 25000, 2}, {42, 500, 25000, 2},
               {43, 600, 30000, 3}, {100, 600, 30000, 3}, {0, 0, 0, 1},        {-5, 0, 0, 1}};
  for (const auto& c : wages) {
    const WeekWage w = getWeekfleeData(env, c.days);
    EXPECT_EQ(w.coupon, c.coupon) << c.days;
    EXPECT_EQ(w.honor, c.honor) << c.days;
    EXPECT_EQ(w.row, c.row) << c.days;
  }
}

TEST(GameTunables, ArenaRankReward) {
  auto data = load_game();
  data.apply(kArenaBrackets);
  // The reference stays bound to the same environment, so the apply calls further down are visible
  // through it.
  const Env& env = data.env();
  const struct {
    double level, rank, exp, honor;
  } cases[] = {
      {50, 15, 2917464.06, 6276},  // bracket 20
      {80, 1, 150118358, 20000},   // level counted as 70
      {36, 5000, 20144.88, 3002},  // beyond the last bracket
      {36, 1000, 20144.88, 3002},
      {50, 11, 2917464.06, 6276},
      {50, 10, (55858 + 100 * 50625.0) * 0.6, 6974},
      {35, 1, 0, 0},
  };
  // A rank uses the first bracket not below it, so 11 and 15 both use 20, and ranks past 1000 use
  // 1000. Experience is (55858 + 100 * (level - 35)^4) * expper: level 50 at rank 15 gives (55858
  // + 5062500) * 0.57 = 2917464.06. Level 35 earns neither experience nor honour.
  for (const auto& c : cases) {
    const ArenaRankReward r = arenaRankReward(env, c.level, c.rank);
    EXPECT_DOUBLE_EQ(r.exp, c.exp) << c.level << " " << c.rank;
    EXPECT_EQ(r.honor, c.honor) << c.level << " " << c.rank;
  }
  EXPECT_EQ(number_to_text(arenaRankReward(env, 50, 15).exp), "2917464.06");

  // a missing row gives nothing, a missing field counts 0
  data.apply("gdArenaTimeReward[20] = nil\ngdArenaTimeReward[30] = {expper = 0.54}");
  // With row 20 gone, rank 15 does not move on to row 30. The bracket is chosen without regard to
  // which rows exist.
  EXPECT_EQ(arenaRankReward(env, 50, 15).exp, 0);
  EXPECT_EQ(arenaRankReward(env, 50, 25).honor, 0);
  EXPECT_GT(arenaRankReward(env, 50, 25).exp, 0);

  data.apply("gdArenaTimeReward[30].expper = \"0.54\"");
  // Text that looks like a number is not converted. A field of the wrong type raises an error,
  // whereas a missing one counts as 0.
  test::expect_data_error([&] { arenaRankReward(env, 50, 25); },
                        {"data/activitygift_data", "gdArenaTimeReward", "key 30", "expper"});
}

TEST(GameTunables, RepairPriceAndAbandon) {
  auto data = load_game();
  data.apply(
      "gdItems = {[70003] = {id = 70003, req_level = 10}, [70004] = {id = 70004, req_level = 99},"
      "[70005] = {id = 70005}, [70006] = {id = 70006, req_level = \"10\"}}\n"
      "gdItemRepair = {[10] = {money = 3}, [20] = {}}");
  const Env& env = data.env();
  // The item's req_level selects the repair row, and its money is multiplied by the last argument:
  // 3 * 50 = 150.
  EXPECT_EQ(getItemRepairMoney(env, 70003, 50), 150);
  EXPECT_EQ(getItemRepairMoney(env, 70003, 0), 0);
  EXPECT_EQ(getItemRepairMoney(env, 12345, 50), 0);  // no item
  EXPECT_EQ(getItemRepairMoney(env, 70004, 50), 0);  // no repair row
  EXPECT_EQ(getItemRepairMoney(env, 70005, 50), 0);  // no level
  test::expect_data_error([&] { getItemRepairMoney(env, 70006, 50); },
                        {"data/item_data", "gdItems", "key 70006", "req_level"});
  data.apply("gdItems[70003].req_level = 20");
  // Row 20 exists but has no money, which is an error, while a repair row that is missing
  // altogether gives 0.
  test::expect_data_error([&] { getItemRepairMoney(env, 70003, 50); },
                        {"data/item_data_ex", "gdItemRepair", "key 20", "money"});

  const Table& err = data.table("Error");
  const int64_t refused = err.get("Item_CanNotAbandon").int_or(-1);
  const int64_t success = err.get("Success").int_or(-1);
  // Both codes fall back to -1 when absent. Without this check two missing codes would be equal
  // and the loops below would prove nothing.
  ASSERT_NE(refused, success);
  for (double sid : {30006.0, 30009.0, 30013.0}) EXPECT_EQ(isCanAbandon(env, sid), refused) << sid;
  // The result is an Error code and not a boolean. 30005 and 30014 sit right beside the refused
  // 30006 and 30013, which fixes both edges.
  for (double sid : {30005.0, 30014.0, 40041.0}) EXPECT_EQ(isCanAbandon(env, sid), success) << sid;
}

TEST(GameTunables, WrongTunableTypesAreNamed) {
  auto data = load_game();
  data.apply("gdGame.challengebuff[2] = \"1.03\"\ngdGame.weekflee[2].opentime = \"42\"");
  const Env& env = data.env();
  test::expect_data_error([&] { getChallengeBuff(env, 2); },
                        {"data/global_game_data", "challengebuff", "key 2"});
  // Only the row that is asked for gets checked, so the bad value under key 2 does not disturb key
  // 1.
  EXPECT_EQ(getChallengeBuff(env, 1), 1.02);
  // Ten days are settled by row 1 before the bad opentime of row 2 is read. Thirty days go past
  // row 1 and reach it.
  EXPECT_EQ(getWeekfleeData(env, 10).row, 1);  // decided on the first row
  test::expect_data_error([&] { getWeekfleeData(env, 30); },
                        {"data/global_game_data", "weekflee", "key 2", "opentime"});
}

TEST(GameTunables, ReloadKeepsTableAndMembersNotAssignedAgain) {
  auto data = load_game();
  Env& env = data.env();
  const TableRef before = env.table("gdGame");
  // Kept from before the reload for comparison. Code that stores such a nested reference goes on
  // seeing the old weekflee table after a reload.
  const TableRef weekflee = before->get("weekflee").table_ref();
  data.apply("gdGame.roleNameMaxLen = 99\ngdGame.addedAtRunTime = 5");
  data.reload("data/global_game_data");
  EXPECT_EQ(env.table("gdGame"), before);
  // The module assigns roleNameMaxLen again, so the runtime value 99 is lost. addedAtRunTime is
  // not assigned there and stays.
  EXPECT_EQ(before->get("roleNameMaxLen"), Value(7));
  EXPECT_EQ(before->get("addedAtRunTime"), Value(5));
  // members given as table literals are assigned afresh
  EXPECT_NE(before->get("weekflee").table_ref(), weekflee);
}

}  // namespace
}  // namespace rpg::design::gdGame
