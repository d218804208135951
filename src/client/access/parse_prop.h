// The generic table readers (module `parse_prop`): the native client names a global table by its
// name and gives a path of keys; a reader walks the path and answers the value found, a count or
// a few fields of one record. Readers read raw (a locked id table runs no guard) and never fail:
// a miss answers the reader's miss form, and "no data" and "get_prop_end:" through `print` and
// the error lines named below are the only traces.
//
// - A table name that names no global, or a global that is no table, is a missing table.
// - A step of a path fails when the value under its key is absent or false, or when the value
//   it has to step into is no table. Keys are matched as passed (129 is not "129").
// - Length: the leading present positions 1, 2, ... A walk to the highest position visits the
//   present whole-number keys from 1 up in ascending order (empty positions skipped).
// - A reader answers its values in order; the number of values of a found and a miss answer may
//   differ, as each reader says.
#pragma once

#include <span>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace parse_prop {

using Answers = std::vector<Value>;

// `get_prop` (table, key 1, ..., key n): the value at the end of the path (the table itself
// without keys); 0 on a miss, no output.
Value get_prop(ClientLayer& layer, const Value& table, std::span<const Value> keys);
// `get_prop_by_key` (table, key): table [key], possibly absent; table missing: "no data", absent.
Value get_prop_by_key(ClientLayer& layer, const Value& table, const Value& key);
// `get_sub_prop` (table, id, sub, subID, key): table [id][sub][subID][key], 0 when that field is
// absent; "no data", 0 on a miss.
Value get_sub_prop(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                   const Value& sub_id, const Value& key);
// `get_prop_merge` (table, id, index, key): table [id][index][key], 0 when absent; "no data", 0.
Value get_prop_merge(ClientLayer& layer, const Value& table, const Value& id, const Value& index,
                     const Value& key);
// `get_prop_tips` (table, id, sub, subID, key): table [id][sub][subID][key], possibly absent;
// "no data", 0.
Value get_prop_tips(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                    const Value& sub_id, const Value& key);
// `get_prop_pet` (table, id, sub, key): table [id][sub][key], one value, possibly absent;
// "no data", 0, 0.
Answers get_prop_pet(ClientLayer& layer, const Value& table, const Value& id, const Value& sub, const Value& key);
// `get_prop_subprop` (table, id, sub, subID, key 1, key 2): two fields of table [id][sub][subID],
// each possibly absent; "no data", 0, 0.
Answers get_prop_subprop(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                         const Value& sub_id, const Value& key_1, const Value& key_2);
// `getProp_merge` (table, id, index, key 1, key 2): two fields of table [id][index], where the
// index (compared by size) lies within the length of table [id]; "no data", 0, 0.
Answers getProp_merge(ClientLayer& layer, const Value& table, const Value& id, const Value& index,
                      const Value& key_1, const Value& key_2);
// `get_prop_ItemInfo` (table, id, sub, n, key 1, key 2, key 3): of the n-th present element e of
// table [id][sub] (walked to its highest position): e [key 1], e [key 2], e [key 3] when e [key 1]
// is present, else e.data, e.data, e [key 3] (a fixed-value attribute {type, data} beside
// {type, min, max}); "no data", 0, 0, 0.
Answers get_prop_ItemInfo(ClientLayer& layer, const Value& table, const Value& id, const Value& sub,
                          const Value& n, const Value& key_1, const Value& key_2, const Value& key_3);
// `checkExist` (table, id): 1 when table [id] exists, else 0; no output.
Value checkExist(ClientLayer& layer, const Value& table, const Value& id);
// `get_prop_size` (table, key 1, ..., key n): the number of members, of any key kind, of the
// table at the end of the path whose value is not false, after "get_prop_end:"; table missing:
// 0, no output; a failed step or a path ending at no table: "no data", 0.
Value get_prop_size(ClientLayer& layer, const Value& table, std::span<const Value> keys);
// `check_monsterinmap` (table, id, list, monster id): 1 when an element of table [id][list]
// (positions 1 to its length) has that `id`; 0, no output.
Value check_monsterinmap(ClientLayer& layer, const Value& table, const Value& id, const Value& list,
                         const Value& monster_id);
// `getProp_GhostMapID` (table, monster id, list): `id` of the first row (walked to the table's
// highest position) whose list holds the monster; "no data", 0.
Value getProp_GhostMapID(ClientLayer& layer, const Value& table, const Value& monster_id, const Value& list);
// `getProp_Ghostpos` (table, map id, monster id, list): `posx`, `posy` of the first element with
// the monster's `id`, in the rows' lists in row order for map id 0, else in the list of row
// [map id] only; "no data", 0, 0.
Answers getProp_Ghostpos(ClientLayer& layer, const Value& table, const Value& map_id, const Value& monster_id,
                         const Value& list);
// `getprop_getnearestPos` (table, id, map id, number): `posx`, `posy` of the element of table [id]
// (positions 1 to its length) with `id` equal to the map id whose posx² + posy² lies nearest to
// the number; a later element replaces the choice only when strictly nearer. "no data", 0, 0.
Answers getprop_getnearestPos(ClientLayer& layer, const Value& table, const Value& id, const Value& map_id,
                              const Value& number);
// `getProp_MapConnCount` (table, id): the number of present portals of table [id].`portals`
// (walked to its highest position). A row without `portals` logs the error "no portals count",
// a missing row "no unit count", a missing table nothing; each then "no data", 0.
Value getProp_MapConnCount(ClientLayer& layer, const Value& table, const Value& id);
// `getProp_Map` (table, id, n): `id`, `srcx`, `srcy`, `tgtx`, `tgty` of the n-th present portal.
// A row without `portals` or with fewer than n logs "no portals data", a missing row "no unit
// data", a missing table nothing; each then "no data" and five zeros.
Answers getProp_Map(ClientLayer& layer, const Value& table, const Value& id, const Value& n);
// `getProp_NPCfunc` (table, page id, list, ntype, nfunc): the `caption` of the first entry of
// table [page id][list] with that `nfunc` and `ntype` (positions 1 to the list's length, or 1 to
// 20 when that is 0); 0, no output.
Value getProp_NPCfunc(ClientLayer& layer, const Value& table, const Value& page_id, const Value& list,
                      const Value& ntype, const Value& nfunc);
// `getProp_mergefindsrc` (table, type id, item id): true when a row of table [type id]
// (positions 1 to its length) has that `sid`, else false; no output.
Value getProp_mergefindsrc(ClientLayer& layer, const Value& table, const Value& type_id, const Value& item_id);
// `getProp_mergefindtgt` (table, type id, item table, item id): the `sid` of the first row r of
// table [type id] (positions 1 to its length) whose list in the item table (a global by name)
// under r.sid holds an element (positions 1 to its length) whose `id` is not 0 and equals the
// item id; 0, no output. Item id 0 never matches.
Value getProp_mergefindtgt(ClientLayer& layer, const Value& table, const Value& type_id, const Value& item_table,
                           const Value& item_id);
// `get_prop_spider` (item id): the pieces one equipment-recycling hand-in of the item takes
// (design/items/recycling.h); an empty band table logs "allcnt = " and the length; 0.
Value get_prop_spider(ClientLayer& layer, const Value& item_id);
// `startSetId` (table): the host's setId (key) for every key of the table, in ascending key
// order, then setIdEnd (); only setIdEnd () for a missing table.
void startSetId(ClientLayer& layer, const Value& table);

}  // namespace parse_prop
}  // namespace rpg::client
