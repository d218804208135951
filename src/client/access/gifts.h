// The client's gift accessors: the gift packs `gdGiftPacks` (data/giftpacks_data), the contest
// gifts `gdActivityGift` and the repay rewards `gdRepayReward` (data/activitygift_data), under
// the accessor family's rules (client/access/entries.h). The getters read their pack or gift
// through the record accessors, so a missing one is logged once, there.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// The pack handed out for a gift code, and the contest gifts.
inline constexpr int64_t kActivationPack = 43;

// `g_get_gift_data` (giftID): the pack record, or nil, logged "g_get_gift_data, unknown giftID:".
Value g_get_gift_data(ClientLayer& layer, const Value& gift_id);
// `g_get_activity_gift_data` (giftID): the gift record, or nil, logged
// "g_get_activity_gift_data, unknown giftID:".
Value g_get_activity_gift_data(ClientLayer& layer, const Value& gift_id);

// `g_get_activation_gift_item_count` (): the number of entries of pack 43's `items` (to the
// first gap) when it is a list, else 0.
Value g_get_activation_gift_item_count(ClientLayer& layer);
struct GiftEntry {
  Value iid, count;
};
// `g_get_activation_gift_item_data` (index): `iid`, `count` of entry index of pack 43's `items`;
// each 0 when absent.
GiftEntry g_get_activation_gift_item_data(ClientLayer& layer, const Value& index);

struct SportGift {
  Value datax, datay, reborn;
};
struct SportGiftPair {
  Value datax, datay;
};
// Reward index of the contest gifts 10 (the level race: `datax`, `datay`, `reborn`), 11 (the pet
// contest) and 12 (the soul-stone contest: `datax`, `datay`); each 0 when absent.
SportGift g_get_level_sport_gift_data(ClientLayer& layer, const Value& index);
SportGiftPair g_get_mount_sport_gift_data(ClientLayer& layer, const Value& index);
SportGiftPair g_get_stone_sport_gift_data(ClientLayer& layer, const Value& index);

// `g_activity_gift_count` (n): the number of `gdRepayReward` ids k with n < k < n + 1000, the
// rewards of the activity whose block starts at n; 0 for an n that is no whole number.
Value g_activity_gift_count(ClientLayer& layer, const Value& n);

}  // namespace common_fun
}  // namespace rpg::client
