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

const Table* lookup_skill(Layer& layer, double id) {
  const Table* rec = find_skill(layer.env(), id);
  if (!rec && id != 6020) layer.host().log_error("skill id has no record: " + number_to_text(id));
  return rec;
}

std::string skill_sound_path(const Env& env, double id) {
  const Table* rec = find_skill(env, id);
  if (!rec) return {};
  const Value* sound = rec->find("sound");
  if (!sound || (sound->is_number() && sound->as_number() == 0)) return {};
  const std::string_view name = RecordReader(kWhere, Value(id), *rec).text("sound");
  if (name.size() <= 1) return {};
  return "data-a/sound/" + std::string(name) + ".mp3";
}

std::string skill_effect_path(const Env& env, double id, int state) {
  const std::string_view field = state == 1 ? "effect_mid" : state == 2 ? "effect_tgt" : "effect_src";
  std::string_view name = "e_000";
  if (const Table* rec = find_skill(env, id)) name = RecordReader(kWhere, Value(id), *rec).text_or(field, name);
  return "data-a/animation/effect/" + std::string(name);
}

std::optional<int64_t> required_previous_level(const Env& env, double id) {
  const Table* rec = find_skill(env, id);
  if (!rec) return std::nullopt;
  const int64_t lvl = RecordReader(kWhere, Value(id), *rec).integer("lvl");
  if (lvl <= 1) return std::nullopt;
  return whole_key(kWhere, Value(id)) - 1;
}

}  // namespace rpg::design
