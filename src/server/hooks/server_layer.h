// The game server's layer object: its Env (id tables and design tables), its hook tables and its
// module loader. It attaches itself to the server host, which reads its design tables and calls
// its hooks straight from its hook tables.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "core/loader.h"
#include "server/api/server_host.h"
#include "server/api/hook_tables.h"
#include "server/func/func_calls.h"
#include "server/hooks/server_modules.h"

namespace rpg::server {

class ServerLayer : public Layer {
 public:
  // Attaches to the host: the host calls the hooks of hooks() and reads design tables from env().
  // The chat rule stands in `gdChatRules` from the start.
  explicit ServerLayer(server::ServerHost& host,
                       std::filesystem::path content_root = default_content_root());
  // Detaches from the host.
  ~ServerLayer() override;

  server::ServerHost& server() const noexcept { return server_; }
  server::HookTables& hooks() noexcept { return hooks_; }
  const server::HookTables& hooks() const noexcept { return hooks_; }
  ModuleLoader<server::ServerModule>& loader() noexcept { return loader_; }
  // The function rules' record of gathering calls sent and not yet answered (memory only; kept
  // across a reload of the rule modules).
  server::FuncCalls& func_calls() noexcept { return func_calls_; }

  // Loads every module of server_modules() that is not loaded yet, in table order, calling
  // `on_loaded` with each path after it ran. A missing or failing module stops the load there with ModuleError
  // (its path and the reason); the modules before it stay loaded.
  void load(const std::function<void(std::string_view path)>& on_loaded = {});

 private:
  server::ServerHost& server_;
  server::HookTables hooks_;
  server::FuncCalls func_calls_;
  ModuleLoader<server::ServerModule> loader_;
};

}  // namespace rpg::server
