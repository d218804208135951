// The client's map accessors over `gdMaps` and `gdBossInMap` (data/maps_data), and the scene
// and hero properties the native client writes into the store, under the accessor family's
// rules (client/access/entries.h). A sceneID is always a map id, never an instance id.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_map_data` (mapID): the map record, or nil, logged "cb_get_map_data, unknown mapID:"
// and the id.
Value cb_get_map_data(ClientLayer& layer, const Value& map_id);

// Fields through cb_get_map_data, as stored: `type`, `name` (""), `eventid`, `mine`,
// `hideInWorldMap` (0 when absent), `pkred` (1 when absent, also for a missing map).
Value cb_get_scene_type(ClientLayer& layer, const Value& scene_id);
Value cb_get_scene_name(ClientLayer& layer, const Value& scene_id);
Value cb_get_scene_event_id(ClientLayer& layer, const Value& scene_id);
Value g_get_map_mining_flag(ClientLayer& layer, const Value& scene_id);
Value g_get_scene_pk_red_flag(ClientLayer& layer, const Value& scene_id);
Value g_get_map_hide_in_world_map_flag(ClientLayer& layer, const Value& scene_id);

// `g_get_scene_music` (sceneID): "data-a/sound/" + the map's `sound` + ".mp3"; "music_other"
// stands in for a missing map and for a `sound` that is absent, "", 0 or "0".
Value g_get_scene_music(ClientLayer& layer, const Value& scene_id);

// The safe areas `area` and the spawns `monsters` of a map: the count (to the first gap) when
// the field is a table, else 0; an entry by index (from 1), 0 for each value it lacks.
Value g_get_map_peace_area_cnt(ClientLayer& layer, const Value& scene_id);
Value g_get_map_peace_area_id(ClientLayer& layer, const Value& scene_id, const Value& index);
Value g_get_map_monster_count(ClientLayer& layer, const Value& scene_id);
struct MapSpawn {
  Value id, x, y;
};
// `id`, `posx`, `posy` of a spawn.
MapSpawn g_get_map_monster_data(ClientLayer& layer, const Value& scene_id, const Value& index);

// The event monsters of a map, `gdBossInMap` read directly and never logged: the count of the
// map's list, and `id`, `x`, `y` of an entry.
Value g_get_map_event_monster_count(ClientLayer& layer, const Value& scene_id);
MapSpawn g_get_map_event_monster_data(ClientLayer& layer, const Value& scene_id, const Value& index);

// Fixed maps; no table is read: 1 for the horse-racing grounds 270 and 271, and for map 220 of
// the cheng-ba-tian-xia activity, else 0.
Value g_get_map_sai_ma_chang_flag(ClientLayer& layer, const Value& scene_id);
Value g_get_map_cheng_ba_tian_xia_flag(ClientLayer& layer, const Value& scene_id);

// `cb_get_scene_prop_key` (keyName): the id `SceneProp` gives the name. `SceneProp` is locked,
// so a name it lacks (an absent one too) runs its read guard (the print and the host's
// `index_forbidden`) and is then logged "cb_get_scene_prop_key, unknown keyName:" with the name;
// the answer is then 0.
Value cb_get_scene_prop_key(ClientLayer& layer, const Value& key_name);

// The value under store "scene" (`cb_get_scene_prop`) or "hero" (`cb_get_entity_prop`), key
// "prop_" followed by the property id (shortest decimal form; an absent id counts as 0); the
// value of whatever kind, 0 when the store has none. Never logged.
Value cb_get_scene_prop(ClientLayer& layer, const Value& key);
Value cb_get_entity_prop(ClientLayer& layer, const Value& key);

}  // namespace common_fun
}  // namespace rpg::client
