// The boss dungeons: `mjfy` (a drawn first boss, then a second boss at each other death), `msfy`
// (four monsters at four cells in a shuffled order) and the row `sz` → `gjd` → `wzsx`, whose
// last two run their bosses through phase timers.
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>
#include <utility>

#include "server/api/server_host.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

PropId sp(SceneProp p) { return value_of(p); }
PropId ep(EntityProp p) { return value_of(p); }

constexpr std::array<int32_t, 3> kMjfyFirstBosses = {1040, 1041, 1042};
constexpr int32_t kMjfySecondBoss = 1043;
constexpr Cell kMjfyFirstCell{57, 62}, kMjfySecondCell{36, 91};

constexpr std::array<int32_t, 4> kMsfyMonsters = {1079, 1080, 1081, 1083};
constexpr std::array<Cell, 4> kMsfyCells = {{{26, 37}, {27, 102}, {92, 103}, {96, 33}}};

constexpr int32_t kDungeonState = 50900;
constexpr int32_t kHunter = 1088, kGreatSummon = 1089;
constexpr int32_t kSzBoss = 1084, kGjdBoss = 1085, kWzsxBoss = 1086;
constexpr Cell kSzBossCell{78, 44}, gjd_boss_position{68, 31}, kWzsxBossCell{62, 61};
constexpr int32_t kPiglet = 1097, kClone = 1096, kTrueForm = 1098;
constexpr int32_t kSummonTimer = 20;

// Clone offsets from the boss's cell at the summon.
constexpr std::array<Cell, 6> kCloneOffsets = {{{3, 0}, {-3, 0}, {-2, -2}, {-2, 2}, {2, -2}, {2, 2}}};

// One phase of a boss fight: its timer, the health percent at or below which it is entered, the
// timer it hands over to (0: none), its announcement and what it does to the boss.
struct Phase {
  int32_t timer;
  double at_or_below;
  int32_t next;
  std::string_view text;
  void (*enter)(ServerLayer& layer, Scene& scene, Entity& boss);
};

void add_percent(ServerLayer& layer, Entity& boss, std::initializer_list<int32_t> codes, double percent) {
  CombatSys* c = boss.getCombatSys();
  if (!c) return;
  const auto& cb = layer.server().constants().Combat;
  for (int32_t code : codes) c->addProps(cb.prop_End + code, percent * cb.PercentToInt);
}

void frenzy(ServerLayer& layer, Entity& boss) {
  boss.addEffect(layer.server().constants().Effect.effect_violent);
}

constexpr std::array<Phase, 3> kGjdPhases = {{
    {1, 99, 2, "当心, 不要被Boss抓住!", nullptr},
    {2, 90, 3, "Boss开始召唤小乳猪了!",
     [](ServerLayer&, Scene& scene, Entity&) { scene.addTimerEvent(kSummonTimer, 5000, -1); }},
    {3, 10, 0, "Boss进入疯狂状态了, 不要被他追上!",
     [](ServerLayer& layer, Scene& scene, Entity& boss) {
       scene.rmvTimerEvent(kSummonTimer);
       boss.setProps(ep(EntityProp::attr_mode), value_of(EntityProp::emm_Aggressive));
       boss.setProps(ep(EntityProp::attr_m_default_skill), 1001);
       boss.setProps(ep(EntityProp::attr_m_default_skill_distance), 1);
       frenzy(layer, boss);
     }},
}};

constexpr std::array<Phase, 4> kWzsxPhases = {{
    {1, 99, 2, "Boss身上似乎存在防御结界!", nullptr},
    {2, 80, 3, "Boss的防御结界被打破了, 开始召唤分身!",
     [](ServerLayer& layer, Scene& scene, Entity& boss) {
       scene.addTimerEvent(kSummonTimer, 3000, -1);
       const auto& cb = layer.server().constants().Combat;
       add_percent(layer, boss, {cb.prop_PDEF_Min, cb.prop_PDEF_Max, cb.prop_MDEF_Min, cb.prop_MDEF_Max}, -26);
     }},
    {3, 50, 4, "Boss从沉睡中苏醒过来了!",
     [](ServerLayer&, Scene& scene, Entity& boss) {
       scene.rmvTimerEvent(kSummonTimer);
       boss.setProps(ep(EntityProp::attr_mode), value_of(EntityProp::emm_Aggressive));
     }},
    {4, 10, 0, "Boss进入狂暴状态了!",
     [](ServerLayer& layer, Scene&, Entity& boss) {
       const auto& cb = layer.server().constants().Combat;
       add_percent(layer, boss, {cb.prop_PATK_Max, cb.prop_PATK_Min}, 300);
       frenzy(layer, boss);
     }},
}};

template <size_t N>
void register_phases(ServerLayer& layer, MapHooks& map, const std::array<Phase, N>& phases) {
  for (const Phase& phase : phases) {
    const Phase* p = &phase;
    map.onTimerEvent[p->timer] = [&layer, p](Scene& scene) -> HookResult {
      run_phase(
          layer, scene, sp(SceneProp::xmfb_bossid), p->timer, [p](double pct) { return pct <= p->at_or_below; },
          p->next, [&layer, p](Scene& s, Entity& boss) {
            s.syncFloatMessage(p->text);
            if (p->enter) p->enter(layer, s, boss);
          });
      return {};
    };
  }
}

// Places the row's boss and keeps its entity id (0 when it could not be placed).
void place_boss(Scene& scene, int32_t boss, Cell at) {
  Entity* m = scene.addM(boss, at.x, at.y);
  scene.setProps(sp(SceneProp::xmfb_bossid), m ? static_cast<double>(m->getID()) : 0);
}

// The deaths counted in the row: the boss of `sz` and `gjd` (`flag_boss`) opens the way on; the
// NPCs' hunters free their places, and in `wzsx` the great summons theirs.
void count_row_death(Scene& scene, Entity& e, int32_t flag_boss, bool great_summons) {
  const int32_t sid = e.getStaticID();
  if (sid == flag_boss) scene.setProps(sp(SceneProp::xmfb_already_killed_boss), 1);
  else if (sid == kHunter) scene.addProps(sp(SceneProp::xmfb_already_summon_liemo), -1);
  else if (sid == kGreatSummon && great_summons) scene.addProps(sp(SceneProp::xmfb_already_summon_liemohead), -1);
}

// One of the row's maps: sides and the dungeon state on arrival, the boss at load, and the
// deaths every map of the row counts (its boss sets the flag in `sz` and `gjd`).
MapHooks& row_map(ServerLayer& layer, std::string_view name, int32_t boss, Cell at, bool phases, bool flags) {
  MapHooks& map = extend_sided_map(layer, name, [](ServerLayer&, Scene&, Entity& e) {
    if (e.isP()) e.addGene(kDungeonState);
  });
  map.onLoad = [boss, at, phases](Scene& scene) -> HookResult {
    place_boss(scene, boss, at);
    if (phases) arm_phase(scene, 1);
    return {};
  };
  map.onEntityDie = [flag_boss = flags ? boss : 0, flags](Scene& scene, Entity& e) -> HookResult {
    if (e.isM()) count_row_death(scene, e, flag_boss, !flags);
    return {};
  };
  return map;
}

void register_mjfy_msfy(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  MapHooks& mjfy = maps.add(map_named(layer, "mjfy"));
  mjfy.onLoad = [&layer](Scene& scene) -> HookResult {
    const int32_t boss = kMjfyFirstBosses[static_cast<size_t>(draw_between(layer.server(), 1, 3)) - 1];
    scene.addM(boss, kMjfyFirstCell.x, kMjfyFirstCell.y);
    scene.setProps(sp(SceneProp::mjfy_now_bossid), boss);
    return {};
  };
  // Kept as designed: every death of a monster other than the second boss brings one more.
  mjfy.onEntityDie = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM() || e.getStaticID() == kMjfySecondBoss) return {};
    scene.addM(kMjfySecondBoss, kMjfySecondCell.x, kMjfySecondCell.y);
    scene.setProps(sp(SceneProp::mjfy_now_bossid), kMjfySecondBoss);
    return {};
  };

  maps.add(map_named(layer, "msfy")).onLoad = [&layer](Scene& scene) -> HookResult {
    std::array<int32_t, 4> order = kMsfyMonsters;
    for (int i = 0; i < 4; ++i) {
      const auto a = static_cast<size_t>(draw_between(layer.server(), 1, 4)) - 1;
      const auto b = static_cast<size_t>(draw_between(layer.server(), 1, 4)) - 1;
      if (a != b) std::swap(order[a], order[b]);
    }
    for (size_t i = 0; i < order.size(); ++i) scene.addM(order[i], kMsfyCells[i].x, kMsfyCells[i].y);
    return {};
  };
}

}  // namespace

void register_boss_phase_dungeons(ServerLayer& layer) {
  register_mjfy_msfy(layer);

  row_map(layer, "sz", kSzBoss, kSzBossCell, false, true);

  MapHooks& gjd = row_map(layer, "gjd", kGjdBoss, gjd_boss_position, true, true);
  register_phases(layer, gjd, kGjdPhases);
  // Eight piglets on the circle around the boss's place, tracking the boss; then every 60 s.
  gjd.onTimerEvent[kSummonTimer] = [](Scene& scene) -> HookResult {
    Entity* boss = kept_entity(scene, sp(SceneProp::xmfb_bossid));
    if (!boss) return {};
    for (int i = 1; i <= 8; ++i) {
      const double angle = (22.5 + 45.0 * i) * std::numbers::pi / 180;
      Entity* piglet = scene.addM(kPiglet, gjd_boss_position.x + 10 * std::sin(angle),
                                  gjd_boss_position.y + 10 * std::cos(angle));
      if (!piglet) continue;
      piglet->setProps(ep(EntityProp::attr_target_eid), static_cast<double>(boss->getID()));
      piglet->setState(value_of(EntityProp::gst_Tracking));
    }
    scene.resetTimerEvent(kSummonTimer, 60000, -1);
    return {};
  };

  MapHooks& wzsx = row_map(layer, "wzsx", kWzsxBoss, kWzsxBossCell, true, false);
  register_phases(layer, wzsx, kWzsxPhases);
  // Six clones around the boss's cell; then every 30 s.
  wzsx.onTimerEvent[kSummonTimer] = [](Scene& scene) -> HookResult {
    Entity* boss = kept_entity(scene, sp(SceneProp::xmfb_bossid));
    if (!boss) return {};
    const Cell at = boss->getPosition();
    for (const Cell& d : kCloneOffsets) scene.addM(kClone, at.x + d.x, at.y + d.y);
    scene.resetTimerEvent(kSummonTimer, 30000, -1);
    return {};
  };
  // The last map of the row: its own deaths beside the row's counts.
  wzsx.onEntityDie = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    switch (e.getStaticID()) {
      case kClone:
        if (Entity* boss = kept_entity(scene, sp(SceneProp::xmfb_bossid)))
          if (CombatSys* c = boss->getCombatSys()) c->updateHP(-90000);
        break;
      case kWzsxBoss: {
        // The last map of the row: its boss sets no flag; its true form comes at every death.
        scene.syncFloatMessage("小心, 牛魔的真身正慢慢苏醒过来......");
        const Cell at = e.getPosition();
        scene.addM(kTrueForm, at.x, at.y);
        break;
      }
      default:
        count_row_death(scene, e, 0, true);
        break;
    }
    return {};
  };
}

std::vector<int64_t> boss_phase_monsters() {
  std::vector<int64_t> ids(std::begin(kMjfyFirstBosses), std::end(kMjfyFirstBosses));
  ids.insert(ids.end(), std::begin(kMsfyMonsters), std::end(kMsfyMonsters));
  for (int64_t id : {kMjfySecondBoss, kSzBoss, kGjdBoss, kWzsxBoss, kPiglet, kClone, kTrueForm, kHunter, kGreatSummon})
    ids.push_back(id);
  return ids;
}

}  // namespace rpg::server
