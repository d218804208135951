// Hook entries of the NPC services.
#pragma once

#include <cstdint>
#include <functional>

#include "server/api/fwd.h"
#include "server/api/hook_table.h"

namespace rpg::server {

// `gdNPCExtension` entry: the handler table of one NPC page, keyed by page id. Pages that share
// a table share one entry object.
struct NPCHooks {
  // Handler n answers menu entry n (an entry the server answers) for the player who chose it.
  HookMap<std::function<HookResult(Entity& player)>> handlers;
  // The player opens the page.
  std::function<HookResult(Entity& player)> onClick;
};

// `gdNPCFuncShow` entry, keyed by NPC id: visibility tests of its menu entries by entry number,
// answering 1 (show) or 0 (hide).
struct NPCFuncShowHooks {
  HookMap<std::function<int(Entity& player)>> tests;
};

// Whether menu entry `numid` of that NPC is shown to the player: hidden only when its test
// answers 0; an NPC or entry without a test is shown.
inline bool npc_entry_shown(const HookTable<NPCFuncShowHooks>& table, int32_t npc, int32_t numid, Entity& player) {
  const std::optional<int> shown = call(table, npc, &NPCFuncShowHooks::tests, numid, player);
  return !shown || *shown != 0;
}

}  // namespace rpg::server
