// The skill builder handed to a skill's `onLoad` (builder, record); it belongs to that record.
// Each step takes a tag first (`Skill_Tag_Main` -1, `Skill_Tag_splash` -2, `Skill_Tag_Self` -3)
// and runs, for every target of its tag, in registration order when the cast is carried out.
// Damage types: 1 physical, 2 magical, 3 taoist.
#pragma once

#include <cstdint>

namespace rpg::server {

class SkillBuilder {
 public:
  virtual ~SkillBuilder() = default;
  // The miss check (magic check too for type 2); a miss ends the chain for that target.
  virtual void setSkillExeCheck(int32_t tag, int32_t damage_type) = 0;
  // Starts the damage with the caster's attack roll of that type times the multiplier.
  virtual void setSkillExeDamageAttack(int32_t tag, int32_t damage_type, double multiplier) = 0;
  // Adds a draw between low and high.
  virtual void setSkillExeDamageStable(int32_t tag, double low, double high) = 0;
  // The warrior's basic-sword extra damage.
  virtual void setSkillExeDamageZSBase(int32_t tag) = 0;
  // Subtracts the target's defence roll of that type.
  virtual void setSkillExeDamageDefend(int32_t tag, int32_t damage_type) = 0;
  // The taoist chain's step between defence and end.
  virtual void setSkillExeHideDamage(int32_t tag) = 0;
  // Damage of that fraction of the target's life (Self: the caster pays).
  virtual void setSkillExeDamageLifePercent(int32_t tag, double fraction) = 0;
  // Applies the damage built so far through the final damage step.
  virtual void setSkillExeDamageEnd(int32_t tag) = 0;
  // The grey-name rule.
  virtual void setSkillExeGrayName(int32_t tag) = 0;
  // Adds the slowing gene named by the caster's `attr_cl_speed`, when not 0.
  virtual void setSkillExeSpeedSlow(int32_t tag) = 0;
  // Calls the entry's `onExecute` (caster, target, record, tag).
  virtual void setSkillExeScript(int32_t tag) = 0;
  // Adds that gene to the target (the caster for Self).
  virtual void setSkillExeBuff(int32_t tag, int32_t gene) = 0;
  // The charge step over that distance.
  virtual void setSkillExeCollide(int32_t tag, double distance) = 0;
  // The blink step over that distance.
  virtual void setSkillExeBlink(int32_t tag, double distance) = 0;
  // Clears that skill's cooldown for the target (the caster for Self).
  virtual void setSkillExeCleanCD(int32_t tag, int32_t skill) = 0;
};

}  // namespace rpg::server
