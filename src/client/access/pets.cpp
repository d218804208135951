/*
 * Looks up pet records in `gdPets` and digs the art name out of the nested `anim` record.
 */
#include "client/access/pets.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::common_fun {

Value cb_get_pet_data(ClientLayer& layer, const Value& petid) {
  return Value(accessor_row(layer.env(), layer.host(), "gdPets", "cb_get_pet_data", "petid", petid));
}

Value g_get_pet_anim_name(ClientLayer& layer, const Value& petid, const Value& reborn) {
  const Value pet = cb_get_pet_data(layer, petid);
  // A missing pet or `anim` leaves nil here, so the last field_or falls back to "".
  const Value anim = field_or(pet.table_ptr(), "anim", Value());
  return field_or(anim.table_ptr(), compared_size(reborn) > 0 ? "s" : "n", "");
}

}  // namespace rpg::client::common_fun
