/*
 * Pins what the map data module yields once it is loaded: map records with their monster groups,
 * NPCs and portals, the table of map names, the world map icons and the areas. Each test builds
 * its own ClientData, so what one test changes in the tables does not reach the next. Most checks
 * go through the typed lookups in `design`, and a few read the raw tables for their sizes. The
 * last two tests turn to loading itself: a reload must put new tables in place of the old, and a
 * field of the wrong type must stop the load with an exact message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/record.h"
#include "design/maps/maps.h"
#include "design/scratch_content.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using design::find_map;
using design::find_map_id;
using test::ClientData;

TEST(MapsData, RecordsOfMapsOneAndTwo) {
  ClientData data({"data/maps_data"});
  const Env& env = data.env();
  auto one = find_map(env, 1);
  auto two = find_map(env, 2);
  // ASSERT ends the test here when a lookup comes back empty; everything below dereferences both
  // results.
  ASSERT_TRUE(one && two);

  EXPECT_EQ(one->id(), 1);
  EXPECT_EQ(one->name(), "清河村");
  EXPECT_EQ(one->area(), std::vector<int64_t>{1});
  EXPECT_EQ(one->resource(), "v103");
  EXPECT_EQ(one->sound(), Value("music_xinshoucun"));
  EXPECT_EQ(one->sizex(), 138);
  EXPECT_EQ(one->sizey(), 152);
  EXPECT_EQ(one->defaultx(), 79);
  EXPECT_EQ(one->defaulty(), 62);
  EXPECT_EQ(one->relive(), 1);
  EXPECT_EQ(one->pkred(), 1);
  EXPECT_EQ(one->type(), 1);
  EXPECT_EQ(two->name(), "苍勒城");
  EXPECT_EQ(two->resource(), "wangcheng");
  EXPECT_EQ(two->sound(), Value("music_canglecheng"));
  EXPECT_EQ(two->area(), std::vector<int64_t>{2});
  EXPECT_EQ(two->relive(), 2);
  EXPECT_EQ(two->sizex(), 150);
  EXPECT_EQ(two->sizey(), 131);
  // Fields on which the two maps agree. The loop also holds every monster group of both maps to
  // one pattern, with its limit equal to its count.
  for (const auto& m : {*one, *two}) {
    EXPECT_EQ(m.backnpc(), 0);
    EXPECT_EQ(m.block(), 0);
    EXPECT_EQ(m.intime(), 0);
    EXPECT_EQ(m.limitcreate(), 0);
    EXPECT_EQ(m.relivemode(), 0);
    EXPECT_EQ(m.lvl(), 1);
    EXPECT_EQ(m.pkdrop(), 1);
    for (const auto& g : m.monsters()) {
      EXPECT_EQ(g.interval, 1000);
      EXPECT_EQ(g.mode, 1);
      EXPECT_EQ(g.limit, g.count);
    }
  }

  // The vectors count from 0 while the load messages further down count list entries from 1, so
  // groups[3] here is the entry a message would call monsters[4].
  auto groups = one->monsters();
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[3].id, 4);
  EXPECT_EQ(groups[3].count, 12);
  EXPECT_EQ(groups[3].posx, 43);
  EXPECT_EQ(groups[3].posy, 110);
  EXPECT_EQ(groups[2].range, 8);
  auto two_groups = two->monsters();
  ASSERT_EQ(two_groups.size(), 5u);
  EXPECT_EQ(two_groups[4].id, 17);
  EXPECT_EQ(two_groups[4].posx, 49);
  EXPECT_EQ(two_groups[4].posy, 73);

  // NPCs in list order: the client shows them that way.
  auto npcs = one->npcs();
  ASSERT_EQ(npcs.size(), 14u);
  EXPECT_EQ(npcs.front().id, 100);
  EXPECT_EQ(npcs.back().id, 113);
  EXPECT_EQ(npcs.back().posx, 79);
  auto two_npcs = two->npcs();
  ASSERT_EQ(two_npcs.size(), 29u);
  EXPECT_EQ(two_npcs[21].id, 132);  // 132 stands after 188 in the list
  EXPECT_EQ(two_npcs.back().id, 161);

  // Portals: target map, source cell, arrival cell.
  auto exits = two->portals();
  // Flattening each portal to five numbers lets one comparison cover count, order and fields
  // together. The row {1, 7, 115, 42, 12} reads as a portal to map 1 at cell (7, 115) that arrives
  // at cell (42, 12).
  std::vector<std::vector<int64_t>> got;
  for (const auto& p : exits) got.push_back({p.id, p.srcx, p.srcy, p.tgtx, p.tgty});
  EXPECT_EQ(got, (std::vector<std::vector<int64_t>>{{1, 7, 115, 42, 12},
                                                    {90, 32, 10, 17, 96},
                                                    {3, 12, 8, 11, 289},
                                                    {302, 122, 48, 12, 29},
                                                    {129, 142, 119, 13, 12}}));
  auto one_exit = one->portals();
  ASSERT_EQ(one_exit.size(), 1u);
  EXPECT_EQ(one_exit[0].id, 2);
  EXPECT_EQ(one_exit[0].tgtx, 11);
  EXPECT_EQ(one_exit[0].tgty, 112);
  // This tests that a tag is present at all, not its value: the next test dereferences tag only
  // after the same check.
  EXPECT_FALSE(one_exit[0].tag);

  EXPECT_FALSE(find_map(env, 4));  // a named map without a record of its own
}

TEST(MapsData, MainCityHasTheTaggedPortals) {
  ClientData data({"data/maps_data"});
  // A set drops order and repeats, so the test fixes which tag values occur on map 3 but not how
  // many portals carry each.
  std::set<int64_t> tags;
  for (const auto& p : find_map(data.env(), 3)->portals())
    if (p.tag) tags.insert(*p.tag);
  EXPECT_EQ(tags, (std::set<int64_t>{1, 2}));
}

TEST(MapsData, MapIdNames) {
  ClientData data({"data/maps_data"});
  const Env& env = data.env();
  const Table& names = data.table("MapID");
  EXPECT_EQ(names.size(), 175u);
  // Several names may share one map id, which is why 175 names come down to 105 distinct ids; ydc
  // and yxsz, for instance, both give 1.
  std::set<double> ids;
  names.for_each([&](const Value&, const Value& v) { ids.insert(v.as_number()); });
  EXPECT_EQ(ids.size(), 105u);

  const std::vector<std::pair<const char*, int64_t>> cases = {
      {"ydc", 1},     {"yxsz", 1},    {"wc", 2},       {"tc", 3},      {"kd", 90},
      {"zszb", 220},  {"cbtx", 220},  {"mhxg7", 286},  {"sexg7", 286}, {"mhxg", 280},
      {"sexg1", 280}, {"mhxg12", 291}, {"sexg2", 281}, {"hld", 130},   {"hld2", 131},
      {"bkdk", 1004}, {"shg", 180},   {"gczshg", 181}, {"fbcsdt", 9999}};
  // Runs the lenient and the checked lookup on the same names, since the two must agree wherever a
  // name exists.
  for (auto [name, id] : cases) {
    EXPECT_EQ(find_map_id(env, name), id) << name;
    EXPECT_EQ(design::map_id(env, name), id) << name;
  }
  // Names it lacks read as nothing, silently; the checked lookup names the missing name.
  for (const char* absent : {"dyjj", "hlry", "hld1", "mhxg13"}) EXPECT_FALSE(find_map_id(env, absent)) << absent;
  // Stands after the absent names have been read, so a line printed by any lookup above would show
  // up here.
  EXPECT_TRUE(data.client().output_lines().empty());
  EXPECT_EQ(data.client().index_forbidden_calls(), 0);
  // The whole message is compared, not a part of it, so a change to its wording or to the module
  // and table it names breaks this test.
  EXPECT_EQ(test::data_error_message([&] { design::map_id(env, "dyjj"); }),
            "data/maps_data MapID has no name 'dyjj'");
}

TEST(MapsData, WorldMapIconsInIdOrder) {
  ClientData data({"data/maps_data"});
  auto icons = design::world_map_icons(data.env());
  ASSERT_EQ(icons.size(), 14u);
  // Fixing the id sequence first gives the positions used below their meaning: index 8 is icon 129
  // and index 13 is icon 170.
  std::vector<int64_t> ids;
  for (const auto& i : icons) ids.push_back(i.id);
  EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3, 90, 100, 110, 120, 128, 129, 130, 140, 150, 160, 170}));
  EXPECT_EQ(icons[0].name, "清河村");
  EXPECT_EQ(icons[0].btn, "btn_img_ditu_1");
  EXPECT_EQ(icons[0].x, 170);
  EXPECT_EQ(icons[0].y, 110);
  EXPECT_EQ(icons[8].name, "苍秦平原");  // 129
  EXPECT_EQ(icons[8].btn, "btn_img_ditu_2");
  EXPECT_EQ(icons[13].name, "寒河禁地");
  EXPECT_EQ(icons[13].x, 255);
  EXPECT_EQ(icons[13].y, 435);
}

TEST(MapsData, Areas) {
  ClientData data({"data/maps_data"});
  const Env& env = data.env();
  // The areas run from 1 to 9, which makes 10 the first key past the end; the test uses it below
  // as the absent area.
  EXPECT_EQ(data.table("gdAreaToMap").length(), 9);
  auto one = design::find_area(env, Value(1));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name(), "安全区");
  EXPECT_EQ(one->map(), 1);
  EXPECT_EQ(one->defaultx(), 72);
  EXPECT_EQ(one->defaulty(), 65);
  EXPECT_EQ(one->type(), 0);
  auto corners = one->corners();
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_EQ(corners[1].x, 20);
  EXPECT_EQ(corners[1].y, 69);

  auto castle = design::find_area(env, Value(5));
  ASSERT_TRUE(castle);
  EXPECT_EQ(castle->name(), "曼戈堡区域");
  EXPECT_EQ(castle->map(), 3);
  EXPECT_FALSE(castle->type());
  EXPECT_EQ(design::find_area(env, Value(7))->type(), 1);
  EXPECT_EQ(design::find_area(env, Value(7))->name(), "终点");
  // The town scrolls convey to area 2 (map 2) and area 4 (map 3).
  EXPECT_EQ(design::find_area(env, Value(2))->map(), 2);
  EXPECT_EQ(design::find_area(env, Value(4))->map(), 3);
  EXPECT_EQ(design::find_area(env, Value(4))->defaultx(), 80);
  EXPECT_EQ(design::find_area(env, Value(4))->defaulty(), 75);
  EXPECT_FALSE(design::find_area(env, Value(10)));
  // find_area takes a Value, so a caller can hand it nil; that must give an empty result like any
  // unknown key, not an error.
  EXPECT_FALSE(design::find_area(env, Value()));
}

TEST(MapsData, ReloadReplacesAllFourTables) {
  ClientData data({"data/maps_data"});
  Env& env = data.env();
  const char* names[] = {"gdMaps", "MapID", "gdWorldMap", "gdAreaToMap"};
  // Holding these references keeps the old tables alive through the reload, so the identity
  // comparison below is made against tables that still exist.
  std::vector<TableRef> before;
  for (auto n : names) {
    before.push_back(env.table(n));
    // The marker tells a new table from an old one that was merely filled again: it must be gone
    // from the table now in place and still be in the one held here.
    before.back()->set("added at run time", Value(true));
  }
  data.reload("data/maps_data");
  for (size_t i = 0; i < before.size(); ++i) {
    TableRef now = env.table(names[i]);
    ASSERT_TRUE(now) << names[i];
    EXPECT_NE(now, before[i]) << names[i];
    EXPECT_FALSE(now->has("added at run time")) << names[i];
    EXPECT_TRUE(before[i]->has("added at run time")) << names[i];  // holders keep the old one
  }
  // The count is back to the 175 names of the file; with the marker it would have been 176.
  EXPECT_EQ(env.table("MapID")->size(), 175u);
  EXPECT_EQ(find_map(env, 2)->name(), "苍勒城");
}

TEST(MapsData, WrongFieldTypesStopTheLoad) {
  // Each pair holds the full text of a module and the exact message its load must fail with. The
  // later cases carry several wrong fields to pin which is reported. Key -4 comes before 1 and 2
  // although it is written last. Within a record, resource is read before type, type before
  // monsters, and both monsters and npcs before pkred, which precedes portals; within a monster
  // group, id comes before range. Reordering the reads in the loader therefore changes these
  // messages.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"gdMaps = {[1] = {id = 1, monsters = {{id = 1, posx = \"96\"}}}}",
       "data/maps_data: data/maps_data gdMaps, key 1, field 'monsters[1].posx': expected a whole "
       "number, got a string"},
      {"gdMaps = {[2] = {name = 2}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'name': expected a text, got a number"},
      {"gdMaps = {[2] = {portals = {{id = 1}, 7}}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'portals[2]': expected a table, got a number"},
      {"MapID = {wc = \"2\"}",
       "data/maps_data: data/maps_data MapID, key wc: expected a whole map id, got a string"},
      {"gdAreaToMap = {[1] = {point = {{x = 1, y = 2}, {x = \"3\", y = 4}}}}",
       "data/maps_data: data/maps_data gdAreaToMap, key 1, field 'point[2].x': expected a number, got a string"},
      {"gdWorldMap = {[1] = {btn = 5}}",
       "data/maps_data: data/maps_data gdWorldMap, key 1, field 'btn': expected a text, got a number"},
      // Several faults: the first in key order, then in the order the fields are read.
      {"gdMaps = {[1] = {}, [2] = {pkred = 0.5, type = \"x\", resource = 3}, [-4] = {sound = {}, pkred = \"x\", npcs = 1}}",
       "data/maps_data: data/maps_data gdMaps, key -4, field 'npcs': expected a table, got a number"},
      {"gdMaps = {[2] = {pkred = 0.5, portals = 1, type = \"x\", resource = 3}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'resource': expected a text, got a number"},
      {"gdMaps = {[2] = {pkred = 0.5, portals = 1, type = \"x\", monsters = {{range = 1.5, id = \"x\"}}}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'type': expected a whole number, got a string"},
      {"gdMaps = {[2] = {pkred = 0.5, portals = 1, monsters = {{range = 1.5, id = \"x\"}}}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'monsters[1].id': expected a whole number, got a string"},
      {"gdMaps = {[2] = {pkred = 0.5, portals = 1, npcs = {{posy = 1}}}}",
       "data/maps_data: data/maps_data gdMaps, key 2, field 'pkred': expected a whole number, got 0.5"},
      {"MapID = {b = 1, a = true, [\"\"] = 2, c = {}}",
       "data/maps_data: data/maps_data MapID, key a: expected a whole map id, got a boolean"},
  };
  test::ScratchContent dir("maps-bad");
  for (const auto& [text, expected] : cases) {
    // Every case writes to the same path, so each load sees the text of its own case alone.
    dir.write("data/maps_data", text);
    EXPECT_EQ(dir.load_failure("data/maps_data"), expected) << text;
  }
}

}  // namespace
}  // namespace rpg
