// The taoist's handlers: the talisman strike that can carry poison, the poison, the group heal,
// the group stealth, two passives, the beast summon and the hiding.
#include <cmath>
#include <string>

#include "core/whole.h"
#include "defs/ids.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

constexpr int32_t kT = DamageType::dm_taosim;
constexpr int32_t kPoisonExtraGene = 19;
constexpr int32_t kHealGene = 12;
constexpr int32_t kStealthGene = 20;
constexpr int32_t kGhostGene = 36;

double lvl(const Table& record) { return field_or0(record, "lvl"); }

// `d` is the time in seconds that `add_poison` shortens by the target's recovery; `x`, `y` and `z`
// pass through it to the gene, and `x` is the figure logged as hp.
struct PoisonStrength {
  double d, x, y, z;
};
// Duration and strength by the record's level (each the whole part of its formula).
PoisonStrength poison_strength(double level, double a) {
  // Each term is floored on its own. At level 2 with an attack roll of 90, `d` is 15 + 3.33, cut
  // to 18, `x` is 35 + 10 = 45, and `y` and `z` are 15 + 3.6, cut to 18.
  const auto f = [](double v) { return std::floor(v); };
  if (level == 1) return {f(10 + a / 28), f(25 + a / 10), 0, 0};
  if (level == 2) return {f(15 + a / 27), f(35 + a / 9), f(15 + a / 25), f(15 + a / 25)};
  if (level == 3) return {f(20 + a / 26), f(45 + a / 8), f(25 + a / 25), f(20 + a / 26)};
  if (level == 4) return {f(25 + a / 25), f(55 + a / 7), f(35 + a / 25), f(25 + a / 27)};
  // A level other than exactly 1 to 4, including a record without `lvl` (read as 0), gives ten
  // seconds with no strength.
  return {10, 0, 0, 0};
}

// Reads one axis of the gene record's `data` table. A null record or a `data` that is not a table
// gives 0, so callers pass the result of `gene_record` without checking it.
double gene_data(const Table* rec, const char* axis) {
  if (!rec) return 0;
  const Value data = rec->raw_get(Value("data"));
  return data.is_table() ? data.as_table().raw_get(Value(axis)).number_or(0) : 0;
}

}  // namespace

// Several handlers capture `layer` by reference, so it must outlive the entries registered here.
void register_taoist_skills(ServerLayer& layer) {
  SkillHookTable& skills = layer.hooks().gdSkillExtension;

  SkillHooks& poison = skills.add("dsPoison");
  poison.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    // Only casters for which `isP()` holds need the property; others poison without it. When the
    // call comes from `dsDamage`, such a caster therefore needs both this property and the one
    // tested there.
    if (caster.isP() && caster.getProps(value_of(EntityProp::attr_ds_poison)) == 0) return HookResult();
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    // A miss returns before the grey-name step and before the attack roll, so it marks nobody and
    // uses no draw for the attack.
    if (isPoisonMiss(host, *acs, *tcs, record)) return HookResult();
    PlayerGrayName(host, layer.env(), caster, target);
    const double a = getAttackT(host, *acs, 1);
    PoisonStrength p = poison_strength(lvl(record), a);
    // The extra gene is added ahead of the poison and does not depend on it: a target whose
    // recovery leaves no poison time still receives it.
    if (lvl(record) == 4) target.addGene(kPoisonExtraGene);
    host.log_info("dsPoison duration " + number_to_text(p.d) + " hp " + number_to_text(p.x));
    // These two monsters take a strength of 1 whatever the roll was. The duration, `y` and `z`
    // stay, and the log line above shows the figure before this cut.
    if (target.isM() && (target.getStaticID() == 2016 || target.getStaticID() == 2017)) p.x = 1;
    // With `p.d` at 18 and a recovery of 2500 (25 %), 13.5 seconds remain and are cut to 13.
    add_poison(layer, target, *tcs, p.d, p.x, p.y, p.z);
    return HookResult();
  };

  SkillHooks& damage = skills.add("dsDamage");
  damage.onLoad = [](SkillBuilder& b, const Table& record) {
    b.setSkillExeCheck(kTagMain, kT);
    // A `datax` of 150 strikes at 1.5 times the attack; a record without the field strikes at 1,
    // not 0.
    b.setSkillExeDamageAttack(kTagMain, kT, percent_field(record, "datax").value_or(1));
    b.setSkillExeDamageDefend(kTagMain, kT);
    b.setSkillExeHideDamage(kTagMain);
    b.setSkillExeDamageEnd(kTagMain);
    b.setSkillExeGrayName(kTagMain);
    b.setSkillExeSpeedSlow(kTagMain);
    if (lvl(record) >= 3) {
      b.setSkillExeScript(kTagMain);
      b.setSkillExeSpeedSlow(kTagMain);
    }
    return HookResult();
  };
  // Reached by the Script step from level 3: the strike carries the poison while worn equipment
  // allows it, with the strike's own record; the poison's answer is not used.
  damage.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    // The strike's `lvl` also picks the poison formula, and as the Script step is added from level
    // 3, a loaded strike uses the formulas of level 3 or 4, or the fallback above them.
    if (caster.getProps(value_of(EntityProp::attr_ds_cl_damage)) != 0)
      (void)call(layer.hooks().gdSkillExtension, "dsPoison", &SkillHooks::onExecute, caster, target, record, tag);
    return HookResult();
  };

  SkillHooks& heal = skills.add("dsHealAround");
  // The heal figure is drawn and not passed on (the gene gets `datax`); the draw keeps the
  // order of draws.
  heal.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    // Without a combat system on the caster only the draw is skipped; the target still gets the
    // gene.
    if (CombatSys* acs = caster.getCombatSys()) {
      const auto& c = host.constants().Combat;
      // With `datax` 150, `datay` 30 and a minimum attack of 200, the lower bound is 200 * 1.5 +
      // 30 = 330. The upper bound adds `dataz` instead.
      const double k = field_or0(record, "datax") / 100;
      (void)draw_between(host, whole_amount(acs->getProps(c.prop_TATK_Min) * k + field_or0(record, "datay")),
                         whole_amount(acs->getProps(c.prop_TATK_Max) * k + field_or0(record, "dataz")));
    }
    // The time is fixed at 5 seconds and `x` is the skill's unscaled `datax`, while `y` and `z`
    // come from the gene's own record.
    const Table* rec = gene_record(layer, kHealGene);
    add_gene_with_record_group(layer, target, kHealGene, 5, field_or0(record, "datax"), gene_data(rec, "y"),
                               gene_data(rec, "z"));
    return HookResult();
  };

  SkillHooks& visable = skills.add("dsVisable");
  visable.onExecute = [&layer](Entity&, Entity& target, const Table&, int32_t) {
    // A missing record makes the three values 0, but then `add_gene_as_recorded` adds nothing, so
    // no stealth without an end can arise.
    const Table* rec = gene_record(layer, kStealthGene);
    add_gene_as_recorded(layer, target, kStealthGene, gene_data(rec, "x"), gene_data(rec, "y"), gene_data(rec, "z"));
    return HookResult();
  };

  SkillHooks& exercise = skills.add("dsExercise");
  exercise.onAttach = [&layer](Entity& e, const Table& record) {
    // The bonus is added to a shared stat, so the detach below must be given a record with the
    // same `datax` to cancel it exactly.
    if (CombatSys* cs = e.getCombatSys()) cs->addProps(layer.server().constants().Combat.prop_Hit, field_or0(record, "datax"));
    return HookResult();
  };
  exercise.onDetach = [&layer](Entity& e, const Table& record) {
    if (CombatSys* cs = e.getCombatSys()) cs->addProps(layer.server().constants().Combat.prop_Hit, -field_or0(record, "datax"));
    return HookResult();
  };
  exercise.onExecute = [](Entity&, Entity&, const Table&, int32_t) { return HookResult(); };

  SkillHooks& ghost = skills.add("dsGhost");
  ghost.onAttach = [](Entity& e, const Table& record) {
    // The value is set before the gene is added, so it is already on the entity when the gene
    // arrives.
    e.setProps(value_of(EntityProp::attr_ds_ghost), field_or0(record, "datax"));
    e.addGene(kGhostGene);
    return HookResult();
  };
  ghost.onDetach = [](Entity& e, const Table&) {
    // Written as 0 rather than subtracted, so the result does not depend on the record passed to
    // the detach.
    e.setProps(value_of(EntityProp::attr_ds_ghost), 0);
    e.rmvGene(kGhostGene);
    return HookResult();
  };
  ghost.onExecute = [](Entity&, Entity&, const Table&, int32_t) { return HookResult(); };

  SkillHooks& summon = skills.add("dsSummon");
  summon.onAttach = [](Entity& e, const Table&) {
    e.syncProps(value_of(EntityProp::attr_dog_max));
    e.syncProps(value_of(EntityProp::attr_dog_cnt));
    return HookResult();
  };
  summon.onExecuteArea = [](Entity& caster, Scene&, int64_t, int64_t, const Table& record, int32_t) {
    // A record without `lvl` reads as 0 and takes the simple summon, which uses `datax` alone.
    if (lvl(record) <= 3) caster.summonDog(field_or0(record, "datax"));
    else caster.summonDogEx(field_or0(record, "datax"), field_or0(record, "datay"), field_or0(record, "dataz"));
    return HookResult();
  };

  SkillHooks& hide = skills.add("dsHide");
  hide.onLoad = [](SkillBuilder& b, const Table& record) {
    // The buff goes on the caster's own tag, and its id comes from the record, so data decides
    // which hiding is given.
    b.setSkillExeBuff(kTagSelf, id_field(record, "datax"));
    return HookResult();
  };
}

}  // namespace rpg::server
