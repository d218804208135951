// The game server's module table: every module the server loads, in load order.
#pragma once

#include <span>

#include "core/module.h"

namespace rpg::server {

class ServerLayer;
using ServerModule = ModuleRow<ServerLayer>;

// The three definition modules (`data/definition`, `data/script_definition`,
// `data/opcode_definition`), the design modules, then the rule modules.
std::span<const ServerModule> server_modules();

}  // namespace rpg::server
