// The reference handlers of every damage family: the physical and the magic basic attack, each
// as a chain for the Main and splash tags and once more in script form.
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

void base_chain(SkillBuilder& b, int32_t type) {
  for (int32_t tag : {kTagMain, kTagSplash}) {
    b.setSkillExeCheck(tag, type);
    b.setSkillExeDamageAttack(tag, type, 1);
    b.setSkillExeDamageDefend(tag, type);
    b.setSkillExeDamageEnd(tag);
    b.setSkillExeGrayName(tag);
  }
}

}  // namespace

void register_base_attacks(ServerLayer& layer) {
  SkillHookTable& skills = layer.hooks().gdSkillExtension;

  SkillHooks& base = skills.add("BaseAttack");
  base.onLoad = [](SkillBuilder& b, const Table&) {
    base_chain(b, DamageType::dm_physical);
    return HookResult();
  };
  base.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    return physical_attack(layer, caster, target, record);
  };

  SkillHooks& magic = skills.add("MagicBaseAttack");
  magic.onLoad = [](SkillBuilder& b, const Table&) {
    base_chain(b, DamageType::dm_magical);
    return HookResult();
  };
  magic.onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    return magic_attack(layer, caster, target, record);
  };
}

}  // namespace rpg::server
