// The flame palace: its layer values by layer, and a run as the palace's NPCs drive it, on the
// stand-in with the shipped content and the real layer.
#include <gtest/gtest.h>

#include <vector>

#include "server/scenes/activity_maps.h"
#include "server/scenes/activity_rules.h"
#include "sim/server.h"

namespace rpg {
namespace {

using FlamePalace = test::ActivityRules;

// The raw layer formulas are checked here without a scene. Experience climbs to 125002425 at
// layers 100 and 101, then falls and drops below zero from layer 201 to 202 (2427135, then
// -40552). The function returns that negative number as it is; only a run in the scene holds it at
// zero. The token price keeps rising throughout.
TEST(FlamePalaceLayers, ExperienceAndTokenPriceByLayer) {
  struct Row {
    int64_t layer, exp, tokens;
  };
  const Row rows[] = {{1, 4854465, 1},      {2, 7241243, 2},       {3, 9619930, 4},       {4, 11990527, 6},
                      {5, 14320670, 9},     {10, 25591117, 25},    {20, 46360131, 66},    {32, 68059584, 127},
                      {100, 125002425, 630}, {101, 125002425, 639}, {102, 124961971, 648}, {201, 2427135, 1676},
                      {202, -40552, 1688},  {203, -2516330, 1700}};
  for (const Row& r : rows) {
    EXPECT_EQ(server::lhg_layer_exp(r.layer), r.exp) << r.layer;
    EXPECT_EQ(server::lhg_tokens(r.layer), r.tokens) << r.layer;
  }
}

TEST_F(FlamePalace, EachLayerBringsFiveMonstersAndTheNextLayersPrices) {
  sim::SimEntity& p = server.add_player({.level = 60});
  ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, 2000), Error::Success);
  sim::SimScene& s = *server.scene(p.scene_id());
  // Arrival alone places no monsters. The first layer comes only once the clock moves, within the
  // first 1000 ms.
  EXPECT_EQ(s.getEntityMCount(), 0);
  server.advance(1000);
  // Checks while it collects: a monster of another kind, or one outside the square from 14 to 22
  // on both axes, fails here, so callers need only compare the count.
  auto layer_monsters = [&] {
    std::vector<server::EntityId> out;
    s.forEachEntityM([&](server::Entity& m) {
      EXPECT_EQ(m.getStaticID(), 2021);
      EXPECT_GE(m.getPositionX(), 14);
      EXPECT_LE(m.getPositionX(), 22);
      EXPECT_GE(m.getPositionY(), 14);
      EXPECT_LE(m.getPositionY(), 22);
      out.push_back(m.getID());
    });
    return out;
  };
  // Ids are kept rather than looked up during the kills, because each death takes a monster out of
  // the scene that the walk goes through.
  std::vector<server::EntityId> first = layer_monsters();
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(prop(s, SceneProp::lhg_layer), 1);
  EXPECT_EQ(prop(s, SceneProp::lhg_exp), 4854465);
  // The layer and the four prices are pushed; the experience and its taken flag are not.
  EXPECT_EQ(pushed(s, SceneProp::lhg_layer), std::vector<double>{1});
  EXPECT_EQ(pushed(s, SceneProp::lhg_liehuolin_to_next_layer), std::vector<double>{1});
  EXPECT_EQ(pushed(s, SceneProp::lhg_gold_to_next_layer), std::vector<double>{10});
  EXPECT_EQ(pushed(s, SceneProp::lhg_diamond_to_next_layer), std::vector<double>{30});
  EXPECT_EQ(pushed(s, SceneProp::lhg_honor_to_next_layer), std::vector<double>{22500});
  EXPECT_TRUE(pushed(s, SceneProp::lhg_exp).empty());
  EXPECT_TRUE(pushed(s, SceneProp::lhg_layer_reward).empty());
  // The player clears the layer, takes its experience (the NPC sets the flag) and pays for the
  // next, after which the NPC arms timer 1 for 500 ms.
  for (server::EntityId id : first) kill(p, *s.getEntity(id));
  // With the first five gone from the count, the five found after the timer can only be new ones.
  EXPECT_EQ(s.getEntityMCount(), 0);
  // Set to 1 so that the 0 expected after the timer proves that the new layer clears it.
  s.setProps(value_of(SceneProp::lhg_layer_reward), 1);
  s.addTimerEvent(1, 500);
  server.advance(500);
  EXPECT_EQ(layer_monsters().size(), 5u);
  EXPECT_EQ(prop(s, SceneProp::lhg_layer), 2);
  EXPECT_EQ(prop(s, SceneProp::lhg_exp), 7241243);
  EXPECT_EQ(prop(s, SceneProp::lhg_layer_reward), 0);
  // The list holds every value pushed so far, so two entries mean exactly one push per layer.
  EXPECT_EQ(pushed(s, SceneProp::lhg_layer), (std::vector<double>{1, 2}));
  EXPECT_EQ(pushed(s, SceneProp::lhg_liehuolin_to_next_layer), (std::vector<double>{1, 2}));
  EXPECT_EQ(pushed(s, SceneProp::lhg_gold_to_next_layer), (std::vector<double>{10, 20}));
  EXPECT_EQ(pushed(s, SceneProp::lhg_diamond_to_next_layer), (std::vector<double>{30, 60}));
  EXPECT_EQ(pushed(s, SceneProp::lhg_honor_to_next_layer), (std::vector<double>{22500, 30000}));
}

TEST_F(FlamePalace, ExperienceIsHeldAtZeroWhereTheLayerWouldTakeSome) {
  struct Case {
    double before;  // `lhg_layer` before the run
    double exp, tokens, honour;
  };
  // The run adds one to `before`: 200 gives layer 201 and its 2427135, while 201 gives layer 202,
  // whose -40552 becomes 0. Prices are not held back: honour is 15000 + 7500 per layer, so layer
  // 202 costs 1530000.
  const Case cases[] = {{31, 68059584, 127, 255000}, {200, 2427135, 1676, 1522500}, {201, 0, 1688, 1530000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    sim::SimEntity& p = server.add_player();
    ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, 2000), Error::Success);
    sim::SimScene& s = *server.scene(p.scene_id());
    // This must come before the clock moves, since the first run reads the layer and raises it.
    s.setProps(value_of(SceneProp::lhg_layer), c.before);
    server.advance(1000);
    EXPECT_EQ(prop(s, SceneProp::lhg_exp), c.exp);
    EXPECT_EQ(prop(s, SceneProp::lhg_liehuolin_to_next_layer), c.tokens);
    // Gold and diamonds follow the token price, so layer 32 with 127 tokens asks for 1270 and
    // 3810.
    EXPECT_EQ(prop(s, SceneProp::lhg_gold_to_next_layer), 10 * c.tokens);
    EXPECT_EQ(prop(s, SceneProp::lhg_diamond_to_next_layer), 30 * c.tokens);
    EXPECT_EQ(prop(s, SceneProp::lhg_honor_to_next_layer), c.honour);
    server.log_off(p);
  }
}

}  // namespace
}  // namespace rpg
