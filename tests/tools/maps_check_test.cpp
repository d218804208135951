// The map checks on a small content: clean as it stands, and each fault planted in it is reported
// as exactly its own lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/maps/map_grids.h"
#include "support/data_error.h"
#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// A cave (2) with an area, a spawn, an NPC and a portal into the main city (3), which holds the
// two guarded portals and an NPC the map scripts lead to, and an event map (4) under its event's
// abbreviation; all three have map scripts.
constexpr const char* kCleanMaps = R"(
  gdEventAbbr = {gcz = 5001}
  MapID = {cave = 2, tc = 3, gcz = 4}
  gdMaps = {
    [2] = {id = 2, name = "洞", resource = "cave", sizex = 10, sizey = 10, defaultx = 1, defaulty = 1, area = {1},
           monsters = {{id = 1, posx = 2, posy = 2}}, npcs = {{id = 5, posx = 3, posy = 3}},
           portals = {{id = 3, srcx = 0, srcy = 0, tgtx = 19, tgty = 19}}},
    [3] = {id = 3, name = "城", resource = "tc", sizex = 20, sizey = 20, npcs = {{id = 7, posx = 4, posy = 4}},
           portals = {{id = 2, srcx = 1, srcy = 1, tgtx = 1, tgty = 1, tag = 1},
                      {id = 2, srcx = 2, srcy = 2, tgtx = 1, tgty = 1, tag = 2}}},
    [4] = {id = 4, name = "城战", resource = "gcz", sizex = 5, sizey = 5, eventid = 5001},
  }
  gdWorldMap = {[2] = {id = 2, name = "洞"}}
  gdAreaToMap = {[1] = {id = 1, map = 2, type = 0, defaultx = 1, defaulty = 1,
                        point = {{x = 0, y = 0}, {x = 9, y = 0}, {x = 9, y = 9}, {x = 0, y = 9}}}}
  gdMonsterWithMap = {[1] = {{id = 2, posx = 2, posy = 2}}}
  gdMonsters = {[1] = {id = 1}}
  gdNPC = {[5] = {id = 5}, [7] = {id = 7}}
  map_cave = {{0, 1}, {1, 0}}
  map_empty_cave = {{x = 1, y = 0}, {x = 0, y = 1}}
)";

// Runs the four map checks over one content and joins their texts. Since the result is compared
// whole, the order of the calls is part of what the rows expect, and a fault seen by two checks
// needs a line from both.
std::string map_lines(const Content& content) {
  // The keys are written by hand here, so the test does not depend on which map scripts are
  // registered. They have to agree with kCleanMaps: maps 2, 3 and 4 have records there, and map 3
  // places NPC 7. Adding a key that the fixture lacks would make the empty edit fail.
  RuleKeys scripts;
  scripts.scripted_maps = {2, 3, 4};
  scripts.convey_npcs = {7};
  return format_findings(check_maps(content)) + format_findings(check_map_cells(content)) +
         format_findings(check_map_spawns(content)) + format_findings(check_scripted_maps(content, scripts));
}

// Rows with one changed number sit right at a limit where they can. Cells count from 0, so on map
// 2, which is 10 wide, x = 9 is the last column and defaultx = 10 the first value off it. A
// portal's arrival is measured on the map it leads to: (19, 19) is clean because map 3 is 20 x 20,
// though it would lie off map 2, and tgtx = 20 is the first fault.
TEST(MapsCheck, EachFaultIsItsOwnLine) {
  // Several rows also pin what is not reported. Removing gdMaps[4] leaves MapID.gcz naming a map
  // without a record, yet the one line expected is about the map script. A portal to map 8 gets
  // the missing record line and no cell line, as there is no size to measure against. Area 3 is a
  // fault because 2 is skipped, and the repeated cell (1, 0) in map_empty_cave breaks the order
  // because a cell may appear once. The 2 x 2 grid of map_cave is accepted for a 10 x 10 map, so
  // the sizes are not compared.
  const Edit edits[] = {
      {"", ""},
      {"MapID.Cave = 2", "data/maps_data.lua: MapID[\"Cave\"]: a map name is lower-case letters and digits\n"},
      {"gdMaps[2].id = 9", "data/maps_data.lua: gdMaps[2].id: is 9, not the key\n"},
      {"MapID.cave = nil", "data/maps_data.lua: gdMaps[2]: has no name in MapID\n"},
      {"gdMaps[2].resource = ''", "data/maps_data.lua: gdMaps[2].resource: is empty\n"},
      {"gdMaps[2].eventid = 7", "data/maps_data.lua: gdMaps[2].eventid: event 7 has no abbreviation in gdEventAbbr\n"},
      {"gdMaps[4].eventid = 0",
       "data/maps_data.lua: gdMaps[4].eventid: is 0, but the map's name gcz is the abbreviation of event 5001\n"},
      {"gdMaps[2].defaultx = 10", "data/maps_data.lua: gdMaps[2].defaultx: cell (10, 1) lies off map 2 (10 x 10)\n"},
      {"gdMaps[2].area = {2}", "data/maps_data.lua: gdMaps[2].area[1]: names area 2, which gdAreaToMap lacks\n"},
      {"gdAreaToMap[1].type = 1", "data/maps_data.lua: gdMaps[2].area[1]: area 1 is not a safe area\n"},
      {"gdMaps[2].portals[1].tgtx = 20",
       "data/maps_data.lua: gdMaps[2].portals[1] arrival: cell (20, 19) lies off map 3 (20 x 20)\n"},
      {"gdMaps[2].portals[1].id = 8",
       "data/maps_data.lua: gdMaps[2].portals[1] arrival: names map 8, which has no gdMaps record\n"},
      {"gdMaps[3].portals[2].tag = nil",
       "data/maps_data.lua: gdMaps[3].portals: lacks the guarded portals of the main city (tag 1 and 2)\n"},
      {"MapID.tc = nil",
       "data/maps_data.lua: gdMaps[3]: has no name in MapID\n"
       "data/maps_data.lua: MapID[\"tc\"]: the main city has no map\n"},
      {"gdWorldMap[2].id = 3", "data/maps_data.lua: gdWorldMap[2].id: is not the key\n"},
      {"gdWorldMap[2].name = '村'", "data/maps_data.lua: gdWorldMap[2].name: differs from the map's own name\n"},
      {"gdMaps[2].hideInWorldMap = 1", "data/maps_data.lua: gdWorldMap[2]: the map is kept off the world map\n"},
      {"gdWorldMap[9] = {id = 9, name = 'x'}", "data/maps_data.lua: gdWorldMap[9]: map 9 has no gdMaps record\n"},
      {"gdAreaToMap[3] = {id = 3, map = 2, defaultx = 1, defaulty = 1,"
       "                  point = {{x = 0, y = 0}, {x = 1, y = 0}, {x = 1, y = 1}, {x = 0, y = 1}}}",
       "data/maps_data.lua: gdAreaToMap: ids do not run from 1 without gaps\n"},
      {"gdAreaToMap[1].id = 2", "data/maps_data.lua: gdAreaToMap[1].id: is not the key\n"},
      {"gdAreaToMap[1].point[4] = nil", "data/maps_data.lua: gdAreaToMap[1].point: has 3 corners\n"},
      {"gdAreaToMap[1].point[2].x = 10",
       "data/maps_data.lua: gdAreaToMap[1].point[2]: cell (10, 0) lies off map 2 (10 x 10)\n"},
      {"gdMonsterWithMap[1][1].posx = -1",
       "data/monstermap_data.lua: gdMonsterWithMap[1][1]: cell (-1, 2) lies off map 2 (10 x 10)\n"},
      {"map_cave = {}", "data/maps_block.lua: map_cave: has no cells\n"},
      {"map_cave = nil", "data/maps_block.lua: map_*: no cell grid is loaded\n"},
      {"map_empty_cave[2] = {x = 1, y = 0}",
       "data/maps_empty.lua: map_empty_cave[2]: breaks the row-major order (ascending y, then x, each cell once)\n"},
      {"gdMaps[2].monsters[1].id = 9", "data/maps_data.lua: gdMaps[2].monsters[1]: monster 9 has no gdMonsters record\n"},
      {"gdMaps[2].npcs[1].id = 6", "data/maps_data.lua: gdMaps[2].npcs[1]: NPC page 6 has no gdNPC record\n"},
      {"gdMonsterWithMap[4] = {}",
       "data/monstermap_data.lua: gdMonsterWithMap[4]: monster 4 has no gdMonsters record\n"},
      {"gdMaps[4] = nil", "data/maps_data.lua: gdMapExtension[4]: map 4 has a map script and no gdMaps record\n"},
      {"gdMaps[3].npcs = {}",
       "data/maps_data.lua: gdNPC[7]: NPC 7 is where a map script leads players, and no map places it\n"},
  };
  expect_edits(kCleanMaps, edits, map_lines);
}

// The monsters the map scripts place or score need records of their own.
TEST(MapsCheck, RuleMonstersNeedRecords) {
  // Here the unedited fixture is the faulty case: it has a record for monster 1 and none for 500,
  // so one line is expected. The second row adds the record and the report becomes empty, which
  // shows that the missing record was the sole cause.
  const Edit edits[] = {
      {"", "data/monster_data.lua: gdMonsters[500]: monster 500 is named by the map scripts and has no record\n"},
      {"gdMonsters[500] = {id = 500}", ""},
  };
  RuleKeys rules;
  // Monster 1 is listed beside 500 to show that a monster with a record is passed over in silence.
  rules.rule_monsters = {1, 500};
  // The lambda hands `rules` to a check that takes a second argument, since expect_edits calls its
  // function with the content alone.
  expect_edits(kCleanMaps, edits, [&](const Content& content) { return format_findings(check_rule_names(content, rules)); });
}

// A grid or free-cell list that does not read is reported with the reader's own message.
TEST(MapsCheck, AGridThatDoesNotReadIsAFinding) {
  // A case holds the faulty Lua, the two names that head the expected line, and a direct call of
  // the reader for that global. The expected message is taken from the reader at run time, so a
  // change to its wording needs no change here.
  struct Case {
    const char* edit;
    const char* file;
    const char* global;
    // Has to read the same global that `edit` spoils. If it read the other one, no error would
    // come up and the assertion in the loop would stop the test.
    std::function<void(const Env&)> load;
  };
  // The first case puts a 2 in a grid that otherwise holds 0 and 1; the second gives a free cell
  // an x and no y.
  const Case cases[] = {
      {"map_cave = {{0, 2}}", "data/maps_block.lua", "map_cave",
       [](const Env& env) { design::CellGrid::load(env, "cave"); }},
      {"map_empty_cave = {{x = 1}}", "data/maps_empty.lua", "map_empty_cave",
       [](const Env& env) { design::FreeCellList::load(env, "cave"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // A new environment for each case keeps the spoiled global of one case out of the next.
    Env env;
    // The edit runs after the clean text, so its assignment replaces the global that the fixture
    // has just set.
    run_text(std::string(kCleanMaps) + "\n" + c.edit, "fixture", env);
    const std::string message = test::data_error_message([&] { c.load(env); });
    // Guards the comparison below: if the reader accepted the faulty value, the text "no error"
    // would otherwise be taken for the expected message.
    ASSERT_NE(message, "no error");
    // Comparing the full text also shows that the other global, still as in the clean fixture,
    // adds no line of its own.
    EXPECT_EQ(format_findings(check_map_cells(Content(env))),
              std::string(c.file) + ": " + c.global + ": " + message + "\n");
  }
}

}  // namespace
}  // namespace rpg::tools
