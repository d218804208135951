// Small lists the native client reads when it builds screens: the pet menu skills
// (`pet_data_fun.NodePetSkill`), the sprite sheets and their groups (`plists`, `plistData` of
// script/plist_loader), the sound files (`gdSoundData` of script/sound_loader) and the colour and
// font size of each kind of task tip (`tasktips`).
#pragma once

#include <cstdint>
#include <string>

#include "client/api/native_client.h"
#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// `get_pet_skill` of `pet_data_fun` (id, field name): the text field of that pet skill; "" for
// any other id or field.
std::string get_pet_skill(const Env& env, const Value& id, const Value& field);

// `get_all_pet_skill` of `pet_data_fun` (): the host's `addPetSkill` (id, icon path, name) once for
// each pet skill, in ascending id order.
void get_all_pet_skill(const Env& env, NativeClient& host);

// `get_plist_data` (group key): the group's list, or null for a key that names no group, logged
// as the error "get_plist_data failed, unknown key:" with the key (an absent key counts as "").
TableRef get_plist_data(const Env& env, Host& host, const Value& key);
// `get_plist_cnt` (group key): the number of entries of the group; 0 for an unknown key (logged).
int64_t get_plist_cnt(const Env& env, Host& host, const Value& key);
// `get_plist_file` (group key, index): the group's entry at the index (from 1); "" when it has
// none, for an index that is not a whole number, or for an unknown key (logged).
std::string get_plist_file(const Env& env, Host& host, const Value& key, const Value& index);
// `get_plist_file_by_index` (number): the sheet path of that number, "" for an empty number.
std::string get_plist_file_by_index(const Env& env, const Value& number);

// The counts of `gdSoundData.effect` and `.music` (0 when the list is missing), and the path at a
// position ("" for an empty position, one beyond the list, or an index that is not whole).
int64_t g_get_effect_sound_cnt(const Env& env);
int64_t g_get_music_sound_cnt(const Env& env);
std::string g_get_effect_sound_path(const Env& env, const Value& index);
std::string g_get_music_sound_path(const Env& env, const Value& index);

struct TipColor {
  int64_t r, g, b;
  friend bool operator==(const TipColor&, const TipColor&) = default;
};
// `get_tasktips_color` / `get_tasktips_fontsize` of `tasktips` (kind): the kind's row; white and
// 50 for a kind that is not listed.
TipColor get_tasktips_color(const Env& env, const Value& kind);
int64_t get_tasktips_fontsize(const Env& env, const Value& kind);

}  // namespace rpg::client
