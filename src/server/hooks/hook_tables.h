// The twelve hook tables of the server layer, under the names the game server looks them up by.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "server/hooks/combat_hooks.h"
#include "server/hooks/func_hooks.h"
#include "server/hooks/item_hooks.h"
#include "server/hooks/npc_hooks.h"
#include "server/hooks/scene_hooks.h"

namespace rpg::server {

struct HookTables {
  SkillHookTable gdSkillExtension;
  HookTable<GeneHooks> gdGeneExtension;
  HookTable<MonsterHooks> gdMonsterExtension;
  HookTable<EntitySHooks> gdEntitySEx;
  HookTable<HeadTitleHooks> gdHeadTitleExtension;
  HookTable<FuncHooks> gdFuncExtension;
  HookTable<EmigratedHooks> gdEmigratedExtension;
  HookTable<ItemHooks> gdItemExtension;
  HookTable<NPCHooks> gdNPCExtension;
  HookTable<NPCFuncShowHooks> gdNPCFuncShow;
  HookTable<MapHooks> gdMapExtension;
  HookTable<EventHooks> gdEventExtension;

  struct Count {
    std::string_view name;
    size_t ids;
  };
  // Each table's name and the number of keys it holds, in the order above.
  std::vector<Count> counts() const;
};

}  // namespace rpg::server
