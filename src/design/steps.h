// C++ steps of the data modules, run after the module's content file (if any).
#pragma once

#include "core/layer.h"
#include "defs/modules.h"

namespace rpg::design {

using defs::step_definition;
using defs::step_opcode_definition;
using defs::step_script_definition;

}  // namespace rpg::design
