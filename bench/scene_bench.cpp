// Timer runs and hooks of the map scripts over 200 players, against a plain loop reading one
// property of each player, in the same run: a periodic payout and the top-three ranking, a star
// palace layer's 10-second payout and one wave fortress kill reward, the flag fight's zone payout
// (half of them in the zone) and last man standing's damage pulse, on the layer loaded from the
// shipped content; counters give the time per player. And one wave of the guard defence (30
// attackers placed, each through the map's arrival hook: its side, its march centre drawn and its
// mode), against 30 monsters placed into a map without script; counters give the time per
// attacker. And the siege palace with 200 players of three guilds: one tick of the occupation
// check, and one counted kill (a guild master's, announced, leading the best-killer record),
// per player beside the plain property read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "defs/ids.h"
#include "server/api/hook_table.h"
#include "server/api/hook_tables.h"
#include "server/api/scene_hooks.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"
#include "sim/server.h"

namespace {

constexpr int kPlayers = 200;
constexpr int32_t kScore = 1;  // an entity property the run reads as the score

struct World {
  World() : layer(server) {
    server.controls().set_map_spawns(false);
    scene = &server.open_map(2);
    for (int i = 0; i < kPlayers; ++i) server.add_player().setProps(kScore, i % 17);
  }
  rpg::sim::Server server;
  rpg::server::ServerLayer layer;
  rpg::sim::SimScene* scene = nullptr;
};

void BM_PayoutAndTopThree(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    rpg::server::payout(*w.scene, false, [](rpg::server::Entity& p) { p.addExp(10, 0, 0); });
    auto top = rpg::server::top_three(*w.scene, [](rpg::server::Entity& p) { return p.getProps(kScore); });
    benchmark::DoNotOptimize(top);
  }
  state.counters["per_player"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPlayers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PayoutAndTopThree);

// The loaded layer with 200 players in one new instance of `map`.
struct LoadedWorld {
  explicit LoadedWorld(rpg::server::MapId map) : layer(server, RPG_BENCH_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
    rpg::sim::SimEntity& first = server.add_player({.level = 50});
    server.scene_table().conveyentitytoNewInstance(first, map);
    scene = server.scene(first.scene_id());
    for (int i = 1; i < kPlayers; ++i)
      server.scene_table().conveyentitytoSpecificInstance(server.add_player({.level = 50}), map, scene->getID());
  }
  rpg::sim::Server server;
  rpg::server::ServerLayer layer;
  rpg::sim::SimScene* scene = nullptr;
};

// The loaded layer with the activity map's scene running (its event started) and 200 players
// inside, moved to the cells `place` gives.
struct Activity {
  Activity(const char* event, rpg::server::MapId map, int32_t timer, rpg::server::Cell (*place)(int))
      : layer(server, RPG_BENCH_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
    server.advance(1000000);
    server.start_event(rpg::server::eid(layer, event), server.unix_time() + 86400);
    scene = static_cast<rpg::sim::SimScene*>(server.gdScnMgr().getSceneBySid(map));
    for (int i = 0; i < kPlayers; ++i) {
      rpg::sim::SimEntity& p = server.add_player({.level = 40});
      server.scene_table().conveyentitytoscene(p, map);
      const rpg::server::Cell c = place(i);
      scene->flyEntity(p, c.x, c.y);
      p.combat()->set_vitals(1e12, 100);
    }
    if (const rpg::server::MapHooks* hooks = layer.hooks().gdMapExtension.find(map))
      if (auto it = hooks->onTimerEvent.find(timer); it != hooks->onTimerEvent.end()) handler = it->second;
  }
  // One run of the map's timer.
  void run_timer() { handler(*scene); }
  rpg::sim::Server server;
  rpg::server::ServerLayer layer;
  rpg::sim::SimScene* scene = nullptr;
  std::function<rpg::server::HookResult(rpg::server::Scene&)> handler;
};

void per_player(benchmark::State& state) {
  state.counters["per_player"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPlayers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StarPalaceTick(benchmark::State& state) {
  LoadedWorld w(280);
  w.scene->setProps(rpg::value_of(rpg::SceneProp::mhxg_layer), 7);
  for (auto _ : state)
    benchmark::DoNotOptimize(rpg::server::call(w.layer.hooks().gdMapExtension, 280, &rpg::server::MapHooks::onTimerEvent, 1,
                                               *w.scene));
  per_player(state);
}
BENCHMARK(BM_StarPalaceTick);

void BM_FortressKillReward(benchmark::State& state) {
  LoadedWorld w(1022);
  rpg::server::Entity* monster = nullptr;
  w.scene->forEachEntityM([&](rpg::server::Entity& m) { monster = monster ? monster : &m; });
  for (auto _ : state)
    benchmark::DoNotOptimize(
        rpg::server::call(w.layer.hooks().gdMapExtension, 1022, &rpg::server::MapHooks::onEntityReward, *w.scene, *monster));
  per_player(state);
}
BENCHMARK(BM_FortressKillReward);

void BM_FlagZonePayout(benchmark::State& state) {
  Activity a("hhzdz", 201, 2, [](int i) { return i % 2 ? rpg::server::Cell{55, 41} : rpg::server::Cell{20, 70}; });
  for (auto _ : state) a.run_timer();
  per_player(state);
}
BENCHMARK(BM_FlagZonePayout);

void BM_LastManPulse(benchmark::State& state) {
  Activity a("zszb", 220, 3, [](int i) { return rpg::server::Cell{static_cast<double>(i % 50), 28}; });
  for (auto _ : state) a.run_timer();
  per_player(state);
}
BENCHMARK(BM_LastManPulse);

// The loaded layer during a Saturday siege, with 200 players of level 60 in the siege palace, of
// the guilds 1, 2 and 3 in turn; the first is his guild's master.
struct SiegePalace {
  SiegePalace() : layer(server, RPG_BENCH_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
    server.controls().set_beginday(10);
    server.set_local_time(2027, 3, 6, 20, 0);  // a Saturday
    for (rpg::server::GuildId g = 1; g <= 3; ++g) server.add_guild(g, "guild");
    server.start_event(rpg::server::eid(layer, "gcz"), server.unix_time() + 86400);
    scene = static_cast<rpg::sim::SimScene*>(server.gdScnMgr().getSceneBySid(kPalace));
    for (int i = 0; i < kPlayers; ++i) {
      rpg::sim::SimEntity& p = server.add_player({.level = 60});
      server.join_guild(p, *server.guild(i % 3 + 1));
      server.scene_table().conveyentitytoscene(p, kPalace);
      players.push_back(&p);
    }
    players[0]->setProps(rpg::value_of(rpg::EntityProp::attr_guild_post), rpg::value_of(rpg::GuildProp::post_master));
  }
  static constexpr rpg::server::MapId kPalace = 181;
  rpg::sim::Server server;
  rpg::server::ServerLayer layer;
  rpg::sim::SimScene* scene = nullptr;
  std::vector<rpg::sim::SimEntity*> players;
};

void BM_SiegeOccupationCheck(benchmark::State& state) {
  SiegePalace w;
  for (auto _ : state)
    benchmark::DoNotOptimize(rpg::server::call(w.layer.hooks().gdMapExtension, SiegePalace::kPalace,
                                               &rpg::server::MapHooks::onTimerEvent, 2, *w.scene));
  per_player(state);
}
BENCHMARK(BM_SiegeOccupationCheck);

void BM_SiegeCountedKill(benchmark::State& state) {
  SiegePalace w;
  rpg::sim::SimEntity& victim = *w.players[1];
  victim.set_killer(w.players[0]->getID());
  int64_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rpg::server::call(w.layer.hooks().gdMapExtension, SiegePalace::kPalace,
                                               &rpg::server::MapHooks::onEntityDie, *w.scene, victim));
    if (++n % 4096 == 0) w.server.journal().clear();  // the announcements and pushes pile up
  }
  per_player(state);
}
BENCHMARK(BM_SiegeCountedKill);

void BM_ReadOnePropertyEach(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    double sum = 0;
    w.scene->forEachEntityP([&](rpg::server::Entity& p) { sum += p.getProps(kScore); });
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_player"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPlayers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadOnePropertyEach);

constexpr int kWave = 30;
constexpr rpg::server::MapId kDefence = 1008;

// The loaded layer with one player in a new guard defence instance; `plain` is map 2.
struct Defence {
  Defence() : layer(server, RPG_BENCH_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
    rpg::sim::SimEntity& p = server.add_player();
    server.scene_table().conveyentitytoNewInstance(p, kDefence);
    scene = server.scene(p.scene_id());
    plain = &server.open_map(2);
  }
  // Removes every monster but the guards, outside the timing.
  void clear(rpg::sim::SimScene& s) {
    s.forEachEntityM([&](rpg::server::Entity& m) {
      if (m.getStaticID() != 1036) s.rmvEntity(m.getID());
    });
  }
  rpg::sim::Server server;
  rpg::server::ServerLayer layer;
  rpg::sim::SimScene* scene = nullptr;
  rpg::sim::SimScene* plain = nullptr;
};

void BM_GuardWave(benchmark::State& state) {
  Defence d;
  const rpg::server::MapHooks* entry = d.layer.hooks().gdMapExtension.find(kDefence);
  const auto it = entry ? entry->onTimerEvent.find(1) : decltype(entry->onTimerEvent)::const_iterator{};
  if (!entry || it == entry->onTimerEvent.end()) {
    state.SkipWithError("the guard defence has no wave timer");
    return;
  }
  const auto& wave = it->second;
  const rpg::server::PropId counter = rpg::value_of(rpg::SceneProp::mlsd_monster_wave);
  for (auto _ : state) {
    d.scene->setProps(counter, 0);  // the first wave: 30 of the first kind
    benchmark::DoNotOptimize(wave(*d.scene));
    state.PauseTiming();
    d.clear(*d.scene);
    state.ResumeTiming();
  }
  state.counters["per_attacker"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWave, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GuardWave);

void BM_GuardWaveReference(benchmark::State& state) {
  Defence d;
  for (auto _ : state) {
    for (int i = 0; i < kWave; ++i) benchmark::DoNotOptimize(d.plain->addM(1035, 16, 61));
    state.PauseTiming();
    d.clear(*d.plain);
    state.ResumeTiming();
  }
  state.counters["per_attacker"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWave, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GuardWaveReference);

}  // namespace
