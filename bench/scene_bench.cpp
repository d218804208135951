// One timer run of a map script over 200 players: a periodic payout and the top-three ranking,
// against a plain loop reading one property of each player, in the same run. Counters give the
// time per player.
#include <benchmark/benchmark.h>

#include <cstdint>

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

}  // namespace
