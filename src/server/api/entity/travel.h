// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// Position and travel.
class EntityTravel {
 public:
  virtual ~EntityTravel() = default;

  // The current scene instance, or nothing; right after a convey it is the target instance.
  virtual Scene* getScene() const = 0;
  // The cell (x, y): distances, spawn cells and areas.
  virtual Cell getPosition() const = 0;
  virtual double getPositionX() const = 0;  // cell x (team and guild calls, spawns where he stands)
  virtual double getPositionY() const = 0;  // cell y
  // Sends the player to the cross server.
  virtual void jumpToCrossServer() = 0;
};

}  // namespace rpg::server
