// The client script modules in their least form. Their accessors and handlers are C++ functions
// of the client layer; the tables below are their shared state.
#include "client/startup/script_modules.h"

#include "client/access/func_data.h"
#include "client/client_layer.h"
#include "client/guide/guide_fun.h"
#include "client/notice/notification.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "client/tip/tip_fun.h"

namespace rpg::client {

namespace {

// Tables assigned afresh on every run.
void fresh(ClientLayer& layer, std::string_view name) { layer.env().set(name, TableRef::make()); }

}  // namespace

void step_parse_prop(ClientLayer& l) { fresh(l, "parse_prop"); }
void step_layer_data(ClientLayer& l) { fresh(l, "layer_data"); }
void step_minimap(ClientLayer& l) { fresh(l, "minimap"); }
void step_notification(ClientLayer& l) { notification::step(l); }
void step_guide_fun(ClientLayer& l) { guide::step(l); }
void step_tip_fun(ClientLayer& l) { tip::step(l); }
void step_game_module_fun(ClientLayer& l) { game_module_fun::step(l); }
void step_event_listener(ClientLayer& l) { event_listener::step(l); }
void step_func_data(ClientLayer& l) { func_data::step(l); }

}  // namespace rpg::client
