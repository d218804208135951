// The hook tables of the server layer, under the names the game server looks them up by: the
// twelve tables keyed by id, the chat rule and the members the rules add to the host's tables.
// The layer owns them and fills them in; the host holds them const (`ServerHost::set_hook_tables`)
// and calls each hook through `call` of hook_table.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "server/api/chat_hooks.h"
#include "server/api/combat_hooks.h"
#include "server/api/func_hooks.h"
#include "server/api/item_hooks.h"
#include "server/api/npc_hooks.h"
#include "server/api/scene_hooks.h"

namespace rpg::server {

struct HookTables {
  SkillHookTable gdSkillExtension{"gdSkillExtension"};
  HookTable<GeneHooks> gdGeneExtension{"gdGeneExtension"};
  HookTable<MonsterHooks> gdMonsterExtension{"gdMonsterExtension"};
  HookTable<EntitySHooks> gdEntitySEx{"gdEntitySEx"};
  HookTable<HeadTitleHooks> gdHeadTitleExtension{"gdHeadTitleExtension"};
  HookTable<FuncHooks> gdFuncExtension{"gdFuncExtension"};
  HookTable<EmigratedHooks> gdEmigratedExtension{"gdEmigratedExtension"};
  HookTable<ItemHooks> gdItemExtension{"gdItemExtension"};
  HookTable<NPCHooks> gdNPCExtension{"gdNPCExtension"};
  HookTable<NPCFuncShowHooks> gdNPCFuncShow{"gdNPCFuncShow"};
  HookTable<MapHooks> gdMapExtension{"gdMapExtension"};
  HookTable<EventHooks> gdEventExtension{"gdEventExtension"};

  ChatRules gdChatRules;
  // The host's `Scene` table members (`Scene_gcz_add_chariot`).
  SceneTableHooks scene_table;

  struct Count {
    std::string_view name;
    size_t ids;
  };
  // Each of the twelve tables' name and the number of keys it holds, in the order above.
  std::vector<Count> counts() const;

  // Where the faults of every hook are logged (the layer's host); none: not logged.
  void set_fault_log(Host* log) noexcept;

  // Calls f(table) for each of the twelve tables, in the order above.
  template <class F>
  void for_each_table(F&& f) const {
    each_table(*this, f);
  }
  template <class F>
  void for_each_table(F&& f) {
    each_table(*this, f);
  }

 private:
  template <class Self, class F>
  static void each_table(Self& self, F& f) {
    f(self.gdSkillExtension), f(self.gdGeneExtension), f(self.gdMonsterExtension), f(self.gdEntitySEx);
    f(self.gdHeadTitleExtension), f(self.gdFuncExtension), f(self.gdEmigratedExtension), f(self.gdItemExtension);
    f(self.gdNPCExtension), f(self.gdNPCFuncShow), f(self.gdMapExtension), f(self.gdEventExtension);
  }
};

// A skill's entry and the `gdSkills` record its hooks are called with: the entry under the
// skill's id, else the one under its record's `script` (a handler name). No record, no entry.
// `skill` and `script` tell which key the entry was found under.
struct SkillEntry {
  const SkillHooks* hooks = nullptr;
  TableRef record;
  const SkillHookTable* table = nullptr;
  int64_t skill = 0;
  std::string_view script;  // the handler name, when the entry stands under it; a view of `record`
  explicit operator bool() const noexcept { return hooks != nullptr; }
};
SkillEntry find_skill(const SkillHookTable& table, const Table* gdSkills, int32_t skill);

// Calls a hook of a found skill entry, with the answers and the fault handling of `call`.
template <class R, class... P, class... A>
auto call(const SkillEntry& entry, std::function<R(P...)> SkillHooks::*hook, A&&... args) {
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!entry || !(entry.hooks->*hook)) return Error::Success;
  } else {
    if (!entry || !(entry.hooks->*hook)) return std::optional<R>();
  }
  const auto report = [&entry](std::string_view fault) {
    if (entry.script.empty())
      detail::report_hook_fault(entry.table->fault_log(), entry.table->name(), &entry.skill, {}, nullptr, fault);
    else
      detail::report_hook_fault(entry.table->fault_log(), entry.table->name(), nullptr, entry.script, nullptr, fault);
  };
  return detail::guarded_call<R>(entry.hooks->*hook, report, std::forward<A>(args)...);
}

}  // namespace rpg::server
