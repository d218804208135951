// Ids and names that the server rules use by number or by name and that the content must
// therefore hold. They are knowledge of the rules, kept here as data of the checker until the rule
// families that use them exist: each family will then own its list beside its registrations and
// hand it to the checker the way the skill handler names are handed in (see SkillHandlers).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace rpg::tools::rule_refs {

// Event abbreviations (`gdEventAbbr` / `EID`) that the rules look up.
std::span<const std::string_view> event_abbreviations();

// Gene ids that the rules add by number.
std::span<const int64_t> required_genes();

// Skill ids that the monsters, the boss handlers and the items cast or teach by number.
std::span<const int64_t> required_skills();

// Skill record fields that name a gene, by handler name.
struct HandlerFields {
  std::string_view handler;
  std::span<const std::string_view> fields;
};
std::span<const HandlerFields> gene_fields();

// Genes that a handler adds by number, by handler name or by skill id.
struct HandlerGenes {
  std::string_view handler;
  std::span<const int64_t> genes;
};
std::span<const HandlerGenes> handler_genes();
struct SkillGenes {
  int64_t skill;
  std::span<const int64_t> genes;
};
std::span<const SkillGenes> skill_genes();
// Skills whose own handler reads genes from both `datax` and `datay`.
std::span<const int64_t> skills_with_gene_data();

// The mining handlers: their records name in `desc_before_learn` the loot table they mine.
std::span<const std::string_view> mining_handlers();

// The mining tools, a run of item ids (first, last): worn, each grants its mining skill.
std::pair<int64_t, int64_t> mining_tools();

// The short name (`MapID`) of the main city, and the tags of the guarded portals it holds.
std::string_view main_city();
std::span<const int64_t> main_city_portal_tags();

}  // namespace rpg::tools::rule_refs
