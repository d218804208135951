// The arena and treasure-hunt record lines and the single-recharge rows, called by name on a
// started client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

// Checks the battle and treasure texts and the recharge lookups as tables of cases, each giving a
// name, its arguments, the expected results and, where one is due, the error line. Both tests hand
// their table to expect_calls.
class ActivityRecords : public test::StartedClient {};

// In the arena rows a first flag other than 0 adds the 新战报 prefix, the third argument tells who
// challenged and the fourth who won: {2, 7, 1, 1} reads as a new report of a challenge the player
// made and won.
TEST_F(ActivityRecords, RecordLines) {
  // Only 9500 gets a record, so 9501 takes the unknown-item path: an error line and an empty name
  // in [y].
  apply("gdItems[9500] = {name = 'Sword'}");
  const std::vector<std::string> no_item = {"cb_get_item_data, unknown sid:9501"};
  const test::CallCase cases[] = {
      {"activity_get_arena_record", {1, "Ann", 0, 1}, {"新战报：[gAnn]挑战你，你胜利了！"}},
      {"activity_get_arena_record", {0, "Ann", 1, 0}, {"你挑战[gAnn]，你失败了。"}},
      {"activity_get_arena_record", {0, "", 1, 0}, {"你挑战[g]，你失败了。"}},
      {"activity_get_arena_record", {}, {"[g]挑战你，你失败了。"}},  // all absent: flags 0, name ""
      {"activity_get_arena_record", {2, 7, 1, 1}, {"新战报：你挑战[g7]，你胜利了！"}},
      {"activity_get_treasure_record", {"Ann", 9500, 3, 1}, {"[bAnn]寻宝获得了[r1转][ySword +3]"}},
      {"activity_get_treasure_record", {"Ann", 9500, 0, 0}, {"[bAnn]寻宝获得了[ySword]"}},
      {"activity_get_treasure_record", {"Ann", 9501, 0, 0}, {"[bAnn]寻宝获得了[y]"}, no_item},
      {"activity_get_treasure_record", {"Ann", 9500, "12", 1e6}, {"[bAnn]寻宝获得了[r1000000转][ySword +12]"}},
      {"activity_get_treasure_record", {"Ann", 9500, -2, "x"}, {"[bAnn]寻宝获得了[ySword]"}},
  };
  expect_calls(cases);
}

TEST_F(ActivityRecords, SingleRechargeRows) {
  // Indexes 1 to 7 exist, so 0 and 8 probe both ends. The text "2" is refused although the number
  // 2 gives 80003.
  const test::CallCase cases[] = {
      {"get_single_recharge_table_length", {}, {7}},
      {"get_single_recharge_article_id", {1}, {80001}},
      {"get_single_recharge_article_id", {2}, {80003}},
      {"get_single_recharge_article_id", {7}, {80008}},
      {"get_single_recharge_article_id", {8}, {0}, {"get_single_recharge_article_id,unknown indexID:8"}},
      {"get_single_recharge_article_id", {"2"}, {0}, {"get_single_recharge_article_id,unknown indexID:2"}},
      {"get_single_recharge_label_desc", {1}, {"凤凰莅临，百鸟来朝"}},
      {"get_single_recharge_label_data", {1}, {"单笔充值金额达到100元，即可领取\n\n可重复领取"}},
      {"get_single_recharge_label_property", {1},
       {"物理攻击：12-27\n法术攻击：12-27\n道术攻击：12-27\n物理防御：3-6\n法术防御：3-4"}},
      {"get_single_recharge_label_desc", {0}, {""}, {"get_single_recharge_label_desc,unknown wingID:0"}},
      {"get_single_recharge_label_data", {8}, {""}, {"get_single_recharge_label_data,unknown wingID:8"}},
      {"get_single_recharge_label_property", {Value()}, {""}, {"get_single_recharge_label_property,unknown wingID:nil"}},
  };
  expect_calls(cases);
}

}  // namespace
}  // namespace rpg
