// The client's module table: every module the native client loads, with the start-up list each
// belongs to. The start-up lists, `data_list` and their log lines derive from it.
#pragma once

#include <span>
#include <string_view>

#include "core/module.h"

namespace rpg::client {

class ClientLayer;

// Which pass of `main_initialize` loads the module.
enum class StartList {
  None,    // loaded by the host itself (`script/main`)
  Layout,  // the layouts, logged "<name><layout>"
  Config,  // the configuration, logged with its own line, never reloaded
  Data,    // the data list (`data_list`), logged "<name>"
  Script,  // the script modules, logged "<name><functions>"
};

struct StartEntry {
  StartList list = StartList::None;
  std::string_view loaded_as = {};  // the log text of a Config module ("game config data")
};

using ClientModule = ModuleRow<ClientLayer, StartEntry>;

// Every client module; within each start-up list, rows are in load order.
std::span<const ClientModule> client_modules();

}  // namespace rpg::client
