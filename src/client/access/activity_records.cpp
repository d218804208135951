/*
 * Builds display lines for arena fights and treasure finds, and answers the single-recharge
 * panel's row reads. The line builders append markup pieces in reading order and treat absent
 * arguments as empty or 0. The row reads convert the script's row value to a whole number, look
 * the row up in the design tables, and log and return a default when either step fails.
 */
#include "client/access/activity_records.h"

#include <cmath>
#include <optional>
#include <string>

#include "client/access/accessor_row.h"
#include "client/access/items.h"
#include "client/client_layer.h"
#include "core/whole.h"
#include "design/events/activity_gifts.h"

namespace rpg::client::activity_func {

namespace {

// A value joined into a line: a text or a number as written, anything else (absent too) "".
std::string joined(const Value& v) { return v.is_string() || v.is_number() ? to_display(v) : std::string(); }

// A flag as the lines test it: absent counts as 0.
bool is_zero(const Value& flag) { return flag.is_nil() || flag == Value(0); }

// A number in plain decimal: whole numbers without exponent or fraction.
std::string plain(double d) {
  // A whole value such as 3.0 prints as "3"; a value like 2.5 is left to number_to_text.
  if (const std::optional<int64_t> w = to_whole(d)) return std::to_string(*w);
  return number_to_text(d);
}

using Field = std::string design::SingalRechargeRow::*;

// A text field of a row, or "" with the accessor's log line.
Value recharge_text(ClientLayer& layer, const Value& row, Field field, std::string_view accessor) {
  // A row that is not a whole number skips the lookup and ends in the same log line and "" as a
  // row that does not exist. The member pointer picks the text, which lets three accessors share
  // this path.
  const std::optional<int64_t> n = to_whole(row);
  if (const auto r = n ? design::singal_recharge_row(layer.env(), *n) : std::nullopt) return Value((*r).*field);
  layer.host().log_error(std::string(accessor) + ",unknown wingID:" + to_display(row));
  return Value("");
}

}  // namespace

Value activity_get_arena_record(ClientLayer&, const Value& is_new, const Value& name, const Value& challenger_flag,
                                const Value& win_flag) {
  // For is_new 1, name "A", challenger_flag 0 and win_flag 1 the line is "新战报：[gA]挑战你，你胜利了！".
  std::string line = is_zero(is_new) ? "" : "新战报：";
  line += is_zero(challenger_flag) ? "[g" + joined(name) + "]挑战你" : "你挑战[g" + joined(name) + "]";
  line += is_zero(win_flag) ? "，你失败了。" : "，你胜利了！";
  return Value(line);
}

Value activity_get_treasure_record(ClientLayer& layer, const Value& name, const Value& sid, const Value& strong,
                                   const Value& reborn) {
  std::string line = "[b" + joined(name) + "]寻宝获得了";
  if (const double r = compared_size(reborn); r > 0) line += "[r" + plain(r) + "转]";
  // The "[y" bracket stays open until the return, so the strong suffix falls inside the item's
  // colour. Name "A", item "Sword", strong 5 and reborn 2 give "[bA]寻宝获得了[r2转][ySword +5]".
  line += "[y" + joined(common_fun::g_get_item_name(layer, sid));
  if (const double s = compared_size(strong); s > 0) line += " +" + plain(s);
  return Value(line + "]");
}

Value get_single_recharge_table_length(ClientLayer& layer) { return Value(design::singal_recharge_count(layer.env())); }

Value get_single_recharge_article_id(ClientLayer& layer, const Value& row) {
  const std::optional<int64_t> n = to_whole(row);
  // The 0 returned below for a bad row is a number, unlike the "" of the text reads.
  if (const auto r = n ? design::singal_recharge_row(layer.env(), *n) : std::nullopt) return Value(r->sid);
  layer.host().log_error("get_single_recharge_article_id,unknown indexID:" + to_display(row));
  return Value(0);
}

Value get_single_recharge_label_data(ClientLayer& layer, const Value& row) {
  return recharge_text(layer, row, &design::SingalRechargeRow::obtain, "get_single_recharge_label_data");
}
Value get_single_recharge_label_desc(ClientLayer& layer, const Value& row) {
  return recharge_text(layer, row, &design::SingalRechargeRow::desc, "get_single_recharge_label_desc");
}
Value get_single_recharge_label_property(ClientLayer& layer, const Value& row) {
  return recharge_text(layer, row, &design::SingalRechargeRow::property, "get_single_recharge_label_property");
}

}  // namespace rpg::client::activity_func
