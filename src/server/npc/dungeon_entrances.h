// The dungeon entrances: eight shared actions and the entrance and exit pages they serve. A
// dungeon counts entries in the player event data of its map's dungeon event (the `eventid` of
// the map's `gdMaps` record): X the entries made, Y the one extra entry bought; a player may enter
// while X < allowance + Y, the allowance being the event's `datax` (1 without a record).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "server/api/entity.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// The instance passport, the token an extra entry is bought with.
inline constexpr ItemSid kInstancePassport = 40051;

// The dungeon event of a map: its `gdMaps` record's `eventid`, or 0 (no record, or none named).
EventId getMapEventID(ServerLayer& layer, MapId map);
// Enters a new instance alone; counts the entry only when the conveyance answered `Success`.
Error enterInstanceSelf(ServerLayer& layer, Entity& player, MapId map);
// The same with the team: only the chooser's allowance is tested and only his entry counted.
Error enterInstanceTeam(ServerLayer& layer, Entity& player, MapId map);
// Buys the one extra entry for that many instance passports.
Error addInstanceEnterTimes(ServerLayer& layer, Entity& player, MapId map, int64_t passports);
// Buys it for that much gold (`InstanceCntAdd`, the map id as detail).
Error addInstanceEnterTimesByGold(ServerLayer& layer, Entity& player, MapId map, int64_t gold);
// Recruits for the dungeon in the system chat and makes a team when the player has none.
Error rescuitTeam(ServerLayer& layer, Entity& player, MapId map);
// The team call: what the `team_call` function message answers (`Unknown` while it is missing).
Error summonTeam(ServerLayer& layer, Entity& player);
// Leaves to map 2 (`wc`); always `Success`.
Error exitInstance(ServerLayer& layer, Entity& player);

// The entrance pages with their dungeon's `MapID` name; `has_map` false for a dungeon that has no
// map id (its entries refuse with `InvalidStaticData`). For the content check.
struct EntrancePage {
  int32_t page;
  std::string_view dungeon;
  bool has_map;
};
std::vector<EntrancePage> entrance_pages();

// Registers the entrance pages, their extra-entry pages and the exit pages into
// `gdNPCExtension`.
void register_dungeon_pages(ServerLayer& layer);

}  // namespace rpg::server
