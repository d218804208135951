// The content steps of the client's data list (the C++ checks and derived tables that run after
// each design module's text), run again on a started client: the item catalogue's step alone,
// and every data-list step in load order.
#include <benchmark/benchmark.h>

#include <vector>

#include "client/client_layer.h"
#include "client/startup/client_modules.h"
#include "sim/client.h"

namespace {

using rpg::client::ClientModule;

std::vector<const ClientModule*> data_steps(std::string_view only = {}) {
  std::vector<const ClientModule*> out;
  for (const ClientModule& m : rpg::client::client_modules())
    if (m.step && m.group.list == rpg::client::StartList::Data && (only.empty() || m.path == only))
      out.push_back(&m);
  return out;
}

void run_steps(benchmark::State& state, std::string_view only) {
  rpg::sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  const std::vector<const ClientModule*> steps = data_steps(only);
  for (auto _ : state)
    for (const ClientModule* m : steps) m->step(client.layer());
}

void BM_ItemDataStep(benchmark::State& state) { run_steps(state, "data/item_data"); }
BENCHMARK(BM_ItemDataStep)->Unit(benchmark::kMicrosecond);

void BM_DataListSteps(benchmark::State& state) { run_steps(state, {}); }
BENCHMARK(BM_DataListSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
