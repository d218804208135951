// The minimap feed by name: the receivers it calls, with their arguments, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

// The feed functions return nothing; their results are the calls they make on receivers such as
// setMapInfo. The fixture puts small tables in place of the map data and records those calls.
class Minimap : public test::StartedClient {
 protected:
  void SetUp() override {
    StartedClient::SetUp();
    // Keys are written out of order, so ascending output cannot come from the order of writing.
    // Portal 1 of map 1 has id 555, which keeps key and id apart and names no map. NPC 7 is
    // removed but still listed on map 2.
    apply(R"(
      gdMaps = {}
      gdMaps[90] = {name = "九十", resource = "m90", portals = {{id = 1, srcx = 1, srcy = 2, tgtx = 3, tgty = 4}}}
      gdMaps[2] = {name = "二", resource = "m2", npcs = {{id = 8, posx = 5, posy = 6}, {id = 7, posx = 9}}}
      gdMaps[1] = {name = "一", portals = {[2] = {id = 2, srcx = 10, srcy = 11, tgtx = 12, tgty = 13},
                                          [1] = {id = 555, srcx = 20, srcy = 21, tgtx = 22, tgty = 23}}}
      gdNPC[8] = {id = 8, name = "八"}
      gdNPC[7] = nil
      gdWorldMap = {[170] = {name = "末", btn = "b170", x = 7, y = 8}, [1] = {name = "首", btn = "b1", x = 1, y = 2}}
    )");
  }
  // The receiver calls of one feed call.
  std::vector<sim::SetterCall> feed(std::string_view name, std::initializer_list<Value> args = {}) {
    // Clears earlier records first, because a test may feed several times and must see only the
    // latest calls.
    client.clear_records();
    EXPECT_TRUE(call(name, args).empty());
    EXPECT_TRUE(client.error_lines().empty());
    return client.setter_calls();
  }
};

void expect_fed(const std::vector<sim::SetterCall>& got, const std::vector<sim::SetterCall>& want) {
  // A differing count stops here, before the loop can index past the shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << i;
    EXPECT_EQ(got[i].args, want[i].args) << i;
  }
}

TEST_F(Minimap, MapsAndIconsInAscendingKeys) {
  expect_fed(feed("getMapList"), {{"setMapInfo", {1, "一", Value()}},  // no resource: absent
                                    {"setMapInfo", {2, "二", "m2"}},
                                    {"setMapInfo", {90, "九十", "m90"}}});
  expect_fed(feed("getMapIconList"),
               {{"setMapIcon", {1, "首", "b1", 1, 2}}, {"setMapIcon", {170, "末", "b170", 7, 8}}});
}

TEST_F(Minimap, PortalsMapByMapAndATargetWithoutARecordNamedEmpty) {
  // The arguments start with the portal's key, its map and its id, and end with the name of the
  // map that id refers to. Id 2 gives "二", id 1 on map 90 gives "一", and 555 has no map.
  expect_fed(feed("getMapPortals"), {{"setMapPortal", {1, 1, 555, 20, 21, 22, 23, ""}},
                                       {"setMapPortal", {2, 1, 2, 10, 11, 12, 13, "二"}},
                                       {"setMapPortal", {1, 90, 1, 1, 2, 3, 4, "一"}}});
}

TEST_F(Minimap, NpcsInListOrderAndNothingForAMissingMap) {
  // The list order 8, 7 is kept, not sorted. NPC 7 has no record, so its name is empty, while its
  // absent posy is passed on as nil and not as 0.
  expect_fed(feed("getNPCList", {2}),
               {{"setNPCInfo", {8, "八", 5, 6}}, {"setNPCInfo", {7, "", 9, Value()}}});
  EXPECT_TRUE(feed("getNPCList", {1}).empty());   // no npcs
  EXPECT_TRUE(feed("getNPCList", {99}).empty());  // no map
  EXPECT_TRUE(feed("getNPCList", {"2"}).empty());
  // Comes last because it replaces the tables the feeds above read. A table that is gone or is a
  // plain number gives no receiver calls, and feed also checks that no error is logged.
  apply("gdMaps = nil gdWorldMap = 5");
  EXPECT_TRUE(feed("getMapList").empty());
  EXPECT_TRUE(feed("getMapPortals").empty());
  EXPECT_TRUE(feed("getMapIconList").empty());
}

TEST_F(Minimap, OrderedPairsWalksInAscendingKeys) {
  apply("walked = {[3] = 'c', [1] = 'a', [2] = 'b'}");
  const std::vector<Value> got = call("ordered_pairs", {env().get("walked")});
  ASSERT_EQ(got.size(), 1u);
  // The answer is a list of {key, value} pairs, not a Lua iterator, so its order can be read by
  // index.
  const Table& pairs = got[0].as_table();
  ASSERT_EQ(pairs.length(), 3);
  for (int64_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(pairs.get(i).as_table().get(1), Value(i));
    // The expected letter follows from the key: for i = 2, 'a' + 2 - 1 is 'b'.
    EXPECT_EQ(pairs.get(i).as_table().get(2), Value(std::string(1, static_cast<char>('a' + i - 1))));
  }
}

}  // namespace
}  // namespace rpg
