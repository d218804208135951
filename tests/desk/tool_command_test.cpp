// `rpglayer tool` end to end on real files: the frame-count file a client start-up then loads,
// and a two-sheet spreadsheet exported, read and written as a module that reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "rpglayer/commands.h"
#include "desk_scratch.h"
#include "sim/client.h"
#include "table/env.h"
#include "table/text.h"

namespace rpg::app {
namespace {

class ToolCommand : public test::DeskScratch {
 protected:
  // Both streams are emptied first, so out and err hold only the latest call's text. The content
  // folder stays at the shared test content unless a test passes another.
  int tool(std::vector<std::string> rest, std::filesystem::path content = RPG_TEST_CONTENT) {
    CommandArgs args;
    args.content = std::move(content);
    args.rest = std::move(rest);
    out.str("");
    err.str("");
    return cmd_tool(args, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(ToolCommand, TheFrameCountFileLoadsAtTheNextClientStart) {
  const auto content = root_ / "content";
  // The test adds sheets and the tool writes a file, so it works on a copy and leaves the shared
  // content unchanged.
  std::filesystem::copy(RPG_TEST_CONTENT, content, std::filesystem::copy_options::recursive);
  // Two keys, each with its own empty dictionary, make two frames; the client must later see
  // exactly this 2.
  const std::string frames = "<plist><dict><key>frames</key><dict><key>a</key><dict/><key>b</key><dict/></dict></dict></plist>";
  write("content/data-a/animation/cloth/c_001_0.plist", frames);
  write("content/data-a/animation/pet/1x.plist", frames);
  ASSERT_EQ(tool({"checkanimframe", "--art", (content / "data-a/animation").string()}), 0) << err.str();
  EXPECT_EQ(out.str(), ">./cloth/\n>./weapon/\n>./effect/\n>./pet/\n");

  // The client is created after the tool has run because it reads the count file while starting.
  // The name 1x shows that a bracketed key survives the trip.
  sim::Client client(content);
  client.start();
  const auto lines = client.info_lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Success to load anim images cnt data"), lines.end());
  const Value animframes = client.env().get("animframes");
  ASSERT_TRUE(animframes.is_table());
  EXPECT_EQ(animframes.as_table().get("c_001_0"), Value(2));
  EXPECT_EQ(animframes.as_table().get("1x"), Value(2));
}

TEST_F(ToolCommand, ASpreadsheetExportsReadsAndWritesAModuleThatReadsBack) {
  // The export needs a real converter on the path; where there is none, the test is skipped and
  // not failed.
  if (std::system("command -v xlsx2csv >/dev/null 2>&1") != 0) GTEST_SKIP() << "xlsx2csv is not installed";
  std::filesystem::copy_file(std::string(RPG_TEST_FIXTURES) + "/desk/two_sheets.xlsx", root_ / "book.xlsx");
  ASSERT_EQ(tool({"export_csv", "book.xlsx", "2"}), 0) << err.str();
  EXPECT_EQ(out.str(), "1.csv\n2.csv\n");
  // Records 2 to 5 arrive in batches of two, but the module keys them by their record number in
  // the sheet, so the second batch must not start again at 1.
  ASSERT_EQ(tool({"handle_file", "tmp/1.csv", "--start", "2", "--step", "2", "--name", "gdThings", "--out",
                  "things.lua"}),
            0)
      << err.str();
  // A fresh Env holds nothing beforehand, so gdThings can only come from the module just written.
  Env env;
  run_text(read("things.lua"), "things.lua", env);
  const Value things = env.get("gdThings");
  ASSERT_TRUE(things.is_table());
  auto field = [&](int64_t record, int64_t n) { return things.as_table().get(record).as_table().get(n); };
  EXPECT_EQ(field(2, 2), Value("a,b"));
  EXPECT_EQ(field(3, 2), Value("say \"\"hi\"\""));  // doubled quotes stay doubled
  EXPECT_EQ(field(4, 2), Value("line oneline two"));  // the quoted line break is dropped
  EXPECT_EQ(field(5, 2), Value("first\nsecond"));  // a written backslash-n is the designers' line break
  EXPECT_FALSE(things.as_table().has(1));  // the header is before --start

  ASSERT_EQ(tool({"clear_csv"}), 0) << err.str();
  EXPECT_FALSE(std::filesystem::exists(root_ / "tmp"));
}

TEST_F(ToolCommand, BadArgumentsAreRefusedWithAReason) {
  // The file exists, so a refusal below cannot be blamed on a missing input.
  write("a.csv", "1\n");
  struct Case {
    std::vector<std::string> rest;
    std::string reason;
  };
  // Each reason is matched as part of the error text. Four hundred nines are read as a number but
  // are far too large for a record number, so they get the whole-number message, unlike x, which
  // is no number at all.
  for (const Case& c : std::vector<Case>{
           {{}, "usage"},
           {{"nosuch"}, "unknown tool"},
           {{"handle_file", "a.csv", "--step", "0"}, "--step must be a whole number from 1"},
           {{"handle_file", "a.csv", "--start", "1.5"}, "--start must be a whole number"},
           {{"handle_file", "a.csv", "--start", "x"}, "--start is not a number"},
           {{"handle_file", "a.csv", "--start", std::string(400, '9')}, "--start must be a whole number"},
           {{"handle_file", "a.csv", "--bogus", "1"}, "unknown option --bogus"},
           {{"export_csv", "a.csv"}, "usage"},
           {{"export_csv", "a.csv", "1001"}, "from 1 to 1000"},
       }) {
    EXPECT_EQ(tool(c.rest), 1) << c.reason;
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace rpg::app
