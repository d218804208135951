// Reading the whole content tree, and the client start-up end to end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/startup/startup.h"
#include "core/loader.h"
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

}  // namespace
