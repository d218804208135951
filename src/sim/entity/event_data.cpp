// Stand-in entities: player event data (X, Y, Z per event id).
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::setEventData(server::EventId eid, double x, double y, double z) { event_data_.at(eid) = {x, y, z}; }

void SimEntity::syncEventData(server::EventId eid) {
  event_data_.sync(eid);
  const server::EventData d = event_data_.get(eid);
  server_.journal().add(JournalEntry::Kind::Sync, "syncEventData", id_, {},
                      {Value(eid), Value(d.x), Value(d.y), Value(d.z)});
}

}  // namespace rpg::sim
