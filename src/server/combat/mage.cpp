// The mage's handlers: magic strikes with and without a chain, the fire wall, the repel, the
// magic shield and the blink.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/whole.h"
#include "defs/ids.h"
#include "server/combat/skill_extension.h"
#include "table/env.h"

namespace rpg::server {

namespace {

constexpr int32_t kM = DamageType::dm_magical;
constexpr int32_t kShieldGene = 200;
constexpr int32_t kWallRecord = 201;  // the wall's burn reads this record, whatever level was cast

// An absent level reads as 0, which keeps such a record below the level 3 test in fsThunder.
double lvl(const Table& record) { return field_or0(record, "lvl"); }

// Looks up the monster record by the entity's static id; only an isBoss of 1 counts. A
// non-monster, a missing gdMonsters table or a missing record gives false, so fsCollide then goes
// on to its level rules.
bool boss(const ServerLayer& layer, const Entity& e) {
  if (!e.isM()) return false;
  const TableRef monsters = layer.env().table("gdMonsters");
  if (!monsters) return false;
  const Value rec = monsters->raw_get(Value(static_cast<double>(e.getStaticID())));
  return rec.is_table() && rec.as_table().raw_get(Value("isBoss")).number_or(0) == 1;
}

}  // namespace

// Main and splash tags get the same steps at the same strength, unlike fsThunder. With datax 150
// and datay 20 each tag has a multiplier of 1.5 and a flat 20, because both stable bounds are
// datay. An absent datax means 1, while a datax of 0 stays 0. With gray_name false only the
// grey-name step is left out.
void fireball_chain(SkillBuilder& b, const Table& record, bool gray_name) {
  const double k = percent_field(record, "datax").value_or(1), add = field_or0(record, "datay");
  for (int32_t tag : {kTagMain, kTagSplash}) {
    b.setSkillExeCheck(tag, kM);
    b.setSkillExeDamageAttack(tag, kM, k);
    b.setSkillExeDamageStable(tag, add, add);
    b.setSkillExeDamageDefend(tag, kM);
    b.setSkillExeDamageEnd(tag);
    if (gray_name) b.setSkillExeGrayName(tag);
  }
}

// Handlers that need the layer capture it by reference, so the layer must outlive the hook table.
// Each entry returned by add is filled completely before the next add, so no reference to an older
// entry is used afterwards.
void register_mage_skills(ServerLayer& layer) {
  SkillHookTable& skills = layer.hooks().gdSkillExtension;

  SkillHooks& damage = skills.add("fsDamage");
  // No miss check, no defence, no luck: a draw between the two scaled bounds.
  damage.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    CombatSys* acs = caster.getCombatSys();
    // The target's combat system is tested only for presence; none of its values enter the draw.
    if (!acs || !target.getCombatSys()) return HookResult();
    const auto& c = host.constants().Combat;
    // An absent datax gives a multiplier of 0 here, not 1 as in fsFireBall, leaving only datay.
    // Magic attack 10 to 20 with datax 150 and datay 5 draws between 20 and 35.
    const double k = field_or0(record, "datax") / 100, add = field_or0(record, "datay");
    const double low = acs->getProps(c.prop_MATK_Min) * k + add;
    const double high = acs->getProps(c.prop_MATK_Max) * k + add;
    const double d = static_cast<double>(draw_between(host, whole_amount(low), whole_amount(high)));
    PlayerGrayName(host, layer.env(), caster, target);
    return HookResult(damagelastchange(host, layer.env(), d, caster, target, record));
  };

  SkillHooks& wall = skills.add("fsFireWall");
  // Casting deals no damage itself: it places object datax on the aimed cell, with datay as its
  // time to live. The burn is worked out separately in onDamage.
  wall.onExecuteArea = [](Entity& caster, Scene& scene, int64_t x, int64_t y, const Table& record, int32_t) {
    Entity* object = scene.addS(id_field(record, "datax"), static_cast<double>(x),
                                static_cast<double>(y));
    if (!object) return HookResult();  // nothing placed: nothing to set
    object->setProps(value_of(EntityProp::attr_time_to_live), field_or0(record, "datay"));
    caster.addRmvCleanEntity(*object);
    return HookResult();
  };
  // The percent scales the attack roll and base is added afterwards unscaled: percent 150 gives a
  // multiplier of 1.5. The newcomer rule looks only at the target's progress: a player who has not
  // been reborn is spared at level 29 and burned at level 30, while a reborn one is burned at any
  // level.
  wall.onDamage = [&layer](Entity& caster, Entity& target, double base, double percent) {
    ServerHost& host = layer.server();
    // newcomer protection between players
    if (caster.isP() && target.isP() && target.getProps(value_of(EntityProp::attr_reborn)) < 1 &&
        target.getLevel() < 30)
      return HookResult();
    const TableRef skills_table = layer.env().table("gdSkills");
    const Value rec = skills_table ? skills_table->raw_get(Value(kWallRecord)) : Value();
    if (!rec.is_table()) {
      host.log_error("fsFireWall: no skill record " + std::to_string(kWallRecord) + ", the burn deals nothing");
      return HookResult();
    }
    const Table& record = rec.as_table();
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    // A miss ends the burn here, before any attack or defence roll, so it leaves the last attacker
    // and the grey-name rule untouched.
    if (checkMiss(host, *acs, *tcs, record, true)) return HookResult();
    const double attack = getAttackM(host, *acs, percent / 100) + base;
    // Attack and defence are rolled in separate statements to fix the order of the random draws.
    // C++ sets no order for the two operands of a minus, so folding them into one expression could
    // change the results.
    const double defence = getDefendM(host, *tcs);
    target.setProps(value_of(EntityProp::attr_last_attacker), static_cast<double>(caster.getID()));
    PlayerGrayName(host, layer.env(), caster, target);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  SkillHooks& ball = skills.add("fsFireBall");
  ball.onLoad = [](SkillBuilder& b, const Table& record) {
    fireball_chain(b, record, true);
    return HookResult();
  };
  // Reads datax and datay just as fireball_chain does, so a change to the formula belongs in both
  // places.
  ball.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    const double k = percent_field(record, "datax").value_or(1), add = field_or0(record, "datay");
    return script_attack(
        layer, caster, target, record, MissCheck::Magic,
        [k, add](ServerHost& h, CombatSys& a) { return getAttackM(h, a, k) + add; },
        [](ServerHost& h, CombatSys& t) { return getDefendM(h, t); });
  };
  // One function serves attach and detach, with sign 1 or -1, so a datau of 5 adds 5 hit and later
  // takes the same 5 away. This balances only if both calls see the same datau. Both handlers copy
  // the lambda, since the local one is gone once registration returns.
  const auto hit_bonus = [&layer](Entity& e, const Table& record, double sign) {
    const std::optional<double> u = field(record, "datau");
    CombatSys* cs = e.getCombatSys();
    if (u && *u != 0 && cs) cs->addProps(layer.server().constants().Combat.prop_Hit, sign * *u);
    return HookResult();
  };
  ball.onAttach = [hit_bonus](Entity& e, const Table& record) { return hit_bonus(e, record, 1); };
  ball.onDetach = [hit_bonus](Entity& e, const Table& record) { return hit_bonus(e, record, -1); };

  SkillHooks& thunder = skills.add("fsThunder");
  // The main target gets the datax multiplier plus a draw between datay and dataz; the splash has
  // a fixed 0.33 multiplier and no flat part. Slowing starts at level 3 for both tags. The same
  // numbers stand in onExecute and must be kept in step.
  thunder.onLoad = [](SkillBuilder& b, const Table& record) {
    const bool slow = lvl(record) >= 3;
    b.setSkillExeCheck(kTagMain, kM);
    b.setSkillExeDamageAttack(kTagMain, kM, percent_field(record, "datax").value_or(1));
    b.setSkillExeDamageStable(kTagMain, field_or0(record, "datay"), field_or0(record, "dataz"));
    b.setSkillExeDamageDefend(kTagMain, kM);
    b.setSkillExeDamageEnd(kTagMain);
    b.setSkillExeGrayName(kTagMain);
    if (slow) b.setSkillExeSpeedSlow(kTagMain);
    b.setSkillExeCheck(kTagSplash, kM);
    b.setSkillExeDamageAttack(kTagSplash, kM, 0.33);
    b.setSkillExeDamageDefend(kTagSplash, kM);
    b.setSkillExeDamageEnd(kTagSplash);
    b.setSkillExeGrayName(kTagSplash);
    if (slow) b.setSkillExeSpeedSlow(kTagSplash);
    return HookResult();
  };
  thunder.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    ServerHost& host = layer.server();
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    if (checkMiss(host, *acs, *tcs, record, true)) return HookResult();
    const double k = percent_field(record, "datax").value_or(1);
    // Stays 0 for a tag that is neither main nor splash.
    double attack = 0;
    if (tag == kTagMain)
      attack = getAttackM(host, *acs, k) +
               static_cast<double>(draw_between(host, whole_amount(field_or0(record, "datay")),
                                                whole_amount(field_or0(record, "dataz"))));
    else if (tag == kTagSplash)
      attack = getAttackM(host, *acs, 0.33);
    const double defence = getDefendM(host, *tcs);
    const double slow_gene = caster.getProps(value_of(EntityProp::attr_cl_speed));
    // The caster's property holds the id of the gene to add, and 0 means none. An id that is not a
    // whole number in range raises a DataError here, before the grey-name rule and the damage.
    if (lvl(record) >= 3 && slow_gene != 0) target.addGene(id_number("fsThunder: the slowing gene", slow_gene));
    PlayerGrayName(host, layer.env(), caster, target);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  SkillHooks& repel = skills.add("fsCollide");
  // Deals no damage: the push is an event sent to the target with the tag, the distance and the
  // caster's id. Bosses and targets of level 98 or more never receive it.
  repel.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    const double distance = field_or0(record, "distance");
    layer.server().log_info("fsCollide distance " + number_to_text(distance) + " tag " + std::to_string(tag));
    if (boss(layer, target)) return HookResult();
    if (target.getLevel() >= 98) return HookResult();
    const double cr = caster.getProps(value_of(EntityProp::attr_reborn));
    const double tr = target.getProps(value_of(EntityProp::attr_reborn));
    // Rebirths are compared first and levels only break a tie. A caster with 1 rebirth at level 10
    // repels a target with none at level 90, but with equal rebirths and equal levels nothing
    // happens.
    if (cr > tr || (cr == tr && caster.getLevel() > target.getLevel())) {
      const auto& ep = layer.server().constants().EventProp;
      target.onEvent(ep.GT_Combat, ep.EID_Be_Collided, tag, distance, static_cast<double>(caster.getID()));
    }
    return HookResult();
  };

  SkillHooks& shield = skills.add("fsShield");
  // While the shield is attached the property holds the id of its record; detaching sets it back
  // to 0.
  shield.onAttach = [](Entity& e, const Table& record) {
    e.setProps(value_of(EntityProp::attr_gene_mitigateskill), field_or0(record, "id"));
    return HookResult();
  };
  shield.onDetach = [](Entity& e, const Table&) {
    e.setProps(value_of(EntityProp::attr_gene_mitigateskill), 0);
    return HookResult();
  };
  shield.onExecute = [&layer](Entity& caster, Entity&, const Table& record, int32_t) {
    CombatSys* acs = caster.getCombatSys();
    if (!acs) return HookResult();
    // The magic attack roll sets how long the shield lasts: a roll of 125 gives 11 + 12.5, cut
    // down to 23 seconds.
    const double attack = getAttackM(layer.server(), *acs, 1);
    // at least a second: a duration of 0 or less would hold the shield for good
    const double duration = std::max(1.0, std::floor(11 + attack / 10));
    add_gene_with_record_group(layer, caster, kShieldGene, duration, field_or0(record, "datax"), 3, 3);
    return HookResult();
  };

  SkillHooks& blink = skills.add("fsBlink");
  blink.onLoad = [](SkillBuilder& b, const Table& record) {
    b.setSkillExeBlink(kTagMain, field_or0(record, "distance"));
    return HookResult();
  };
  // The event goes to the caster itself and carries datax, whereas the chain step in onLoad takes
  // the record's distance. The target is not used.
  blink.onExecute = [&layer](Entity& caster, Entity&, const Table& record, int32_t tag) {
    const auto& ep = layer.server().constants().EventProp;
    caster.onEvent(ep.GT_Combat, ep.EID_Fly, tag, field_or0(record, "datax"), static_cast<double>(caster.getID()));
    return HookResult();
  };
}

}  // namespace rpg::server
