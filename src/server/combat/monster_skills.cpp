// The skills of monsters, totems and special items: fixed or shared damage, rolled damage with a
// gene, damage by shares of maximum HP, buffs and debuffs with chances, the pull, being eaten and
// the summon. Every entry but the summon and the iron wall acts through onExecute alone.
//
// A field is present when the record has it (0 included); a field naming a gene adds nothing when
// it is absent or 0, since no gene 0 exists.
#include <algorithm>
#include <functional>
#include <string>

#include "defs/ids.h"
#include "server/api/scene.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

bool present(const Table& record, const char* name) { return field(record, name).has_value(); }
bool present_not0(const Table& record, const char* name) {
  const std::optional<double> v = field(record, name);
  return v && *v != 0;
}

using Execute = std::function<HookResult(Entity&, Entity&, const Table&, int32_t)>;

// The final damage step with a figure from the record: no miss check, defence or grey name.
void record_damage(ServerLayer& layer, double damage, Entity& caster, Entity& target, const Table& record) {
  (void)damagelastchange(layer.server(), layer.env(), damage, caster, target, record);
}

// Fixed damage `datax`, then the sync.
Execute flat_damage(ServerLayer& layer) {
  return [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    record_damage(layer, field_or0(record, "datax"), caster, target, record);
    sync_struck(target, record);
    return HookResult();
  };
}

// `addBuff` and `TotemaddBuff`: gene `datax` on the target (else an info line), `datay` on the caster.
Execute buff(ServerLayer& layer) {
  return [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    if (!add_gene_field(target, record, "datax")) layer.server().log_info("add Gene Skill Find datax !");
    add_gene_field(caster, record, "datay");
    sync_struck(target, record);
    return HookResult();
  };
}

}  // namespace

void register_monster_skills(ServerLayer& layer) {
  SkillHookTable& skills = layer.hooks().gdSkillExtension;

  // --- damage from the record

  // The caster's holy damage plus `datax`; the sync comes first.
  skills.add("Bomb").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    sync_struck(target, record);
    CombatSys* acs = caster.getCombatSys();
    const double holy = acs ? acs->getProps(layer.server().constants().Combat.prop_Holy_Damage) : 0;
    return HookResult(
        damagelastchange(layer.server(), layer.env(), holy + field_or0(record, "datax"), caster, target, record));
  };
  skills.add("TotemDamage").onExecute = flat_damage(layer);
  skills.add("allAttack").onExecute = flat_damage(layer);

  // `datax` shared by every target of the cast being carried out (not rounded).
  skills.add("ysDamage").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    const int64_t n = std::max<int64_t>(1, layer.server().getSkillTargetCnt());
    record_damage(layer, field_or0(record, "datax") / static_cast<double>(n), caster, target, record);
    sync_struck(target, record);
    return HookResult();
  };

  // Damage on the main target only; the gene on every target.
  skills.add("raceattack").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    if (tag == kTagMain && present_not0(record, "datax"))
      record_damage(layer, field_or0(record, "datax"), caster, target, record);
    if (!add_gene_field(target, record, "datay"))
      layer.server().log_info("raceattack: skill " + number_to_text(field_or0(record, "id")) +
                              " gives no gene (datay)");
    sync_struck(target, record);
    return HookResult();
  };

  // --- damage from rolls

  skills.add("spDamage").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    return physical_attack(layer, caster, target, record);
  };

  // Physical, times `datax` / 100; the gene and the sync before the damage; no grey name.
  skills.add("MonkillLong").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    if (isAttackMiss(host, *acs, *tcs, record)) return HookResult();
    const double attack = getAttackP(host, *acs, percent_field(record, "datax").value_or(1));
    const double defence = getDefendP(host, *tcs);
    add_gene_field(target, record, "datay");
    sync_struck(target, record);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  // A magic strike times `datax` / 100, or with `datax` 0 the gene path.
  skills.add("magicandgene").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    if (!present_not0(record, "datax")) {
      add_gene_field(target, record, "datay");
      sync_struck(target, record);
      return HookResult();
    }
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    if (checkMiss(host, *acs, *tcs, record, true)) return HookResult();
    const double attack = getAttackM(host, *acs, field_or0(record, "datax") / 100);
    const double defence = getDefendM(host, *tcs);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  // The physical miss check only, then a magic strike that a draw below `datay` multiplies by
  // `datax` / 100.
  skills.add("PercentBigDamage").onExecute = [&layer](Entity& caster, Entity& target, const Table& record,
                                                      int32_t) {
    ServerHost& host = layer.server();
    if (!present_not0(record, "datax")) {
      sync_struck(target, record);
      return HookResult();
    }
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    if (isAttackMiss(host, *acs, *tcs, record)) return HookResult();
    double k = 1;
    if (static_cast<double>(draw_1_to(host, 100)) < field_or0(record, "datay")) k = field_or0(record, "datax") / 100;
    const double attack = getAttackM(host, *acs, k);
    const double defence = getDefendM(host, *tcs);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  // The caster pays `datax` % of its maximum HP, the target takes `datay` % of its own less its
  // magic defence roll; no miss check.
  skills.add("DeadDamage").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    if (!present(record, "datax") || !present(record, "datay")) {
      sync_struck(target, record);
      return HookResult();
    }
    if (CombatSys* acs = caster.getCombatSys()) acs->updateHP(-(acs->getMaxHP() * field_or0(record, "datax") / 100), caster);
    CombatSys* tcs = target.getCombatSys();
    if (!tcs) return HookResult();
    const double attack = tcs->getMaxHP() * field_or0(record, "datay") / 100;
    const double defence = getDefendM(host, *tcs);
    return HookResult(damagelastchange(host, layer.env(), attack - defence, caster, target, record));
  };

  // --- genes and effects

  skills.add("addBuff").onExecute = buff(layer);
  skills.add("TotemaddBuff").onExecute = buff(layer);

  // Gene `datax` on the target; a draw below `dataz` gives the caster gene `datay`.
  skills.add("SoundAround").onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    add_gene_field(target, record, "datax");
    if (present_not0(record, "datay") && present(record, "dataz") &&
        static_cast<double>(draw_1_to(layer.server(), 100)) < field_or0(record, "dataz"))
      add_gene_field(caster, record, "datay");
    sync_struck(target, record);
    return HookResult();
  };

  // The target's gene `datay` per target; the caster's own gene `datax` once per cast.
  SkillHooks& wall = skills.add("IronWall");
  wall.onExecute = [](Entity&, Entity& target, const Table& record, int32_t) {
    add_gene_field(target, record, "datay");
    return HookResult();
  };
  wall.onExecuteSelf = [](Entity& caster, const Table& record) {
    add_gene_field(caster, record, "datax");
    sync_struck(caster, record);
    return HookResult();
  };

  // Gene `datax`, and the target flies to the caster's cell when it stands in a scene.
  skills.add("AttractPlayer").onExecute = [](Entity& caster, Entity& target, const Table& record, int32_t) {
    add_gene_field(target, record, "datax");
    if (Scene* scene = target.getScene()) scene->flyEntity(target, caster.getPositionX(), caster.getPositionY());
    sync_struck(target, record);
    return HookResult();
  };

  // The caster is eaten (it dies); the eater loses `datax` HP when the caster is poisonous, else
  // gains `datay`.
  skills.add("beEaten").onExecute = [](Entity& caster, Entity& target, const Table& record, int32_t) {
    if (present(record, "datax") && present(record, "datay")) {
      // read before the caster dies: a host may settle the death at once
      const bool poisonous = caster.getProps(value_of(EntityProp::attr_posion)) == 1;
      if (CombatSys* acs = caster.getCombatSys()) acs->updateHP(-acs->getMaxHP(), caster);
      if (CombatSys* tcs = target.getCombatSys())
        tcs->updateHP(poisonous ? -field_or0(record, "datax") : field_or0(record, "datay"),
                      field_or0(record, "delay"));
    }
    sync_struck(target, record);
    return HookResult();
  };

  // Monster `datax` on the caster's own cell (the aimed cell is not used); nothing without the
  // caster's scene.
  SkillHooks& summon = skills.add("monsterSummon");
  summon.onAttach = [](Entity&, const Table&) { return HookResult(); };
  summon.onDetach = [](Entity&, const Table&) { return HookResult(); };
  summon.onExecuteArea = [](Entity& caster, Scene&, int64_t, int64_t, const Table& record, int32_t) {
    const int32_t monster = id_field(record, "datax");
    if (Scene* scene = caster.getScene()) (void)scene->addM(monster, caster.getPositionX(), caster.getPositionY());
    return HookResult();
  };
}

}  // namespace rpg::server
