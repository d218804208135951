// The scene objects on the stand-in server with the shipped content: the hearth and its spots,
// the flames, the trap and the siege portals, met by walking onto their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/events/events.h"
#include "server/combat/combat_fixture.h"

namespace rpg {
namespace {

using sim::JournalEntry;
using test::CombatFixture;

// The scene tests open map 2, put a player at (10, 10) and an object on a nearby cell, then walk
// the player onto that cell through the server's input. The effect is read back from the ledger,
// the combat state, the genes or the map the player ends on. Table-driven tests build a new
// fixture for each row, so a running siege, a holder or earlier experience cannot leak into the
// next row.
constexpr server::GuildId kHolder = 7;

struct Objects : CombatFixture {
  Objects() { server.open_map(2); }
  // Guild 0 means no guild. Another id joins that guild if the server already has it and creates
  // it otherwise, so several players can be put in one guild.
  sim::SimEntity& someone(int32_t level, server::GuildId guild = 0) {
    sim::SimEntity& p = player(1, {10, 10}, level);
    if (guild != 0) server.join_guild(p, server.guild(guild) ? *server.guild(guild) : server.add_guild(guild, "g"));
    return p;
  }
  sim::SimEntity& object(int32_t id, server::Cell cell = {20, 20}) {
    return sim::sim_of(*map().addS(id, cell.x, cell.y));
  }
  // Runs the siege event (its start answering true) until the end of the test.
  void start_siege() {
    const server::EventId gcz = siege_id();
    // The hook has to be in place before start_event, because a start that answers false leaves
    // the event inactive.
    hooks().gdEventExtension.add(gcz).onStart = [](server::EventId, const Table&) { return true; };
    server.start_event(gcz, server.unix_time() + 3600);
  }
  server::EventId siege_id() const { return static_cast<server::EventId>(design::event_id(layer.env(), "gcz")); }
  server::MapId map_of(const sim::SimEntity& p) { return server.scene(p.scene_id())->getStaticID(); }
  // Sums only the ledger lines with this reason, so experience from another source does not count.
  // A player who was paid nothing gives 0.
  double exp_of(const sim::SimEntity& p, server::ReasonCode reason) {
    double sum = 0;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID() && l.what == "exp" && l.reason == reason) sum += l.delta;
    return sum;
  }
};

TEST(SceneObjectModule, ReplacesItsTableWhole) {
  Objects f;
  auto& table = f.hooks().gdEntitySEx;
  EXPECT_EQ(table.ids(), (std::vector<int64_t>{100, 101, 200, 201, 202, 300, 305, 306, 307}));
  table.add(999);
  // Forgetting the module makes the next load run it again. The row 999 added by hand must vanish
  // and the nine shipped rows return, so the table is rebuilt and not merged.
  f.layer.loader().forget("data/entitysex_extension_data");
  f.layer.load();
  EXPECT_EQ(table.find(999), nullptr);
  EXPECT_EQ(table.size(), 9u);
}

TEST(SceneObjects, HearthSpotPaysTheLevelsExperience) {
  struct Case {
    int32_t level;
    double exp;
    bool logged;
  };
  // Level 95 is still in the experience table. Level 96 has no entry, so the hearth pays a flat
  // 100 and logs one error line.
  const Case cases[] = {{40, 26826, false}, {95, 1277322, false}, {96, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Objects f;
    sim::SimEntity& p = f.someone(c.level);
    f.object(100);
    ASSERT_EQ(f.server.input().walk(p, 20, 20), Error::Success);
    EXPECT_EQ(f.exp_of(p, value_of(Opcode::Op_fire)), c.exp);
    const std::string line = "invalid fire exp lvl! lvl = " + std::to_string(c.level);
    const auto errors = f.server.error_lines();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), line), c.logged ? 1 : 0);
  }
}

TEST(SceneObjects, HearthIgnoresBlocksAndFlamesBurnPlayersAndBeastsOnly) {
  Objects f;
  EXPECT_EQ(f.object(101).getProps(value_of(EntityProp::attr_s_ignore_block)), 1);
  sim::SimEntity& p = f.someone(40);
  CombatFixture::stats(p, {{1, 10000}, {3, 10000}});  // maximum and current HP
  sim::SimEntity& m = f.monster(2016, {21, 20});
  f.object(201);
  f.object(201, {21, 20});
  // Both readings are taken after the flames are placed, so the differences below cover only what
  // happens from the walk on.
  const double hp = p.combat()->getHP(), mhp = m.combat()->getHP();
  ASSERT_EQ(f.server.input().walk(p, 20, 20), Error::Success);
  EXPECT_EQ(hp - p.combat()->getHP(), 3000);
  EXPECT_EQ(m.combat()->getHP(), mhp);
}

TEST(SceneObjects, TrapCatchesTheFirstPlayerOnly) {
  Objects f;
  sim::SimEntity& first = f.someone(40);
  sim::SimEntity& second = f.someone(40);
  // The id is kept because the trap leaves the server once it has caught someone, and the lookup
  // by id below must then find nothing.
  const server::EntityId trap = f.object(202).getID();
  ASSERT_EQ(f.server.input().walk(first, 20, 20), Error::Success);
  EXPECT_EQ(f.server.entity(trap), nullptr);
  ASSERT_EQ(f.server.input().walk(second, 20, 20), Error::Success);
  for (int32_t gene : {20307, 20308, 20309}) {
    EXPECT_EQ(first.genes().count(gene), 1u) << gene;
    EXPECT_EQ(second.genes().count(gene), 0u) << gene;
  }
}

TEST(SceneObjects, SiegePortalsMoveOnlyWhoMayPass) {
  struct Case {
    const char* name;
    int32_t object;
    int32_t level;
    bool siege;
    server::GuildId guild;
    double holder;   // X of `city_master_guild`
    server::MapId to;  // 2: not moved
  };
  // Objects 305 and 307 need both a running siege and level 35. Object 306 asks for the holder's
  // guild, and the siege only changes its destination: 181 during it, 180 otherwise. With no guild
  // and no holder both ids are 0, and that match must not let the player through.
  const Case cases[] = {
      {"entrance, 35 in the siege", 305, 35, true, 0, 0, 7},
      {"entrance, 34 in the siege", 305, 34, true, 0, 0, 2},
      {"entrance, 35 outside it", 305, 35, false, 0, 0, 2},
      {"gap, 35 in the siege", 307, 35, true, 0, 0, 181},
      {"gap, 34 in the siege", 307, 34, true, 0, 0, 2},
      {"gap, 35 outside it", 307, 35, false, 0, 0, 2},
      {"palace, holder in the siege", 306, 40, true, kHolder, kHolder, 181},
      {"palace, holder outside it", 306, 40, false, kHolder, kHolder, 180},
      {"palace, another guild", 306, 40, false, kHolder + 1, kHolder, 2},
      {"palace, no guild and no holder", 306, 40, false, 0, 0, 2},
      {"palace, no guild in the siege", 306, 40, true, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Objects f;
    if (c.siege) f.start_siege();
    f.server.setWorldDataX(value_of(WorldProp::city_master_guild), c.holder);
    sim::SimEntity& p = f.someone(c.level, c.guild);
    f.object(c.object);
    // The walk succeeds even for a refused player, since stepping on the cell is allowed. Refusal
    // shows only in the map staying 2.
    ASSERT_EQ(f.server.input().walk(p, 20, 20), Error::Success);
    EXPECT_EQ(f.map_of(p), c.to);
    if (c.object == 305 && c.to == 7) {
      EXPECT_EQ(p.getPosition(), (server::Cell{305, 154}));
    }
  }
}

}  // namespace
}  // namespace rpg
