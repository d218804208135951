#include "design/items/attributes.h"

#include <array>

#include "core/record.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kItemDataEx = "data/item_data_ex";
constexpr std::string_view kEnhanceWhere = "data/item_data_ex gdEquipEnhance";
constexpr std::string_view kItemData = "data/item_data";

// The members of an attribute entry the reader looks at.
constexpr std::array<std::string_view, 6> kEntryFields = {"type", "typetable", "data", "min", "max", "isstone"};
enum EntryField : size_t { kType, kTypeTable, kData, kMin, kMax, kIsStone };
using EntryMembers = std::array<const Value*, kEntryFields.size()>;

// Runs `code(c)` for each code an entry names: `type`, else every member of `typetable`; none
// when it has neither.
template <class F>
void entry_codes(const RecordReader& r, const EntryMembers& m, F&& code) {
  if (m[kType]) {
    code(r.integer_or(kEntryFields[kType], m[kType], 0));
    return;
  }
  if (const Table* list = r.subtable_or_null(kEntryFields[kTypeTable], m[kTypeTable])) {
    for (int64_t i = 1, n = list->length(); i <= n; ++i) {
      std::optional<int64_t> c = to_whole(*list->find(i));
      if (!c) r.fail("typetable", "member " + std::to_string(i) + " is not a whole number in range");
      code(*c);
    }
  }
}

// Reads an attribute list in list order, giving each entry it adds to `add`; the reads, and so
// the faults and their order, are the same whatever `add` does.
template <class F>
void walk_attr_list(const Table& list, std::string_view where, CheckOrder order, F&& add) {
  thread_local const FieldKeys keys(kEntryFields);
  // The entries' place in errors; a load check names no place (it reads a fault again with one).
  constexpr std::string_view kEntry = " entry";
  const std::string named = where.empty() ? std::string() : std::string(where) + std::string(kEntry);
  const std::string_view entry_where = where.empty() ? kEntry : std::string_view(named);
  for (int64_t i = 1, n = list.length(); i <= n; ++i) {
    const Value* v = list.find(i);
    if (!v->is_table())
      throw DataError(std::string(where) + ", entry " + std::to_string(i) +
                      ": expected an attribute entry table, got a " + type_name(v->type()));
    const Table& entry = v->as_table();
    EntryMembers m;
    keys.gather(entry, m);
    RecordReader r(entry_where, Value(i), entry);
    // The codes are read first: an entry without one adds nothing and reads nothing more.
    int64_t first = 0;
    size_t count = 0;
    entry_codes(r, m, [&](int64_t c) {
      if (count++ == 0) first = c;
    });
    if (count == 0) continue;
    AttrEntry e;
    if (m[kData]) {
      e.data = r.number_or(kEntryFields[kData], m[kData], 0);
    } else if (m[kMin] || m[kMax]) {
      e.is_range = true;
      e.min = r.number_or(kEntryFields[kMin], m[kMin], 0);
      e.max = r.number_or(kEntryFields[kMax], m[kMax], 0);
    } else {
      r.fail("data", "missing (an entry holds data, or min and max)");
    }
    // An absent flag reads as false; on a strict entry it is read through get, which runs the
    // entry's hook as before.
    if (m[kIsStone]) {
      e.isstone = m[kIsStone]->truthy();
    } else if (entry.is_strict()) {
      if (order == CheckOrder::Free) throw HookAhead{};
      e.isstone = entry.get(kEntryFields[kIsStone]).truthy();
    }
    if (count == 1) {
      e.type = first;
      add(e);
    } else {
      // several codes (a `typetable`): read again, now that they are known to be whole
      entry_codes(r, m, [&](int64_t c) {
        e.type = c;
        add(e);
      });
    }
  }
}

}  // namespace

std::vector<AttrEntry> read_attr_list(const Table& list, std::string_view where) {
  std::vector<AttrEntry> out;
  walk_attr_list(list, where, CheckOrder::Reported, [&](const AttrEntry& e) { out.push_back(e); });
  return out;
}

void check_attr_list(const Table& list, std::string_view where, CheckOrder order) {
  walk_attr_list(list, where, order, [](const AttrEntry&) {});
}

std::vector<AttrAmount> attr_amounts(const std::vector<AttrEntry>& entries, double factor) {
  std::vector<AttrAmount> out;
  for (const AttrEntry& e : entries) {
    if (e.is_range) {
      out.push_back({e.type, e.min * factor});
      out.push_back({e.type + 1, e.max * factor});
    } else {
      out.push_back({e.type, e.data * factor});
    }
  }
  return out;
}

std::string attr_name(const Env& env, int64_t code) {
  TableRef names = env.table("gdAttrName");
  const Value* v = names ? names->find(code) : nullptr;
  if (!v) return {};
  if (!v->is_string())
    throw DataError(table_where(kItemDataEx, "gdAttrName") + ", key " + std::to_string(code) +
                    ": expected a text, got a " + type_name(v->type()));
  return std::string(v->as_string());
}

bool attr_is_percent(const Env& env, int64_t code) {
  TableRef flags = env.table("gdAttrIsPercent");
  const Value* v = flags ? flags->find(code) : nullptr;
  if (!v) return false;
  if (!v->is_bool())
    throw DataError(table_where(kItemDataEx, "gdAttrIsPercent") + ", key " + std::to_string(code) +
                    ": expected true or false, got a " + type_name(v->type()));
  return v->as_bool();
}

std::optional<double> enhance_value(const Env& env, int64_t level) {
  if (level == 0) return std::nullopt;
  TableRef row = find_row(env, kItemDataEx, "gdEquipEnhance", Value(level - 1));
  if (!row) return std::nullopt;
  return RecordReader(kEnhanceWhere, Value(level - 1), *row)
      .number("enhanceValue");
}

std::vector<AttrAmount> absorb_amounts(const Env& env, int64_t item_sid, int64_t enhance_level,
                                       double factor) {
  std::vector<AttrAmount> out;
  TableRef item = find_row(env, kItemData, "gdItems", Value(item_sid));
  if (!item) return out;
  const std::string where = table_where(kItemData, "gdItems");
  RecordReader r(where, Value(item_sid), *item);
  const Table* list = r.subtable_or_null("attr");
  if (!list) return out;
  std::vector<AttrEntry> entries =
      read_attr_list(*list, where + "[" + std::to_string(item_sid) + "].attr");
  std::erase_if(entries, [](const AttrEntry& e) { return e.type > kEquipAttrCodeMax; });
  out = attr_amounts(entries, factor);
  if (std::optional<double> bonus = enhance_value(env, enhance_level)) {
    for (const AttrEntry& e : entries)
      if (e.is_range) out.push_back({e.type + 1, *bonus * factor});
  }
  return out;
}

int64_t enhance_attribute_size(const Env& env) {
  TableRef steps = env.table("gdEnhanceAttribute");
  return steps ? steps->length() : 0;
}

}  // namespace rpg::design
