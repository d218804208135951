// The flame palace: a private instance of endless layers. Each run of timer 1 (1 s after the
// creation, then 500 ms after each climb the palace's NPC sells) brings the next layer's five
// monsters and writes the layer number, its experience and the four prices of the next layer
// into scene properties that the NPC reads and the client shows.
//
// Nothing here closes an instance once its player has left: that is the host's business.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/scenes/activity_maps.h"
#include "server/scenes/scene_frame.h"
#include "table/value.h"

namespace rpg::server {

namespace {

constexpr int32_t kLayerMonster = 2021;
constexpr int32_t kLayerMonsters = 5;
constexpr int64_t kFirstLayerExp = 4854465;

PropId prop(SceneProp p) { return value_of(p); }

// Timer 1: the next layer.
void next_layer(ServerLayer& layer, Scene& scene) {
  ServerHost& host = layer.server();
  for (int32_t i = 0; i < kLayerMonsters; ++i) {
    const int64_t x = draw_between(host, 14, 22);
    const int64_t y = draw_between(host, 14, 22);
    scene.addM(kLayerMonster, static_cast<double>(x), static_cast<double>(y));
  }
  const double v = scene.addProps(prop(SceneProp::lhg_layer));
  const std::optional<int64_t> n = to_whole<int64_t>(v);
  if (!n) {
    host.log_error("lhg: instance " + std::to_string(scene.getID()) + " has layer " + number_to_text(v) +
                   ", not a whole number; no layer values written");
    return;
  }
  const double tokens = static_cast<double>(lhg_tokens(*n));
  // The layer experience falls below zero from layer 202 on, which would have the NPC pay
  // negative experience: it is held at 0 there. The prices keep growing.
  scene.setProps(prop(SceneProp::lhg_exp), static_cast<double>(std::max<int64_t>(lhg_layer_exp(*n), 0)));
  scene.setProps(prop(SceneProp::lhg_liehuolin_to_next_layer), tokens);
  scene.setProps(prop(SceneProp::lhg_gold_to_next_layer), 10 * tokens);
  scene.setProps(prop(SceneProp::lhg_diamond_to_next_layer), 30 * tokens);
  scene.setProps(prop(SceneProp::lhg_honor_to_next_layer), 7500 * static_cast<double>(*n) + 15000);
  scene.setProps(prop(SceneProp::lhg_layer_reward), 0);
  // The layer's experience and its taken flag stay with the NPC: not pushed.
  for (SceneProp p : {SceneProp::lhg_layer, SceneProp::lhg_liehuolin_to_next_layer, SceneProp::lhg_gold_to_next_layer,
                      SceneProp::lhg_diamond_to_next_layer, SceneProp::lhg_honor_to_next_layer})
    scene.syncProps(prop(p));
}

}  // namespace

int64_t lhg_tokens(int64_t n) {
  // In double, with the double nearest to 1.4 as exponent: layer 32 gives 127, not 128.
  // A layer far past any reachable one (a price beyond 2^53) reads 0.
  return to_whole<int64_t>(std::floor(std::pow(static_cast<double>(n), 1.4))).value_or(0);
}

int64_t lhg_layer_exp(int64_t n) {
  int64_t exp = kFirstLayerExp;
  for (int64_t k = 2; k <= n; ++k) {
    const double s = k % 4 == 2 ? -1.0 / 300 : k % 4 == 0 ? 1.0 / 300 : 0.0;
    exp += to_whole<int64_t>(std::floor((static_cast<double>(101 - k) / 200 + s) * static_cast<double>(kFirstLayerExp))).value_or(0);
  }
  return exp;
}

void register_flame_palace(ServerLayer& layer) {
  MapHooks& lhg = layer.hooks().gdMapExtension.add(map_named(layer, "lhg"));
  lhg.onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 1000);
    return {};
  };
  lhg.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    next_layer(layer, scene);
    return {};
  };
}

}  // namespace rpg::server
