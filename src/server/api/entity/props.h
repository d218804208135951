// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// Properties (EntityProp ids); memory, synced and saved values are apart.
class EntityProps {
 public:
  virtual ~EntityProps() = default;

  // 0 when never set; may be fractional.
  virtual double getProps(PropId id) const = 0;
  // Changes the value in memory only; also configures generators and objects right after creation.
  virtual void setProps(PropId id, double value) = 0;
  // Adds the delta in memory and answers the new value.
  virtual double addProps(PropId id, double delta = 1) = 0;
  // Persists the current value.
  virtual void saveProps(PropId id) = 0;
  // Pushes the value to the player's client (for a monster: to the players of its scene).
  virtual void syncProps(PropId id) = 0;
  // Sends one property of the entity's own instance to this player alone (newcomers need it).
  virtual void syncSceneProps(PropId scene_prop) = 0;
  // The same for a scene string property.
  virtual void syncSceneString(PropId scene_prop) = 0;
};

}  // namespace rpg::server
