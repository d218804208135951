// The activity panel's accessors (script/activity_func): event, boss and time-row reads by id,
// and the tab rows by view and row, over the panel tables of data/event_data. They follow the
// accessor family's rules (client/access/entries.h).
//
// Views: 0 timed rows (`gdEventTime`), 1 daily dungeons (`gdEventInstance`), 2 all-day
// activities (`gdEventAllDay`), 3 world bosses (`gdWorldBoss`), 4 map bosses (`gdMapBoss`), both
// lists of keys of `gdWorldMonEvent`, 5 week rows (`gdEventWeek`), 6 player-versus-player rows
// (`gdEventPVP`, time-row numbers). A view is one of these numbers; anything else is an unknown
// view, logged as "<accessor>, unknown viewType:" and the view. Rows count from 1.
//
// A row resolves through the by-id reads: a view-0 row through get_time_activity_data, a view-6
// row through get_pvp_activity_data and then its time row, an event id through
// get_activity_data, a boss id through get_boss_data, so a missing row of views 0 and 6 and an id
// without a record are logged there; a position of the other lists that holds nothing, and a row
// without an id, are missing without a log line.
#pragma once

#include "client/access/entries.h"
#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace activity_func {

// ---- by id

// `get_time_activity_data` (index): the time row, or nil, logged "get_time_activity_data,
// unknown index:".
Value get_time_activity_data(ClientLayer& layer, const Value& index);
// 1 when the time row exists and its `visable` is absent or 0; else 0 (no log line).
Value get_time_activity_visible(ClientLayer& layer, const Value& index);
// The time rows 1 .. #gdEventTime that get_time_activity_visible shows.
Value get_time_activity_visible_cnt(ClientLayer& layer);
// The time-row number of a view-6 row; 0, logged "get_pvp_activity_data, unknown index:".
Value get_pvp_activity_data(ClientLayer& layer, const Value& index);
// The event id of an abbreviation in gdEventAbbr; 0, never logged.
Value get_activity_id_by_id_name(ClientLayer& layer, const Value& abbr);
// The event record, or only its field `field` when one is given; nil, logged
// "get_activity_data, unknown activityID:".
Value get_activity_data(ClientLayer& layer, const Value& id, const Value& field);
// The boss record of gdWorldMonEvent, or its field; nil, logged "get_boss_data, unknown bossID:".
Value get_boss_data(ClientLayer& layer, const Value& id, const Value& field);
// The boss record; nil, logged "get_world_boss_data, unknown bossID:".
Value get_world_boss_data(ClientLayer& layer, const Value& id);

// Fields of the event record through get_activity_data: `name`, `summary`, `mainreward` ("");
// `datax`, `npc`, `loot` (0).
Value get_activity_name(ClientLayer& layer, const Value& id);
Value get_activity_data_x(ClientLayer& layer, const Value& id);
Value get_activity_desc(ClientLayer& layer, const Value& id);
Value get_activity_npc_id(ClientLayer& layer, const Value& id);
Value get_activity_reward_desc(ClientLayer& layer, const Value& id);
Value get_activity_reward_id(ClientLayer& layer, const Value& id);
struct RequireLevel {
  Value reborn, requirelvl;
};
RequireLevel get_activity_require_level(ClientLayer& layer, const Value& id);

// ---- by view and row

// Rows of the view's list (#list, 0 without the list); views 0 to 6.
Value activity_get_activity_cnt(ClientLayer& layer, const Value& view);
// Views 0, 1, 2, 5 the event id, 3 and 4 the boss id, 6 the time-row number; 0.
Value activity_get_activity_id(ClientLayer& layer, const Value& view, const Value& row);
// Row views the event's name (""), boss views the boss's name ("" when the record has none,
// "Boss" and the row when the row or its record is missing); views 0 to 6.
Value activity_get_activity_name(ClientLayer& layer, const Value& view, const Value& row);
struct ActivityTime {
  Value starttime, stoptime;
};
// The time row's (views 0, 6) or week row's (view 5) times; 0, 0.
ActivityTime activity_get_activity_time(ClientLayer& layer, const Value& view, const Value& row);
// Row views (0, 1, 2, 5, 6): `mainreward` (""), `reborn` and `requirelvl` (0, 0), and the
// event's `summary` (""; views 3 and 4 answer "" without a log line).
Value activity_get_activity_reward(ClientLayer& layer, const Value& view, const Value& row);
RequireLevel activity_get_activity_level(ClientLayer& layer, const Value& view, const Value& row);
Value activity_get_activity_desc(ClientLayer& layer, const Value& view, const Value& row);
// View 1: the event's `datax`, the entries of a day (0).
Value activity_get_activity_enter_max(ClientLayer& layer, const Value& view, const Value& row);
struct ActivityNpc {
  Value id, name;
};
// Row views: the event's NPC id and, when it is above 0, its name (cb_get_npc_name); 0, "".
ActivityNpc activity_get_activity_npc(ClientLayer& layer, const Value& view, const Value& row);
// Views 0 to 6: the record's `discount` (0), remembering its `display` list for the icons; the
// remembered list is emptied first on every call.
Value activity_get_activity_reward_cnt(ClientLayer& layer, const Value& view, const Value& row);
// The item id at position `n` of the remembered list, 0 past it; view and row are not read.
Value activity_get_activity_reward_icon(ClientLayer& layer, const Value& view, const Value& row, const Value& n);
// Boss views: the boss's `boss.min` (its monster id) and `boss.exp`; 0.
Value activity_get_boss_id(ClientLayer& layer, const Value& view, const Value& row);
Value activity_get_boss_max_exp(ClientLayer& layer, const Value& view, const Value& row);
// Boss views: `refresh.id`, the map's name (as cb_get_scene_name reads it), `refresh.x`,
// `refresh.y`. A missing row or record answers 0, "scene" on view 3 and 0, "scene", 0, 0 on
// view 4; another view 0, "".
EntryAnswers activity_get_boss_map_id(ClientLayer& layer, const Value& view, const Value& row);
// The row of an event counted from 0 (views 0 to 5; 0 for another view). Views 1 to 5: the
// first row that holds it, no value when none does. View 0: the running row, else the
// not-started one, else the ended one (later rows replacing earlier ones of the same kind), as
// store "activity" tells them apart: rows below `unstart_id` have started, and run while
// `state_<k>` is 1; 0 when no row holds the event. An absent `unstart_id` counts as 0.
EntryAnswers activity_get_activity_index(ClientLayer& layer, const Value& view, const Value& event);

// ---- other arguments

struct BossPos {
  Value map, x, y;
};
// The boss record's `refresh` id, x and y; 0, 0, 0 when the record (logged as
// get_world_boss_data logs it) or its map id is missing.
BossPos activity_get_boss_pos(ClientLayer& layer, const Value& boss);
// The first view, in the order 0 to 5, that lists the event; 0 when none does.
Value activity_get_activity_type(ClientLayer& layer, const Value& event);
// Appends to `result` every item id the loot can give, once each (marked in `seen`), depth-first
// through nested loots (`type` 1); each loot is walked at most once per call. A result list or
// seen set that is not a table is replaced by a private one.
void activity_get_reward_list(ClientLayer& layer, const Value& loot, const Value& result, const Value& seen);

// Step of script/activity_func: the remembered reward list starts empty.
void step_activity_func(ClientLayer& layer);

}  // namespace activity_func
}  // namespace rpg::client
