// One scene instance of the game server, as the map scripts and other rules use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/api/types.h"

namespace rpg::server {

class Scene {
 public:
  virtual ~Scene() = default;

  // Map id, compared with `MapID` members.
  virtual MapId getStaticID() const = 0;
  // Instance id; a permanent map's instance id equals its map id.
  virtual InstanceId getID() const = 0;

  // --- entities
  // The new monster, or nothing; it has passed through `onEntityEnter` before this returns.
  virtual Entity* addM(int32_t monster, double x, double y) = 0;
  // A monster generator, configured by its `attr_mg_*` properties set right after; or nothing.
  virtual Entity* addMG(int32_t kind, double x, double y) = 0;
  // A scene object; its `gdEntitySEx` `onLoad` runs before this returns; or nothing.
  virtual Entity* addS(int32_t object, double x, double y) = 0;
  // Lays an item stack on the ground (items 2 and 4 are money and coupons).
  virtual void addI(ItemSid item, int64_t count, double x, double y) = 0;
  // The entity of this instance with that id, or nothing (kept ids may be gone).
  virtual Entity* getEntity(EntityId id) const = 0;
  // Removes a monster, generator or object (a generator takes its monsters); a gone id is tolerated.
  virtual void rmvEntity(EntityId id) = 0;
  // Players, monsters, generators, objects and ground items (not summoned beasts or pets); the
  // village gift is laid only while fewer than 2 are inside.
  virtual int64_t getEntityCount() const = 0;
  // Players; a leaving player is still counted while its `onEntityLeave` runs.
  virtual int64_t getEntityPCount() const = 0;
  // Monsters; 0 means the layer is cleared.
  virtual int64_t getEntityMCount() const = 0;
  // Visits every entity, over a snapshot.
  virtual void forEachEntity(const EntityVisitor& f) = 0;
  // Visits every player, dead ones included, in arrival order, over a snapshot (the callback may convey).
  virtual void forEachEntityP(const EntityVisitor& f) = 0;
  // Visits every monster in arrival order; a monster removed meanwhile is not visited.
  virtual void forEachEntityM(const EntityVisitor& f) = 0;
  // Moves an entity within the instance.
  virtual void flyEntity(Entity& entity, double x, double y) = 0;

  // --- cell blocks: flags 0x8000 impassable, 0x4000 one player per cell
  // Sets those flags on the cell.
  virtual void addBlock(int32_t x, int32_t y, int32_t flags) = 0;
  // Clears those flags of the cell.
  virtual void rmvBlock(int32_t x, int32_t y, int32_t flags) = 0;
  // True when the cell carries any block flag.
  virtual bool hasBlock(int32_t x, int32_t y) const = 0;

  // --- properties (SceneProp ids): belong to the instance, never saved
  // 0 when never set.
  virtual double getProps(PropId id) const = 0;
  // The rules' own ids and the server's switches (`prop_scene_enter_disable`, `prop_scene_skill_limit`,
  // `prop_scene_dog_limit_in` ...), which take effect at once.
  virtual void setProps(PropId id, double value) = 0;
  // Answers the new value (1 for a never-set property and delta 1).
  virtual double addProps(PropId id, double delta = 1) = 0;
  // Pushes the value to every player inside now, not to later arrivals.
  virtual void syncProps(PropId id) = 0;
  // A text property of the instance (`hhzdz_guild_name`).
  virtual void setString(PropId id, std::string_view text) = 0;
  // "" when never set.
  virtual std::string getString(PropId id) const = 0;
  // Pushes the text to every player inside.
  virtual void syncString(PropId id) = 0;

  // --- timers: each run calls `gdMapExtension[map id].onTimerEvent[timer id](scene)`
  // Count 1 (default): once; N: N runs one interval apart; -1: every interval until removed.
  // Arming an armed id restarts it with the new values.
  virtual void addTimerEvent(int32_t timer, int64_t ms, int32_t count = 1) = 0;
  // Disarms; may be called inside that timer's own handler.
  virtual void rmvTimerEvent(int32_t timer) = 0;
  // Changes an armed timer (also from its own handler); the next run comes after the new interval.
  virtual void resetTimerEvent(int32_t timer, int64_t ms, int32_t count) = 0;

  // --- messages and end
  // A floating announcement to the players of this instance.
  virtual void syncFloatMessage(std::string_view text) = 0;
  // Runs `onSceneClose` at once with players, properties and strings still there; afterwards
  // lookups give nothing, the timers are gone and the players are sent back out.
  virtual void close() = 0;
};

}  // namespace rpg::server
