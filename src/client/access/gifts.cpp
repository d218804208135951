/*
 * Answers questions about gift packs, contest rewards and repay blocks. The item and reward
 * getters fetch a record through one of the two record accessors, step into one of its lists with
 * entry_of and copy the fields out with a default of 0. A missing record, list or entry therefore
 * travels on as null and ends as zeros.
 */
#include "client/access/gifts.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"
#include "core/whole.h"
#include "design/events/activity_gifts.h"

namespace rpg::client::common_fun {

namespace {

// Entry `index` of the list under `list` of a record, or null.
const Table* entry_of(const Value& record, std::string_view list, const Value& index) {
  // Each step tolerates the failure of the one before: no record gives a nil list, and a nil list
  // or index gives no entry. An entry that is not itself a table also counts as missing. The
  // pointer returned owns nothing, so the callers copy the fields out at once.
  const Value l = field_or(record.table_ptr(), list, Value());
  const Value* e = l.is_table() && !index.is_nil() ? l.as_table().find(index) : nullptr;
  return e ? e->table_ptr() : nullptr;
}

// Goes through the public accessor rather than the table, because that accessor is what logs a
// missing gift.
const Table* sport_reward(ClientLayer& layer, int64_t gift, const Value& index) {
  return entry_of(g_get_activity_gift_data(layer, Value(gift)), "rewards", index);
}

}  // namespace

Value g_get_gift_data(ClientLayer& layer, const Value& gift_id) {
  return Value(accessor_row(layer.env(), layer.host(), "gdGiftPacks", "g_get_gift_data", "giftID", gift_id));
}

Value g_get_activity_gift_data(ClientLayer& layer, const Value& gift_id) {
  return Value(
      accessor_row(layer.env(), layer.host(), "gdActivityGift", "g_get_activity_gift_data", "giftID", gift_id));
}

Value g_get_activation_gift_item_count(ClientLayer& layer) {
  const Value items = field_or(g_get_gift_data(layer, Value(kActivationPack)).table_ptr(), "items", Value());
  return Value(items.is_table() ? items.as_table().length() : 0);
}

GiftEntry g_get_activation_gift_item_data(ClientLayer& layer, const Value& index) {
  const Table* e = entry_of(g_get_gift_data(layer, Value(kActivationPack)), "items", index);
  return {field_or(e, "iid", 0), field_or(e, "count", 0)};
}

SportGift g_get_level_sport_gift_data(ClientLayer& layer, const Value& index) {
  const Table* e = sport_reward(layer, design::kLevelRaceGift, index);
  return {field_or(e, "datax", 0), field_or(e, "datay", 0), field_or(e, "reborn", 0)};
}

SportGiftPair g_get_mount_sport_gift_data(ClientLayer& layer, const Value& index) {
  const Table* e = sport_reward(layer, design::kPetRaceGift, index);
  return {field_or(e, "datax", 0), field_or(e, "datay", 0)};
}

SportGiftPair g_get_stone_sport_gift_data(ClientLayer& layer, const Value& index) {
  const Table* e = sport_reward(layer, design::kSoulStoneRaceGift, index);
  return {field_or(e, "datax", 0), field_or(e, "datay", 0)};
}

Value g_activity_gift_count(ClientLayer& layer, const Value& n) {
  // The conversion comes first because the block count needs an integer start; for a start of 2000
  // it counts the ids 2001 to 2999.
  const std::optional<int64_t> block = to_whole(n);
  return Value(block ? design::repay_block_count(layer.env(), *block) : 0);
}

}  // namespace rpg::client::common_fun
