// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// Anything else.
class EntityMisc {
 public:
  virtual ~EntityMisc() = default;

  // The shown appearance follows the changed hide setting (`attr_hideFashion` / `attr_hideWeapon`).
  virtual void WeaponFashionSettingChange(PropId hide_prop) = 0;
  // Performs the player's rebirth; its conditions and effects are the server's.
  virtual void reborn() = 0;
};

}  // namespace rpg::server
