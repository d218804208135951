// Steps of the client script modules that hold state: each defines the globals the start-up and
// the other modules rely on, with the reload behaviour they need. The script modules without
// state have no step.
#pragma once

namespace rpg::client {

class ClientLayer;

// Assigned afresh on every run.
void step_parse_prop(ClientLayer& layer);  // parse_prop
void step_layer_data(ClientLayer& layer);  // layer_data
void step_minimap(ClientLayer& layer);     // minimap
// Kept through a reload (`init_table_safely`).
void step_notification(ClientLayer& layer);     // hvnotification and its on_hv_event
void step_guide_fun(ClientLayer& layer);        // hvguide, its state `normal` (client/guide)
void step_tip_fun(ClientLayer& layer);          // hvtip (client/tip)
void step_game_module_fun(ClientLayer& layer);  // gdhalvek
void step_event_listener(ClientLayer& layer);   // gdeventlistener
// gdFuncData, its handlers assigned again (client/access/func_data.h); throws ScriptError when
// FuncProp is not loaded.
void step_func_data(ClientLayer& layer);

}  // namespace rpg::client
