// Reading the whole content tree, the client start-up end to end, and the items' load check
// apart from the reading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/startup/startup.h"
#include "core/loader.h"
#include "design/items/items.h"
#include "load_bench_catalogue.h"
#include "sim/client.h"
#include "table/text.h"

namespace {

void BM_ReadContentTree(benchmark::State& state) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(RPG_BENCH_CONTENT))
    if (e.is_regular_file() && e.path().extension() == ".lua")
      files.emplace_back(e.path().string(), rpg::read_file(e.path()));
  size_t bytes = 0;
  for (auto _ : state) {
    rpg::Env env;
    for (const auto& [name, text] : files) {
      rpg::run_text(text, name, env);
      bytes += text.size();
    }
    benchmark::DoNotOptimize(env);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ReadContentTree)->Unit(benchmark::kMicrosecond);

void BM_MainInitialize(benchmark::State& state) {
  for (auto _ : state) {
    rpg::sim::Client client(RPG_BENCH_CONTENT);
    client.start();
    benchmark::DoNotOptimize(client.env());
  }
}
BENCHMARK(BM_MainInitialize)->Unit(benchmark::kMicrosecond);

// The items' load check (the C++ step of data/item_data) over the synthetic catalogue, read
// once beforehand: the step's own cost, which `client-start` pays beside reading the file. At
// 100,000 rows the rows are far beyond the cache, as they are when the step runs at start-up.
void BM_ItemDataCheck(benchmark::State& state) {
  rpg::sim::Client client(RPG_BENCH_CONTENT);
  const int64_t rows = state.range(0);
  rpg::run_text(rpg::bench::catalogue_header() + rpg::bench::catalogue_rows(1000000, rows), "catalogue",
                client.layer().env());
  for (auto _ : state) rpg::design::step_item_data(client.layer());
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ItemDataCheck)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
