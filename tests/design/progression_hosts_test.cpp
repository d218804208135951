// Both hosts load the monster, loot, attribute, career, level, honour and soul modules: the game
// server's own design-data load gives it the same records as the client's data modules.
#include <gtest/gtest.h>

#include "design/loot.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "support/content_fixture.h"

namespace rpg::design {
namespace {

TEST(ProgressionHosts, ServerSeesTheClientRecords) {
  test::ClientData client({"data/item_data_ex", "data/loot_data", "data/monster_data", "data/attribute_data",
                           "data/honor_data", "data/role_data", "data/level_data", "data/soul_data"});
  sim::Server server;
  ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();

  for (auto name : {"gdMonsters", "gdMonstersReward", "gdLoots", "gdLootnametoID", "gdTreasureHuntData",
                    "gdBroadcastLootID", "gdBroadcastItemID", "gdAttrName", "gdAttrIsPercent", "gdEquipUpgrade",
                    "gdEquipEnhance", "gdItemRepair", "gdHorseEquipJinJie", "gdEnhanceAttribute",
                    "gdSuitAttribute", "gdStoneAttribute", "gdEvolutionAttribute", "gdEvolutionCondition",
                    "gdHonor", "gdRoles", "gdRolesGrow", "gdlevelupexp", "gdSoul", "gdSoulFloor", "gdSoulSkill"}) {
    SCOPED_TRACE(name);
    const TableRef mine = client.env().table(name);
    const TableRef theirs = layer.env().table(name);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(deep_equal(Value(mine), Value(theirs)));
  }
  EXPECT_NE(client.env().table("gdLoots"), layer.env().table("gdLoots"));
  EXPECT_EQ(loot_id_by_name(layer.env(), "天地宝库一号BOSS"), loot_id_by_name(client.env(), "天地宝库一号BOSS"));
}

}  // namespace
}  // namespace rpg::design
