// The activity entrances, the moves inside an activity and the escort, on the shipped content.
#include <gtest/gtest.h>

#include "support/npc_fixture.h"

namespace rpg {
namespace {

struct ActivityEntrances : test::NpcServices {};

TEST_F(ActivityEntrances, EachEntranceGuardsInOrderAndSendsIntoItsMap) {
  struct Case {
    int32_t page;
    const char* event;
    server::MapId map;
  };
  const Case cases[] = {{1314, "slhd", 251}, {132, "mls", 270}, {1312, "tnzc", 210}, {1313, "zszb", 220}, {1311, "ysjdc", 300}};
  for (const Case& c : cases) {
    const server::EventId ev = eid(c.event);
    // Escorting: refused first, even with the event stopped.
    sim::SimEntity& escort = player(80);
    escort.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 7);
    auto before = snap(escort);
    EXPECT_EQ(menu(escort, c.page, 1), Error::Meinvhusong_is_begin) << c.page;
    EXPECT_EQ(snap(escort), before) << c.page;
    // Below the event's level, then with the event stopped.
    sim::SimEntity& low = player(1);
    EXPECT_EQ(menu(low, c.page, 1), Error::NotEnoughLevel) << c.page;
    sim::SimEntity& p = player(80);
    before = snap(p);
    EXPECT_EQ(menu(p, c.page, 1), Error::EventInactive) << c.page;
    EXPECT_EQ(snap(p), before) << c.page;
    server.start_event(ev, server.unix_time() + 3600);
    server.Event().setEventDataX(ev, static_cast<double>(server.unix_time()));
    EXPECT_EQ(menu(p, c.page, 1), Error::Success) << c.page;
    EXPECT_EQ(map_of(p), c.map) << c.page;
    server.stop_event(ev);
  }
}

TEST_F(ActivityEntrances, EntryWindowsCloseAfterTheirSeconds) {
  struct Case {
    int32_t page;
    const char* event;
    int64_t since;
    Error answer;
  };
  // The lava activity has no map and no start handler (the test starts it): once its window
  // passes, it has nowhere to send the player.
  layer.hooks().gdEventExtension.add(eid("hlry")).onStart = [](server::EventId, const Table&) { return true; };
  const Case cases[] = {{1313, "zszb", 600, Error::Success},           {1313, "zszb", 601, Error::EntranceClosed},
                        {1301, "hlry", 60, Error::InvalidStaticData},  {1301, "hlry", 61, Error::EntranceClosed}};
  for (const Case& c : cases) {
    const server::EventId ev = eid(c.event);
    server.start_event(ev, server.unix_time() + 3600);
    server.Event().setEventDataX(ev, static_cast<double>(server.unix_time() - c.since));
    sim::SimEntity& p = player();
    EXPECT_EQ(menu(p, c.page, 1), c.answer) << c.page << "/" << c.since;
    EXPECT_EQ(map_of(p) != 2, c.answer == Error::Success) << c.page << "/" << c.since;
    server.stop_event(ev);
  }
  // With no start time kept the lava window has always passed.
  server.start_event(eid("hlry"), server.unix_time() + 3600);
  EXPECT_EQ(menu(player(), 1301, 1), Error::EntranceClosed);
  EXPECT_EQ(menu(player(), 1301, 2), Error::Success);
}

TEST_F(ActivityEntrances, HuntLayerAsksItsScoreBeforeTheNextLayer) {
  struct Case {
    server::MapId map;
    double layer, score;
    Error answer;
    server::MapId after;
  };
  const Case cases[] = {
      {251, 1, 9, Error::NotEnoughScore, 251}, {251, 1, 10, Error::Success, 252}, {252, 2, 10, Error::Success, 253},
      {253, 3, 14, Error::NotEnoughScore, 253}, {253, 3, 15, Error::Success, 254}, {252, 1.5, 99, Error::Script, 252},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player(80, c.map);
    set(scene_of(p), SceneProp::slhd_layer, c.layer);
    p.setProps(value_of(EntityProp::attr_slhd_score), c.score);
    EXPECT_EQ(menu(p, 307, 1), c.answer) << c.map << "/" << c.score;
    EXPECT_EQ(map_of(p), c.after) << c.map << "/" << c.score;
    // The NPC spends nothing: a refused player keeps his score, and the next layer's own arrival
    // starts a climber's at 0.
    EXPECT_EQ(p.getProps(value_of(EntityProp::attr_slhd_score)), c.answer == Error::Success ? 0 : c.score);
  }
}

TEST_F(ActivityEntrances, FreeMovesAnswerWhereThePlayerLands) {
  sim::SimEntity& p = player(80, 270);
  EXPECT_EQ(menu(p, 311, 2), Error::Success);
  EXPECT_EQ(map_of(p), 2);  // beside NPC 132
  EXPECT_EQ(menu(p, 183, 1), Error::Success);
  EXPECT_EQ(map_of(p), 3);
  EXPECT_EQ(p.getPosition(), (server::Cell{127, 116}));
}

TEST_F(ActivityEntrances, EscortStartsOnlyForAPlayerWhoMayStartOne) {
  struct Case {
    int32_t level;
    double remain;
    bool starts;
  };
  for (const Case& c : {Case{35, 0, true}, Case{34, 0, false}, Case{80, 1, false}}) {
    sim::SimEntity& p = player(c.level);
    p.setProps(value_of(EntityProp::attr_meinvhusong_remain), c.remain);
    const size_t calls = server.journal().of(sim::JournalEntry::Kind::Service).size();
    // The entry is hidden to whoever may not start one; choosing it anyway changes nothing.
    EXPECT_EQ(server::npc_entry_shown(layer.hooks().gdNPCFuncShow, 107, 1, p), c.starts) << c.level;
    EXPECT_EQ(server::call(layer.hooks().gdNPCExtension, 107, &server::NPCHooks::handlers, 1, p), Error::Success);
    const auto& services = server.journal().of(sim::JournalEntry::Kind::Service);
    EXPECT_EQ(services.size() - calls, c.starts ? 1u : 0u) << c.level;
    if (c.starts) {
      EXPECT_EQ(services.back().op, "Event.MeiNvhuSongStart");
    }
  }
  sim::SimEntity& p = player();
  EXPECT_EQ(menu(p, 107, 2), Error::Success);
  // The hand-in answers what the escort service answers, with the escorted monster.
  p.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 42);
  server.controls().set_service_answer("Event.MeiNvhuSongEnd", Error::NotEnoughCondition);
  EXPECT_EQ(menu(p, 154, 1), Error::NotEnoughCondition);
  EXPECT_EQ(server.journal().of(sim::JournalEntry::Kind::Service).back().op, "Event.MeiNvhuSongEnd");
}

}  // namespace
}  // namespace rpg
