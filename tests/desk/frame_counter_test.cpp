/*
 * Checks the tool that counts the frames in each sheet's property list and writes the counts as
 * one table to animframes_data.lua. Every test lays out an art tree, calls run() and compares the
 * written file, with the printed folders, warnings and result where they matter. Sheets are keyed
 * by file name without folder, so the order in which folders are read decides between equal names.
 */
#include "desk/frame_counter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desk_scratch.h"

namespace rpg::desk {
namespace {

// A property list whose frames dictionary holds `frames` frames (each a key and its own
// dictionary, whose inner keys are not counted).
std::string plist(int frames, std::string_view first_key = "frames") {
  std::string s = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>" + std::string(first_key) + "</key><dict>";
  for (int i = 0; i < frames; ++i)
    s += "<key>f" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
  return s + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
}

class FrameCounter : public test::DeskScratch {
 protected:
  struct Run {
    DeskResult result;
    std::vector<std::string> lines;
    std::string warnings;
  };
  Run run() {
    Run r;
    std::ostringstream warn;
    r.result = checkanimframe("art", root_ / "animframes_data.lua",
                              [&](std::string_view l) { r.lines.emplace_back(l); }, warn);
    r.warnings = warn.str();
    return r;
  }
};

TEST_F(FrameCounter, CountsEverySheetAndALaterFolderWins) {
  // c_001_0 is in both cloth and pet; pet is read last, so its 20 replaces 30. A sheet with no
  // frames still gets an entry, but the upper-case extension and the png are passed over.
  write("art/cloth/c_001_0.plist", plist(30));
  write("art/pet/c_001_0.plist", plist(20));
  write("art/cloth/a_000_1.plist", plist(3));
  write("art/weapon/anim_click.plist", plist(7));
  write("art/effect/empty.plist", plist(0));
  write("art/cloth/upper.PLIST", plist(1));
  write("art/cloth/c_002_0.png", "png");
  write("art/horse/h_001_0.plist", plist(9));  // mounts are not counted
  Run r = run();
  ASSERT_TRUE(r.result.ok) << r.result.error;
  EXPECT_EQ(r.lines, (std::vector<std::string>{">./cloth/", ">./weapon/", ">./effect/", ">./pet/"}));
  // "_" (0x5F) sorts before "n" (0x6E)
  EXPECT_EQ(read("animframes_data.lua"), "animframes = {a_000_1=3,anim_click=7,c_001_0=20,empty=0,}\n");
}

TEST_F(FrameCounter, TwelveSheetsTakeALineEachAndAnyNameReadsBack) {
  // Eleven entries fit on one line, so the only line break is the last character. Only cloth
  // exists here: absent folders are no error.
  for (int i = 0; i < 11; ++i) write("art/cloth/s" + std::to_string(10 + i) + ".plist", plist(i));
  ASSERT_TRUE(run().result.ok);
  EXPECT_EQ(read("animframes_data.lua").find('\n'), read("animframes_data.lua").size() - 1);
  // The twelfth entry switches the layout to a line each. A key starting with a digit is no plain
  // name, so it is written in brackets and quotes.
  write("art/cloth/1x.plist", plist(2));
  ASSERT_TRUE(run().result.ok);
  const std::string text = read("animframes_data.lua");
  EXPECT_TRUE(text.starts_with("animframes = {\n\t[\"1x\"]=2,\n\ts10=0,\n")) << text;
  EXPECT_TRUE(text.ends_with("\ts20=10,\n}\n")) << text;
}

TEST_F(FrameCounter, ABadSheetStopsTheRunAndLeavesTheOldFile) {
  write("animframes_data.lua", "animframes = {old=1,}\n");
  // This good sheet is in cloth, read before pet, yet its count must not reach the output once a
  // later sheet fails.
  write("art/cloth/good.plist", plist(2));
  write("art/pet/broken.plist", "<plist><dict><key>frames");
  Run broken = run();
  EXPECT_FALSE(broken.result.ok);
  EXPECT_NE(broken.result.error.find("broken.plist"), std::string::npos) << broken.result.error;
  EXPECT_EQ(read("animframes_data.lua"), "animframes = {old=1,}\n");

  // Well-formed XML is refused too when it holds an array in place of the dictionary.
  write("art/pet/broken.plist", "<plist><array/></plist>");
  EXPECT_FALSE(run().result.ok);
  EXPECT_EQ(read("animframes_data.lua"), "animframes = {old=1,}\n");
}

TEST_F(FrameCounter, ADictionaryWithoutASecondElementGivesNoEntry) {
  // The count comes from the second element of the dictionary. Here there is none, or only text,
  // so both sheets are left out and the run still succeeds.
  write("art/cloth/one.plist", "<plist><dict><key>frames</key></dict></plist>");
  write("art/cloth/text.plist", "<plist><dict><key>frames</key>just text</dict></plist>");
  write("art/cloth/renamed.plist", plist(4, "sprites"));
  Run r = run();
  ASSERT_TRUE(r.result.ok) << r.result.error;
  EXPECT_EQ(read("animframes_data.lua"), "animframes = {renamed=4,}\n");  // counted by position
  EXPECT_NE(r.warnings.find("renamed.plist"), std::string::npos) << r.warnings;
}

}  // namespace
}  // namespace rpg::desk
