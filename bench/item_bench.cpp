// The exp jade's `onAddExp`, which the server calls on every experience gain of every player
// who carries a jade: one call through the layer's tables, beside an empty hook of the same
// table dispatched the same way, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "defs/ids.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace {

using rpg::server::call;
using rpg::server::ItemHooks;

constexpr rpg::server::ItemSid kJade = 30067;  // rate 1.5, capacity 6000000
constexpr rpg::server::ItemSid kEmpty = 39999;

void BM_JadeAddExp(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  rpg::sim::SimEntity& p = server.add_player();
  p.addBindItem(kJade, 1);
  rpg::server::ItemInstance& jade = *p.getItemLastAdd();
  const rpg::server::PropId store = rpg::value_of(rpg::ItemProp::Item_ExpStore);
  const rpg::server::HookTables& tables = *server.hook_tables();
  int64_t n = 0;
  for (auto _ : state) {
    // Emptied now and then, so that the jade keeps storing rather than overflowing.
    if ((++n & 4095) == 0) jade.setProps(store, 0);
    benchmark::DoNotOptimize(call(tables.gdItemExtension, kJade, &ItemHooks::onAddExp, jade, 7.0));
  }
}
BENCHMARK(BM_JadeAddExp);

void BM_EmptyAddExpDispatch(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  layer.hooks().gdItemExtension.add(kEmpty).onAddExp = [](rpg::server::ItemInstance&, double) { return 0.0; };
  rpg::sim::SimEntity& p = server.add_player();
  p.addBindItem(kJade, 1);
  rpg::server::ItemInstance& item = *p.getItemLastAdd();
  const rpg::server::HookTables& tables = *server.hook_tables();
  for (auto _ : state)
    benchmark::DoNotOptimize(call(tables.gdItemExtension, kEmpty, &ItemHooks::onAddExp, item, 7.0));
}
BENCHMARK(BM_EmptyAddExpDispatch);

}  // namespace
