// sim::Client: the stand-in native game client. It captures log lines and developer output and
// hosts one ClientLayer, which loads the client's modules from the content folder.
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

  client::ClientLayer& layer() { return *layer_; }
  Env& env() { return layer_->env(); }

  // What the native client does at start: load `script/main`, then call `main_initialize`.
  void start();

 private:
  std::unique_ptr<client::ClientLayer> layer_;
};

}  // namespace rpg::sim
