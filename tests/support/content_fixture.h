// Test support: a client-side layer on the stand-in client, with chosen modules loaded from the
// project's content folder (or a fixture folder).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sim/client.h"

namespace rpg::test {

class ClientData {
 public:
  // Loads data/definition and data/script_definition, then each path in order. (A vector, not an
  // initializer list, so that `ClientData d{{"a", "b"}}` cannot read as one string_view.)
  explicit ClientData(const std::vector<std::string>& paths,
                      std::filesystem::path root = RPG_TEST_CONTENT);

  sim::Client& client() { return client_; }
  Env& env() { return client_.env(); }
  Layer& layer() { return client_.layer(); }
  // The global table `name`; fails the test when it is absent.
  const Table& table(std::string_view name);
  // Runs a piece of table text on this client's globals (to plant a faulty row, say).
  void apply(std::string_view text);
  // Runs the module again (reload_script_data).
  void reload(std::string_view path);

 private:
  sim::Client client_;
};

}  // namespace rpg::test
