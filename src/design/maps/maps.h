// The tables of `data/maps_data`: map records `gdMaps`, short map names `MapID`, world-map icons
// `gdWorldMap` and polygon areas `gdAreaToMap`, with typed views and the lookups the rules use.
// Coordinates are map cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/layer.h"

namespace rpg::design {

inline constexpr std::string_view kMapsDataModule = "data/maps_data";

// The red-name prison (map 16, not an ordinary map): red names are jailed there, and no scroll or
// call takes a prisoner out; the jailer's page lets him out.
inline constexpr int32_t kRedNamePrisonMap = 16;

// A spawn group of a map: the monsters the game server keeps there.
struct SpawnGroup {
  int64_t id = 0;  // monster id (gdMonsters)
  int64_t count = 0;
  int64_t interval = 0;
  int64_t limit = 0;
  int64_t mode = 0;
  int64_t posx = 0;  // centre cell
  int64_t posy = 0;
  int64_t range = 0;  // spread in cells around the centre
};

// An NPC standing on a map.
struct NpcPlacement {
  int64_t id = 0;  // NPC page id (gdNPC)
  int64_t posx = 0;
  int64_t posy = 0;
};

// An exit of a map.
struct Portal {
  int64_t id = 0;  // target map id
  int64_t srcx = 0;  // the portal's cell in this map
  int64_t srcy = 0;
  int64_t tgtx = 0;  // the arrival cell in the target map
  int64_t tgty = 0;
  std::optional<int64_t> tag;  // 1: city master's hall, 2: castle during the siege
};

// A `gdMaps` record. Missing numbers read as 0 and missing texts as "", except where a getter
// says otherwise; a field of the wrong type is a DataError naming module, map id and field.
// The lists keep the record's order (the client lists a map's NPCs in list order).
class MapView {
 public:
  MapView(int64_t key, TableRef record) : key_(key), rec_(std::move(record)) {}

  int64_t key() const noexcept { return key_; }
  const Table& record() const noexcept { return *rec_; }

  int64_t id() const { return integer("id"); }
  std::string_view name() const { return text("name"); }
  // Ids of the map's safe areas in gdAreaToMap.
  std::vector<int64_t> area() const;
  int64_t backnpc() const { return integer("backnpc"); }
  int64_t block() const { return integer("block"); }
  int64_t defaultx() const { return integer("defaultx"); }
  int64_t defaulty() const { return integer("defaulty"); }
  int64_t eventid() const { return integer("eventid"); }
  int64_t hideInWorldMap() const { return integer("hideInWorldMap"); }
  int64_t intime() const { return integer("intime"); }
  int64_t limitcreate() const { return integer("limitcreate"); }
  int64_t lvl() const { return integer("lvl"); }
  int64_t mine() const { return integer("mine"); }
  std::vector<SpawnGroup> monsters() const;
  std::vector<NpcPlacement> npcs() const;
  int64_t pkdrop() const { return integer("pkdrop"); }
  // Nothing when the record has no `pkred`: the client then takes 1, while the server's
  // gray-name rule acts only where the flag is 1.
  std::optional<int64_t> pkred() const;
  std::vector<Portal> portals() const;
  int64_t relive() const { return integer("relive"); }
  int64_t relivemode() const { return integer("relivemode"); }
  std::string_view resource() const { return text("resource"); }
  int64_t sizex() const { return integer("sizex"); }
  int64_t sizey() const { return integer("sizey"); }
  // The music base name as stored: a text, a number (a numeric file name) or nil.
  Value sound() const;
  // 1 is an ordinary field map; any other value is a closed map for the travel rules.
  int64_t type() const { return integer("type"); }

  // Reads every field once (the module's load check).
  void check() const;

 private:
  std::string_view text(std::string_view field) const;
  int64_t integer(std::string_view field) const;

  int64_t key_;
  TableRef rec_;
};

// The record of map `id`, or nothing when `gdMaps` has none.
std::optional<MapView> find_map(const Env& env, int64_t id);

// The map id under a short name of `MapID`, or nothing for a name it lacks (no message).
std::optional<int64_t> find_map_id(const Env& env, std::string_view name);
// The map id under a short name that must exist; a name `MapID` lacks is a DataError naming it.
int64_t map_id(const Env& env, std::string_view name);

// A world-map icon: `btn` the image, `x`, `y` its place on the world-map screen.
struct WorldMapIcon {
  int64_t id = 0;
  std::string_view name;
  std::string_view btn;
  int64_t x = 0;
  int64_t y = 0;
};
// The rows of `gdWorldMap` in ascending map id order. The texts point into the table, which
// stays alive as long as the global holds it.
std::vector<WorldMapIcon> world_map_icons(const Env& env);

// A corner of an area polygon.
struct AreaCorner {
  double x = 0;
  double y = 0;
};

// A `gdAreaToMap` record {id, name, defaultx, defaulty, map, point, type}.
class AreaView {
 public:
  AreaView(Value key, TableRef record) : key_(std::move(key)), rec_(std::move(record)) {}

  const Value& key() const noexcept { return key_; }
  const Table& record() const noexcept { return *rec_; }

  int64_t id() const { return integer("id"); }
  std::string_view name() const;
  int64_t defaultx() const { return integer("defaultx"); }
  int64_t defaulty() const { return integer("defaulty"); }
  int64_t map() const { return integer("map"); }
  // The corners in list order, up to the first gap of the list.
  std::vector<AreaCorner> corners() const;
  // Number of corners (the length of `point`; 0 when the record has none).
  int64_t corner_count() const;
  // Corner at `index` from 1; nothing outside 1..corner_count().
  std::optional<AreaCorner> corner(int64_t index) const;
  // 0 safe area, 1 race finish; nothing when the record has no type (the castle region).
  std::optional<int64_t> type() const;

  void check() const;

 private:
  int64_t integer(std::string_view field) const;
  const Table* points() const;

  Value key_;
  TableRef rec_;
};

// The area under `id` (any value; nothing for a key without a record).
std::optional<AreaView> find_area(const Env& env, const Value& id);

// The C++ step of `data/maps_data`: checks every row of the four tables, so that a wrong field
// type stops the load with a DataError naming the table, key and field.
void step_maps_data(Layer& layer);

}  // namespace rpg::design
