// Content check over the item, map, area, world-map, spawn-index, grid and free-cell tables: every
// reference between them (and into the monster, NPC page and skill tables) resolves, ids repeat
// their keys, and every cell lies on its map. Each fault is reported as file and key.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/record.h"
#include "design/items/items.h"
#include "design/maps/map_grids.h"
#include "design/maps/maps.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using design::MapView;
using test::ClientData;

// Faults found, one line each: "content/data/maps_data.lua: gdMaps[2].portals[3]: ...".
class Faults {
 public:
  // Faults are collected instead of asserted one by one, so a single run lists all of them and a
  // broken record does not hide the next. The tests assert once, at their end, that the list is
  // empty.
  void add(std::string_view module, const std::string& key, const std::string& what) {
    lines_.push_back("content/" + std::string(module) + ".lua: " + key + ": " + what);
  }
  bool empty() const { return lines_.empty(); }
  std::string text() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
  }

 private:
  std::vector<std::string> lines_;
};

std::string num(int64_t n) { return std::to_string(n); }

// Faults in MapID, gdMaps, gdWorldMap and gdAreaToMap are all reported under this module.
constexpr std::string_view kMaps = design::kMapsDataModule;

// Checks that (x, y) lies on map `map_id`; `key` names the cell's place.
void check_cell(Faults& faults, std::string_view module, const Env& env, int64_t map_id, int64_t x,
                int64_t y, const std::string& key) {
  // Without a map record there is no size to compare with, so the missing map is the fault and the
  // check ends here. Callers can pass a map id taken straight from the data, such as a portal's
  // target.
  auto map = design::find_map(env, map_id);
  if (!map) {
    faults.add(module, key, "names map " + num(map_id) + ", which has no gdMaps record");
    return;
  }
  // Cells count from 0, so on a map 40 wide x may be 0 to 39, and 40 is already off it.
  if (x < 0 || y < 0 || x >= map->sizex() || y >= map->sizey())
    faults.add(module, key,
               "cell (" + num(x) + ", " + num(y) + ") lies off map " + num(map_id) + " (" +
                   num(map->sizex()) + " x " + num(map->sizey()) + ")");
}

// Cross-checks the map tables in one pass: first the sets of known event ids and map names are
// built, then gdMaps, gdWorldMap, gdAreaToMap and gdMonsterWithMap are walked against them and
// against each other.
TEST(MapsContent, MapTablesAgree) {
  ClientData data({"data/event_data", "data/maps_data", "data/monstermap_data"});
  const Env& env = data.env();
  Faults faults;

  // Event ids by abbreviation: a map's eventid names one of them, and a map whose short name is
  // an event's abbreviation belongs to that event.
  std::set<int64_t> event_ids;
  data.table("gdEventAbbr").for_each(
      [&](const Value&, const Value& id) { event_ids.insert(static_cast<int64_t>(id.as_number())); });

  // Every map carries a name of MapID (the rules name maps that way).
  std::set<int64_t> named;
  // MapID goes from name to id, so the ids are gathered here for the reverse question asked below:
  // does this map have a name? Each bad character adds its own fault, so a name like "A_b" would
  // be reported twice.
  data.table("MapID").for_each([&](const Value& name, const Value& id) {
    named.insert(static_cast<int64_t>(id.as_number()));
    for (char c : name.as_string())
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
        faults.add(kMaps, "MapID." + std::string(name.as_string()), "a map name is lower-case letters and digits");
  });

  data.table("gdMaps").for_each([&](const Value& key, const Value&) {
    const int64_t id = static_cast<int64_t>(key.as_number());
    const std::string at = "gdMaps[" + num(id) + "]";
    // Dereferenced without a test because the id was just read as a key of gdMaps.
    MapView map = *design::find_map(env, id);
    if (map.id() != id) faults.add(kMaps, at + ".id", "is " + num(map.id()) + ", not the key");
    if (!named.count(id)) faults.add(kMaps, at, "has no name in MapID");
    if (map.name().empty()) faults.add(kMaps, at + ".name", "is empty");
    if (map.resource().empty()) faults.add(kMaps, at + ".resource", "is empty");
    // An eventid of 0 stands for no event and is exempt.
    if (map.eventid() != 0 && !event_ids.count(map.eventid()))
      faults.add(kMaps, at + ".eventid", "event " + num(map.eventid()) + " has no abbreviation in gdEventAbbr");
    // Walks MapID backwards to find the names of this map, then looks each up as an event
    // abbreviation. A name that is no abbreviation yields a non-number and demands nothing; one
    // that is must lead to the same event id the map carries.
    data.table("MapID").for_each([&](const Value& name, const Value& map_id) {
      if (map_id != key) return;
      const Value event = data.table("gdEventAbbr").get(name);
      if (event.is_number() && Value(map.eventid()) != event)
        faults.add(kMaps, at + ".eventid",
                   "is " + num(map.eventid()) + ", but the map's name " + std::string(name.as_string()) +
                       " is the abbreviation of event " + to_display(event));
    });
    check_cell(faults, kMaps, env, id, map.defaultx(), map.defaulty(), at + ".defaultx");

    auto areas = map.area();
    for (size_t i = 0; i < areas.size(); ++i) {
      // Places are counted from 1 in the messages, as in the data tables, so index 0 is reported
      // as area[1].
      const std::string where = at + ".area[" + num(static_cast<int64_t>(i) + 1) + "]";
      // The link must hold both ways: the map lists the area and the area names the map. The order
      // of the tests matters, since the later ones dereference an area that the first has shown to
      // exist.
      auto area = design::find_area(env, Value(areas[i]));
      if (!area) faults.add(kMaps, where, "names area " + num(areas[i]) + ", which gdAreaToMap lacks");
      else if (area->map() != id) faults.add(kMaps, where, "area " + num(areas[i]) + " lies in map " + num(area->map()));
      else if (area->type() != 0) faults.add(kMaps, where, "area " + num(areas[i]) + " is not a safe area");
    }
    auto groups = map.monsters();
    for (size_t i = 0; i < groups.size(); ++i)
      check_cell(faults, kMaps, env, id, groups[i].posx, groups[i].posy,
                 at + ".monsters[" + num(static_cast<int64_t>(i) + 1) + "]");
    auto npcs = map.npcs();
    for (size_t i = 0; i < npcs.size(); ++i)
      check_cell(faults, kMaps, env, id, npcs[i].posx, npcs[i].posy,
                 at + ".npcs[" + num(static_cast<int64_t>(i) + 1) + "]");
    auto portals = map.portals();
    for (size_t i = 0; i < portals.size(); ++i) {
      const std::string where = at + ".portals[" + num(static_cast<int64_t>(i) + 1) + "]";
      // The two ends are checked against different maps: the source lies on the map being walked,
      // the arrival on the map the portal leads to. An unknown target map is reported by
      // check_cell itself.
      check_cell(faults, kMaps, env, id, portals[i].srcx, portals[i].srcy, where + " source");
      check_cell(faults, kMaps, env, portals[i].id, portals[i].tgtx, portals[i].tgty, where + " arrival");
    }
  });

  // The main city holds the two guarded portals.
  std::set<int64_t> tags;
  if (auto city = design::find_map(env, design::map_id(env, "tc")))
    for (const auto& p : city->portals())
      if (p.tag) tags.insert(*p.tag);
  // The sets are compared whole, so a missing tag, an additional one or an absent city all end up
  // here.
  if (tags != std::set<int64_t>{1, 2}) faults.add(kMaps, "gdMaps[3].portals", "lacks the portals of tag 1 and 2");

  data.table("gdWorldMap").for_each([&](const Value& key, const Value& row) {
    const int64_t id = static_cast<int64_t>(key.as_number());
    const std::string at = "gdWorldMap[" + num(id) + "]";
    if (row.as_table().get("id") != key) faults.add(kMaps, at + ".id", "is not the key");
    // At most one fault comes from this chain per row, because the name and the hidden flag can be
    // read only once the map is found.
    auto map = design::find_map(env, id);
    if (!map) faults.add(kMaps, at, "map " + num(id) + " has no gdMaps record");
    else if (map->name() != row.as_table().get("name").string_or(""))
      faults.add(kMaps, at + ".name", "differs from the map's own name");
    else if (map->hideInWorldMap() != 0) faults.add(kMaps, at, "the map is kept off the world map");
  });

  const Table& areas = data.table("gdAreaToMap");
  // Any key outside the run 1 to n makes the length differ from the number of entries. Code that
  // walks areas from 1 to their count relies on there being no gaps.
  if (static_cast<size_t>(areas.length()) != areas.size()) faults.add(kMaps, "gdAreaToMap", "ids do not run from 1 without gaps");
  areas.for_each([&](const Value& key, const Value&) {
    auto area = *design::find_area(env, key);
    const std::string at = "gdAreaToMap[" + to_display(key) + "]";
    if (Value(area.id()) != key) faults.add(kMaps, at + ".id", "is not the key");
    if (area.corner_count() != 4) faults.add(kMaps, at + ".point", "has " + num(area.corner_count()) + " corners");
    // The area's own map field decides which map its cells are measured against, so a wrong map id
    // shows up here and at each corner.
    check_cell(faults, kMaps, env, area.map(), area.defaultx(), area.defaulty(), at + " default cell");
    auto corners = area.corners();
    for (size_t i = 0; i < corners.size(); ++i)
      check_cell(faults, kMaps, env, area.map(), static_cast<int64_t>(corners[i].x),
                 static_cast<int64_t>(corners[i].y), at + ".point[" + num(static_cast<int64_t>(i) + 1) + "]");
  });

  data.table("gdMonsterWithMap").for_each([&](const Value& key, const Value&) {
    const int64_t monster = static_cast<int64_t>(key.as_number());
    auto positions = design::monster_positions(env, monster);
    for (size_t i = 0; i < positions.size(); ++i)
      check_cell(faults, design::kMonsterMapModule, env, positions[i].map, positions[i].posx, positions[i].posy,
                 "gdMonsterWithMap[" + num(monster) + "][" + num(static_cast<int64_t>(i) + 1) + "]");
  });

  EXPECT_TRUE(faults.empty()) << faults.text();
}

// The two modules are loaded into separate environments on purpose. The free-cell names start with
// "map_empty_" and so also match the "map_" prefix; in a shared environment the lists would be
// picked up and read as grids.
TEST(MapsContent, GridsAndFreeCellLists) {
  Faults faults;
  {
    test::ServerData data({"data/maps_block"});
    int grids = 0;
    for (const std::string& name : data.env().names()) {
      // rfind with position 0 can match only at the start of the name, so this skips names without
      // the prefix.
      if (name.rfind("map_", 0) != 0) continue;
      ++grids;
      try {
        // load adds the prefix itself, so it is cut off first: "map_kaichang" is passed as
        // "kaichang". The try block sits inside the loop, so one malformed grid does not stop the
        // rest from being checked.
        auto grid = design::CellGrid::load(data.env(), name.substr(4));
        if (grid->width() == 0) faults.add(design::kMapsBlockModule, name, "has no cells");
      } catch (const DataError& e) {
        faults.add(design::kMapsBlockModule, name, e.what());
      }
    }
    // Guards against a run that checks nothing: if no name matched the prefix, the fault list
    // would be empty and the test would pass.
    EXPECT_GE(grids, 2);
  }
  {
    test::ServerData data({"data/maps_empty"});
    int lists = 0;
    for (const std::string& name : data.env().names()) {
      if (name.rfind("map_empty_", 0) != 0) continue;
      ++lists;
      try {
        // Ten is the length of "map_empty_".
        auto list = design::FreeCellList::load(data.env(), name.substr(10));
        const auto& cells = list->cells();
        // Compares each cell with the one before it, so a list of one cell or none has nothing to
        // check.
        for (size_t i = 1; i < cells.size(); ++i) {
          const auto& a = cells[i - 1];
          const auto& b = cells[i];
          // Going from (21, 9) to (19, 10) is fine because y grows, but (20, 9) followed by (20,
          // 9) or (19, 9) is a fault. Since x must grow strictly within a row, this also rules out
          // duplicates.
          if (b.y < a.y || (b.y == a.y && b.x <= a.x))
            faults.add(design::kMapsEmptyModule, name + "[" + num(static_cast<int64_t>(i) + 1) + "]",
                       "breaks the row-major order (ascending y, then x, each cell once)");
        }
      } catch (const DataError& e) {
        faults.add(design::kMapsEmptyModule, name, e.what());
      }
    }
    EXPECT_GE(lists, 2);
  }
  EXPECT_TRUE(faults.empty()) << faults.text();
}

// Covers only the ids of monsters and NPC pages; the cells they stand on are checked in
// MapTablesAgree. The monster and NPC modules are loaded here because the ids resolve in their
// tables.
TEST(MapsContent, SpawnsAndPlacementsNameMonstersAndPages) {
  ClientData data({"data/monster_data", "data/npc_data", "data/maps_data", "data/monstermap_data"});
  const Env& env = data.env();
  const Table& monsters = data.table("gdMonsters");
  const Table& pages = data.table("gdNPC");
  Faults faults;
  data.table("gdMaps").for_each([&](const Value& key, const Value&) {
    const int64_t id = static_cast<int64_t>(key.as_number());
    auto map = *design::find_map(env, id);
    auto groups = map.monsters();
    for (size_t i = 0; i < groups.size(); ++i)
      if (!monsters.has(Value(groups[i].id)))
        faults.add(kMaps, "gdMaps[" + num(id) + "].monsters[" + num(static_cast<int64_t>(i) + 1) + "]",
                   "monster " + num(groups[i].id) + " has no gdMonsters record (data/monster_data)");
    auto npcs = map.npcs();
    for (size_t i = 0; i < npcs.size(); ++i)
      if (!pages.has(Value(npcs[i].id)))
        faults.add(kMaps, "gdMaps[" + num(id) + "].npcs[" + num(static_cast<int64_t>(i) + 1) + "]",
                   "NPC " + num(npcs[i].id) + " has no gdNPC page (data/npc_data)");
  });
  // The key of this table is the monster id itself, so it is looked up directly and the positions
  // need not be read.
  data.table("gdMonsterWithMap").for_each([&](const Value& key, const Value&) {
    if (!monsters.has(key))
      faults.add(design::kMonsterMapModule, "gdMonsterWithMap[" + to_display(key) + "]",
                 "monster " + to_display(key) + " has no gdMonsters record (data/monster_data)");
  });
  EXPECT_TRUE(faults.empty()) << faults.text();
}

TEST(ItemsContent, RecordsNameSkillsWeaponsAndKinds) {
  ClientData data({"data/item_data", "data/skill_data"});
  const Env& env = data.env();
  const Table& skills = data.table("gdSkills");
  constexpr std::string_view kItems = design::kItemDataModule;
  Faults faults;
  data.table("gdItems").for_each([&](const Value& key, const Value&) {
    const int64_t sid = static_cast<int64_t>(key.as_number());
    const std::string at = "gdItems[" + num(sid) + "]";
    auto item = *design::find_item(env, sid);
    if (item.name().empty()) faults.add(kItems, at + ".name", "is empty");
    // A skillid of 0 means the item has no skill and is not looked up.
    if (item.skillid() != 0 && !skills.has(Value(item.skillid())))
      faults.add(kItems, at + ".skillid", "skill " + num(item.skillid()) + " has no gdSkills record (data/skill_data)");
    // Here too 0 means none. Any other value must name an existing item whose type is weapon, and
    // the existence test comes first because the second one dereferences the result.
    if (item.exweapon() != 0) {
      auto weapon = design::find_item(env, item.exweapon());
      if (!weapon || weapon->type() != design::ItemType_Equip_Weapon)
        faults.add(kItems, at + ".exweapon", "item " + num(item.exweapon()) + " is not a weapon record");
    }
    // Only items of cate 1 are equipment, and for these the type doubles as the row key in
    // gdItemOperaByCate. Types of other categories are not looked up there.
    if (item.cate() == 1 && !data.table("gdItemOperaByCate").has(Value(item.type())))
      faults.add(kItems, at + ".type", "equipment kind " + num(item.type()) + " has no gdItemOperaByCate row");
    // min and max are compared only for ranges, and equal ends are allowed.
    for (const auto& a : item.attr())
      if (a.is_range && a.min > a.max) faults.add(kItems, at + ".attr", "a range with min above max");
  });
  // The mining tools grant a skill while worn, so each names one.
  for (int64_t sid = 70167; sid <= 70174; ++sid) {
    auto tool = design::find_item(env, sid);
    if (!tool || tool->skillid() == 0) faults.add(kItems, "gdItems[" + num(sid) + "].skillid", "a mining tool names no skill");
  }
  // The loop over items reaches only the kinds that some item uses, so the rows are also checked
  // on their own, for kinds 1 to 15.
  for (int64_t kind = 1; kind <= 15; ++kind) {
    const Value* row = data.table("gdItemOperaByCate").find(kind);
    if (!row) {
      faults.add(kItems, "gdItemOperaByCate[" + num(kind) + "]", "missing");
      // The row pointer is null here, so the flags of this kind must be skipped.
      continue;
    }
    for (int op = 0; op < design::kEquipOperationCount; ++op) {
      std::string_view flag = design::equip_operation_key(*design::equip_operation(op));
      Value v = row->as_table().get(flag);
      // Only the numbers 0 and 1 pass, so a flag that is absent or holds another type is reported
      // as well.
      if (v != Value(0) && v != Value(1))
        faults.add(kItems, "gdItemOperaByCate[" + num(kind) + "]." + std::string(flag), "is not 0 or 1");
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.text();
}

}  // namespace
}  // namespace rpg
