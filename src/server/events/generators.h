// The monster generators the world events place: where, and the settings the server reads right
// after the generator is added.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/api/types.h"

namespace rpg::server {

class Scene;

// A generator as an event configures it; `waves` and `count` 0 leave those settings unset.
struct Generator {
  std::string_view name;  // in the event's failure line
  std::string_view map;   // `MapID` name of the map it stands in
  int32_t x, y;
  int32_t kind;  // the first argument of `addMG`
  double interval, range, waves, refresh_type;
  double monster, count, limit;
};

// Adds the generator and configures it in the order the server reads its settings: interval,
// range, waves, refresh type, one kind of monster, the monster, count, limit. Its id, or 0 when
// it could not be added.
EntityId place_generator(Scene& scene, const Generator& g);

}  // namespace rpg::server
