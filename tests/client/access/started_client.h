// Test support for the client accessors: a sim::Client started on the project's content.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "sim/client.h"
#include "table/text.h"

namespace rpg::test {

class StartedClient : public ::testing::Test {
 protected:
  void SetUp() override { client.start(); }
  Env& env() { return client.env(); }
  // Runs a piece of table text on the client's globals.
  void apply(std::string_view text) { run_text(text, "test", env()); }
  sim::Client client;
};

}  // namespace rpg::test
