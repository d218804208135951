// How the stand-in server calls hooks: nested at once, loops over snapshots, removed things
// readable until the outermost hook returns, deaths settled after the hook, genes attached and
// detached once each, instance ids, team conveyance, the scheduler and loot.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

using sim::JournalEntry;

TEST(ServerHooks, NestedHooksRunAtOnceInOrder) {
  ServerFixture f;
  server::Entity* placed = nullptr;
  bool entered_before_return = false;
  server::MapHooks& map = f.hooks().gdMapExtension.add(251);
  map.onLoad = no_answer([&](server::Scene& s) {
    f.log("onLoad", s.getID());
    placed = s.addM(19, 4, 4);
    // Read right after `addM` returns, still inside `onLoad`. A count of 1 means the enter hook
    // ran within that call and was not put off until `onLoad` ended.
    entered_before_return = f.count("onEntityEnter") == 1;
  });
  map.onEntityEnter = no_answer([&](server::Scene&, server::Entity& e) { f.log("onEntityEnter", e.getID()); });
  const server::InstanceId id = *f.server.scene_table().onCreate(251, f.server.unix_time() + 600);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(entered_before_return);
  // `onLoad` is logged first because it writes its line before placing the monster.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"onLoad " + std::to_string(id),
                                               "onEntityEnter " + std::to_string(placed->getID())}));
  EXPECT_EQ(f.server.scene(id)->stop_time(), f.server.unix_time() + 600);  // stored only
  // The clock moves in milliseconds: 700000 is 700 seconds, 100 past the stop time. The instance
  // is still there, so closing it in time is up to a hook.
  f.server.advance(700000);
  EXPECT_NE(f.server.scene(id), nullptr);
}

TEST(ServerHooks, CloseRunsOnSceneCloseWithEverythingStillThere) {
  ServerFixture f;
  // The map and cell are given so the return after the close can be checked against them.
  sim::SimEntity& p = f.server.add_player({.map = 3, .cell = server::Cell{50, 60}});
  const server::InstanceId id = *f.server.scene_table().onCreate(220);
  server::Scene& s = *f.server.gdScnMgr().getScene(id);
  // Takes the map id 220, not the instance id, and has to find the instance that is already
  // running.
  ASSERT_EQ(f.server.scene_table().conveyentitytoscene(p, 220), Error::Success);
  EXPECT_EQ(p.getScene(), &s);  // the running instance, not a new one
  // One number and one text on the scene, which the close hook must still be able to read.
  s.setProps(1200, 5);
  s.setString(1300, "guild");
  int64_t players = -1;
  double prop = 0;
  std::string text;
  f.hooks().gdMapExtension.add(220).onSceneClose = no_answer([&](server::Scene& c) {
    f.log("onSceneClose", c.getID());
    players = c.getEntityPCount();
    prop = c.getProps(1200);
    text = c.getString(1300);
    // If this call started another close, the hook would run again and be logged more than once.
    c.close();  // a close while the instance is closing does nothing more
  });
  s.close();
  EXPECT_EQ(f.count("onSceneClose"), 1);
  EXPECT_EQ(players, 1);
  EXPECT_EQ(prop, 5);
  EXPECT_EQ(text, "guild");
  EXPECT_EQ(f.server.gdScnMgr().getScene(id), nullptr);
  // Neither the instance id nor the map id may lead to the closed instance.
  EXPECT_EQ(f.server.gdScnMgr().getSceneBySid(220), nullptr);
  ASSERT_NE(p.getScene(), nullptr);  // sent back where he came from
  EXPECT_EQ(p.getScene()->getID(), 3);
  EXPECT_EQ(p.getPosition(), (server::Cell{50, 60}));
}

TEST(ServerHooks, ALeavingPlayerIsCountedDuringItsLeaveHook) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player({.map = 3});
  // Starts at -1, which no count can be, so a hook that never ran is not mistaken for an empty
  // scene.
  int64_t count_in_hook = -1;
  int visited = 0;
  f.hooks().gdMapExtension.add(3).onEntityLeave = no_answer([&](server::Scene& s, server::Entity&) {
    count_in_hook = s.getEntityPCount();
    s.forEachEntityP([&](server::Entity&) { ++visited; });
  });
  f.server.scene_table().conveyentitytoAnywhere(p, 2, 10, 10);
  // During the leave hook the player is still counted and still visited by loops. The count falls
  // to 0 once the conveyance is done, so a hook that looks for "the last one out" has to compare
  // with 1.
  EXPECT_EQ(count_in_hook, 1);
  EXPECT_EQ(visited, 1);
  EXPECT_EQ(f.server.scene(3)->getEntityPCount(), 0);
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
}

TEST(ServerHooks, LoopsWalkASnapshot) {
  ServerFixture f;
  server::Scene& s = f.server.open_map(3);
  std::vector<server::EntityId> monsters;
  for (int i = 0; i < 4; ++i) monsters.push_back(s.addM(19, i, i)->getID());
  std::vector<server::EntityId> seen;
  // Walks the list as it stood at the start but passes over what has been removed since. With
  // monsters 0 to 3, the first visit removes 2 and the second adds a new one, so 0, 1 and 3 are
  // seen.
  s.forEachEntityM([&](server::Entity& m) {
    seen.push_back(m.getID());
    if (m.getID() == monsters[0]) s.rmvEntity(monsters[2]);  // removed before its turn
    if (m.getID() == monsters[1]) s.addM(19, 9, 9);           // added during the loop
  });
  EXPECT_EQ(seen, (std::vector<server::EntityId>{monsters[0], monsters[1], monsters[3]}));
  // 4 at the start, less 1 removed, plus 1 added.
  EXPECT_EQ(s.getEntityMCount(), 4);

  std::vector<sim::SimEntity*> players;
  for (int i = 0; i < 3; ++i) players.push_back(&f.server.add_player({.map = 3}));
  int visits = 0;
  s.forEachEntityP([&](server::Entity& p) {
    ++visits;
    // Each callback takes its own player out of the scene being walked. Without the snapshot, the
    // list would change under the loop.
    f.server.scene_table().conveyentitytoAnywhere(p, 2, 1, 1);  // the callback conveys
  });
  EXPECT_EQ(visits, 3);
  EXPECT_EQ(s.getEntityPCount(), 0);
}

TEST(ServerHooks, RemovedEntityStaysReadableUntilTheOutermostHookReturns) {
  ServerFixture f;
  server::Scene& s = f.server.open_map(3);
  server::Entity* m = s.addM(19, 1, 1);
  const server::EntityId id = m->getID();
  std::string name_after;
  bool gone_for_lookups = false;
  // The removal is made inside a timer hook because the entity is kept only until the outermost
  // hook returns.
  f.on_map_timers(3, {1}, [&](server::Scene& sc, int32_t) {
    sc.rmvEntity(id);
    // Lookups by id fail at once, in the scene and on the server, though the pointer can still be
    // read. An id is therefore the way to ask whether something is still there.
    gone_for_lookups = sc.getEntity(id) == nullptr && f.server.find_entity(id) == nullptr;
    name_after = m->getName();
    sc.rmvEntity(id);  // a gone id is tolerated
  });
  s.addTimerEvent(1, 100);
  // The timer was set for 100 and runs when the clock reaches exactly that. After this call `m`
  // must not be used any more.
  f.server.advance(100);
  EXPECT_TRUE(gone_for_lookups);
  EXPECT_EQ(name_after, "monster");
  EXPECT_EQ(s.getEntityMCount(), 0);
}

TEST(ServerHooks, IdsAreNeverReused) {
  ServerFixture f;
  server::Scene& s = f.server.open_map(3);
  EXPECT_EQ(s.getID(), 3);  // a permanent map's instance id is its map id
  const server::EntityId first = s.addM(19, 0, 0)->getID();
  s.rmvEntity(first);
  const server::EntityId second = s.addM(19, 0, 0)->getID();
  // The first monster is removed before the second is placed, so a freed id would have been on
  // offer.
  EXPECT_GT(second, first);
  const server::InstanceId a = *f.server.scene_table().onCreate(1022);
  f.server.gdScnMgr().getScene(a)->close();
  const server::InstanceId b = *f.server.scene_table().onCreate(1022);
  // Created instances count up from their own starting number, also after one is closed, so a kept
  // id cannot come to mean a later instance.
  EXPECT_EQ(a, sim::Server::kFirstCreatedInstance);
  EXPECT_GT(b, a);
}

TEST(ServerHooks, DeathIsSettledWhenTheHookReturns) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player({.map = 3});
  server::Scene& s = *p.getScene();
  server::Entity* m = s.addM(19, 2, 2);
  const std::string mid = std::to_string(m->getID());  // the monster is gone after its death
  bool alive_in_hook = true;
  server::Entity* killer_in_die = nullptr;
  server::MapHooks& map = f.hooks().gdMapExtension.add(3);
  map.onEntityDie = no_answer([&](server::Scene&, server::Entity& e) {
    f.log("onEntityDie", e.getID());
    killer_in_die = e.getCombatKiller();
  });
  map.onEntityReward = [&](server::Scene&, server::Entity& e) {
    f.log("onEntityReward", e.getID());
    return false;
  };
  map.onEntityLeave = no_answer([&](server::Scene&, server::Entity& e) { f.log("onEntityLeave", e.getID()); });
  // The monster's own hooks and the map's hooks are registered side by side, to fix the order in
  // which the two sets run.
  server::MonsterHooks& monster = f.hooks().gdMonsterExtension.add(19);
  monster.onMonsterDie = no_answer([&](server::Entity& e) { f.log("onMonsterDie", e.getID()); });
  monster.onEntityReward =
      no_answer([&](server::Scene&, server::Entity& e) { f.log("monster.onEntityReward", e.getID()); });
  f.on_map_timers(3, {1}, [&](server::Scene&, int32_t) {
    const auto& ep = f.server.constants().EventProp;
    // Comes before the loss of life: it tells the monster who attacked, and that is what
    // `getCombatKiller` answers in the die hook. `updateHP` itself names no attacker.
    m->onEvent(ep.GT_Combat, ep.EID_Be_Attacked, -500, 0, 0, &p);
    m->getCombatSys()->updateHP(-500);
    // False at once, although the death has not been settled yet: no die hook has run at this
    // point.
    alive_in_hook = m->isAlive();
    f.calls.push_back("timer end");
  });
  s.addTimerEvent(1, 10);
  f.server.advance(10);
  EXPECT_FALSE(alive_in_hook);
  // "timer end" stands before the first death line, so the whole settlement waits for the timer
  // hook. Then come the monster's die hook, the map's, the two reward hooks in the same order, and
  // the leave hook last.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"onTimerEvent 1", "timer end", "onMonsterDie " + mid,
                                               "onEntityDie " + mid, "monster.onEntityReward " + mid,
                                               "onEntityReward " + mid, "onEntityLeave " + mid}));
  EXPECT_EQ(killer_in_die, &p);
  EXPECT_EQ(s.getEntityMCount(), 0);
}

TEST(ServerHooks, APetsKillIsCreditedToItsOwner) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player({.map = 3});
  p.summonDog(1);
  sim::SimEntity* dog = nullptr;
  // Only the dog's presence in the scene is used to find it. The loop keeps the last dog it meets,
  // and there is one.
  p.getScene()->forEachEntity([&](server::Entity& e) {
    if (e.isDog()) dog = &sim::sim_of(e);
  });
  ASSERT_NE(dog, nullptr);
  server::Entity* m = p.getScene()->addM(19, 2, 2);
  server::Entity* killer = nullptr;
  server::Entity* owner = nullptr;
  f.hooks().gdMapExtension.add(3).onEntityDie = no_answer([&](server::Scene&, server::Entity& e) {
    killer = e.getCombatKiller();
    owner = e.getCombatOwner();
  });
  // The damage is far above what the monster can bear, so one strike settles it.
  f.server.strike(*dog, sim::sim_of(*m), 1000, 1000);
  // Both are answered: the killer is the dog that struck, the owner is the player it belongs to.
  // Rewards meant for a player go by the second.
  EXPECT_EQ(killer, dog);
  EXPECT_EQ(owner, &p);
}

TEST(ServerHooks, TheLastAttackerIsReadAsAProperty) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player({.map = 3});
  sim::SimEntity& q = f.server.add_player({.map = 3});
  sim::SimEntity& m = sim::sim_of(*p.getScene()->addM(19, 2, 2));
  const server::PropId last = value_of(EntityProp::attr_last_attacker);
  // 0 stands for nobody yet.
  EXPECT_EQ(m.getProps(last), 0);
  f.server.strike(p, m, 10, 10);
  EXPECT_EQ(m.getProps(last), p.getID());
  f.server.strike(q, m, 10, 10);
  EXPECT_EQ(m.getProps(last), q.getID());
  const auto& ep = f.server.constants().EventProp;
  // The attack event alone changes the last attacker, without a strike. The value goes back from
  // `q` to `p`.
  m.onEvent(ep.GT_Combat, ep.EID_Be_Attacked, -1, 0, 0, &p);
  EXPECT_EQ(m.getProps(last), p.getID());
  // The kill reward still reads the killer.
  double in_reward = 0;
  // Registered after the light strikes, and read during the settlement, when the dead monster's
  // properties must still be there.
  f.hooks().gdMapExtension.add(3).onEntityReward = [&](server::Scene&, server::Entity& e) {
    in_reward = e.getProps(last);
    return true;
  };
  f.server.strike(q, m, 1000, 1000);
  EXPECT_EQ(in_reward, q.getID());
}

TEST(ServerHooks, GenesAttachAndDetachOnceEach) {
  // Genes 10 and 11 share group 5, so one takes the place of the other. The two genes in group 0
  // do not push each other out. 999 gets hooks below but has no record here.
  ServerFixture f(R"(
gdGenes = {}
gdGenes[10] = {id = 10, class = 1, groupid = 5, duration = 3, dead = false, data = {x = 1, y = 0, z = 0}}
gdGenes[11] = {id = 11, class = 1, groupid = 5, duration = 0, dead = false}
gdGenes[60000] = {id = 60000, class = 1, groupid = 0, duration = 0}
gdGenes[60003] = {id = 60003, class = 1, groupid = 0, duration = 0}
)");
  // The attach hooks hold this by reference, so the test can change what an attach does after
  // registering them. It must live as long as they may run.
  std::function<void(server::Entity&, int32_t)> on_attach;
  for (int32_t gene : {10, 11, 60000, 60003, 999}) {
    server::GeneHooks& g = f.hooks().gdGeneExtension.add(gene);
    // `gene` is copied into the hook because the loop variable is gone when the hook runs.
    g.onAttach = no_answer([&f, &on_attach, gene](server::Entity& e) {
      f.log("onAttach", gene);
      if (on_attach) on_attach(e, gene);
    });
    g.onDetach = no_answer([&f, gene](server::Entity&) { f.log("onDetach", gene); });
    g.onUpdate = no_answer([&f, gene](server::Entity&) { f.log("onUpdate", gene); });
  }
  sim::SimEntity& p = f.server.add_player();
  p.addGene(10);
  p.addGene(10);  // refreshes, no second attach
  p.addGene(11);  // same group: replaces
  p.addGene(999);  // no record: not attached
  // Four calls, three lines: the second `addGene(10)` adds none, gene 11 first detaches 10 and
  // then attaches, and 999 leaves no trace.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"onAttach 10", "onDetach 10", "onAttach 11"}));
  EXPECT_FALSE(p.has_gene(999));

  p.addGene(60003);
  on_attach = [&](server::Entity& e, int32_t gene) {
    if (gene == 60000) e.rmvGene(60003);  // the detach runs inside this attach
  };
  f.calls.clear();
  p.addGene(60000);
  // The detach comes after the attach line, so it was the removal inside the hook that caused it.
  // Replacement within a group would have put it first, as with 10 and 11.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"onAttach 60000", "onDetach 60003"}));
  p.rmvGene(60003);  // no longer held: tolerated, no second detach
  EXPECT_EQ(f.count("onDetach 60003"), 1);

  f.calls.clear();
  // Back to plain logging before the timing part.
  on_attach = nullptr;
  p.rmvGene(11);
  p.addGene(10);
  f.server.advance(5000);
  // The duration of 3 counts seconds: 5000 ms pass, one update runs per second for 3 seconds, then
  // the gene is detached and the last two seconds add nothing.
  EXPECT_EQ(f.count("onUpdate 10"), 3);
  EXPECT_EQ(f.count("onDetach 10"), 1);
  EXPECT_FALSE(p.has_gene(10));
}

TEST(ServerHooks, TeamConveyanceSharesOneInstance) {
  ServerFixture f;
  sim::SimEntity& leader = f.server.add_player({.name = "leader", .map = 3});
  sim::SimEntity& here = f.server.add_player({.name = "here", .map = 3});
  sim::SimEntity& away = f.server.add_player({.name = "away", .map = 2});
  f.server.join_team(leader, here);
  f.server.join_team(leader, away);
  // Both start as a code other than `Success`, so a hook that did not run cannot pass the checks
  // below.
  Error codes[2] = {Error::Script, Error::Script};
  f.on_map_timers(3, {1}, [&](server::Scene&, int32_t) {
    // as the NPC does: once per member standing in the leader's instance
    codes[0] = f.server.scene_table().conveyTeamtoNewInstance(leader, 1027);
    // The second call must join the instance the first one made. Opening another would split the
    // team, which the scene comparison below would show.
    codes[1] = f.server.scene_table().conveyTeamtoNewInstance(here, 1027);
  });
  f.server.open_map(3).addTimerEvent(1, 1);
  f.server.advance(1);
  EXPECT_EQ(codes[0], Error::Success);
  EXPECT_EQ(codes[1], Error::Success);
  ASSERT_EQ(leader.getScene()->getStaticID(), 1027);
  EXPECT_EQ(here.getScene(), leader.getScene());
  // The member on another map is not brought along, though he still counts as one of the 3 team
  // members below.
  EXPECT_EQ(away.getScene()->getStaticID(), 2);
  int members = 0;
  leader.forEachTeamMember([&](server::Entity&) { ++members; });
  EXPECT_EQ(members, 3);
  EXPECT_EQ(leader.getTeamLeader(), &leader);
}

TEST(ServerHooks, RunawayNestingIsStopped) {
  ServerFixture f;
  server::Scene& s = f.server.open_map(3);
  f.hooks().gdMapExtension.add(3).onEntityEnter = no_answer([](server::Scene& sc, server::Entity& e) {
    // `addM` runs the enter hook again from within itself, so only the runner's depth limit ends
    // this chain.
    if (e.isM()) sc.addM(19, 0, 0);  // every arrival places another monster
  });
  s.addM(19, 0, 0);
  EXPECT_FALSE(f.server.error_lines().empty());
  // One monster placed by the test itself, and at most one more for each nested hook level.
  EXPECT_LE(s.getEntityMCount(), sim::SimHookRunner::kMaxDepth + 1);
  // The depth has to come back to 0 after the stop, or later hooks would count as nested and
  // removed things would not be let go.
  EXPECT_EQ(f.server.runner().depth(), 0);
}

TEST(ServerHooks, SchedulerRunsStartAndStop) {
  ServerFixture f;
  const int64_t now = f.server.unix_time();
  int64_t starttime = 0;
  for (server::EventId event : {1, 2}) {
    server::EventHooks& e = f.hooks().gdEventExtension.add(event);
    e.onStart = [&](server::EventId eid, const Table& run) {
      // The run table reaches the hook with its start time already set, in the same seconds as
      // `unix_time()`.
      starttime = run.raw_get("starttime").int_or(0);
      return eid == 1;  // event 2 answers false
    };
    e.onStop = no_answer([&](server::EventId eid, const Table*) { f.log("onStop", eid); });
  }
  f.server.start_event(1, now + 60);
  f.server.start_event(2, now + 60);
  EXPECT_EQ(starttime, now);
  EXPECT_TRUE(f.server.Event().isActive(1));
  EXPECT_EQ(f.server.Event().getStopTime(1), now + 60);
  // Answering false keeps the event from counting as active, and it has no stop time then. Its
  // stop hook still runs, as checked below.
  EXPECT_FALSE(f.server.Event().isActive(2));
  EXPECT_EQ(f.server.Event().getStopTime(2), std::nullopt);
  f.server.Event().setEventDataX(1, 9);
  // 60000 ms are the 60 seconds up to the stop time, so the stop comes when the time is reached,
  // not only once it has passed.
  f.server.advance(60000);
  EXPECT_FALSE(f.server.Event().isActive(1));
  EXPECT_EQ(f.count("onStop"), 2);  // whatever onStart answered
  EXPECT_EQ(f.server.Event().getEventDataX(1), 9);  // no reset by the scheduler
}

TEST(ServerHooks, LootDrawsNestedTablesAndKeepsWhatDoesNotFit) {
  ServerFixture f(R"(
gdItems = {}
gdItems[39003] = {name = "pill", cate = 3}
gdItems[39007] = {name = "elixir", cate = 3}
gdLoots = {}
gdLoots[1] = {id = 1, name = "a", type = 1, elems = {{name = "pill", chance = 0.65, min = 1, max = 1, sid = 39003, type = 0}, {name = "b", chance = 0.35, min = 1, max = 1, sid = 2, type = 1}}}
gdLoots[2] = {id = 2, name = "b", type = 1, elems = {{name = "elixir", chance = 1, min = 2, max = 4, sid = 39007, type = 0}}}
gdBroadcastLootID = {[2] = true}
)");
  // One cell: the elixirs fill it, and the pill of the second draw finds no place.
  sim::SimEntity& p = f.server.add_player({.bag_cells = 1});
  // 0.9 lies beyond the pill's 0.65 and picks the nested table "b", where 0.1 picks its only
  // entry. 0.2 is left for the second reward and falls to the pill.
  f.server.random().script_reals({0.9, 0.1, 0.2});
  f.server.random().script_ints({2});  // count 2 + 2 - 1 = 3
  f.server.Loot().callReward(p, 1, value_of(Opcode::LootItemBind));
  EXPECT_EQ(p.getItemCount(39007), 3);
  // The reason passed to `callReward` decides this: `LootItemBind` gives bound items.
  EXPECT_GT(p.getItemByPosition(1)->getProps(value_of(ItemProp::Item_Bind)), 0);
  // Table 2 is listed in `gdBroadcastLootID`, so the nested draw is announced once, although the
  // reward was called with table 1.
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Float).size(), 1u);
  f.server.Loot().callReward(p, 1, value_of(Opcode::Op_UseItem));  // the pill: no free cell
  EXPECT_EQ(p.getItemCount(39003), 0);
  // Loot that does not fit is not lost silently: the journal gets an entry saying it was not
  // granted.
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Loot).back().op, "not granted");
}

}  // namespace
}  // namespace rpg::test
