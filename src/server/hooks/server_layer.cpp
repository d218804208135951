/*
 * Ties the layer to its host: construction hands over pointers to the Env and hook tables, load
 * runs the module rows, and destruction clears the pointers.
 */
#include "server/hooks/server_layer.h"

#include "defs/ids.h"
#include "server/chat/chat_rules.h"

namespace rpg::server {

ServerLayer::ServerLayer(server::ServerHost& host, std::filesystem::path content_root)
    : Layer(host), server_(host), loader_(server::server_modules(), std::move(content_root)) {
  server_.set_layer_env(&env());
  hooks_.set_fault_log(&host);
  hooks_.gdChatRules.chatIsAllowed = [this](server::Entity& player, int32_t channel, std::string_view data,
                                            const Value& extra) -> server::HookResult {
    return server::chatIsAllowed(*this, player, channel, data, extra);
  };
  server_.set_hook_tables(&hooks_);
}

ServerLayer::~ServerLayer() {
  // The host's pointers lead into members that are destroyed right after this body.
  server_.set_hook_tables(nullptr);
  server_.set_layer_env(nullptr);
}

void ServerLayer::load(const std::function<void(std::string_view path)>& on_loaded) {
  bool any = false;
  for (const server::ServerModule& m : loader_.rows())
    if (loader_.require(m.path, *this)) {
      any = true;
      if (on_loaded) on_loaded(m.path);
    }
  // One notice per batch: a repeated load that finds nothing new, or a ModuleError midway, never
  // reaches it.
  if (any) server_.layer_loaded();
}

}  // namespace rpg::server
