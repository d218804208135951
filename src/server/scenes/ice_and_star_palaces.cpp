// The ice palace (a team instance of three layers that meters each player's time allowance and
// counts the layer's monsters), the village outskirts (a first-visit gift laid on the ground) and
// the star palace (twelve layers paying experience by layer, level and arrival order).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/api/services/scene_table.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/activity_maps.h"
#include "server/scenes/scene_frame.h"
#include "table/value.h"

namespace rpg::server {

namespace {

// ---- ice palace

// The last layer's count at its start, and the two monsters that come when 2 are left.
constexpr double kLastLayerMonsters = 6;
constexpr int32_t kLastLayerFinalA = 2109, kLastLayerFinalB = 2110;

// The allowance in seconds: `datax` of the `jtbg` event record; without it one error line.
std::optional<double> jtbg_allowance(ServerLayer& layer) {
  const EventId jtbg = eid(layer, "jtbg");
  const Value events = layer.env().get("gdEventData");
  const Value* rec = events.is_table() ? events.as_table().find(static_cast<int64_t>(jtbg)) : nullptr;
  const Value* datax = rec && rec->is_table() ? rec->as_table().find("datax") : nullptr;
  if (datax && datax->is_number()) return datax->as_number();
  layer.server().log_error("jtbg_time_sync: the jtbg event record " + std::to_string(jtbg) +
                           " has no time allowance (datax); nothing pushed");
  return std::nullopt;
}

void time_sync(ServerLayer& layer, Entity& player, double allowance) {
  const double spent = static_cast<double>(layer.server().unix_time()) -
                       player.getProps(value_of(EntityProp::attr_jtbg_time_start));
  const double used = player.getEventDataX(eid(layer, "jtbg"));
  const double remaining = allowance - used - spent;
  Scene* scene = player.getScene();
  if (!scene) return;
  const PropId remain = value_of(SceneProp::scene_time_remain);
  scene->setProps(remain, remaining);
  player.syncSceneProps(remain);
  if (remaining <= 0) layer.server().scene_table().conveyentitytoNPC(player, kIceExitNpc);
}

// Timer 1 of every layer: the time push for every player (one error line when the allowance is
// missing, not one per player).
HookResult time_sync_all(ServerLayer& layer, Scene& scene) {
  const std::optional<double> allowance = jtbg_allowance(layer);
  if (!allowance) return {};
  scene.forEachEntityP([&](Entity& p) { time_sync(layer, p, *allowance); });
  return {};
}

// A player's arrival: his clock starts, he is told his time and the layer's counters.
void ice_arrival(ServerLayer& layer, Scene& scene, Entity& player) {
  player.setProps(value_of(EntityProp::attr_jtbg_time_start), static_cast<double>(layer.server().unix_time()));
  jtbg_time_sync(layer, player);
  // A player whose time ran out has been led out by the push: the counters are this layer's.
  if (player.getScene() != &scene) return;
  show_newcomer(player, {SceneProp::max_monster, SceneProp::now_monster});
}

// A player's departure: his stay in the layer is added to the time he used, and saved.
void ice_departure(ServerLayer& layer, Entity& player) {
  const EventId jtbg = eid(layer, "jtbg");
  player.addEventDataX(jtbg, static_cast<double>(layer.server().unix_time()) -
                                 player.getProps(value_of(EntityProp::attr_jtbg_time_start)));
  player.saveEventData(jtbg);
}

// A monster's death: one fewer left, pushed and logged; answers the new count.
double ice_monster_died(ServerLayer& layer, Scene& scene) {
  const PropId now = value_of(SceneProp::now_monster);
  const double left = scene.addProps(now, -1);
  scene.syncProps(now);
  layer.server().log_info("jtbg monster cnt = " + number_to_text(left));
  return left;
}

void register_ice_palace(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  constexpr PropId max = value_of(SceneProp::max_monster), now = value_of(SceneProp::now_monster);

  // Layers 1 and 2: every monster that comes in counts.
  auto jtbg_me = std::make_shared<MapHooks>();
  jtbg_me->onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 60000, 480);
    scene.addTimerEvent(2, 3000);
    return {};
  };
  jtbg_me->onTimerEvent[1] = [&layer](Scene& scene) { return time_sync_all(layer, scene); };
  jtbg_me->onTimerEvent[2] = [](Scene& scene) -> HookResult {
    scene.syncProps(max);
    scene.syncProps(now);
    return {};
  };
  jtbg_me->onEntityEnter = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) {
      ice_arrival(layer, scene, e);
    } else if (e.isM()) {
      scene.addProps(max, 1);
      scene.addProps(now, 1);
    }
    return {};
  };
  jtbg_me->onEntityLeave = [&layer](Scene&, Entity& e) -> HookResult {
    if (e.isP()) ice_departure(layer, e);
    return {};
  };
  jtbg_me->onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isM()) ice_monster_died(layer, scene);
    return {};
  };
  maps.set({map_named(layer, "jtbg"), map_named(layer, "jtbg2")}, jtbg_me);

  // Layer 3: six monsters counted from the start; when two are left the final two come.
  MapHooks& last = maps.add(map_named(layer, "jtbg3"));
  last.onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 60000, 480);
    scene.setProps(max, kLastLayerMonsters);
    scene.setProps(now, kLastLayerMonsters);
    return {};
  };
  last.onTimerEvent[1] = [&layer](Scene& scene) { return time_sync_all(layer, scene); };
  last.onEntityEnter = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) ice_arrival(layer, scene, e);
    return {};
  };
  last.onEntityLeave = [&layer](Scene&, Entity& e) -> HookResult {
    if (e.isP()) ice_departure(layer, e);
    return {};
  };
  last.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    // A spawn that fails is not tried again.
    if (ice_monster_died(layer, scene) == 2) {
      scene.addM(kLastLayerFinalA, 38, 62);
      scene.addM(kLastLayerFinalB, 52, 62);
    }
    return {};
  };
}

// ---- village outskirts

// The first-visit gift: item (2 money, 4 coupons), count, cell.
struct GroundStack {
  ItemSid item;
  int64_t count;
  int32_t x, y;
};
constexpr GroundStack kFirstVisitGift[] = {
    {2, 1000, 27, 22},    {2, 1000, 28, 22},  {40046, 5, 29, 22}, {30000, 1, 30, 22}, {30228, 1, 31, 22},
    {2, 1000, 25, 23},    {2, 1000, 26, 23},  {4, 10, 30, 23},    {2, 1000, 31, 23},  {30000, 1, 25, 24},
    {4, 10, 26, 24},      {30228, 1, 30, 24}, {40046, 5, 31, 24}, {30000, 1, 25, 25}, {30228, 1, 26, 25},
    {40046, 5, 30, 25},   {2, 1000, 31, 25},  {2, 1000, 25, 26},  {40046, 5, 26, 26}, {4, 10, 27, 26},
    {2, 1000, 28, 26},    {4, 10, 29, 26},    {4, 10, 30, 26},    {40046, 5, 31, 26},
};

void register_village_outskirts(ServerLayer& layer) {
  layer.hooks().gdMapExtension.add(map_named(layer, "qhcw")).onEntityEnter = [](Scene& scene,
                                                                                 Entity& e) -> HookResult {
    const PropId once = value_of(EntityProp::attr_onlyonce_firstscene);
    if (!e.isP() || e.getProps(once) != 0) return {};
    // Only for a player alone in the instance. Ground items count as entities, so the stacks of
    // an earlier gift still lying there keep a later newcomer's gift due (as the rule stands).
    if (scene.getEntityCount() >= 2) return {};
    e.setProps(once, 1);
    e.saveProps(once);
    for (const GroundStack& g : kFirstVisitGift) scene.addI(g.item, g.count, g.x, g.y);
    return {};
  };
}

// ---- star palace

constexpr int32_t kStarLayers = 12;

// Experience factors {a, b} by layer 1 to 12.
struct Factor {
  double a, b;
};
constexpr std::array<Factor, kStarLayers> mhxg_factor = {{{300, 480},
                                                          {400, 584},
                                                          {500, 688},
                                                          {600, 792},
                                                          {700, 896},
                                                          {800, 1000},
                                                          {968, 1164},
                                                          {1027, 1213},
                                                          {1087, 1262},
                                                          {1146, 1312},
                                                          {1206, 1361},
                                                          {1265, 1410}}};

// The instance's layer (1 to 12, written by the world event after the creation); outside that
// range there is no factor row: one error line and nothing.
std::optional<int32_t> star_layer(ServerLayer& layer, Scene& scene, const char* what) {
  const double v = scene.getProps(value_of(SceneProp::mhxg_layer));
  const std::optional<int32_t> n = to_whole<int32_t>(v);
  if (n && *n >= 1 && *n <= kStarLayers) return n;
  layer.server().log_error(std::string("mhxg ") + what + ": instance " + std::to_string(scene.getID()) +
                           " has layer " + number_to_text(v) + ", outside 1..12; nothing paid");
  return std::nullopt;
}

// Arrival experience by rank: the first three arrivals more, everybody after them the same.
double arrival_exp(int32_t n, double rank) {
  if (rank == 1) return n * 1235.0 + 6000;
  if (rank == 2) return n * 800.0 + 4000;
  if (rank == 3) return n * 300.0 + 3000;
  return n * 100.0 + 2000;
}

void register_star_palace(ServerLayer& layer) {
  auto star = std::make_shared<MapHooks>();
  star->onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 10000, -1);
    scene.addTimerEvent(2, 600000, -1);
    return {};
  };
  // Every 10 s and every 10 minutes, every player inside (dead ones too), reason 0, no detail.
  star->onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    const auto n = star_layer(layer, scene, "timer 1");
    if (!n) return {};
    const Factor f = mhxg_factor[*n - 1];
    payout(scene, false, [&](Entity& p) { p.addExp(f.a * p.getLevel() + f.b, 0, 0); });
    return {};
  };
  star->onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    const auto n = star_layer(layer, scene, "timer 2");
    if (!n) return {};
    const Factor f = mhxg_factor[*n - 1];
    payout(scene, false, [&](Entity& p) { p.addExp(f.a * p.getLevel() * 10 + f.b * 11, 0, 0); });
    return {};
  };
  const MapId first = map_named(layer, "mhxg");
  star->onEntityEnter = [&layer, first](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    // Every arrival takes the next index, a re-entry too, and is paid by it again (as the rule
    // stands: leaving and coming back earns the arrival experience once more).
    const double rank = scene.addProps(value_of(SceneProp::mhxg_player_index));
    const auto n = star_layer(layer, scene, "arrival");
    if (!n) return {};
    e.addExp(arrival_exp(*n, rank), value_of(Opcode::mhxglayerreward), *n);
    if (rank < 4 && *n % 3 == 0)
      announce_layers(layer, first, kStarLayers,
                      "玩家[" + e.getName() + "]第" + number_to_text(rank) + "个抵达第" + number_to_text(*n) +
                          "层,获得额外奖励!!!");
    return {};
  };
  for (int32_t k = 0; k < kStarLayers; ++k) layer.hooks().gdMapExtension.set(first + k, star);
}

}  // namespace

void jtbg_time_sync(ServerLayer& layer, Entity& player) {
  if (const std::optional<double> allowance = jtbg_allowance(layer)) time_sync(layer, player, *allowance);
}

void register_ice_and_star_palaces(ServerLayer& layer) {
  register_ice_palace(layer);
  register_village_outskirts(layer);
  register_star_palace(layer);
}

}  // namespace rpg::server
