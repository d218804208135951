// The game server loads the item, map and cell modules with its design data and sees the same
// records as the client.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "design/area_checker.h"
#include "design/maps.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

struct ModuleTables {
  std::string_view module;
  std::vector<std::string_view> tables;
};

const std::vector<ModuleTables> kModules = {
    {"data/area_checker", {"AreaChecker"}},
    {"data/item_data", {"gdItems", "gdItemOperaByCate", "gdItemAttr", "gdItemUpgrade", "gdItemSuite", "ItemID"}},
    {"data/maps_data", {"gdMaps", "MapID", "gdWorldMap", "gdAreaToMap"}},
    {"data/monstermap_data", {"gdMonsterWithMap"}},
    {"data/maps_block", {"map_baokuangdongku", "map_kaichang"}},
    {"data/maps_empty", {"map_empty_baokuangdongku", "map_empty_zyd_04"}},
};

TEST(MapsOnBothHosts, ServerSeesTheClientsRecords) {
  sim::Server server;
  ServerLayer layer(server, RPG_TEST_CONTENT);
  for (auto path : {"data/definition", "data/script_definition", "data/opcode_definition"})
    layer.loader().require(path, layer);
  test::ClientData client({});
  for (const auto& m : kModules) {
    layer.loader().require(m.module, layer);
    client.client().require_module(m.module);
    for (auto name : m.tables) {
      TableRef on_server = layer.env().table(name);
      TableRef on_client = client.env().table(name);
      ASSERT_TRUE(on_server && on_client) << name;
      EXPECT_NE(on_server, on_client) << name;  // each host has its own tables
      EXPECT_TRUE(deep_equal(Value(on_server), Value(on_client))) << m.module << " " << name;
    }
  }
  // The lookups answer alike on both hosts.
  EXPECT_EQ(design::map_id(layer.env(), "wc"), design::map_id(client.env(), "wc"));
  EXPECT_TRUE(design::AreaChecker(layer).isinArea(Value(2), 74, 52));
  EXPECT_TRUE(server.error_lines().empty());
}

}  // namespace
}  // namespace rpg
