// `rpglayer client-event`: its arguments and a quiet hand-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "rpglayer/commands.h"

namespace rpg {
namespace {

int run(std::vector<std::string> rest, std::string& out, std::string& err) {
  std::ostringstream o, e;
  int rc = app::cmd_client_event({RPG_TEST_CONTENT, std::move(rest)}, o, e);
  out = o.str();
  err = e.str();
  return rc;
}

TEST(ClientEventCommand, RefusesBadArgumentsWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"--in-scene"}, {"msg_finish", "value_6=1"}, {"msg_finish", "value_1"},
      {"msg_finish", "--pid"}, {"msg_finish", "--pid", "x"}, {"msg_finish", "--frob"}};
  for (const auto& args : bad) {
    std::string out, err;
    EXPECT_EQ(run(args, out, err), 1) << (args.empty() ? "" : args.back());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(out.empty());
  }
}

TEST(ClientEventCommand, StartsQuietlyAndHandsTheEventOver) {
  std::string out, err;
  EXPECT_EQ(run({"lgc_change", "source=Game", "value_1=12", "--in-scene", "--pid", "5"}, out, err), 0);
  EXPECT_EQ(out.find("Success to load"), std::string::npos);  // no start-up log
  EXPECT_TRUE(err.empty());
}

}  // namespace
}  // namespace rpg
