// `rpglayer client-event`: its arguments and a quiet hand-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rpglayer/commands.h"

namespace rpg {
namespace {

// Runs the command in-process on the test content and returns its exit code. Both strings are
// overwritten, not appended to, so they hold the output of this run alone.
int run(std::vector<std::string> rest, std::string& out, std::string& err) {
  std::ostringstream o, e;
  int rc = app::cmd_client_event({RPG_TEST_CONTENT, std::move(rest)}, o, e);
  out = o.str();
  err = e.str();
  return rc;
}

TEST(ClientEventCommand, RefusesBadArgumentsWithOneLine) {
  // In order: no event name, an option in its place, an unknown field, a field without "=", --pid
  // without a value, --pid with text, and an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"--in-scene"}, {"msg_finish", "value_6=1"}, {"msg_finish", "value_1"},
      {"msg_finish", "--pid"}, {"msg_finish", "--pid", "x"}, {"msg_finish", "--frob"}};
  for (const auto& args : bad) {
    std::string out, err;
    // back() on an empty vector is undefined, and the first case is empty.
    EXPECT_EQ(run(args, out, err), 1) << (args.empty() ? "" : args.back());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(out.empty());
  }
}

// A number argument past the range is refused with the argument and the reason, never cut.
TEST(ClientEventCommand, NumbersPastTheRangeNameTheArgumentAndTheReason) {
  // 400 nines exceed the largest double, about 1.8e308, so the number overflows.
  const std::string digits(400, '9');
  // This is 1e-401, below the smallest positive double of about 4.9e-324. It must be refused too,
  // not quietly turned into 0.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  struct Case {
    std::vector<std::string> args;
    std::string err_start;
  } cases[] = {
      {{"msg_finish", "value_1=" + digits}, "client-event: value_1: out of range"},
      {{"msg_finish", "value_3=-" + digits}, "client-event: value_3: out of range"},
      {{"msg_finish", "value_2=" + tiny}, "client-event: value_2: out of range"},
      {{"msg_finish", "--pid", digits}, "client-event: --pid: out of range"},
      {{"msg_finish", "--pid", "5x"}, "client-event: --pid: not a number"},
  };
  for (const auto& cs : cases) {
    std::string out, err;
    EXPECT_EQ(run(cs.args, out, err), 1) << cs.err_start;
    // Compares the start of the line and leaves its ending open. "5x" must give "not a number", so
    // a valid beginning is not enough and the two reasons stay distinct.
    EXPECT_EQ(err.substr(0, cs.err_start.size()), cs.err_start) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(out.empty());
  }
}

// The options every command shares: an empty folder name is refused in each spelling.
TEST(ProgramArguments, ContentNeedsAFolderNamed) {
  // Empty as the next argument, empty after "=", missing at the end of the line, and empty between
  // other arguments. In the last one "y" must not be taken as the folder.
  for (const std::vector<std::string>& given : std::vector<std::vector<std::string>>{
           {"--content", ""}, {"--content="}, {"--content"}, {"x", "--content", "", "y"}}) {
    app::CommandArgs args;
    args.content = "before";
    EXPECT_EQ(app::take_shared_options(given, args), "--content needs a folder") << given.size();
  }
  app::CommandArgs args;
  // Both spellings are taken out of the list and the later one wins, so "other" replaces "dir".
  // What is left keeps its order in `rest`, and nullopt means there was no error.
  EXPECT_EQ(app::take_shared_options({"NAME", "--content", "dir", "v=1", "--content=other"}, args), std::nullopt);
  EXPECT_EQ(args.content, "other");
  EXPECT_EQ(args.rest, (std::vector<std::string>{"NAME", "v=1"}));
}

TEST(ClientEventCommand, StartsQuietlyAndHandsTheEventOver) {
  std::string out, err;
  EXPECT_EQ(run({"lgc_change", "source=Game", "value_1=12", "--in-scene", "--pid", "5"}, out, err), 0);
  // Looks for the start-up text alone; whatever the event itself prints is not checked here.
  EXPECT_EQ(out.find("Success to load"), std::string::npos);  // no start-up log
  EXPECT_TRUE(err.empty());
}

TEST(ClientEventCommand, PrintsNotesEventsAndErrorsInCallOrder) {
  // The "error:" lines belong to `out`, in sequence with the notes, and the exit code stays 0;
  // `err` is for refused arguments. For ST400 an error is followed by a note with empty text,
  // while the unknown skill gives two errors and no note.
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"msg_finish", "value_1=22"}, "note 1 你的等级不够!\n"},
      {{"msg_finish", "value_1=x22"}, "note 1 错误 errorcode = x22\n"},
      {{"msg_finish", "source=HandleMessageLoginResponse", "value_1=0"}, "note 1 登录成功！\n"},
      {{"msg_change", "value_1=5002"}, ""},  // not in a scene yet
      {{"msg_change", "value_1=5002", "--in-scene"}, "note 1 你已退出了当前队伍\n"},
      {{"msg_change", "value_1=5000", "value_2=Ann", "value_3=5", "--in-scene", "--pid", "5"},
       "note 1 你进入了队伍\n"},
      {{"msg_change", "source=S", "target=T", "value_1=1", "value_2=4", "--in-scene"},
       "error: getOperationMsg: ST400\nnote 1 \n"},
      {{"msg_change", "value_1=230", "value_2=999999", "--in-scene"},
       "error: cb_get_skill_data, unknown skillID:999999\n"
       "error: hvnotification.on_hv_event, msg_change, invalid noteType. opcode = 230\n"},
  };
  for (const auto& cs : cases) {
    std::string out, err;
    // args[1] exists in each case above, since the shortest has two arguments.
    EXPECT_EQ(run(cs.args, out, err), 0) << cs.args[1];
    EXPECT_EQ(out, cs.out) << cs.args[1];
    EXPECT_TRUE(err.empty()) << err;
  }
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

TEST(ClientEventCommand, SeveralEventsOnOneClientWithTheWatchedModuleAfterEachRaisedOne) {
  std::string out, err;
  // --then separates two events sent to the same client. The second one answers the guide that the
  // first has opened, so it needs the state left behind by the first.
  ASSERT_EQ(run({"ui_open", "source=GameRole::ExitAutoAttack", "--set", "hero.level=20", "--store", "guide",
                        "--then", "lgc_guide", "source=GuidePanel::ccTouchBegan", "value_1=Yes"},
                       out, err),
            0)
      << err;
  // The store line follows the event it belongs to: full after "show", and just the module's name
  // after "hide", when no entries remain.
  EXPECT_EQ(out,
            "event lgc_guide source=hvguide target=GuidePanel value_1=show\n"
            "store guide arrow_board_h=60 arrow_board_w=120 arrow_board_x=470 arrow_board_y=545 arrow_direction=1 "
            "arrow_note=点击退出副本 function_area_h=35 function_area_w=68 function_area_x=260 function_area_y=530 "
            "guide_type=30\n"
            "event lgc_guide source=hvguide target=GuidePanel value_1=hide\n"
            "store guide\n");
}

TEST(ClientEventCommand, StoreEntriesAreWrittenBeforeTheFirstEvent) {
  std::string out, err;
  // A first entry at level 1 of player 7: the quest arrow, then the flag saved for that player.
  ASSERT_EQ(run({"ui_open", "source=Game", "--set", "hero.pid=7", "--set", "hero.level=1", "--store",
                        "hero"},
                       out, err),
            0)
      << err;
  // Searches for the two lines together, since other output may stand around them. The store line
  // gives level before pid although --set named pid first.
  EXPECT_NE(out.find("event ui_open source=guide:showTask target=LeftTipsPanel value_1=0\nstore hero level=1 pid=7\n"),
            std::string::npos)
      << out;
}

TEST(ClientEventCommand, RefusesBadEventListsAndStoreEntries) {
  // The event list may not start or end with --then or have two in a row. --set needs a module, a
  // dot and a key before the "=", so "x=1", ".k=1" and "m.=1" each lack a part, and its number has
  // the same range limit as an event value.
  const std::vector<std::vector<std::string>> bad = {
      {"--then", "a"},         {"a", "--then"},        {"a", "--then", "--then", "b"}, {"a", "--set"},
      {"a", "--set", "x=1"},   {"a", "--set", ".k=1"}, {"a", "--set", "m.=1"},         {"a", "--store"},
      {"a", "--set", "m.k=" + std::string(400, '9')},
  };
  for (const auto& args : bad) {
    std::string out, err;
    EXPECT_EQ(run(args, out, err), 1) << args.back();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
}  // namespace rpg
