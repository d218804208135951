// The game server loads the design modules with its own layer and sees the same records as the
// client: one comparison over every design table, not one per module.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/maps/area_checker.h"
#include "design/loot/loot.h"
#include "design/maps/maps.h"
#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/server.h"

namespace rpg {
namespace {

TEST(DesignOnBothHosts, ServerSeesTheClientsRecords) {
  sim::Client client(RPG_TEST_CONTENT);
  client.start();
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();

  // The id tables differ by design: the server adds its block to Error and Opcode.
  const std::set<std::string> kHostOwn = {"Error", "Opcode"};
  size_t compared = 0;
  for (const std::string& name : layer.env().names()) {
    TableRef theirs = layer.env().table(name);
    if (!theirs || kHostOwn.count(name)) continue;
    SCOPED_TRACE(name);
    TableRef mine = client.env().table(name);
    if (!mine) continue;  // a table of a design module only the server reads
    EXPECT_NE(mine, theirs);  // each host has its own tables
    EXPECT_TRUE(deep_equal(Value(mine), Value(theirs)));
    ++compared;
  }
  for (auto name : {"gdItems", "gdMaps", "MapID", "gdLoots", "gdLootnametoID", "gdMonsters", "gdSkills",
                    "gdGenes", "gdEventData", "gdGame", "gdHeadTitle", "gdShops", "gdNPC", "gdQuests",
                    "gdVIP", "gdPets", "gdGuilddata", "gdDog", "gdRepayReward", "gdlevelupexp"})
    EXPECT_TRUE(layer.env().table(name)) << name << " is not loaded on the server";
  EXPECT_GT(compared, 20u);

  // On each host EID is that host's own gdEventAbbr, and it stays open.
  EXPECT_EQ(layer.env().table("EID"), layer.env().table("gdEventAbbr"));
  EXPECT_FALSE(layer.env().table("EID")->is_strict());
  // The client's panel tables are not the server's business.
  EXPECT_FALSE(layer.env().table("gdActivityText"));
  EXPECT_FALSE(layer.env().table("gdCombinedSvrOptions2"));
  // Lookups answer alike on both hosts.
  EXPECT_EQ(design::map_id(layer.env(), "wc"), design::map_id(client.env(), "wc"));
  EXPECT_TRUE(design::AreaChecker(layer).isinArea(Value(2), 74, 52));
  EXPECT_EQ(design::loot_id_by_name(layer.env(), "天地宝库一号BOSS"),
            design::loot_id_by_name(client.env(), "天地宝库一号BOSS"));
  EXPECT_TRUE(server.error_lines().empty());
}

}  // namespace
}  // namespace rpg
