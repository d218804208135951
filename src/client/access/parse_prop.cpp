/*
 * Reads global tables by name for the native client, following a path of keys or searching a list
 * for a matching element. A reader typically gets its table through start, which parks it in a
 * local `hold`, follows keys with walk or step, and takes the last fields with field. Null
 * pointers pass through these helpers, so a failure at an early step surfaces as one null at the
 * end, where the reader picks its miss answer. List searches use one of two walks: each_position
 * skips gaps, each_to_length stops at the first one.
 */
#include "client/access/parse_prop.h"

#include <cmath>
#include <optional>

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/client_layer.h"
#include "design/items/recycling.h"
#include "design/npc/npc_pages.h"

namespace rpg::client::parse_prop {

namespace {

// The global table of a name, or null (a missing table).
const Table* global(ClientLayer& layer, const Value& name) {
  if (!name.is_string()) return nullptr;
  return layer.env().get(name.as_string()).table_ptr();
}

// One step: the value under `key` of a table, or null when `from` is no table or the value is
// absent or false.
const Value* step(const Value* from, const Value& key) {
  // A null `from` is accepted, which lets steps be chained without checks. A stored false ends the
  // path just as an absent key does.
  const Table* t = from ? from->table_ptr() : nullptr;
  const Value* v = t && !key.is_nil() ? t->find(key) : nullptr;
  return v && v->truthy() ? v : nullptr;
}

const Table* step_table(const Value* from, const Value& key) {
  const Value* v = step(from, key);
  return v ? v->table_ptr() : nullptr;
}

// A table as a step's start.
const Value* start(ClientLayer& layer, const Value& name, Value& hold) {
  // The pointer answered is to the caller's `hold`, so `hold` must outlive every pointer reached
  // from it. That is why readers declare it before they walk.
  const Table* t = global(layer, name);
  if (!t) return nullptr;
  hold = layer.env().get(name.as_string());
  return &hold;
}

// The value at the end of a path from a table held in `hold`, or null.
const Value* walk(const Value* from, std::span<const Value> keys) {
  // Without keys the start itself is the answer. Only the values stepped into have to be tables;
  // the last may be of another type, so readers that need a record test is_table afterwards.
  for (const Value& key : keys) {
    from = step(from, key);
    if (!from) return nullptr;
  }
  return from;
}

// Unlike step, this gives a stored false back as it is, and nil for a null record or a nil key.
Value field(const Table* rec, const Value& key) {
  const Value* v = rec && !key.is_nil() ? rec->find(key) : nullptr;
  return v ? *v : Value();
}
Value field(const Table* rec, const char* key) { return field_or(rec, key, Value()); }

// Visits the present members at whole-number keys from 1 up, in ascending order, until f
// answers false.
template <class F>
bool each_position(const Table& t, F&& f) {
  // With keys 1, 2.5, 3 and "a", f sees the values at 1 and 3, and the walk ends at "a". As it can
  // end without f having refused, callers carry their result out in a captured variable.
  return t.for_each_until([&](const Value& key, const Value& v) {
    if (!key.is_number()) return false;  // numbers come first: no position follows
    if (!key.is_integer() || key.as_number() < 1 || !v.truthy()) return true;
    return f(v);
  });
}

// Visits positions 1 to the length of a list until f answers false.
template <class F>
void each_to_length(const Table& t, F&& f) {
  // The length is taken once and the result of find is dereferenced unchecked, which holds because
  // positions 1 to the length are present. f must therefore not remove members of the list.
  const int64_t n = t.length();
  for (int64_t i = 1; i <= n; ++i)
    if (!f(*t.find(i))) return;
}

void no_data(ClientLayer& layer) { layer.host().print({Value("no data")}); }

// The number of zeros is part of a reader's answer. Single-value readers take element 0, so they
// must ask for at least one.
Answers miss(ClientLayer& layer, size_t zeros) {
  no_data(layer);
  return Answers(zeros, Value(0));
}

// The first element with the monster's `id` in a list (positions 1 to its length), or null.
const Table* monster_in(const Table& list, const Value& monster_id) {
  const Table* found = nullptr;
  each_to_length(list, [&](const Value& e) {
    const Table* rec = e.table_ptr();
    if (rec && field(rec, "id") == monster_id) found = rec;
    return !found;
  });
  return found;
}

// The first match over every row of a table (walked to its highest position) that has the list.
struct GhostMatch {
  const Table* row = nullptr;
  const Table* element = nullptr;
};
GhostMatch ghost_in_rows(const Table& rows, const Value& monster_id, const Value& list) {
  GhostMatch m;
  // Rows that are no table or lack the list give a null `l` and are passed over. If rows 3 and 5
  // both hold the monster, the match is row 3.
  each_position(rows, [&](const Value& row) {
    const Table* l = step_table(&row, list);
    if (const Table* e = l ? monster_in(*l, monster_id) : nullptr) m = {row.table_ptr(), e};
    return !m.element;
  });
  return m;
}

// The portals of a row and what is missing on the way: the row, or the list.
struct Portals {
  bool table = false, row = false;
  const Table* list = nullptr;
};
// Fills the members in path order, so the caller can tell how far the path got and choose its
// error line. A row that is present but no table counts as missing.
Portals portals_of(ClientLayer& layer, const Value& table, const Value& id) {
  Portals p;
  Value hold;
  const Value* t = start(layer, table, hold);
  p.table = t != nullptr;
  const Value* row = t ? step(t, id) : nullptr;
  p.row = row && row->is_table();
  p.list = p.row ? step_table(row, Value("portals")) : nullptr;
  return p;
}

// The portal's fields, present or not, without a miss.
const Table* nth_portal(const Table& list, const Value& n) {
  const Table* found = nullptr;
  int64_t count = 0;
  // Elements that are no table are passed over without being counted. With tables at 1 and 4 and a
  // number at 2, n = 2 finds the one at 4. portal_count must count by the same rule, so that 1 to
  // its answer are the valid values of n.
  each_position(list, [&](const Value& e) {
    if (!e.is_table()) return true;
    if (Value(++count) == n) found = e.table_ptr();
    return !found;
  });
  return found;
}

int64_t portal_count(const Table& list) {
  int64_t count = 0;
  each_position(list, [&](const Value& e) {
    if (e.is_table()) ++count;
    return true;
  });
  return count;
}

}  // namespace

Value get_prop(ClientLayer& layer, const Value& table, std::span<const Value> keys) {
  Value hold;
  // A false at the end of the path is a failed step, so it answers 0 rather than false.
  const Value* end = walk(start(layer, table, hold), keys);
  return end ? *end : Value(0);
}

Value get_prop_by_key(ClientLayer& layer, const Value& table, const Value& key) {
  const Table* t = global(layer, table);
  if (!t) {
    no_data(layer);
    return Value();
  }
  // Read with field and not step, so a stored false comes back as false.
  return field(t, key);
}

Value get_sub_prop(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                   const Value& sub_id, const Value& key) {
  Value hold;
  const Value path[] = {id, sub, sub_id};
  const Value* rec = walk(start(layer, table, hold), path);
  // The last key is kept out of the path so that two cases stay apart: a missing record prints "no
  // data", while a missing field in a record that exists gives 0 silently.
  if (!rec || !rec->is_table()) return miss(layer, 1)[0];
  const Value v = field(rec->table_ptr(), key);
  // Only nil becomes 0; a stored false is answered as false.
  return v.is_nil() ? Value(0) : v;
}

Value get_prop_merge(ClientLayer& layer, const Value& table, const Value& id, const Value& index,
                     const Value& key) {
  Value hold;
  const Value path[] = {id, index};
  const Value* rec = walk(start(layer, table, hold), path);
  if (!rec || !rec->is_table()) return miss(layer, 1)[0];
  const Value v = field(rec->table_ptr(), key);
  return v.is_nil() ? Value(0) : v;
}

Value get_prop_tips(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                    const Value& sub_id, const Value& key) {
  Value hold;
  const Value path[] = {id, sub, sub_id};
  const Value* rec = walk(start(layer, table, hold), path);
  if (!rec || !rec->is_table()) return miss(layer, 1)[0];
  // An absent field stays nil here, where get_sub_prop turns it into 0.
  return field(rec->table_ptr(), key);
}

Answers get_prop_pet(ClientLayer& layer, const Value& table, const Value& id, const Value& sub, const Value& key) {
  Value hold;
  const Value path[] = {id, sub};
  const Value* rec = walk(start(layer, table, hold), path);
  if (!rec || !rec->is_table()) return miss(layer, 2);
  // A found record gives one value but a miss gives two, so the size of the answer differs between
  // the cases.
  return {field(rec->table_ptr(), key)};
}

Answers get_prop_subprop(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                         const Value& sub_id, const Value& key_1, const Value& key_2) {
  Value hold;
  const Value path[] = {id, sub, sub_id};
  const Value* rec = walk(start(layer, table, hold), path);
  if (!rec || !rec->is_table()) return miss(layer, 2);
  return {field(rec->table_ptr(), key_1), field(rec->table_ptr(), key_2)};
}

Answers getProp_merge(ClientLayer& layer, const Value& table, const Value& id, const Value& index,
                      const Value& key_1, const Value& key_2) {
  Value hold;
  const Value* row = step(start(layer, table, hold), id);
  const Table* rows = row ? row->table_ptr() : nullptr;
  // The length test comes before the lookup and hides entries behind a gap: with rows 1, 2 and 4
  // the length is 2, so index 4 is a miss although the row is there.
  const Table* rec = rows && compared_size(index) <= static_cast<double>(rows->length()) ? step_table(row, index)
                                                                                          : nullptr;
  if (!rec) return miss(layer, 2);
  return {field(rec, key_1), field(rec, key_2)};
}

Answers get_prop_ItemInfo(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                          const Value& n, const Value& key_1, const Value& key_2, const Value& key_3) {
  Value hold;
  const Value path[] = {id, sub};
  const Value* list = walk(start(layer, table, hold), path);
  const Table* e = nullptr;
  if (list && list->is_table()) {
    int64_t count = 0;
    // Unlike nth_portal, this counts elements of any type. If the n-th is no table, `e` stays
    // null, the walk stops and the reader answers its miss.
    each_position(list->as_table(), [&](const Value& v) {
      if (Value(++count) == n) e = v.table_ptr();
      return Value(count) != n;
    });
  }
  if (!e) return miss(layer, 3);
  const Value first = field(e, key_1);
  // With keys "min", "max" and "type", the element {type 5, min 10, max 20} gives 10, 20, 5, and
  // {type 5, data 30} gives 30, 30, 5.
  if (first.truthy()) return {first, field(e, key_2), field(e, key_3)};
  const Value data = field(e, "data");
  return {data, data, field(e, key_3)};
}

Value checkExist(ClientLayer& layer, const Value& table, const Value& id) {
  Value hold;
  return Value(step(start(layer, table, hold), id) ? 1 : 0);
}

Value get_prop_size(ClientLayer& layer, const Value& table, std::span<const Value> keys) {
  Value hold;
  const Value* t = start(layer, table, hold);
  // Tested apart from the path, because a missing table is answered silently while a failed step
  // prints "no data".
  if (!t) return Value(0);
  const Value* end = walk(t, keys);
  if (!end || !end->is_table()) return miss(layer, 1)[0];
  layer.host().print({Value("get_prop_end:")});
  int64_t count = 0;
  end->as_table().for_each([&](const Value&, const Value& v) {
    // Leaves out only the boolean false: members holding "x", 0 and false count as 2.
    if (!(v.is_bool() && !v.as_bool())) ++count;
  });
  return Value(count);
}

Value check_monsterinmap(ClientLayer& layer, const Value& table, const Value& id, const Value& list,
                         const Value& monster_id) {
  Value hold;
  const Value path[] = {id, list};
  const Value* l = walk(start(layer, table, hold), path);
  return Value(l && l->is_table() && monster_in(l->as_table(), monster_id) ? 1 : 0);
}

Value getProp_GhostMapID(ClientLayer& layer, const Value& table, const Value& monster_id, const Value& list) {
  const Table* rows = global(layer, table);
  const GhostMatch m = rows ? ghost_in_rows(*rows, monster_id, list) : GhostMatch{};
  if (!m.element) return miss(layer, 1)[0];
  // Answers the row's own `id` field, not the key it is stored under, and nil when the row has no
  // such field.
  return field(m.row, "id");
}

Answers getProp_Ghostpos(ClientLayer& layer, const Value& table, const Value& map_id, const Value& monster_id,
                         const Value& list) {
  const Table* e = nullptr;
  if (map_id == Value(0)) {
    const Table* rows = global(layer, table);
    e = rows ? ghost_in_rows(*rows, monster_id, list).element : nullptr;
  } else {
    Value hold;
    const Value path[] = {map_id, list};
    const Value* l = walk(start(layer, table, hold), path);
    e = l && l->is_table() ? monster_in(l->as_table(), monster_id) : nullptr;
  }
  if (!e) return miss(layer, 2);
  return {field(e, "posx"), field(e, "posy")};
}

Answers getprop_getnearestPos(ClientLayer& layer, const Value& table, const Value& id, const Value& map_id,
                              const Value& number) {
  Value hold;
  const Table* list = step_table(start(layer, table, hold), id);
  const Table* chosen = nullptr;
  double best = 0;
  // The number is compared with the squared distance from the origin, not with a distance. For
  // 100, the point (6, 8) gives 36 + 64 = 100 and a difference of 0, while (3, 4) gives 25 and a
  // difference of 75.
  const double target = compared_size(number);
  if (list) {
    each_to_length(*list, [&](const Value& v) {
      const Table* e = v.table_ptr();
      if (!e || field(e, "id") != map_id) return true;
      const double x = compared_size(field(e, "posx")), y = compared_size(field(e, "posy"));
      const double d = std::fabs(x * x + y * y - target);
      // The test on `chosen` lets the first candidate in; `best` starts at 0, and no difference
      // could be below that.
      if (!chosen || d < best) {
        chosen = e;
        best = d;
      }
      return true;
    });
  }
  if (!chosen) return miss(layer, 2);
  return {field(chosen, "posx"), field(chosen, "posy")};
}

Value getProp_MapConnCount(ClientLayer& layer, const Value& table, const Value& id) {
  const Portals p = portals_of(layer, table, id);
  if (p.list) return Value(portal_count(*p.list));
  // At most one error line is logged, for the first step that failed: the list if the row was
  // found, else the row if the table was found.
  if (p.row) layer.host().log_error("no portals count");
  else if (p.table) layer.host().log_error("no unit count");
  return miss(layer, 1)[0];
}

Answers getProp_Map(ClientLayer& layer, const Value& table, const Value& id, const Value& n) {
  const Portals p = portals_of(layer, table, id);
  // A null portal means either that the list is missing or that n is outside its count; with the
  // row present, both log the same line.
  if (const Table* portal = p.list ? nth_portal(*p.list, n) : nullptr)
    return {field(portal, "id"), field(portal, "srcx"), field(portal, "srcy"), field(portal, "tgtx"),
            field(portal, "tgty")};
  if (p.row) layer.host().log_error("no portals data");
  else if (p.table) layer.host().log_error("no unit data");
  return miss(layer, 5);
}

Value getProp_NPCfunc(ClientLayer& layer, const Value& table, const Value& page_id, const Value& list,
                      const Value& ntype, const Value& nfunc) {
  Value hold;
  const Value path[] = {page_id, list};
  const Value* menu = walk(start(layer, table, hold), path);
  const Table* entry = menu && menu->is_table() ? design::menu_entry_by_type(menu->as_table(), ntype, nfunc) : nullptr;
  // An entry found without a caption answers nil, while no entry answers 0.
  return entry ? field(entry, "caption") : Value(0);
}

Value getProp_mergefindsrc(ClientLayer& layer, const Value& table, const Value& type_id, const Value& item_id) {
  Value hold;
  const Table* rows = step_table(start(layer, table, hold), type_id);
  bool found = false;
  if (rows) {
    each_to_length(*rows, [&](const Value& r) {
      // The is_table test keeps a row that is no table from matching a nil item id, since field
      // gives nil for such a row.
      found = field(r.table_ptr(), "sid") == item_id && r.is_table();
      return !found;
    });
  }
  return Value(found);
}

Value getProp_mergefindtgt(ClientLayer& layer, const Value& table, const Value& type_id, const Value& item_table,
                           const Value& item_id) {
  Value hold;
  const Table* rows = step_table(start(layer, table, hold), type_id);
  const Table* items = global(layer, item_table);
  Value found(0);
  bool matched = false;
  if (!rows || !items || item_id == Value(0)) return found;
  each_to_length(*rows, [&](const Value& r) {
    // For item id 7001, a row with sid 501 matches when the item table's list under 501 has an
    // element with id 7001, and the answer is 501. A row without a sid reads as nil, finds no list
    // and is passed over.
    const Value sid = field(r.table_ptr(), "sid");
    const Table* list = field(items, sid).table_ptr();
    if (!list) return true;
    each_to_length(*list, [&](const Value& e) {
      const Value id = field(e.table_ptr(), "id");
      // `matched` is false whenever an inner walk begins, because a true one ends the outer walk,
      // so an empty list cannot carry over an earlier match.
      matched = !id.is_nil() && id != Value(0) && id == item_id;
      return !matched;
    });
    if (matched) found = sid;
    return !matched;
  });
  return found;
}

Value get_prop_spider(ClientLayer& layer, const Value& item_id) {
  return Value(read_or_miss(layer.host(), "get_prop_spider", int64_t{0},
                            [&] { return design::get_prop_spider(layer.env(), layer.host(), item_id); }));
}

void startSetId(ClientLayer& layer, const Value& table) {
  if (const Table* t = global(layer, table))
    for (const Value& key : t->sorted_keys()) layer.client().setId(key);
  // Stands outside the condition, so the host gets its end call for a missing or empty table too,
  // and after the last key otherwise.
  layer.client().setIdEnd();
}

}  // namespace rpg::client::parse_prop
