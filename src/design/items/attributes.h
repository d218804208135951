// Attribute codes and attribute lists, and the lookups of the equipment-improvement tables
// (data/item_data_ex) and the attribute bonus tables (data/attribute_data). The repair price is
// `getItemRepairMoney` of the game tunables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record.h"
#include "table/env.h"

namespace rpg::design {

// The combat system's `prop_End`: code 29 + c is the percent variant of stat code c.
inline constexpr int64_t kCombatPropEnd = 29;
// The highest code equipment can carry (twice `prop_End`); 700 and above are other systems' bonuses.
inline constexpr int64_t kEquipAttrCodeMax = 2 * kCombatPropEnd;

// One entry of an attribute list. A `{type, min, max}` entry gives `min` to `type` and `max` to
// `type` + 1; any other entry gives `data` to `type`. A bonus entry with `typetable` is read as one
// entry per listed code.
struct AttrEntry {
  int64_t type = 0;
  bool is_range = false;
  double data = 0;
  double min = 0;
  double max = 0;
  bool isstone = false;  // a bonus on the attributes of soul stones
};

// An amount added to one attribute code.
struct AttrAmount {
  int64_t code = 0;
  double amount = 0;
  friend bool operator==(const AttrAmount&, const AttrAmount&) = default;
};

// Reads an attribute list in list order (positions 1, 2, ... up to the first gap). An entry that
// holds `data` is a single value even when it also holds `min` and `max`; an entry with neither
// `type` nor `typetable` is skipped. A field of the wrong type, or an entry with none of `data`,
// `min` and `max`, raises DataError naming `where`, the entry's position and the field.
std::vector<AttrEntry> read_attr_list(const Table& list, std::string_view where);
// The same reads and the same first fault, keeping nothing (a load check). With CheckOrder::Free
// an entry whose `isstone` would be read through a strict table's hook throws HookAhead instead.
void check_attr_list(const Table& list, std::string_view where, CheckOrder order = CheckOrder::Reported);

// What the entries add, in their order, each amount times `factor`.
std::vector<AttrAmount> attr_amounts(const std::vector<AttrEntry>& entries, double factor = 1);

// The name shown for an attribute code (`gdAttrName`), "" for a code without a name.
std::string attr_name(const Env& env, int64_t code);
// Whether the code's amounts are percentages (`gdAttrIsPercent`); false for an unlisted code.
bool attr_is_percent(const Env& env, int64_t code);

// `enhanceValue` of the `gdEquipEnhance` row that enhancement level `level` uses (row level - 1);
// nothing for level 0 or when that row is missing.
std::optional<double> enhance_value(const Env& env, int64_t level);

// What an absorbed piece of equipment gives, times `factor`: each entry of the item's `attr` list
// whose code is at most 58 (`data` to its code; `min` to the code and `max` to the code + 1), then,
// for an enhancement level other than 0 whose enhancement row exists, `enhanceValue` to the code + 1
// of every range entry with a code up to 58. Nothing for an item without a record or without `attr`.
std::vector<AttrAmount> absorb_amounts(const Env& env, int64_t item_sid, int64_t enhance_level,
                                       double factor);

// The number of whole-body enhancement bonus steps (the length of `gdEnhanceAttribute`).
int64_t enhance_attribute_size(const Env& env);

}  // namespace rpg::design
