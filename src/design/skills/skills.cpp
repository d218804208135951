/*
 * Finds skill rows in gdSkills by id and derives from a row's lvl and id which level must be owned
 * first.
 */
#include "design/skills/skills.h"

#include "core/record.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kWhere = "data/skill_data gdSkills";

}  // namespace

const Table* find_skill(const Env& env, double id) {
  const Value skills = env.get("gdSkills");  // the table keeps the row alive
  return skills.is_table() ? find_row_in(skills.as_table(), Value(id), kWhere) : nullptr;
}

std::optional<int64_t> required_previous_level(const Env& env, double id) {
  const Table* rec = find_skill(env, id);
  if (!rec) return std::nullopt;
  const int64_t lvl = RecordReader(kWhere, Value(id), *rec).integer("lvl");
  if (lvl <= 1) return std::nullopt;
  // Id 1203 with lvl 3 gives 1202; the id below is computed, not looked up.
  return whole_key(kWhere, Value(id)) - 1;
}

}  // namespace rpg::design
