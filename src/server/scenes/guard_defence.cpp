// The guard defence `mlsd`: three guards against twenty waves of attackers that come every minute
// and march on the temple's centre; the instance is destroyed 5 s after the last guard falls.
#include <array>
#include <iterator>
#include <string>

#include "server/api/server_host.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/scene_frame.h"
#include "table/value.h"

namespace rpg::server {

namespace {

constexpr int32_t kGuard = 1036, kLowPower = 1066, kHighPower = 1067, kSplitter = 1037, kSplitOffspring = 1035;
constexpr double kLastWave = 20;
constexpr int64_t kWaveMs = 60000;

// The three guards: their cells and the scene properties that keep them, in order.
struct GuardSlot {
  Cell cell;
  SceneProp prop;
};
constexpr std::array<GuardSlot, 3> kGuards = {{{{54, 65}, SceneProp::mlsd_guard1},
                                               {{61, 57}, SceneProp::mlsd_guard2},
                                               {{61, 64}, SceneProp::mlsd_guard3}}};

// The attacker kinds in spawn order, the spawn cells, and each wave's attackers per kind.
constexpr std::array<int32_t, 5> mlsd_monster_id = {1035, 1039, 1037, 1060, 1038};
constexpr std::array<Cell, 3> mlsd_positions = {{{16, 61}, {37, 39}, {59, 17}}};
constexpr std::array<std::array<int32_t, 5>, 20> mlsd_monsters = {{
    {30, 0, 0, 0, 0}, {28, 8, 0, 0, 0},  {26, 4, 0, 0, 0},  {24, 6, 0, 0, 0},  {22, 8, 0, 0, 0},
    {20, 10, 0, 0, 0}, {19, 10, 1, 0, 0}, {17, 12, 1, 0, 0}, {15, 14, 1, 0, 0}, {10, 16, 2, 2, 0},
    {8, 17, 2, 3, 0},  {6, 17, 2, 5, 0},  {3, 18, 2, 7, 0},  {1, 20, 2, 7, 0},  {0, 19, 3, 8, 0},
    {0, 16, 4, 10, 0}, {0, 13, 5, 12, 0}, {0, 10, 5, 15, 0}, {0, 5, 7, 17, 1},  {0, 0, 15, 10, 5},
}};

PropId sp(SceneProp p) { return value_of(p); }
PropId ep(EntityProp p) { return value_of(p); }

bool on_players_side(int32_t sid) { return sid == kGuard || sid == kLowPower || sid == kHighPower; }

// The next wave: every attacker of each kind at a spawn cell drawn for it. After wave 20 the
// counter still rises once and nothing more comes; nothing ends the defence then.
void next_wave(ServerLayer& layer, Scene& scene) {
  const PropId wave_prop = sp(SceneProp::mlsd_monster_wave);
  const double wave = scene.addProps(wave_prop, 1);
  scene.syncProps(wave_prop);
  if (wave > kLastWave || wave < 1) return;
  const auto& counts = mlsd_monsters[static_cast<size_t>(wave) - 1];
  for (size_t kind = 0; kind < mlsd_monster_id.size(); ++kind)
    for (int32_t n = 0; n < counts[kind]; ++n) {
      const Cell at = mlsd_positions[static_cast<size_t>(draw_between(layer.server(), 1, 3)) - 1];
      scene.addM(mlsd_monster_id[kind], at.x, at.y);
    }
  scene.syncFloatMessage("第" + number_to_text(wave) + "波怪物开始进攻了!");
  scene.addTimerEvent(1, kWaveMs);
}

// The guard watch: each guard below 25 % is warned about once, in guard order.
void mlsd_check_guard(ServerLayer& layer, Scene& scene) {
  for (const GuardSlot& g : kGuards) {
    const PropId prop = sp(g.prop);
    if (scene.getProps(prop) == 0) continue;
    const auto pct = health_percent(layer, scene, prop);
    if (!pct || !(*pct < 25)) continue;
    scene.syncFloatMessage("守卫生命值低于25%了，请速速前去保护!");
    scene.setProps(prop, 0);
  }
}

}  // namespace

void register_guard_defence(ServerLayer& layer) {
  MapHooks& map = extend_sided_map(layer, "mlsd", [](ServerLayer& l, Scene& scene, Entity& e) {
    if (e.isM() && !on_players_side(e.getStaticID())) {
      e.setProps(ep(EntityProp::attr_m_center_x), static_cast<double>(draw_between(l.server(), 58, 60)));
      e.setProps(ep(EntityProp::attr_m_center_y), static_cast<double>(draw_between(l.server(), 58, 62)));
      e.setProps(ep(EntityProp::attr_mode), value_of(EntityProp::emm_MarchingAggressive));
    } else if (e.isP()) {
      scene.syncProps(sp(SceneProp::mlsd_monster_wave));
      scene.syncProps(sp(SceneProp::mlsd_defencer_count));
    }
  });
  map.onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 5000);
    // The count is the guards actually placed, so that the last one's death ends the defence.
    double placed = 0;
    for (const GuardSlot& g : kGuards) {
      Entity* guard = scene.addM(kGuard, g.cell.x, g.cell.y);
      scene.setProps(sp(g.prop), guard ? static_cast<double>(guard->getID()) : 0);
      if (guard) ++placed;
    }
    scene.setProps(sp(SceneProp::mlsd_defencer_count), placed);
    scene.addTimerEvent(2, 2000, -1);
    return {};
  };
  map.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    next_wave(layer, scene);
    return {};
  };
  map.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    mlsd_check_guard(layer, scene);
    return {};
  };
  map.onTimerEvent[3] = [](Scene& scene) -> HookResult {
    scene.close();
    return {};
  };
  map.onEntityDie = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    switch (e.getStaticID()) {
      case kGuard: {
        const PropId count = sp(SceneProp::mlsd_defencer_count);
        const double left = scene.getProps(count) - 1;
        scene.setProps(count, left);
        scene.syncProps(count);
        if (left <= 0) {
          scene.syncFloatMessage("守卫全部被杀死, 行动失败, 神殿将在5秒之后被摧毁!");
          scene.addTimerEvent(3, 5000);
        } else {
          scene.syncFloatMessage("又一个守卫倒下了...注意保护守卫!");
        }
        break;
      }
      case kSplitter: {
        const Cell at = e.getPosition();
        for (double dx : {-3, -2, -1, 1, 2, 3}) scene.addM(kSplitOffspring, at.x + dx, at.y);
        break;
      }
      case kLowPower:
        scene.addProps(sp(SceneProp::mlsd_lowpowcnt), -1);
        break;
      case kHighPower:
        scene.addProps(sp(SceneProp::mlsd_highpowcnt), -1);
        break;
      default:
        break;
    }
    return {};
  };
}

std::vector<int64_t> guard_defence_monsters() {
  std::vector<int64_t> ids = {kGuard, kLowPower, kHighPower, kSplitOffspring};
  ids.insert(ids.end(), std::begin(mlsd_monster_id), std::end(mlsd_monster_id));
  return ids;
}

}  // namespace rpg::server
