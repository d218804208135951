// The record lines of the arena and the treasure hunt, in colour markup, and the single-recharge
// panel's rows (`gdSingalRecharge`, data/activitygift_data), under the accessor family's rules
// (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace activity_func {

// `activity_get_arena_record` (isNew, name, challengerFlag, winFlag): "新战报：" unless isNew
// is 0, then "[g<name>]挑战你" when challengerFlag is 0 (else "你挑战[g<name>]"), then "，你失败了。"
// when winFlag is 0 (else "，你胜利了！"). An absent flag counts as 0, an absent name as "".
Value activity_get_arena_record(ClientLayer& layer, const Value& is_new, const Value& name,
                                const Value& challenger_flag, const Value& win_flag);
// `activity_get_treasure_record` (name, sid, strong, reborn): "[b<name>]寻宝获得了", "[r<reborn>转]"
// when reborn is above 0, "[y" and the item's name (g_get_item_name), " +<strong>" when strong is
// above 0, "]". Numbers are compared by size and written in plain decimal.
Value activity_get_treasure_record(ClientLayer& layer, const Value& name, const Value& sid, const Value& strong,
                                   const Value& reborn);

// The single-recharge rows, by row number from 1: the count of rows; a row's `sid` (0, logged
// "get_single_recharge_article_id,unknown indexID:"), `obtain`, `desc` and `property` ("",
// logged "get_single_recharge_label_data,unknown wingID:", "..._label_desc,..." and
// "..._label_property,..." with the row).
Value get_single_recharge_table_length(ClientLayer& layer);
Value get_single_recharge_article_id(ClientLayer& layer, const Value& row);
Value get_single_recharge_label_data(ClientLayer& layer, const Value& row);
Value get_single_recharge_label_desc(ClientLayer& layer, const Value& row);
Value get_single_recharge_label_property(ClientLayer& layer, const Value& row);

}  // namespace activity_func
}  // namespace rpg::client
