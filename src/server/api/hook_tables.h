// The hook tables of the server layer, under the names the game server looks them up by: the
// twelve tables keyed by id, the chat rule and the members the rules add to the host's tables.
// The layer owns them and fills them in; the host holds them const (`ServerHost::set_hook_tables`)
// and calls each hook through `call` of hook_table.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "server/api/chat_hooks.h"
#include "server/api/combat_hooks.h"
#include "server/api/func_hooks.h"
#include "server/api/item_hooks.h"
#include "server/api/npc_hooks.h"
#include "server/api/scene_hooks.h"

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

  ChatRules gdChatRules;
  // The host's `Scene` table members (`Scene_gcz_add_chariot`).
  SceneTableHooks scene_table;

  struct Count {
    std::string_view name;
    size_t ids;
  };
  // Each of the twelve tables' name and the number of keys it holds, in the order above.
  std::vector<Count> counts() const;
};

// A skill's entry and the `gdSkills` record its hooks are called with: the entry under the
// skill's id, else the one under its record's `script` (a handler name). No record, no entry.
struct SkillEntry {
  const SkillHooks* hooks = nullptr;
  TableRef record;
  explicit operator bool() const noexcept { return hooks != nullptr; }
};
SkillEntry find_skill(const SkillHookTable& table, const Table* gdSkills, int32_t skill);

}  // namespace rpg::server
