// The player link between the stand-in server with the real server layer and a started stand-in
// client: requests through the server's client entries, and what comes back in the order it
// happened (refusals, function messages to `FuncHandler`, item changes).
#include "sim/link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rpglayer/commands.h"
#include "defs/ids.h"
#include "server/api/func_hooks.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg::sim {
namespace {

using Kind = LinkDelivery::Kind;

// The item whose `onUse` hook comes with the loaded content. The demo test at the end prints it as
// `gdItemExtension[30150].onUse`.
constexpr server::ItemSid kFirework = 30150;
constexpr server::ItemSid kStone = 40000;
constexpr server::MapId kMainCity = 3;
// Value 3. A function message starts with this id, so the expected texts below read "3,30150,..."
// or "3,30144,...".
const int32_t kItemUse = value_of(FuncProp::item_use);
const int32_t kTeamCall = value_of(FuncProp::team_call);

// One side of the link: a started client for a player who has entered his scene.
struct Side {
  // Members are built in the order they are declared, not in the order of this list: the client
  // first, then the player, then the link that needs both. The body puts the client into the state
  // of a player already standing in his scene, with the server's global id as his "pid". The
  // records are cleared last, so `client.events()` later shows only what crossed the link.
  Side(Server& server, const PlayerSpec& spec) : player(server.add_player(spec)), link(server, client, player) {
    client.start();
    client.set_scene("has_enter_scene", 1);
    client.set_hero("pid", player.getGlobalID());
    client.clear_records();
  }
  Client client{RPG_TEST_CONTENT};
  // The entity belongs to the server and is only referred to here, so a `Side` must go before its
  // `Server`. A local in a test body does, since the fixture's members outlive it.
  SimEntity& player;
  PlayerLink link;
};

// GoogleTest builds a new fixture for each test, so hooks a test registers and players it adds
// never reach the next one. Several sides in one test share the one server and its journal.
struct Link : ::testing::Test {
  // Fills the hook tables from the content folder. The firework and team call tests run the hooks
  // loaded here and register none of their own.
  void SetUp() override { layer.load(); }
  std::unique_ptr<Side> side(PlayerSpec spec = {}) { return std::make_unique<Side>(server, spec); }

  Server server;
  // Declared after `server` because it is constructed from it, and so it is also destroyed first.
  server::ServerLayer layer{server, RPG_TEST_CONTENT};
};

// Strings are put in quotes so that a text and a number with the same digits stay apart: "1"
// becomes '1', the number 1 stays 1.
std::string text(const Value& v) { return v.is_string() ? "'" + std::string(v.as_string()) + "'" : to_display(v); }
// Joins the seven fields in a fixed order and keeps nil ones, so an expected text checks the
// position of a value as well as the value itself.
std::string fields(const client::EventFields& f) {
  std::string s;
  for (const Value* v : {&f.source, &f.target, &f.value_1, &f.value_2, &f.value_3, &f.value_4, &f.value_5})
    s.append(s.empty() ? "" : ",").append(text(*v));
  return s;
}
// Joins however many values the message holds, so a message that is too short or too long fails
// the comparison too.
std::string message(const std::vector<Value>& m) {
  std::string s;
  for (const Value& v : m) s.append(s.empty() ? "" : ",").append(text(v));
  return s;
}

TEST_F(Link, AFireworkRefusedAtLevel39ThenPlayedAtLevel40) {
  auto a = side({.level = 39, .map = kMainCity});
  // Requests name an instance, not an item id. The id is read once and used for both attempts,
  // which works only because the refused one leaves the instance in the bag.
  const server::ItemIid iid = a->player.keep_in_bag(kFirework, 1)->getIID();
  const int64_t tree = server.bless_tree_count();

  LinkReply r = a->link.use_item(iid);
  EXPECT_EQ(r.code, Error::NotEnoughLevel);
  ASSERT_EQ(r.delivered.size(), 1u);
  EXPECT_EQ(r.delivered[0].kind, Kind::Refusal);
  EXPECT_EQ(r.delivered[0].event_name, Value("msg_finish"));
  // 22 is the number of `NotEnoughLevel`. A refusal carries it in the first value field and leaves
  // the others nil.
  EXPECT_EQ(fields(r.delivered[0].event), "'HandleMessageResponse',nil,22,nil,nil,nil,nil");
  EXPECT_EQ(a->player.getItemCount(kFirework), 1);
  EXPECT_EQ(server.bless_tree_count(), tree);

  // One level higher with the same instance on the same map, so the level alone decides between
  // the two outcomes.
  a->player.set_level(40);
  r = a->link.use_item(iid);
  EXPECT_EQ(r.code, Error::Success);
  EXPECT_EQ(server.bless_tree_count(), tree + 1);
  EXPECT_EQ(a->player.getItemCount(kFirework), 0);
  // Ends the test here when the count is wrong, since the checks below index both entries.
  ASSERT_EQ(r.delivered.size(), 2u);
  // The message the hook sent, then the removal after it.
  EXPECT_EQ(r.delivered[0].kind, Kind::FuncMsg);
  // The function id, then the item id. The unused places arrive as nil, five values in all.
  EXPECT_EQ(message(r.delivered[0].message), "3,30150,nil,nil,nil");
  ASSERT_EQ(r.delivered[0].raised.size(), 1u);
  EXPECT_EQ(r.delivered[0].raised[0].name, Value("ui_notify"));
  EXPECT_EQ(fields(r.delivered[0].raised[0].fields), "'useFireworks','GameUI',0,30150,nil,nil,nil");
  EXPECT_EQ(r.delivered[1].kind, Kind::ItemChange);
  // 419 goes with units leaving the bag, followed by the item id and the count taken. The next
  // test shows 418 for units coming in.
  EXPECT_EQ(fields(r.delivered[1].event), "'HandleMessageChange',nil,419,30150,1,0,nil");
  EXPECT_TRUE(r.delivered[1].raised.empty());
  // The server's records stand as before.
  const auto msgs = server.journal().of(JournalEntry::Kind::FuncMsg);
  // One message after two attempts: the refused use wrote none.
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].target, a->player.getID());
  EXPECT_EQ(a->link.deliver().size(), 0u);  // nothing is handed over twice
}

TEST_F(Link, ChangesAndMessagesArriveInTheOrderTheyHappened) {
  auto a = side();
  // A test item whose use grants a stone, sends a message, then grants another bound stone.
  layer.hooks().gdItemExtension.add(kStone + 1).onUse = [&](server::Entity& e, double, int64_t) -> server::HookResult {
    // The third argument is the reason of the grant and comes back as the last field of the
    // change. 17 here and 18 below differ, so the two stone grants can be told apart.
    e.addItem(kStone, 3, 17);
    e.sendFuncMsg(kItemUse, Value(30144));
    e.addBindItem(kStone, 2, 18);
    return Error::Success;
  };
  // `keep_in_bag` puts the item there without a change to deliver: the expected list below has no
  // entry for it.
  SimItem* used = a->player.keep_in_bag(kStone + 1, 1);
  const LinkReply r = a->link.use_item(used->getIID());
  ASSERT_EQ(r.code, Error::Success);
  std::vector<std::string> seen;
  for (const LinkDelivery& d : r.delivered)
    seen.push_back(d.kind == Kind::FuncMsg ? "message " + message(d.message) : fields(d.event));
  ASSERT_EQ(a->player.bag_items().size(), 2u);  // the used item went
  // Instance ids are given out while the hook runs, so they are read from the bag afterwards.
  // Bound and unbound stones take separate cells, the unbound ones first. Had the used item
  // stayed, these indexes would point at the wrong things, hence the size check before.
  const server::ItemIid stones = a->player.bag_items()[0]->getIID(), bound = a->player.bag_items()[1]->getIID();
  // The used unit is taken after its hook returns, so its removal comes behind everything the hook
  // did. Messages and item changes are recorded apart (journal and ledger), and the link has to
  // merge them back into this order.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "'HandleMessageChange',nil,418,40000,3," + std::to_string(stones) + ",17",
                      "message 3,30144,nil,nil,nil",
                      "'HandleMessageChange',nil,418,40000,2," + std::to_string(bound) + ",18",
                      "'HandleMessageChange',nil,419,40001,1,0,nil",
                  }));
}

TEST_F(Link, OnlyThePlayersOwnThingsCrossHisLink) {
  // Two players with their own clients on one server, so both links read the same journal and
  // ledger.
  auto a = side(), b = side();
  b->player.keep_in_bag(kStone, 1);
  b->player.sendFuncMsg(kItemUse, Value(30144));
  server.input().client_use_item(b->player, 999999);  // refused: not in his bag
  b->player.addItem(kStone, 1, 0);
  // Read before the other link on purpose: the count of 3 below then also shows that this read
  // used up nothing meant for the other player.
  EXPECT_TRUE(a->link.deliver().empty());
  EXPECT_TRUE(a->client.events().empty());
  // The message, the refusal and the granted stone. The stone from `keep_in_bag` is not among
  // them.
  EXPECT_EQ(b->link.deliver().size(), 3u);
}

TEST_F(Link, RefusedRequestsChangeNothingAndArriveAsTheirCode) {
  // Level 40 in the main city is where the first test's firework succeeds, so each refusal below
  // comes from the request itself and not from the player's state.
  auto a = side({.level = 40, .map = kMainCity});
  SimItem* fireworks = a->player.keep_in_bag(kFirework, 5);
  const server::ItemIid iid = fireworks->getIID();
  struct Case {
    const char* what;
    // Held as a function so the request is sent inside the loop, after that round's ledger size
    // was taken, and not while the array is built.
    std::function<LinkReply()> ask;
    Error code;
  };
  const Case cases[] = {
      {"an instance he does not hold", [&] { return a->link.use_item(iid + 1000); }, Error::InvalidItem},
      {"five fireworks at once", [&] { return a->link.use_item(iid, 0, 5); }, Error::InvalidParam},
      {"no units", [&] { return a->link.use_item(iid, 0, 0); }, Error::InvalidParam},
      {"a negative rid", [&] { return a->link.use_item(iid, -1); }, Error::InvalidParam},
      {"a negative message value", [&] { return a->link.func_msg(kTeamCall, -1); }, Error::InvalidParam},
      {"a text as message value", [&] { return a->link.func_msg(kTeamCall, "1"); }, Error::InvalidParam},
      {"a call nobody sent", [&] { return a->link.func_msg(kTeamCall, 1); }, Error::TimeIsOver},
  };
  const int64_t tree = server.bless_tree_count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew in each round, so a case that writes to the ledger fails under its own name and
    // does not disturb the next one.
    const size_t ledger = server.journal().ledger().size();
    const LinkReply r = c.ask();
    EXPECT_EQ(r.code, c.code);
    // The refusal and nothing else: no item change or message may come with it.
    ASSERT_EQ(r.delivered.size(), 1u);
    EXPECT_EQ(r.delivered[0].event.value_1, Value(value_of(c.code)));
    EXPECT_EQ(server.journal().ledger().size(), ledger);
    EXPECT_EQ(fireworks->count(), 5);
  }
  EXPECT_EQ(server.bless_tree_count(), tree);
  EXPECT_TRUE(a->client.events().empty());

  // Has to come last, since every request of this player is refused from here on. The same team
  // call was answered `TimeIsOver` while he was online, so being offline is decided ahead of that.
  server.log_off(a->player);
  EXPECT_EQ(a->link.use_item(iid).code, Error::Player_is_OffLine);
  EXPECT_EQ(a->link.func_msg(kTeamCall, 1).code, Error::Player_is_OffLine);
}

TEST_F(Link, ATeamCallFromTheRequestToTheMembersPanelToTheMove) {
  // An unusual cell on another map than the member's, so the position check at the end can only
  // hold if the member was taken to the leader.
  auto leader = side({.map = kMainCity, .cell = server::Cell{20, 30}});
  auto member = side({.map = 2});
  server.join_team(leader->player, member->player);
  // Calls the hook straight from the layer's table, so the leader's request does not pass through
  // his link. The member's answer below does.
  ASSERT_EQ(server::call(layer.hooks().gdFuncExtension, kTeamCall, &server::FuncHooks::ClientRequest, leader->player,
                         server::FuncData{}),
            Error::Success);
  EXPECT_TRUE(leader->link.deliver().empty());  // only the other members are called
  const std::vector<LinkDelivery> got = member->link.deliver();
  ASSERT_EQ(got.size(), 1u);
  // One function message raised one client event, the one that opens the panel checked below.
  ASSERT_EQ(got[0].raised.size(), 1u);
  EXPECT_EQ(fields(got[0].raised[0].fields), "'FuncHandler','GameUI','FloatPanel',37,1,0,0");
  EXPECT_TRUE(member->client.open_panels().contains("FloatPanel"));

  // The same request that is refused with `TimeIsOver` when no call was sent. It succeeds here
  // because the leader's call is still waiting for this member.
  const LinkReply r = member->link.func_msg(kTeamCall, 1);
  EXPECT_EQ(r.code, Error::Success);
  EXPECT_EQ(member->player.getScene()->getStaticID(), kMainCity);
  EXPECT_EQ(member->player.getPosition(), (server::Cell{20, 30}));
  // The move shows in the server's state, and nothing crosses the link for it.
  EXPECT_TRUE(r.delivered.empty());
}

TEST_F(Link, AJournalClearedUnreadIsSkipped) {
  auto a = side();
  a->player.sendFuncMsg(kItemUse, Value(30144));
  a->player.addItem(kStone, 1, 0);
  // Drops the message before the link has read it. The link must not wait for it or fail over it.
  server.journal().clear();
  const std::vector<LinkDelivery> got = a->link.deliver();
  ASSERT_EQ(got.size(), 1u);  // the ledger keeps the change
  EXPECT_EQ(got[0].kind, Kind::ItemChange);
  // The journal now starts again from empty, so a reading position kept from before the clear must
  // not hide this message.
  a->player.sendFuncMsg(kItemUse, Value(30145));
  ASSERT_EQ(a->link.deliver().size(), 1u);
}

TEST(Demo, PlaysTheFireworkChain) {
  std::ostringstream out, err;
  app::CommandArgs args;
  args.content = RPG_TEST_CONTENT;
  ASSERT_EQ(app::cmd_demo(args, out, err), 0) << err.str() << out.str();
  EXPECT_TRUE(err.str().empty()) << err.str();
  const std::string s = out.str();
  // Each text is searched for on its own in the whole output, so the test proves that the lines
  // are there but not their order.
  for (const char* line : {"server  hook      gdItemExtension[30150].onUse -> 22 NotEnoughLevel",
                           "client  takes     msg_finish 'HandleMessageResponse' nil 22 NotEnoughLevel nil nil nil nil",
                           "server  hook      gdItemExtension[30150].onUse -> 0 Success",
                           "client  FuncHandler 3 30150 nil nil nil -> gdFuncData[3] item_use",
                           "client  raises    ui_notify 'useFireworks' 'GameUI' 0 30150 nil nil nil",
                           "client  takes     msg_change 'HandleMessageChange' nil 419 30150 1 0 nil",
                           // the notices of the refusal and of the removal
                           "client  note      kind 1 你的等级不够!", "client  note      kind 4 使用烟花(7)x1"})
    EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
}

TEST(Demo, StopsWithOneLineWhenItCannotRun) {
  struct Case {
    const char* what;
    std::filesystem::path content;
    std::vector<std::string> rest;
  };
  // Each case breaks one thing only: the first has usable content and one argument too many, the
  // second has no extra argument and a folder that is missing.
  for (const Case& c : {Case{"an argument", RPG_TEST_CONTENT, {"extra"}},
                        Case{"no content", std::filesystem::path(RPG_TEST_FIXTURES) / "no_such_folder", {}}}) {
    SCOPED_TRACE(c.what);
    std::ostringstream out, err;
    app::CommandArgs args;
    args.content = c.content;
    args.rest = c.rest;
    EXPECT_EQ(app::cmd_demo(args, out, err), 1);
    const std::string e = err.str();
    // Needed before the next check: with an empty string `size() - 1` wraps round to `npos`, which
    // is also what `find` returns, and the comparison would pass.
    ASSERT_FALSE(e.empty());
    // The first line break is the last character, so the text is one finished line.
    EXPECT_EQ(e.find('\n'), e.size() - 1) << e;
  }
}

}  // namespace
}  // namespace rpg::sim
