/*
 * Answers experience and level-cap questions from the gdlevelupexp and gdEvolutionCondition
 * tables. The stored rows are running totals, so level_exp subtracts neighbours, and
 * level_up_item_exp combines that difference with the cap.
 */
#include "design/tunables/careers.h"

#include "core/record.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {
constexpr std::string_view kLevelData = "data/level_data";
constexpr std::string_view kAttributeData = "data/attribute_data";
constexpr std::string_view kEvolutionWhere = "data/attribute_data gdEvolutionCondition";
}  // namespace

std::optional<double> level_total_exp(const Env& env, int64_t level) {
  // Level 0 is answered without a row, which lets level_exp work for level 1.
  if (level == 0) return 0.0;
  return find_number(env, kLevelData, "gdlevelupexp", Value(level));
}

std::optional<double> level_exp(const Env& env, int64_t level) {
  std::optional<double> total = level_total_exp(env, level);
  std::optional<double> before = level_total_exp(env, level - 1);
  if (!total || !before) return std::nullopt;
  return *total - *before;
}

int64_t evolution_level_cap(const Env& env, int64_t reborn) {
  TableRef row = find_row(env, kAttributeData, "gdEvolutionCondition", Value(reborn));
  if (!row) return kDefaultLevelCap;
  return RecordReader(kEvolutionWhere, Value(reborn), *row)
      .integer("maxlvl");
}

std::optional<double> level_up_item_exp(const Env& env, int64_t level, int64_t reborn, double exp_held) {
  // With the cap at 70, level 69 passes and level 70 is refused.
  if (level + 1 > evolution_level_cap(env, reborn)) return std::nullopt;
  std::optional<double> need = level_exp(env, level);
  if (!need) return std::nullopt;
  return *need - exp_held;
}

}  // namespace rpg::design
