// The warrior's handlers: the passive basic sword, the sword strikes on several targets, the
// charge and the flame rebirth.
#include "defs/ids.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

constexpr int32_t kP = DamageType::dm_physical;
constexpr int32_t kChargeBuff = 17;
constexpr int32_t kRebirthBuff = 20120;
constexpr int32_t kFlameSlash = 111;

double lvl(const Table& record) { return field_or0(record, "lvl"); }
// A field of 180 gives 1.8. A missing field gives 1, where `field_or0` would have turned the
// strike into no damage at all.
double mult(const Table& record, const char* name) { return percent_field(record, name).value_or(1); }

// Check, DamageAttack (physical, k), [DamageStable], DamageZSBase, [DamageDefend], DamageEnd,
// GrayName, [SpeedSlow].
void sword_chain(SkillBuilder& b, int32_t tag, double k, std::optional<double> stable, bool defend, bool slow) {
  // The attack and its additions come before the defence, and the end step follows them all.
  // Callers vary the chain only through the optional steps, so a change of order here reaches
  // every sword strike.
  b.setSkillExeCheck(tag, kP);
  b.setSkillExeDamageAttack(tag, kP, k);
  // An empty optional leaves the step out, while a value of 0 still adds it. Both arguments take
  // the same number.
  if (stable) b.setSkillExeDamageStable(tag, *stable, *stable);
  b.setSkillExeDamageZSBase(tag);
  if (defend) b.setSkillExeDamageDefend(tag, kP);
  b.setSkillExeDamageEnd(tag);
  b.setSkillExeGrayName(tag);
  if (slow) b.setSkillExeSpeedSlow(tag);
}

}  // namespace

void register_warrior_skills(ServerLayer& layer) {
  // The lambdas keep a reference to `layer` where they need the host, so the layer must live as
  // long as the table.
  SkillHookTable& skills = layer.hooks().gdSkillExtension;
  const auto prop = [](EntityProp p) { return value_of(p); };

  SkillHooks& base = skills.add("zsBase");
  base.onLoad = [](SkillBuilder& b, const Table&) {
    sword_chain(b, kTagMain, 1, std::nullopt, true, false);
    return HookResult();
  };
  base.onAttach = [&layer, prop](Entity& e, const Table& record) {
    // Hit is changed by a delta because other sources, such as `dsExercise`, add to the same stat.
    // The two properties below are plainly set, and are set even when the entity has no combat
    // system.
    if (CombatSys* cs = e.getCombatSys())
      cs->addProps(layer.server().constants().Combat.prop_Hit, field_or0(record, "datau"));
    e.setProps(prop(EntityProp::attr_zs_jichu_percent), field_or0(record, "datax"));
    e.setProps(prop(EntityProp::attr_zs_jichu_exdamage), field_or0(record, "datay"));
    return HookResult();
  };
  base.onDetach = [&layer, prop](Entity& e, const Table& record) {
    // Takes back the `datau` of the record given here, so attach and detach must see the same
    // value; the two properties need no such match, as they return to 0.
    if (CombatSys* cs = e.getCombatSys())
      cs->addProps(layer.server().constants().Combat.prop_Hit, -field_or0(record, "datau"));
    e.setProps(prop(EntityProp::attr_zs_jichu_percent), 0);
    e.setProps(prop(EntityProp::attr_zs_jichu_exdamage), 0);
    return HookResult();
  };
  base.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    // The script form of the strike: a miss check, the attack at multiplier 1 and the usual
    // physical defence roll.
    return physical_attack(layer, caster, target, record);
  };

  SkillHooks& damage = skills.add("zsDamage");
  damage.onLoad = [](SkillBuilder& b, const Table& record) {
    const bool slow = lvl(record) >= 3;
    // `datay` passes through `field_or0`, so the stable step is present even without the field,
    // then with 0. With `datax` 220 and `datay` 50 the main target gets multiplier 2.2 and a
    // stable 50.
    sword_chain(b, kTagMain, mult(record, "datax"), field_or0(record, "datay"), true, slow);
    // The splash multiplier is fixed at 1.8 and does not follow `datax`; splash targets get no
    // stable step. From level 3 both tags are slowed.
    sword_chain(b, kTagSplash, 1.8, std::nullopt, true, slow);
    // The script hangs on the Self tag, apart from the damage chains, so the handler below needs
    // nothing from the target.
    b.setSkillExeScript(kTagSelf);
    return HookResult();
  };
  // Reached by the Self tag's Script step: each cast ends the caster's flame rebirth.
  damage.onExecute = [&layer](Entity& caster, Entity&, const Table&, int32_t) {
    const HostConstants& c = layer.server().constants();
    // The removal is sent as a combat event to the caster, naming the effect to remove.
    caster.onEvent(c.EventProp.GT_Combat, c.EventProp.EID_EffectRmv, c.Effect.effect_firereborn, 0, 0);
    return HookResult();
  };

  SkillHooks& collide = skills.add("zsCollide");
  collide.onLoad = [](SkillBuilder& b, const Table& record) {
    // A record without `distance` gives a charge of 0. From level 4 the main target also receives
    // the charge buff.
    b.setSkillExeCollide(kTagMain, field_or0(record, "distance"));
    if (lvl(record) >= 4) b.setSkillExeBuff(kTagMain, kChargeBuff);
    return HookResult();
  };

  SkillHooks& around = skills.add("zsDamageAround");
  around.onLoad = [](SkillBuilder& b, const Table& record) {
    // Main and splash differ only in the field that scales them; both face the full defence,
    // unlike the splash of `zsDamageTwoInFront`.
    sword_chain(b, kTagMain, mult(record, "datax"), std::nullopt, true, false);
    sword_chain(b, kTagSplash, mult(record, "datay"), std::nullopt, true, false);
    return HookResult();
  };
  around.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    // Picks the same fields as the chain above. `datay` 60 gives a splash target 0.6; another tag
    // or a missing field leaves `k` empty, which the attack below reads as 1 while the defence is
    // still rolled.
    const std::optional<double> k = tag == kTagMain     ? percent_field(record, "datax")
                                    : tag == kTagSplash ? percent_field(record, "datay")
                                                        : std::nullopt;
    return script_attack(
        layer, caster, target, record, MissCheck::Physical,
        [k](ServerHost& h, CombatSys& a) { return getAttackP(h, a, k.value_or(1)); },
        [](ServerHost& h, CombatSys& t) { return getDefendP(h, t); });
  };

  SkillHooks& two = skills.add("zsDamageTwoInFront");
  two.onLoad = [](SkillBuilder& b, const Table& record) {
    sword_chain(b, kTagMain, mult(record, "datax"), std::nullopt, true, false);
    // The fifth argument drops the defence step for the second target, and the script form below
    // must agree with it.
    sword_chain(b, kTagSplash, mult(record, "datay"), std::nullopt, false, false);
    return HookResult();
  };
  // The second target takes its share without defence; a missing field or another tag gives
  // attack 1 and defence 0, with no roll.
  two.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    const std::optional<double> k = tag == kTagMain     ? percent_field(record, "datax")
                                    : tag == kTagSplash ? percent_field(record, "datay")
                                                        : std::nullopt;
    // The defence needs both a present `datax` and the main tag. With an attack roll of 500 before
    // scaling, `datax` 120 and a defence of 80 the main target takes 600 - 80 = 520 into the final
    // step; with `datay` 60 the second target takes 300.
    const bool defend = k && tag == kTagMain;
    return script_attack(
        layer, caster, target, record, MissCheck::Physical,
        [k](ServerHost& h, CombatSys& a) { return k ? getAttackP(h, a, *k) : 1.0; },
        [defend](ServerHost& h, CombatSys& t) { return defend ? getDefendP(h, t) : 0.0; });
  };

  SkillHooks& relive = skills.add("zsFireReLive");
  relive.onLoad = [](SkillBuilder& b, const Table& record) {
    // Here a missing `datax` gives 0 and not the 1 of `mult`, as this is a share of life and not
    // an attack multiplier: 30 means 0.3.
    b.setSkillExeDamageLifePercent(kTagSelf, field_or0(record, "datax") / 100);
    b.setSkillExeDamageEnd(kTagSelf);
    // Clears the cooldown of skill 111 on the caster, then adds the rebirth buff to the same tag.
    b.setSkillExeCleanCD(kTagSelf, kFlameSlash);
    b.setSkillExeBuff(kTagSelf, kRebirthBuff);
    return HookResult();
  };
  relive.onExecute = [](Entity&, Entity&, const Table&, int32_t) { return HookResult(); };
}

}  // namespace rpg::server
