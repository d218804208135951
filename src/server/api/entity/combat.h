// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// An entity's combat stats, keyed by attribute codes (code 29 + c is the percent variant of c).
class CombatSys {
 public:
  virtual ~CombatSys() = default;
  // Attribute value by code.
  virtual double getProps(int32_t code) const = 0;
  // Overwrites; values are not rounded.
  virtual void setProps(int32_t code, double value) = 0;
  // Adds the delta; a detach applies the negated delta of its attach.
  virtual void addProps(int32_t code, double delta) = 0;
  // Heals (+) or harms (-); HP stays within 0..max; HP driven to 0 kills once the running hook returns.
  virtual void updateHP(double delta, double display_delay = 0) = 0;
  // The form with an entity in the delay place: display delay 0, and that entity is the damage source.
  virtual void updateHP(double delta, Entity& source) = 0;
  // MP change (shield, potions, heals); MP stays within 0..max.
  virtual void updateMP(double delta, double display_delay = 0) = 0;
  // Heals by that percent of the maximum HP.
  virtual void updateHPPercent(double percent) = 0;
  // Sets MP (the in-map revive sets 0, then adds 10 %).
  virtual void setMP(double value) = 0;
  virtual double getHP() const = 0;     // current HP (the wall repair, the twin pull)
  virtual double getMaxHP() const = 0;  // maximum HP, percent variants included
  virtual double getMP() const = 0;     // current MP (the healer)
  virtual double getMaxMP() const = 0;  // maximum MP (the healer, the in-map revive)
  // Immunity 0 to 100 against an attribute class of a skill (below 100).
  virtual double getImmunity(int32_t attribute_class) const = 0;
  // Shows the miss or immunity notice (`CombatProp.batt_miss` / `batt_immunity`).
  virtual void syncHpnoChangeReason(int32_t reason, double display_delay) = 0;
};

// Combat.
class EntityCombat {
 public:
  virtual ~EntityCombat() = default;

  // The combat system, or nothing (callers test).
  virtual CombatSys* getCombatSys() = 0;
  // The entity that dealt the killing blow (a pet or beast itself), or nothing.
  virtual Entity* getCombatKiller() const = 0;
  // The player credited with the kill, or nothing.
  virtual Entity* getCombatOwner() const = 0;
  // Recomputes and pushes the player's combined combat values.
  virtual void syncPlayerCombatCombo() = 0;
  // Pushes a changed maximum HP.
  virtual void syncEntityMaxHpChange() = 0;
};

}  // namespace rpg::server
