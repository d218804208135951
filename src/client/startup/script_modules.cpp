// The client script modules in their least form: each defines the globals the start-up and the
// other modules rely on, with the reload behaviour they need. Their accessors and handlers are
// C++ functions of the client layer; the tables below are their shared state.
#include "client/startup/startup.h"

namespace rpg::client {

namespace {

// Tables kept through a reload (`init_table_safely`).
void guard(Layer& layer, std::string_view name) { layer.env().guarded(name); }
// Tables assigned afresh on every run.
void fresh(Layer& layer, std::string_view name) { layer.env().set(name, TableRef::make()); }

void step_nothing(Layer&) {}
void step_parse_prop(Layer& l) { fresh(l, "parse_prop"); }
void step_tasktips(Layer& l) { fresh(l, "tasktips"); }
void step_layer_data(Layer& l) { fresh(l, "layer_data"); }
void step_pet_data_fun(Layer& l) { fresh(l, "pet_data_fun"); }
void step_minimap(Layer& l) { fresh(l, "minimap"); }
void step_notification(Layer& l) { guard(l, "hvnotification"); }
void step_guide_fun(Layer& l) { guard(l, "hvguide"); }
void step_tip_fun(Layer& l) { guard(l, "hvtip"); }
void step_game_module_fun(Layer& l) { guard(l, "gdhalvek"); }
void step_event_listener(Layer& l) { guard(l, "gdeventlistener"); }
void step_func_data(Layer& l) {
  // The function-message table is keyed by FuncProp members, so the ids must be loaded.
  if (!l.env().table("FuncProp")) throw ScriptError("FuncProp is not defined");
  fresh(l, "gdFuncData");
}

constexpr Module kScriptModules[] = {
    {"script/main", false, step_main},
    {"script/name_data", false, step_nothing},
    {"script/plist_loader", false, step_nothing},
    {"script/common_fun", false, step_nothing},
    {"script/parse_prop", false, step_parse_prop},
    {"script/npc_fun", false, step_nothing},
    {"script/notification", false, step_notification},
    {"script/tasktips", false, step_tasktips},
    {"script/layer_data", false, step_layer_data},
    {"script/pet_data_fun", false, step_pet_data_fun},
    {"script/game_module_fun", false, step_game_module_fun},
    {"script/guide_fun", false, step_guide_fun},
    {"script/tip_fun", false, step_tip_fun},
    {"script/event_listener", false, step_event_listener},
    {"script/layout_fun", false, step_nothing},
    {"script/minimap", false, step_minimap},
    {"script/activity_func", false, step_nothing},
    {"script/chat_func", false, step_nothing},
    {"script/sound_loader", false, step_nothing},
    {"script/init_data", false, step_nothing},
    {"script/filter_data", false, step_nothing},
    {"script/func_data", false, step_func_data},
    {"script/itemspecial_data", false, step_nothing},
    {"script/__record", false, step_nothing},
};

}  // namespace

std::span<const Module> script_modules() { return kScriptModules; }

}  // namespace rpg::client
