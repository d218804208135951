// The map tables: maps, their short names, world-map icons, areas and the spawn index agree with
// each other, every cell they name lies on its map, the cell grids and free-cell lists read, and
// what the maps place exists.
#include <set>
#include <string>
#include <vector>

#include "core/record.h"
#include "design/maps/map_grids.h"
#include "design/maps/maps.h"
#include "tools/check_report.h"
#include "tools/content_check.h"
#include "tools/rule_refs.h"

namespace rpg::tools {

namespace {

using design::MapView;

std::string file_of(std::string_view module) { return std::string(module) + ".lua"; }
std::string num(int64_t n) { return std::to_string(n); }
// `base[i + 1]`: the place of entry i of a list read into a vector.
std::string entry(const std::string& base, size_t i) { return base + "[" + num(static_cast<int64_t>(i) + 1) + "]"; }

// (x, y) must lie on map `map_id`; `key` names the cell's place.
void need_cell(Report& r, const Env& env, int64_t map_id, int64_t x, int64_t y, const std::string& key) {
  // Without the map there is no size to compare with, so an unknown map gives its own finding and
  // ends the check.
  auto map = design::find_map(env, map_id);
  if (!map) return r.add(key, "names map " + num(map_id) + ", which has no gdMaps record");
  // Cells count from 0 and the size itself is already outside: on a map of 100 x 80 the last valid
  // cell is (99, 79).
  if (x < 0 || y < 0 || x >= map->sizex() || y >= map->sizey())
    r.add(key, "cell (" + num(x) + ", " + num(y) + ") lies off map " + num(map_id) + " (" + num(map->sizex()) +
                   " x " + num(map->sizey()) + ")");
}

// Plain character ranges keep the result independent of the locale and turn down capitals and the
// bytes of non-ASCII text.
bool is_map_name(std::string_view name) {
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Checks one map against the other tables. The caller builds the sets of named maps and known
// events once, so they are not gathered again for each map.
void check_map(Report& r, const Env& env, const Content& content, const MapView& map,
               const std::set<int64_t>& named, const std::set<int64_t>& event_ids) {
  const int64_t id = map.key();
  const std::string k = at("gdMaps", Value(id));
  if (map.id() != id) r.add(k + ".id", "is " + num(map.id()) + ", not the key");
  if (!named.count(id)) r.add(k, "has no name in MapID");
  if (map.name().empty()) r.add(k + ".name", "is empty");
  if (map.resource().empty()) r.add(k + ".resource", "is empty");
  // Event 0 means the map belongs to no event and needs no abbreviation.
  if (map.eventid() != 0 && !event_ids.count(map.eventid()))
    r.add(k + ".eventid", "event " + num(map.eventid()) + " has no abbreviation in gdEventAbbr");
  // A map whose short name is an event's abbreviation belongs to that event; where its names
  // abbreviate several events (a dungeon named after its talk event and its own), to one of them.
  const TableRef abbr = content.table("gdEventAbbr");
  if (TableRef names = content.table("MapID"); names && abbr) {
    // The names of this map that are also event abbreviations are collected first, because one
    // match is enough. With names standing for events 3 and 7, eventid 7 passes, while eventid 5
    // gives two findings, one for each name.
    std::vector<std::pair<Value, Value>> claims;
    bool matched = false;
    names->for_each([&](const Value& name, const Value& map_id) {
      // MapID leads from name to id, so the whole table is scanned; several names may lead to the
      // same map.
      if (map_id != Value(id)) return;
      const Value event = abbr->get(name);
      if (!event.is_number()) return;
      claims.emplace_back(name, event);
      matched = matched || Value(map.eventid()) == event;
    });
    if (!matched)
      for (const auto& [name, event] : claims)
        r.add(k + ".eventid", "is " + num(map.eventid()) + ", but the map's name " + to_display(name) +
                                  " is the abbreviation of event " + to_display(event));
  }
  // One finding covers both coordinates of the default cell, although it is placed under defaultx.
  need_cell(r, env, id, map.defaultx(), map.defaulty(), k + ".defaultx");

  // The link between map and area must hold both ways: a listed area has to exist, point back to
  // this map and have type 0. The first test that fails decides the finding.
  const std::vector<int64_t> areas = map.area();
  for (size_t i = 0; i < areas.size(); ++i) {
    const std::string where = entry(k + ".area", i);
    auto area = design::find_area(env, Value(areas[i]));
    if (!area) r.add(where, "names area " + num(areas[i]) + ", which gdAreaToMap lacks");
    else if (area->map() != id) r.add(where, "area " + num(areas[i]) + " lies in map " + num(area->map()));
    else if (area->type() != 0) r.add(where, "area " + num(areas[i]) + " is not a safe area");
  }
  const auto groups = map.monsters();
  for (size_t i = 0; i < groups.size(); ++i)
    need_cell(r, env, id, groups[i].posx, groups[i].posy, entry(k + ".monsters", i));
  const auto npcs = map.npcs();
  for (size_t i = 0; i < npcs.size(); ++i) need_cell(r, env, id, npcs[i].posx, npcs[i].posy, entry(k + ".npcs", i));
  const auto portals = map.portals();
  for (size_t i = 0; i < portals.size(); ++i) {
    const std::string where = entry(k + ".portals", i);
    // A portal spans two maps. The source cell is measured against this map, the arrival cell
    // against the map the portal leads to, which may have another size.
    need_cell(r, env, id, portals[i].srcx, portals[i].srcy, where + " source");
    need_cell(r, env, portals[i].id, portals[i].tgtx, portals[i].tgty, where + " arrival");
  }
}

}  // namespace

// Gathers the event ids and map names, then checks the maps with them, and after that the main
// city, the world map, the areas and the spawn index. Without gdMaps there is nothing to compare
// with, so only its absence is reported.
Findings check_maps(const Content& content) {
  Findings out;
  Report r(out, file_of(design::kMapsDataModule));
  const TableRef maps = need_table(content, "gdMaps", r);
  if (!maps) return out;
  const Env& env = content.env_with("gdMaps");

  // This set and the one below must be complete before the maps are walked, or a map would be
  // reported for a name or event not read yet.
  std::set<int64_t> event_ids;
  if (TableRef abbr = content.table("gdEventAbbr"))
    abbr->for_each([&](const Value&, const Value& id) { event_ids.insert(id.int_or(0)); });
  // Every map carries a short name of MapID (the rules name maps that way).
  std::set<int64_t> named;
  if (TableRef names = content.table("MapID"))
    names->for_each([&](const Value& name, const Value& id) {
      named.insert(id.int_or(0));
      if (!name.is_string() || !is_map_name(name.as_string()))
        r.add(at("MapID", name), "a map name is lower-case letters and digits");
    });

  maps->for_each([&](const Value& key, const Value&) {
    if (!key.is_integer()) return r.add(at("gdMaps", key), "a map id must be a whole number");
    // The dereference relies on find_map giving a view for each whole key of gdMaps.
    check_map(r, env, content, *design::find_map(env, key.int_or(0)), named, event_ids);
  });

  // The main city holds the guarded portals.
  const auto city_id = design::find_map_id(env, rule_refs::main_city());
  // The city is empty both when its short name is unknown and when the id found has no map; either
  // way the finding below names the short name.
  const auto city = city_id ? design::find_map(env, *city_id) : std::nullopt;
  const auto wanted = rule_refs::main_city_portal_tags();
  // Sets make the comparison blind to the order of the portals and to repeated tags. Portals
  // without a tag are left out.
  std::set<int64_t> tags;
  if (city)
    for (const design::Portal& p : city->portals())
      if (p.tag) tags.insert(*p.tag);
  if (!city)
    r.add(at("MapID", Value(rule_refs::main_city())), "the main city has no map");
  else if (tags != std::set<int64_t>(wanted.begin(), wanted.end()))
    r.add(at("gdMaps", Value(*city_id)) + ".portals", "lacks the guarded portals of the main city (tag 1 and 2)");

  rows(content, "gdWorldMap", [&](const Value& key, const Table& row) {
    const std::string k = at("gdWorldMap", key);
    if (row.get("id") != key) r.add(k + ".id", "is not the key");
    // A key that is not a whole number is treated like an unknown map, which keeps the name and
    // visibility tests below from reading an empty view.
    auto map = key.is_integer() ? design::find_map(env, key.int_or(0)) : std::nullopt;
    if (!map) r.add(k, "map " + to_display(key) + " has no gdMaps record");
    else if (map->name() != row.get("name").string_or("")) r.add(k + ".name", "differs from the map's own name");
    else if (map->hideInWorldMap() != 0) r.add(k, "the map is kept off the world map");
  });

  if (TableRef areas = content.table("gdAreaToMap")) {
    // The two counts agree only when the keys are exactly 1 to n, with no gap and no other member.
    if (static_cast<size_t>(areas->length()) != areas->size())
      r.add("gdAreaToMap", "ids do not run from 1 without gaps");
    areas->for_each([&](const Value& key, const Value&) {
      const design::AreaView area = *design::find_area(env, key);
      const std::string k = at("gdAreaToMap", key);
      if (Value(area.id()) != key) r.add(k + ".id", "is not the key");
      // A wrong number of corners does not stop the check; the corners that are there are still
      // tested against the area's map.
      if (area.corner_count() != 4) r.add(k + ".point", "has " + num(area.corner_count()) + " corners");
      need_cell(r, env, area.map(), area.defaultx(), area.defaulty(), k + " default cell");
      const auto corners = area.corners();
      for (size_t i = 0; i < corners.size(); ++i)
        need_cell(r, env, area.map(), static_cast<int64_t>(corners[i].x), static_cast<int64_t>(corners[i].y),
                  entry(k + ".point", i));
    });
  }

  // The spawn index is kept in another module, so its findings need a report with that file name,
  // though they join the same list.
  Report spawns(out, file_of(design::kMonsterMapModule));
  if (TableRef index = content.table("gdMonsterWithMap"))
    index->for_each([&](const Value& key, const Value&) {
      if (!key.is_integer()) return;  // check_map_spawns reports it
      // The positions of one monster may lie on different maps, so each cell is measured against
      // the map its own position names.
      const auto positions = design::monster_positions(content.env_with("gdMonsterWithMap"), key.int_or(0));
      for (size_t i = 0; i < positions.size(); ++i)
        need_cell(spawns, env, positions[i].map, positions[i].posx, positions[i].posy,
                  entry(at("gdMonsterWithMap", key), i));
    });
  return out;
}

// Finds the grids and free-cell lists by the prefix of their global names and loads them one by
// one. The rest of the name is what the loaders take.
Findings check_map_cells(const Content& content) {
  Findings out;
  Report grids(out, file_of(design::kMapsBlockModule));
  Report lists(out, file_of(design::kMapsEmptyModule));
  constexpr std::string_view kGrid = "map_", kList = "map_empty_";
  int grid_count = 0, list_count = 0;
  for (const std::string& name : content.names()) {
    const Env& env = content.env_with(name);
    // The longer prefix must be tested first: a name starting with map_empty_ also starts with
    // map_, and would otherwise be loaded as a cell grid.
    if (name.starts_with(kList)) {
      ++list_count;
      // A list that cannot be read throws DataError. Catching it inside the loop turns it into a
      // finding and lets the remaining names be checked.
      try {
        const auto cells = design::FreeCellList::load(env, name.substr(kList.size()))->cells();
        // Neighbours are compared in pairs, so the loop starts at the second cell, and lists of
        // none or one pass. The finding names the later cell of the pair.
        for (size_t i = 1; i < cells.size(); ++i) {
          const design::MapCell& a = cells[i - 1];
          const design::MapCell& b = cells[i];
          // Written as (x, y), (9, 5) followed by (0, 6) is in order because y grows. (3, 5)
          // followed by (3, 5) is not, since an equal x in the same row means a duplicate.
          if (b.y < a.y || (b.y == a.y && b.x <= a.x))
            lists.add(entry(name, i), "breaks the row-major order (ascending y, then x, each cell once)");
        }
      } catch (const DataError& e) {
        lists.add(name, e.what());
      }
    } else if (name.starts_with(kGrid)) {
      ++grid_count;
      try {
        if (design::CellGrid::load(env, name.substr(kGrid.size()))->width() == 0) grids.add(name, "has no cells");
      } catch (const DataError& e) {
        grids.add(name, e.what());
      }
    }
  }
  // With no matching name the loop finds nothing to complain about, so the counts are what reveals
  // absent data. They go up before loading, so a grid that fails to load still counts as present.
  if (grid_count == 0) grids.add("map_*", "no cell grid is loaded");
  if (list_count == 0) lists.add("map_empty_*", "no free-cell list is loaded");
  return out;
}

// Checks that the monsters and NPCs placed on the maps have their records, and so do the monsters
// of the spawn index. Cell positions are left to check_maps.
Findings check_map_spawns(const Content& content) {
  Findings out;
  Report r(out, file_of(design::kMapsDataModule));
  const RecordRefs monsters(content, "gdMonsters", "monster"), pages(content, "gdNPC", "NPC page");
  const Env& env = content.env_with("gdMaps");
  if (TableRef maps = content.table("gdMaps"))
    maps->for_each([&](const Value& key, const Value&) {
      if (!key.is_integer()) return;  // check_maps reports it
      const MapView map = *design::find_map(env, key.int_or(0));
      const auto groups = map.monsters();
      for (size_t i = 0; i < groups.size(); ++i)
        monsters.need(r, entry(at("gdMaps", key) + ".monsters", i), Value(groups[i].id));
      const auto npcs = map.npcs();
      for (size_t i = 0; i < npcs.size(); ++i) pages.need(r, entry(at("gdMaps", key) + ".npcs", i), Value(npcs[i].id));
    });
  Report spawns(out, file_of(design::kMonsterMapModule));
  // The keys of the spawn index are themselves monster ids, so a key that is not a whole number is
  // handed to the lookup as well.
  if (TableRef index = content.table("gdMonsterWithMap"))
    index->for_each([&](const Value& key, const Value&) { monsters.need(spawns, at("gdMonsterWithMap", key), key); });
  return out;
}

Findings check_scripted_maps(const Content& content, const RuleKeys& rules) {
  Findings out;
  Report r(out, file_of(design::kMapsDataModule));
  const RecordRefs maps(content, "gdMaps", "map");
  // The rules hold the ids of maps with a script, and each must have its gdMaps record; the
  // finding is placed under the script's own table.
  for (int64_t id : rules.scripted_maps)
    if (!maps.has(Value(id))) r.add(at("gdMapExtension", Value(id)), "map " + num(id) + " has a map script and no gdMaps record");
  // The NPCs of all maps are collected before the test, because an NPC that a script leads to may
  // stand on any map, not just on the scripted one.
  std::set<int64_t> placed;
  if (TableRef all = content.table("gdMaps"))
    all->for_each([&](const Value& key, const Value&) {
      if (!key.is_integer()) return;  // check_maps reports it
      for (const auto& npc : design::find_map(content.env_with("gdMaps"), key.int_or(0))->npcs()) placed.insert(npc.id);
    });
  for (int64_t npc : rules.convey_npcs)
    if (!placed.count(npc)) r.add(at("gdNPC", Value(npc)), "NPC " + num(npc) + " is where a map script leads players, and no map places it");
  return out;
}

}  // namespace rpg::tools
