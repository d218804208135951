/*
 * Fills the `gdMapExtension` entries of the instance and race maps and holds the helpers for boss
 * fights. The sides table is read when an entity enters, and `extend_sided_map` puts a map's own
 * steps behind that rule. Boss phases are polled: a repeating timer leads to `run_phase`, which
 * reads the health of the boss whose id sits in a scene property. The race maps keep their
 * progress in scene properties too, and `mls_time_sync` picks its end time by `mls_begin_state`.
 */
#include "server/scenes/instance_frame.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/whole.h"
#include "design/events/events.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

// Sides of an instance map: whether its monsters get sides at all, the monsters on the players'
// side, and those on a side of their own (with `pk_FactionMOnly`).
struct SideRow {
  std::string_view map;
  // When false, only players get a side on the map; monsters keep what they had and both lists go
  // unread.
  bool monsters;
  std::initializer_list<int32_t> players_side;
  std::initializer_list<int32_t> own_side;
};
constexpr std::initializer_list<int32_t> kNone = {};
const SideRow kSides[] = {
    {"syld", false, kNone, kNone},
    {"mlsd", true, {1036, 1066, 1067}, kNone},
    {"sz", true, {1087, 1088, 1089}, kNone},
    {"gjd", true, {1087, 1088, 1089}, {1097}},
    {"wzsx", true, {1087, 1088, 1089}, kNone},
};

bool among(std::initializer_list<int32_t> ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The race skills: the only ones the race maps allow.
constexpr std::array<int32_t, 9> kRaceSkills = {2031, 2032, 2033, 2040, 2041, 2042, 2043, 2044, 2045};

HookResult race_skill(int32_t skill) {
  return std::find(kRaceSkills.begin(), kRaceSkills.end(), skill) != kRaceSkills.end() ? Error::Success
                                                                                      : Error::Combat_InvalidSkill;
}

// The start line of `qssmc`: x 30 to 58 on rows 66 and 67.
void start_line(Scene& scene, bool block) {
  for (int32_t y : {66, 67})
    for (int32_t x = 30; x <= 58; ++x) {
      if (block) scene.addBlock(x, y, 0x8000);
      else scene.rmvBlock(x, y, 0x8000);
    }
}

// What both race maps set on load.
void race_limits(ServerLayer& layer, Scene& scene) {
  scene.setProps(value_of(SceneProp::prop_scene_skill_limit), eid(layer, "mls"));
  scene.setProps(value_of(SceneProp::prop_scene_dog_limit_in), 1);
  scene.setProps(value_of(SceneProp::prop_scene_pet_limit_in), 1);
}

constexpr ItemSid kMirrorToken = 84024;
constexpr ItemSid kMiningTool = 70174;
constexpr int32_t kPickupBuff = 10100;

// With no monsters at all the answer is false, which the mirror trial takes as cleared.
bool any_monster_alive(Scene& scene) {
  bool alive = false;
  scene.forEachEntityM([&](Entity& m) { alive = alive || m.isAlive(); });
  return alive;
}

// The main quest of the mirror trial back to the start: progress dropped, available again.
void reset_main_quest(ServerLayer& layer, Entity& player, bool send_back) {
  const auto& q = layer.server().constants().Quest;
  Quest* quest = player.getQuest(q.line_Main);
  if (quest) {
    player.deleteQuest(*quest);
    quest->setState(q.state_Available);
  }
  // The leave hook passes false, because that player is already on the way out.
  if (send_back) layer.server().scene_table().conveyBack(player);
  if (quest) player.updateQuest(*quest);
}

const SideRow* side_row(std::string_view map) {
  for (const SideRow& row : kSides)
    if (row.map == map) return &row;
  return nullptr;
}

}  // namespace

void give_instance_side(std::string_view map, Entity& e) {
  const SideRow* r = side_row(map);
  if (!r) return;
  if (e.isP()) {
    set_side(e, EntityProp::pk_Faction, kPlayersSide);
  } else if (e.isM() && r->monsters) {
    // On `gjd`, monster 1097 gets `pk_FactionMOnly` with side 102, 1087 gets `pk_Faction` with
    // 100, and an unlisted id falls to the attackers, 101.
    const int32_t sid = e.getStaticID();
    if (among(r->own_side, sid)) set_side(e, EntityProp::pk_FactionMOnly, kOwnSide);
    else set_side(e, EntityProp::pk_Faction, among(r->players_side, sid) ? kPlayersSide : kAttackersSide);
  }
}

void register_instance_sides(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  for (const SideRow& row : kSides) {
    // The view points at a literal of the table, so the copy in the hook stays valid after the
    // loop.
    const std::string_view map = row.map;
    maps.add(map_named(layer, map)).onEntityEnter = [map](Scene&, Entity& e) -> HookResult {
      give_instance_side(map, e);
      return {};
    };
  }
}

MapHooks& extend_sided_map(ServerLayer& layer, std::string_view map,
                           std::function<void(ServerLayer&, Scene&, Entity&)> then) {
  auto& maps = layer.hooks().gdMapExtension;
  const MapId id = map_named(layer, map);
  // An existing entry is reused, since adding the map again would replace it and drop the hooks
  // already set on it.
  MapHooks* entry = maps.find(id);
  if (!entry) entry = &maps.add(id);
  // This assignment replaces the earlier enter hook, so the side has to be given again here. `map`
  // is kept as a view: the caller's text must outlive the hook, as a literal does.
  entry->onEntityEnter = [&layer, map, then = std::move(then)](Scene& scene, Entity& e) -> HookResult {
    give_instance_side(map, e);
    if (then) then(layer, scene, e);
    return {};
  };
  return *entry;
}

Entity* kept_entity(Scene& scene, PropId prop) {
  const std::optional<EntityId> id = to_whole<EntityId>(scene.getProps(prop));
  return id && *id != 0 ? scene.getEntity(*id) : nullptr;
}

std::optional<double> health_percent(ServerLayer& layer, Scene& scene, PropId boss) {
  Entity* m = kept_entity(scene, boss);
  CombatSys* c = m ? m->getCombatSys() : nullptr;
  if (!c) return std::nullopt;
  const auto& k = layer.server().constants().Combat;
  const double max = c->getProps(k.prop_HPMax);
  // Guards the division: a maximum of 0 or less gives no percent, so no phase starts on it.
  // Otherwise 300 of 1200 gives 25.
  if (max <= 0) return std::nullopt;
  return c->getProps(k.prop_HP) * 100 / max;
}

void arm_phase(Scene& scene, int32_t timer) { scene.addTimerEvent(timer, 2000, -1); }

bool run_phase(ServerLayer& layer, Scene& scene, PropId boss, int32_t timer, const std::function<bool(double)>& met,
               int32_t next, const std::function<void(Scene&, Entity& boss)>& enter) {
  const auto pct = health_percent(layer, scene, boss);
  // If `met` asks for less than 50, a boss at 600 of 1000 gives 60 and the timer stays armed for
  // the next look.
  if (!pct || !met(*pct)) return false;
  // A percent came back, so the id was found a moment ago. `met` must not remove the boss, because
  // the pointer is used below without a check.
  Entity* m = kept_entity(scene, boss);
  // The old timer goes before the next is armed, so passing the same number for both re-arms it
  // instead of losing it. `enter` runs last and can still change the timers.
  scene.rmvTimerEvent(timer);
  if (next != 0) arm_phase(scene, next);
  if (enter) enter(scene, *m);
  return true;
}

void mls_time_sync(ServerLayer& layer, Scene& scene, Entity* player) {
  ServerHost& host = layer.server();
  const int64_t now = host.unix_time();
  double left = 0;
  if (scene.getProps(value_of(SceneProp::mls_begin_state)) != 0) {
    const auto stop = host.Event().getStopTime(eid(layer, "mls"));
    left = stop ? static_cast<double>(*stop - now) : 0;
  } else {
    // The wait end is an absolute time in seconds: a player arriving 50 s after the load sees 180
    // − 50 = 130.
    left = scene.getProps(value_of(SceneProp::mls_wait_end_time)) - static_cast<double>(now);
  }
  const PropId remain = value_of(SceneProp::scene_time_remain);
  scene.setProps(remain, left);
  if (player) player->syncSceneProps(remain);
  else scene.syncProps(remain);
}

void register_race_and_small_instances(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  const PropId state = value_of(SceneProp::mls_begin_state);

  // The race start: a three-minute wait behind the blocked start line.
  MapHooks& start = maps.add(map_named(layer, "qssmc"));
  start.onLoad = [&layer](Scene& scene) -> HookResult {
    race_limits(layer, scene);
    // Seconds here, milliseconds below: this 180 and timer 1's 180000 are the same wait and must
    // change together, or the time shown no longer matches the opening of the line.
    scene.setProps(value_of(SceneProp::mls_wait_end_time), static_cast<double>(layer.server().unix_time() + 180));
    // Each notice fires at the wait minus the time it announces: timer 2 at 60 s leaves 120, timer
    // 4 at 150 s leaves 30. A changed time needs its text in `kCountdown` changed too.
    for (auto [timer, ms] : {std::pair{2, 60000}, {3, 120000}, {4, 150000}, {5, 160000}, {6, 170000}, {1, 180000}})
      scene.addTimerEvent(timer, ms);
    start_line(scene, true);
    return {};
  };
  struct Countdown {
    int32_t timer;
    std::string_view text;
  };
  static constexpr Countdown kCountdown[] = {{2, "比赛将在两分钟后开始!!!"},
                                             {3, "比赛将在一分钟后开始!!!"},
                                             {4, "比赛将在30秒后开始!!!"},
                                             {5, "比赛将在20秒后开始!!!"},
                                             {6, "比赛将在10秒后开始!!!"}};
  for (const Countdown& c : kCountdown) {
    const std::string_view text = c.text;
    start.onTimerEvent[c.timer] = [text](Scene& scene) -> HookResult {
      scene.syncFloatMessage(text);
      return {};
    };
  }
  start.onTimerEvent[1] = [&layer, state](Scene& scene) -> HookResult {
    // Must come before the time sync, which would otherwise still count to the end of the wait.
    scene.setProps(state, 1);
    scene.syncProps(state);
    mls_time_sync(layer, scene);
    start_line(scene, false);
    scene.syncFloatMessage("比赛开始!!!");
    return {};
  };
  start.onEntityEnter = [&layer, state](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    // No faction is passed, so the faction id the player came with stays as it was.
    set_side(e, EntityProp::pk_Any);
    scene.syncProps(state);
    mls_time_sync(layer, scene, &e);
    return {};
  };
  start.onEntityLeave = [](Scene&, Entity&) -> HookResult { return {}; };
  start.isskillallow = race_skill;

  // The race finish: running from its creation; a death there revives at the start.
  MapHooks& finish = maps.add(map_named(layer, "zdsmc"));
  finish.onLoad = [&layer, state](Scene& scene) -> HookResult {
    race_limits(layer, scene);
    // Set on load, so the time sync here counts to the stop time of `mls`; this map sets no wait
    // end.
    scene.setProps(state, 1);
    return {};
  };
  finish.onEntityEnter = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    set_side(e, EntityProp::pk_Any);
    mls_time_sync(layer, scene, &e);
    return {};
  };
  finish.isskillallow = race_skill;
  finish.onSafeRevive = [&layer](Entity& player, Scene&, const Value&) -> HookResult {
    in_map_revive(player);
    layer.server().scene_table().conveyentitytoscene(player, map_named(layer, "qssmc"));
    return Error::Success;
  };

  // The quest mirror: clear the monsters; 2 s after the last one the trial is passed.
  MapHooks& mirror = maps.add(map_named(layer, "yxshg"));
  mirror.onEntityEnter = [](Scene&, Entity&) -> HookResult { return {}; };
  mirror.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isM()) {
      // Relies on the monster that just died no longer reading as alive; otherwise the last death
      // would not end the trial.
      if (any_monster_alive(scene)) return {};
      scene.forEachEntityP([&](Entity& p) {
        p.rmvItemAllBySid(kMirrorToken, 10);
        scene.addTimerEvent(1, 2000);
      });
    } else if (e.isP()) {
      e.rmvItemAllBySid(kMirrorToken, 10);
      reset_main_quest(layer, e, true);
    }
    return {};
  };
  mirror.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    const auto& q = layer.server().constants().Quest;
    scene.forEachEntityP([&](Entity& p) {
      Quest* quest = p.getQuest(q.line_Main);
      if (quest) quest->setState(q.state_Finished);
      layer.server().scene_table().conveyBack(p);
      if (quest) p.updateQuest(*quest);
    });
    return {};
  };
  mirror.onEntityLeave = [&layer](Scene& scene, Entity& e) -> HookResult {
    // Leaving with monsters alive gives the trial up. Once they are all dead nothing is reset, so
    // players sent back by timer 1 keep the finished quest.
    if (!e.isP() || !any_monster_alive(scene)) return {};
    e.rmvItemAllBySid(kMirrorToken, 10);
    reset_main_quest(layer, e, false);
    return {};
  };

  // Small dungeons.
  maps.add(map_named(layer, "wngm"));
  // One entry serves both maps, so a hook changed on it changes for both.
  auto drop_buff = std::make_shared<MapHooks>();
  drop_buff->onEntityLeave = [](Scene&, Entity& e) -> HookResult {
    if (e.isP()) e.rmvGene(kPickupBuff);
    return {};
  };
  maps.set({map_named(layer, "cyxg"), map_named(layer, "cymy")}, drop_buff);
  MapHooks& mine = maps.add(map_named(layer, "bkdk"));
  mine.onLoad = [](Scene& scene) -> HookResult {
    // 900000 ms is 15 minutes; timer 1 then closes the scene.
    scene.addTimerEvent(1, 900000);
    return {};
  };
  mine.onTimerEvent[1] = [](Scene& scene) -> HookResult {
    scene.close();
    return {};
  };
  mine.onEntityLeave = [](Scene&, Entity& e) -> HookResult {
    e.rmvItemAllBySid(kMiningTool, 10);
    return {};
  };
}

}  // namespace rpg::server
