// Every hook an entry of the layer's hook tables names reaches the host: registered into a real
// server layer, it runs when the stand-in server dispatches it through the tables it holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/api/hook_tables.h"
#include "server/api/skill_builder.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg {
namespace {

using server::HookTables;

// A builder that takes every step and does nothing with it.
class NullBuilder final : public server::SkillBuilder {
 public:
  // These overrides are empty because the builder is only an argument for the skill `onLoad` row.
  // The class has to be concrete so an object of it can be passed, and no hook in this test calls
  // a step.
  void setSkillExeCheck(int32_t, int32_t) override {}
  void setSkillExeDamageAttack(int32_t, int32_t, double) override {}
  void setSkillExeDamageStable(int32_t, double, double) override {}
  void setSkillExeDamageZSBase(int32_t) override {}
  void setSkillExeDamageDefend(int32_t, int32_t) override {}
  void setSkillExeHideDamage(int32_t) override {}
  void setSkillExeDamageLifePercent(int32_t, double) override {}
  void setSkillExeDamageEnd(int32_t) override {}
  void setSkillExeGrayName(int32_t) override {}
  void setSkillExeSpeedSlow(int32_t) override {}
  void setSkillExeScript(int32_t) override {}
  void setSkillExeBuff(int32_t, int32_t) override {}
  void setSkillExeCollide(int32_t, double) override {}
  void setSkillExeBlink(int32_t, double) override {}
  void setSkillExeCleanCD(int32_t, int32_t) override {}
};

// Makes `fn` a hook that marks `hit` and answers the empty answer of its kind.
template <class R, class... P>
void mark(std::function<R(P...)>& fn, bool& hit) {
  // The flag is captured by reference, so the hook may run only while that `bool` lives. The test
  // loop keeps to this by emptying the tables at the start of each round, before the previous
  // round's hook could be called with its flag gone.
  fn = [&hit](P...) {
    hit = true;
    // `R()` is the value-initialised answer, for example false for a hook that answers `bool`, so
    // one template serves hooks with different answer types.
    return R();
  };
}
// Overload for hooks that stand alone in the tables. The signature is deduced from the wrapped
// function type, a plain function is marked by the overload above, and the result is moved into
// the hook.
template <class R, class... P>
void mark(server::LoneHook<std::function<R(P...)>>& hook, bool& hit) {
  std::function<R(P...)> fn;
  mark(fn, hit);
  hook = std::move(fn);
}

// One row of the test. `put` and `fire` have to name the same table, key and hook, which is why
// the helpers below build both from one set of arguments. `name` is what a failure prints.
struct Reach {
  std::string name;
  std::function<void(HookTables&, bool& hit)> put;  // registers the marking hook
  std::function<void(sim::Server&)> fire;           // the host's dispatch of that hook
};

// A hook of the entry under `key`.
template <auto Table, auto Hook, class Key, class... A>
Reach entry_hook(std::string name, Key key, A&... args) {
  // Table and hook are pointers to members given as template arguments, so a row naming a hook its
  // entry type does not have fails to compile. The key's type is deduced, which lets the skill
  // table be addressed by a number or by a handler name such as "zsBase".
  return {std::move(name), [key](HookTables& t, bool& hit) { mark((t.*Table).add(key).*Hook, hit); },
          [key, &args...](sim::Server& s) {
            // Goes through the server's runner, which hands over the tables the server itself
            // holds. Calling on `layer.hooks()` directly would pass even if the server were
            // attached to other tables. The arguments were captured by reference and must outlive
            // the row.
            s.runner().hook([&](const HookTables& t) { server::call(t.*Table, key, Hook, args...); });
          }};
}

// A hook that stands under key `sub` of the entry under `key`.
template <auto Table, auto Hooks, class... A>
Reach keyed_hook(std::string name, int64_t key, int64_t sub, A&... args) {
  // `[sub]` makes the slot in the entry's map and `mark` fills it. The dispatch below uses the
  // same two keys: for "monster onTimerEvent", entry 19 and timer 2.
  return {std::move(name), [key, sub](HookTables& t, bool& hit) { mark(((t.*Table).add(key).*Hooks)[sub], hit); },
          [key, sub, &args...](sim::Server& s) {
            // `Hooks` names the whole map here, and `sub` goes to `server::call` as its own
            // argument ahead of the hook's arguments.
            s.runner().hook([&](const HookTables& t) { server::call(t.*Table, key, Hooks, sub, args...); });
          }};
}

// A hook standing on its own, reached through `at`.
template <class At, class... A>
Reach own_hook(std::string name, At at, A&... args) {
  // `at` is called with changeable tables here and with constant ones in the dispatch below. The
  // rows therefore pass generic lambdas returning `auto&`, which fit both.
  return {std::move(name), [at](HookTables& t, bool& hit) { mark(at(t), hit); },
          [at, &args...](sim::Server& s) {
            s.runner().hook([&](const HookTables& t) { server::call(at(t), args...); });
          }};
}

// Builds one object of each kind the hooks take, then registers and fires each row by itself. A
// new hook in the tables gets covered only when a row for it is added to the list.
TEST(ServerHookReach, EveryHookOfEveryTableReachesTheHost) {
  sim::Server server;
  server::ServerLayer layer(server);
  // Set before the first player and map, so no spawned monsters appear next to the one placed
  // below.
  server.controls().set_map_spawns(false);
  sim::SimEntity& player = server.add_player();
  server::Scene& scene = server.open_map(3);
  server::Entity& monster = *scene.addM(19, 1, 1);
  server::ItemInstance& item = player.store(30001, 1);
  NullBuilder builder;
  // `record` owns the table that `rec` refers to further down, so it has to stay in scope until
  // the loop is done.
  const TableRef record = TableRef::make();
  // `onStop` takes a pointer to the run and is handed null here, while `onStart` takes a reference
  // and gets a table.
  const Table* no_run = nullptr;
  const Value none;
  const server::FuncData data;
  std::string_view line = "hello";
  // Named variables and not literals, because the helpers take their arguments as non-const
  // references and keep them until the row fires. The values do not matter, as the marking hook
  // ignores them.
  int32_t i = 1;
  int64_t n = 1;
  double d = 1;
  server::EventId eid = 5;

  using S = server::SkillHooks;
  using M = server::MonsterHooks;
  using Map = server::MapHooks;
  using It = server::ItemHooks;
  Table& rec = *record;
  // The keys need not fit the objects passed along: the lookup goes by the key alone. The monster
  // of id 19 is handed to the object hooks under key 100 as well.
  const std::vector<Reach> reaches = {
      entry_hook<&HookTables::gdSkillExtension, &S::onLoad>("skill onLoad", 101, builder, rec),
      entry_hook<&HookTables::gdSkillExtension, &S::onExecute>("skill onExecute", 101, player, monster, rec, i),
      entry_hook<&HookTables::gdSkillExtension, &S::onExecuteArea>("skill onExecuteArea", 101, player, scene, n, n,
                                                                   rec, i),
      entry_hook<&HookTables::gdSkillExtension, &S::onExecuteSelf>("skill onExecuteSelf", 101, player, rec),
      entry_hook<&HookTables::gdSkillExtension, &S::onAttach>("skill onAttach", 101, player, rec),
      entry_hook<&HookTables::gdSkillExtension, &S::onDetach>("skill onDetach", 101, player, rec),
      entry_hook<&HookTables::gdSkillExtension, &S::onDamage>("skill onDamage", 101, player, monster, d, d),
      entry_hook<&HookTables::gdSkillExtension, &S::onExecute>("skill onExecute by handler name",
                                                               std::string_view("zsBase"), player, monster, rec, i),
      own_hook("skill posioncloud", [](auto& t) -> auto& { return t.gdSkillExtension.posioncloud; }, player, d),
      entry_hook<&HookTables::gdGeneExtension, &server::GeneHooks::onAttach>("gene onAttach", 10, player),
      entry_hook<&HookTables::gdGeneExtension, &server::GeneHooks::onDetach>("gene onDetach", 10, player),
      entry_hook<&HookTables::gdGeneExtension, &server::GeneHooks::onUpdate>("gene onUpdate", 10, player),
      entry_hook<&HookTables::gdMonsterExtension, &M::onLoad>("monster onLoad", 19, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onUpdate>("monster onUpdate", 19, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onEntityReward>("monster onEntityReward", 19, scene, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onPickit>("monster onPickit", 19, player),
      keyed_hook<&HookTables::gdMonsterExtension, &M::onTimerEvent>("monster onTimerEvent", 19, 2, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onMonsterDie>("monster onMonsterDie", 19, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onMonsterLeave>("monster onMonsterLeave", 19, monster),
      entry_hook<&HookTables::gdMonsterExtension, &M::onAttacked>("monster onAttacked", 19, d, d, d),
      entry_hook<&HookTables::gdMonsterExtension, &M::onEvent>("monster onEvent", 19, monster, i, i, d, d, d, d, d),
      entry_hook<&HookTables::gdEntitySEx, &server::EntitySHooks::onLoad>("object onLoad", 100, monster),
      entry_hook<&HookTables::gdEntitySEx, &server::EntitySHooks::onUpdate>("object onUpdate", 100, monster, player),
      entry_hook<&HookTables::gdHeadTitleExtension, &server::HeadTitleHooks::onAttach>("title onAttach", 7, player),
      entry_hook<&HookTables::gdHeadTitleExtension, &server::HeadTitleHooks::onDetach>("title onDetach", 7, player),
      entry_hook<&HookTables::gdFuncExtension, &server::FuncHooks::ClientRequest>("func ClientRequest", 3, player,
                                                                                  data),
      entry_hook<&HookTables::gdFuncExtension, &server::FuncHooks::ClientResponse>("func ClientResponse", 3, player,
                                                                                   data),
      keyed_hook<&HookTables::gdEmigratedExtension, &server::EmigratedHooks::outcomes>("emigrated outcome", 4, 2,
                                                                                        player),
      entry_hook<&HookTables::gdItemExtension, &It::onUse>("item onUse", 30001, player, d, n),
      entry_hook<&HookTables::gdItemExtension, &It::onUsed>("item onUsed", 30001, player, item),
      entry_hook<&HookTables::gdItemExtension, &It::onPutOn>("item onPutOn", 30001, player, d, n),
      entry_hook<&HookTables::gdItemExtension, &It::onPutOff>("item onPutOff", 30001, player, d, n),
      entry_hook<&HookTables::gdItemExtension, &It::onPuton>("item onPuton", 30001, player, d, n),
      entry_hook<&HookTables::gdItemExtension, &It::onAttach>("item onAttach", 30001, player),
      entry_hook<&HookTables::gdItemExtension, &It::onDetach>("item onDetach", 30001, player),
      entry_hook<&HookTables::gdItemExtension, &It::onAddExp>("item onAddExp", 30001, item, d),
      keyed_hook<&HookTables::gdNPCExtension, &server::NPCHooks::handlers>("npc handler", 1711, 2, player),
      entry_hook<&HookTables::gdNPCExtension, &server::NPCHooks::onClick>("npc onClick", 1711, player),
      keyed_hook<&HookTables::gdNPCFuncShow, &server::NPCFuncShowHooks::tests>("npc show test", 107, 1, player),
      entry_hook<&HookTables::gdMapExtension, &Map::onLoad>("map onLoad", 3, scene),
      keyed_hook<&HookTables::gdMapExtension, &Map::onTimerEvent>("map onTimerEvent", 3, 1, scene),
      entry_hook<&HookTables::gdMapExtension, &Map::onEntityEnter>("map onEntityEnter", 3, scene, player),
      entry_hook<&HookTables::gdMapExtension, &Map::onEntityLeave>("map onEntityLeave", 3, scene, player),
      entry_hook<&HookTables::gdMapExtension, &Map::onEntityDie>("map onEntityDie", 3, scene, monster),
      entry_hook<&HookTables::gdMapExtension, &Map::onEntityReward>("map onEntityReward", 3, scene, monster),
      entry_hook<&HookTables::gdMapExtension, &Map::onSafeRevive>("map onSafeRevive", 3, player, scene, none),
      entry_hook<&HookTables::gdMapExtension, &Map::onTeleport>("map onTeleport", 3, scene, player, rec),
      entry_hook<&HookTables::gdMapExtension, &Map::isskillallow>("map isskillallow", 3, i),
      entry_hook<&HookTables::gdMapExtension, &Map::onSceneClose>("map onSceneClose", 3, scene),
      entry_hook<&HookTables::gdEventExtension, &server::EventHooks::onStart>("event onStart", 5, eid, rec),
      entry_hook<&HookTables::gdEventExtension, &server::EventHooks::onStop>("event onStop", 5, eid, no_run),
      own_hook("chatIsAllowed", [](auto& t) -> auto& { return t.gdChatRules.chatIsAllowed; }, player, i, line,
               none),
      own_hook("Scene_gcz_add_chariot", [](auto& t) -> auto& { return t.scene_table.gcz_add_chariot; }, scene,
               player, i),
  };

  // The server must hold the very object the layer gives out. If these were two different tables,
  // whatever the loop registers would never be found, so the test stops here.
  ASSERT_EQ(server.hook_tables(), &layer.hooks());
  for (const Reach& r : reaches) {
    bool hit = false;
    // Empties the tables in place by assignment. The object keeps its address, so the pointer the
    // server holds stays valid, and a hook left from the row before cannot answer for this one.
    layer.hooks() = HookTables();
    r.fire(server);  // nothing registered: the default answer, nothing runs
    // Registered after the server was already attached and had dispatched once, so this also shows
    // that the tables are looked up at each dispatch.
    r.put(layer.hooks(), hit);
    r.fire(server);
    // Goes on after a failure, so one run names every hook that was not reached.
    EXPECT_TRUE(hit) << r.name;
  }
}

}  // namespace
}  // namespace rpg
