// Test support for the client accessors: a sim::Client started on the project's content.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/access/entries.h"
#include "sim/client.h"
#include "table/text.h"

namespace rpg::test {

// One call by name and what it must answer and log.
struct CallCase {
  std::string_view name;
  std::vector<Value> args;
  std::vector<Value> answers;
  std::vector<std::string> errors = {};
};

class StartedClient : public ::testing::Test {
 protected:
  void SetUp() override { client.start(); }
  Env& env() { return client.env(); }
  // Runs a piece of table text on the client's globals.
  void apply(std::string_view text) { run_text(text, "test", env()); }
  // Calls an accessor by its bare name, as the native client does; the log starts empty.
  std::vector<Value> call(std::string_view name, std::initializer_list<Value> args = {}) {
    const client::EntryRow* row = client::find_entry(name);
    EXPECT_NE(row, nullptr) << name;
    if (!row) return {};
    client.clear_log();
    const std::vector<Value> given(args);
    return row->call(client.layer(), client::EntryArgs(given));
  }
  // Each case called by name: its answers, and exactly its error lines.
  void expect_calls(std::span<const CallCase> cases) {
    for (const CallCase& c : cases) {
      const std::string shown = std::string(c.name) + (c.args.empty() ? "" : " " + to_display(c.args[0])) +
                                (c.args.size() > 1 ? " " + to_display(c.args[1]) : "");
      const client::EntryRow* row = client::find_entry(c.name);
      EXPECT_NE(row, nullptr) << c.name;
      if (!row) continue;
      client.clear_log();
      EXPECT_EQ(row->call(client.layer(), client::EntryArgs(c.args)), c.answers) << shown;
      EXPECT_EQ(client.error_lines(), c.errors) << shown;
    }
  }
  sim::Client client;
};

}  // namespace rpg::test
