// The activity NPCs (entrances, the escort, rewards and shops), the layered palaces and the NPCs
// inside the dungeons: one registration per group, called by the NPC rule module after the
// dungeon pages, and the few helpers the groups share.
//
// A client names only a page and an entry. The free moves, the summons and the potion sales read
// no position: they are safe only because the host serves a page only to a player standing at its
// NPC.
#pragma once

#include <cstdint>

#include "server/api/entity.h"
#include "server/api/npc_hooks.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// The page's handler table: the one registered already (its entries kept), else a new one.
NPCHooks& npc_page(ServerLayer& layer, int32_t page);
// A move that answers nothing: `Success` when the player now stands in `map`, else `InvalidScene`.
Error moved_into(const Entity& player, MapId map);
// The same for a move next to an NPC: the player's map now places that NPC.
Error moved_to_npc(const ServerLayer& layer, const Entity& player, int32_t npc);

// The activity entrances, the moves inside an activity and the escort.
void register_activity_entrances(ServerLayer& layer);
// The activity reward claims, the page-open hooks of the formation and blessing-tree pages and
// the flower thief's seeds and shop.
void register_activity_rewards(ServerLayer& layer);
// The flame, star and ice palaces.
void register_palace_pages(ServerLayer& layer);
// The NPCs inside the dungeons: summons, potions, the move on and the exits.
void register_in_dungeon_pages(ServerLayer& layer);
// The summons shared by the pages of the three-map chain: the free one, once per instance, and
// the hunter, at most 8 alive.
Error xmfb_summon(Entity& player);
Error xmfb_summon_liemo(Entity& player);

}  // namespace rpg::server
