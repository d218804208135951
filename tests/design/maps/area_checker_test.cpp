/*
 * Checks how map areas decide whether a cell is inside them, first through AreaChecker on the
 * loaded area data, then by passing small corner lists straight to in_area_polygon, where the
 * crossings can be counted by hand. The last test loads the modules one at a time to see what the
 * checker answers before its data arrives and what survives a reload. Ids and corner numbers count
 * from 1, and tests that need data build their own ClientData, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/maps/area_checker.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using design::AreaChecker;
using design::AreaCorner;
using test::ClientData;

// Coordinates are doubles because the cases also probe points between whole cells, such as (0.5,
// 0.5) inside and (39.5, 10) outside.
struct CellCase {
  double x;
  double y;
  bool inside;
};

TEST(AreaChecker, CountsCornersAndTypes) {
  ClientData data({"data/area_checker", "data/maps_data"});
  AreaChecker areas(data.layer());
  EXPECT_EQ(areas.getAreaCnt(), 9);
  EXPECT_EQ(areas.getPointCnt(Value(1)), 4);
  auto first = areas.getPoint(Value(1), Value(1));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, 68);
  EXPECT_EQ(first->y, 37);
  auto last = areas.getPoint(Value(5), Value(4));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->x, 359);
  EXPECT_EQ(last->y, 148);
  EXPECT_FALSE(areas.getPoint(Value(1), Value(5)));
  EXPECT_FALSE(areas.getPoint(Value(1), Value(0)));
  EXPECT_EQ(areas.getType(Value(1)), 0);
  EXPECT_EQ(areas.getType(Value(7)), 1);
  EXPECT_FALSE(areas.getType(Value(5)));  // the castle region has no type
  EXPECT_TRUE(data.client().output_lines().empty());
}

TEST(AreaChecker, UnknownIdPrintsOnlyForTheCornerCount) {
  ClientData data({"data/area_checker", "data/maps_data"});
  AreaChecker areas(data.layer());
  EXPECT_EQ(areas.getPointCnt(Value(10)), 0);
  // The calls after this one must print nothing, so the line count is taken again at the end.
  EXPECT_EQ(data.client().output_lines(), std::vector<std::string>{"Area Checker Unknow id = 10"});
  EXPECT_FALSE(areas.getPoint(Value(10), Value(1)));
  EXPECT_FALSE(areas.getType(Value(10)));
  EXPECT_FALSE(areas.isinArea(Value(10), 0, 0));
  EXPECT_FALSE(areas.isinArea(Value(), 0, 0));
  EXPECT_EQ(data.client().output_lines().size(), 1u);
  EXPECT_TRUE(data.client().log().size() == 1u);  // nothing logged besides the print
}

TEST(AreaChecker, RectangleIncludesItsUpperSidesAndAllCorners) {
  ClientData data({"data/area_checker", "data/maps_data"});
  AreaChecker areas(data.layer());
  // Area 3: corners (0, 49), (0, 0), (39, 0), (39, 49).
  const std::vector<CellCase> area3 = {
      {0, 0, true},   {0, 49, true},  {39, 0, true},  {39, 49, true}, {0, 10, false},
      {20, 0, false}, {39, 10, true}, {20, 49, true}, {20, 25, true}, {40, 10, false},
      {20, 50, false}, {-1, 10, false}, {0.5, 0.5, true}, {39.5, 10, false},
  };
  for (const auto& c : area3) EXPECT_EQ(areas.isinArea(Value(3), c.x, c.y), c.inside) << c.x << "," << c.y;

  // The scan runs past the rectangle on each side. Columns 1 to 39 times rows 1 to 49 give 1911
  // cells; the corners (0, 0), (0, 49) and (39, 0) lie outside that block but count too, which
  // makes 1914.
  int inside = 0;
  for (int x = -2; x <= 42; ++x)
    for (int y = -2; y <= 52; ++y) inside += areas.isinArea(Value(3), x, y) ? 1 : 0;
  EXPECT_EQ(inside, 1914);

  // Area 9: the square (0, 0) to (43, 43).
  const std::vector<CellCase> area9 = {
      {0, 0, true}, {43, 0, true}, {0, 43, true}, {43, 43, true}, {0, 10, false}, {10, 0, false}, {43, 10, true},
  };
  for (const auto& c : area9) EXPECT_EQ(areas.isinArea(Value(9), c.x, c.y), c.inside) << c.x << "," << c.y;
}

// Corners need a rule of their own: area 3 holds (0, 0) although (0, 10) and (20, 0) on the sides
// next to it are outside.
TEST(AreaChecker, EveryCornerOfEveryAreaIsInside) {
  ClientData data({"data/area_checker", "data/maps_data"});
  AreaChecker areas(data.layer());
  for (int64_t id = 1; id <= areas.getAreaCnt(); ++id)
    for (int64_t i = 1; i <= areas.getPointCnt(Value(id)); ++i) {
      auto p = areas.getPoint(Value(id), Value(i));
      ASSERT_TRUE(p);
      EXPECT_TRUE(areas.isinArea(Value(id), p->x, p->y)) << "area " << id << " corner " << i;
    }
}

TEST(AreaChecker, SlantedEdgeFollowsTheRoundingOfTheCrossing) {
  ClientData data({"data/area_checker", "data/maps_data"});
  AreaChecker areas(data.layer());
  // Both cells lie exactly on area 1's first edge, (68, 37) to (20, 69).
  EXPECT_TRUE(areas.isinArea(Value(1), 62, 41));
  // At y 41 the edge is at x = 68 - 4 * 48 / 32 = 62, and at y 39 at x = 68 - 2 * 48 / 32 = 65.
  // The two cells differ only through floating-point rounding, so reordering the arithmetic of the
  // crossing can change these results.
  EXPECT_FALSE(areas.isinArea(Value(1), 65, 39));
  EXPECT_TRUE(areas.isinArea(Value(1), 72, 65));  // the area's default cell
  EXPECT_FALSE(areas.isinArea(Value(1), 10, 10));
}

TEST(AreaChecker, PolygonRule) {
  // A ray through a corner counts once: (-1, 5) sees the left side and the corner (10, 5).
  const std::vector<AreaCorner> triangle = {{0, 0}, {10, 5}, {0, 10}};
  EXPECT_FALSE(design::in_area_polygon(triangle, -1, 5));
  EXPECT_TRUE(design::in_area_polygon(triangle, 5, 5));
  EXPECT_TRUE(design::in_area_polygon(triangle, 10, 5));
  EXPECT_FALSE(design::in_area_polygon(triangle, 11, 5));
  // Slanted edges hold their upper end and not their lower end: a cell between two slanted
  // edges meeting below it is outside, between two meeting above it inside.
  const std::vector<AreaCorner> peak = {{0, 0}, {5, 10}, {10, 0}};
  // Both slanted edges start at y 0 and leave that end out, and the flat bottom edge adds no
  // crossing, so nothing is counted here.
  EXPECT_FALSE(design::in_area_polygon(peak, 5, 0));
  EXPECT_TRUE(design::in_area_polygon(peak, 5, 5));
  const std::vector<AreaCorner> valley = {{0, 10}, {5, 0}, {10, 10}};
  EXPECT_TRUE(design::in_area_polygon(valley, 5, 10));
  EXPECT_FALSE(design::in_area_polygon(valley, 5, -1));
  // Degenerate lists: no corners, one corner, a flat polygon along x. No division by zero.
  EXPECT_FALSE(design::in_area_polygon({}, 0, 0));
  const std::vector<AreaCorner> one = {{3, 4}};
  EXPECT_TRUE(design::in_area_polygon(one, 3, 4));
  EXPECT_FALSE(design::in_area_polygon(one, 2, 4));
  const std::vector<AreaCorner> flat = {{0, 2}, {10, 2}, {5, 2}};
  EXPECT_FALSE(design::in_area_polygon(flat, 1, 2));
}

TEST(AreaChecker, ReadsAreasWhenCalledAndKeepsItsTableOnReload) {
  ClientData data({"data/area_checker"});
  // The checker is built before gdAreaToMap exists, and the same object must answer 9 once the
  // data is loaded, so it cannot take a copy of the areas when it is constructed.
  AreaChecker areas(data.layer());
  EXPECT_EQ(areas.getAreaCnt(), 0);  // gdAreaToMap not loaded yet
  EXPECT_FALSE(areas.isinArea(Value(1), 72, 65));

  TableRef table = data.env().table("AreaChecker");
  ASSERT_TRUE(table);
  // A newly made table would lack this marker, so it shows that the reload kept the contents as
  // well as the table itself.
  table->set("kept", Value(1));
  data.require("data/maps_data");
  EXPECT_EQ(areas.getAreaCnt(), 9);
  EXPECT_TRUE(areas.isinArea(Value(1), 72, 65));

  data.reload("data/area_checker");
  EXPECT_EQ(data.env().table("AreaChecker"), table);
  EXPECT_TRUE(table->has("kept"));
}

}  // namespace
}  // namespace rpg
