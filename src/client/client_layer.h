// The client's layer object: its Env (design tables, store, layouts), its host and its module
// loader over the client's module table.
#pragma once

#include <filesystem>
#include <string_view>

#include "client/api/native_client.h"
#include "client/startup/client_modules.h"
#include "core/layer.h"
#include "core/loader.h"

namespace rpg::client {

class ClientLayer : public Layer {
 public:
  explicit ClientLayer(NativeClient& host, std::filesystem::path content_root = default_content_root());

  NativeClient& client() const noexcept { return client_; }
  ModuleLoader<ClientModule>& loader() noexcept { return loader_; }
  const ModuleLoader<ClientModule>& loader() const noexcept { return loader_; }

  // Runs the module of `path` unless it is loaded already; true when it ran now. Throws
  // ModuleError when the module is missing or fails.
  bool require(std::string_view path) { return loader_.require(path, *this); }

 private:
  NativeClient& client_;
  ModuleLoader<ClientModule> loader_;
};

}  // namespace rpg::client
