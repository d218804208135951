// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// Player event data: X, Y, Z per event id, 0 when unset.
class EntityEventData {
 public:
  virtual ~EntityEventData() = default;

  virtual EventData getEventData(EventId eid) const = 0;  // all three numbers
  virtual double getEventDataX(EventId eid) const = 0;  // X
  virtual double getEventDataY(EventId eid) const = 0;  // Y
  virtual double getEventDataZ(EventId eid) const = 0;  // Z
  // Sets all three in memory (claims clear a record to 0, 0, 0).
  virtual void setEventData(EventId eid, double x, double y, double z) = 0;
  virtual void setEventDataX(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void setEventDataY(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void setEventDataZ(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void addEventDataX(EventId eid, double delta = 1) = 0;  // counts up in memory
  virtual void addEventDataY(EventId eid, double delta = 1) = 0;  // counts up in memory
  // Persists X, Y and Z of that event.
  virtual void saveEventData(EventId eid) = 0;
  // Pushes the three numbers to the player's client.
  virtual void syncEventData(EventId eid) = 0;
};

}  // namespace rpg::server
