/*
 * Reads the map tables through light views that hold a key and a record and decode a field only
 * when it is asked for. Lookups such as find_map and find_area return such a view, or nothing when
 * the table or row is absent. The key travels with the view so that errors can name the row. At
 * load, step_maps_data calls the same getters on the rows and drops the results, so what passes
 * the load check is what the getters accept later.
 */
#include "design/maps/maps.h"

#include <array>
#include <cmath>
#include <string>

#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kMapsWhere = "data/maps_data gdMaps";
constexpr std::string_view kMapIdWhere = "data/maps_data MapID";
constexpr std::string_view kWorldMapWhere = "data/maps_data gdWorldMap";
constexpr std::string_view kAreasWhere = "data/maps_data gdAreaToMap";

// Being noreturn, it can end a function that must give a value, as map_id_value does.
[[noreturn]] void bad_row(std::string_view where, const Value& key, std::string_view problem) {
  throw DataError(std::string(where) + ", key " + to_display(key) + ": " + std::string(problem));
}

// The row under `key` of a table of records; a row that is not a table is a DataError.
const Value* record_row(std::string_view where, const Table& rows, const Value& key) {
  // An absent row comes back as null for the caller to handle; a row of the wrong type throws.
  const Value* rec = rows.find(key);
  if (rec && !rec->is_table())
    bad_row(where, key, std::string("expected a record table, got a ") + type_name(rec->type()));
  return rec;
}

// Visits the entries of a list field at positions 1 to its length.
template <class F>
void each_element(const RecordReader& rec, std::string_view field, F&& f) {
  // An absent list is simply an empty visit: `f` is not called and nothing is raised.
  const Table* list = rec.subtable_or_null(field);
  if (!list) return;
  RecordReader l = rec.child(field);
  const int64_t n = list->length();
  for (int64_t i = 1; i <= n; ++i) f(l.element(i));
}

// The whole numbers under the names of `keys` in an entry, read in the order of the names (0 for
// an absent one); the members are found in one walk over the entry.
template <size_t N>
std::array<int64_t, N> wholes(const RecordReader& e, const FieldKeys& keys) {
  // Slot i of `found` belongs to name i of `keys`, so `keys` must be built from a list of exactly
  // N names. A null slot marks an absent field and reads as 0.
  std::array<const Value*, N> found;
  keys.gather(e.table(), found);
  std::array<int64_t, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = e.whole_or(keys.name(i), found[i], 0);
  return out;
}

// The order matters in these three lists: the getters copy the numbers by position into the
// members of SpawnGroup, NpcPlacement and Portal. Moving a name here without moving the member
// would swap values without any error.
constexpr std::array<std::string_view, 8> kSpawnFields = {"id", "count", "interval", "limit",
                                                          "mode", "posx", "posy", "range"};
constexpr std::array<std::string_view, 3> kNpcFields = {"id", "posx", "posy"};
constexpr std::array<std::string_view, 5> kPortalFields = {"id", "srcx", "srcy", "tgtx", "tgty"};

// The fields of a map record the load check reads itself, in its order: the texts, the whole
// numbers, and `pkred` (read after the lists before it).
constexpr std::array<std::string_view, 20> kMapFields = {
    "name", "resource",
    "id", "backnpc", "block", "defaultx", "defaulty", "eventid", "hideInWorldMap", "intime",
    "limitcreate", "lvl", "mine", "pkdrop", "relive", "relivemode", "sizex", "sizey", "type",
    "pkred"};
// The first two names of kMapFields are read as texts, those at 2 to 18 as whole numbers, and the
// last, `pkred` at 19, on its own. A new whole-number field therefore belongs between the texts
// and `pkred`.
constexpr size_t kMapTexts = 2;
constexpr size_t kMapPkred = kMapFields.size() - 1;

}  // namespace

// ---- gdMaps ----

std::string_view MapView::text(std::string_view field) const {
  return RecordReader(kMapsWhere, Value(key_), *rec_).text_or(field, "");
}

int64_t MapView::integer(std::string_view field) const {
  return RecordReader(kMapsWhere, Value(key_), *rec_).whole_or(field, 0);
}

std::vector<int64_t> MapView::area() const {
  RecordReader r(kMapsWhere, Value(key_), *rec_);
  // An absent `area` gives an empty list, while an entry that is present goes through the
  // whole-number check.
  std::vector<int64_t> out;
  const Table* list = r.subtable_or_null("area");
  if (!list) return out;
  RecordReader l = r.child("area");
  const int64_t n = list->length();
  for (int64_t i = 1; i <= n; ++i) out.push_back(l.whole_at(i));
  return out;
}

std::vector<SpawnGroup> MapView::monsters() const {
  std::vector<SpawnGroup> out;
  // The key set is built on a thread's first call and reused by its later ones, without sharing
  // between threads.
  thread_local const FieldKeys keys(kSpawnFields);
  each_element(RecordReader(kMapsWhere, Value(key_), *rec_), "monsters", [&](const RecordReader& e) {
    const auto n = wholes<kSpawnFields.size()>(e, keys);
    out.push_back({n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]});
  });
  return out;
}

std::vector<NpcPlacement> MapView::npcs() const {
  std::vector<NpcPlacement> out;
  thread_local const FieldKeys keys(kNpcFields);
  each_element(RecordReader(kMapsWhere, Value(key_), *rec_), "npcs", [&](const RecordReader& e) {
    const auto n = wholes<kNpcFields.size()>(e, keys);
    out.push_back({n[0], n[1], n[2]});
  });
  return out;
}

// Returns an optional instead of using `integer`, so that an absent flag stays distinct from a
// stored 0.
std::optional<int64_t> MapView::pkred() const {
  return RecordReader(kMapsWhere, Value(key_), *rec_).optional_whole("pkred");
}

std::vector<Portal> MapView::portals() const {
  std::vector<Portal> out;
  thread_local const FieldKeys keys(kPortalFields);
  each_element(RecordReader(kMapsWhere, Value(key_), *rec_), "portals", [&](const RecordReader& e) {
    const auto n = wholes<kPortalFields.size()>(e, keys);
    // `tag` is read apart from the five numbers because those turn an absent field into 0, and a
    // portal without a tag must stay recognisable.
    out.push_back({n[0], n[1], n[2], n[3], n[4], e.optional_whole("tag")});
  });
  return out;
}

Value MapView::sound() const {
  const Value* v = rec_->find("sound");
  // Absent gives nil, not an empty text, so callers have to test the type before using the value.
  if (!v) return Value();
  if (!v->is_string() && !v->is_number())
    RecordReader(kMapsWhere, Value(key_), *rec_)
        .fail("sound", std::string("expected a text or a number, got a ") + type_name(v->type()));
  return *v;
}

void MapView::check() const {
  // The plain fields are found in one walk over the record and read in the order of the list,
  // the lists in between, so that a record with several faults reports the same one first.
  thread_local const FieldKeys keys(kMapFields);
  std::array<const Value*, kMapFields.size()> found;
  keys.gather(*rec_, found);
  const RecordReader r(kMapsWhere, Value(key_), *rec_);
  // Both loops share `i`: the first stops where the texts end and the second carries on up to
  // `pkred`.
  size_t i = 0;
  for (; i < kMapTexts; ++i) r.text_or(kMapFields[i], found[i], "");
  for (; i < kMapPkred; ++i) r.whole_or(kMapFields[i], found[i], 0);
  // The lists are built only to trigger their errors. Their place among the plain fields fixes
  // which fault is reported first.
  area();
  monsters();
  npcs();
  r.whole_or(kMapFields[kMapPkred], found[kMapPkred], 0);
  portals();
  sound();
}

std::optional<MapView> find_map(const Env& env, int64_t id) {
  TableRef maps = env.table("gdMaps");
  if (!maps) return std::nullopt;
  const Value* rec = record_row(kMapsWhere, *maps, Value(id));
  if (!rec) return std::nullopt;
  // The view's key is the id looked up, while its id() reads the record's own `id` field; nothing
  // here compares the two.
  return MapView(id, rec->table_ref());
}

// ---- MapID ----

namespace {

// Used by both the lookup and the load check. A number that is not whole, such as 2.5, gets a
// message describing the numeric problem; any other type is reported by its type name.
int64_t map_id_value(std::string_view name, const Value& v) {
  if (std::optional<int64_t> n = to_whole(v)) return *n;
  bad_row(kMapIdWhere, Value(name),
          v.is_number() ? "expected a whole map id, " + whole_problem(v, whole_fault(v))
                        : std::string("expected a whole map id, got a ") + type_name(v.type()));
}

}  // namespace

std::optional<int64_t> find_map_id(const Env& env, std::string_view name) {
  TableRef ids = env.table("MapID");
  if (!ids) return std::nullopt;
  const Value* v = ids->find(name);
  if (!v) return std::nullopt;
  return map_id_value(name, *v);
}

// For names that the rules depend on. Use find_map_id where a missing name is a normal case, since
// this one throws.
int64_t map_id(const Env& env, std::string_view name) {
  std::optional<int64_t> id = find_map_id(env, name);
  if (!id) throw DataError(std::string(kMapIdWhere) + " has no name '" + std::string(name) + "'");
  return *id;
}

// ---- gdWorldMap ----

std::vector<WorldMapIcon> world_map_icons(const Env& env) {
  std::vector<WorldMapIcon> out;
  TableRef rows = env.table("gdWorldMap");
  if (!rows) return out;
  // Walks all rows rather than positions 1 to the length, so gaps between the map ids do not cut
  // the list short.
  rows->for_each([&](const Value& key, const Value& row) {
    if (!row.is_table())
      bad_row(kWorldMapWhere, key, std::string("expected a record table, got a ") + type_name(row.type()));
    RecordReader r(kWorldMapWhere, key, row.as_table());
    WorldMapIcon icon;
    icon.id = r.whole_or("id", 0);
    icon.name = r.text_or("name", "");
    icon.btn = r.text_or("btn", "");
    icon.x = r.whole_or("x", 0);
    icon.y = r.whole_or("y", 0);
    out.push_back(icon);
  });
  return out;
}

// ---- gdAreaToMap ----

int64_t AreaView::integer(std::string_view field) const {
  return RecordReader(kAreasWhere, key_, *rec_).whole_or(field, 0);
}

std::string_view AreaView::name() const {
  return RecordReader(kAreasWhere, key_, *rec_).text_or("name", "");
}

const Table* AreaView::points() const {
  return RecordReader(kAreasWhere, key_, *rec_).subtable_or_null("point");
}

int64_t AreaView::corner_count() const {
  const Table* p = points();
  return p ? p->length() : 0;
}

std::optional<AreaCorner> AreaView::corner(int64_t index) const {
  const Table* p = points();
  // The index is tested before the element is read, so a position outside the list gives nothing
  // instead of reaching the reader.
  if (!p || index < 1 || index > p->length()) return std::nullopt;
  RecordReader c = RecordReader(kAreasWhere, key_, *rec_).child("point").element(index);
  // Corners are read as plain numbers, not whole ones, so fractional coordinates are accepted and
  // reach the polygon test unrounded.
  return AreaCorner{c.number("x"), c.number("y")};
}

std::vector<AreaCorner> AreaView::corners() const {
  std::vector<AreaCorner> out;
  each_element(RecordReader(kAreasWhere, key_, *rec_), "point", [&](const RecordReader& c) {
    out.push_back({c.number("x"), c.number("y")});
  });
  return out;
}

std::optional<int64_t> AreaView::type() const {
  return RecordReader(kAreasWhere, key_, *rec_).optional_whole("type");
}

void AreaView::check() const {
  // These reads, like the calls after them, are made only for the errors they raise; an absent
  // field passes as 0.
  for (auto f : {"id", "defaultx", "defaulty", "map"}) integer(f);
  name();
  corners();
  type();
}

std::optional<AreaView> find_area(const Env& env, const Value& id) {
  // Nil and NaN cannot be keys of a Lua-style table, so they are answered as having no area before
  // any lookup.
  if (id.is_nil() || (id.is_number() && std::isnan(id.as_number()))) return std::nullopt;
  TableRef areas = env.table("gdAreaToMap");
  if (!areas) return std::nullopt;
  const Value* rec = record_row(kAreasWhere, *areas, id);
  if (!rec) return std::nullopt;
  return AreaView(id, rec->table_ref());
}

// ---- load check ----

void step_maps_data(Layer& layer) {
  const Env& env = layer.env();
  if (TableRef maps = env.table("gdMaps")) {
    check_rows(*maps, [](const Value& key, const Value& rec) {
      // Map keys must be whole numbers, and the checked id becomes the view's key. Area keys
      // further down get no such test, as AreaView takes any value as its key.
      const int64_t id = whole_key(kMapsWhere, key);
      if (!rec.is_table())
        bad_row(kMapsWhere, key, std::string("expected a record table, got a ") + type_name(rec.type()));
      MapView(id, rec.table_ref()).check();
    });
  }
  if (TableRef ids = env.table("MapID")) {
    check_rows(*ids, [](const Value& key, const Value& v) {
      // The type test has to precede as_string, which is used on the next step to name the entry.
      if (!key.is_string()) bad_row(kMapIdWhere, key, "a map name must be a text");
      map_id_value(key.as_string(), v);
    });
  }
  // The icons are discarded; building the list runs the type checks on each row.
  world_map_icons(env);
  if (TableRef areas = env.table("gdAreaToMap")) {
    check_rows(*areas, [](const Value& key, const Value& rec) {
      if (!rec.is_table())
        bad_row(kAreasWhere, key, std::string("expected a record table, got a ") + type_name(rec.type()));
      AreaView(key, rec.table_ref()).check();
    });
  }
}

}  // namespace rpg::design
