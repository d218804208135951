/*
 * Serves item fields, the icon of a money stack and a few fixed item ids. The field getters all
 * reach the record through one helper, which logs a missing item under one name, and fill absent
 * fields with a default. The fixed-id getters at the end read no table and depend on their
 * arguments alone.
 */
#include "client/access/items.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::common_fun {

namespace {

// The money item, and the items that carry its icon for a small, middle and large stack.
constexpr int64_t kMoney = 2;
constexpr int64_t kMoneySmall = 9, kMoneyMiddle = 10, kMoneyLarge = 11;

// Whichever getter asked, a missing item is logged as cb_get_item_data, so the message does not
// tell which field was wanted.
TableRef item(ClientLayer& layer, const Value& sid) {
  return accessor_row(layer.env(), layer.host(), "gdItems", "cb_get_item_data", "sid", sid);
}

// The default is a template parameter so that text fields can pass "" and numeric ones 0; the
// getter thus decides what kind of value an absent field has.
template <class Absent>
Value item_field(ClientLayer& layer, const Value& sid, std::string_view field, const Absent& absent) {
  return field_or(item(layer, sid), field, absent);
}

bool is_gender(const Value& gender, int64_t which) { return gender == Value(which); }

}  // namespace

Value cb_get_item_data(ClientLayer& layer, const Value& sid) { return Value(item(layer, sid)); }

Value cb_get_item_icon(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "icon", ""); }
Value g_get_item_name(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "name", ""); }
Value g_get_item_cate(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "cate", 0); }
Value g_get_item_type(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "type", 0); }
Value g_get_item_skill_id(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "skillid", 0); }
Value g_get_item_suit_weapon_id(ClientLayer& layer, const Value& sid) {
  return item_field(layer, sid, "exweapon", 0);
}
Value g_get_item_require_job(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "class", 0); }
Value g_get_item_require_gender(ClientLayer& layer, const Value& sid) {
  return item_field(layer, sid, "gender", 0);
}
Value g_get_item_data_str(ClientLayer& layer, const Value& sid) { return item_field(layer, sid, "datas", ""); }

ItemRequireLevel g_get_item_require_level(ClientLayer& layer, const Value& sid) {
  // The record is fetched once for both fields; two calls of item_field would log a missing item
  // twice.
  const TableRef rec = item(layer, sid);
  return {field_or(rec, "rebornlvl", 0), field_or(rec, "req_level", 0)};
}

ItemDataEx g_get_item_data_ex(ClientLayer& layer, const Value& sid) {
  const TableRef rec = item(layer, sid);
  return {field_or(rec, "datax", 0), field_or(rec, "datay", 0)};
}

Value cb_get_item_icon_with_count(ClientLayer& layer, const Value& sid, const Value& count) {
  const TableRef rec = item(layer, sid);
  // The record of the item itself is required first, so money without a record of its own gives ""
  // even when items 9 to 11 exist.
  if (!rec) return Value("");
  if (sid != Value(kMoney)) return field_or(rec, "icon", "");
  const double n = compared_size(count);
  // A count of 99 takes item 9, 500 takes item 10 and 1000 takes item 11. The carrier is then a
  // second lookup, and a carrier without a record is logged under its own id.
  const int64_t carrier = n >= 100 && n <= 999 ? kMoneyMiddle : n >= 1000 ? kMoneyLarge : kMoneySmall;
  return cb_get_item_icon(layer, Value(carrier));
}

Value g_get_item_mining_flag(ClientLayer&, const Value& sid) {
  return Value(sid.is_number() && sid.as_number() >= 70167 && sid.as_number() <= 70174 ? 1 : 0);
}

Value g_get_enhance_attribute_size(ClientLayer& layer) {
  const TableRef steps = layer.env().table("gdEnhanceAttribute");
  return Value(steps ? steps->length() : 0);
}

Value g_get_guan_gong_cloth(ClientLayer&, const Value& gender) {
  // An absent gender falls on the side of gender 1 here, as it does in the two equipment getters
  // below.
  return Value(is_gender(gender, 2) ? 81167 : 81156);
}

Value g_get_city_master_cloth_item_id(ClientLayer&, const Value& gender) {
  // The test is for gender 1, not 2, so an absent gender gets the same item as gender 2, the
  // reverse of the other gender getters.
  return Value(is_gender(gender, 1) ? 81178 : 81189);
}

ItemTriple g_get_cheng_ba_tian_xia_equip(ClientLayer&, const Value& gender) {
  return {Value(is_gender(gender, 2) ? 81076 : 81066), Value(0), Value(0)};
}

ItemTriple g_get_default_equip(ClientLayer&, const Value&, const Value& gender) {
  // Gender decides just the first item; the other two are the same for everyone.
  return {Value(is_gender(gender, 2) ? 60183 : 60182), Value(60180), Value(80003)};
}

Value g_get_guild_fu_li_item(ClientLayer&, const Value& index) {
  static constexpr int64_t kItems[] = {39043, 30046, 30003, 30042};
  // An absent index becomes 1 before the limits are applied. So -3 gives the first item, 39043,
  // and 9 gives the fourth, 30042.
  double place = index.truthy() ? compared_size(index) : 1;
  if (place <= 0) place = 1;
  if (place > 4) place = 4;
  // Only an exact place matches, so 2.5 runs through the loop and gives 0. A fraction above 4,
  // such as 4.2, was already lowered to 4 and gives 30042.
  for (int64_t i = 1; i <= 4; ++i)
    if (place == static_cast<double>(i)) return Value(kItems[i - 1]);
  return Value(0);
}

}  // namespace rpg::client::common_fun
