// Test support: a layer on a stand-in host, with chosen modules loaded from the project's content
// folder (or a fixture folder). ClientData loads the client's modules on sim::Client; ServerData
// loads the game server's modules (among them the design tables only the server reads) on
// sim::Server.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/server.h"

namespace rpg::test {

// The global table `name` of env; fails the test when it is absent. The table stays alive for
// the rest of the test.
const Table& global_table(Env& env, std::string_view name);

class ClientData {
 public:
  // Loads data/definition and data/script_definition, then each path in order. (A vector, not an
  // initializer list, so that `ClientData d{{"a", "b"}}` cannot read as one string_view.)
  explicit ClientData(const std::vector<std::string>& paths,
                      std::filesystem::path root = RPG_TEST_CONTENT);

  sim::Client& client() { return client_; }
  Env& env() { return client_.env(); }
  client::ClientLayer& layer() { return client_.layer(); }
  const Table& table(std::string_view name) { return global_table(env(), name); }
  // Runs a piece of table text on this client's globals (to plant a faulty row, say).
  void apply(std::string_view text);
  // Runs the module unless it is loaded already.
  void require(std::string_view path) { layer().require(path); }
  // Runs the module again (reload_script_data).
  void reload(std::string_view path);

 private:
  sim::Client client_;
};

class ServerData {
 public:
  // Loads data/definition and data/script_definition, then each path in order.
  explicit ServerData(const std::vector<std::string>& paths,
                      std::filesystem::path root = RPG_TEST_CONTENT);

  sim::Server& server() { return server_; }
  Env& env() { return layer_.env(); }
  server::ServerLayer& layer() { return layer_; }
  const Table& table(std::string_view name) { return global_table(env(), name); }
  void apply(std::string_view text);
  void require(std::string_view path) { layer_.loader().require(path, layer_); }
  // Forgets the module and runs it again.
  void reload(std::string_view path);

 private:
  sim::Server server_;
  server::ServerLayer layer_;
};

}  // namespace rpg::test
