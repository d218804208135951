// Applying one activity patch (20407, the soul-stone activity: eleven events, eleven names, seven
// reward rows, its list and text row) over the client tables as the start-up loaded them, beside
// copying the same rows into empty tables as the reference. Both run in the same process on the
// same started client.
#include <benchmark/benchmark.h>

#include <functional>

#include "design/activity/activity_patches.h"
#include "sim/client.h"

namespace {

constexpr int64_t kOpenId = 20407;

rpg::sim::Client& started() {
  static rpg::sim::Client* client = [] {
    auto* c = new rpg::sim::Client(RPG_BENCH_CONTENT);
    c->start();
    return c;
  }();
  return *client;
}

rpg::Value copy_of(rpg::Env& env, const rpg::Value& v) {
  if (!v.is_table()) return v;
  rpg::TableRef to = env.make_table();
  v.as_table().visit([&](const rpg::Value& k, const rpg::Value& m) { to->raw_set(k, copy_of(env, m)); });
  return rpg::Value(std::move(to));
}

// One application per iteration: each removes what the one before stored and stores it again.
void BM_ApplyPatch(benchmark::State& state) {
  rpg::sim::Client& client = started();
  const std::function<void()> update = rpg::design::GetUpdateFunction(client.layer(), rpg::Value(kOpenId));
  for (auto _ : state) update();
  benchmark::DoNotOptimize(client.env().table("gdEventData"));
}
BENCHMARK(BM_ApplyPatch)->Unit(benchmark::kMicrosecond);

// The reference: the patch's events, names, reward rows, list and text row copied into five new
// empty tables.
void BM_CopyRowsIntoEmptyTables(benchmark::State& state) {
  rpg::sim::Client& client = started();
  rpg::Env& env = client.env();
  const rpg::Table& patch = env.table(rpg::design::kActivityCfgPatch)->get(kOpenId).as_table();
  for (auto _ : state) {
    rpg::TableRef events = env.make_table(), abbrs = env.make_table(), rewards = env.make_table(),
                  lists = env.make_table(), texts = env.make_table();
    patch.get("events").as_table().visit(
        [&](const rpg::Value& k, const rpg::Value& v) { events->set(k, copy_of(env, v)); });
    patch.get("abbrs").as_table().visit([&](const rpg::Value& k, const rpg::Value& v) { abbrs->set(k, v); });
    patch.get("rewards").as_table().visit(
        [&](const rpg::Value& k, const rpg::Value& v) { rewards->set(k, copy_of(env, v)); });
    lists->set(rpg::Value(kOpenId), copy_of(env, patch.get("list")));
    texts->set(patch.get("textid"), copy_of(env, patch.get("text")));
    benchmark::DoNotOptimize(events);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_CopyRowsIntoEmptyTables)->Unit(benchmark::kMicrosecond);

}  // namespace
