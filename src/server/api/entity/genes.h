// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// Genes, skills and effects.
class EntityGenes {
 public:
  virtual ~EntityGenes() = default;

  // Attaches with the defaults of its `gdGenes` record and runs its `onAttach`.
  virtual void addGene(int32_t gene) = 0;
  // Attaches with the caller's own values.
  virtual void addGeneEx(int32_t gene, int32_t group, int32_t gene_class, double duration_s, int32_t dead,
                         double x, double y, double z) = 0;
  // Runs the gene's `onDetach`; tolerated when the entity lacks the gene.
  virtual void rmvGene(int32_t gene) = 0;
  // Shows a visual state (`Effect` constant).
  virtual void addEffect(int32_t effect) = 0;
  // Clears it.
  virtual void rmvEffect(int32_t effect) = 0;
  // The skill book's answer; the host decides career and level.
  virtual Error studySkill(int32_t skill) = 0;
  // Learns the skill; skill equipment answers the code, bosses learn skills in their `onLoad`.
  virtual Error addSkill(int32_t skill) = 0;
  // Forgets the skill; skill equipment answers the code.
  virtual Error rmvSkill(int32_t skill) = 0;
  // 1 when known; 0 otherwise.
  virtual int32_t hasSkill(int32_t skill) const = 0;
  // A monster casts now.
  virtual void castSkill(int32_t skill) = 0;
  // Casts an item skill at that target.
  virtual void useItemSkill(int32_t skill, EntityId target) = 0;
  // Tells the clients that this entity was struck by the skill.
  virtual void syncEntityBeUsedSkill(int32_t skill) = 0;
  // Raises an entity event (`EventProp` group and event) that the host acts on.
  virtual void onEvent(int32_t group, int32_t event, double d1, double d2, double d3, Entity* entity = nullptr) = 0;
  // The scene object is removed when this entity goes.
  virtual void addRmvCleanEntity(Entity& object) = 0;
};

}  // namespace rpg::server
