#include "support/content_fixture.h"

#include <gtest/gtest.h>

#include "table/text.h"

namespace rpg::test {

const Table& global_table(Env& env, std::string_view name) {
  TableRef t = env.table(name);
  // Throws instead of returning an empty reference, so callers need no null check.
  if (!t) throw std::runtime_error("global table " + std::string(name) + " is absent");
  static thread_local std::vector<TableRef> keep;  // keeps the table alive for the caller
  // Nothing is removed from the list, so a reference handed out earlier stays valid even after the
  // global is given another table.
  keep.push_back(t);
  return *t;
}

ClientData::ClientData(const std::vector<std::string>& paths, std::filesystem::path root)
    : client_(std::move(root)) {
  layer().require("data/definition");
  layer().require("data/script_definition");
  for (const auto& p : paths) layer().require(p);
}

void ClientData::apply(std::string_view text) { run_text(text, "test", env()); }

void ClientData::reload(std::string_view path) { layer().loader().reload(path, layer()); }

ServerData::ServerData(const std::vector<std::string>& paths, std::filesystem::path root)
    : layer_(server_, std::move(root)) {
  layer_.loader().require("data/definition", layer_);
  layer_.loader().require("data/script_definition", layer_);
  for (const auto& p : paths) layer_.loader().require(p, layer_);
}

void ServerData::apply(std::string_view text) { run_text(text, "test", env()); }

void ServerData::reload(std::string_view path) { layer_.loader().reload(path, layer_); }

}  // namespace rpg::test
