// The twin-boss fusion of map 9999 (two linked bosses pulled together at 70, 50 and 25 % health,
// fused when still close 10 s later), the five elements `wxly` (element bosses watched by element
// guards that turn into the next element) and the reborn temple `zssd` (three waves; kills give
// rebirth points).
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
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

PropId sp(SceneProp p) { return value_of(p); }
PropId ep(EntityProp p) { return value_of(p); }

// --- twin bosses

constexpr MapId kTwinMap = 9999;
// Static ids: `kTwin` is spawned twice, `kFused` replaces both after a fusion, and `kSoulLink` is
// the gene that each twin gets at load.
constexpr int32_t kTwin = 2200, kFused = 2201, kSoulLink = 20200;
constexpr Cell kTwin1Cell{30, 61}, kTwin2Cell{62, 61};
// Timer 1 looks at the twins' health every `kWatchMs`; `kFusionMs` is the time players have after
// a pull to drag the twins apart before timer 2 measures the distance.
constexpr int64_t kWatchMs = 2000, kFusionMs = 10000;

// The pull steps in order: the flag that marks a step done, its threshold (below), and the flags
// it sets.
struct PullStep {
  SceneProp flag;
  double below;
  // An initializer_list does not own its elements. The lists in `kPullSteps` live as long as that
  // namespace-scope table, but a row filled from a temporary list inside a function would dangle.
  std::initializer_list<SceneProp> sets;
};
// Rows must stay sorted from the highest threshold down, because the watch stops at the first row
// whose flag is unset. Each row also sets the flags of the rows above it.
const PullStep kPullSteps[] = {
    {SceneProp::tdfb_has70per, 70, {SceneProp::tdfb_has70per}},
    {SceneProp::tdfb_has50per, 50, {SceneProp::tdfb_has70per, SceneProp::tdfb_has50per}},
    {SceneProp::tdfb_has25per, 25, {SceneProp::tdfb_has70per, SceneProp::tdfb_has50per, SceneProp::tdfb_has25per}},
};

// The twin with less current HP is pulled to the other (a tie pulls the second).
void pull(ServerLayer& layer, Scene& scene, Entity& first, Entity& second) {
  const bool first_pulled = first.getCombatSys()->getHP() < second.getCombatSys()->getHP();
  Entity& pulled = first_pulled ? first : second;
  Entity& stays = first_pulled ? second : first;
  ServerHost& host = layer.server();
  const Cell at = stays.getPosition();
  // The patrol point is moved along with the body, up to 3 cells around the twin that stays; the
  // landing point is drawn closer, up to 1 cell away on each axis. Landing this close means the
  // pair fuses unless someone separates them.
  pulled.setProps(ep(EntityProp::attr_m_last_patrol_x), at.x + static_cast<double>(draw_between(host, -3, 3)));
  pulled.setProps(ep(EntityProp::attr_m_last_patrol_y), at.y + static_cast<double>(draw_between(host, -3, 3)));
  const double fx = at.x + static_cast<double>(draw_between(host, -1, 1));
  const double fy = at.y + static_cast<double>(draw_between(host, -1, 1));
  scene.flyEntity(pulled, fx, fy);
  scene.syncFloatMessage(stays.getName() + "召唤了" + pulled.getName());
}

// Two timers take turns. Timer 1 watches health until it triggers a pull, then removes itself and
// starts timer 2; timer 2 either fuses the twins or starts timer 1 again. The step flags in the
// scene properties carry the progress between them.
void register_twin_bosses(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(kTwinMap);
  map.onLoad = [](Scene& scene) -> HookResult {
    Entity* a = scene.addM(kTwin, kTwin1Cell.x, kTwin1Cell.y);
    Entity* b = scene.addM(kTwin, kTwin2Cell.x, kTwin2Cell.y);
    // A twin that could not be spawned is stored as id 0. The return below then leaves out the
    // link, the gene and the watch timer, so a lone twin is never pulled.
    scene.setProps(sp(SceneProp::tdfb_boss1id), a ? static_cast<double>(a->getID()) : 0);
    scene.setProps(sp(SceneProp::tdfb_boss2id), b ? static_cast<double>(b->getID()) : 0);
    if (!a || !b) return {};
    a->setProps(ep(EntityProp::attr_link_entity), static_cast<double>(b->getID()));
    b->setProps(ep(EntityProp::attr_link_entity), static_cast<double>(a->getID()));
    a->addGene(kSoulLink);
    b->addGene(kSoulLink);
    scene.addTimerEvent(1, kWatchMs, -1);
    return {};
  };
  // The pull check: the first step not yet done decides the run.
  map.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    Entity* a = kept_entity(scene, sp(SceneProp::tdfb_boss1id));
    Entity* b = kept_entity(scene, sp(SceneProp::tdfb_boss2id));
    // With one twin gone there is nothing left to pull, so the watch ends for good: timer 2 does
    // not restart it without both twins either.
    if (!a || !b || !a->getCombatSys() || !b->getCombatSys()) {
      scene.rmvTimerEvent(1);
      return {};
    }
    const auto pa = health_percent(layer, scene, sp(SceneProp::tdfb_boss1id));
    const auto pb = health_percent(layer, scene, sp(SceneProp::tdfb_boss2id));
    // Only the first undone step is tested per tick, hence the `break` even when nothing was
    // pulled. If a twin drops from 100 % to 20 % between two ticks, this tick does the 70 step
    // only; the 50 and 25 steps follow one by one after each failed fusion. Once all three flags
    // are set, the loop passes over every row and the ticks do nothing.
    for (const PullStep& step : kPullSteps) {
      if (scene.getProps(sp(step.flag)) != 0) continue;
      // One twin below the threshold is enough, and the comparison is strict: 65 % and 90 %
      // trigger the 70 step, while 70 % and 90 % do not. A twin whose percentage is unavailable
      // does not count.
      if ((pa && *pa < step.below) || (pb && *pb < step.below)) {
        for (SceneProp f : step.sets) scene.setProps(sp(f), 1);
        pull(layer, scene, *a, *b);
        // The watch is stopped for the whole fusion delay, so a second threshold crossed meanwhile
        // cannot start another pull before the distance is checked.
        scene.rmvTimerEvent(1);
        scene.addTimerEvent(2, kFusionMs);
      }
      break;
    }
    return {};
  };
  // The fusion check: still within 3 cells on both axes, the twins become one.
  map.onTimerEvent[2] = [](Scene& scene) -> HookResult {
    Entity* a = kept_entity(scene, sp(SceneProp::tdfb_boss1id));
    Entity* b = kept_entity(scene, sp(SceneProp::tdfb_boss2id));
    if (!a || !b) return {};
    // Cells and message text are taken before the removals below, since neither entity may be used
    // once it has left the scene. A twin at (30, 61) fuses with one at (33, 58), but not with one
    // at (34, 61).
    const Cell ca = a->getPosition(), cb = b->getPosition();
    if (std::abs(ca.x - cb.x) <= 3 && std::abs(ca.y - cb.y) <= 3) {
      const std::string text = a->getName() + "和" + b->getName() + "融合了！";
      scene.rmvEntity(a->getID());
      scene.rmvEntity(b->getID());
      scene.addM(kFused, ca.x, ca.y);
      scene.syncFloatMessage(text);
    } else {
      // The flag of the finished step stays set, so the restarted watch waits for the next lower
      // threshold. After a fusion neither timer is started again.
      scene.addTimerEvent(1, kWatchMs, -1);
    }
    return {};
  };
  map.onEntityEnter = [](Scene&, Entity&) -> HookResult { return {}; };
  map.onEntityDie = [](Scene&, Entity&) -> HookResult { return {}; };
}

// --- five elements

constexpr std::array<int32_t, 5> wxly_element_monster = {1068, 1069, 1070, 1071, 1072};
// This list runs parallel to the guard list: the same index means the same element, so 1070 and
// 1075 are both element 3. Reordering one list alone breaks the cycle and the weakening rule.
constexpr std::array<int32_t, 5> wxly_element_boss = {1073, 1074, 1075, 1076, 1077};
constexpr int32_t kFinalBoss = 1078;
constexpr Cell kElementBossCell{29, 45};
constexpr std::array<Cell, 5> kGuardCells = {{{29, 18}, {45, 37}, {43, 64}, {14, 64}, {14, 37}}};
constexpr double kBossesBeforeFinal = 5;
constexpr double kWeakening = 0.2;

// The element (1..5) of a monster in one of the element lists; nothing otherwise.
std::optional<size_t> element_of(const std::array<int32_t, 5>& list, int32_t sid) {
  // The result is one-based, so callers subtract 1 before indexing: 1074 in the boss list is at
  // index 1 and gives element 2. A boss id looked up in the guard list gives nothing.
  const auto it = std::find(list.begin(), list.end(), sid);
  if (it == list.end()) return std::nullopt;
  return static_cast<size_t>(it - list.begin()) + 1;
}
// Steps around the cycle: 1 gives 2, 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
size_t successor(size_t element) { return element % 5 + 1; }

// The next element boss with a fresh guard of each element, at shuffled cells. `dead` is the
// element of the boss just killed, nothing at load (then the element is drawn).
void wxly_refresh_next_boss(ServerLayer& layer, Scene& scene, std::optional<size_t> dead) {
  // Guards left from the previous boss go first; otherwise they would add to the five new ones and
  // the count of exactly five in `wxly_refresh_next_monster` could not be met.
  scene.forEachEntityM([&](Entity& m) {
    if (element_of(wxly_element_monster, m.getStaticID())) scene.rmvEntity(m.getID());
  });
  ServerHost& host = layer.server();
  const size_t element = dead ? successor(*dead) : static_cast<size_t>(draw_between(host, 1, 5));
  scene.addM(wxly_element_boss[element - 1], kElementBossCell.x, kElementBossCell.y);
  // Swapping entries in a copy keeps it a permutation, so every cell still gets exactly one guard.
  // A draw of two equal indices simply leaves the order alone.
  std::array<Cell, 5> cells = kGuardCells;
  for (int i = 0; i < 5; ++i) {
    const auto a = static_cast<size_t>(draw_between(host, 1, 5)) - 1;
    const auto b = static_cast<size_t>(draw_between(host, 1, 5)) - 1;
    if (a != b) std::swap(cells[a], cells[b]);
  }
  for (size_t k = 0; k < 5; ++k) scene.addM(wxly_element_monster[k], cells[k].x, cells[k].y);
}

// A dead guard turns into the guard of the next element; five guards of the element before the
// boss's cut its attacks to a fifth. Kept as designed: the cut compounds each time it comes.
void wxly_refresh_next_monster(ServerLayer& layer, Scene& scene, Entity& dead, size_t element) {
  // The replacement is added and the dead guard removed before the count below, so that the count
  // sees the new guard and not the old one. `dead` must not be used after its removal.
  const Cell at = dead.getPosition();
  scene.addM(wxly_element_monster[successor(element) - 1], at.x, at.y);
  scene.rmvEntity(dead.getID());

  int guards = 0;
  std::optional<size_t> shared;
  bool mixed = false;
  scene.forEachEntityM([&](Entity& m) {
    const auto e = element_of(wxly_element_monster, m.getStaticID());
    if (!e) return;
    ++guards;
    // Comparing each guard with the one before it is enough: if no neighbouring pair differs, all
    // are the same element.
    if (shared && *shared != *e) mixed = true;
    shared = e;
  });
  if (guards != 5 || mixed || !shared) return;
  // Example: starting from one guard of each element, ten kills bring all to element 3 (two on
  // guard 1, one on guard 2, four on guard 4, three on guard 5). The boss weakened is then element
  // 4, id 1076. If a different boss is on the map, nothing is cut and no message appears.
  const int32_t weak_boss = wxly_element_boss[successor(*shared) - 1];
  const auto& cb = layer.server().constants().Combat;
  bool cut = false;
  scene.forEachEntityM([&](Entity& m) {
    if (m.getStaticID() != weak_boss) return;
    CombatSys* c = m.getCombatSys();
    if (!c) return;
    for (int32_t code : {cb.prop_PATK_Min, cb.prop_PATK_Max, cb.prop_MATK_Min, cb.prop_MATK_Max})
      c->setProps(code, c->getProps(code) * kWeakening);
    cut = true;
  });
  if (cut) scene.syncFloatMessage("五行克制被成功激活, 炼狱魔王被大大削弱!");
}

void register_five_elements(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "wxly"));
  map.onLoad = [&layer](Scene& scene) -> HookResult {
    wxly_refresh_next_boss(layer, scene, std::nullopt);
    return {};
  };
  map.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    const int32_t sid = e.getStaticID();
    if (const auto boss = element_of(wxly_element_boss, sid)) {
      const PropId cnt = sp(SceneProp::wxly_boss_kill_cnt);
      const double killed = scene.addProps(cnt, 1);
      scene.syncProps(cnt);
      // Kills one to four bring the next boss in the cycle; the fifth brings the final boss where
      // the last one fell. A run that starts at element 4 goes 4, 5, 1, 2, 3, so each element
      // comes once. The guards are not cleared for the final boss, and its own death matches
      // neither list.
      if (killed >= kBossesBeforeFinal) {
        scene.syncFloatMessage("沉睡几千年的魔尊慢慢苏醒过来......");
        const Cell at = e.getPosition();
        scene.addM(kFinalBoss, at.x, at.y);
      } else {
        wxly_refresh_next_boss(layer, scene, boss);
      }
    } else if (const auto guard = element_of(wxly_element_monster, sid)) {
      wxly_refresh_next_monster(layer, scene, e, *guard);
    }
    return {};
  };
}

// --- reborn temple

constexpr int32_t kTempleMonster = 1061;
constexpr int kTempleWaveSize = 10;
constexpr double kRebirthPointsPerKill = 5;

void zssd_refresh(ServerLayer& layer, Scene& scene) {
  for (int i = 0; i < kTempleWaveSize; ++i) {
    // Drawn into locals because C++ leaves the evaluation order of call arguments open; this way x
    // is always drawn before y.
    const auto x = static_cast<double>(draw_between(layer.server(), 19, 28));
    const auto y = static_cast<double>(draw_between(layer.server(), 31, 37));
    scene.addM(kTempleMonster, x, y);
  }
}

// The wave property counts the waves after the one at load: 1 is the second wave, 2 the third and
// last. Both timers are removed at 2, so neither can call this again.
void zssd_refresh_next(ServerLayer& layer, Scene& scene) {
  const PropId wave = sp(SceneProp::zssd_monster_wave);
  layer.server().log_info("wave = " + number_to_text(scene.getProps(wave)));
  const double now = scene.addProps(wave, 1);
  scene.syncProps(wave);
  if (now >= 2) {
    scene.rmvTimerEvent(1);
    scene.rmvTimerEvent(2);
    scene.syncFloatMessage("最后一波怪物刷新了");
  } else {
    scene.syncFloatMessage("又一大波怪物刷新了");
  }
  zssd_refresh(layer, scene);
}

void register_reborn_temple(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "zssd"));
  map.onLoad = [&layer](Scene& scene) -> HookResult {
    zssd_refresh(layer, scene);
    // Timer 1 brings the next wave after five minutes even if monsters remain; timer 2 brings it
    // as soon as the map is empty. Clearing early does not restart timer 1: a first wave cleared
    // at 290 s brings the second at once, and timer 1 adds the third at 300 s. The first wave is
    // spawned before either timer starts.
    scene.addTimerEvent(1, 300000, 5);
    scene.addTimerEvent(2, 2000, -1);
    return {};
  };
  map.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    zssd_refresh_next(layer, scene);
    return {};
  };
  map.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    if (scene.getEntityMCount() == 0) zssd_refresh_next(layer, scene);
    return {};
  };
  map.onEntityEnter = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    // The counters are otherwise synced only when they change, so a player who enters mid-run
    // needs the current values here.
    scene.syncProps(sp(SceneProp::zssd_monster_wave));
    scene.syncProps(sp(SceneProp::zssd_kill_count));
    return {};
  };
  map.onEntityDie = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    Entity* credited = e.getCombatKiller();
    // A kill by a dog or pet belongs to its owner, who may be absent; the next line checks for
    // that. Deaths not credited to a player add neither to the kill count nor to the points, so
    // three waves of ten give at most 150 points in total.
    if (credited && (credited->isDog() || credited->isPet())) credited = credited->getOwner();
    if (!credited || !credited->isP()) return {};
    const PropId kills = sp(SceneProp::zssd_kill_count);
    scene.addProps(kills, 1);
    scene.syncProps(kills);
    const PropId points = ep(EntityProp::attr_rebornrqeitem);
    credited->addProps(points, kRebirthPointsPerKill);
    credited->syncProps(points);
    return {};
  };
  // Kept as designed: the points are saved only when the player leaves.
  map.onEntityLeave = [](Scene&, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    const PropId points = ep(EntityProp::attr_rebornrqeitem);
    e.saveProps(points);
    e.syncProps(points);
    return {};
  };
}

}  // namespace

// The handlers capture `layer` by reference, so the layer has to outlive the hooks registered
// here.
void register_twin_bosses_elements_and_temple(ServerLayer& layer) {
  register_twin_bosses(layer);
  register_five_elements(layer);
  register_reborn_temple(layer);
}

// Lists the static ids of the monsters spawned by the three maps, widened to 64 bits. It is kept
// by hand: a new monster constant above must be added here too.
std::vector<int64_t> twin_elements_temple_monsters() {
  std::vector<int64_t> ids(std::begin(wxly_element_monster), std::end(wxly_element_monster));
  ids.insert(ids.end(), std::begin(wxly_element_boss), std::end(wxly_element_boss));
  for (int64_t id : {kTwin, kFused, kFinalBoss, kTempleMonster}) ids.push_back(id);
  return ids;
}

}  // namespace rpg::server
