#include "server/hooks/server_layer.h"

#include "defs/ids.h"
#include "design/registry.h"
#include "server/chat/chat_rules.h"
#include "server/hooks/rule_modules.h"

namespace rpg {

namespace {

// The shared definitions come first, in this order: the generated bases, the script-owned ids
// with their locks, and the server blocks, which lock `Error` and `Opcode` last.
constexpr std::string_view kDefinitionModules[] = {
    "data/definition",
    "data/script_definition",
    "data/opcode_definition",
};

}  // namespace

const ModuleRegistry& server_registry() {
  static const ModuleRegistry registry{design::data_modules(), server::rule_modules()};
  return registry;
}

std::vector<std::string_view> server_load_order() {
  std::vector<std::string_view> order(std::begin(kDefinitionModules), std::end(kDefinitionModules));
  for (std::string_view path : design::server_design_modules()) order.push_back(path);
  for (const Module& m : server::rule_modules()) order.push_back(m.path);
  return order;
}

namespace server {

ServerLayer::ServerLayer(server::ServerHost& host, std::filesystem::path content_root)
    : Layer(host, Side::Server), server_(host), loader_(server_registry(), std::move(content_root)) {
  server_.set_layer_env(&env());
  hooks_.gdChatRules.chatIsAllowed = [this](server::Entity& player, int32_t channel, std::string_view data,
                                            const Value& extra) -> server::HookResult {
    return server::chatIsAllowed(*this, player, channel, data, extra);
  };
  server_.set_hook_tables(&hooks_);
}

ServerLayer::~ServerLayer() {
  server_.set_hook_tables(nullptr);
  server_.set_layer_env(nullptr);
}

void ServerLayer::load(const std::function<void(std::string_view path)>& on_loaded) {
  for (std::string_view path : server_load_order())
    if (loader_.require(path, *this) && on_loaded) on_loaded(path);
}

}  // namespace server

}  // namespace rpg
