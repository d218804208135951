// The native game client's interface, as the client layer relies on it.
#pragma once

#include <string_view>

#include "core/host.h"

namespace rpg::client {

class NativeClient : public Host {
 public:
  // The host's module loader: runs the module of `path` the first time it is asked for and
  // remembers it; throws ModuleError when the module is missing or fails.
  virtual void require_module(std::string_view path) = 0;
  // Forgets that the module was loaded, so that the next require runs it again.
  virtual void forget_module(std::string_view path) = 0;
};

}  // namespace rpg::client
