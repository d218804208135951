/*
 * Holds the helpers that skill handlers share and the load steps that fill the hook tables. The
 * gene helpers look up a gene's record and pass its group and class to the holder along with the
 * duration, while the two plain attacks hand their rolls to script_attack. The skill load step
 * publishes the tags, empties the skill table, lets each group of skills register its handlers and
 * finally gives the host the luck rows. The gene load step registers the stat and effect genes.
 */
#include "server/combat/skill_extension.h"

#include <cmath>
#include <string>

#include "core/whole.h"
#include "table/env.h"

namespace rpg::server {

// A field of 150 gives 1.5. Absent stays nothing, so the caller picks the default, while a
// recorded 0 gives 0 and does not trigger that default.
std::optional<double> percent_field(const Table& record, const char* name) {
  if (const std::optional<double> v = field(record, name)) return *v / 100;
  return std::nullopt;
}

// The pointer is borrowed from the gdGenes table and does not keep the record alive, so use it at
// once and do not store it.
const Table* gene_record(const ServerLayer& layer, int32_t gene) {
  const TableRef genes = layer.env().table("gdGenes");
  if (!genes) return nullptr;
  const Value rec = genes->raw_get(Value(static_cast<double>(gene)));
  return rec.is_table() ? &rec.as_table() : nullptr;
}

// A gene without a record is still added, with group and class 0; add_gene_as_recorded refuses it
// instead. The fixed 1 stands where that function passes the record's dead flag.
void add_gene_with_record_group(ServerLayer& layer, Entity& holder, int32_t gene, double duration_s, double x,
                                double y, double z) {
  const Table* rec = gene_record(layer, gene);
  const int32_t group = rec ? to_whole<int32_t>(rec->raw_get(Value("groupid"))).value_or(0) : 0;
  const int32_t gene_class = rec ? to_whole<int32_t>(rec->raw_get(Value("class"))).value_or(0) : 0;
  holder.addGeneEx(gene, group, gene_class, duration_s, 1, x, y, z);
}

void add_poison(ServerLayer& layer, Entity& target, const CombatSys& tcs, double seconds, double x, double y,
                double z) {
  constexpr int32_t kPoisonGene = 201;
  const double recovery = tcs.getProps(layer.server().constants().Combat.prop_Posion_Recovery_Point);
  // Recovery counts in ten-thousandths: 30 seconds with a recovery of 2500 leaves 22.5, cut down
  // to 22. A recovery of 10000 or more, or a remainder under one second, adds no gene at all.
  const double left = std::floor(seconds * (1 - recovery / 10000));
  if (left <= 0) return;
  add_gene_with_record_group(layer, target, kPoisonGene, left, x, y, z);
}

void add_gene_as_recorded(ServerLayer& layer, Entity& holder, int32_t gene, double x, double y, double z) {
  const Table* rec = gene_record(layer, gene);
  if (!rec) {
    layer.server().log_error("gene " + std::to_string(gene) + " has no gdGenes record; not added to entity " +
                             std::to_string(holder.getID()));
    return;
  }
  const Value dead = rec->raw_get(Value("dead"));
  // The record may hold the flag as a boolean or as a number; anything else reads as 0.
  const int32_t dead_flag = dead.is_bool() ? (dead.as_bool() ? 1 : 0) : to_whole<int32_t>(dead).value_or(0);
  holder.addGeneEx(gene, to_whole<int32_t>(rec->raw_get(Value("groupid"))).value_or(0),
                   to_whole<int32_t>(rec->raw_get(Value("class"))).value_or(0),
                   rec->raw_get(Value("duration")).number_or(0), dead_flag, x, y, z);
}

// The result tells whether a gene was handed over, so callers can log a missing one. Absent and 0
// both give false; an id that is not a valid whole number raises a DataError.
bool add_gene_field(Entity& holder, const Table& record, const char* name) {
  const std::optional<double> gene = field(record, name);
  if (!gene || *gene == 0) return false;
  holder.addGene(id_number(std::string("the gene field '") + name + "'", *gene));
  return true;
}

void sync_struck(Entity& entity, const Table& record) {
  entity.syncEntityBeUsedSkill(id_field(record, "id"));
}

HookResult physical_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record) {
  return script_attack(
      layer, caster, target, record, MissCheck::Physical,
      [](ServerHost& h, CombatSys& a) { return getAttackP(h, a, 1); },
      [](ServerHost& h, CombatSys& t) { return getDefendP(h, t); });
}

HookResult magic_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record) {
  return script_attack(
      layer, caster, target, record, MissCheck::Magic,
      [](ServerHost& h, CombatSys& a) { return getAttackM(h, a, 1); },
      [](ServerHost& h, CombatSys& t) { return getDefendM(h, t); });
}

void step_skill_extension_data(ServerLayer& layer) {
  Env& env = layer.env();
  TableRef tags = env.make_table();
  tags->set("Skill_Tag_Main", Value(kTagMain));
  tags->set("Skill_Tag_splash", Value(kTagSplash));
  tags->set("Skill_Tag_Self", Value(kTagSelf));
  tags->set("Skill_Tag_None", Value(kTagNone));
  env.set("gdSkillTag", Value(tags));

  SkillHookTable& skills = layer.hooks().gdSkillExtension;
  // Emptied before registration so that handlers from an earlier load do not linger.
  skills.clear();
  skills.posioncloud = [&layer](Entity& holder, double fraction) {
    posioncloud(layer.server(), holder, fraction);
    return HookResult();
  };
  TableRef fake = env.make_table();
  // A datax of 100 is a multiplier of 1 through percent_field, and the zeros add no flat damage.
  fake->set("datax", Value(100));
  fake->set("datay", Value(0));
  fake->set("dataz", Value(0));
  fake->set("mana", Value(1));
  skills.fakeSkillData = fake;

  register_base_attacks(layer);
  register_warrior_skills(layer);
  register_mage_skills(layer);
  register_taoist_skills(layer);
  register_monster_skills(layer);
  register_boss_skills(layer);

  for (const auto& [luck, band] : LuckyData()) layer.server().onInitLuckyPercent(luck, band.first, band.second);
}

void step_gene_extension_data(ServerLayer& layer) {
  register_stat_genes(layer);
  register_effect_genes(layer);
}

}  // namespace rpg::server
