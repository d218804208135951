// Hook dispatch: look an entry up by id and call its hook, as the server does for every item
// use, timer run, arrival and skill check.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/link.h"
#include "sim/server.h"

namespace {

using rpg::server::call;
using rpg::server::has_hook;
using rpg::server::HookResult;
using rpg::server::ItemHooks;
using rpg::server::MapHooks;
using rpg::server::MonsterHooks;

// As many map ids as the item table has items (418), a few sharing one entry as the layered
// maps do; every entry has an empty `isskillallow` unless `with_hook`.
rpg::server::HookTables make_tables(bool with_hook) {
  rpg::server::HookTables t;
  auto layered = std::make_shared<MapHooks>();
  for (int64_t id = 280; id <= 291; ++id) t.gdMapExtension.set(id, layered);
  for (int64_t id = 30000; id < 30406; ++id) t.gdMapExtension.add(id);
  if (with_hook) {
    for (int64_t id : t.gdMapExtension.ids())
      if (auto* e = t.gdMapExtension.edit(id)) e->isskillallow = [](int32_t) { return HookResult(); };
  }
  return t;
}

std::vector<int32_t> probe_ids() {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < 64; ++i) ids.push_back(30000 + (i * 97) % 406);
  return ids;
}

void BM_DispatchEmptyHook(benchmark::State& state) {
  auto tables = make_tables(false);
  auto ids = probe_ids();
  size_t i = 0;
  for (auto _ : state) {
    int32_t id = ids[i++ & 63];
    benchmark::DoNotOptimize(call(tables.gdMapExtension, id, &MapHooks::isskillallow, id));
  }
}
BENCHMARK(BM_DispatchEmptyHook);

void BM_DispatchPresentHook(benchmark::State& state) {
  auto tables = make_tables(true);
  auto ids = probe_ids();
  size_t i = 0;
  for (auto _ : state) {
    int32_t id = ids[i++ & 63];
    benchmark::DoNotOptimize(call(tables.gdMapExtension, id, &MapHooks::isskillallow, id));
  }
}
BENCHMARK(BM_DispatchPresentHook);

void BM_DispatchAbsentEntry(benchmark::State& state) {
  auto tables = make_tables(true);
  int32_t id = 99999;
  for (auto _ : state) {
    benchmark::DoNotOptimize(call(tables.gdMapExtension, id, &MapHooks::isskillallow, id));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DispatchAbsentEntry);

// A hook with an answer other than a code (the damage a monster takes instead).
void BM_DispatchValueHook(benchmark::State& state) {
  rpg::server::HookTables tables;
  tables.gdMonsterExtension.add(2016).onAttacked = [](double, double, double holy) { return 1 + holy; };
  tables.gdMonsterExtension.add(2017).onAttacked = [](double, double, double holy) { return 1 + holy; };
  double damage = 250;
  for (auto _ : state) {
    auto applied = call(tables.gdMonsterExtension, 2016, &MonsterHooks::onAttacked, damage, damage, 3.0);
    benchmark::DoNotOptimize(applied);
  }
}
BENCHMARK(BM_DispatchValueHook);

// The host's call through the tables the server layer attached: the instance's map id, the
// lookup, the call.
void BM_DispatchThroughLayer(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.hooks().gdMapExtension.add(2).onTimerEvent[1] = [](rpg::server::Scene&) { return HookResult(); };
  rpg::server::Scene& scene = server.open_map(2);
  const rpg::server::HookTables& tables = *server.hook_tables();
  for (auto _ : state) {
    call(tables.gdMapExtension, scene.getStaticID(), &MapHooks::onTimerEvent, 1, scene);
    benchmark::DoNotOptimize(call(tables.gdMapExtension, scene.getStaticID(), &MapHooks::isskillallow, 101));
  }
}
BENCHMARK(BM_DispatchThroughLayer);

// An item use as the host makes it: whether the entry has `onUse`, then its `onUse`.
void BM_ItemUseThroughLayer(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  for (int32_t sid = 30000; sid < 30406; ++sid)
    layer.hooks().gdItemExtension.add(sid).onUse = [](rpg::server::Entity&, double, int64_t) { return HookResult(); };
  rpg::server::Entity& player = server.add_player();
  const rpg::server::HookTables& tables = *server.hook_tables();
  auto ids = probe_ids();
  size_t i = 0;
  for (auto _ : state) {
    const int32_t sid = ids[i++ & 63];
    if (has_hook(tables.gdItemExtension, sid, &ItemHooks::onUse))
      benchmark::DoNotOptimize(call(tables.gdItemExtension, sid, &ItemHooks::onUse, player, 0, 1));
  }
}
BENCHMARK(BM_ItemUseThroughLayer);


// One firework used on the stand-in server with the real layer: the client entry, `onUse` in the
// main city (the blessing tree, the `item_use` message), the removal. Each run puts the firework
// into the bag first (kept as it is, no grant). The stand-in's journal is cleared as it goes;
// its ledger grows, hence the fixed count.
void BM_FireworkUse(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  rpg::sim::PlayerSpec spec;
  spec.level = 40;
  spec.map = 3;
  rpg::sim::SimEntity& p = server.add_player(spec);
  int64_t n = 0;
  for (auto _ : state) {
    const rpg::server::ItemIid iid = p.keep_in_bag(30150, 1)->getIID();
    benchmark::DoNotOptimize(server.input().client_use_item(p, iid));
    if ((++n & 1023) == 0) server.journal().clear();
  }
}
BENCHMARK(BM_FireworkUse)->Iterations(200000);

// The same use end to end through the linked stand-ins: the client's request enters through the
// server's entry, the `item_use` message reaches `FuncHandler` (the fireworks' "ui_notify") and
// the removal arrives as "msg_change". The journal and the client's records are cleared as it
// goes; the ledger grows, hence the fixed count.
void BM_FireworkUseLinked(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  rpg::sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  rpg::sim::PlayerSpec spec;
  spec.level = 40;
  spec.map = 3;
  rpg::sim::SimEntity& p = server.add_player(spec);
  rpg::sim::PlayerLink link(server, client, p);
  client.set_scene("has_enter_scene", 1);
  int64_t n = 0;
  for (auto _ : state) {
    const rpg::server::ItemIid iid = p.keep_in_bag(30150, 1)->getIID();
    benchmark::DoNotOptimize(link.use_item(iid));
    if ((++n & 1023) == 0) {
      server.journal().clear();
      client.clear_records();
    }
  }
}
BENCHMARK(BM_FireworkUseLinked)->Iterations(200000);

// One `player_setting` message from a client: set, save, sync and the appearance change.
void BM_PlayerSettingMessage(benchmark::State& state) {
  rpg::sim::Server server;
  rpg::server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  rpg::sim::SimEntity& p = server.add_player();
  const rpg::Value prop(rpg::value_of(rpg::EntityProp::attr_hideFashion));
  const int32_t id = rpg::value_of(rpg::FuncProp::player_setting);
  int64_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(server.input().client_func_msg(p.getGlobalID(), id, prop, rpg::Value(n & 1)));
    if ((++n & 1023) == 0) server.journal().clear();
  }
}
BENCHMARK(BM_PlayerSettingMessage);

}  // namespace
