// The NPC rule module: registers the NPC page handlers into `gdNPCExtension` (and the visibility
// tests into `gdNPCFuncShow`). Both tables are kept over a reload; each load assigns its pages
// again, a later assignment of a page replacing the earlier one.
#pragma once

namespace rpg::server {

class ServerLayer;

void step_npc_extension_data(ServerLayer& layer);

}  // namespace rpg::server
