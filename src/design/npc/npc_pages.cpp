/*
 * Finds entries in NPC page menus, fills numbered placeholders in page texts and tests whether one
 * page id extends another. npc_caption_by_type chains the lookups from page to menu to entry to
 * caption, and gives nothing at the first missing link. The placeholder and id functions work on
 * their arguments alone and read no table.
 */
#include "design/npc/npc_pages.h"
#include "design/design_lookup.h"

#include <string>
#include <utility>

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kNpcWhere = "data/npc_data gdNPC";

std::string menu_where(const Value& nid) {
  return std::string(kNpcWhere) + "[" + to_display(nid) + "].nFunction";
}

// Decimal digits of a positive id.
int digits(int64_t v) {
  int n = 0;
  for (; v > 0; v /= 10) ++n;
  return n;
}

}  // namespace

const Table* npc_page_menu(const Table& page, int64_t nid) {
  return RecordReader(kNpcWhere, Value(nid), page).subtable_or_null("nFunction");
}

std::string npc_menu_where(int64_t nid) { return menu_where(Value(nid)); }

const Table* menu_entry_by_type(const Table& menu, const Value& ntype, const Value& nfunc) {
  const int64_t last = menu.length() > 0 ? menu.length() : 20;
  for (int64_t pos = 1; pos <= last; ++pos) {
    const Value* entry = menu.find(pos);
    const Table* e = entry ? entry->table_ptr() : nullptr;
    // A hole or an entry that is not a table is passed over and does not end the walk.
    if (!e) continue;
    const Value* t = e->find("ntype");
    const Value* f = e->find("nfunc");
    if (t && f && *t == ntype && *f == nfunc) return e;
  }
  return nullptr;
}

std::optional<std::string> npc_caption_by_type(const Env& env, int64_t nid, int64_t ntype,
                                               const Value& nfunc) {
  TableRef pages = env.table("gdNPC");
  const Value* rec = pages ? pages->find(nid) : nullptr;
  // A page row that is not a table counts as missing here, not as an error.
  if (!rec || !rec->is_table()) return std::nullopt;
  const Table* menu = npc_page_menu(rec->as_table(), nid);
  if (!menu) return std::nullopt;
  const Table* entry = menu_entry_by_type(*menu, Value(ntype), nfunc);
  if (!entry) return std::nullopt;
  // The path string is a temporary that lives until this statement ends, so the caption is copied
  // within it.
  return std::string(RecordReader(menu_where(Value(nid)), Value(nid), *entry).text_or("caption", ""));
}

std::string fill_page_placeholders(std::string_view text, std::span<const Value> values) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t digits_at = i + 1;
    size_t end = digits_at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // "X" and a digit run without a leading zero, naming one of the values; anything else is
    // copied as written. Inserted text is never read again.
    if (text[i] == 'X' && end > digits_at && text[digits_at] != '0' && end - digits_at <= 9) {
      // At most nine digits get here, so n stays below 1000000000 and cannot overflow.
      size_t n = 0;
      for (size_t d = digits_at; d < end; ++d) n = n * 10 + static_cast<size_t>(text[d] - '0');
      if (n >= 1 && n <= values.size()) {
        out += to_display(values[n - 1]);
        i = end;
        continue;
      }
    }
    // Reached when nothing was inserted: with two values, "X07" and "X12" both come out whole.
    if (text[i] == 'X' && end > digits_at) {
      out.append(text, i, end - i);
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool is_sub_page_id(int64_t parent, int64_t child) {
  // Needed before digits, which counts 0 digits for zero and negative numbers.
  if (parent <= 0 || child <= 0) return false;
  const int extra = digits(child) - digits(parent);
  // Parent 12 and child 123: 123 / 10 is 12 and the last digit is 3, so it matches; 120 does not.
  if (extra == 1) return child / 10 == parent && child % 10 != 0;
  // Parent 12 and child 1205 match with own number 05; 1200 does not.
  if (extra == 2) return child / 100 == parent && child % 100 != 0;
  return false;
}

}  // namespace rpg::design
