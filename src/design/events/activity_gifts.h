// Activity reward tables of data/activitygift_data: welfare gifts (`gdActivityGift`), hearth
// experience (`gdFireExp`), arena rank brackets (`gdArenaTimeReward`), single-recharge rewards
// (`gdSingalRecharge`), the lucky wheel (`gdLuckyCircleReward`) and the repay rewards of the
// operations activities (`gdRepayReward`). Lookups read the tables from the Env they are given
// (the client's activity patches may have replaced rows); a field of the wrong type is a
// DataError naming module, key and field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// ---- welfare gifts

// The race kinds, read tier by tier by the client's contest panels.
inline constexpr int64_t kLevelRaceGift = 10;
inline constexpr int64_t kPetRaceGift = 11;
inline constexpr int64_t kSoulStoneRaceGift = 12;

// The record of a welfare gift kind (shared with the table), or null.
TableRef activity_gift(const Env& env, int64_t kind);

struct ActivityGiftTier {
  int64_t datax = 0;
  int64_t datay = 0;
  int64_t reborn = 0;
};
// Tier `index` (from 1) of a kind; a missing kind, tier or field reads 0.
ActivityGiftTier activity_gift_tier(const Env& env, int64_t kind, int64_t index);

// ---- hearth experience

// What the rules grant instead when a level has no row.
inline constexpr int64_t kFireExpFallback = 100;

// Experience of one hearth grant at a player level; nothing for a level without a row
// (0, and 96 and above).
std::optional<int64_t> fire_exp(const Env& env, int64_t level);

// ---- arena rank brackets

// The bracket that covers every rank past the last one.
inline constexpr int64_t kArenaLastBracket = 1000;

struct ArenaTimeReward {
  int64_t bracket = 0;  // the key: the last rank of the bracket
  double expper = 0;    // share of the rank reward's base experience (missing: 0)
  int64_t honor = 0;    // honour granted (missing: 0)
};
// The bracket of a rank: the smallest key not below the rank, or the bracket of 1000 when no key
// is; nothing when that row is missing too.
std::optional<ArenaTimeReward> arena_time_reward(const Env& env, int64_t rank);

// ---- single-recharge rewards

// Number of rows (0 when there are none).
int64_t singal_recharge_count(const Env& env);

struct SingalRechargeRow {
  int64_t recharge = 0;  // threshold of one recharge (missing fields read 0 or "")
  int64_t sid = 0;       // reward item shown for the row
  std::string desc;
  std::string obtain;
  std::string property;
};
// Row `row` (from 1), or nothing when it is missing.
std::optional<SingalRechargeRow> singal_recharge_row(const Env& env, int64_t row);

// ---- lucky wheel

// The wheel as the draw sees it: the rows present from position 1 to the highest position, each
// with the running total of the weights up to it, and the positions that have no row (the draw
// logs and skips them).
struct LuckyCircleWheel {
  struct Slot {
    int64_t position = 0;
    int64_t running_total = 0;
  };
  std::vector<Slot> slots;
  std::vector<int64_t> missing;

  int64_t total() const { return slots.empty() ? 0 : slots.back().running_total; }
  // The position drawn by x (1 <= x <= total): the first slot whose running total is at least
  // x, so a row of weight 0 is never drawn. Nothing for an x outside 1..total.
  std::optional<int64_t> pick(int64_t x) const;
};
LuckyCircleWheel lucky_circle_wheel(const Env& env);

struct LuckyCirclePrize {
  int64_t itemID = 0;  // granted bound
  int64_t cnt = 0;
};
// The prize at a wheel position, or nothing when the row is missing.
std::optional<LuckyCirclePrize> lucky_circle_prize(const Env& env, int64_t position);

// ---- repay rewards

// Row ids come in blocks of a thousand, one block per activity: block n owns n + 1 to n + 999.
inline constexpr int64_t kRepayBlockSize = 1000;

struct RepayEntry {
  std::optional<int64_t> itemID;   // 0 or below: `itemname` names a gdRewardEx reward
  bool itemIsBind = false;         // true: granted bound
  std::optional<int64_t> itemcnt;  // count, or the multiplier of a named reward's count
  std::string itemname;

  bool names_reward() const { return itemID && *itemID <= 0; }
};

struct RepayRow {
  int64_t id = 0;
  std::optional<int64_t> eventid;  // the event whose player event data counts this row
  std::optional<double> req;       // threshold as shown
  std::optional<std::vector<RepayEntry>> reward;
  std::string text;
};
// The row under `id`, or nothing.
std::optional<RepayRow> repay_reward(const Env& env, int64_t id);

// Number of rows whose id lies strictly between n and n + 1000: the rows of the activity whose
// block is n.
int64_t repay_block_count(const Env& env, int64_t n);

// Step of data/activitygift_data: every row has the types these lookups need.
void step_activitygift_data(Layer& layer);

}  // namespace rpg::design
