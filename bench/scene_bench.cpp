// One timer run of a map script over 200 players: a periodic payout and the top-three ranking,
// against a plain loop reading one property of each player, in the same run. Counters give the
// time per player. And one wave of the guard defence (30 attackers placed, each through the map's
// arrival hook: its side, its march centre drawn and its mode), against 30 monsters placed into a
// map without script; counters give the time per attacker.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "defs/ids.h"
#include "server/api/hook_table.h"
#include "server/hooks/server_layer.h"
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
