// The dungeon entrances and the shared NPC checks on the stand-in with the shipped content and
// the real layer: level gates, allowances, purchases, recruiting, the team call and the exits.
#include <gtest/gtest.h>

#include <string>

#include "design/events/events.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;

struct Entrances : ::testing::Test {
  Entrances() : layer(server, RPG_TEST_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
  }
  server::EventId eid(const char* name) { return server::eid(layer, name); }
  sim::SimEntity& player(int32_t level = 80, std::string name = "hero") {
    sim::PlayerSpec spec;
    spec.level = level;
    spec.name = std::move(name);
    return server.add_player(spec);
  }
  // What a refusal must leave alone: the player's scene, event data, gold, passports, cool-down,
  // team and the journal's chat and conveys.
  struct Snapshot {
    server::InstanceId scene;
    server::EventData data;
    int64_t gold, passports;
    double cd;
    int64_t team;
    size_t chats, conveys, ledger;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snap(sim::SimEntity& p, server::EventId e) {
    return {p.scene_id(), p.getEventData(e), p.getGold(), p.getItemCount(40051),
            p.getProps(value_of(EntityProp::attr_teamcall_cd)), p.team(),
            server.journal().of(JournalEntry::Kind::SysChat).size() + server.journal().of(JournalEntry::Kind::TeamChat).size(),
            server.journal().of(JournalEntry::Kind::Convey).size(), server.journal().ledger().size()};
  }
  Error menu(sim::SimEntity& p, int32_t page, int32_t entry) { return server.input().client_npc_menu(p, page, entry); }

  sim::Server server;
  server::ServerLayer layer;
};

TEST_F(Entrances, LevelGateOverRebirthAndLevel) {
  struct Case {
    double reborn;
    int32_t level, req_level, req_reborn;
    bool meets;
  };
  // A count held as a fraction compares as held, not cut to the whole below it.
  const Case cases[] = {
      {1, 1, 80, 0, true},    {0, 99, 1, 1, false},  {0, 80, 80, 0, true}, {0, 79, 80, 0, false}, {1, 34, 35, 1, false},
      {0.5, 1, 80, 0, true}, {1.5, 99, 1, 2, false},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player(c.level);
    p.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    EXPECT_EQ(server::meetRequiredLvl(p, c.req_level, c.req_reborn), c.meets) << c.reborn << "/" << c.level;
  }
  // An event without a record: logged and refused.
  sim::SimEntity& p = player();
  EXPECT_FALSE(server::meetRequiredLvlEID(layer, p, 777));
  EXPECT_EQ(server.error_lines().back(), "###invalid event id: 777");
  // The shipped `mhsd` asks for level 35 at rebirth 1: a level-99 player of rebirth 0 is refused.
  EXPECT_EQ(menu(player(99), 1294, 1), Error::NotEnoughLevel);
}

// A record the level gate cannot read gates as a missing record does: refused with
// `NotEnoughLevel`, nothing changed, one line naming the event and the field.
TEST_F(Entrances, ARecordTheGateCannotReadRefusesLikeAMissingOne) {
  struct Case {
    const char* field;
    Value value;
  };
  const Case cases[] = {
      {"requirelvl", Value()}, {"requirelvl", Value("abc")}, {"requirelvl", Value(30.5)}, {"reborn", Value("x")},
  };
  const server::EventId bkdk = eid("bkdk");
  const TableRef rec = layer.env().table("gdEventData")->get(Value(bkdk)).table_ref();
  ASSERT_TRUE(rec);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + to_display(c.value));
    const Value old = rec->get(c.field);
    rec->set(c.field, c.value);
    sim::SimEntity& p = player();
    const auto before = snap(p, bkdk);
    server.clear_log();
    EXPECT_EQ(menu(p, 1264, 1), Error::NotEnoughLevel);
    EXPECT_EQ(snap(p, bkdk), before);
    const auto errors = server.error_lines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("###invalid event id: " + std::to_string(bkdk) + ": ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(std::string("'") + c.field + "'"), std::string::npos) << errors[0];
    rec->set(c.field, old);
  }
}

// A fault inside a page's handler (here the dungeon's `EID` name gone) is refused with `Script`,
// never told to the client as done, and logged once with the page and the entry.
TEST_F(Entrances, AHandlerThatFailsIsRefusedWithScript) {
  layer.env().table("gdEventAbbr")->set("bkdk", Value());
  sim::SimEntity& p = player();
  const auto before = snap(p, 0);
  server.clear_log();
  EXPECT_EQ(menu(p, 1264, 1), Error::Script);
  EXPECT_EQ(snap(p, 0), before);
  const auto refusals = server.journal().of(JournalEntry::Kind::Refusal);
  ASSERT_FALSE(refusals.empty());
  EXPECT_EQ(refusals.back().data, std::vector<Value>{Value(value_of(Error::Script))});
  EXPECT_EQ(server.error_lines(),
            std::vector<std::string>{
                "hook failed: gdNPCExtension[1264][1]: data/event_data: EID has no event named 'bkdk'"});
}

TEST_F(Entrances, AllowanceAndPurchases) {
  const server::EventId yyxg = eid("yyxg");  // datax 2, passports 1, gold 10 on page 12611
  struct Case {
    const char* what;
    double x, y;
    int64_t gold, passports;
    int32_t page, entry;
    Error answer;
    server::EventData after;
  };
  const Case cases[] = {
      {"entries left", 1, 0, 0, 0, 1261, 1, Error::Success, {2, 0, 0}},
      {"used up", 2, 0, 0, 0, 1261, 1, Error::TooManyTimes, {2, 0, 0}},
      {"extra bought", 2, 1, 0, 0, 1261, 1, Error::Success, {3, 1, 0}},
      {"passport buys", 0, 0, 0, 1, 12611, 1, Error::Success, {0, 1, 0}},
      {"passport short", 0, 0, 0, 0, 12611, 1, Error::NotEnoughInstancePassport, {0, 0, 0}},
      {"gold equal to price", 2, 0, 10, 0, 12611, 2, Error::Success, {2, 1, 0}},
      {"gold short", 0, 0, 9, 0, 12611, 2, Error::NotEnoughGold, {0, 0, 0}},
      {"second purchase, passports", 0, 1, 0, 5, 12611, 1, Error::AlreadyUsed, {0, 1, 0}},
      {"second purchase, gold", 0, 1, 50, 0, 12611, 2, Error::AlreadyUsed, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    p.setEventData(yyxg, c.x, c.y, 0);
    p.set_gold(c.gold);
    if (c.passports) p.addItem(40051, c.passports);
    const auto before = snap(p, yyxg);
    EXPECT_EQ(menu(p, c.page, c.entry), c.answer) << c.what;
    EXPECT_EQ(p.getEventData(yyxg), c.after) << c.what;
    if (c.answer != Error::Success) {
      EXPECT_EQ(snap(p, yyxg), before) << c.what;
      continue;
    }
    // Whatever changed is saved at once, a purchase too.
    EXPECT_EQ(p.event_data().saved(yyxg), c.after) << c.what;
  }
  // The gold purchase is charged with its reason and the map as detail; the passport one removes
  // exactly the price.
  sim::SimEntity& p = player();
  p.set_gold(100);
  EXPECT_EQ(menu(p, 12621, 2), Error::Success);
  EXPECT_EQ(p.getGold(), 80);
  const auto& last = server.journal().ledger().back();
  EXPECT_EQ(last.reason, value_of(Opcode::InstanceCntAdd));
  EXPECT_EQ(last.detail, 1001);
  sim::SimEntity& q = player();
  q.addItem(40051, 5);
  EXPECT_EQ(menu(q, 1272, 4), Error::Success);
  EXPECT_EQ(q.getItemCount(40051), 2);
}

// The allowance compares as the record writes it: a fraction is not cut, and a count past any
// integer range is no fault.
TEST_F(Entrances, AllowanceComparesAsWritten) {
  struct Case {
    double datax, x;
    Error answer;
  };
  const Case cases[] = {{2.5, 2, Error::Success}, {2.5, 3, Error::TooManyTimes}, {1e300, 1e6, Error::Success},
                        {0, 0, Error::TooManyTimes}};
  const server::EventId yyxg = eid("yyxg");
  const TableRef rec = layer.env().table("gdEventData")->get(Value(yyxg)).table_ref();
  ASSERT_TRUE(rec);
  for (const Case& c : cases) {
    rec->set("datax", Value(c.datax));
    sim::SimEntity& p = player();
    p.setEventData(yyxg, c.x, 0, 0);
    EXPECT_EQ(menu(p, 1261, 1), c.answer) << c.datax << " " << c.x;
  }
}

TEST_F(Entrances, EnteringCountsOnlyASuccessfulConveyance) {
  const server::EventId sz = eid("sz");
  sim::SimEntity& leader = player(80, "leader");
  sim::SimEntity& member = player(80, "member");
  server.join_team(leader, member);
  EXPECT_EQ(menu(leader, 1292, 1), Error::Success);
  EXPECT_EQ(server.scene(leader.scene_id())->getStaticID(), 1011);
  EXPECT_EQ(leader.getEventData(sz).x, 1);
  EXPECT_EQ(member.getEventData(sz).x, 0);  // only the chooser counts
  EXPECT_EQ(server.journal().of(JournalEntry::Kind::TeamChat).back().text, "队伍中的 leader 进入了副本:幽暗密林");
  EXPECT_EQ(server.daily_target_count(leader, eid("mrmrfb")), 1);

  // Escorting: refused after the level gate, before the allowance.
  sim::SimEntity& escort = player();
  escort.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 9);
  escort.setEventData(sz, 5, 0, 0);
  EXPECT_EQ(menu(escort, 1292, 1), Error::Meinvhusong_is_begin);

  // A conveyance the map refuses (its onLoad closes the instance to arrivals) counts nothing.
  layer.hooks().gdMapExtension.add(1000).onLoad = [](server::Scene& s) -> server::HookResult {
    s.setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
    return {};
  };
  sim::SimEntity& shut = player();
  const auto before = snap(shut, eid("yyxg"));
  EXPECT_NE(menu(shut, 1261, 1), Error::Success);
  EXPECT_EQ(snap(shut, eid("yyxg")), before);
}

TEST_F(Entrances, RecruitingAndTheTeamCallShareOneCoolDown) {
  sim::SimEntity& p = player(80, "a[b]c");
  server.advance(100000);
  EXPECT_EQ(menu(p, 1262, 2), Error::Success);
  const std::string gid = std::to_string(p.getGlobalID());
  EXPECT_EQ(server.journal().of(JournalEntry::Kind::SysChat).back().text,
            "玩家[player:" + gid + ",abc]邀请您一同参加[scene:1001]副本，是否同意邀请？[team:" + gid + "]");
  const int64_t team = p.team();
  EXPECT_NE(team, 0);
  server.advance(30000);
  const auto before = snap(p, eid("wngm"));
  EXPECT_EQ(menu(p, 1262, 2), Error::StillInCD);
  EXPECT_EQ(snap(p, eid("wngm")), before);
  server.advance(1000);
  EXPECT_EQ(menu(p, 1262, 2), Error::Success);
  EXPECT_EQ(p.team(), team);  // no second team

  // The team call answers what the team_call message answers: the function-message rules'
  // entry refuses within the recruiting's cool-down; Unknown while the entry is missing.
  EXPECT_EQ(menu(p, 1262, 3), Error::StillInCD);
  layer.hooks().gdFuncExtension.erase(value_of(FuncProp::team_call));
  EXPECT_EQ(menu(p, 1262, 3), Error::Unknown);
}

TEST_F(Entrances, MaplessDungeonRefusesBeforeAnyChange) {
  sim::SimEntity& p = player();
  p.addItem(40051, 10);
  p.set_gold(100);
  const auto before = snap(p, eid("dyjj"));
  for (auto [page, entry] : {std::pair{1275, 1}, {1275, 2}, {1275, 4}, {12751, 1}, {12751, 2}}) {
    EXPECT_EQ(menu(p, page, entry), Error::InvalidStaticData) << page << "/" << entry;
    EXPECT_EQ(snap(p, eid("dyjj")), before) << page << "/" << entry;
  }
}

TEST_F(Entrances, PagesWithoutExtraEntryPageAndTheExits) {
  EXPECT_EQ(layer.hooks().gdNPCExtension.find(12931), nullptr);
  EXPECT_EQ(layer.hooks().gdNPCExtension.find(13311), nullptr);
  sim::SimEntity& p = player();
  p.addItem(40051, 1);
  EXPECT_EQ(menu(p, 1331, 2), Error::Success);
  EXPECT_EQ(p.getEventData(eid("zssd")).y, 1);
  EXPECT_EQ(p.getItemCount(40051), 0);
  EXPECT_EQ(menu(p, 1293, 1), Error::Success);
  EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 1027);
  // Each exit puts the player one cell below its NPC's placement.
  struct Case {
    int32_t page, entry;
    server::MapId map;
    server::Cell cell;
  };
  for (const Case& c : {Case{323, 2, 2, {65, 23}}, Case{324, 2, 3, {60, 61}}, Case{327, 3, 3, {62, 61}},
                        Case{810, 3, 3, {66, 61}}, Case{998, 2, 3, {64, 61}}}) {
    EXPECT_EQ(menu(p, c.page, c.entry), Error::Success);
    EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), c.map) << c.page;
    EXPECT_EQ(p.getPosition(), c.cell) << c.page;
  }
}

}  // namespace
}  // namespace rpg
