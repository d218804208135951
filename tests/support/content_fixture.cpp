#include "support/content_fixture.h"

#include <gtest/gtest.h>

#include "table/text.h"

namespace rpg::test {

ClientData::ClientData(const std::vector<std::string>& paths, std::filesystem::path root)
    : client_(std::move(root)) {
  client_.require_module("data/definition");
  client_.require_module("data/script_definition");
  for (const auto& p : paths) client_.require_module(p);
}

const Table& ClientData::table(std::string_view name) {
  TableRef t = env().table(name);
  if (!t) throw std::runtime_error("global table " + std::string(name) + " is absent");
  static thread_local std::vector<TableRef> keep;  // keeps the table alive for the caller
  keep.push_back(t);
  return *t;
}

void ClientData::apply(std::string_view text) { run_text(text, "test", env()); }

void ClientData::reload(std::string_view path) {
  client_.forget_module(path);
  client_.require_module(path);
}

}  // namespace rpg::test
