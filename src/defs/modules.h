// Steps of the three definition modules, which put the id vocabularies into a host's Env.
#pragma once

#include "core/layer.h"

namespace rpg::defs {

// `data/definition`: the generated bases of Error, Opcode, EntityProp, SceneProp, WorldProp,
// GuildProp and ItemProp, each assigned afresh, then TableHorseEquipIDToAttrID.
void step_definition(Layer& layer);
// `data/script_definition`: guards, script-owned ids and FuncProp, then the five locks.
void step_script_definition(Layer& layer);
// `data/opcode_definition` (game server only): the server blocks, then locks Error and Opcode.
void step_opcode_definition(Layer& layer);

}  // namespace rpg::defs
