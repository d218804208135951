// The native game client's interface, as the client layer relies on it.
#pragma once

#include "core/host.h"
#include "table/value.h"

namespace rpg::client {

// What the client layer asks of the native client beyond every host's services, grouped by the
// host table the scripts reach it through. Arguments are Values: nil stands for an argument the
// caller left out. The client loads its modules through its layer (ClientLayer::loader).
class NativeClient : public Host {
 public:
  // HVEvtDispatcher
  // `dispatcher` (event name): called after the event's record (store module "event",
  // sub-module = name, id 1) was written; the host reads the record and acts on it. It is
  // called inside a hand-off, before the next handler runs; the layer reads no result.
  virtual void dispatcher(const Value& name) = 0;

  // HVMsgHandler
  // `send` (value 5, value 4, value 3, value 2, value 1, request name): one request to the game
  // server, the values in reverse order and the request name last.
  virtual void send(const Value& value_5, const Value& value_4, const Value& value_3,
                    const Value& value_2, const Value& value_1, const Value& request) = 0;

  // hvnotification
  // `addNote` (text, note kind 0 to 5): shows one notice; every kind is accepted and an empty
  // text shows nothing.
  virtual void addNote(const Value& text, const Value& kind) = 0;

  // Items
  // `getItemSID` (item instance id): the item id of a held instance; nil (or 0) when unknown.
  virtual Value getItemSID(const Value& instance) = 0;

  // minimap: the receivers the host places in `minimap` before it calls a feed.
  // `setMapInfo` (map id, name, resource): once per map, in ascending map id order.
  virtual void setMapInfo(const Value& map_id, const Value& name, const Value& resource) = 0;
  // `setMapIcon` (world-map key, name, button image, x, y): in ascending key order.
  virtual void setMapIcon(const Value& key, const Value& name, const Value& button,
                          const Value& x, const Value& y) = 0;
  // `setMapPortal` (portal key, source map, target map, srcx, srcy, tgtx, tgty, target map
  // name): in no fixed order; "" names a target map without a record.
  virtual void setMapPortal(const Value& key, const Value& source_map, const Value& target_map,
                            const Value& srcx, const Value& srcy, const Value& tgtx,
                            const Value& tgty, const Value& target_name) = 0;
  // `setNPCInfo` (NPC id, name, x, y): in the map's NPC order.
  virtual void setNPCInfo(const Value& npc_id, const Value& name, const Value& x,
                          const Value& y) = 0;

  // parse_prop
  // `setId` (key): once for every key of the table being fed.
  virtual void setId(const Value& key) = 0;
  // `setIdEnd` (): once at the end of a feed, and alone when the table is missing.
  virtual void setIdEnd() = 0;

  // pet_data_fun
  // `addPetSkill` (index 0 to 2, icon path, name): three calls in no fixed order.
  virtual void addPetSkill(const Value& index, const Value& icon, const Value& name) = 0;
};

}  // namespace rpg::client
