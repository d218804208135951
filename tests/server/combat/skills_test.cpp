// The skill rule module and its handlers on the stand-in with the shipped records: the module's
// tables, the chains each entry builds, the agreement of chain and script form, the handlers'
// edge cases, and casts end to end.
#include <gtest/gtest.h>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "server/combat/skill_extension.h"
#include "table/env.h"

namespace rpg {
namespace {

using test::CombatFixture;
using Op = sim::ChainStep::Op;
// The record tags as the script table gdSkillTag holds them: main target, splash target and the
// caster himself. The first test checks that table against the same numbers.
constexpr int32_t kMain = -1, kSplash = -2, kSelf = -3;
constexpr int32_t kPMin = 5, kPMax = 6, kMMin = 7, kMMax = 8, kTMin = 9, kTMax = 10, kHit = 17;
constexpr int32_t kPDefMin = 11, kPDefMax = 12, kMDefMin = 13, kMDefMax = 14;
// Static ids of monsters. The boss is used where a repel has to fail whatever the caster's rank.
constexpr int32_t kNormalMonster = 6, kBoss = 285;

// The lookup is dereferenced at once, so the id must have a record in gdSkills. A test that needs
// a level or field no record has builds its own table instead.
const Table& record(CombatFixture& f, int32_t id) { return *f.server.core().record("gdSkills", id); }

// Calls the handler directly and so skips what a cast does around it: learning, cost, cooldown,
// distance and the prebuilt chain. The check is an EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value.
server::HookResult execute(CombatFixture& f, std::string_view name, server::Entity& caster, server::Entity& target,
                           int32_t rec, int32_t tag) {
  const server::SkillHooks* e = f.hooks().gdSkillExtension.find(name);
  EXPECT_TRUE(e && e->onExecute) << name;
  return e->onExecute(caster, target, record(f, rec), tag);
}

// Reduces a chain to its step kinds. A record and tag with no chain give an empty list, so an
// expected {} also stands for "no chain was built".
std::vector<Op> ops(const CombatFixture& f, int32_t rec, int32_t tag) {
  std::vector<Op> out;
  if (const auto* c = f.server.skills().chain(rec, tag))
    for (const auto& s : *c) out.push_back(s.op);
  return out;
}

TEST(SkillModule, TagsEntriesLuckAndReload) {
  CombatFixture f;
  // Held until after the reload below, where the new table must be a different object.
  const TableRef tags = f.layer.env().table("gdSkillTag");
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->get("Skill_Tag_Main"), Value(-1));
  EXPECT_EQ(tags->get("Skill_Tag_splash"), Value(-2));
  EXPECT_EQ(tags->get("Skill_Tag_Self"), Value(-3));
  EXPECT_EQ(tags->get("Skill_Tag_None"), Value(-10));
  const auto& skills = f.hooks().gdSkillExtension;
  struct Hooks {
    const char* name;
    bool load, exec, area, attach, detach, damage;
  };
  // The flags follow the order of the struct: load, exec, area, attach, detach, damage. An entry
  // with load 0, such as dsPoison or fsFireWall, builds no chain and works through its handlers.
  for (const Hooks& h : {Hooks{"BaseAttack", 1, 1, 0, 0, 0, 0}, Hooks{"MagicBaseAttack", 1, 1, 0, 0, 0, 0},
                         Hooks{"zsBase", 1, 1, 0, 1, 1, 0}, Hooks{"zsDamage", 1, 1, 0, 0, 0, 0},
                         Hooks{"zsCollide", 1, 0, 0, 0, 0, 0}, Hooks{"zsDamageAround", 1, 1, 0, 0, 0, 0},
                         Hooks{"zsDamageTwoInFront", 1, 1, 0, 0, 0, 0}, Hooks{"zsFireReLive", 1, 1, 0, 0, 0, 0},
                         Hooks{"fsDamage", 0, 1, 0, 0, 0, 0}, Hooks{"fsFireWall", 0, 0, 1, 0, 0, 1},
                         Hooks{"fsFireBall", 1, 1, 0, 1, 1, 0}, Hooks{"fsThunder", 1, 1, 0, 0, 0, 0},
                         Hooks{"fsCollide", 0, 1, 0, 0, 0, 0}, Hooks{"fsShield", 0, 1, 0, 1, 1, 0},
                         Hooks{"fsBlink", 1, 1, 0, 0, 0, 0}, Hooks{"dsDamage", 1, 1, 0, 0, 0, 0},
                         Hooks{"dsHealAround", 0, 1, 0, 0, 0, 0}, Hooks{"dsPoison", 0, 1, 0, 0, 0, 0},
                         Hooks{"dsVisable", 0, 1, 0, 0, 0, 0}, Hooks{"dsExercise", 0, 1, 0, 1, 1, 0},
                         Hooks{"dsGhost", 0, 1, 0, 1, 1, 0}, Hooks{"dsSummon", 0, 0, 1, 1, 0, 0},
                         Hooks{"dsHide", 1, 0, 0, 0, 0, 0}}) {
    const server::SkillHooks* e = skills.find(h.name);
    ASSERT_NE(e, nullptr) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onLoad), h.load) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onExecute), h.exec) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onExecuteArea), h.area) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onAttach), h.attach) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onDetach), h.detach) << h.name;
    EXPECT_EQ(static_cast<bool>(e->onDamage), h.damage) << h.name;
    EXPECT_FALSE(e->onExecuteSelf) << h.name;
  }
  EXPECT_TRUE(skills.posioncloud);
  EXPECT_EQ(skills.fakeSkillData->get("datax"), Value(100));
  EXPECT_EQ(skills.fakeSkillData->get("mana"), Value(1));
  // One row for each whole luck from -9 to 9. A row is the share of rolls that give the minimum,
  // then the share that give the maximum, so row -9 yields the minimum every time.
  ASSERT_EQ(f.server.lucky_percent().size(), 19u);
  EXPECT_EQ(f.server.lucky_percent().at(0), std::make_pair(0.05, 0.10));
  EXPECT_EQ(f.server.lucky_percent().at(-9), std::make_pair(1.0, 0.0));

  // a reload rebuilds the skill table and the chains, and keeps foreign gene entries
  f.hooks().gdSkillExtension.add("junk");
  // Two changes with opposite fates: the foreign entry 99999 has to survive the reload, while
  // 20008, which the module itself supplies, has to come back after being erased.
  f.hooks().gdGeneExtension.add(99999);
  f.hooks().gdGeneExtension.erase(20008);
  const size_t chains = f.server.skills().chain_count();
  // A module already loaded has to be forgotten first, or load() would have no reason to run it
  // again.
  for (const char* m : {"data/skill_extension_data", "data/gene_extension_data"}) f.layer.loader().forget(m);
  f.layer.load();
  EXPECT_EQ(f.hooks().gdSkillExtension.find("junk"), nullptr);
  EXPECT_NE(f.layer.env().table("gdSkillTag"), tags);
  EXPECT_NE(f.hooks().gdGeneExtension.find(99999), nullptr);
  EXPECT_NE(f.hooks().gdGeneExtension.find(20008), nullptr);
  // An equal count shows that the chains were rebuilt in place of the old ones and not added to
  // them.
  EXPECT_EQ(f.server.skills().chain_count(), chains);
}

TEST(SkillModule, ChainsByEntryAndLevel) {
  CombatFixture f;
  // The common order of a strike: miss check, attack roll, defence, final damage, grey name. The
  // lists below insert their extra steps into it, and the position matters: DamageZSBase stands
  // before the defence, so the sword's extra is reduced by it too.
  const std::vector<Op> base = {Op::Check, Op::DamageAttack, Op::DamageDefend, Op::DamageEnd, Op::GrayName};
  const std::vector<Op> sword = {Op::Check, Op::DamageAttack, Op::DamageZSBase, Op::DamageDefend, Op::DamageEnd,
                                 Op::GrayName};
  std::vector<Op> slashed = {Op::Check, Op::DamageAttack, Op::DamageStable, Op::DamageZSBase, Op::DamageDefend,
                             Op::DamageEnd, Op::GrayName};
  // The level 3 records of these skills differ from the lower levels by the slowing step, which is
  // put after the damage has been settled.
  std::vector<Op> slashed_slow = slashed;
  slashed_slow.push_back(Op::SpeedSlow);
  std::vector<Op> splash_slow = sword;
  splash_slow.push_back(Op::SpeedSlow);
  const std::vector<Op> thunder = {Op::Check, Op::DamageAttack, Op::DamageStable, Op::DamageDefend, Op::DamageEnd,
                                   Op::GrayName};
  const std::vector<Op> thunder_splash = {Op::Check, Op::DamageAttack, Op::DamageDefend, Op::DamageEnd, Op::GrayName};
  const std::vector<Op> talisman = {Op::Check, Op::DamageAttack, Op::DamageDefend, Op::HideDamage, Op::DamageEnd,
                                    Op::GrayName, Op::SpeedSlow};
  std::vector<Op> talisman3 = talisman;
  // From level 3 the talisman runs a script step and then slows a second time. The script step is
  // where its poison comes from, as the talisman test further down shows.
  talisman3.insert(talisman3.end(), {Op::Script, Op::SpeedSlow});
  struct Case {
    int32_t rec, tag;
    std::vector<Op> chain;
  };
  // Some rows mark exceptions. 101 has no splash chain, and 131 leaves out the defence for its
  // splash target. 321 and 201 have none at all, because their entries have no onLoad to build
  // one.
  const Case cases[] = {
      {1001, kMain, base},
      {1001, kSplash, base},
      {101, kMain, sword},
      {101, kSplash, {}},
      {112, kMain, slashed},
      {113, kMain, slashed_slow},
      {113, kSplash, splash_slow},
      {111, kSelf, {Op::Script}},
      {121, kSplash, sword},
      {131, kSplash, {Op::Check, Op::DamageAttack, Op::DamageZSBase, Op::DamageEnd, Op::GrayName}},
      {143, kMain, {Op::Collide}},
      {144, kMain, {Op::Collide, Op::Buff}},
      {151, kSelf, {Op::DamageLifePercent, Op::DamageEnd, Op::CleanCD, Op::Buff}},
      {221, kMain, thunder},
      {223, kSplash, {Op::Check, Op::DamageAttack, Op::DamageDefend, Op::DamageEnd, Op::GrayName, Op::SpeedSlow}},
      {222, kSplash, thunder_splash},
      {271, kMain, {Op::Blink}},
      {302, kMain, talisman},
      {303, kMain, talisman3},
      {371, kSelf, {Op::Buff}},
      {321, kMain, {}},
      {201, kMain, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ops(f, c.rec, c.tag), c.chain) << c.rec << " " << c.tag;
  // the multipliers and amounts the records give
  EXPECT_DOUBLE_EQ(f.server.skills().chain(121, kMain)->at(1).a, 1.1);
  // Step 1 is the attack roll and its field a is the multiplier from the record, here half of the
  // attack for the targets around the main one.
  EXPECT_DOUBLE_EQ(f.server.skills().chain(121, kSplash)->at(1).a, 0.5);
  EXPECT_DOUBLE_EQ(f.server.skills().chain(111, kSplash)->at(1).a, 1.8);
  EXPECT_DOUBLE_EQ(f.server.skills().chain(224, kSplash)->at(1).a, 0.33);
  // For a Buff step, type is the gene it adds. For the CleanCD step of 151 it is the skill whose
  // cooldown is cleared, 111. at() throws if a chain is shorter than expected.
  EXPECT_EQ(f.server.skills().chain(144, kMain)->at(1).type, 17);
  EXPECT_EQ(f.server.skills().chain(151, kSelf)->at(2).type, 111);
  EXPECT_EQ(f.server.skills().chain(371, kSelf)->at(0).type, 20);
}

// The same attack through the chain (a cast) and through onExecute, on two identical servers with
// the same seed, leaves the same HP, MP and events.
TEST(SkillModule, ChainAndScriptFormAgree) {
  // Career 0 marks the rows where a monster casts; any other value is the career of the casting
  // player.
  struct Case {
    const char* handler;
    int32_t rec;
    int32_t career;
  };
  for (const Case& c : {Case{"BaseAttack", 1001, 0}, Case{"zsDamageAround", 121, 1}, Case{"fsThunder", 223, 2},
                        Case{"MagicBaseAttack", 1007, 0}}) {
    std::vector<std::vector<double>> outcome[2];
    std::vector<std::string> events[2];
    for (int form = 0; form < 2; ++form) {
      CombatFixture f;
      // Both forms start from the same seed, so they agree only if they also make their draws in
      // the same order. A step that draws once more or once less in one form shifts each roll
      // after it.
      f.server.seed_random(77);
      // a monster caster strikes the player; a player caster strikes a monster and its two neighbours
      const bool monster_caster = c.career == 0;
      sim::SimEntity& caster = monster_caster ? f.monster(kNormalMonster, {10, 10}) : f.player(c.career, {10, 10});
      std::vector<sim::SimEntity*> targets;
      if (monster_caster) {
        targets.push_back(&f.player(1, {11, 10}));
      } else {
        for (server::Cell cell : {server::Cell{11, 10}, server::Cell{12, 10}, server::Cell{11, 11}})
          targets.push_back(&f.monster(kNormalMonster, cell));
      }
      CombatFixture::stats(caster, {{kPMin, 80}, {kPMax, 120}, {kMMin, 90}, {kMMax, 130}, {kHit, 5}, {19, 50}});
      caster.combat()->set_vitals(5000, 500);
      // The value is the id of the slowing gene that SpeedSlow can attach. The outcome below
      // records whether each target has it.
      caster.setProps(value_of(EntityProp::attr_cl_speed), 10210);
      for (sim::SimEntity* t : targets) {
        t->combat()->set_vitals(5000, 500);
        // These figures leave every branch open: dodge 10 against hit 5 gives a small chance to
        // miss, magic dodge 300 against 50 another, the defences have a real range, and 1000 sends
        // a tenth of the damage to MP.
        CombatFixture::stats(*t, {{11, 3}, {12, 9}, {13, 4}, {14, 8}, {18, 10}, {20, 300}, {28, 1000}});
      }
      if (form == 0) {
        // The monster casts directly. The player goes through the client input, which requires the
        // skill to be learnt first.
        if (monster_caster) {
          caster.castSkill(c.rec);
        } else {
          caster.addSkill(c.rec);
          ASSERT_EQ(f.server.input().client_use_skill(caster, c.rec, targets[0]->getID()), Error::Success) << c.handler;
        }
      } else {
        // The targets are struck in the order they were made, the first as the main target and the
        // others as splash, to match the order in which the cast reaches them.
        for (size_t i = 0; i < targets.size(); ++i)
          execute(f, c.handler, caster, *targets[i], c.rec, i == 0 ? kMain : kSplash);
      }
      for (sim::SimEntity* t : targets) {
        outcome[form].push_back({t->combat()->getHP(), t->combat()->getMP(), t->has_gene(10210) ? 1.0 : 0.0});
        for (const auto& h : f.hits(*t)) events[form].push_back(h);
      }
    }
    EXPECT_EQ(outcome[0], outcome[1]) << c.handler;
    EXPECT_EQ(events[0], events[1]) << c.handler;
    // Without this, two runs in which nothing was struck would count as agreement.
    EXPECT_FALSE(events[0].empty()) << c.handler;
  }
}

TEST(SkillModule, TheChainRollsWithTheLuckRowsReceived) {
  double lost[2];
  for (int altered = 0; altered < 2; ++altered) {
    CombatFixture f;
    sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
    sim::SimEntity& p = f.player(1, {11, 10});
    p.combat()->set_vitals(5000, 0);
    CombatFixture::stats(m, {{kPMin, 50}, {kPMax, 60}});
    if (altered) f.server.onInitLuckyPercent(0, 1, 1);  // row 0: always the minimum
    // With the normal row 0 a real of 0.5 is past both shares, so the integer 10 gives 50 + 10 - 1
    // = 59. In the altered run the minimum share is 1, the same 0.5 falls inside it, and the
    // result is 50.
    f.reals({0.5});
    f.ints({10, 1});
    m.castSkill(1001);
    lost[altered] = 5000 - f.hp(p);
  }
  EXPECT_EQ(lost[0], 59);
  EXPECT_EQ(lost[1], 50);
}

TEST(WarriorSkills, BasicSwordLevelsAndStrikes) {
  CombatFixture f;
  sim::SimEntity& w = f.player(1);
  w.addSkill(101);
  // The second level replaces the first. The figures checked next belong to 102 alone, and
  // removing it must bring them back to 0, which fails if the first level left its bonus behind.
  w.addSkill(102);
  EXPECT_EQ(w.combat()->getProps(kHit), 8);
  EXPECT_EQ(w.getProps(value_of(EntityProp::attr_zs_jichu_exdamage)), 180);
  EXPECT_EQ(w.getProps(value_of(EntityProp::attr_zs_jichu_percent)), 10);
  EXPECT_EQ(w.skills(), (std::set<int32_t>{102}));
  w.rmvSkill(102);
  EXPECT_EQ(w.combat()->getProps(kHit), 0);
  EXPECT_EQ(w.getProps(value_of(EntityProp::attr_zs_jichu_exdamage)), 0);

  // the second target of the two-in-front strike takes no defence; another tag attacks 1
  sim::SimEntity& m = f.monster(kNormalMonster);
  m.combat()->set_vitals(5000, 0);
  CombatFixture::stats(w, {{kPMin, 100}, {kPMax, 102}});  // x 0.6: 60..61.2, cut to 60..61, which gives 60
  // A defence of at least 40 would cut the 60 to 20 or less, so a loss of the full 60 proves that
  // the splash strike skips it.
  CombatFixture::stats(m, {{11, 40}, {12, 41}});
  execute(f, "zsDamageTwoInFront", w, m, 131, kSplash);
  EXPECT_EQ(5000 - f.hp(m), 60);
  execute(f, "zsDamageTwoInFront", w, m, 131, kSelf);
  EXPECT_EQ(5000 - f.hp(m), 60);  // attack 1: 1 in step 2, 0 in step 10
  EXPECT_EQ(f.hits(m).back(), "0 0");

  // each flame slash cast ends the caster's flame rebirth; the rebirth's onExecute changes nothing
  execute(f, "zsDamage", w, w, 111, kSelf);
  EXPECT_TRUE(std::find(f.server.info_lines().begin(), f.server.info_lines().end(),
                        "onEvent " + std::to_string(w.getID()) + " group 1 event 2 1 0 0") !=
              f.server.info_lines().end());
  const double hp = f.hp(w);
  execute(f, "zsFireReLive", w, w, 151, kSelf);
  EXPECT_EQ(f.hp(w), hp);
}

// The clock is not moved in this test, so the last cast of 111 can succeed only because casting
// 151 cleared its cooldown.
TEST(WarriorSkills, FlameRebirthPaysLifeAndClearsTheSlash) {
  CombatFixture f;
  sim::SimEntity& w = f.player(1);
  w.combat()->set_vitals(1000, 500);
  w.addSkill(111);
  w.addSkill(151);
  sim::SimEntity& m = f.monster(kNormalMonster);
  ASSERT_EQ(f.server.input().client_use_skill(w, 111, m.getID()), Error::Success);
  EXPECT_EQ(f.server.input().client_use_skill(w, 111, m.getID()), Error::Combat_InCoolDown);
  // The rebirth works on the caster, so no target is passed. Its chain takes the life first, then
  // clears the cooldown of 111 and adds gene 20120.
  ASSERT_EQ(f.server.input().client_use_skill(w, 151), Error::Success);
  EXPECT_EQ(f.hp(w), 800);  // 20 % of the current life
  EXPECT_TRUE(w.has_gene(20120));
  EXPECT_EQ(f.server.input().client_use_skill(w, 111, m.getID()), Error::Success);
}

TEST(MageSkills, FireWallBurnsOnItsCell) {
  struct Case {
    const char* what;
    bool player_target;
    int32_t level;
    double reborn;
    bool monster_caster;
    bool burnt;
  };
  // A player below level 30 without a rebirth is spared by another player's wall. One rebirth or
  // level 30 ends that protection, and it does not hold against a wall cast by a monster.
  for (const Case& c : {Case{"a newcomer player", true, 29, 0, false, false},
                        Case{"a level 30 player", true, 30, 0, false, true},
                        Case{"a reborn player", true, 29, 1, false, true},
                        Case{"a newcomer burnt by a monster's wall", true, 29, 0, true, true},
                        Case{"a monster", false, 1, 0, false, true}}) {
    CombatFixture f;
    sim::SimEntity& caster = c.monster_caster ? f.monster(kNormalMonster, {10, 10}) : f.player(2, {10, 10});
    // Bounds one apart roll the lower one, so the attack is 200 without scripting a draw.
    CombatFixture::stats(caster, {{kMMin, 200}, {kMMax, 201}});
    sim::SimEntity& t = c.player_target ? f.player(1, {11, 10}, c.level) : f.monster(kNormalMonster, {11, 10});
    t.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    t.combat()->set_vitals(5000, 0);
    const server::SkillHooks* wall = f.hooks().gdSkillExtension.find("fsFireWall");
    (void)wall->onExecuteArea(caster, *caster.getScene(), 11, 10, record(f, 204), kMain);
    // The placed object is registered with its caster. This must stop the test on failure, since
    // element 0 is read next.
    ASSERT_EQ(caster.clean_with_me().size(), 1u) << c.what;
    sim::SimEntity* object = f.server.entity(caster.clean_with_me()[0]);
    ASSERT_NE(object, nullptr);
    // The wall is an entity of its own: static id 300, living for 16 seconds.
    EXPECT_EQ(object->getStaticID(), 300);
    EXPECT_EQ(object->getProps(value_of(EntityProp::attr_time_to_live)), 16);
    (void)wall->onDamage(caster, t, 0, 100);
    EXPECT_EQ(f.hp(t) < 5000, c.burnt) << c.what;
    // The last striker is recorded for a burnt target and left alone for a spared one, so a spared
    // newcomer gets no trace of the caster.
    EXPECT_EQ(t.getProps(value_of(EntityProp::attr_last_attacker)) == caster.getID(), c.burnt) << c.what;
  }
}

TEST(MageSkills, WallCastBurnsAtOnceAndEachSecondWithRecord201) {
  CombatFixture f;
  sim::SimEntity& mage = f.player(2, {10, 10});
  mage.combat()->set_vitals(1000, 1000);
  CombatFixture::stats(mage, {{kMMin, 200}, {kMMax, 201}});
  mage.addSkill(201);
  // Level 40 puts the player past the newcomer protection; his pet is entered on the same cell, so
  // a player, a pet and a monster all stand in the fire.
  sim::SimEntity& other = f.player(1, {11, 10}, 40);
  other.addPet(7, "");
  sim::SimEntity& pet = sim::sim_of(*other.getSubEntity(7, 0));
  f.server.core().enter(pet, f.map(), {11, 10});
  sim::SimEntity& m = f.monster(kNormalMonster, {11, 10});
  for (sim::SimEntity* e : {&other, &pet, &m}) e->combat()->set_vitals(100000, 0);
  CombatFixture::stats(m, {{kPDefMin, 0}, {kPDefMax, 0}, {kMDefMin, 0}, {kMDefMax, 0}});  // no defence
  // This cast aims at a cell and not at an entity. All three have lost 200 before any time has
  // passed, so the first burn belongs to the cast itself.
  ASSERT_EQ(f.server.input().client_use_skill(mage, 201, server::Cell{11, 10}), Error::Success);
  for (sim::SimEntity* e : {&other, &pet, &m}) EXPECT_EQ(100000 - f.hp(*e), 200) << e->getID();
  EXPECT_EQ(mage.getProps(value_of(EntityProp::attr_pkstate)), value_of(EntityProp::pks_gray));
  f.server.advance(1000);
  EXPECT_EQ(100000 - f.hp(m), 400);
  // without record 201 the burn is logged and deals nothing
  f.layer.env().table("gdSkills")->set(201, Value());
  // The wall is still standing, but its tick looks the record up again. With the record gone it
  // logs an error and the loss stays at 400.
  f.server.advance(1000);
  EXPECT_EQ(100000 - f.hp(m), 400);
  EXPECT_FALSE(f.server.error_lines().empty());
}

TEST(MageSkills, WallPlacingNothingSetsNothing) {
  CombatFixture f;
  sim::SimEntity& mage = f.player(2);
  // The object takes itself out of the scene while it is being loaded, so the placing ends with
  // nothing. The handler still has to answer Success and must not register an object that is gone.
  f.hooks().gdEntitySEx.add(300).onLoad = [&](server::Entity& o) {
    o.getScene()->rmvEntity(o.getID());
    return server::HookResult();
  };
  const server::SkillHooks* wall = f.hooks().gdSkillExtension.find("fsFireWall");
  EXPECT_EQ(wall->onExecuteArea(mage, *mage.getScene(), 11, 10, record(f, 201), kMain).code(), Error::Success);
  EXPECT_TRUE(mage.clean_with_me().empty());
}

TEST(MageSkills, RepelShieldDamageAndFireBall) {
  struct Repel {
    const char* what;
    bool boss;
    int32_t target_level;
    double caster_reborn, target_reborn;
    bool moved;
  };
  // Rebirths are compared before levels: one rebirth more lets the level 40 mage move a level 60
  // player, and one less fails even against level 30. With equal rebirths the target's level must
  // be lower, so 40 against 40 does not move. Level 98 and bosses stay put even when the caster
  // has more rebirths.
  for (const Repel& r : {Repel{"a weaker player", false, 30, 0, 0, true},
                         Repel{"level 98", false, 98, 5, 0, false},
                         Repel{"equal rebirths and level", false, 40, 0, 0, false},
                         Repel{"more rebirths beat a higher level", false, 60, 1, 0, true},
                         Repel{"fewer rebirths", false, 30, 0, 1, false},
                         Repel{"a boss", true, 1, 3, 0, false}}) {
    CombatFixture f;
    sim::SimEntity& mage = f.player(2, {10, 10}, 40);
    mage.setProps(value_of(EntityProp::attr_reborn), r.caster_reborn);
    sim::SimEntity& t = r.boss ? f.monster(kBoss, {11, 10}) : f.player(1, {11, 10}, r.target_level);
    t.setProps(value_of(EntityProp::attr_reborn), r.target_reborn);
    execute(f, "fsCollide", mage, t, 232, kMain);
    // The mage stands at x 10 and the target next to him at x 11, so a push changes x.
    EXPECT_EQ(t.getPositionX() != 11, r.moved) << r.what;
  }
  // The rolled magic attack sets how long the shield lasts: 250 gives 36 seconds and 5 gives 11.
  // Its strength x stays at 20 in both runs.
  for (const auto& [roll, seconds] : {std::pair<int64_t, double>{250, 36}, {5, 11}}) {
    CombatFixture f;
    sim::SimEntity& mage = f.player(2);
    CombatFixture::stats(mage, {{kMMin, static_cast<double>(roll)}, {kMMax, static_cast<double>(roll)}});
    f.ints({2});  // 50/50-like bounds draw between roll - 1 and roll: the roll itself
    execute(f, "fsShield", mage, mage, 241, kSelf);
    ASSERT_TRUE(mage.has_gene(200));
    EXPECT_EQ(mage.genes().at(200).remaining_s, seconds);
    EXPECT_EQ(mage.genes().at(200).x, 20);
    EXPECT_EQ(mage.genes().at(200).group, 4);
  }
  {
    CombatFixture f;
    sim::SimEntity& mage = f.player(2);
    mage.addSkill(241);
    // Learning the shield stores the skill's own id in this property.
    EXPECT_EQ(mage.getProps(value_of(EntityProp::attr_gene_mitigateskill)), 241);
    // fsDamage: 30..40 x 100 % + 20 draws between 50 and 60, no miss, no defence
    TableRef rec = TableRef::make();
    rec->set("datax", Value(100));
    rec->set("datay", Value(20));
    CombatFixture::stats(mage, {{kMMin, 30}, {kMMax, 40}});
    sim::SimEntity& m = f.monster(kNormalMonster);
    m.combat()->set_vitals(5000, 0);
    // With this dodge the strike would miss, and with this defence nothing of it would be left, so
    // the loss of 60 shows that fsDamage uses neither.
    CombatFixture::stats(m, {{18, 1000}, {20, 10000}, {13, 500}, {14, 500}});
    // The bounds are 30 + 20 and 40 + 20. The draw is 50 + 11 - 1 = 60, so here the upper bound
    // can be rolled, unlike in the usual attack roll.
    f.ints({11});
    f.skill("fsDamage").onExecute(mage, m, *rec, kMain);
    EXPECT_EQ(5000 - f.hp(m), 60);
    // the fire ball's hit bonus while owned
    TableRef ball = TableRef::make();
    ball->set("datau", Value(4));
    const server::SkillHooks& fb = f.skill("fsFireBall");
    // Attach and detach must come in pairs with the same record: the first adds datau to the hit
    // value and the second takes it off again.
    fb.onAttach(mage, *ball);
    EXPECT_EQ(mage.combat()->getProps(kHit), 4);
    fb.onDetach(mage, *ball);
    EXPECT_EQ(mage.combat()->getProps(kHit), 0);
  }
}

TEST(TaoistSkills, Poison) {
  struct Case {
    const char* what;
    int32_t rec;
    bool monster_caster;
    double ds_poison;
    int32_t target;
    double recovery;
    double seconds, x;  // -1: no poison
    bool extra;
  };
  // Recovery is in ten-thousandths and shortens the time, not the strength: 2500 turns 20 s into
  // 15 s while x stays 53. At 10000 no time is left and no gene is added. On the flower thief,
  // level 4 gets x 1 and the extra gene 19. A level outside 1 to 4 still poisons, for 10 s with x
  // 0.
  for (const Case& c : {Case{"level 1 at 280", 321, false, 1, kNormalMonster, 0, 20, 53, false},
                        Case{"recovery 25 %", 321, false, 1, kNormalMonster, 2500, 15, 53, false},
                        Case{"recovery 100 % adds nothing", 321, false, 1, kNormalMonster, 10000, -1, 0, false},
                        Case{"no poison on the player", 321, false, 0, kNormalMonster, 0, -1, 0, false},
                        Case{"a monster always poisons", 321, true, 0, kNormalMonster, 0, 20, 53, false},
                        Case{"level 4 on a flower thief", 324, false, 1, 2016, 0, 36, 1, true},
                        Case{"a level outside 1 to 4", 0, false, 1, kNormalMonster, 0, 10, 0, false}}) {
    CombatFixture f;
    sim::SimEntity& caster = c.monster_caster ? f.monster(kNormalMonster, {10, 10}) : f.player(3, {10, 10});
    // A player needs this property to poison at all; a monster poisons without it.
    caster.setProps(value_of(EntityProp::attr_ds_poison), c.ds_poison);
    CombatFixture::stats(caster, {{kTMin, 280}, {kTMax, 281}});
    sim::SimEntity& t = f.monster(c.target, {11, 10});
    CombatFixture::stats(t, {{22, c.recovery}});
    // Record 0 marks the row whose level no shipped record has, so a table with lvl 5 is built for
    // it.
    if (c.rec == 0) {
      TableRef rec = TableRef::make();
      rec->set("lvl", Value(5));
      f.skill("dsPoison").onExecute(caster, t, *rec, kMain);
    } else {
      execute(f, "dsPoison", caster, t, c.rec, kMain);
    }
    EXPECT_EQ(t.has_gene(201), c.seconds >= 0) << c.what;
    // The second condition keeps at() from throwing when the poison is absent and the check above
    // has already reported it.
    if (c.seconds >= 0 && t.has_gene(201)) {
      EXPECT_EQ(t.genes().at(201).remaining_s, c.seconds) << c.what;
      EXPECT_EQ(t.genes().at(201).x, c.x) << c.what;
    }
    EXPECT_EQ(t.has_gene(19), c.extra) << c.what;
  }
}

TEST(TaoistSkills, TalismanCarriesPoisonFromLevelThreeWithTheEquipment) {
  struct Case {
    int32_t rec;
    double cl_damage;
    bool poisoned;
  };
  // Two conditions have to meet: level 3, whose chain has the script step, and the equipment
  // property. Each of the first two rows lacks one of them.
  for (const Case& c : {Case{302, 1, false}, Case{303, 0, false}, Case{303, 1, true}}) {
    CombatFixture f;
    sim::SimEntity& tao = f.player(3, {10, 10});
    tao.combat()->set_vitals(1000, 1000);
    tao.setProps(value_of(EntityProp::attr_ds_poison), 1);
    tao.setProps(value_of(EntityProp::attr_ds_cl_damage), c.cl_damage);
    CombatFixture::stats(tao, {{kTMin, 280}, {kTMax, 281}, {kHit, 100}});
    tao.addSkill(c.rec);
    sim::SimEntity& m = f.monster(kNormalMonster, {12, 10});
    m.combat()->set_vitals(100000, 0);
    ASSERT_EQ(f.server.input().client_use_skill(tao, c.rec, m.getID()), Error::Success);
    // The damage must land in every row; otherwise an unpoisoned monster could simply mean that
    // the talisman missed.
    EXPECT_LT(f.hp(m), 100000) << c.rec;
    EXPECT_EQ(m.has_gene(201), c.poisoned) << c.rec << " " << c.cl_damage;
  }
}

TEST(TaoistSkills, HealStealthPassivesSummonAndHide) {
  CombatFixture f;
  sim::SimEntity& tao = f.player(3, {10, 10});
  sim::SimEntity& mate = f.player(1, {11, 10});
  f.server.join_team(tao, mate);
  tao.combat()->set_vitals(1000, 1000);
  mate.combat()->set_vitals(1000, 1000);
  // The mate is brought down to 500 so that there is room to heal; one tick of x 30 then gives
  // 530.
  mate.combat()->updateHP(-500);
  for (int32_t s : {311, 331, 341, 351, 361, 364, 371}) tao.addSkill(s);
  EXPECT_EQ(tao.skills().count(361), 0u);  // the summon's level 4 replaced level 1
  // the heal: gene 12 on caster and team mate, x = datax, 5 s; it heals each tick
  ASSERT_EQ(f.server.input().client_use_skill(tao, 311), Error::Success);
  ASSERT_TRUE(mate.has_gene(12));
  EXPECT_EQ(mate.genes().at(12).x, 30);
  EXPECT_EQ(mate.genes().at(12).remaining_s, 5);
  EXPECT_TRUE(tao.has_gene(12));
  f.server.advance(1000);
  EXPECT_EQ(f.hp(mate), 530);
  // stealth from the gene record
  ASSERT_EQ(f.server.input().client_use_skill(tao, 331), Error::Success);
  EXPECT_TRUE(mate.has_gene(20));
  EXPECT_EQ(mate.genes().at(20).remaining_s, 30);
  // passives
  EXPECT_EQ(tao.combat()->getProps(kHit), 3);
  EXPECT_EQ(tao.getProps(value_of(EntityProp::attr_ds_ghost)), 5);
  EXPECT_TRUE(tao.has_gene(36));
  // Removing the passive has to undo both of its effects, the property and gene 36.
  tao.rmvSkill(351);
  EXPECT_EQ(tao.getProps(value_of(EntityProp::attr_ds_ghost)), 0);
  EXPECT_FALSE(tao.has_gene(36));
  // level 4 summons with three parameters; no beast beyond the limit
  tao.setProps(value_of(EntityProp::attr_dog_max), 1);
  ASSERT_EQ(f.server.input().client_use_skill(tao, 364), Error::Success);
  const auto services = f.server.journal().of(sim::JournalEntry::Kind::Service);
  EXPECT_TRUE(std::any_of(services.begin(), services.end(), [](const auto& j) { return j.op == "summonDogEx"; }));
  EXPECT_EQ(tao.getProps(value_of(EntityProp::attr_dog_cnt)), 1);
  // Lets the cooldown run out, so that the second summon is held back by the beast limit and not
  // refused as too early.
  f.server.advance(10000);
  ASSERT_EQ(f.server.input().client_use_skill(tao, 364), Error::Success);
  EXPECT_EQ(tao.getProps(value_of(EntityProp::attr_dog_cnt)), 1);
  // hiding: its Self chain adds gene 20 to the caster
  tao.rmvGene(20);
  ASSERT_EQ(f.server.input().client_use_skill(tao, 371), Error::Success);
  EXPECT_TRUE(tao.has_gene(20));
}

TEST(SkillCasts, AWarriorStrikesAMonsterAndItsNeighbours) {
  CombatFixture f;
  sim::SimEntity& w = f.player(1, {10, 10});
  w.combat()->set_vitals(1000, 100);
  // Equal bounds roll the bound or one less, so the strikes are checked as ranges: half of 100
  // makes 50 and 50, which gives 49 or 50.
  CombatFixture::stats(w, {{kPMin, 100}, {kPMax, 100}, {kHit, 50}});
  w.addSkill(121);
  sim::SimEntity& main = f.monster(kNormalMonster, {11, 10});
  sim::SimEntity& n1 = f.monster(kNormalMonster, {12, 10});
  sim::SimEntity& n2 = f.monster(kNormalMonster, {11, 11});
  // Three cells from the main target, outside the area the strike covers, so its HP must not
  // change.
  sim::SimEntity& far = f.monster(kNormalMonster, {14, 10});
  for (sim::SimEntity* m : {&main, &n1, &n2, &far}) {
    m->combat()->set_vitals(10000, 0);
    CombatFixture::stats(*m, {{kPDefMin, 0}, {kPDefMax, 0}, {kMDefMin, 0}, {kMDefMax, 0}});
  }
  ASSERT_EQ(f.server.input().client_use_skill(w, 121, main.getID()), Error::Success);
  EXPECT_EQ(w.combat()->getMP(), 80);
  // 99 or 100 x 1.1 for the main target, x 0.5 around it; no defence set
  EXPECT_GE(10000 - f.hp(main), 108);
  EXPECT_LE(10000 - f.hp(main), 110);
  for (sim::SimEntity* m : {&n1, &n2}) {
    EXPECT_GE(10000 - f.hp(*m), 49);
    EXPECT_LE(10000 - f.hp(*m), 50);
    // One event for each neighbour: the area strike must not reach the same target twice.
    EXPECT_EQ(f.hits(*m).size(), 1u);
  }
  EXPECT_EQ(f.hp(far), 10000);
  EXPECT_EQ(f.hits(main).size(), 1u);
  // The second cast is refused and must cost nothing: MP stays at 80. After 3 seconds it succeeds
  // and the next 20 are paid.
  EXPECT_EQ(f.server.input().client_use_skill(w, 121, main.getID()), Error::Combat_InCoolDown);
  EXPECT_EQ(w.combat()->getMP(), 80);
  f.server.advance(3000);
  EXPECT_EQ(f.server.input().client_use_skill(w, 121, main.getID()), Error::Success);
  EXPECT_EQ(w.combat()->getMP(), 60);
}

TEST(SkillCasts, APoisonTicksDown) {
  CombatFixture f;
  sim::SimEntity& tao = f.player(3, {10, 10});
  tao.combat()->set_vitals(1000, 1000);
  tao.setProps(value_of(EntityProp::attr_ds_poison), 1);
  CombatFixture::stats(tao, {{kTMin, 280}, {kTMax, 281}});
  tao.addSkill(322);
  sim::SimEntity& m = f.monster(kNormalMonster, {12, 10});
  m.combat()->set_vitals(100000, 0);
  // Values well above the poison's 26 leave room for the full reduction: the maxima go from 100 to
  // 74 and from 50 to 24.
  CombatFixture::stats(m, {{13, 100}, {14, 100}, {11, 50}, {12, 50}});
  ASSERT_EQ(f.server.input().client_use_skill(tao, 322, m.getID()), Error::Success);
  ASSERT_TRUE(m.has_gene(201));
  // level 2 at 280: 25 s, 66 HP a second, magic and physical defence maxima -26
  EXPECT_EQ(m.genes().at(201).remaining_s, 25);
  EXPECT_EQ(m.combat()->getProps(14), 74);
  EXPECT_EQ(m.combat()->getProps(12), 24);
  f.server.advance(3000);
  EXPECT_EQ(100000 - f.hp(m), 3 * 66);
  // This takes the clock to 33 s, past the 25 s of the poison. The loss must stop at 25 ticks, 25
  // x 66 = 1650, and the defences must return to their starting values.
  f.server.advance(30000);
  EXPECT_FALSE(m.has_gene(201));
  EXPECT_EQ(100000 - f.hp(m), 25 * 66);
  EXPECT_EQ(m.combat()->getProps(14), 100);
  EXPECT_EQ(m.combat()->getProps(12), 50);
}

TEST(SkillCasts, RefusedCastsPayNothing) {
  struct Case {
    const char* what;
    // Brings one obstacle into an otherwise valid cast and returns the id to aim at; an empty
    // result means the cast is made without a target.
    std::function<std::optional<server::EntityId>(CombatFixture&, sim::SimEntity&, sim::SimEntity&)> setup;
    int32_t skill;
    Error code;
  };
  const auto at = [](sim::SimEntity&, sim::SimEntity& m) { return std::optional<server::EntityId>(m.getID()); };
  // Each row leaves the other conditions met, so the code names the obstacle itself. For example,
  // 9999 is added to the learnt skills first, since otherwise the row would end with
  // NotLearnSkill, and 19 MP is one short of the cost of 20.
  const Case cases[] = {
      {"not learnt", [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) { return at(w, m); }, 131,
       Error::NotLearnSkill},
      {"no record", [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) { w.addSkill(9999); return at(w, m); },
       9999, Error::Combat_InvalidSkill},
      {"bound", [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) { w.addGene(10214); return at(w, m); }, 121,
       Error::Combat_PlayerIsDaze},
      {"MP short", [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) { w.combat()->setMP(19); return at(w, m); },
       121, Error::Combat_OutOfMana},
      {"the target gone",
       [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) {
         // The id is read before the removal, because the entity must not be used once it has left
         // the scene.
         const auto id = m.getID();
         m.getScene()->rmvEntity(id);
         (void)w;
         return std::optional<server::EntityId>(id);
       },
       121, Error::InvalidEntity},
      {"the target dead",
       [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity& m) { m.set_alive(false); return at(w, m); }, 121,
       Error::InvalidEntity},
      {"himself", [&](CombatFixture&, sim::SimEntity& w, sim::SimEntity&) { return std::optional(w.getID()); }, 121,
       Error::InvalidEntity},
      {"no target", [&](CombatFixture&, sim::SimEntity&, sim::SimEntity&) { return std::optional<server::EntityId>(); },
       121, Error::InvalidEntity},
      {"beyond distance",
       [&](CombatFixture& f, sim::SimEntity& w, sim::SimEntity& m) {
         f.server.input().walk(m, 13, 10);
         return at(w, m);
       },
       121, Error::Combat_NotInRange},
      {"elsewhere",
       [&](CombatFixture& f, sim::SimEntity& w, sim::SimEntity&) {
         // The monster stands on the same coordinates in another map, so the refusal comes from
         // the scene and not from the distance.
         sim::SimEntity& away = sim::sim_of(*f.server.open_map(3).addM(kNormalMonster, 11, 10));
         (void)w;
         return std::optional(away.getID());
       },
       121, Error::InvalidEntity},
  };
  for (const Case& c : cases) {
    CombatFixture f;
    sim::SimEntity& w = f.player(1, {10, 10});
    w.combat()->set_vitals(1000, 100);
    w.addSkill(121);
    sim::SimEntity& m = f.monster(kNormalMonster, {11, 10});
    const std::optional<server::EntityId> target = c.setup(f, w, m);
    // Read after the setup, because one row changes the MP itself; the comparison is then about
    // the cast alone.
    const double mp = w.combat()->getMP();
    const Error got = target ? f.server.input().client_use_skill(w, c.skill, *target)
                             : f.server.input().client_use_skill(w, c.skill);
    EXPECT_EQ(got, c.code) << c.what;
    EXPECT_EQ(w.combat()->getMP(), mp) << c.what;
    // A refused cast may start no cooldown and may not reach the castSkill service either, besides
    // leaving MP as it was.
    EXPECT_FALSE(f.server.skills().cooling(w, c.skill)) << c.what;
    const auto services = f.server.journal().of(sim::JournalEntry::Kind::Service);
    EXPECT_TRUE(std::none_of(services.begin(), services.end(), [](const auto& j) { return j.op == "castSkill"; }))
        << c.what;
  }
}

TEST(SkillCasts, AFailingLoadBuildsNoChain) {
  CombatFixture f;
  // The replaced hook adds a check step before it reports failure. That half-built chain must be
  // dropped as a whole, or the skill would run with a check and no damage.
  f.skill("BaseAttack").onLoad = [](server::SkillBuilder& b, const Table&) {
    b.setSkillExeCheck(-1, 1);
    return server::HookResult(Error::Combat_Failed);
  };
  f.layer.loader().forget("data/maps_empty");  // any module: the load notice rebuilds the chains
  f.layer.load();
  EXPECT_EQ(f.server.skills().chain(1001, kMain), nullptr);
  bool logged = false;
  // The failure has to be found by the skill's id in the log, since the load itself goes on.
  for (const auto& l : f.server.error_lines()) logged |= l.find("skill 1001") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace rpg
