// Pets and the summoned beast: `gdPets`, `gdPetGrow` and `gdPetReborn` of data/pet_data, the
// beast tables `gdDog` and `gddoglevelupexp` of data/dog_data and `gdDogEx` of data/dogex_data.
// Lookups read the tables from the Env they are given, so they see whatever the last load left
// there; a field of the wrong type is a DataError naming module, table, key and field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// ---- pets (data/pet_data)

// The `anim` art names of a pet record (`n` before the first rebirth, `s` after); a missing
// name reads "". `key` names the record in errors.
struct PetArt {
  std::string n, s;
};
PetArt pet_art(const Table& pet, const Value& key);

// The `exp` of the growth row of a pet level: the experience at which a pet of that level
// completes it. Nothing when the level has no row.
std::optional<double> pet_grow_exp(const Env& env, int64_t level);

// A pet of this level cannot grow further: `gdPetGrow` has no row for the next level.
bool pet_level_is_max(const Env& env, int64_t level);

struct PetRebornSettings {
  int64_t max_reborn = 0;     // `MaxRebornNum`: the most rebirths a pet can have
  int64_t reborn_level = 0;   // `rebornlv`: the pet level of rebirth
  int64_t devour_level = 0;   // `begobbleuplv`: the level from which a pet can be devoured
};
// The three settings of `gdPetReborn` (0 for one that is missing).
PetRebornSettings pet_reborn_settings(const Env& env);

struct PetRebornRow {
  int64_t id = 0;
  double gobbleuppercent = 0;
  double needmoney = 0;
};
// The rebirth row of a rebirth count (1 to `MaxRebornNum`), or nothing.
std::optional<PetRebornRow> pet_reborn_row(const Env& env, int64_t count);

// ---- the summoned beast (data/dog_data, data/dogex_data)

enum class BeastKind {
  Plain,     // `gdDog`: summoned with `summonDog` (skill levels 1 to 3)
  Stronger,  // `gdDogEx`: summoned with `summonDogEx` (from skill level 4)
};

struct BeastStats {
  double max_hp = 0;      // code 1
  double attack_min = 0;  // code 5
  double attack_max = 0;  // code 6 (the `max` of the {type = 5, min, max} entry)
};

// The beast of a kind and beast level, in the band that holds `band_level` (the summoner's
// level: the band whose `lowlevel` to `highlevel` covers it; below the first band the first,
// above the last band the last). Nothing when the level has no bands. An attribute entry in the
// {type, data} form adds `data` to its code alone (so {type = 5, data} sets only the minimum).
std::optional<BeastStats> beast_stats(const Env& env, BeastKind kind, int64_t beast_level,
                                      int64_t band_level);

// The experience of a beast level in `gddoglevelupexp`, or nothing.
std::optional<double> beast_level_exp(const Env& env, int64_t beast_level);

// Load checks of the modules: every record these lookups read has the types they need.
void step_pet_data(Layer& layer);
void step_dog_data(Layer& layer);
void step_dogex_data(Layer& layer);

}  // namespace rpg::design
