/*
 * Answers questions about maps and scene properties. Most getters fetch a map record through one
 * helper, then read a field or step into one of its lists, with null passed along until it turns
 * into a default. Event monsters come from a table of their own, and the property getters at the
 * end read live values from the client's module store instead of design data. SceneProp translates
 * a property name into an id.
 */
#include "client/access/maps.h"

#include <string>

#include "client/access/accessor_row.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"

namespace rpg::client::common_fun {

namespace {

// Every getter that comes through here logs an unknown map as cb_get_map_data, whichever one was
// called.
TableRef map(ClientLayer& layer, const Value& map_id) {
  return accessor_row(layer.env(), layer.host(), "gdMaps", "cb_get_map_data", "mapID", map_id);
}

template <class Absent>
Value map_field(ClientLayer& layer, const Value& map_id, std::string_view field, const Absent& absent) {
  return field_or(map(layer, map_id), field, absent);
}

// The list under `field` of a map record, or null when it is no table.
const Table* map_list(const TableRef& rec, std::string_view field) {
  // A missing record, a missing field and a field that is not a table all become null, which
  // list_count reads as 0 and entry_of as no entry. The pointer borrows from the record and holds
  // no share of it.
  const Value* v = rec ? rec->find(field) : nullptr;
  return v ? v->table_ptr() : nullptr;
}

Value list_count(const Table* list) { return Value(list ? list->length() : 0); }

const Table* entry_of(const Table* list, const Value& index) {
  const Value* e = list && !index.is_nil() ? list->find(index) : nullptr;
  return e ? e->table_ptr() : nullptr;
}

// The event monsters of a map in `gdBossInMap`, or null.
const Table* boss_list(ClientLayer& layer, const Value& scene_id) {
  // Unlike the map helper, this lookup is given no host or accessor name, so a map without event
  // monsters is an ordinary case and not a reported error.
  const TableRef rec = find_record(layer.env(), "gdBossInMap", scene_id);
  return rec.get();
}

// "prop_" and the id, as the native client keys its properties.
Value prop_key(const Value& id) {
  // An absent id must still give a usable key, so it reads property 0. Any other id is appended as
  // text: 12 becomes "prop_12".
  if (!id.truthy()) return Value("prop_0");
  return Value("prop_" + (id.is_number() ? number_to_text(id.as_number()) : to_display(id)));
}

Value store_prop(ClientLayer& layer, std::string_view module, const Value& id) {
  const Value v = game_module_fun::get_data(layer, Value(module), prop_key(id));
  // Only nil is replaced; any other stored value is passed on unchanged, so a property that was
  // never set reads as 0.
  return v.is_nil() ? Value(0) : v;
}

// Map data can say "no sound" in four ways: a missing field, the number 0, an empty text and the
// text "0". Missing one of them would build a path to a file named after it, such as 0.mp3.
bool no_sound(const Value& sound) {
  if (sound.is_nil()) return true;
  if (sound.is_number()) return sound.as_number() == 0;
  return sound.is_string() && (sound.as_string().empty() || sound.as_string() == "0");
}

}  // namespace

Value cb_get_map_data(ClientLayer& layer, const Value& map_id) { return Value(map(layer, map_id)); }

Value cb_get_scene_type(ClientLayer& layer, const Value& scene_id) { return map_field(layer, scene_id, "type", 0); }
Value cb_get_scene_name(ClientLayer& layer, const Value& scene_id) { return map_field(layer, scene_id, "name", ""); }
Value cb_get_scene_event_id(ClientLayer& layer, const Value& scene_id) {
  return map_field(layer, scene_id, "eventid", 0);
}
Value g_get_map_mining_flag(ClientLayer& layer, const Value& scene_id) {
  return map_field(layer, scene_id, "mine", 0);
}
Value g_get_scene_pk_red_flag(ClientLayer& layer, const Value& scene_id) {
  // The default is 1 here, where the other flags use 0: a map without the field, or without a
  // record, counts as having this flag set.
  return map_field(layer, scene_id, "pkred", 1);
}
Value g_get_map_hide_in_world_map_flag(ClientLayer& layer, const Value& scene_id) {
  return map_field(layer, scene_id, "hideInWorldMap", 0);
}

Value g_get_scene_music(ClientLayer& layer, const Value& scene_id) {
  const Value sound = map_field(layer, scene_id, "sound", Value());
  // A map without a sound of its own, or without a record, plays data-a/sound/music_other.mp3, so
  // the path never has an empty name.
  const std::string name = no_sound(sound) ? "music_other" : to_display(sound);
  return Value("data-a/sound/" + name + ".mp3");
}

Value g_get_map_peace_area_cnt(ClientLayer& layer, const Value& scene_id) {
  return list_count(map_list(map(layer, scene_id), "area"));
}

Value g_get_map_peace_area_id(ClientLayer& layer, const Value& scene_id, const Value& index) {
  const Table* areas = map_list(map(layer, scene_id), "area");
  // The entry is returned as stored. entry_of would not do here, because it turns an entry that is
  // not a table into null.
  const Value* area = areas && !index.is_nil() ? areas->find(index) : nullptr;
  return area ? *area : Value(0);
}

Value g_get_map_monster_count(ClientLayer& layer, const Value& scene_id) {
  return list_count(map_list(map(layer, scene_id), "monsters"));
}

MapSpawn g_get_map_monster_data(ClientLayer& layer, const Value& scene_id, const Value& index) {
  const Table* spawn = entry_of(map_list(map(layer, scene_id), "monsters"), index);
  // The coordinates are named posx and posy in this list but x and y in the event monster table
  // below; both fill the same MapSpawn, so the field names must not be swapped.
  return {field_or(spawn, "id", 0), field_or(spawn, "posx", 0), field_or(spawn, "posy", 0)};
}

Value g_get_map_event_monster_count(ClientLayer& layer, const Value& scene_id) {
  return list_count(boss_list(layer, scene_id));
}

MapSpawn g_get_map_event_monster_data(ClientLayer& layer, const Value& scene_id, const Value& index) {
  const Table* boss = entry_of(boss_list(layer, scene_id), index);
  return {field_or(boss, "id", 0), field_or(boss, "x", 0), field_or(boss, "y", 0)};
}

Value g_get_map_sai_ma_chang_flag(ClientLayer&, const Value& scene_id) {
  // Decided by the id alone, so a map without a record still gets an answer and nothing is logged.
  return Value(scene_id == Value(270) || scene_id == Value(271) ? 1 : 0);
}

Value g_get_map_cheng_ba_tian_xia_flag(ClientLayer&, const Value& scene_id) {
  return Value(scene_id == Value(220) ? 1 : 0);
}

Value cb_get_scene_prop_key(ClientLayer& layer, const Value& key_name) {
  const TableRef ids = layer.env().table("SceneProp");
  // Stays nil when the table is missing, so that case joins an unknown name at the error below.
  Value id;
  if (ids) {
    id = ids->get(key_name);
    // The table's guard runs for every name it lacks; a table read never runs it for nil.
    if (key_name.is_nil() && ids->is_strict()) make_strict_hook(layer.host())->absent_read(key_name);
  }
  // This message is logged whether or not the table's guard has run, so a name missing from a
  // strict table passes through both. The 0 returned is a valid id for the property getters, which
  // then read "prop_0".
  if (id.is_nil()) {
    layer.host().log_error("cb_get_scene_prop_key, unknown keyName:" + to_display(key_name));
    return Value(0);
  }
  return id;
}

// The key is an id, not a property name: 7 reads "prop_7" from the scene module. The entity getter
// builds the same key but reads the hero module.
Value cb_get_scene_prop(ClientLayer& layer, const Value& key) { return store_prop(layer, "scene", key); }
Value cb_get_entity_prop(ClientLayer& layer, const Value& key) { return store_prop(layer, "hero", key); }

}  // namespace rpg::client::common_fun
