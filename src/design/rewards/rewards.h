// Reward design tables: voucher exchange lists (`gdExchangeList`), gift packs (`gdGiftPacks`) and
// named rewards resolved by career and gender (`gdRewardEx`). Lookups read the tables from the
// Env they are given, so they see whatever the last load or reload left there; a field of the
// wrong type is a DataError naming module, key and field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// ---- exchange lists (data/exchangelist_data; the game server's exchange handler reads them)

// Exchange key of the voucher currency: the entity property `attr_ex_coin`.
inline constexpr int64_t kExchangeCoinKey = 2000;
// Keys from here on are the sid of a voucher item.
inline constexpr int64_t kVoucherItemKeyMin = 10000;

struct ExchangeRow {
  int64_t itemsid = 0;  // item granted
  int64_t itemcnt = 0;  // granted per exchange
  int64_t usecnt = 0;   // vouchers (items or units of `attr_ex_coin`) paid per exchange
  int64_t isbind = 0;   // 1: granted bound
};

// The row of the list under `key` whose `itemsid` is `sid`; when several rows name that sid the
// last one counts. Nothing when there is no list under the key or no such row. A missing
// `itemcnt`, `usecnt` or `isbind` reads 0 (the exchange refuses a row with a 0 count).
std::optional<ExchangeRow> exchange_row(const Env& env, int64_t key, int64_t sid);

// ---- gift packs (data/giftpacks_data)

// The pack the client lists as the reward of an exchanged gift code.
inline constexpr int64_t kActivationGiftPack = 43;

struct GiftItem {
  int64_t sid = 0;
  int64_t count = 0;
};

// The pack's record (shared with the table), or null.
TableRef gift_pack(const Env& env, int64_t id);

// What a player of `career` (1 warrior, 2 mage, 3 taoist) and `gender` (1 male, 2 female) gets
// from the pack, in display order: `type` 0 entries as they stand, `type` 1 the sid of the
// career (`z`, `f`, `d`), `type` 2 the sid of the gender (`m`, `w`). An entry that has no sid
// for the player's career or gender gives nothing. Nothing at all when there is no such pack.
std::optional<std::vector<GiftItem>> gift_pack_items(const Env& env, int64_t id, int64_t career,
                                                     int64_t gender);

// Number of entries of the pack's `items` when it is a list, else 0.
int64_t gift_pack_entry_count(const Env& env, int64_t id);
// `iid` and `count` of entry `index` (from 1) of the pack's `items`; 0 for what is absent.
GiftItem gift_pack_entry(const Env& env, int64_t id, int64_t index);

// ---- named rewards (data/rewardex_data)

// Slot of a career and gender in a named reward: 2 x (career - 1) + gender (1 warrior male,
// 2 warrior female, 3 mage male, 4 mage female, 5 taoist male, 6 taoist female).
constexpr int64_t reward_ex_slot(int64_t career, int64_t gender) {
  return 2 * (career - 1) + gender;
}

struct RewardExItem {
  int64_t sid = 0;     // the slot's `type`
  int64_t count = 0;   // per unit of the naming reward entry
  bool bound = false;  // the slot's `itemIsBind`
};

// The record named `name`, or null (the repay claim logs that and goes on).
TableRef reward_ex(const Env& env, std::string_view name);

// The slot of a record for a career and gender: nothing when the slot is empty or lacks its
// `type` or `count`, or when career and gender name no slot (career outside 1..3, gender
// outside 1..2).
std::optional<RewardExItem> reward_ex_item(const Table& record, std::string_view name,
                                           int64_t career, int64_t gender);

// Steps of data/exchangelist_data, data/giftpacks_data and data/rewardex_data: every row has
// the types these lookups need.
void step_exchangelist_data(Layer& layer);
void step_giftpacks_data(Layer& layer);
void step_rewardex_data(Layer& layer);

}  // namespace rpg::design
