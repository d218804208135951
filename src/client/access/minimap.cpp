/*
 * Pushes map, icon, portal and NPC data from the design tables to the receivers behind
 * `layer.client()`. The feed functions share each_record, which takes its order from ordered_pairs
 * and skips members that are no table; the portal feed nests one such walk inside another. Names
 * of target maps and NPCs are looked up in their own tables on the way. No state is kept between
 * calls.
 */
#include "client/access/minimap.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::minimap {

namespace {

// The records of a value in ascending key order, members that are no record left out.
template <class F>
void each_record(const Value& table, F&& f) {
  // The pairs are copied out before the first call of `f`, so the loop runs over that list and not
  // over the table itself.
  for (const auto& [key, value] : ordered_pairs(table))
    if (const Table* rec = value.table_ptr()) f(key, *rec);
}

Value field(const Table& rec, std::string_view name) { return field_or(&rec, name, Value()); }

// The `name` of a record of a global table read directly: "" without the record or the name.
Value name_in(ClientLayer& layer, std::string_view table, const Value& id) {
  return field_or(find_record(layer.env(), table, id), "name", "");
}

}  // namespace

std::vector<std::pair<Value, Value>> ordered_pairs(const Value& table) {
  std::vector<std::pair<Value, Value>> out;
  if (const Table* t = table.table_ptr()) t->for_each([&](const Value& k, const Value& v) { out.emplace_back(k, v); });
  return out;
}

void getMapList(ClientLayer& layer) {
  each_record(layer.env().get("gdMaps"), [&](const Value& id, const Table& map) {
    layer.client().setMapInfo(id, field(map, "name"), field(map, "resource"));
  });
}

void getMapIconList(ClientLayer& layer) {
  each_record(layer.env().get("gdWorldMap"), [&](const Value& key, const Table& icon) {
    layer.client().setMapIcon(key, field(icon, "name"), field(icon, "btn"), field(icon, "x"), field(icon, "y"));
  });
}

void getMapPortals(ClientLayer& layer) {
  each_record(layer.env().get("gdMaps"), [&](const Value& map_id, const Table& map) {
    each_record(field(map, "portals"), [&](const Value& key, const Table& portal) {
      const Value target = field(portal, "id");
      // `key` is a portal's key within its own map, so two maps can pass the same one; the map id
      // beside it tells them apart.
      layer.client().setMapPortal(key, map_id, target, field(portal, "srcx"), field(portal, "srcy"),
                                  field(portal, "tgtx"), field(portal, "tgty"), name_in(layer, "gdMaps", target));
    });
  });
}

void getNPCList(ClientLayer& layer, const Value& map_id) {
  const TableRef map = find_record(layer.env(), "gdMaps", map_id);
  if (!map) return;
  each_record(field(*map, "npcs"), [&](const Value&, const Table& npc) {
    const Value id = field(npc, "id");
    layer.client().setNPCInfo(id, name_in(layer, "gdNPC", id), field(npc, "posx"), field(npc, "posy"));
  });
}

}  // namespace rpg::client::minimap
