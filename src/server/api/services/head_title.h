// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `HeadTitle`: titles shown above players.
class HeadTitleTable {
 public:
  virtual ~HeadTitleTable() = default;
  // Grants the title (and attaches its title gene).
  virtual Error entityGetHeadTitle(Entity& entity, int32_t title) = 0;
  // Pushes and keeps the set of owned titles.
  virtual void syncAndSaveHas(Entity& entity) = 0;
  // Takes the title away (and detaches its title gene).
  virtual void entityRmvHeadTitle(Entity& entity, int32_t title) = 0;
  // Re-checks the prayer title from `attr_worldpray_cnt`.
  virtual void checkPrayCnt(Entity& entity) = 0;
};

}  // namespace rpg::server
