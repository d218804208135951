// The minimap feed (module `minimap`): the native client places its receivers `setMapInfo`,
// `setMapIcon`, `setMapPortal` and `setNPCInfo` in the module and calls a feed function, which
// walks a design table and calls the matching receiver once per entry (through NativeClient).
// Each call feeds the whole set again; nothing answers a value and nothing is logged. A field an
// entry lacks is passed as absent; a row or entry that is no record is passed over.
#pragma once

#include <utility>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace minimap {

// `getMapList` (): for every map of `gdMaps`, in ascending id order: setMapInfo (id, `name`,
// `resource`). Nothing without `gdMaps`.
void getMapList(ClientLayer& layer);

// `getMapIconList` (): for every entry of `gdWorldMap`, in ascending key order: setMapIcon
// (key, `name`, `btn`, `x`, `y`).
void getMapIconList(ClientLayer& layer);

// `getMapPortals` (): map by map and portal by portal, both in ascending keys: setMapPortal
// (portal key, map id, the portal's `id`, `srcx`, `srcy`, `tgtx`, `tgty`, the `name` of the target
// map in `gdMaps`, "" when that map or its name is absent). A map without `portals` adds none.
void getMapPortals(ClientLayer& layer);

// `getNPCList` (mapid): for every entry of the map's `npcs`, in ascending key order: setNPCInfo
// (the entry's `id`, the NPC's `name` in `gdNPC` or "", `posx`, `posy`). Nothing for a map
// without a record or without `npcs`.
void getNPCList(ClientLayer& layer, const Value& map_id);

// `ordered_pairs` (table): the table's members in ascending key order (numbers ascending, then
// texts bytewise); empty for a value that is no table.
std::vector<std::pair<Value, Value>> ordered_pairs(const Value& table);

}  // namespace minimap
}  // namespace rpg::client
