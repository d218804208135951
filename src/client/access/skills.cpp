/*
 * Reads skill records from `gdSkills` and answers single fields with a default; the shared lookup
 * decides whether a miss is logged, and the sound accessor also builds a file path.
 */
#include "client/access/skills.h"

#include <string>

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::common_fun {

namespace {

// The skill id the screens look up without a record.
constexpr int64_t kSilentSkill = 6020;

TableRef skill(ClientLayer& layer, const Value& id) {
  // This id takes the plain find_record path, around the reporting accessor_row, so its absence is
  // not logged.
  if (id == Value(kSilentSkill)) return find_record(layer.env(), "gdSkills", id);
  return accessor_row(layer.env(), layer.host(), "gdSkills", "cb_get_skill_data", "skillID", id);
}

}  // namespace

Value cb_get_skill_data(ClientLayer& layer, const Value& id) { return Value(skill(layer, id)); }

Value g_get_skill_name(ClientLayer& layer, const Value& id) { return field_or(skill(layer, id), "name", ""); }
Value g_get_skill_need_mana(ClientLayer& layer, const Value& id) { return field_or(skill(layer, id), "mana", 0); }
Value g_get_skill_cd(ClientLayer& layer, const Value& id) { return field_or(skill(layer, id), "cooldown", 0); }

Value g_get_skill_sound(ClientLayer& layer, const Value& id) {
  const Value sound = field_or(skill(layer, id), "sound", Value());
  if (sound.is_nil()) return Value("");
  const std::string name = to_display(sound);
  // Names shorter than two characters count as no sound: "0" gives "", while 12 gives
  // "data-a/sound/12.mp3".
  return Value(name.size() > 1 ? "data-a/sound/" + name + ".mp3" : std::string());
}

Value g_get_sai_ma_chang_first_skill(ClientLayer&) { return Value(2031); }

}  // namespace rpg::client::common_fun
