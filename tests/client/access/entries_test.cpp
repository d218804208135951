// The by-name entry table: one row per bare name, and `rpglayer client-call` over it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "rpglayer/commands.h"

namespace rpg {
namespace {

// Checks the table that maps names to accessors, then the command that calls an accessor by name
// from text arguments. The first test guards the names and call pointers, the fixture test
// compares typed answers, and the command tests compare the printed output, the exit code and the
// error stream.
TEST(AccessEntries, NoTwoRowsShareAName) {
  std::set<std::string_view> seen;
  for (const client::EntryRow& row : client::entries()) {
    // insert reports false in second when the name is already in the set, so the repeated name
    // itself is printed on failure.
    EXPECT_TRUE(seen.insert(row.name).second) << row.name;
    EXPECT_NE(row.call, nullptr) << row.name;
  }
  EXPECT_EQ(client::find_entry("no_such_accessor"), nullptr);
}

using EntryCalls = test::StartedClient;

TEST_F(EntryCalls, ArgumentsAndAnswersInTheAccessorsOrder) {
  // A layout entry answers its fields in order; missing arguments are nil; a void entry answers
  // nothing and its host calls are recorded.
  const test::CallCase cases[] = {
      {"get_layout_point", {"no_such_module", "k"}, {0, 0}},
      {"get_layout_data", {"no_such_module"}, {Value()}},
      {"g_get_string_permit", {5}, {"", true}},
      {"get_all_pet_skill", {}, {}},
      {"showIconTips", {}, {0}},
  };
  expect_calls(cases);
  // The records are not cleared between the cases, so this total also shows that the other four
  // made no setter call.
  EXPECT_EQ(client.setter_calls().size(), 3u);  // get_all_pet_skill's three addPetSkill calls
}

// Runs the command on the test content and returns its exit code, with both streams copied out as
// text.
int client_call(std::vector<std::string> rest, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int rc = app::cmd_client_call({RPG_TEST_CONTENT, std::move(rest)}, o, e);
  out = o.str();
  err = e.str();
  return rc;
}

TEST(ClientCallCommand, PrintsAnswersThenWhatTheCallCaused) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"g_get_item_name", "2"}, "金币\n"},
      {{"g_get_item_name", "99999"}, "\nerror: cb_get_item_data, unknown sid:99999\n"},
      {{"g_get_default_equip", "1", "2"}, "60183\n60180\n80003\n"},
      {{"g_get_guild_fu_li_item", "-5"}, "39043\n"},
      {{"g_get_guild_fu_li_item", "nil"}, "39043\n"},
      {{"cb_get_item_data", "9"}, "{cate=0,icon=\"item_money_small\",name=\"金币\",type=0}\n"},
      {{"cb_get_skill_data", "6020"}, "nil\n"},
      {{"g_get_string_permit", "abc"}, "abc\ntrue\n"},
      {{"get_all_pet_skill"},
       "call addPetSkill 0 data-a/ui/ui_pet/pet_pickup_skill.png 拾取\n"
       "call addPetSkill 1 data-a/ui/ui_pet/pet_bag_skill.png 背包\n"
       "call addPetSkill 2 data-a/ui/ui_pet/pet_flag.png 摆摊\n"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    // An accessor that logs an error is still a successful command: for item 99999 the exit code
    // is 0 and the error line is printed to normal output, after the empty answer.
    EXPECT_EQ(client_call(c.args, out, err), 0) << c.args[0];
    EXPECT_EQ(out, c.out) << c.args[0];
    EXPECT_TRUE(err.empty()) << err;
  }
}

TEST(ClientCallCommand, RefusesAnUnknownNameAndBadOptionsWithOneLine) {
  // The cases are no name at all, an unknown name, an unknown option and an option without its
  // value. A single dash is different: "-5" in the test above is taken as a number.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"no_such_accessor"}, {"g_get_item_name", "--frob"}, {"g_get_item_name", "--pid"}};
  for (const auto& args : bad) {
    std::string out, err;
    EXPECT_EQ(client_call(args, out, err), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // A refused command must leave normal output empty, so a caller reading it never mistakes a
    // message for an answer.
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
}  // namespace rpg
