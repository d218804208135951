// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "server/api/types.h"

namespace rpg::server {

// Summons and pets.
class EntityPets {
 public:
  virtual ~EntityPets() = default;

  // Summons a beast from `gdDog` (skill levels 1 to 3).
  virtual void summonDog(double datax) = 0;
  // Summons a beast from `gdDogEx` (level 4).
  virtual void summonDogEx(double datax, double datay, double dataz) = 0;
  // The egg items pass the name ""; the item is used up only on `Success`.
  virtual Error addPet(int32_t pet, std::string_view name) = 0;
  // Releases an imprisoned pet; the item that calls it is used up only on `Success`.
  virtual Error releaseImprisonPet(int32_t pet) = 0;
  // The pet, or nothing.
  virtual Entity* getSubEntity(int32_t pet, double pet_on) const = 0;
};

}  // namespace rpg::server
