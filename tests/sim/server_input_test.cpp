// Bad input to the stand-in server: negative amounts, charges beyond the balance, items and
// players that are not there, and the client entries' checks. Each gives a refusal and
// changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

using sim::JournalEntry;

struct InputFixture : ServerFixture {
  InputFixture() : p(server.add_player()) {
    p.set_gold(100);
    p.set_coupon(10);
    p.set_money(50);
    p.set_honor(5);
  }
  sim::SimEntity& p;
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
    InputFixture f;
    EXPECT_EQ(f.p.useGold(c.amount, value_of(Opcode::Op_Activity), 220), c.code) << to_display(c.amount);
    EXPECT_EQ(f.p.getGold(), c.gold_after) << to_display(c.amount);
  }
  InputFixture f;
  EXPECT_EQ(f.p.useCoupon(Value(0.375)), Error::Success);
  EXPECT_EQ(f.p.getCoupon(), 9);
  EXPECT_EQ(f.server.journal().ledger().back().reason, 0);  // no reason given: 0 recorded
  EXPECT_EQ(f.p.useCoupon(Value(10)), Error::NotEnoughDiamond);
  EXPECT_EQ(f.p.getCoupon(), 9);
}

TEST(ServerInput, UncheckedSpendsAndGrantsRefuseBadAmounts) {
  InputFixture f;
  const size_t before = f.ledger();
  f.p.useMoney(51, 0);  // short: nothing taken, no balance goes negative
  f.p.useHonor(-3, 0);
  f.p.addGold(-5);
  f.p.addExp(-1);
  f.p.addGuildContribution(-4, true);
  f.p.useMoney(1e300, 0);  // beyond every balance: short, nothing wraps
  f.p.addGold(1e300);
  f.p.addHonor(9.3e18);  // the balance cannot hold it
  EXPECT_EQ(f.p.getMoney(), 50);
  EXPECT_EQ(f.p.getHonor(), 5);
  EXPECT_EQ(f.p.getGold(), 100);
  EXPECT_EQ(f.p.getExp(), 0);
  EXPECT_EQ(f.ledger(), before);
  EXPECT_EQ(f.p.addItem(30001, -2), Error::InvalidParam);
  EXPECT_EQ(f.p.addItem(30001, 0), Error::InvalidParam);
  EXPECT_EQ(f.p.getBagEmptyCnt(), 80);
  f.p.useMoney(20, value_of(Opcode::Op_Activity), 210);
  EXPECT_EQ(f.p.getMoney(), 30);
  EXPECT_EQ(f.server.journal().ledger().back().detail, 210);
}

TEST(ServerInput, ItemsThePlayerDoesNotHold) {
  InputFixture f;
  f.p.addItem(30001, 3);
  const server::ItemIid iid = f.p.getItemLastAdd()->getIID();
  f.p.rmvItemExactly(iid + 1000);
  f.p.rmvItemExactly(iid, 4);  // beyond the stack
  EXPECT_EQ(f.p.getItemCount(30001), 3);

  EXPECT_EQ(f.server.input().client_use_item(f.p, iid + 1000), Error::InvalidItem);
  EXPECT_EQ(f.count("onUse"), 0);
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Refusal).size(), 1u);
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid), Error::Item_CantDoIt);  // nothing to use it for
  f.hooks().gdItemExtension.add(30001).onUse = [&](server::Entity&, double, int64_t) {
    f.log("onUse", 30001);
    return server::HookResult(Error::Item_BagisFull);
  };
  for (auto [rid, count] : {std::pair{0.0, int64_t{0}}, {0.0, int64_t{4}}, {-1.0, int64_t{1}},
                            {std::nan(""), int64_t{1}}})
    EXPECT_EQ(f.server.input().client_use_item(f.p, iid, rid, count), Error::InvalidParam) << rid << " " << count;
  EXPECT_EQ(f.count("onUse"), 0);
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid), Error::Item_BagisFull);
  EXPECT_EQ(f.count("onUse 30001"), 1);
  EXPECT_EQ(f.p.getItemCount(30001), 3);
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
  EXPECT_EQ(f.server.find_entity(f.p.getID()), nullptr);
  EXPECT_EQ(f.server.input().client_func_msg(gid, 3, Value(2)), Error::Player_is_OffLine);
}

TEST(ServerInput, SystemAndGmChannelsAreForStaffOnly) {
  InputFixture f;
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
  EXPECT_EQ(f.count("chatIsAllowed 1"), 1);  // only the staff line reached the rule
  rule_answer = Error::PlayerNotAllowChat;
  EXPECT_EQ(f.server.input().chat(f.p, 2, "buy"), Error::PlayerNotAllowChat);
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 0);  // a refused line is not counted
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

  auto beasts = [&] {
    int n = 0;
    s.forEachEntity([&](server::Entity& e) { n += e.isDog() ? 1 : 0; });
    return n;
  };
  s.setProps(value_of(SceneProp::prop_scene_dog_limit_in), 1);
  f.p.summonDog(1);
  f.p.summonDogEx(4, 1, 1);
  EXPECT_EQ(beasts(), 0);
  s.setProps(value_of(SceneProp::prop_scene_dog_limit_in), 0);
  f.p.summonDog(1);
  EXPECT_EQ(beasts(), 1);
  EXPECT_EQ(s.getEntityCount(), 1);  // a beast is not counted as an entity of the instance
}

TEST(ServerInput, ChatCounters) {
  InputFixture f;
  sim::SimEntity& friend_ = f.server.add_player({.name = "friend"});
  for (const char* line : {"a", "b", "a", "a", "c", "a", "a", "a"}) f.server.input().chat(f.p, 2, line);
  f.server.input().chat(f.p, 3, "a");
  f.server.input().chat(f.p, 6, "hi", {}, friend_.getGlobalID());
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 8);
  EXPECT_EQ(f.p.getChatStatistics(2, 5), 4);  // never above the history length
  EXPECT_EQ(f.p.getChatStatistics(2, 3), 3);
  EXPECT_EQ(f.p.getPrivateChatPartnerCount(60), 1);
  f.server.advance(61000);
  EXPECT_EQ(f.p.getLastChatAmount(2, 60), 0);
  EXPECT_EQ(f.p.getPrivateChatPartnerCount(60), 0);
}

}  // namespace
}  // namespace rpg::test
