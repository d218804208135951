// Teleport scrolls, the guild return scroll, the scroll bundles and the instance pills.
#include <gtest/gtest.h>

#include <string>

#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/items/item_families.h"
#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

constexpr MapId kPalace = 180;
constexpr MapId kMainCity = 3;
constexpr GuildId kOurs = 11;
constexpr GuildId kOthers = 12;
constexpr EventId kSiege = 7;

// Adds the guild, the city holder and the siege to the shared item fixture. One server serves a
// whole test, so guilds, world data and a running siege carry over from one table row to the next
// unless a helper writes them again.
struct TravelItems : ItemFamilies {
  // A player of our guild (applied for the siege or not) on that map, with `holder` kept as the
  // city's holder guild; no guild when `guild` is 0.
  sim::SimEntity& member(MapId map, GuildId guild, bool applied, double holder) {
    sim::SimEntity& p = player({.map = map});
    if (guild != 0) {
      // A guild is made on its first request and found again later, because several rows use the
      // same id. The applied flag is rewritten on each call and so also changes for members made
      // earlier.
      sim::SimGuild* g = server.guild(guild);
      if (!g) g = &server.add_guild(guild, "guild" + std::to_string(guild));
      g->setProps(value_of(GuildProp::guild_apply_gcz), applied ? 1 : 0);
      server.join_guild(p, *g);
    }
    // Written for guildless players too, so a row cannot inherit the holder set by the row before
    // it.
    server.setWorldDataX(value_of(WorldProp::city_master_guild), holder);
    return p;
  }
  // Answers 0 for a player without a scene.
  MapId map_of(const sim::SimEntity& p) const { return p.getScene() ? p.getScene()->getStaticID() : 0; }
  // The siege event runs (its start answers true) / stops.
  void siege(bool on) {
    if (on) {
      // An entry that already exists is kept and just its start hook replaced; otherwise a new one
      // is added. This has to happen before start_event, which relies on that hook.
      auto& events = layer.hooks().gdEventExtension;
      (events.find(kSiege) ? *events.find(kSiege) : events.add(kSiege)).onStart = [](EventId, const Table&) {
        return true;
      };
      server.start_event(kSiege, server.unix_time() + 3600);
    } else {
      server.stop_event(kSiege);
    }
  }
};

// A refusal needs four things at once: the palace map, a guild, its application, and a holder that
// is some other guild. The successful rows each break one of them; holder 0 means nobody and does
// not count as another guild.
TEST_F(TravelItems, SiegeTestInTheCityPalace) {
  struct Case {
    const char* what;
    MapId map;
    GuildId guild;
    bool applied;
    double holder;
    Error told;
  };
  const Case cases[] = {
      {"no guild", kPalace, 0, false, kOthers, Error::Success},
      {"guild not applied", kPalace, kOurs, false, kOthers, Error::Success},
      {"the holder", kPalace, kOurs, true, kOurs, Error::Success},
      {"applied, not the holder", kPalace, kOurs, true, kOthers, Error::Script},
      {"applied, nobody holds the city", kPalace, kOurs, true, 0, Error::Success},
      {"applied non-holder outside the palace", kMainCity, kOurs, true, kOthers, Error::Success},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = member(c.map, c.guild, c.applied, c.holder);
    EXPECT_EQ(use(p, 30022), c.told) << c.what;
    // Success leads to map 2 and uses the scroll up; a refusal leaves both the player and the
    // scroll where they were.
    EXPECT_EQ(map_of(p), c.told == Error::Success ? 2 : c.map) << c.what;
    EXPECT_EQ(p.getItemCount(30022), c.told == Error::Success ? 0 : 1) << c.what;
  }
}

// Map 1011 alone answers Scene_Not_Allow, yet with an escort it answers the escort error, which
// fixes the order of the two tests.
TEST_F(TravelItems, ConveyCheckRefusesEscortsFirstThenMapsOfAnotherType) {
  struct Case {
    const char* what;
    MapId map;
    bool escorting;
    ItemSid scroll;
    Error told;
  };
  const Case cases[] = {
      {"escorting, return scroll", kMainCity, true, 30021, Error::Meinvhusong_is_begin},
      {"escorting, guild scroll", kMainCity, true, 30025, Error::Meinvhusong_is_begin},
      {"escorting in a dungeon", 1011, true, 30024, Error::Meinvhusong_is_begin},
      {"a dungeon", 1011, false, 30024, Error::Scene_Not_Allow},
      {"a dungeon, guild scroll", 1011, false, 30025, Error::Scene_Not_Allow},
  };
  for (const Case& c : cases) {
    // The player's guild holds the city, so scroll 30025 cannot be refused for the guild instead
    // of the reason under test.
    sim::SimEntity& p = member(c.map, kOurs, false, kOurs);
    if (c.escorting) p.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 77);
    EXPECT_EQ(use(p, c.scroll), c.told) << c.what;
    EXPECT_EQ(map_of(p), c.map) << c.what;
    EXPECT_EQ(p.getItemCount(c.scroll), 1) << c.what;
  }
  // A map without a record allows.
  sim::SimEntity& p = player({.map = 4321});
  EXPECT_EQ(conveycheck(layer, p), Error::Success);
}

TEST_F(TravelItems, ScrollDestinations) {
  struct Case {
    ItemSid scroll;
    MapId from, to;
    const char* op;
  };
  const Case cases[] = {
      {30021, 1, 1, "conveytoSafeArea"},        {30022, kMainCity, 2, "conveytoSafeArea"},
      {30023, 2, kMainCity, "conveytoSafeArea"}, {30024, 2, 2, "conveytoRandomPos"},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.map = c.from});
    // Cleared after the player is placed, so the single convey counted below belongs to the
    // scroll.
    server.journal().clear();
    EXPECT_EQ(use(p, c.scroll), Error::Success) << c.scroll;
    EXPECT_EQ(map_of(p), c.to) << c.scroll;
    const auto conveys = server.journal().of(sim::JournalEntry::Kind::Convey);
    ASSERT_EQ(conveys.size(), 1u) << c.scroll;
    // The map alone proves little for 30021 (1 to 1) and 30024 (2 to 2); the operation name shows
    // that a move took place and of which kind.
    EXPECT_EQ(conveys[0].op, c.op) << c.scroll;
  }
}

TEST_F(TravelItems, GuildScrollTakesHolderMembersToTheCityOrTheSiegeCity) {
  struct Case {
    const char* what;
    GuildId guild;
    double holder;
    bool siege;
    Error told;
    MapId to;
  };
  // In the last row guild 0 equals holder 0. The scroll must still refuse, so having no guild may
  // not pass as membership of the holder.
  const Case cases[] = {
      {"holder member, no siege", kOurs, kOurs, false, Error::Success, kMainCity},
      {"holder member during the siege", kOurs, kOurs, true, Error::Success, 7},
      {"member of another guild", kOurs, kOthers, false, Error::err_guild_NotCityMasterGuild, 2},
      {"guildless, nobody holds the city", 0, 0, false, Error::err_guild_NotCityMasterGuild, 2},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = member(2, c.guild, true, c.holder);
    siege(c.siege);
    EXPECT_EQ(use(p, 30025), c.told) << c.what;
    EXPECT_EQ(map_of(p), c.to) << c.what;
    if (c.told == Error::Success) {
      // The arrival cell is the same in the main city and in the siege city.
      EXPECT_EQ(p.getPosition(), (Cell{294, 146})) << c.what;
    }
    // Stopped after each row, so the next one starts without a siege.
    siege(false);
  }
  // No siege test: a holder member leaves the city palace too.
  sim::SimEntity& p = member(kPalace, kOurs, true, kOurs);
  EXPECT_EQ(use(p, 30025), Error::Success);
  EXPECT_EQ(map_of(p), kMainCity);
}

TEST_F(TravelItems, BundlesAndPills) {
  // Two cells: one for the bundle and one for the 50 scrolls. The grant stands in the ledger
  // before the bundle's removal.
  sim::SimEntity& p = player({.bag_cells = 2});
  EXPECT_EQ(use(p, 30016), Error::Success);
  EXPECT_EQ(changes(), (std::vector<Gain>{{"item", 30021, 50}, {"item", 30016, -1}}));
  // The bundle fills the one cell. The cell it would free by being used does not count as room.
  sim::SimEntity& full = player({.bag_cells = 1});
  EXPECT_EQ(use(full, 30015), Error::Item_BagisFull);
  EXPECT_EQ(full.getItemCount(30024), 0);

  struct Case {
    ItemSid pill;
    MapId map;
    Error told;
    int32_t gene;
  };
  const Case cases[] = {
      {39050, 1015, Error::Success, 60000}, {39051, 1011, Error::Success, 60001},
      {39052, 1016, Error::Success, 60002}, {39051, kMainCity, Error::InvalidScene, 0},
  };
  for (const Case& c : cases) {
    sim::SimEntity& q = player({.map = c.map});
    EXPECT_EQ(use(q, c.pill), c.told) << c.pill << " on " << c.map;
    // beside the dungeon state 50900 that the boss dungeons give every player on arrival
    EXPECT_EQ(q.genes().size() - (q.has_gene(50900) ? 1u : 0u), c.gene ? 1u : 0u) << c.pill;
    if (c.gene) {
      EXPECT_TRUE(q.has_gene(c.gene)) << c.pill;
    }
  }
  sim::SimEntity& nowhere = player();
  nowhere.place(0, {});
  // Calls the hook directly, with no pill in the bag, for a player placed on map 0.
  EXPECT_EQ(call(layer.hooks().gdItemExtension, 39050, &ItemHooks::onUse, nowhere, 0.0, int64_t{1}), Error::Unknown);
}

}  // namespace
}  // namespace rpg::server
