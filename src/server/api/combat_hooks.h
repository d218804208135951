// Hook entries of the combat rules: skills, genes, monsters, scene objects and title genes.
#pragma once

#include <cstdint>
#include <functional>

#include "server/api/fwd.h"
#include "server/api/hook_table.h"
#include "table/table.h"

namespace rpg::server {

// `gdSkillExtension` entry: the scripted part of a skill handler. `record` is the `gdSkills` row
// of the level being cast or owned; `tag` a member of `gdSkillTag` (Main -1, splash -2, Self -3).
struct SkillHooks {
  // The server loads a skill record whose entry has it: register the step chain with the
  // builder, per tag, in running order. No result.
  std::function<HookResult(SkillBuilder& builder, const Table& record)> onLoad;
  // Acts on one target for one tag (for Self the target is the caster).
  std::function<HookResult(Entity& caster, Entity& target, const Table& record, int32_t tag)> onExecute;
  // A cast aimed at a map cell; may be called once per tag.
  std::function<HookResult(Entity& caster, Scene& scene, int64_t x, int64_t y, const Table& record,
                           int32_t tag)>
      onExecuteArea;
  // The caster's own share of a cast. No result.
  std::function<HookResult(Entity& caster, const Table& record)> onExecuteSelf;
  // The entity starts or stops owning this skill level; onDetach takes away what onAttach added.
  std::function<HookResult(Entity& entity, const Table& record)> onAttach;
  std::function<HookResult(Entity& entity, const Table& record)> onDetach;
  // One burn of a ground object made by the skill: a flat part and a percentage of the caster's
  // magic attack.
  std::function<HookResult(Entity& caster, Entity& target, double base_damage,
                           double percent_damage)>
      onDamage;
  // The entries whose `onExecute` holds the plain value true rather than a handler: the member
  // is present, yet never called as a function (`onExecute` stays empty).
  bool onExecuteIsTrue = false;
};

// `gdSkillExtension`: entries under skill ids and under handler names, plus its two members
// that are not handler entries.
struct SkillHookTable : HookTable<SkillHooks, HookKeys::IdsAndNames> {
  using HookTable::HookTable;
  // `posioncloud`: the poison-cloud tick, the holder losing a fraction of its maximum HP.
  LoneHook<std::function<HookResult(Entity& holder, double fraction)>> posioncloud{"gdSkillExtension.posioncloud"};
  // `fakeSkillData`: a record that no rule reads.
  HookMember<TableRef> fakeSkillData{"gdSkillExtension.fakeSkillData"};
};

// `gdGeneExtension` entry, each hook called with the entity that holds the gene: attach when the
// gene is added, update at every gene tick, detach when it is removed or runs out.
struct GeneHooks {
  std::function<HookResult(Entity& holder)> onAttach;
  std::function<HookResult(Entity& holder)> onDetach;
  std::function<HookResult(Entity& holder)> onUpdate;
};

// `gdMonsterExtension` entry, keyed by monster id.
struct MonsterHooks {
  std::function<HookResult(Entity& monster)> onLoad;
  std::function<HookResult(Entity& monster)> onUpdate;
  // The kill reward is due: the hook writes `attr_m_reward_exp` before the server pays.
  std::function<HookResult(Scene& scene, Entity& monster)> onEntityReward;
  // A player collects the monster; a code other than `Success` is reported to the player.
  std::function<HookResult(Entity& player)> onPickit;
  // Monster timers by timer id, each called with the monster when that timer goes off.
  HookMap<std::function<HookResult(Entity& monster)>> onTimerEvent;
  std::function<HookResult(Entity& monster)> onMonsterDie;
  std::function<HookResult(Entity& monster)> onMonsterLeave;
  // A hit: answers the damage that the server applies instead.
  std::function<double(double damage, double last_damage, double holy_damage)> onAttacked;
  // The monster is told of an entity event: its id, group, data x, y, z, and the cell of the
  // entity that raised it.
  std::function<HookResult(Entity& monster, int32_t event_id, int32_t group, double datax,
                           double datay, double dataz, double x, double y)>
      onEvent;
};

// `gdEntitySEx` entry, keyed by scene object static id. Neither hook's answer is read.
struct EntitySHooks {
  // Once, when the object has been created.
  std::function<HookResult(Entity& object)> onLoad;
  // An entity comes onto the object, and again at its `attr_s_script_duration` while it stays.
  std::function<HookResult(Entity& object, Entity& other)> onUpdate;
};

// `gdHeadTitleExtension` entry, keyed by title gene id: the gene contract without ticks.
struct HeadTitleHooks {
  std::function<HookResult(Entity& player)> onAttach;
  std::function<HookResult(Entity& player)> onDetach;
};

}  // namespace rpg::server
