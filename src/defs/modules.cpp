#include "defs/modules.h"

namespace rpg::defs {

void step_definition(Layer& layer) {
  for (auto name : {"Error", "Opcode", "EntityProp", "SceneProp", "WorldProp", "GuildProp", "ItemProp"})
    layer.env().set(name, TableRef::make());
}

void step_script_definition(Layer& layer) {
  for (auto name : {"EntityProp", "SceneProp", "WorldProp", "GuildProp", "FuncProp"})
    layer.env().guarded(name);
  for (auto name : {"SceneProp", "ItemProp", "WorldProp", "GuildProp", "FuncProp"})
    disableTableNewIndexing(*layer.env().guarded(name), layer.host());
}

void step_opcode_definition(Layer& layer) {
  for (auto name : {"Error", "Opcode"}) disableTableNewIndexing(*layer.env().guarded(name), layer.host());
}

}  // namespace rpg::defs
