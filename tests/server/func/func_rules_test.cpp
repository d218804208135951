// The function-message rules of data/func_data_extension on the stand-in server with the
// project's content: the gathering calls and their answers, settings, offline experience, the
// gold bowls and the item exchanges, each reached through the server's client entry.
#include "server/func/func_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "support/unwhole_numbers.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;
using sim::SimEntity;
using sim::SimGuild;

// The clock value that the times in these tests are counted from. It is large enough that a player
// whose cooldown stamp is still 0 is long past the cooldown.
constexpr int64_t kNow = 1800000000;
constexpr int32_t kTeamCall = value_of(FuncProp::team_call);
constexpr int32_t kGuildCall = value_of(FuncProp::guild_call);
// Holds the time of the last call, not the time left. Team and guild calls both stamp this one
// property and so share a cooldown.
const PropId kCd = value_of(EntityProp::attr_teamcall_cd);

// A call takes two steps: request() makes the caller send it, and msg() then carries another
// player's answer. Each test starts with a new server whose clock stands at kNow.
struct FuncRules : ::testing::Test {
  void SetUp() override {
    layer.load();
    server.set_unix_time(kNow);
  }
  SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  Error msg(SimEntity& p, FuncProp id, const Value& x = {}, const Value& y = {}, const Value& z = {}) {
    return server.input().client_func_msg(p.getGlobalID(), value_of(id), x, y, z);
  }
  // Calls the request hook directly, since client_func_msg delivers to the response side. The
  // hook's own checks, such as cooldown and leadership, still run and decide the returned error.
  Error request(SimEntity& p, FuncProp id, FuncData d = {}) {
    return call(layer.hooks().gdFuncExtension, value_of(id), &FuncHooks::ClientRequest, p, d);
  }
  // Function messages of that id sent, by receiving entity.
  std::vector<EntityId> sent(int32_t id) const {
    std::vector<EntityId> out;
    for (const auto& e : server.journal().of(JournalEntry::Kind::FuncMsg))
      if (e.data[0] == Value(id)) out.push_back(e.target);
    // Receivers stay in sending order, and one who was sent two messages appears twice.
    return out;
  }
  // Counts from kNow and not from the current clock, so a smaller number after a larger one moves
  // time back.
  void at(int64_t seconds_later) { server.set_unix_time(kNow + seconds_later); }

  // Must stay above the layer, which is constructed from it.
  sim::Server server;
  ServerLayer layer{server, RPG_TEST_CONTENT};
};

TEST_F(FuncRules, TheTableHoldsAll23IdsInOrder) {
  const auto rows = func_messages();
  ASSERT_EQ(rows.size(), 23u);
  // Ids run from 1 without a gap, so the row at index i has id i + 1: index 0 holds 1 and index 22
  // holds 23.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(value_of(rows[i].id), static_cast<int32_t>(i + 1));
}

TEST_F(FuncRules, CallCooldown) {
  struct Case {
    FuncProp first, second;
    int64_t later;
    Error told;
  };
  // The limit is strict: 30 seconds after a call the next is refused, and at 31 it goes out. The
  // mixed rows show that either kind of call blocks the other.
  const Case cases[] = {
      {FuncProp::team_call, FuncProp::team_call, 30, Error::StillInCD},
      {FuncProp::team_call, FuncProp::team_call, 31, Error::Success},
      {FuncProp::guild_call, FuncProp::team_call, 30, Error::StillInCD},
      {FuncProp::team_call, FuncProp::guild_call, 31, Error::Success},
  };
  SimGuild& g = server.add_guild(7, "g");
  for (const Case& c : cases) {
    // The previous case moved the clock forward, and this player's first call must be stamped at
    // kNow.
    at(0);
    SimEntity& leader = player();
    SimEntity& member = player();
    // With a member to call and a guild joined below, both kinds of call are allowed, so only the
    // cooldown can refuse the second one.
    server.join_team(leader, member);
    server.join_guild(leader, g);
    EXPECT_EQ(request(leader, c.first), Error::Success);
    at(c.later);
    EXPECT_EQ(request(leader, c.second), c.told) << c.later;
  }
}

TEST_F(FuncRules, GuildlessGuildCallStillStartsTheCooldown) {
  SimEntity& leader = player();
  SimEntity& member = player();
  server.join_team(leader, member);
  EXPECT_EQ(request(leader, FuncProp::guild_call), Error::err_guild_noguild);
  // The stamp is written before the guild is looked up, so a call that reached nobody still costs
  // the caller the cooldown.
  EXPECT_EQ(leader.getProps(kCd), kNow);
  at(10);
  EXPECT_EQ(request(leader, FuncProp::team_call), Error::StillInCD);
  EXPECT_TRUE(sent(kTeamCall).empty());
}

TEST_F(FuncRules, TeamCallRequest) {
  SimEntity& alone = player();
  EXPECT_EQ(request(alone, FuncProp::team_call), Error::Player_GetNoTeam);
  SimEntity& leader = player();
  SimEntity& a = player();
  SimEntity& b = player();
  server.join_team(leader, a);
  server.join_team(leader, b);
  EXPECT_EQ(request(a, FuncProp::team_call), Error::Not_Team_Leader);
  EXPECT_EQ(a.getProps(kCd), 0);  // refused before the cooldown
  EXPECT_EQ(request(leader, FuncProp::team_call), Error::Success);
  // Members are called in the order they joined, and the leader does not get his own call.
  EXPECT_EQ(sent(kTeamCall), (std::vector<EntityId>{a.getID(), b.getID()}));
  EXPECT_FALSE(a.props().saved(kCd));
  EXPECT_FALSE(a.props().synced(kCd));
}

// A member answers his leader's call.
TEST_F(FuncRules, TeamCallAnswers) {
  struct Case {
    const char* what;
    MapId leader_map;
    bool called;
    int64_t later;
    bool escorting;
    MapId member_map;
    Error told;
    MapId lands;  // 0: stays
  };
  // A call can be answered up to and including 60 seconds after it was sent. If the leader is on a
  // closed map the answer still succeeds, but the member is taken to a fixed place on map 2 and
  // not to the leader.
  const Case cases[] = {
      {"leader on a field map", 3, true, 60, false, 2, Error::Success, 3},
      {"leader on a closed map", 201, true, 0, false, 2, Error::Success, 2},
      {"no call was sent", 3, false, 0, false, 2, Error::TimeIsOver, 0},
      {"61 s later", 3, true, 61, false, 2, Error::TimeIsOver, 0},
      {"escorting", 3, true, 0, true, 2, Error::Meinvhusong_is_begin, 0},
      {"standing on a closed map", 3, true, 0, false, 201, Error::Scene_Not_Allow, 0},
  };
  for (const Case& c : cases) {
    at(0);
    SimEntity& leader = player({.map = c.leader_map, .cell = server::Cell{20, 30}});
    SimEntity& m = player({.map = c.member_map});
    server.join_team(leader, m);
    if (c.called) {
      EXPECT_EQ(request(leader, FuncProp::team_call), Error::Success);
    }
    // A value other than 0 in this property marks the player as escorting, which rules out being
    // moved by a call.
    if (c.escorting) m.setProps(value_of(EntityProp::attr_meinvhusong_monstergid), 5);
    const MapId before = m.getScene()->getStaticID();
    at(c.later);
    EXPECT_EQ(msg(m, FuncProp::team_call, Value(1)), c.told) << c.what;
    const MapId now = m.getScene()->getStaticID();
    EXPECT_EQ(now, c.lands ? c.lands : before) << c.what;
    // The member of this case started on map 2, so the map number alone cannot show that he was
    // moved. The cell is checked as well.
    if (c.lands == 2) {
      EXPECT_EQ(m.getPosition(), (server::Cell{147, 130})) << c.what;
    } else if (c.lands == 3) {
      EXPECT_EQ(m.getPosition(), (server::Cell{20, 30})) << c.what;
    }
  }
}

TEST_F(FuncRules, ATeamCallIsAcceptedOnceAndADeclineEndsIt) {
  SimEntity& leader = player({.map = 3});
  SimEntity& m = player();
  server.join_team(leader, m);
  request(leader, FuncProp::team_call);
  EXPECT_EQ(msg(m, FuncProp::team_call, Value(1)), Error::Success);
  // Accepting uses the call up, so a second yes is answered as if the time had run out.
  EXPECT_EQ(msg(m, FuncProp::team_call, Value(1)), Error::TimeIsOver);
  // Past the cooldown of 30 seconds, so that the leader can send a second call for the decline.
  at(31);
  request(leader, FuncProp::team_call);
  // A decline succeeds and closes the call, so the player cannot change his mind afterwards.
  EXPECT_EQ(msg(m, FuncProp::team_call, Value(0)), Error::Success);
  EXPECT_EQ(msg(m, FuncProp::team_call, Value(1)), Error::TimeIsOver);
}

TEST_F(FuncRules, GuildCall) {
  SimGuild& g = server.add_guild(9, "g");
  SimEntity& caller = player({.name = "caller", .map = 3, .cell = server::Cell{40, 50}});
  SimEntity& m = player();
  SimEntity& other = player();
  server.join_guild(caller, g);
  server.join_guild(m, g);
  // The 4 is passed in the request's second value and is handed on unchanged to the members.
  EXPECT_EQ(request(caller, FuncProp::guild_call, {std::nullopt, 4, std::nullopt}), Error::Success);
  const auto msgs = server.journal().of(JournalEntry::Kind::FuncMsg);
  // One message only: the caller and the player outside the guild get none.
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].target, m.getID());
  // The layout is message id, caller's global id, the request's second and third values, then the
  // caller's name. The answer has to send the global id back, as it tells whose call is meant.
  EXPECT_EQ(msgs[0].data, (std::vector<Value>{Value(kGuildCall), Value(static_cast<double>(caller.getGlobalID())),
                                              Value(4), Value(), Value("caller")}));
  const Value from(static_cast<double>(caller.getGlobalID()));
  EXPECT_EQ(msg(other, FuncProp::guild_call, from, Value(1)), Error::err_guild_noguild);
  // This player exists but has sent no call, so there is nothing to answer. Being addressed by one
  // caller does not let a member join another.
  EXPECT_EQ(msg(m, FuncProp::guild_call, Value(static_cast<double>(other.getGlobalID())), Value(1)), Error::TimeIsOver);
  at(61);
  EXPECT_EQ(msg(m, FuncProp::guild_call, from, Value(1)), Error::TimeIsOver);
  // Moves the clock back from 61 to 31 seconds after the first call. That is past the cooldown, so
  // a fresh call replaces the expired one.
  at(31);
  request(caller, FuncProp::guild_call);
  EXPECT_EQ(msg(m, FuncProp::guild_call, from, Value(1)), Error::Success);
  EXPECT_EQ(m.getScene()->getStaticID(), 3);
  EXPECT_EQ(m.getPosition(), (server::Cell{40, 50}));
  EXPECT_EQ(msg(m, FuncProp::guild_call, from, Value(1)), Error::TimeIsOver);
}

TEST_F(FuncRules, GuildCallToACallerOnAClosedMap) {
  SimGuild& g = server.add_guild(9, "g");
  SimEntity& caller = player({.map = 201});
  SimEntity& m = player();
  server.join_guild(caller, g);
  server.join_guild(m, g);
  request(caller, FuncProp::guild_call);
  // A guild call differs here from a team call: there is no move to map 2 instead, the answer is
  // refused and the member stays where he is.
  EXPECT_EQ(msg(m, FuncProp::guild_call, Value(static_cast<double>(caller.getGlobalID())), Value(1)),
            Error::InvalidScene);
  EXPECT_EQ(m.getScene()->getStaticID(), 2);
}

TEST_F(FuncRules, PlayerSettings) {
  struct Case {
    EntityProp prop;
    bool appearance;
  };
  const Case cases[] = {{EntityProp::attr_refuse_addfriend, false},
                        {EntityProp::attr_refuse_trade, false},
                        {EntityProp::attr_hideFashion, true},
                        {EntityProp::attr_hideWeapon, true}};
  for (const Case& c : cases) {
    SimEntity& p = player();
    // Adding the player may leave entries of its own, and the count below must see only what the
    // setting causes.
    server.journal().clear();
    const PropId id = value_of(c.prop);
    EXPECT_EQ(msg(p, FuncProp::player_setting, Value(id), Value(3)), Error::Success);
    EXPECT_EQ(p.getProps(id), 3);
    EXPECT_EQ(p.props().saved(id), 3);
    EXPECT_EQ(p.props().synced(id), 3);
    size_t changes = 0;
    // The comparison adds 1 for a matching entry and 0 otherwise. Only the two settings that
    // change how a player looks announce it, and they do so once.
    for (const auto& e : server.journal().of(JournalEntry::Kind::Sync)) changes += e.op == "WeaponFashionSettingChange";
    EXPECT_EQ(changes, c.appearance ? 1u : 0u) << id;
  }
  SimEntity& p = player();
  const PropId other = value_of(EntityProp::attr_vip_level);
  // A property outside the settings is answered with Success but ignored: the level stays 0 and
  // the sender is not told.
  EXPECT_EQ(msg(p, FuncProp::player_setting, Value(other), Value(9)), Error::Success);
  EXPECT_EQ(p.getProps(other), 0);
}

TEST_F(FuncRules, OfflineExperience) {
  struct Case {
    double seconds;
    int64_t pills_held;  // of 40066
    int64_t pill;        // datax
    Error told;
    std::vector<double> exp;
    int64_t pills_left;
  };
  const double L = 50;
  // An hour counts only once it has been exceeded: 3600 seconds give none, 3601 and 7200 give one,
  // 7201 gives two. A pill raises one hour from 100 to 500 per level. With 5 hours and 2 pills
  // that makes 2 * 50 * 500 = 50000 and 3 * 50 * 100 = 15000, booked as two lines; pills beyond
  // the hours are kept.
  const Case cases[] = {
      {3600, 0, 0, Error::HasNotOffExp, {}, 0},
      {3601, 0, 0, Error::Success, {1 * L * 100}, 0},
      {7200, 0, 0, Error::Success, {1 * L * 100}, 0},
      {7201, 0, 0, Error::Success, {2 * L * 100}, 0},
      {5 * 3600 + 1, 2, 40066, Error::Success, {2 * L * 500, 3 * L * 100}, 0},
      {2 * 3600 + 1, 4, 40066, Error::Success, {2 * L * 500}, 2},
      {2 * 3600 + 1, 0, 40066, Error::Success, {2 * L * 100}, 0},  // a pill not held: a plain claim
      {7201, 0, 30150, Error::NotEnoughItem, {}, 0},
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.level = 50});
    if (c.pills_held) p.addItem(40066, c.pills_held);
    const PropId t = value_of(EntityProp::attr_ex_exp_time);
    p.setProps(t, c.seconds);
    server.clear_log();
    // The ledger is not cleared between cases, so the place where this case begins is remembered
    // and only later lines are read.
    const size_t from = server.journal().ledger().size();
    EXPECT_EQ(msg(p, FuncProp::offlineExp, Value(static_cast<double>(c.pill))), c.told) << c.seconds;
    std::vector<double> exp;
    for (size_t i = from; i < server.journal().ledger().size(); ++i)
      if (server.journal().ledger()[i].what == "exp") exp.push_back(server.journal().ledger()[i].delta);
    EXPECT_EQ(exp, c.exp) << c.seconds;
    EXPECT_EQ(p.getItemCount(40066), c.pills_left) << c.seconds;
    EXPECT_TRUE(server.error_lines().empty()) << c.seconds;
    if (c.told == Error::Success) {
      // A paid claim uses up all the time, including the part of an hour that earned nothing. A
      // refused one keeps it for a later try.
      EXPECT_EQ(p.getProps(t), 0);
      EXPECT_EQ(p.props().synced(t), 0);
    } else {
      EXPECT_EQ(p.getProps(t), c.seconds);
    }
  }
}

TEST_F(FuncRules, GoldBowls) {
  const int32_t small_sold = value_of(WorldProp::prop_world_xiaojubaopen_cnt);
  const int32_t open = value_of(WorldProp::jv_bao_pen);
  // Read from the content's EID table, so the test follows the project's number for this event.
  const auto smallgold = static_cast<EventId>(layer.env().table("EID")->get("smallgold").as_number());
  struct Case {
    const char* what;
    int64_t day;
    double sold;
    int64_t gold;
    bool holds_bowl;
    double claimed;  // Y of smallgold
    double vip;
    int64_t choice;
    Error told;
  };
  // The refused rows each fail one condition. The last row sits on the edge of three: day 3 is the
  // last one allowed, 199 sold leaves one bowl, and 288 is the exact price.
  const Case cases[] = {
      {"day 4", 4, 0, 1000, false, 0, 1, 1, Error::TimeIsOver},
      {"the 201st small bowl", 1, 200, 1000, false, 0, 1, 1, Error::TimeIsOver},
      {"287 gold", 1, 0, 287, false, 0, 1, 1, Error::NotEnoughGold},
      {"a bowl held", 1, 0, 1000, true, 0, 1, 1, Error::hasgetgoldbowl},
      {"a claim made", 1, 0, 1000, false, 1, 1, 1, Error::hasgetgoldbowl},
      {"no VIP", 1, 0, 1000, false, 0, 0, 1, Error::NotEnoughVipLevel},
      {"VIP 1 for the big bowl", 1, 0, 5000, false, 0, 1, 2, Error::NotEnoughVipLevel},
      {"another choice", 1, 0, 1000, false, 0, 1, 3, Error::Unknown},
      {"bought", 3, 199, 288, false, 0, 1, 1, Error::Success},
  };
  for (const Case& c : cases) {
    server.controls().set_beginday(c.day);
    server.setWorldDataX(open, 1);
    // Set for each case because the count lies in the shared world data, and the limit case would
    // otherwise sell out the bowls for those after it.
    server.setWorldDataX(small_sold, c.sold);
    SimEntity& p = player();
    p.set_gold(c.gold);
    p.setProps(value_of(EntityProp::attr_vip_level), c.vip);
    // A bowl placed with store() is not counted by getItemCount, which is still expected to be 0
    // in this case. The handler must find it all the same.
    if (c.holds_bowl) p.store(30304, 1);
    p.setEventDataY(smallgold, c.claimed);
    EXPECT_EQ(msg(p, FuncProp::goldbowl, Value(static_cast<double>(c.choice))), c.told) << c.what;
    const bool ok = c.told == Error::Success;
    EXPECT_EQ(server.getWorldDataX(small_sold), c.sold + (ok ? 1 : 0)) << c.what;
    // 288 - 288 leaves 0: here the exact price is enough.
    EXPECT_EQ(p.getGold(), ok ? 0 : c.gold) << c.what;
    EXPECT_EQ(p.getItemCount(30304), ok ? 1 : 0) << c.what;
    if (ok) {
      EXPECT_EQ(server.world_saved(small_sold)->x, 200);
      // Buying leaves Y at 0. Y is the mark of a claim made, which refuses another purchase when
      // it is 1.
      EXPECT_EQ(p.event_data().saved(smallgold), (EventData{3, 0, 0}));
      const auto& paid = server.journal().ledger();
      bool found = false;
      // Searches the ledger instead of comparing it whole, since it also holds the lines of the
      // other cases and the bowl's own grant.
      for (const auto& e : paid)
        found |= e.entity == p.getID() && e.what == "gold" && e.delta == -288 && e.reason == value_of(Opcode::buyGoldBowl);
      EXPECT_TRUE(found);
    }
  }
}

TEST_F(FuncRules, ItemExchanges) {
  const int32_t shop = 20403;
  const PropId coin = value_of(EntityProp::attr_ex_coin);
  SimEntity& p = player();
  // Enough for one exchange at 100 but not for two: 150 becomes 50, and the next try at the same
  // price is refused.
  p.setProps(coin, 150);
  EXPECT_EQ(msg(p, FuncProp::changeItem, Value(2000), Value(60276)), Error::TimeIsOver);
  EXPECT_EQ(p.getProps(coin), 150);
  server.setWorldDataX(shop, 1);
  EXPECT_EQ(msg(p, FuncProp::changeItem, Value(2000), Value(60276)), Error::Success);
  EXPECT_EQ(p.getProps(coin), 50);
  EXPECT_EQ(p.props().saved(coin), 50);
  EXPECT_EQ(p.getItemCount(60276), 1);
  EXPECT_EQ(msg(p, FuncProp::changeItem, Value(2000), Value(60276)), Error::NotEnoughItem);
  // The 50 coins left would not pay for anything at 100, yet the answer is Script. The offer is
  // therefore looked up before the balance is checked.
  EXPECT_EQ(msg(p, FuncProp::changeItem, Value(2000), Value(30150)), Error::Script);
  EXPECT_EQ(msg(p, FuncProp::changeItem, Value(77), Value(60276)), Error::Script);

  // A voucher item key is not tied to the activity.
  server.setWorldDataX(shop, 0);
  SimEntity& q = player();
  // With the shop closed the answer is about the voucher and not TimeIsOver, so the switch is not
  // consulted for this key.
  EXPECT_EQ(msg(q, FuncProp::changeItem, Value(40143), Value(60180)), Error::NotEnoughItem);
  q.addItem(40143, 1);
  EXPECT_EQ(msg(q, FuncProp::changeItem, Value(40143), Value(60180)), Error::Success);
  EXPECT_EQ(q.getItemCount(40143), 0);
  EXPECT_EQ(q.getItemCount(60180), 1);
}

TEST_F(FuncRules, Forwarders) {
  struct Case {
    FuncProp id;
    Value x, y;
    const char* service;  // nothing: no call
  };
  // Three message ids end in the same gift service. For dailyReward the second value chooses the
  // call: 0 finishes, 1 collects, and another number such as 2 calls nothing and still succeeds.
  const Case cases[] = {
      {FuncProp::player_relive, Value(2), {}, "Entity.revive"},
      {FuncProp::gift_reward, Value(1), {}, "Gift.getPlayerGift"},
      {FuncProp::maildata, Value(1), {}, "Gift.getPlayerGift"},
      {FuncProp::recharge_once, Value(1), {}, "Gift.getPlayerGift"},
      {FuncProp::NSLogin, {}, {}, "Gift.getNSLoginGift"},
      {FuncProp::findback_item, Value(5), {}, "Item.findHollowItem"},
      {FuncProp::dailyReward, Value(3), Value(0), "DailyAct.Finish"},
      {FuncProp::dailyReward, Value(3), Value(1), "DailyAct.GetReward"},
      {FuncProp::dailyReward, Value(3), Value(2), nullptr},
  };
  for (const Case& c : cases) {
    SimEntity& p = player();
    // The service is made to answer with an error that would not come back by itself. Getting it
    // as the message's result shows both that this service was called and that its answer is
    // passed on.
    if (c.service) server.controls().set_service_answer(c.service, Error::TimeIsOver);
    server.journal().clear();
    server.clear_log();
    EXPECT_EQ(msg(p, c.id, c.x, c.y), c.service ? Error::TimeIsOver : Error::Success) << value_of(c.id);
    // Put back because the answer is set on the shared server and would otherwise hold for later
    // cases.
    if (c.service) server.controls().set_service_answer(c.service, Error::Success);
    if (c.id == FuncProp::dailyReward) {
      // One info line is written for each dailyReward message, also when no service is called.
      EXPECT_EQ(server.info_lines().size(), 1u);
    }
  }
}

TEST_F(FuncRules, RefusedMessagesChangeNothing) {
  SimEntity& p = player();
  const PropId id = value_of(EntityProp::attr_refuse_trade);
  struct Case {
    Value x, y;
    Error told;
  };
  // Text is not turned into a number, so "1" is refused just as -1 is.
  const Case cases[] = {{Value(id), Value(-1), Error::InvalidParam}, {Value(id), Value("1"), Error::InvalidParam}};
  for (const Case& c : cases) EXPECT_EQ(msg(p, FuncProp::player_setting, c.x, c.y), c.told);
  // No player has this global id, and the entry answers before the values matter.
  EXPECT_EQ(server.input().client_func_msg(999999, value_of(FuncProp::player_setting), Value(id), Value(1)),
            Error::Player_is_OffLine);
  EXPECT_EQ(p.getProps(id), 0);
}

TEST_F(FuncRules, AReloadKeepsTheTable) {
  // Adds a handler of its own under id 18 before the reload. If reloading built a new table
  // instead of filling the existing one, this entry would be gone.
  layer.hooks().gdFuncExtension.add(18).ClientResponse = [](Entity&, const FuncData&) { return HookResult(); };
  layer.loader().reload("data/func_data_extension", layer);
  EXPECT_NE(layer.hooks().gdFuncExtension.find(18), nullptr);
  EXPECT_NE(layer.hooks().gdFuncExtension.find(kTeamCall), nullptr);
}

// A message number that is no whole number (past the range, NaN, an infinity, a fraction next
// to a number the handler takes) is refused as a wrong value is, and changes nothing. The
// stand-in's client entry already refuses most of them; a host need not, so the handlers are
// called as a host calls them.
TEST_F(FuncRules, NumbersThatAreNoWholeNumberChangeNothing) {
  // Hides the fixture's msg() within this test and calls the response hook directly, so the odd
  // numbers reach the handler without the client entry's own check.
  const auto msg = [this](SimEntity& p, FuncProp id, const Value& x, const Value& y = {}) {
    return call(layer.hooks().gdFuncExtension, value_of(id), &FuncHooks::ClientResponse, p, func_data(x, y, {}));
  };
  const int32_t small_sold = value_of(WorldProp::prop_world_xiaojubaopen_cnt);
  const PropId coin = value_of(EntityProp::attr_ex_coin);
  const PropId time = value_of(EntityProp::attr_ex_exp_time);
  const PropId setting = value_of(EntityProp::attr_refuse_addfriend);
  server.setWorldDataX(20403, 1);  // the exchange shop is open
  server.setWorldDataX(value_of(WorldProp::jv_bao_pen), 1);
  server.controls().set_beginday(3);
  for (double bowl : test::unwhole_numbers(1)) {
    // Together with the gold and VIP level below this is the state in which GoldBowls buys
    // successfully, so only the choice can be the cause of the refusal.
    server.setWorldDataX(small_sold, 199);
    SimEntity& p = player();
    p.set_gold(288);
    p.setProps(value_of(EntityProp::attr_vip_level), 1);
    EXPECT_EQ(msg(p, FuncProp::goldbowl, Value(bowl)), Error::Unknown) << bowl;
    EXPECT_EQ(p.getGold(), 288) << bowl;
    EXPECT_EQ(p.getItemCount(30304), 0) << bowl;
    EXPECT_EQ(server.getWorldDataX(small_sold), 199) << bowl;
  }
  for (double prop : test::unwhole_numbers(setting)) {
    SimEntity& p = player();
    // Treated like a property outside the settings: Success, and nothing is written. Rounding or
    // cutting the number would have changed the setting next to it.
    EXPECT_EQ(msg(p, FuncProp::player_setting, Value(prop), Value(3)), Error::Success) << prop;
    EXPECT_EQ(p.getProps(setting), 0) << prop;
    EXPECT_FALSE(p.props().synced(setting)) << prop;
  }
  for (double pill : test::unwhole_numbers(40066)) {
    SimEntity& p = player({.level = 50});
    p.addItem(40066, 2);
    p.setProps(time, 5 * 3600 + 1);
    const size_t from = server.journal().ledger().size();
    // With 2 pills and 5 hours the whole number 40066 would use both pills and pay. The odd number
    // must not fall back to a plain claim either, as that would use up the time.
    EXPECT_EQ(msg(p, FuncProp::offlineExp, Value(pill)), Error::NotEnoughItem) << pill;
    EXPECT_EQ(p.getItemCount(40066), 2) << pill;
    EXPECT_EQ(p.getProps(time), 5 * 3600 + 1) << pill;
    EXPECT_EQ(server.journal().ledger().size(), from) << pill;
  }
  for (double key : test::unwhole_numbers(2000)) {
    SimEntity& p = player();
    p.setProps(coin, 150);
    EXPECT_EQ(msg(p, FuncProp::changeItem, Value(key), Value(60276)), Error::Script) << key;
    // Keeps a good key and spoils the wanted item instead. A fraction must lie next to a valid
    // number to be a useful test, so 2000.5 is exchanged for 60276.5.
    EXPECT_EQ(msg(p, FuncProp::changeItem, Value(2000), Value(key == 2000.5 ? 60276.5 : key)), Error::Script) << key;
    EXPECT_EQ(p.getProps(coin), 150) << key;
    EXPECT_EQ(p.getItemCount(60276), 0) << key;
  }
  for (double answer : test::unwhole_numbers(1)) {
    SimEntity& leader = player({.map = 3});
    SimEntity& m = player();
    server.join_team(leader, m);
    at(0);
    ASSERT_EQ(request(leader, FuncProp::team_call), Error::Success);
    // Such an answer is neither a yes nor a decline: it succeeds without moving the member and
    // without closing the call.
    EXPECT_EQ(msg(m, FuncProp::team_call, Value(answer)), Error::Success) << answer;
    EXPECT_EQ(m.getScene()->getStaticID(), 2) << answer;
    // the call is still open: a plain yes still answers it
    EXPECT_EQ(msg(m, FuncProp::team_call, Value(1)), Error::Success) << answer;
    EXPECT_EQ(m.getScene()->getStaticID(), 3) << answer;
    at(31);  // past the cooldown for the next round
    server.set_unix_time(kNow);
  }
}

}  // namespace
}  // namespace rpg::server
