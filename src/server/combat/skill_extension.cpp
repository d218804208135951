#include "server/combat/skill_extension.h"

#include "table/env.h"

namespace rpg::server {

std::optional<double> percent_field(const Table& record, const char* name) {
  if (const std::optional<double> v = field(record, name)) return *v / 100;
  return std::nullopt;
}

const Table* gene_record(const ServerLayer& layer, int32_t gene) {
  const TableRef genes = layer.env().table("gdGenes");
  if (!genes) return nullptr;
  const Value rec = genes->raw_get(Value(static_cast<double>(gene)));
  return rec.is_table() ? &rec.as_table() : nullptr;
}

void add_gene_with_record_group(ServerLayer& layer, Entity& holder, int32_t gene, double duration_s, double x,
                                double y, double z) {
  const Table* rec = gene_record(layer, gene);
  const int32_t group = rec ? static_cast<int32_t>(rec->raw_get(Value("groupid")).int_or(0)) : 0;
  const int32_t gene_class = rec ? static_cast<int32_t>(rec->raw_get(Value("class")).int_or(0)) : 0;
  holder.addGeneEx(gene, group, gene_class, duration_s, 1, x, y, z);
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
  skills.clear();
  skills.posioncloud = [&layer](Entity& holder, double fraction) {
    posioncloud(layer.server(), holder, fraction);
    return HookResult();
  };
  TableRef fake = env.make_table();
  fake->set("datax", Value(100));
  fake->set("datay", Value(0));
  fake->set("dataz", Value(0));
  fake->set("mana", Value(1));
  skills.fakeSkillData = fake;

  register_base_attacks(layer);
  register_warrior_skills(layer);
  register_mage_skills(layer);
  register_taoist_skills(layer);

  for (const auto& [luck, band] : LuckyData()) layer.server().onInitLuckyPercent(luck, band.first, band.second);
}

void step_gene_extension_data(ServerLayer& layer) {
  register_stat_genes(layer);
  register_effect_genes(layer);
}

std::span<const std::string_view> skill_handlers_to_come() {
  static constexpr std::string_view kToCome[] = {"addBuff", "Mining", "DiamondMining", "Bomb",
                                                 "ysDamage", "spDamage"};
  return kToCome;
}

}  // namespace rpg::server
