// The client start-up module `script/main`: `main_initialize` and the reloads, over the start-up
// lists of the client's module table (client/startup/client_modules.h).
#pragma once

#include "client/client_layer.h"

namespace rpg::client {

// Runs `script/main` itself: sets `gdServer` to false, `gdQuestLineBegin` to a new table and
// publishes `data_list` as a global list of the data modules' names.
void step_main(ClientLayer& layer);

// Loads the layouts, the configuration, the frame counts, the data list and the script list,
// logging each, then seeds the random source with the clock in whole seconds. A missing or
// failing module stops it there (ModuleError); the lines written so far stand.
void main_initialize(ClientLayer& layer);
// Runs every layout, data and script module again, each through reload_script_data, logging
// each; the configuration modules are not run again and the random source is not seeded.
void reload_client_data(ClientLayer& layer);
// When path is a string: forgets its module and loads it again. Any other value does nothing.
void reload_script_data(ClientLayer& layer, const Value& path);

}  // namespace rpg::client
