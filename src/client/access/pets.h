// The client's pet accessors over `gdPets` (data/pet_data), under the accessor family's rules
// (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_pet_data` (petid): the record, or nil, logged "cb_get_pet_data, unknown petid:" and
// the id.
Value cb_get_pet_data(ClientLayer& layer, const Value& petid);

// `g_get_pet_anim_name` (petid, reborn): the pet's art name as stored, `s` of its `anim` record
// when reborn is above 0 (compared by size), else `n`; "" when the pet, its `anim` record or
// that name is missing.
Value g_get_pet_anim_name(ClientLayer& layer, const Value& petid, const Value& reborn);

}  // namespace common_fun
}  // namespace rpg::client
