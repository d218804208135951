// The client's pet accessors over data/pet_data `gdPets`: a pet by id, logged when absent, and
// the art its screens draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// The pet art drawn for a pet that has no record.
inline constexpr std::string_view kDefaultPetArt = "p_001";

// The pet's record (shared with the table), or null; a missing id is logged as an error,
// "cb_get_pet_data, unknown petid:" followed by the id.
TableRef pet_record(const Env& env, Host& host, int64_t petid);

// The pet's art name: `s` of its `anim` once the pet has been reborn at least once, else `n`;
// "" when the pet, its `anim` record or that name is missing (a missing pet is logged as by
// pet_record).
std::string pet_anim_name(const Env& env, Host& host, int64_t petid, int64_t reborn);

// Where the pet's sprite of an animation state lies: "pet/" followed by the `n` art name, "_"
// and the state; kDefaultPetArt stands in for a pet without a record or without an `n` name.
std::string pet_sprite_path(const Env& env, Host& host, int64_t petid, int64_t state);

}  // namespace rpg::client
