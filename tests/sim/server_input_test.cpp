// Bad input to the stand-in server: negative amounts, charges beyond the balance, items and
// players that are not there, and the client entries' checks. Each gives a refusal and
// changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <utility>

#include "sim/server_fixture.h"
#include "table/change_log.h"

namespace rpg::test {
namespace {

using sim::JournalEntry;

// Gives each test one player with small, different balances, so a charge taken from the wrong
// balance shows up in the numbers. Tests that need an untouched player build a fresh fixture
// instead of resetting this one.
struct InputFixture : ServerFixture {
  InputFixture() : p(server.add_player()) {
    p.set_gold(100);
    p.set_coupon(10);
    p.set_money(50);
    p.set_honor(5);
  }
  // Refers to the entity that add_player returned and holds no copy. The base part, with its
  // server, is built first, so the server exists when the constructor's initializer calls
  // add_player.
  sim::SimEntity& p;
  // Counts ledger entries. A test takes this number before a run of refused calls and compares it
  // afterwards, which catches a call that leaves the balance alone but still records a movement.
  size_t ledger() const { return server.journal().ledger().size(); }
};

TEST(ServerInput, ChargesConvertRoundUpAndRefuseWhenShort) {
  struct Case {
    Value amount;
    Error code;
    int64_t gold_after;
  };
  const Case cases[] = {
      {Value(30), Error::Success, 70},
      {Value(12.5), Error::Success, 87},   // the next whole number up
      {Value("40"), Error::Success, 60},   // numeric text
      {Value(101), Error::NotEnoughGold, 100},
      {Value(99.5), Error::Success, 0},
      {Value(-1), Error::InvalidParam, 100},
      {Value("ten"), Error::InvalidParam, 100},
      {Value(), Error::InvalidParam, 100},
  };
  for (const Case& c : cases) {
    // A new player for every case, so each gold_after is worked out from 100 and the rows can be
    // reordered freely.
    InputFixture f;
    EXPECT_EQ(f.p.useGold(c.amount, value_of(Opcode::Op_Activity), 220), c.code) << to_display(c.amount);
    EXPECT_EQ(f.p.getGold(), c.gold_after) << to_display(c.amount);
  }
  InputFixture f;
  // 0.375 rounds up to 1, so 10 coupons become 9. That makes the charge of 10 below one too many,
  // and it is refused whole instead of taking the 9 that are left.
  EXPECT_EQ(f.p.useCoupon(Value(0.375)), Error::Success);
  EXPECT_EQ(f.p.getCoupon(), 9);
  EXPECT_EQ(f.server.journal().ledger().back().reason, 0);  // no reason given: 0 recorded
  EXPECT_EQ(f.p.useCoupon(Value(10)), Error::NotEnoughDiamond);
  EXPECT_EQ(f.p.getCoupon(), 9);
}

TEST(ServerInput, UncheckedSpendsAndGrantsRefuseBadAmounts) {
  InputFixture f;
  // Taken after the fixture has set its balances, so the comparison further down covers just the
  // calls in between.
  const size_t before = f.ledger();
  f.p.useMoney(51, 0);  // short: nothing taken, no balance goes negative
  // The results of these calls are not looked at; the unchanged balances and ledger size are the
  // evidence of refusal. A negative spend has to be refused too, since subtracting -3 would raise
  // honor from 5 to 8.
  f.p.useHonor(-3, 0);
  f.p.addGold(-5);
  f.p.addExp(-1);
  f.p.addGuildContribution(-4, true);
  // In C++, converting a double that does not fit the integer type is undefined behaviour, so
  // amounts such as 1e300 must be compared with the limit before they are converted.
  f.p.useMoney(1e300, 0);  // beyond every balance: short, nothing wraps
  f.p.addGold(1e300);
  // 9.3e18 lies just above the largest signed 64-bit integer, about 9.22e18.
  f.p.addHonor(9.3e18);  // the balance cannot hold it
  EXPECT_EQ(f.p.getMoney(), 50);
  EXPECT_EQ(f.p.getHonor(), 5);
  EXPECT_EQ(f.p.getGold(), 100);
  EXPECT_EQ(f.p.getExp(), 0);
  EXPECT_EQ(f.ledger(), before);
  EXPECT_EQ(f.p.addItem(30001, -2), Error::InvalidParam);
  EXPECT_EQ(f.p.addItem(30001, 0), Error::InvalidParam);
  EXPECT_EQ(f.p.getBagEmptyCnt(), 80);
  // A spend that can be paid, to show that the refusals above do not come from a call that never
  // works: 50 - 20 leaves 30, and the last argument, 210, appears as the detail of the newest
  // ledger entry.
  f.p.useMoney(20, value_of(Opcode::Op_Activity), 210);
  EXPECT_EQ(f.p.getMoney(), 30);
  EXPECT_EQ(f.server.journal().ledger().back().detail, 210);
}

// Near the ceiling every balance is compared and changed as an exact integer: a grant past it
// is refused whole, a charge no balance can cover is short, and nothing rounds to a wrong count.
TEST(ServerInput, BalancesNearTheCeilingStayExact) {
  InputFixture f;
  f.p.set_gold(0);
  // One row of a running sequence. All steps act on the same player, so gold_after is also the
  // balance the next row starts from, and inserting or moving a row changes the rows after it.
  struct Step {
    std::function<Error(sim::SimEntity&)> act;
    const char* what;
    Error code;
    int64_t gold_after;
  };
  // Reports Success whatever addGold did, because a grant's outcome is read from gold_after alone.
  // A refused grant is a row whose balance equals that of the row before.
  auto grant = [](double amount) {
    return [amount](sim::SimEntity& p) {
      p.addGold(amount);
      return Error::Success;
    };
  };
  // The amount is captured by value, because the returned function runs later, after this
  // parameter is gone.
  auto charge = [](Value amount) { return [amount](sim::SimEntity& p) { return p.useGold(amount); }; };
  // The last rows fix the ceiling at 9007199254740991, or 2^53 - 1, since taking 9007199254740990
  // leaves 1. Above 2^53 a double can no longer tell every integer from its neighbour. The first
  // grant, 2^63 - 1024, would fit a 64-bit integer and is still refused. The charge of 2^63 as
  // text is one more than a signed 64-bit integer can hold, yet counts as a shortage and not as a
  // bad parameter.
  const Step steps[] = {
      {grant(9223372036854774784.0), "grant beyond the ceiling", Error::Success, 0},
      {grant(1000), "grant", Error::Success, 1000},
      {charge(Value("9223372036854775808")), "charge 2^63 as text", Error::NotEnoughGold, 1000},
      {charge(Value(9223372036854775808.0)), "charge 2^63", Error::NotEnoughGold, 1000},
      {charge(Value("99999999999999999999999")), "charge past every integer", Error::NotEnoughGold, 1000},
      {grant(static_cast<double>(sim::kCountCeiling - 1000)), "grant up to the ceiling", Error::Success,
       sim::kCountCeiling},
      {grant(1), "grant past the ceiling", Error::Success, sim::kCountCeiling},
      {[](sim::SimEntity& p) { return p.addItem(3, 1); }, "gold item past the ceiling", Error::UpToLimit,
       sim::kCountCeiling},
      {charge(Value("9007199254740992")), "charge one above the balance", Error::NotEnoughGold, sim::kCountCeiling},
      {charge(Value("9007199254740990")), "charge all but one", Error::Success, 1},
      {charge(Value(1)), "charge the last", Error::Success, 0},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(s.act(f.p), s.code) << s.what;
    EXPECT_EQ(f.p.getGold(), s.gold_after) << s.what;
  }

  // The other balances and counters share the ceiling.
  InputFixture g;
  // Each balance starts exactly at the ceiling, so adding 1 is the smallest grant that must be
  // refused.
  g.p.set_money(sim::kCountCeiling);
  g.p.set_coupon(sim::kCountCeiling);
  g.p.set_honor(sim::kCountCeiling);
  g.p.set_exp(static_cast<double>(sim::kCountCeiling));
  // Read after the setters, so whatever they may record does not count against the grants below.
  const size_t before = g.ledger();
  g.p.addMoney(1);
  g.p.addCoupon(1);
  g.p.addHonor(1);
  g.p.addExp(1);
  g.p.addGuildContribution(1e300, false);
  EXPECT_EQ(g.p.addItem(2, 1), Error::UpToLimit);
  // The player holds none of this item, so the count itself is over the limit, whatever the bag
  // contains. With the largest 64-bit value on the next line, adding even 1 before the check would
  // overflow.
  EXPECT_EQ(g.p.addItem(30001, sim::kCountCeiling + 1), Error::UpToLimit);
  EXPECT_EQ(g.p.addItem(30001, std::numeric_limits<int64_t>::max()), Error::UpToLimit);
  EXPECT_EQ(g.p.getMoney(), sim::kCountCeiling);
  EXPECT_EQ(g.p.getCoupon(), sim::kCountCeiling);
  EXPECT_EQ(g.p.getHonor(), sim::kCountCeiling);
  EXPECT_EQ(g.p.getExp(), static_cast<double>(sim::kCountCeiling));
  EXPECT_EQ(g.p.getProps(value_of(EntityProp::attr_guild_contribution)), 0);
  EXPECT_EQ(g.p.getItemCount(30001), 0);
  EXPECT_EQ(g.ledger(), before);
}

// A dead player may not use an item, put a piece on or take it off, open an NPC page or choose
// from its menu, cast a skill, answer a team or guild call, pick a monster up or step onto a
// portal: each is refused with a code and changes nothing until he is revived.
TEST(ServerInput, ADeadPlayerActsOnlyOnceRevived) {
  // Defines just the records the actions need. The NPC's numid 1 matches handlers[1] and the menu
  // choice below. Map 2, where the player stands, has one portal, and using it puts him in map 3.
  ServerFixture f(
      "gdMaps = {[2] = {portals = {{id = 3, tgtx = 5, tgty = 6}}}, [3] = {}}\n"
      "gdNPC = {[40] = {nFunction = {{numid = 1, ntype = 4}}}}\n"
      "gdSkills = {[1001] = {id = 1001, target = 3}}\n"
      "gdItems = {[30001] = {name = 'potion'}, [50001] = {name = 'sword', cate = 1, type = 1}}\n");
  sim::SimEntity& p = f.server.add_player();
  p.addItem(50001, 1);
  // Must be read before the next addItem, because getItemLastAdd then answers with the potions
  // instead of the sword.
  const server::ItemIid sword = p.getItemLastAdd()->getIID();
  p.addItem(30001, 2);
  p.addSkill(1001);
  const server::ItemIid iid = p.getItemLastAdd()->getIID();
  sim::SimEntity& flower = sim::sim_of(*p.getScene()->addM(77, 1, 1));
  // The loop variable is captured by value: it is gone by the time the hook runs, while the
  // fixture, captured by reference, outlives it.
  for (FuncProp call : {FuncProp::team_call, FuncProp::guild_call})
    f.hooks().gdFuncExtension.add(value_of(call)).ClientResponse =
        no_answer([&f, call](server::Entity&, const server::FuncData&) { f.log("answer", value_of(call)); });
  f.hooks().gdMonsterExtension.add(77).onPickit = no_answer([&](server::Entity&) { f.log("onPickit", 77); });
  server::ItemHooks& worn = f.hooks().gdItemExtension.add(50001);
  worn.onPutOn = no_answer([&](server::Entity&, double, int64_t) { f.log("onPutOn", 50001); });
  worn.onPutOff = no_answer([&](server::Entity&, double, int64_t) { f.log("onPutOff", 50001); });
  f.hooks().gdItemExtension.add(30001).onUse = no_answer([&](server::Entity&, double, int64_t) { f.log("onUse", 30001); });
  server::NPCHooks& page = f.hooks().gdNPCExtension.add(40);
  page.onClick = no_answer([&](server::Entity&) { f.log("onClick", 40); });
  page.handlers[1] = no_answer([&](server::Entity&) { f.log("handler", 1); });
  struct Action {
    const char* what;
    std::function<Error()> act;
  };
  // The list runs twice, first dead and then revived, and its order matters in the second run: the
  // sword must be on before it can be taken off, and the portal comes last because it moves the
  // player out of the flower's scene.
  const Action actions[] = {
      {"use an item", [&] { return f.server.input().client_use_item(p, iid); }},
      {"open an NPC page", [&] { return f.server.input().client_open_npc_page(p, 40); }},
      {"choose from the menu", [&] { return f.server.input().client_npc_menu(p, 40, 1); }},
      {"cast a skill", [&] { return f.server.input().client_use_skill(p, 1001); }},
      {"answer a team call",
       [&] { return f.server.input().client_func_msg(p.getGlobalID(), value_of(FuncProp::team_call), Value(1)); }},
      {"answer a guild call",
       [&] {
         return f.server.input().client_func_msg(p.getGlobalID(), value_of(FuncProp::guild_call), Value(7), Value(1));
       }},
      {"pick the flower", [&] { return f.server.input().pick(p, flower); }},
      {"put the sword on", [&] { return f.server.input().client_put_on(p, sword); }},
      {"take the sword off", [&] { return f.server.input().client_take_off(p, -1); }},
      {"step onto a portal", [&] { return f.server.input().step_on_portal(p, 1); }},
  };
  // A loss far beyond the player's health. The assertion stops the test if he survives, since the
  // checks below would then say nothing about dead players.
  p.getCombatSys()->updateHP(-1e9);
  ASSERT_FALSE(p.isAlive());
  // Each successful cast adds one Service entry, so an unchanged count means the refused cast did
  // not go through.
  const size_t casts = f.server.journal().of(JournalEntry::Kind::Service).size();
  for (const Action& a : actions) EXPECT_EQ(a.act(), Error::InvalidEntity) << a.what;
  EXPECT_TRUE(f.calls.empty());
  EXPECT_EQ(p.getItemCount(30001), 2);
  EXPECT_NE(p.bag_item(sword), nullptr);
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Service).size(), casts);
  // One refusal per action, ten in all. It also shows that the setup above caused none.
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Refusal).size(), std::size(actions));

  ASSERT_EQ(f.server.input().safe_revive(p), Error::Success);
  // The same calls with the same ids now succeed, so death was the one thing that stopped them.
  for (const Action& a : actions) EXPECT_EQ(a.act(), Error::Success) << a.what;
  // Eight entries for ten actions, in the order of the list: no hook is registered here for the
  // skill or the portal, so those two leave no line.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"onUse 30001", "onClick 40", "handler 1", "answer 1", "answer 9",
                                               "onPickit 77", "onPutOn 50001", "onPutOff 50001"}));
  // One of the two potions is used up although the onUse hook only writes a log line, so the
  // removal is done by the server and not by the hook.
  EXPECT_EQ(p.getItemCount(30001), 1);
  EXPECT_EQ(p.getScene()->getStaticID(), 3);
}

// Numbers a client sends that no cell or integer holds are refused before any hook runs.
TEST(ServerInput, ClientNumbersBeyondEveryIntegerAreRefused) {
  InputFixture f;
  f.p.addItem(30001, 1);
  const server::ItemIid iid = f.p.getItemLastAdd()->getIID();
  f.hooks().gdItemExtension.add(30001).onUse = no_answer([&](server::Entity&, double, int64_t) { f.log("onUse", 30001); });
  f.hooks().gdFuncExtension.add(3).ClientResponse =
      no_answer([&](server::Entity&, const server::FuncData&) { f.log("ClientResponse", 3); });
  const server::Cell at = f.p.getPosition();
  // The first two exceed a signed 64-bit integer. 2^53 would fit, but 2^53 + 1 rounds to the same
  // double, so an id of that size could stand for two different numbers.
  for (double n : {1e19, 9.3e18, 9007199254740992.0, 1e300}) {
    EXPECT_EQ(f.server.input().client_use_item(f.p, iid, n), Error::InvalidParam) << n;
    EXPECT_EQ(f.server.input().client_func_msg(f.p.getGlobalID(), 3, Value(n)), Error::InvalidParam) << n;
  }
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid, 0.5), Error::InvalidParam);  // an id is whole
  // 3e9 fits 64 bits but not a signed 32-bit integer, whose maximum is 2147483647. NaN compares
  // false with everything, so a check of the form "below the minimum or above the maximum" would
  // let it through. Each number is tried as x and as y, so both coordinates need the check.
  for (double n : {1e19, -1e19, 3e9, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(f.server.input().walk(f.p, n, 1), Error::InvalidParam) << n;
    EXPECT_EQ(f.server.input().walk(f.p, 1, n), Error::InvalidParam) << n;
  }
  EXPECT_TRUE(f.calls.empty());
  EXPECT_EQ(f.p.getItemCount(30001), 1);
  EXPECT_EQ(f.p.getPosition().x, at.x);
  EXPECT_EQ(f.p.getPosition().y, at.y);
}

TEST(ServerInput, ItemsThePlayerDoesNotHold) {
  InputFixture f;
  f.p.addItem(30001, 3);
  const server::ItemIid iid = f.p.getItemLastAdd()->getIID();
  // An id that is not in the bag. Like the call after it, which asks for 4 out of a stack of 3, it
  // must remove nothing: the removal is all or nothing and does not stop at what is there.
  f.p.rmvItemExactly(iid + 1000);
  f.p.rmvItemExactly(iid, 4);  // beyond the stack
  EXPECT_EQ(f.p.getItemCount(30001), 3);

  EXPECT_EQ(f.server.input().client_use_item(f.p, iid + 1000), Error::InvalidItem);
  EXPECT_EQ(f.count("onUse"), 0);
  // The count of 1 belongs to the client's call; the two failed removals above wrote no refusal.
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Refusal).size(), 1u);
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid), Error::Item_CantDoIt);  // nothing to use it for
  // Registered only now, so that the call before it meets an item without a hook. This hook
  // refuses, and its own code must reach the caller with the stack still at 3.
  f.hooks().gdItemExtension.add(30001).onUse = [&](server::Entity&, double, int64_t) {
    f.log("onUse", 30001);
    return server::HookResult(Error::Item_BagisFull);
  };
  // In turn: a count of zero, a count above the stack of 3, a negative id, and an id that is not a
  // number. All are refused before the hook is asked.
  for (auto [rid, count] : {std::pair{0.0, int64_t{0}}, {0.0, int64_t{4}}, {-1.0, int64_t{1}},
                            {std::nan(""), int64_t{1}}})
    EXPECT_EQ(f.server.input().client_use_item(f.p, iid, rid, count), Error::InvalidParam) << rid << " " << count;
  EXPECT_EQ(f.count("onUse"), 0);
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid), Error::Item_BagisFull);
  EXPECT_EQ(f.count("onUse 30001"), 1);
  EXPECT_EQ(f.p.getItemCount(30001), 3);
  // One unknown item, one item without a hook, four bad parameter pairs and one refusal by the
  // hook make 7.
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Refusal).size(), 7u);
}

TEST(ServerInput, FunctionMessagesFromPlayersOfflineOrWithBadData) {
  InputFixture f;
  f.hooks().gdFuncExtension.add(3).ClientResponse =
      no_answer([&](server::Entity&, const server::FuncData&) { f.log("ClientResponse", 3); });
  const server::GlobalId gid = f.p.getGlobalID();
  EXPECT_EQ(f.server.input().client_func_msg(gid + 1, 3, Value(1)), Error::Player_is_OffLine);
  EXPECT_EQ(f.server.input().client_func_msg(gid, 3, Value(-1)), Error::InvalidParam);
  EXPECT_EQ(f.server.input().client_func_msg(gid, 3, Value(1), Value("x")), Error::InvalidParam);
  EXPECT_EQ(f.count("ClientResponse"), 0);
  EXPECT_EQ(f.server.input().client_func_msg(gid, 3, Value(2)), Error::Success);
  EXPECT_EQ(f.count("ClientResponse 3"), 1);

  f.server.log_off(f.p);
  EXPECT_EQ(f.server.find_player(gid), nullptr);
  // The player's object is still read after log_off, so logging off must take it out of both
  // lookups without destroying it.
  EXPECT_EQ(f.server.find_entity(f.p.getID()), nullptr);
  EXPECT_EQ(f.server.input().client_func_msg(gid, 3, Value(2)), Error::Player_is_OffLine);
}

TEST(ServerInput, SystemAndGmChannelsAreForStaffOnly) {
  InputFixture f;
  // The hook below captures this by reference, so assigning to it later changes the rule's answer
  // without registering the hook again.
  Error rule_answer = Error::Success;
  f.hooks().gdChatRules.chatIsAllowed = [&](server::Entity&, int32_t channel, std::string_view, const Value&) {
    f.log("chatIsAllowed", channel);
    return server::HookResult(rule_answer);
  };
  sim::SimEntity& gm = f.server.add_player({.name = "gm", .staff = true});
  for (int32_t channel : {1, 8}) {
    EXPECT_EQ(f.server.input().chat(f.p, channel, "hello"), Error::PlayerNotAllowChat) << channel;
    EXPECT_EQ(f.server.input().chat(gm, channel, "hello"), Error::Success) << channel;
  }
  // The player's refusal has the same code a rule could give, so the code alone does not show who
  // refused. The count does: two lines were sent on channel 1 and the rule was asked once.
  EXPECT_EQ(f.count("chatIsAllowed 1"), 1);  // only the staff line reached the rule
  rule_answer = Error::PlayerNotAllowChat;
  EXPECT_EQ(f.server.input().chat(f.p, 2, "buy"), Error::PlayerNotAllowChat);
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 0);  // a refused line is not counted
  // The rule still answers PlayerNotAllowChat at this point, so the different code shows that a
  // missing target is reported ahead of the rule's answer.
  EXPECT_EQ(f.server.input().chat(f.p, 6, "psst", {}, 424242), Error::TargetPlayerNotOnLine);
}

TEST(ServerInput, SkillUseAndSummonsFollowTheSceneSwitches) {
  InputFixture f;
  // a cast needs the skill's record; these two aim at their caster
  run_text("gdSkills = {[1001] = {id = 1001, target = 3}, [1002] = {id = 1002, target = 3}}", "skills",
           f.layer.env());
  server::Scene& s = *f.p.getScene();
  f.p.addSkill(1001);
  f.hooks().gdMapExtension.add(s.getStaticID()).isskillallow = [&](int32_t skill) {
    f.log("isskillallow", skill);
    return server::HookResult(skill == 1001 ? Error::Success : Error::Combat_InvalidSkill);
  };
  f.p.addSkill(1002);
  struct Case {
    int32_t skill;
    double limit;
    Error code;
    int asked;  // calls of isskillallow
  };
  // With the limit at 0 the map's hook is not asked, and 1002 passes although the hook would
  // refuse it. With 4 the hook decides. 1003 was never learned and is turned down before the hook
  // is reached.
  for (const Case& c : {Case{1002, 0, Error::Success, 0}, Case{1001, 4, Error::Success, 1},
                        Case{1002, 4, Error::Combat_InvalidSkill, 1},
                        Case{1003, 4, Error::NotLearnSkill, 0}}) {
    s.setProps(value_of(SceneProp::prop_scene_skill_limit), c.limit);
    const int before = f.count("isskillallow");
    const size_t casts = f.server.journal().of(JournalEntry::Kind::Service).size();
    EXPECT_EQ(f.server.input().client_use_skill(f.p, c.skill), c.code) << c.skill << " " << c.limit;
    EXPECT_EQ(f.count("isskillallow") - before, c.asked) << c.skill << " " << c.limit;
    EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Service).size() - casts, c.code == Error::Success ? 1u : 0u);
  }

  // Walks the scene's entities and counts the beasts. getEntityCount cannot serve here, because it
  // leaves them out: it still gives 1 at the end, with the player and a beast in the scene.
  auto beasts = [&] {
    int n = 0;
    s.forEachEntity([&](server::Entity& e) { n += e.isDog() ? 1 : 0; });
    return n;
  };
  s.setProps(value_of(SceneProp::prop_scene_dog_limit_in), 1);
  f.p.summonDog(1);
  f.p.summonDogEx(4, 1, 1);
  EXPECT_EQ(beasts(), 0);
  // Clearing the switch and repeating the same call shows that the switch, and not a missing
  // record, blocked the two summons before.
  s.setProps(value_of(SceneProp::prop_scene_dog_limit_in), 0);
  f.p.summonDog(1);
  EXPECT_EQ(beasts(), 1);
  EXPECT_EQ(s.getEntityCount(), 1);  // a beast is not counted as an entity of the instance
}

// A cast finds the skill's entry again after every change of the skill table's keys, of
// `gdSkills` and of the skill's record, and after a run that changed them is undone.
TEST(ServerInput, ACastFindsTheSkillsEntryAfterEveryChange) {
  InputFixture f;
  run_text("gdSkills = {[1001] = {id = 1001, target = 3, script = 'first'}}", "skills", f.layer.env());
  f.p.addSkill(1001);
  server::SkillHookTable& skills = f.hooks().gdSkillExtension;
  // Builds a hook that writes its own label into the call list, so the list tells which entry a
  // cast found. The label is kept as a pointer, which is fine for the string literals passed here.
  const auto says = [&f](const char* what) {
    return [&f, what](server::Entity&, const Table&) {
      f.calls.push_back(what);
      return server::HookResult();
    };
  };
  skills.add("first").onExecuteSelf = says("first");
  skills.add("second").onExecuteSelf = says("second");
  // Clears the list first and returns a copy, so each result holds the hooks of this one cast. The
  // cast must succeed even when no hook is found.
  const auto cast = [&] {
    f.calls.clear();
    EXPECT_EQ(f.server.input().client_use_skill(f.p, 1001), Error::Success);
    return f.calls;
  };
  using Calls = std::vector<std::string>;
  struct Case {
    const char* change;
    std::function<void()> make;
    Calls calls;
  };
  const auto text = [&f](const char* t) { return [&f, t] { run_text(t, "change", f.layer.env()); }; };
  // The changes add up, so the order of the rows matters. An entry under the skill's id wins over
  // the one named by the record's script; once it is erased, the cast falls back to "second". The
  // last row leaves the script naming an entry that is gone, and the cast then runs no hook.
  const Case cases[] = {
      {"none", [] {}, {"first"}},
      {"the record's handler", text("gdSkills[1001].script = 'second'"), {"second"}},
      {"an entry under the id", [&] { skills.add(1001).onExecuteSelf = says("by id"); }, {"by id"}},
      {"the id's entry removed", [&] { skills.erase(1001); }, {"second"}},
      {"the record replaced", text("gdSkills[1001] = {id = 1001, target = 3, script = 'first'}"), {"first"}},
      {"the entry's hook changed in place", [&] {
         // Changes the hook inside an existing entry while the table's keys stay the same, so a
         // lookup refreshed only when keys change must still see the new hook.
         if (server::SkillHooks* e = skills.edit("first")) e->onExecuteSelf = says("edited");
       }, {"edited"}},
      {"gdSkills replaced", text("gdSkills = {[1001] = {id = 1001, target = 3, script = 'second'}}"), {"second"}},
      {"the handler's entry replaced", [&] { skills.add("second").onExecuteSelf = says("new second"); }, {"new second"}},
      {"the handler's entry removed", [&] { skills.set("second", nullptr); }, {}},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_EQ(cast(), c.calls) << c.change;
  }
  {
    // Opened before the change so that undo can take it back. The cast inside the block makes the
    // server find the new entry, and the cast after it checks that this result was not kept once
    // the entry is gone again.
    ChangeLog log(f.layer.env());
    skills.add("second").onExecuteSelf = says("in the run");
    EXPECT_EQ(cast(), Calls{"in the run"});
    log.undo();
  }
  EXPECT_EQ(cast(), Calls{});
}

TEST(ServerInput, ChatCounters) {
  InputFixture f;
  // A real player who is online, since a private line to an unknown id is refused.
  sim::SimEntity& friend_ = f.server.add_player({.name = "friend"});
  for (const char* line : {"a", "b", "a", "a", "c", "a", "a", "a"}) f.server.input().chat(f.p, 2, line);
  f.server.input().chat(f.p, 3, "a");
  f.server.input().chat(f.p, 6, "hi", {}, friend_.getGlobalID());
  // Eight lines went to channel 2; those sent on channels 3 and 6 are not included.
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 8);
  // The last five lines on channel 2 are a, c, a, a, a, with four equal to the newest; of the last
  // three, all three are.
  EXPECT_EQ(f.p.getChatStatistics(2, 5), 4);  // never above the history length
  EXPECT_EQ(f.p.getChatStatistics(2, 3), 3);
  EXPECT_EQ(f.p.getPrivateChatPartnerCount(60), 1);
  // The clock moves in milliseconds while the windows are given in seconds: 61000 is one second
  // past the 60-second window, so every line has dropped out of both counts.
  f.server.advance(61000);
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 0);
  EXPECT_EQ(f.p.getPrivateChatPartnerCount(60), 0);
}

}  // namespace
}  // namespace rpg::test
