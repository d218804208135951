// The server's rule modules: C++ steps, without content files, that register hooks into the
// server layer's hook tables. The server loads them after the design modules, in table order.
#pragma once

#include <span>

#include "core/module.h"

namespace rpg::server {

// Every rule module, in load order.
std::span<const Module> rule_modules();

}  // namespace rpg::server
