// Every data module of the layer: layouts, client configuration and the design tables.
#pragma once

#include <span>
#include <string_view>

#include "core/module.h"

namespace rpg::design {

// The modules that hold data (content files, with a C++ step where the module derives tables).
std::span<const Module> data_modules();

// The design modules the game server loads after the three definition modules, in load order.
std::span<const std::string_view> server_design_modules();

}  // namespace rpg::design
