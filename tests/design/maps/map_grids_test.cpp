/*
 * Pins down how the per-map cell tables are read: block grids, lists of free cells and the index
 * from monster to spawn positions. Most checks load the real data modules through ServerData and
 * compare known cells, while the error checks run a small script into a bare Env so that each
 * malformed shape can be tried alone. A grid is read with x and y from 0, but list positions and
 * the fields named in error messages count from 1. The last test reloads the modules and separates
 * tables that are replaced from the one that is kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/record.h"
#include "design/maps/map_grids.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg {
namespace {

using design::CellGrid;
using design::CellState;
using design::FreeCellList;
using design::MapCell;
using design::MonsterPosition;
using test::ServerData;

TEST(MapGrids, MiningCaveAndOpeningGrids) {
  ServerData data({"data/maps_block"});
  auto cave = CellGrid::load(data.env(), "baokuangdongku");
  ASSERT_TRUE(cave);
  EXPECT_EQ(cave->width(), 40);
  for (int64_t y = 0; y < 13; ++y)
    for (int64_t x = 0; x < 40; ++x) ASSERT_EQ(cave->at(x, y), CellState::Blocked) << x << "," << y;
  // Row 14 (counted from 1) opens at columns 24 to 27 (x 23 to 26).
  for (int64_t x = 0; x < 40; ++x) EXPECT_EQ(cave->is_open(x, 13), x >= 23 && x <= 26) << x;
  // The floor grows wider below, with islands of blocked cells inside it.
  int64_t widest = 0;
  bool island = false;
  // Starts below the first open row, whose four cells are the width that the later rows must
  // exceed.
  for (int64_t y = 14; y < cave->height(); ++y) {
    int64_t open = 0, first = -1, last = -1;
    for (int64_t x = 0; x < 40; ++x)
      if (cave->is_open(x, y)) {
        ++open;
        if (first < 0) first = x;
        last = x;
      }
    widest = std::max(widest, open);
    // The span from first to last open cell exceeds the open count only if a blocked cell lies
    // between: open x 3, 4 and 6 span 4 but count 3. Without the test on open, a fully blocked row
    // would give -1 - -1 + 1 = 1 > 0 and pass as an island.
    if (open > 0 && last - first + 1 > open) island = true;
  }
  EXPECT_GT(widest, 4);
  EXPECT_TRUE(island);

  auto opening = CellGrid::load(data.env(), "kaichang");
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->width(), 50);
  for (int64_t x = 0; x < 50; ++x) EXPECT_TRUE(opening->is_open(x, 0)) << x;
  // An unknown name gives an empty result, unlike a malformed table, which throws.
  EXPECT_FALSE(CellGrid::load(data.env(), "no_such_art"));
}

TEST(MapGrids, ReadsOutsideAGridAnswerOutside) {
  ServerData data({"data/maps_block"});
  auto cave = CellGrid::load(data.env(), "baokuangdongku");
  ASSERT_TRUE(cave);
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Besides the first cell past each side, the list holds the extreme integers: computing an index
  // such as y * width + x before checking the range would overflow on them.
  const std::vector<std::pair<int64_t, int64_t>> outside = {
      {-1, 0}, {0, -1}, {40, 0}, {0, cave->height()}, {kMax, 0}, {0, kMax}, {kMin, kMin}, {kMax, kMax}};
  for (auto [x, y] : outside) EXPECT_EQ(cave->at(x, y), CellState::Outside) << x << "," << y;
  // The last valid cell must still be read from the grid, which fixes the bounds at exactly width
  // - 1 and height - 1.
  EXPECT_EQ(cave->at(39, cave->height() - 1), CellState::Blocked);
}

TEST(MapGrids, FreeCellLists) {
  ServerData data({"data/maps_block", "data/maps_empty"});
  auto cave = FreeCellList::load(data.env(), "baokuangdongku");
  ASSERT_TRUE(cave);
  const std::vector<MapCell> head = {{20, 9}, {21, 9}, {19, 10}, {20, 10}, {21, 10}, {22, 10}, {19, 11}};
  // Must stop the test on a short list, because the next line forms an iterator seven cells past
  // the beginning.
  ASSERT_GE(cave->size(), head.size());
  EXPECT_EQ(std::vector<MapCell>(cave->cells().begin(), cave->cells().begin() + 7), head);

  // For each y from 9 to 26, one unbroken run of x.
  std::map<int64_t, std::vector<int64_t>> runs;
  for (const MapCell& c : cave->cells()) runs[c.y].push_back(c.x);
  EXPECT_EQ(runs.begin()->first, 9);
  EXPECT_EQ(runs.rbegin()->first, 26);
  // Rows 9 to 26 make 26 - 9 + 1 = 18, so no y in between is missing.
  EXPECT_EQ(runs.size(), 18u);
  // Cells keep their list order within a row, so the span equals the count when x rises by one
  // each time: row 9 holds 20 and 21, and 21 - 20 + 1 = 2.
  for (const auto& [y, xs] : runs)
    EXPECT_EQ(xs.back() - xs.front() + 1, static_cast<int64_t>(xs.size())) << "y " << y;
  EXPECT_EQ(runs[9].size(), 2u);
  EXPECT_EQ(runs[26].front(), 8);
  EXPECT_EQ(runs[26].back(), 33);

  // The list stands apart from the grid: its first cell is blocked in the cave's grid whichever
  // axis is x and whether cells count from 0 or from 1.
  auto grid = CellGrid::load(data.env(), "baokuangdongku");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->at(20, 9), CellState::Blocked);
  EXPECT_EQ(grid->at(19, 8), CellState::Blocked);
  EXPECT_EQ(grid->at(9, 20), CellState::Blocked);
  EXPECT_EQ(grid->at(8, 19), CellState::Blocked);

  auto zyd = FreeCellList::load(data.env(), "zyd_04");
  ASSERT_TRUE(zyd);
  EXPECT_EQ(zyd->at(1), (MapCell{66, 15}));
  // Positions run from 1 to size(), and both neighbours of that range give an empty result instead
  // of throwing.
  EXPECT_FALSE(zyd->at(0));
  EXPECT_FALSE(zyd->at(static_cast<int64_t>(zyd->size()) + 1));
  EXPECT_FALSE(FreeCellList::load(data.env(), "no_such_art"));
}

TEST(MapGrids, MalformedGridsAndListsAreDataErrors) {
  Env env;
  run_text(R"(
    map_ragged = {{0, 1}, {0}}
    map_two = {{0, 2}}
    map_text = {{0, "1"}}
    map_gap = {[1] = {0, 0}, [3] = {0, 0}}
    map_flat = 5
    map_empty_bad = {{x = 1, y = 2}, {x = 3}}
    map_empty_text = {{x = 1, y = "2"}}
  )",
           "grids", env);
  // The first row sets the width to 2. Row 2 has one cell, so the error names the first absent
  // one, [2][2].
  EXPECT_EQ(test::data_error_message([&] { CellGrid::load(env, "ragged"); }),
            "data/maps_block, key map_ragged, field '[2][2]': a row holds 1 entries; every row must be 2 "
            "cells without gaps");
  EXPECT_EQ(test::data_error_message([&] { CellGrid::load(env, "two"); }),
            "data/maps_block, key map_two, field '[1][2]': expected 0 or 1, got 2");
  // The string "1" is refused, not converted to a number.
  EXPECT_EQ(test::data_error_message([&] { CellGrid::load(env, "text"); }),
            "data/maps_block, key map_text, field '[1][2]': expected a whole number, got a string");
  // Rows 1 and 3 exist, so the message points at 2, the first index that breaks the run.
  EXPECT_EQ(test::data_error_message([&] { CellGrid::load(env, "gap"); }),
            "data/maps_block, key map_gap, field '[2]': a grid is a list of rows 1 to n without gaps or "
            "other keys");
  EXPECT_EQ(test::data_error_message([&] { CellGrid::load(env, "flat"); }),
            "data/maps_block, key map_flat: expected a list of rows, got a number");
  EXPECT_EQ(test::data_error_message([&] { FreeCellList::load(env, "bad"); }),
            "data/maps_empty, key map_empty_bad, field '[2].y': missing (a whole number is required)");
  EXPECT_EQ(test::data_error_message([&] { FreeCellList::load(env, "text"); }),
            "data/maps_empty, key map_empty_text, field '[1].y': expected a whole number, got a string");
}

TEST(MapGrids, MonsterSpawnIndex) {
  ServerData data({"data/monstermap_data"});
  const Env& env = data.env();
  EXPECT_EQ(design::monster_positions(env, 1), (std::vector<MonsterPosition>{{1, 96, 137}}));
  EXPECT_EQ(design::monster_positions(env, 6), (std::vector<MonsterPosition>{{2, 39, 116}}));
  EXPECT_EQ(design::monster_positions(env, 13), (std::vector<MonsterPosition>{{129, 15, 114}}));
  auto fourteen = design::monster_positions(env, 14);
  ASSERT_EQ(fourteen.size(), 10u);
  EXPECT_EQ(fourteen.front(), (MonsterPosition{162, 121, 152}));
  EXPECT_EQ(fourteen.back(), (MonsterPosition{162, 88, 180}));
  // The per-map query returns as many positions as the full one, so all ten of monster 14's
  // entries are in map 162.
  EXPECT_EQ(design::monster_positions_in_map(env, 14, 162).size(), 10u);
  EXPECT_EQ(design::monster_positions_in_map(env, 207, 143),
            (std::vector<MonsterPosition>{{143, 155, 103}, {143, 172, 103}, {143, 151, 71}, {143, 172, 71}}));
  // Monster 17 is listed in map 3, not where map 2's spawn groups place it.
  EXPECT_EQ(design::monster_positions_in_map(env, 17, 3).size(), 4u);
  EXPECT_TRUE(design::monster_positions_in_map(env, 17, 2).empty());
  EXPECT_EQ(design::monster_positions(env, 22), (std::vector<MonsterPosition>{{3, 84, 188}}));
  // Monsters 15 and 16 have no positions, which is an empty list and not an error.
  EXPECT_TRUE(design::monster_positions(env, 15).empty());
  EXPECT_TRUE(design::monster_positions(env, 16).empty());
  EXPECT_EQ(data.table("gdMonsterWithMap").size(), 17u);

  Env bad;
  run_text("gdMonsterWithMap = {[3] = {{id = 1, posx = 2}}, [4] = 7}", "index", bad);
  // Both rows of this table are malformed, yet each query reports only the key it asked for.
  EXPECT_EQ(test::data_error_message([&] { design::monster_positions(bad, 3); }),
            "data/monstermap_data gdMonsterWithMap, key 3, field '[1].posy': missing (a whole number is "
            "required)");
  EXPECT_EQ(test::data_error_message([&] { design::monster_positions(bad, 4); }),
            "data/monstermap_data gdMonsterWithMap, key 4: expected a list of positions, got a number");
}

TEST(MapGrids, ReloadBehaviour) {
  ServerData data({"data/maps_block", "data/maps_empty", "data/monstermap_data"});
  Env& env = data.env();

  // Grids and free-cell lists are plain assignments: a reload replaces them.
  TableRef grid = env.table("map_baokuangdongku");
  TableRef list = env.table("map_empty_baokuangdongku");
  data.reload("data/maps_block");
  data.reload("data/maps_empty");
  EXPECT_NE(env.table("map_baokuangdongku"), grid);
  EXPECT_NE(env.table("map_empty_baokuangdongku"), list);
  EXPECT_EQ(CellGrid::load(env, "baokuangdongku")->width(), 40);

  // The spawn index is kept: listed monsters get their rows again, other keys stay.
  TableRef index = env.table("gdMonsterWithMap");
  index->set(99, Value(TableRef::make()));
  // Assigning an empty Value removes the first position of monster 14. The count of 10 at the end
  // therefore shows that the reload wrote the row again, while key 99, which the module does not
  // list, was left alone.
  index->get(14).as_table().set(1, Value());
  data.reload("data/monstermap_data");
  EXPECT_EQ(env.table("gdMonsterWithMap"), index);
  EXPECT_TRUE(index->has(Value(99)));
  EXPECT_EQ(design::monster_positions(env, 14).size(), 10u);
}

}  // namespace
}  // namespace rpg
