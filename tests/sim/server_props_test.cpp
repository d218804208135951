// Properties, event data and world data of the stand-in server: defaults, `addProps` answers,
// and the memory, synced and saved states kept apart over a restart.
#include <gtest/gtest.h>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

using sim::JournalEntry;

TEST(ServerProps, NeverSetReadsZeroAndAddPropsAnswersTheNewValue) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  server::Scene& s = *p.getScene();
  sim::SimGuild& g = f.server.add_guild(7, "guild");

  // These reads come before any write, so they pin the default of each store: 0 for numbers, an
  // empty string for text, and three zeros for an event record.
  EXPECT_EQ(p.getProps(1252), 0);
  EXPECT_EQ(s.getProps(1204), 0);
  EXPECT_EQ(g.getProps(9), 0);
  EXPECT_EQ(s.getString(1300), "");
  EXPECT_EQ(f.server.getWorldDataX(1000), 0);
  EXPECT_EQ(p.getEventData(55), (server::EventData{0, 0, 0}));
  EXPECT_EQ(f.server.Event().getEventDataX(55), 0);

  // With no amount given the step is 1, so the property goes 0 to 1, and adding 4 then answers 5.
  EXPECT_EQ(s.addProps(1204), 1);
  EXPECT_EQ(s.addProps(1204, 4), 5);
  EXPECT_EQ(p.addProps(1252), 1);
  EXPECT_DOUBLE_EQ(p.addProps(1252, 0.25), 1.25);  // values may be fractional
  p.addEventDataX(55);
  p.addEventDataX(55, 2);
  EXPECT_EQ(p.getEventDataX(55), 3);
  f.server.addWorldDataX(1000);
  EXPECT_EQ(f.server.getWorldDataX(1000), 1);
}

TEST(ServerProps, MemorySyncedAndSavedAreApart) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const int32_t only_memory = 21, only_synced = 1252, only_saved = 1253, both = 1254;
  // All four ids start with the same 5 in memory, so any difference seen below comes from the sync
  // and save calls alone.
  for (int32_t id : {only_memory, only_synced, only_saved, both}) p.setProps(id, 5);
  p.syncProps(only_synced);
  p.saveProps(only_saved);
  p.syncProps(both);
  p.saveProps(both);
  p.setProps(both, 6);  // a later write reaches neither the client nor the store

  // An empty optional means the id was never pushed or stored, which a plain 0 could not tell
  // apart from a pushed zero.
  EXPECT_EQ(p.props().synced(only_memory), std::nullopt);
  EXPECT_EQ(p.props().saved(only_memory), std::nullopt);
  EXPECT_EQ(p.props().synced(only_synced), 5);
  EXPECT_EQ(p.props().saved(only_synced), std::nullopt);
  EXPECT_EQ(p.props().saved(only_saved), 5);
  EXPECT_EQ(p.props().synced(only_saved), std::nullopt);
  EXPECT_EQ(p.props().synced(both), 5);
  EXPECT_EQ(p.props().saved(both), 5);

  // The order matters: the save happens while Y is 2 and the sync after Y becomes 9, so each copy
  // shows the moment it was taken.
  p.setEventData(55, 1, 2, 3);
  p.saveEventData(55);
  p.setEventDataY(55, 9);
  p.syncEventData(55);
  EXPECT_EQ(p.event_data().saved(55), (server::EventData{1, 2, 3}));
  EXPECT_EQ(p.event_data().synced(55), (server::EventData{1, 9, 3}));

  // X is saved as 4, then raised to 8 and only synced. The restart must therefore bring back 4,
  // with the string saved alongside it.
  f.server.setWorldDataX(1000, 4);
  f.server.setWorldDataStr(1000, "holder");
  f.server.saveWorldData(1000);
  f.server.setWorldDataX(1000, 8);
  f.server.syncWorldData(1000);

  // A worn piece's properties persist as a bag item's do.
  sim::SimItem& ring = p.wear(-5, 70010);
  const int32_t lucky = value_of(ItemProp::Item_Lucky), level = value_of(ItemProp::Item_EnhanceLevel);
  // Both item properties are set, but only the first is saved, so after the restart one reads 3
  // and the other falls back to 0.
  ring.setProps(lucky, 3);
  ring.setProps(level, 7);
  p.saveItemProps(ring, lucky);
  p.getScene()->setProps(1200, 4);
  p.getScene()->setString(1300, "flag");

  // A restart drops memory and reloads what was saved: the id last written as 6 returns to its
  // saved 5, and the synced-only one reads 0. The references to the player and the ring stay
  // usable across it.
  f.server.simulate_restart();
  EXPECT_EQ(ring.getProps(lucky), 3);
  EXPECT_EQ(ring.getProps(level), 0);
  EXPECT_EQ(p.getScene()->getProps(1200), 0);  // never saved
  EXPECT_EQ(p.getScene()->getString(1300), "");
  EXPECT_EQ(p.getProps(only_memory), 0);
  EXPECT_EQ(p.getProps(only_synced), 0);
  EXPECT_EQ(p.getProps(only_saved), 5);
  EXPECT_EQ(p.getProps(both), 5);
  EXPECT_EQ(p.getEventData(55), (server::EventData{1, 2, 3}));
  EXPECT_EQ(f.server.getWorldDataX(1000), 4);
  EXPECT_EQ(f.server.world_memory(1000).str, "holder");
}

TEST(ServerProps, HostKeptOfflineTimeIsPersistedWhenChanged) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const int32_t offline = value_of(EntityProp::attr_ex_exp_time);
  const int32_t teamcall = value_of(EntityProp::attr_teamcall_cd);
  p.setProps(offline, 3600);
  p.setProps(teamcall, 99);
  // No saveProps call follows. A reading of 3600 after the restart would mean the store had kept
  // the first write and missed this one.
  p.setProps(offline, 0);  // a claim resets it, synced but not saved by the rule
  p.syncProps(offline);
  f.server.simulate_restart();
  EXPECT_EQ(p.getProps(offline), 0);  // the claimed time cannot come back
  EXPECT_EQ(p.getProps(teamcall), 0);
}

TEST(ServerProps, PkValueIsTheServersOwnAndSurvivesARestart) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const int32_t pk = value_of(EntityProp::attr_pkvalue);
  p.setProps(pk, 150);
  p.setProps(pk, 99);  // a paid clear sets and pushes it, never saves it
  p.syncProps(pk);
  f.server.simulate_restart();
  EXPECT_EQ(p.getProps(pk), 99);
  // The addition starts from the reloaded 99, and 99 + 5 = 104 has to survive a second restart, so
  // addProps is covered as well as setProps.
  p.addProps(pk, 5);
  f.server.simulate_restart();
  EXPECT_EQ(p.getProps(pk), 104);
}

TEST(ServerProps, NewDayZeroesOnlyTheConfiguredEvents) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  // Only 55 is configured; 56 gets the same values and serves as the control that must stay
  // untouched.
  f.server.controls().set_daily_events({55});
  for (server::EventId eid : {55, 56}) {
    p.setEventData(eid, 1, 2, 3);
    p.saveEventData(eid);
  }
  // Moves the clock on by one day in milliseconds, without calling new_day.
  f.server.advance(int64_t{86400} * 1000);
  EXPECT_EQ(p.getEventData(55), (server::EventData{1, 2, 3}));  // no reset by itself
  f.server.new_day();
  EXPECT_EQ(p.getEventData(55), (server::EventData{}));
  // The stored copy is zeroed too; otherwise a later restart would bring 1, 2, 3 back.
  EXPECT_EQ(p.event_data().saved(55), (server::EventData{}));
  EXPECT_EQ(p.getEventData(56), (server::EventData{1, 2, 3}));
}

TEST(ServerProps, ResetWorldDataClearsNumbersAndString) {
  ServerFixture f;
  f.server.setWorldDataX(220, 10001);
  f.server.setWorldDataY(220, 2);
  f.server.setWorldDataS(220, "champion");
  f.server.resetWorldData(220);
  EXPECT_EQ(f.server.getWorldDataX(220), 0);
  EXPECT_EQ(f.server.getWorldDataY(220), 0);
  EXPECT_EQ(f.server.world_memory(220).str, "");
}

TEST(ServerProps, ScenePushesReachOnlyThoseInsideNow) {
  ServerFixture f;
  sim::SimEntity& a = f.server.add_player({.name = "a"});
  server::Scene& s = *a.getScene();
  s.setProps(1200, 300);
  s.syncProps(1200);
  // The second player joins after the scene push, so the list of receivers in that entry ends with
  // the first player's id alone.
  sim::SimEntity& b = f.server.add_player({.name = "b"});
  b.syncSceneProps(1200);  // the newcomer is sent the value alone
  const auto syncs = f.server.journal().of(JournalEntry::Kind::Sync);
  // Exactly two entries also shows that joining the scene records no sync of its own. The assert
  // stops the test before the indexing below could run past the end.
  ASSERT_EQ(syncs.size(), 2u);
  EXPECT_EQ(syncs[0].op, "Scene.syncProps");
  EXPECT_EQ(syncs[0].data, (std::vector<Value>{Value(1200), Value(300), Value(a.getID())}));
  EXPECT_EQ(syncs[1].op, "syncSceneProps");
  EXPECT_EQ(syncs[1].target, b.getID());
  EXPECT_EQ(syncs[1].data, (std::vector<Value>{Value(1200), Value(300)}));
}

TEST(ServerProps, ScenePropertiesVanishWithTheInstance) {
  ServerFixture f;
  server::InstanceId first = *f.server.scene_table().onCreate(280);
  f.server.gdScnMgr().getScene(first)->setProps(1204, 7);
  f.server.gdScnMgr().getScene(first)->close();
  // The scene is looked up by id again, since a pointer taken before the close should not be
  // relied on afterwards.
  EXPECT_EQ(f.server.gdScnMgr().getScene(first), nullptr);
  server::InstanceId second = *f.server.scene_table().onCreate(280);
  // A different id shows this is a new instance of the same map, so the 0 below is a fresh default
  // and not a cleared 7.
  EXPECT_NE(second, first);
  EXPECT_EQ(f.server.gdScnMgr().getScene(second)->getProps(1204), 0);
}

}  // namespace
}  // namespace rpg::test
