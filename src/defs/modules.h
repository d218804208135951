// Steps of the three definition modules, which put the id vocabularies (defs/ids.h) into a
// host's Env.
#pragma once

#include "core/layer.h"

namespace rpg::defs {

// `data/definition`: the generated bases of Error, Opcode, EntityProp, SceneProp, WorldProp,
// GuildProp and ItemProp, each assigned afresh, then TableHorseEquipIDToAttrID (read from the
// EntityProp just built).
void step_definition(Layer& layer);
// `data/script_definition`: guards for EntityProp, SceneProp, WorldProp, GuildProp and FuncProp,
// the script-owned ids and FuncProp, then the locks of SceneProp, ItemProp, WorldProp, GuildProp
// and FuncProp. Throws ScriptError, locking nothing, when ItemProp is not a table.
void step_script_definition(Layer& layer);
// `data/opcode_definition` (game server only): the server blocks of Error and Opcode, then locks
// both. Throws ScriptError when either table is missing.
void step_opcode_definition(Layer& layer);

}  // namespace rpg::defs
