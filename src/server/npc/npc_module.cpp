#include "server/npc/npc_module.h"

#include "server/hooks/server_layer.h"
#include "server/npc/activity_pages.h"
#include "server/npc/dungeon_entrances.h"

namespace rpg::server {

void step_npc_extension_data(ServerLayer& layer) {
  register_dungeon_pages(layer);
  register_activity_entrances(layer);
  register_activity_rewards(layer);
  register_palace_pages(layer);
  register_in_dungeon_pages(layer);
}

}  // namespace rpg::server
