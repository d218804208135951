// The monster rule module `data/monster_extension_data`: the scripted behaviour of guards,
// collectables, dungeon and world bosses, escort maidens and event monsters in
// `gdMonsterExtension`. The table is kept over a reload; each load assigns its entries again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "server/api/combat_hooks.h"
#include "server/api/entity.h"
#include "server/api/hook_table.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

void step_monster_extension_data(ServerLayer& layer);

// The item a totem pick gives, asked for by collection quests.
inline constexpr ItemSid kTotemItem = 40036;

// Each group registers its entries into `gdMonsterExtension`.
// 2131, 195, 197, 198, 1120: monsters a player collects.
void register_collectables(ServerLayer& layer);
// 285, 1124 to 1130, 2200, 2201: dungeon bosses and their immune companions.
void register_bosses(ServerLayer& layer);
// 17, 18, 2112, 2150, 2151, 2016, 2017: guards, the city-guard commander, maidens, flower thieves.
void register_world_monsters(ServerLayer& layer);

// The items and genes the monster rules grant, for the content check.
std::vector<int64_t> monster_rule_items();
std::vector<int64_t> monster_rule_genes();

// --- shared by the groups
// One new entry registered under every id of `ids` (one shared object), returned for filling in.
std::shared_ptr<MonsterHooks> shared_entry(HookTable<MonsterHooks>& table, std::span<const int32_t> ids);

}  // namespace rpg::server
