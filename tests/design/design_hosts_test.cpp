// Both hosts load the event, tunable, skill, gene and head-title modules: the game server's own
// design-data load gives it the same records as the client's start-up data modules.
#include <gtest/gtest.h>

#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "support/content_fixture.h"

namespace rpg::design {
namespace {

TEST(DesignHosts, ServerSeesTheClientRecords) {
  test::ClientData client({"data/event_data", "data/gene_data", "data/skill_data",
                           "data/global_game_data", "data/headtitile_data"});
  sim::Server server;
  ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();

  for (auto name : {"gdEventData", "gdEventAbbr", "gdEventTime", "gdEventWorldDataYLink", "gdGenes",
                    "gdSkills", "gdPlayerSkill", "gdSkillEntity", "gdGlobalSkillID", "gdGame",
                    "gdHeadTitle", "gdHeadTitleMutex"}) {
    SCOPED_TRACE(name);
    const TableRef mine = client.env().table(name);
    const TableRef theirs = layer.env().table(name);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(deep_equal(Value(mine), Value(theirs)));
  }
  // each host has its own tables, and on each EID is its own gdEventAbbr
  EXPECT_NE(client.env().table("gdSkills"), layer.env().table("gdSkills"));
  EXPECT_EQ(layer.env().table("EID"), layer.env().table("gdEventAbbr"));
  EXPECT_FALSE(layer.env().table("EID")->is_strict());
}

}  // namespace
}  // namespace rpg::design
