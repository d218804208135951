// sim::Client: the stand-in native game client. It loads modules from the content folder,
// captures log lines and developer output, and owns one ClientLayer.
#pragma once

#include <filesystem>
#include <memory>

#include "client/api/native_client.h"
#include "client/client_layer.h"
#include "core/loader.h"
#include "sim/host.h"

namespace rpg::sim {

class Client final : public SimHost<client::NativeClient> {
 public:
  explicit Client(std::filesystem::path content_root = default_content_root());
  ~Client() override;

  void require_module(std::string_view path) override;
  void forget_module(std::string_view path) override;

  ClientLayer& layer() { return *layer_; }
  Env& env() { return layer_->env(); }
  ModuleLoader& loader() { return *loader_; }

  // What the native client does at start: load `script/main`, then call `main_initialize`.
  void start();

 private:
  std::unique_ptr<ModuleLoader> loader_;
  std::unique_ptr<ClientLayer> layer_;
};

// Every module the client can load: the data modules and the client script modules.
const ModuleRegistry& client_registry();

}  // namespace rpg::sim
