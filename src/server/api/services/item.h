// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// `Item`: item services.
class ItemTable {
 public:
  virtual ~ItemTable() = default;
  // Finds the hollow item of that instance; callers answer the code unchanged.
  virtual Error findHollowItem(Entity& entity, ItemIid iid) = 0;
  // Restores all equipment durability.
  virtual Error RepairAllItem(Entity& entity) = 0;
  // Takes the worn item's values off the player.
  virtual void onPutOff(Entity& entity, ItemInstance& item) = 0;
  // Applies them again.
  virtual void onPutOn(Entity& entity, ItemInstance& item) = 0;
};

}  // namespace rpg::server
