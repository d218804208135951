/*
 * Answers an activity panel's questions from the content tables, either by record id or by a view
 * number and a row in that view's list. The view calls check the number with served_view, turn the
 * row into an id, a time row and a record with resolve, and read fields with a default for
 * whatever is missing. Unknown views and records are logged, not raised. One piece of state is
 * shared: activity_get_activity_reward_cnt leaves a reward list in the layer's access state, and
 * activity_get_activity_reward_icon reads it, so the count has to be asked for first.
 */
#include "client/access/activity_panel.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_set>

#include "client/access/accessor_row.h"
#include "client/access/npc_pages.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"

namespace rpg::client::activity_func {

namespace {

// ---- the views

enum View : int { Timed = 0, Dungeons = 1, AllDay = 2, WorldBosses = 3, MapBosses = 4, Weekly = 5, Pvp = 6 };

// Indexed by View, so the order must follow the enum: Weekly is 5 and picks "gdEventWeek".
constexpr std::string_view kViewLists[] = {"gdEventTime", "gdEventInstance", "gdEventAllDay", "gdWorldBoss",
                                           "gdMapBoss",   "gdEventWeek",     "gdEventPVP"};

// The view a value names: one of the numbers 0 to 6, as compared in a script (the text "1" is
// no view).
std::optional<View> view_of(const Value& v) {
  for (int k = Timed; k <= Pvp; ++k)
    if (v == Value(k)) return static_cast<View>(k);
  return std::nullopt;
}

// Boss rows take their record from gdWorldMonEvent, the other views' rows from gdEventData.
bool is_boss_view(View v) { return v == WorldBosses || v == MapBosses; }

using Views = std::initializer_list<View>;
constexpr Views kAllViews = {Timed, Dungeons, AllDay, WorldBosses, MapBosses, Weekly, Pvp};
// The views whose rows lead to an event record, for accessors that read fields a boss row is not
// asked for.
constexpr Views kRowViews = {Timed, Dungeons, AllDay, Weekly, Pvp};
constexpr Views kBossViews = {WorldBosses, MapBosses};

// The view among `served`, or nothing with the log line of an unknown view.
std::optional<View> served_view(ClientLayer& layer, std::string_view accessor, const Value& view, Views served) {
  if (const auto v = view_of(view))
    for (View s : served)
      if (s == *v) return v;
  // Reached both by a value that is no view and by a view this accessor does not serve: view 3
  // asked of activity_get_activity_level logs "activity_get_activity_level, unknown viewType:3".
  layer.host().log_error(std::string(accessor) + ", unknown viewType:" + to_display(view));
  return std::nullopt;
}

TableRef view_list(ClientLayer& layer, View v) { return layer.env().table(kViewLists[v]); }

// The value at a position of a list (nil when the list or the position is missing).
Value list_at(const TableRef& list, const Value& row) {
  // Also used with field names and abbreviations as the key; a nil key answers nil without a
  // lookup.
  if (!list || row.is_nil()) return {};
  const Value* v = list->find(row);
  return v ? *v : Value();
}

// The rows 1 .. #list of a list, until `f` answers true.
bool any_row(const TableRef& list, const std::function<bool(int64_t, const Value&)>& f) {
  if (!list) return false;
  // The length is read once, before the first call of f. Callbacks that count or compare all rows
  // answer false throughout.
  for (int64_t k = 1, n = list->length(); k <= n; ++k)
    if (f(k, list->get(k))) return true;
  return false;
}

// A field of a sub-record (`boss.min`, `refresh.id`): nil when either is missing.
Value sub_field(const TableRef& record, std::string_view sub, std::string_view field) {
  const Value s = field_or(record, sub, Value());
  // A sub-record stored as something other than a table counts as missing, so boss = 5 gives nil
  // for boss.min.
  return s.is_table() ? field_or(s.table_ref(), field, Value()) : Value();
}

// Only nil is replaced; a stored false or 0 is kept.
Value or_default(const Value& v, const Value& absent) { return v.is_nil() ? absent : v; }

// ---- records by id

TableRef time_row(ClientLayer& layer, const Value& index) {
  // The logged name is fixed, so a miss met while resolving a view's row is logged under
  // get_time_activity_data as well.
  return accessor_row(layer.env(), layer.host(), "gdEventTime", "get_time_activity_data", "index", index);
}
TableRef event_record(ClientLayer& layer, const Value& id) {
  return accessor_row(layer.env(), layer.host(), "gdEventData", "get_activity_data", "activityID", id);
}
TableRef boss_record(ClientLayer& layer, const Value& id, std::string_view accessor = "get_boss_data") {
  return accessor_row(layer.env(), layer.host(), "gdWorldMonEvent", accessor, "bossID", id);
}
Value event_field(ClientLayer& layer, const Value& id, std::string_view field, const Value& absent) {
  return field_or(event_record(layer, id), field, absent);
}

// ---- row resolution

// What a row of a view stands for. `id` is the row's event id (boss id on the boss views, the
// time-row number on view 6); `timed` the time or week row; `record` the event or boss record.
struct Row {
  Value id;
  // Stays null on views 1 to 4, and on view 6 when the record was not asked for.
  TableRef timed;
  TableRef record;
};

// The row as far as its id and time row; the record only when `with_record`.
Row resolve(ClientLayer& layer, View v, const Value& row, bool with_record = true) {
  Row r;
  // The id the record is looked up by. It is kept apart from r.id because they differ on view 6:
  // if gdEventPVP holds 5 at row 1, r.id is 5 while event is the id field of gdEventTime's row 5.
  Value event;
  switch (v) {
    case Timed:
      // Leaves before time_row, which would log a miss for a nil row.
      if (row.is_nil()) break;
      r.timed = time_row(layer, row);
      event = field_or(r.timed, "id", Value());
      r.id = event;
      break;
    case Pvp: {
      if (row.is_nil()) break;
      r.id = list_at(view_list(layer, Pvp), row);
      if (r.id.is_nil()) {
        layer.host().log_error("get_pvp_activity_data, unknown index:" + to_display(row));
        break;
      }
      // Without the record the time row is not read, so a bad row number logs nothing here;
      // activity_get_activity_time reads that row itself.
      if (!with_record) break;
      r.timed = time_row(layer, r.id);
      event = field_or(r.timed, "id", Value());
      break;
    }
    case Weekly: {
      // The weekly list holds the row tables themselves, with the event id under eid. A missing
      // row is not logged.
      const Value w = list_at(view_list(layer, Weekly), row);
      if (w.is_table()) r.timed = w.table_ref();
      event = field_or(r.timed, "eid", Value());
      r.id = event;
      break;
    }
    case Dungeons:
    case AllDay:
    case WorldBosses:
    case MapBosses:
      // These lists hold bare ids, so the entry serves both as the row's id and as the record's
      // key.
      r.id = list_at(view_list(layer, v), row);
      event = r.id;
      break;
  }
  // A row that gave no event id stops here, which avoids a second log line for a nil record id.
  if (!with_record || event.is_nil()) return r;
  r.record = is_boss_view(v) ? boss_record(layer, event) : event_record(layer, event);
  return r;
}

// A field of the row's record, `absent` when the view is not served (logged), the row or its
// record is missing, or the field is absent.
Value row_field(ClientLayer& layer, std::string_view accessor, const Value& view, const Value& row, Views served,
                std::string_view field, const Value& absent) {
  const auto v = served_view(layer, accessor, view, served);
  if (!v) return absent;
  return field_or(resolve(layer, *v, row).record, field, absent);
}

Value store_activity(ClientLayer& layer, const std::string& key) {
  return game_module_fun::get_data(layer, Value("activity"), Value(key));
}

}  // namespace

// ---- by id

Value get_time_activity_data(ClientLayer& layer, const Value& index) { return Value(time_row(layer, index)); }

Value get_time_activity_visible(ClientLayer& layer, const Value& index) {
  // Uses find_record so that asking about a missing row logs nothing.
  const TableRef row = find_record(layer.env(), "gdEventTime", index);
  if (!row) return Value(0);
  const Value visable = field_or(row, "visable", Value());
  // An absent field or 0 answers 1, and visable = 1 answers 0.
  return Value(visable.is_nil() || visable == Value(0) ? 1 : 0);
}

Value get_time_activity_visible_cnt(ClientLayer& layer) {
  int64_t n = 0;
  // Each row is looked up again by its number, so the count follows the same rule as
  // get_time_activity_visible.
  any_row(view_list(layer, Timed), [&](int64_t k, const Value&) {
    n += get_time_activity_visible(layer, Value(k)) == Value(1) ? 1 : 0;
    return false;
  });
  return Value(n);
}

// The answer is the entry of gdEventPVP, which resolve uses as a row number of gdEventTime and not
// as an event id.
Value get_pvp_activity_data(ClientLayer& layer, const Value& index) {
  const Value t = list_at(view_list(layer, Pvp), index);
  if (!t.is_nil()) return t;
  layer.host().log_error("get_pvp_activity_data, unknown index:" + to_display(index));
  return Value(0);
}

Value get_activity_id_by_id_name(ClientLayer& layer, const Value& abbr) {
  // An unknown abbreviation answers 0 and is not logged.
  return or_default(list_at(layer.env().table("gdEventAbbr"), abbr), Value(0));
}

Value get_activity_data(ClientLayer& layer, const Value& id, const Value& field) {
  const TableRef rec = event_record(layer, id);
  // Without a field name the whole record is the answer. With one, a field the record lacks
  // answers nil, not a default.
  if (field.is_nil() || !rec) return Value(rec);
  return list_at(rec, field);
}

Value get_boss_data(ClientLayer& layer, const Value& id, const Value& field) {
  const TableRef rec = boss_record(layer, id);
  if (field.is_nil() || !rec) return Value(rec);
  return list_at(rec, field);
}

Value get_world_boss_data(ClientLayer& layer, const Value& id) {
  // Reads the same table as get_boss_data; only the accessor name in a miss's log line differs.
  return Value(boss_record(layer, id, "get_world_boss_data"));
}

// An unknown id is logged by event_record, and the caller then gets the default, here and in the
// field accessors below: an empty text or 0.
Value get_activity_name(ClientLayer& layer, const Value& id) { return event_field(layer, id, "name", ""); }
Value get_activity_data_x(ClientLayer& layer, const Value& id) { return event_field(layer, id, "datax", 0); }
Value get_activity_desc(ClientLayer& layer, const Value& id) { return event_field(layer, id, "summary", ""); }
Value get_activity_npc_id(ClientLayer& layer, const Value& id) { return event_field(layer, id, "npc", 0); }
Value get_activity_reward_desc(ClientLayer& layer, const Value& id) {
  return event_field(layer, id, "mainreward", "");
}
Value get_activity_reward_id(ClientLayer& layer, const Value& id) { return event_field(layer, id, "loot", 0); }

RequireLevel get_activity_require_level(ClientLayer& layer, const Value& id) {
  // Fetched once for both fields, so an unknown id logs a single line.
  const TableRef rec = event_record(layer, id);
  return {field_or(rec, "reborn", 0), field_or(rec, "requirelvl", 0)};
}

// ---- by view and row

Value activity_get_activity_cnt(ClientLayer& layer, const Value& view) {
  const auto v = served_view(layer, "activity_get_activity_cnt", view, kAllViews);
  if (!v) return Value(0);
  const TableRef list = view_list(layer, *v);
  // A view whose list is absent counts 0 without a log line.
  return Value(list ? list->length() : int64_t{0});
}

Value activity_get_activity_id(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_activity_id", view, kAllViews);
  if (!v) return Value(0);
  // The record is left unread, so an id whose record is missing is still answered and that gap is
  // not logged. On view 6 this is the time-row number.
  return or_default(resolve(layer, *v, row, false).id, Value(0));
}

Value activity_get_activity_name(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_activity_name", view, kAllViews);
  if (!v) return Value("");
  const Row r = resolve(layer, *v, row);
  // Only the boss views make up a name: row 2 without a record answers "Boss2", while the other
  // views answer an empty text.
  if (is_boss_view(*v) && !r.record) return Value("Boss" + to_display(row));
  return field_or(r.record, "name", "");
}

ActivityTime activity_get_activity_time(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_activity_time", view, {Timed, Weekly, Pvp});
  if (!v) return {0, 0};
  const Row r = resolve(layer, *v, row, false);
  TableRef timed = r.timed;
  // resolve leaves the time row out for view 6 when no record is asked for, so it is fetched here.
  // The start and stop times need no event record.
  if (*v == Pvp && !r.id.is_nil()) timed = time_row(layer, r.id);
  return {field_or(timed, "starttime", 0), field_or(timed, "stoptime", 0)};
}

Value activity_get_activity_reward(ClientLayer& layer, const Value& view, const Value& row) {
  return row_field(layer, "activity_get_activity_reward", view, row, kRowViews, "mainreward", "");
}

RequireLevel activity_get_activity_level(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_activity_level", view, kRowViews);
  if (!v) return {0, 0};
  const TableRef rec = resolve(layer, *v, row).record;
  return {field_or(rec, "reborn", 0), field_or(rec, "requirelvl", 0)};
}

Value activity_get_activity_desc(ClientLayer& layer, const Value& view, const Value& row) {
  // Boss views answer an empty text quietly; passed on to row_field they would be logged as
  // unknown, since kRowViews lacks them.
  if (const auto v = view_of(view); v && is_boss_view(*v)) return Value("");
  return row_field(layer, "activity_get_activity_desc", view, row, kRowViews, "summary", "");
}

Value activity_get_activity_enter_max(ClientLayer& layer, const Value& view, const Value& row) {
  // Served for view 1 only; any other view is logged and answers 0.
  return row_field(layer, "activity_get_activity_enter_max", view, row, {Dungeons}, "datax", 0);
}

ActivityNpc activity_get_activity_npc(ClientLayer& layer, const Value& view, const Value& row) {
  const Value npc = row_field(layer, "activity_get_activity_npc", view, row, kRowViews, "npc", 0);
  // A zero, negative or non-numeric npc is answered as stored with an empty name, and no name is
  // looked up. The text "12" counts as 12 and does go on to the lookup.
  if (compared_size(npc) <= 0) return {npc, ""};
  return {npc, common_fun::cb_get_npc_name(layer, npc)};
}

Value activity_get_activity_reward_cnt(ClientLayer& layer, const Value& view, const Value& row) {
  Value& list = layer.access().reward_list;
  // Cleared before any early return, so a failed call cannot leave the previous row's rewards for
  // activity_get_activity_reward_icon.
  list = Value();
  const auto v = served_view(layer, "activity_get_activity_reward_cnt", view, kAllViews);
  if (!v) return Value(0);
  const TableRef rec = resolve(layer, *v, row).record;
  if (!rec) return Value(0);
  const Value display = field_or(rec, "display", Value());
  if (display.is_table()) list = display;
  // The count is the record's discount field, not the length of display, so the two need not
  // agree.
  return field_or(rec, "discount", 0);
}

Value activity_get_activity_reward_icon(ClientLayer& layer, const Value&, const Value&, const Value& n) {
  // The view and row arguments are ignored: the list is the one kept by the latest
  // activity_get_activity_reward_cnt call, whichever row that was for. A position without an entry
  // answers 0.
  return or_default(list_at(layer.access().reward_list.table_ref(), n), Value(0));
}

Value activity_get_boss_id(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_boss_id", view, kBossViews);
  // The boss id is the min field of the record's boss sub-record: boss = {min = 5001} answers
  // 5001.
  return v ? or_default(sub_field(resolve(layer, *v, row).record, "boss", "min"), Value(0)) : Value(0);
}

Value activity_get_boss_max_exp(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_boss_max_exp", view, kBossViews);
  return v ? or_default(sub_field(resolve(layer, *v, row).record, "boss", "exp"), Value(0)) : Value(0);
}

EntryAnswers activity_get_boss_map_id(ClientLayer& layer, const Value& view, const Value& row) {
  const auto v = served_view(layer, "activity_get_boss_map_id", view, kBossViews);
  if (!v) return {Value(0), Value("")};
  const TableRef rec = resolve(layer, *v, row).record;
  if (!rec) {
    // The number of answers depends on the view: without a record, view 3 gives two and view 4
    // gives four. An unknown view gives two, with an empty name in place of "scene".
    if (*v == WorldBosses) return {Value(0), Value("scene")};
    return {Value(0), Value("scene"), Value(0), Value(0)};
  }
  // A record without a refresh map gives 0, and 0 is still looked up in gdMaps below, so its
  // absence there is logged.
  const Value map = or_default(sub_field(rec, "refresh", "id"), Value(0));
  // The map's name as the scene accessors read it: a missing map is logged by the map record's
  // accessor.
  const TableRef map_rec = accessor_row(layer.env(), layer.host(), "gdMaps", "cb_get_map_data", "mapID", map);
  return {map, field_or(map_rec, "name", ""), or_default(sub_field(rec, "refresh", "x"), Value(0)),
          or_default(sub_field(rec, "refresh", "y"), Value(0))};
}

// Answers a position counted from 0, one less than the row number the other view accessors take.
EntryAnswers activity_get_activity_index(ClientLayer& layer, const Value& view, const Value& event) {
  const auto v = served_view(layer, "activity_get_activity_index", view, {Timed, Dungeons, AllDay, WorldBosses,
                                                                          MapBosses, Weekly});
  if (!v) return {Value(0)};
  const TableRef list = view_list(layer, *v);
  if (*v == Timed) {
    // An absent or non-numeric unstart_id counts as 0, which puts every matching row among those
    // not started.
    const double unstart = compared_size(store_activity(layer, "unstart_id"));
    int64_t running = 0, not_started = 0, ended = 0;
    any_row(list, [&](int64_t k, const Value& r) {
      // An event may have several time rows, so the scan goes on to the end and each of the three
      // groups keeps its last match.
      if (!r.is_table() || r.as_table().get("id") != event) return false;
      if (static_cast<double>(k) >= unstart) not_started = k;
      else if (store_activity(layer, "state_" + std::to_string(k)) == Value(1)) running = k;
      else ended = k;
      return false;
    });
    // Running wins over not started, and that over ended. With the event at rows 2, 5 and 9,
    // unstart_id 8 and state_5 = 1, row 2 is ended, 5 running and 9 not started, so the answer is
    // 4. Without state_5 it is 8, from row 9.
    const int64_t k = running ? running : not_started ? not_started : ended;
    // No match answers 0, the same as a match on the first row.
    return {Value(k ? k - 1 : 0)};
  }
  int64_t found = 0;
  any_row(list, [&](int64_t k, const Value& r) {
    // Weekly rows are tables compared by their eid; the other lists hold the id itself.
    const Value held = *v == Weekly ? (r.is_table() ? r.as_table().get("eid") : Value()) : r;
    if (held != event) return false;
    found = k;
    return true;
  });
  // Unlike the timed view, no match here gives an empty set of answers, not a 0.
  if (!found) return {};
  return {Value(found - 1)};
}

// ---- other arguments

BossPos activity_get_boss_pos(ClientLayer& layer, const Value& boss) {
  const TableRef rec = boss_record(layer, boss, "get_world_boss_data");
  const Value map = sub_field(rec, "refresh", "id");
  // Also taken when the boss is unknown. Without a map id the stored x and y are not answered
  // either.
  if (map.is_nil()) return {0, 0, 0};
  return {map, or_default(sub_field(rec, "refresh", "x"), Value(0)), or_default(sub_field(rec, "refresh", "y"), Value(0))};
}

Value activity_get_activity_type(ClientLayer& layer, const Value& event) {
  // The lists are searched in this order and the first that holds the event decides, so one on
  // both views 0 and 5 answers 0. Pvp is left out because its list holds time-row numbers, not
  // event ids.
  for (View v : {Timed, Dungeons, AllDay, WorldBosses, MapBosses, Weekly}) {
    const bool held = any_row(view_list(layer, v), [&](int64_t, const Value& r) {
      if (v == Timed || v == Weekly) return r.is_table() && r.as_table().get(v == Timed ? "id" : "eid") == event;
      return r == event;
    });
    if (held) return Value(static_cast<int>(v));
  }
  // The same answer as for an event found on view 0, so a caller cannot tell the two apart.
  return Value(0);
}

void activity_get_reward_list(ClientLayer& layer, const Value& loot, const Value& result, const Value& seen) {
  // Items are appended to the caller's own table. If none is passed, they go to a temporary one
  // that is dropped on return, as the function answers nothing.
  const TableRef out = result.is_table() ? result.table_ref() : TableRef::make();
  // Marks are read and written, so a table passed to several calls keeps an item from being listed
  // again by a later one.
  const TableRef marks = seen.is_table() ? seen.table_ref() : TableRef::make();
  const TableRef loots = layer.env().table("gdLoots");
  struct ValueHash {
    size_t operator()(const Value& v) const noexcept { return v.hash(); }
  };
  std::unordered_set<Value, ValueHash> walked;
  // Held in a std::function so that the lambda can call itself by name.
  std::function<void(const Value&)> walk = [&](const Value& id) {
    if (id.is_nil() || !walked.insert(id).second) return;  // each loot once: nested loots that loop end
    const Value elems = field_or(find_record(layer.env(), "gdLoots", id), "elems", Value());
    if (!loots || !elems.is_table()) return;
    const TableRef list = elems.table_ref();
    for (int64_t k = 1, n = list->length(); k <= n; ++k) {
      const Value e = list->get(k);
      if (!e.is_table()) continue;
      const Value sid = e.as_table().get("sid");
      // An element of type 1 names another loot, which is walked in its place; any other type is
      // an item. If loot 10 holds item 501 and loot 20, and loot 20 holds 501 and 502, the result
      // is 501, 502.
      if (e.as_table().get("type") == Value(1)) {
        walk(sid);
      } else if (!sid.is_nil() && !marks->get(sid).truthy()) {
        // Only a truthy mark skips an item, so one marked false is still added.
        out->append(sid);
        marks->set(sid, Value(true));
      }
    }
  };
  walk(loot);
}

// Drops the kept reward list, so icons answer 0 until the next activity_get_activity_reward_cnt
// call fills it.
void step_activity_func(ClientLayer& layer) { layer.access().reward_list = Value(); }

}  // namespace rpg::client::activity_func
