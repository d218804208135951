#include "sim/client.h"

#include "client/startup/startup.h"
#include "design/registry.h"

namespace rpg::sim {

const ModuleRegistry& client_registry() {
  static const ModuleRegistry registry{design::data_modules(), client::script_modules()};
  return registry;
}

Client::Client(std::filesystem::path content_root)
    : loader_(std::make_unique<ModuleLoader>(client_registry(), std::move(content_root))),
      layer_(std::make_unique<ClientLayer>(*this)) {}

Client::~Client() = default;

void Client::require_module(std::string_view path) { loader_->require(path, *layer_); }

void Client::forget_module(std::string_view path) { loader_->forget(path); }

void Client::start() {
  require_module("script/main");
  client::main_initialize(*layer_);
}

}  // namespace rpg::sim
