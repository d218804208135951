// getProps / setProps / addProps on the stand-in server: the calls rules make on every hook.
#include <benchmark/benchmark.h>

#include "sim/server.h"

namespace {

using rpg::sim::Server;

// Reads of properties a player holds, spread over a realistic number of ids.
void BM_EntityGetProps(benchmark::State& state) {
  Server server;
  rpg::sim::SimEntity& p = server.add_player();
  const auto ids = static_cast<int32_t>(state.range(0));
  for (int32_t id = 1; id <= ids; ++id) p.setProps(id, id);
  int32_t id = 1;
  double sum = 0;
  for (auto _ : state) {
    sum += p.getProps(id);
    if (++id > ids) id = 1;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EntityGetProps)->Arg(16)->Arg(256);

void BM_EntityGetPropsNeverSet(benchmark::State& state) {
  Server server;
  rpg::sim::SimEntity& p = server.add_player();
  double sum = 0;
  for (auto _ : state) sum += p.getProps(1252);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EntityGetPropsNeverSet);

void BM_EntitySetProps(benchmark::State& state) {
  Server server;
  rpg::sim::SimEntity& p = server.add_player();
  double v = 0;
  for (auto _ : state) p.setProps(1252, v += 1);
  benchmark::ClobberMemory();
}
BENCHMARK(BM_EntitySetProps);

// Through the interface, as a rule sees it.
void BM_EntityAddPropsVirtual(benchmark::State& state) {
  Server server;
  rpg::server::Entity& p = server.add_player();
  for (auto _ : state) benchmark::DoNotOptimize(p.addProps(1252, 1));
}
BENCHMARK(BM_EntityAddPropsVirtual);

void BM_SceneGetSetProps(benchmark::State& state) {
  Server server;
  rpg::server::Scene& s = server.open_map(3);
  for (auto _ : state) {
    s.setProps(1204, s.getProps(1204) + 1);
    benchmark::DoNotOptimize(s.getProps(1203));
  }
}
BENCHMARK(BM_SceneGetSetProps);

}  // namespace
