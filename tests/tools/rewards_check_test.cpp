// The reward checks on a small content: clean as it stands, and each fault planted in it is
// reported as exactly its own line.
#include <gtest/gtest.h>

#include <string>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// Item 10, and 10001 the voucher of exchange list 10001; a repay row giving item 10 and the named
// reward "礼"; item 0 of a login reward names no item.
constexpr const char* kCleanRewards = R"(
  gdItems = {[10] = {name = "a"}, [10001] = {name = "券"}}
  gdEventData = {[5000] = {id = 5000}}
  gdExchangeList = {[1] = {{itemsid = 10}}, [10001] = {{itemsid = 10}}}
  gdGiftPacks = {[1] = {items = {{iid = 10, z = 10}}}}
  gdRewardEx = {["礼"] = {reward = {{type = 10}}}}
  gdSingalRecharge = {[1] = {sid = 10}}
  gdLuckyCircleReward = {[1] = {itemID = 10}}
  gdRepayReward = {[1] = {eventid = 5000, reward = {{itemID = 10}, {itemID = 0, itemname = "礼"}}}}
  gdNewServerActivitys = {[1] = {{rewards = {{iid1 = 10, iid2 = 10}}}}}
  gdInvestPlan = {[1] = {item1 = 10, item2 = 10}}
  gdLoginReward = {[1] = {reward = {{type = 10}, {type = 0}}}}
)";

// Zero and nil are kept apart. A login reward of type 0 is clean and names no item, while an
// invest plan whose item2 is nil is reported as not being a whole number. In a repay row an itemID
// of 0 goes with a named reward, so the itemname is looked up in gdRewardEx: 礼 is found there and
// 无 is not.
TEST(RewardsCheck, EachFaultIsItsOwnLine) {
  // The key of an exchange list may itself be an item. List 10002 is a fault because no such item
  // exists, though the list is empty, whereas list 1 is clean without an item 1. Where a row holds
  // two ids, as with iid and z or iid1 and iid2, the edit spoils the second and leaves the first
  // good, which shows that the check does not stop after the first field.
  const Edit edits[] = {
      {"", ""},
      {"gdExchangeList[10002] = {}",
       "data/exchangelist_data.lua: gdExchangeList[10002]: item 10002 has no gdItems record\n"},
      {"gdExchangeList[1][1].itemsid = 11",
       "data/exchangelist_data.lua: gdExchangeList[1][1].itemsid: item 11 has no gdItems record\n"},
      {"gdGiftPacks[1].items[1].z = 11",
       "data/giftpacks_data.lua: gdGiftPacks[1].items[1].z: item 11 has no gdItems record\n"},
      {"gdRewardEx['礼'].reward[1].type = 11",
       "data/rewardex_data.lua: gdRewardEx[\"礼\"].reward[1].type: item 11 has no gdItems record\n"},
      {"gdSingalRecharge[1].sid = 11",
       "data/activitygift_data.lua: gdSingalRecharge[1].sid: item 11 has no gdItems record\n"},
      {"gdLuckyCircleReward[1].itemID = 11",
       "data/activitygift_data.lua: gdLuckyCircleReward[1].itemID: item 11 has no gdItems record\n"},
      {"gdRepayReward[1].eventid = 5001",
       "data/activitygift_data.lua: gdRepayReward[1].eventid: event 5001 has no gdEventData record\n"},
      {"gdRepayReward[1].reward[1].itemID = 11",
       "data/activitygift_data.lua: gdRepayReward[1].reward[1].itemID: item 11 has no gdItems record\n"},
      {"gdRepayReward[1].reward[2].itemname = '无'",
       "data/activitygift_data.lua: gdRepayReward[1].reward[2].itemname: named reward 无 has no gdRewardEx record\n"},
      {"gdNewServerActivitys[1][1].rewards[1].iid2 = 11",
       "data/activitygift_data.lua: gdNewServerActivitys[1][1].rewards[1].iid2: item 11 has no gdItems record\n"},
      {"gdInvestPlan[1].item2 = nil",
       "data/activitygift_data.lua: gdInvestPlan[1].item2: item id is not a whole number (nil)\n"},
      {"gdLoginReward[1].reward[1].type = 11",
       "data/activitygift_data.lua: gdLoginReward[1].reward[1].type: item 11 has no gdItems record\n"},
  };
  // One check covers the reward tables, so the text compared is that check's report alone, and a
  // row's expected line carries the file and the full path down to the faulty field.
  expect_edits(kCleanRewards, edits, [](const Content& c) { return format_findings(check_reward_refs(c)); });
}

}  // namespace
}  // namespace rpg::tools
