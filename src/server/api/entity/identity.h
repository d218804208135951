// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>
#include <string>

#include "server/api/types.h"

namespace rpg::server {

// Identity and state.
class EntityIdentity {
 public:
  virtual ~EntityIdentity() = default;

  // Runtime id; rules keep it and look the entity up later (it may be gone by then).
  virtual EntityId getID() const = 0;
  // Persistent player id; compared with ids kept in world data and sent in messages.
  virtual GlobalId getGlobalID() const = 0;
  // A player's career (1 warrior, 2 mage, 3 taoist); a monster's `gdMonsters` id; an object's id.
  virtual int32_t getStaticID() const = 0;
  // Display name for announcements and chat lines.
  virtual std::string getName() const = 0;
  // Level of a player or pet; level gates and per-level amounts.
  virtual int32_t getLevel() const = 0;
  // 1 male, 2 female.
  virtual int32_t getGender() const = 0;
  // Entity type, compared with `EntityProp.ett_Player` and `ett_Pet`.
  virtual int32_t getType() const = 0;
  virtual bool isP() const = 0;    // a player
  virtual bool isM() const = 0;    // a monster
  virtual bool isDog() const = 0;  // a summoned beast
  virtual bool isPet() const = 0;  // a pet
  // False from the killing blow on: a monster in its own `onEntityDie` is no longer alive.
  virtual bool isAlive() const = 0;
  // The player owning a pet or summoned beast, or nothing.
  virtual Entity* getOwner() const = 0;
  // `EntityProp.gst_Idle` / `gst_Tracking`.
  virtual void setState(int32_t state) = 0;
};

}  // namespace rpg::server
