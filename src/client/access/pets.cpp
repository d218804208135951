#include "client/access/pets.h"

#include "client/access/accessor_row.h"
#include "design/pets_guilds/pets.h"

namespace rpg::client {

TableRef pet_record(const Env& env, Host& host, int64_t petid) {
  return accessor_row(env, host, "data/pet_data", "gdPets", "cb_get_pet_data", "petid", petid);
}

std::string pet_anim_name(const Env& env, Host& host, int64_t petid, int64_t reborn) {
  TableRef pet = pet_record(env, host, petid);
  if (!pet) return {};
  design::PetArt art = design::pet_art(*pet, Value(petid));
  return reborn >= 1 ? art.s : art.n;
}

std::string pet_sprite_path(const Env& env, Host& host, int64_t petid, int64_t state) {
  std::string art;
  if (TableRef pet = pet_record(env, host, petid)) art = design::pet_art(*pet, Value(petid)).n;
  if (art.empty()) art = kDefaultPetArt;
  return "pet/" + art + "_" + number_to_text(static_cast<double>(state));
}

}  // namespace rpg::client
