/*
 * Fills the NPC page table for one load by running the registration function of each NPC group in
 * turn on the same `ServerLayer`.
 */
#include "server/npc/npc_module.h"

#include "server/hooks/server_layer.h"
#include "server/npc/activity_pages.h"
#include "server/npc/dungeon_entrances.h"
#include "server/npc/town_services.h"

namespace rpg::server {

void step_npc_extension_data(ServerLayer& layer) {
  // The order counts wherever two of these calls assign the same page.
  register_dungeon_pages(layer);
  register_activity_entrances(layer);
  register_activity_rewards(layer);
  register_palace_pages(layer);
  register_in_dungeon_pages(layer);
  register_siege_offices(layer);
  register_prayer_fairy(layer);
  register_healers(layer);
  register_trade_services(layer);
  register_fusion(layer);
  register_guild_services(layer);
}

}  // namespace rpg::server
