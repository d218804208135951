/*
 * Reads small nested tables for the screens and answers plain C++ values with a default for
 * whatever is missing. The helpers pass a null table along, so a chain of lookups needs no check
 * between its steps and ends in "", 0 or the default colour. Only the lookups by group key log a
 * miss; the others stay silent.
 */
#include "client/access/screen_lists.h"

namespace rpg::client {

namespace {

// Null stands for a missing table, a nil key, an absent entry and an entry that is no table, so
// callers cannot tell these apart.
const Table* member(const Table* t, const Value& key) {
  if (!t || key.is_nil()) return nullptr;
  const Value* v = t->find(key);
  return v ? v->table_ptr() : nullptr;
}

// The result is a borrowed pointer. The local reference ends on return, so the table must be kept
// alive elsewhere while the pointer is in use.
const Table* member(const Env& env, std::string_view global, std::string_view key) {
  TableRef t = env.table(global);
  return member(t.get(), Value(key));
}

// Only a stored text is answered; a number is not converted and gives "".
std::string text_at(const Table* t, const Value& key) {
  if (!t || key.is_nil()) return {};
  const Value* v = t->find(key);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// An entry of a list by position: whole numbers only.
std::string list_entry(const Table* list, const Value& index) {
  return index.is_integer() ? text_at(list, index) : std::string();
}

// Returns an owning reference, unlike `member`. A missing `plistData` is logged just like an
// unknown key.
TableRef plist_group(const Env& env, Host& host, const Value& key) {
  const Value name = key.is_nil() ? Value("") : key;
  TableRef groups = env.table("plistData");
  const Value* group = groups ? groups->find(name) : nullptr;
  if (group && group->is_table()) return group->table_ref();
  host.log_error("get_plist_data failed, unknown key:" + to_display(name));
  return {};
}

int64_t list_length(const Table* list) { return list ? list->length() : 0; }

}  // namespace

std::string get_pet_skill(const Env& env, const Value& id, const Value& field) {
  const Table* skills = member(env, "pet_data_fun", "NodePetSkill");
  return text_at(member(skills, id), field);
}

void get_all_pet_skill(const Env& env, NativeClient& host) {
  const Table* skills = member(env, "pet_data_fun", "NodePetSkill");
  if (!skills) return;
  skills->for_each([&](const Value& id, const Value& skill) {
    // Entries that are not records are skipped, so the host gets no call for them.
    if (!skill.is_table()) return;
    host.addPetSkill(id, skill.as_table().get("res"), skill.as_table().get("name"));
  });
}

TableRef get_plist_data(const Env& env, Host& host, const Value& key) {
  return plist_group(env, host, key);
}

int64_t get_plist_cnt(const Env& env, Host& host, const Value& key) {
  // The temporary reference lives until the end of this statement, which keeps the raw pointer
  // valid during the count.
  return list_length(plist_group(env, host, key).get());
}

std::string get_plist_file(const Env& env, Host& host, const Value& key, const Value& index) {
  return list_entry(plist_group(env, host, key).get(), index);
}

std::string get_plist_file_by_index(const Env& env, const Value& number) {
  TableRef sheets = env.table("plists");
  return list_entry(sheets.get(), number);
}

int64_t g_get_effect_sound_cnt(const Env& env) { return list_length(member(env, "gdSoundData", "effect")); }
int64_t g_get_music_sound_cnt(const Env& env) { return list_length(member(env, "gdSoundData", "music")); }

std::string g_get_effect_sound_path(const Env& env, const Value& index) {
  return list_entry(member(env, "gdSoundData", "effect"), index);
}

std::string g_get_music_sound_path(const Env& env, const Value& index) {
  return list_entry(member(env, "gdSoundData", "music"), index);
}

TipColor get_tasktips_color(const Env& env, const Value& kind) {
  const Table* rgb = member(member(env, "tasktips", "notColor"), kind);
  if (!rgb) return {255, 255, 255};
  // Each component falls back on its own: a row holding only 10 and 20 gives {10, 20, 255}.
  return {rgb->get(1).int_or(255), rgb->get(2).int_or(255), rgb->get(3).int_or(255)};
}

int64_t get_tasktips_fontsize(const Env& env, const Value& kind) {
  TableRef tips = env.table("tasktips");
  const Table* sizes = member(tips.get(), Value("notfontsize"));
  const Value* v = sizes && !kind.is_nil() ? sizes->find(kind) : nullptr;
  // A size stored as something other than a number counts as missing and gives 50.
  return v && v->is_number() ? v->int_or(50) : 50;
}

}  // namespace rpg::client
