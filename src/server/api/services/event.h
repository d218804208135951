// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>
#include <optional>

#include "server/api/types.h"

namespace rpg::server {

// `Event`: the world event scheduler and its global event data (X, Y, Z per event id, never saved).
class EventTable {
 public:
  virtual ~EventTable() = default;
  // True after `onStart` answered true, until the run's stop time.
  virtual bool isActive(EventId eid) const = 0;
  // Unix seconds at which the current run ends; nothing when the event is not running.
  virtual std::optional<int64_t> getStopTime(EventId eid) const = 0;
  // Global event data; 0 where no handler wrote.
  virtual EventData getEventData(EventId eid) const = 0;
  virtual double getEventDataX(EventId eid) const = 0;  // X: start times of entry windows, kept generator ids
  virtual double getEventDataY(EventId eid) const = 0;  // Y
  virtual double getEventDataZ(EventId eid) const = 0;  // Z
  virtual void setEventDataX(EventId eid, double value) = 0;  // held by the scheduler, never saved
  virtual void setEventDataY(EventId eid, double value) = 0;  // as X
  virtual void setEventDataZ(EventId eid, double value) = 0;  // as X
  // Feeds the main city's blessing tree (fireworks).
  virtual void useBlessTreeItem(Entity& entity, int32_t amount) = 0;
  // Starts the personal escort.
  virtual void MeiNvhuSongStart(Entity& player) = 0;
  // Hands the personal escort in; the code is the hand-in's answer.
  virtual Error MeiNvhuSongEnd(Entity& player, double monster_gid, bool flag) = 0;
  // Starts the guild escort.
  virtual Error HangHuiMeiNvHuSongStart(Entity& player, double flag) = 0;
  // Hands the guild escort in.
  virtual Error HangHuiMeiNvHuSongEnd(Entity& player) = 0;
  // The guild escort maiden died.
  virtual void HangHuiMeiNvHuSongDie(Entity& monster) = 0;
  // A maiden left with `attr_time_to_live` at 0 or below.
  virtual void HangHuiMeiNvHuSongFailed(Entity& monster) = 0;
  // Moves the dice-board token (steps 1 to 5 or -1 to -5).
  virtual void walkstep(Entity& entity, int32_t steps) = 0;
  // Deals the random cell events of the player's current stage anew.
  virtual void rollRandomSeed(Entity& entity) = 0;
};

}  // namespace rpg::server
