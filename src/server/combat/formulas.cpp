/*
 * Turns combat attributes into the random rolls of a hit and applies the outcome to the entities.
 * The miss checks, the attack and defence rolls and the final damage step are separate calls:
 * `damagelastchange` neither tests for a miss nor subtracts a defence, so a caller settles both
 * before it passes the damage in. Every random number comes from the host, through two small draw
 * helpers or directly for the luck roll. The only state kept between calls is the constant luck
 * table and a per-thread store of skill record fields.
 */
#include "server/combat/formulas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/record.h"
#include "core/whole.h"
#include "defs/ids.h"
#include "table/env.h"
#include "table/kept.h"

namespace rpg::server {

namespace {

constexpr int32_t kPalsyGene = 10214;
bool flower_thief(const Entity& e) { return e.isM() && (e.getStaticID() == 2016 || e.getStaticID() == 2017); }
double prop(const Entity& e, EntityProp p) { return e.getProps(value_of(p)); }
// Bounds cut toward zero; one past the range is the largest bound.
int64_t whole(double v) { return whole_amount(v); }

}  // namespace

// Keyed by luck minus curse, each pair holds cumulative limits for one real draw: below the first
// the roll is the minimum, below the second the maximum. Row 5, {0.05, 0.35}, gives 5 % minimum
// and 30 % maximum. Row 9 leaves no room for the minimum, and in row -9 the first limit of 1 takes
// every draw below 1, so its second is not reached.
const LuckRows& LuckyData() {
  static const LuckRows rows = {
      {9, {0, 1}},        {8, {0.05, 0.50}},  {7, {0.05, 0.45}},  {6, {0.05, 0.40}},  {5, {0.05, 0.35}},
      {4, {0.05, 0.30}},  {3, {0.05, 0.25}},  {2, {0.05, 0.20}},  {1, {0.05, 0.15}},  {0, {0.05, 0.10}},
      {-1, {0.10, 0.15}}, {-2, {0.15, 0.20}}, {-3, {0.20, 0.25}}, {-4, {0.25, 0.30}}, {-5, {0.30, 0.35}},
      {-6, {0.35, 0.40}}, {-7, {0.40, 0.45}}, {-8, {0.45, 0.50}}, {-9, {1, 0}},
  };
  return rows;
}

namespace {
// A number field under an interned key (texts are interned per thread: found by identity).
std::optional<double> field_at(const Table& record, const Value& key) {
  const Value* v = record.find(key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_number();
}

// The fields of a skill record that every hit reads (the miss checks and the final step): read
// once and kept with the record's stamp, read again when the record changed; a few records are
// kept (the casts in turn).
struct HitFields {
  std::optional<double> delay, attr, killsheild;
};
// The reference points into a per-thread store that a later call may refill, so callers copy the
// value they need out at once.
const HitFields& hit_fields(const Table& record) {
  thread_local KeptByTable<HitFields> kept;
  return kept.get(record, [](const Table& r) {
    thread_local const Value kDelay("delay"), kAttr("attr"), kKillsheild("killsheild");
    return HitFields{field_at(r, kDelay), field_at(r, kAttr), field_at(r, kKillsheild)};
  });
}
}  // namespace

// A missing field and one that holds no number both give nothing; a caller cannot tell them apart.
std::optional<double> field(const Table& record, const char* name) {
  // looked up by its text: no key value is made, nothing is copied
  const Value* v = record.find(std::string_view(name));
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_number();
}

double field_or0(const Table& record, const char* name) { return field(record, name).value_or(0); }

// Throws `DataError` for a fraction or a value outside int32 instead of cutting it, so a bad
// number never turns into another valid id.
int32_t id_number(std::string_view what, double v) {
  if (const std::optional<int32_t> id = to_whole<int32_t>(v)) return *id;
  throw DataError(std::string(what) + ": " +
                  whole_problem(Value(v), whole_fault<int32_t>(v), whole_min<int32_t>(), whole_max<int32_t>()));
}

// A missing field reads as 0, which is whole, so it returns 0 without an error. The label with the
// field name is built only on the failing path, where `id_number` repeats the test and throws.
int32_t id_field(const Table& record, const char* name) {
  const double v = field_or0(record, name);
  if (const std::optional<int32_t> id = to_whole<int32_t>(v)) return *id;
  return id_number(std::string("the id field '") + name + "'", v);
}

int64_t draw_1_to(ServerHost& host, int64_t n) { return host.random_int(n); }

// Both ends are included and may come in either order. For -5 and 5 the host draws 1..11, and a
// draw of 1 gives -5, 11 gives 5.
int64_t draw_between(ServerHost& host, int64_t a, int64_t b) {
  if (a > b) std::swap(a, b);
  return a + host.random_int(b - a + 1) - 1;
}

double attack_roll(ServerHost& host, const LuckRows& luck, double min, double max, double luck_minus_curse) {
  const int64_t low = whole(min), high = whole(max);
  // Luck counts only when the whole bounds lie at least 2 apart; otherwise no real draw is spent.
  if (high - low > 1) {
    const double l = std::clamp(luck_minus_curse, -9.0, 9.0);
    auto row = luck.end();
    // Only whole luck values have a row. A fractional one such as 2.5 falls back to row 0, and a
    // table without row 0 to the same limits written out here.
    if (l == std::floor(l)) row = luck.find(static_cast<int32_t>(l));
    if (row == luck.end()) row = luck.find(0);
    const std::pair<double, double> band = row == luck.end() ? std::pair<double, double>{0.05, 0.10} : row->second;
    // One draw picks the case. With bounds 10 and 20 and luck 5, 0.02 gives 10, 0.2 gives 20, and
    // 0.5 leads to an even draw from 10 to 19: the maximum is reached through its band alone.
    const double p = host.random_real();
    if (p < band.first) return static_cast<double>(low);
    if (p < band.second) return static_cast<double>(high);
    return static_cast<double>(draw_between(host, low, high - 1));
  }
  return static_cast<double>(draw_between(host, high - 1, low));
}

namespace {
double roll_pair(ServerHost& host, CombatSys& cs, int32_t min_code, int32_t max_code, std::optional<double> k,
                 const LuckRows& luck) {
  const auto& c = host.constants().Combat;
  const double m = k.value_or(1);
  return attack_roll(host, luck, cs.getProps(min_code) * m, cs.getProps(max_code) * m,
                     cs.getProps(c.prop_Luck) - cs.getProps(c.prop_Curse));
}
// Luck has no part in a defence: each whole value from minimum to maximum, both included, can come
// up.
double defend_pair(ServerHost& host, CombatSys& cs, int32_t min_code, int32_t max_code) {
  return static_cast<double>(draw_between(host, whole(cs.getProps(min_code)), whole(cs.getProps(max_code))));
}
}  // namespace

double getAttackP(ServerHost& host, CombatSys& cs, std::optional<double> k, const LuckRows& luck) {
  const auto& c = host.constants().Combat;
  return roll_pair(host, cs, c.prop_PATK_Min, c.prop_PATK_Max, k, luck);
}
double getAttackM(ServerHost& host, CombatSys& cs, std::optional<double> k, const LuckRows& luck) {
  const auto& c = host.constants().Combat;
  return roll_pair(host, cs, c.prop_MATK_Min, c.prop_MATK_Max, k, luck);
}
double getAttackT(ServerHost& host, CombatSys& cs, std::optional<double> k, const LuckRows& luck) {
  const auto& c = host.constants().Combat;
  return roll_pair(host, cs, c.prop_TATK_Min, c.prop_TATK_Max, k, luck);
}
double getDefendP(ServerHost& host, CombatSys& cs) {
  const auto& c = host.constants().Combat;
  return defend_pair(host, cs, c.prop_PDEF_Min, c.prop_PDEF_Max);
}
double getDefendM(ServerHost& host, CombatSys& cs) {
  const auto& c = host.constants().Combat;
  return defend_pair(host, cs, c.prop_MDEF_Min, c.prop_MDEF_Max);
}

namespace {
// A chance s tested with a draw of 1..n: a miss when the draw lies below s; the notice is shown.
bool missed(ServerHost& host, CombatSys& target, double s, int64_t n, double delay) {
  // Without a positive chance no draw is spent. The comparison is strict, so with n = 100 a chance
  // of 10 misses on draws 1 to 9, and a chance of 1 never misses.
  if (s <= 0) return false;
  if (static_cast<double>(draw_1_to(host, n)) >= s) return false;
  target.syncHpnoChangeReason(host.constants().CombatProp.batt_miss, delay);
  return true;
}
}  // namespace

bool isAttackMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record) {
  const auto& c = host.constants().Combat;
  return missed(host, target, target.getProps(c.prop_Dodge) - attacker.getProps(c.prop_Hit), 100,
                hit_fields(record).delay.value_or(0));
}

// The draw runs to 100 × `PercentToInt`, so the magic dodge and hit values are on that scale, not
// the plain 1..100 of `isAttackMiss`.
bool isMagicAttackMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record) {
  const auto& c = host.constants().Combat;
  return missed(host, target, target.getProps(c.prop_Magic_Dodge) - attacker.getProps(c.prop_Magic_Hit),
                100 * c.PercentToInt, hit_fields(record).delay.value_or(0));
}

// Only the target's poison dodge counts; the attacker and the record play no part, and the notice
// has a fixed delay of 1.
bool isPoisonMiss(ServerHost& host, CombatSys&, CombatSys& target, const Table&) {
  const auto& c = host.constants().Combat;
  return missed(host, target, target.getProps(c.prop_Posion_Dodge), 100 * c.PercentToInt, 1);
}

// A magic attack has to pass both checks. The second runs only after the first let the hit
// through, so at most one miss notice is shown.
bool checkMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record, bool magic) {
  if (isAttackMiss(host, attacker, target, record)) return true;
  if (!magic) return false;
  return isMagicAttackMiss(host, attacker, target, record);
}

void checkPalsy(ServerHost& host, Entity& attacker, Entity& target) {
  CombatSys* cs = attacker.getCombatSys();
  if (!cs) return;
  const double s = cs->getProps(host.constants().Combat.prop_Palsy);
  if (s > 0 && static_cast<double>(draw_1_to(host, 100)) < s) target.addGene(kPalsyGene);
}

// Every path returns `Success`, so the result does not tell whether HP changed. The order matters:
// palsy is drawn before the immunity test, so a target that takes no damage can still receive the
// gene. The exits for a safe zone, full immunity and a class 100 mismatch also skip the attacked
// event.
Error damagelastchange(ServerHost& host, const Env&, double damage, Entity& attacker, Entity& target,
                       const Table& record, bool with_sword_extra) {
  // each field is read where the step reads it (a hook run in between may change the record)
  const auto& c = host.constants();
  const double delay = hit_fields(record).delay.value_or(0);
  // A NaN or infinite input becomes 0 here and then 1 by the minimum in step 2.
  if (!std::isfinite(damage)) damage = 0;
  // 1. a player in a safe zone deals nothing
  if (attacker.isP() && prop(attacker, EntityProp::attr_is_safe) != 0) return Error::Success;
  CombatSys* tcs = target.getCombatSys();
  CombatSys* acs = attacker.getCombatSys();
  // 2.
  if (damage < 1) damage = 1;
  // 3.
  checkPalsy(host, attacker, target);
  // 4. attribute class
  if (const std::optional<double> attr = hit_fields(record).attr) {
    // Below 100 the class selects an immunity in percent: 30 lets 70 % through, 100 or more stops
    // the hit. Class 100 reaches only the two listed ids, and a record with no `attr` or a higher
    // class passes unchanged.
    if (*attr < 100) {
      const double immunity = tcs ? tcs->getImmunity(static_cast<int32_t>(*attr)) : 0;
      if (immunity >= 100) {
        if (tcs) tcs->syncHpnoChangeReason(c.CombatProp.batt_immunity, delay);
        return Error::Success;
      }
      if (immunity != 0) damage = damage * (1 - immunity / 100);
    } else if (*attr == 100) {
      if (!(target.getStaticID() == 2016 || target.getStaticID() == 2017)) return Error::Success;
    }
  }
  // 5. the warrior's basic-sword extra
  if (with_sword_extra && attacker.isP() && attacker.getStaticID() == 1) {
    const double p = prop(attacker, EntityProp::attr_zs_jichu_percent);
    if (p > 0 && static_cast<double>(draw_1_to(host, 100)) < p)
      damage += prop(attacker, EntityProp::attr_zs_jichu_exdamage);
  }
  const double holy = acs ? acs->getProps(c.Combat.prop_Holy_Damage) : 0;
  // 6. flower thieves take 1 + holy damage, nothing else applies
  if (flower_thief(target)) {
    // This replaces the damage worked out so far, yet the palsy draw and the attribute class have
    // already had their say.
    damage = 1 + holy;
    if (tcs) tcs->updateHP(-damage, delay);
    target.onEvent(c.EventProp.GT_Combat, c.EventProp.EID_Be_Attacked, -damage, 0, 0, &attacker);
    return Error::Success;
  }
  // 7. bonus and mitigation
  const double bonus = prop(attacker, EntityProp::attr_gene_damage) / 100 + 1;
  if (bonus < 0) host.log_error("exdamage = " + number_to_text(bonus));
  const double mitigation = 1 - prop(target, EntityProp::attr_gene_mitigate) / 100;
  if (mitigation < 0) host.log_error("mitigate = " + number_to_text(mitigation));
  // A bonus of 20 and a mitigation of 25 turn 100 into 100 × 1.2 × 0.75 = 90. The flat and holy
  // additions against monsters follow afterwards, so neither factor scales them.
  damage = damage * bonus * mitigation;
  // 8. / 9.
  if (target.isM()) damage = damage + prop(attacker, EntityProp::attr_gene_damage_last_add) + holy;
  else if (target.isP()) damage = damage + damage * prop(attacker, EntityProp::attr_attack_other_ex) / 100;
  // A negative factor would turn the attack into a heal: no attack raises HP.
  if (damage < 0 || !std::isfinite(damage)) damage = 0;
  // 10.
  if (damage > 0 && damage <= 1) damage = 0;
  // 11. the MP share, then HP
  if (damage != 0 && tcs) {
    const double share = tcs->getProps(c.Combat.prop_Damage_to_Magic) / 100 / c.Combat.PercentToInt;
    double mp = std::floor(damage * share);
    if (damage > 0 && mp >= 1) {
      // MP can pay no more than the target has. With damage 50 and a share of 0.3, 15 would go to
      // MP; with 10 MP left, 10 come from MP and 40 from HP.
      mp = std::min(mp, tcs->getProps(c.Combat.prop_MP));
      if (mp > 0) tcs->updateMP(-mp);
      else mp = 0;
    } else {
      mp = 0;
    }
    tcs->updateHP(-(damage - mp), delay);
  }
  // 12. the event, also for 0
  const double killsheild = hit_fields(record).killsheild.value_or(0);
  // The event carries the whole damage as a negative number, including the part MP paid.
  target.onEvent(c.EventProp.GT_Combat, c.EventProp.EID_Be_Attacked, -damage, killsheild, 0, &attacker);
  return Error::Success;
}

// The attacker turns gray only for hitting a white or yellow player or pet on a map whose `pkred`
// is 1. A missing scene, table, map record or field leaves the state as it was.
void PlayerGrayName(ServerHost& host, const Env& env, Entity& attacker, Entity& target) {
  // every condition is a plain read: the cheap ones about the two entities come first, the map's
  // record last
  if (!attacker.isP()) return;
  const int32_t type = target.getType();
  if (type != value_of(EntityProp::ett_Player) && type != value_of(EntityProp::ett_Pet)) return;
  const auto& pk = host.constants().Pkstate;
  const double state = prop(target, EntityProp::attr_pkstate);
  if (state != pk.pks_white && state != pk.pks_yellow) return;
  Scene* scene = attacker.getScene();
  if (!scene) return;
  const TableRef maps = env.table("gdMaps");
  if (!maps) return;
  const Value* rec = maps->find(static_cast<int64_t>(scene->getStaticID()));
  if (!rec || !rec->is_table()) return;
  const Value* pkred = rec->as_table().find(std::string_view("pkred"));
  if (!pkred || pkred->number_or(0) != 1) return;
  attacker.setProps(value_of(EntityProp::attr_pkstate), pk.pks_gray);
}

// Takes a fraction of maximum HP less a rolled magic defence: 1000 HP at 0.05 with a roll of 30
// costs 20. It goes straight to HP, past the steps of `damagelastchange`, so no MP share applies.
void posioncloud(ServerHost& host, Entity& holder, double fraction) {
  CombatSys* cs = holder.getCombatSys();
  if (!cs) return;
  double damage = cs->getMaxHP() * fraction - getDefendM(host, *cs);
  // Written as a negated test so that NaN, like zero and negative results, also becomes 1.
  if (!(damage > 0)) damage = 1;
  cs->updateHP(-damage, 1);
}

}  // namespace rpg::server
