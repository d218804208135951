// The formulas of the game tunables `gdGame` (data/global_game_data), shared by both hosts and
// the rules. The tunables themselves are data in the module's content; the functions read the
// design tables from the Env they are given and report a malformed value as a DataError naming
// the module, the key and the field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::design::gdGame {

// The member of gdGame under `key`; nil when it is absent or gdGame is not loaded.
Value getValueByKey(const Env& env, const Value& key);

// `Item_CanNotAbandon` of Error for the newcomer's level gift packs 30006 to 30013, `Success` of
// Error for any other item (the codes are read by name from the Env's Error table).
int64_t isCanAbandon(const Env& env, double sid);

// One member's share of a kill's experience for a team of `size`; the fraction is kept.
double getTeamRewardExp(double size, double exp);

// Experience of an escort run (also the siege's periodic reward). An `idx` outside 0..4 is
// logged through the host's error log and uses factor 1.
double getGirlExp(Host& host, double idx, double level);

// What a feature needs before it opens; each is 0 where the feature's entry lacks it, and all
// are 0 for a name that is not in the feature-unlock list.
struct FunctionOpenNeed {
  int64_t needReborn = 0;
  int64_t needLevel = 0;
  int64_t needQuest = 0;
  int64_t hide = 0;
  int64_t openDays = 0;
  friend bool operator==(const FunctionOpenNeed&, const FunctionOpenNeed&) = default;
};
FunctionOpenNeed getFunctionOpenNeed(std::string_view funcName);

// The feature that opens after `funcName`, or "" when it has none or the name is unknown.
std::string_view getNextOpenFunction(std::string_view funcName);

// The guided feature that opens at exactly `level`, or "" (an absent level counts as 0).
std::string_view getOpenFunctionName(std::optional<double> level);

// The arena challenge factor of a bonus id (0 to 5 in the data), 1 for any other id.
double getChallengeBuff(const Env& env, double buffID);

// Experience and honour of an arena rank reward, from the rank brackets gdArenaTimeReward.
struct ArenaRankReward {
  double exp = 0;
  double honor = 0;
};
ArenaRankReward arenaRankReward(const Env& env, double level, double rank);

// Money price of restoring `nowdurable` points of durability of item `sid` (gdItems and the
// repair rows gdItemRepair); 0 when the item or its repair row is missing.
double getItemRepairMoney(const Env& env, double sid, double nowdurable);

// The weekly wage by days since the server opened: coupons, honour and the row number.
struct WeekWage {
  double coupon = 0;
  double honor = 0;
  int64_t row = 1;
};
WeekWage getWeekfleeData(const Env& env, double openDays);

}  // namespace rpg::design::gdGame
