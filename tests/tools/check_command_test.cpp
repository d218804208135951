// `rpglayer check`: the shipped content loads on both stand-ins without a finding; a designer's
// copy with a fault gets exactly that finding; a folder that does not load is refused with the
// place the reader gives; the folder is never written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "rpglayer/commands.h"
#include "support/content_copy.h"

namespace rpg::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct CheckRun {
  int status;
  std::string out, err;
};

CheckRun run_check(const fs::path& content, std::vector<std::string> rest = {}) {
  std::ostringstream out, err;
  const int status = cmd_check(CommandArgs{content, std::move(rest)}, out, err);
  return {status, out.str(), err.str()};
}

// A copy of the shipped content folder, removed at the end.
struct ContentCopy : test::ContentCopy {
  ContentCopy() : test::ContentCopy("rpg-check") {}
};

TEST(CheckCommand, ShippedContentHasNoFinding) {
  const CheckRun r = run_check(RPG_TEST_CONTENT);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_THAT(r.out, ::testing::MatchesRegex("content check done: no findings in .* \\([0-9]+ client modules, "
                                             "[0-9]+ server modules\\)\n"))
      << r.out;
  EXPECT_THAT(r.err, IsEmpty());
}

TEST(CheckCommand, ALootElementNamingAnUnknownItemIsItsOneFinding) {
  ContentCopy copy;
  copy.edit("data/loot_data", "sid = 39007, type = 0}", "sid = 987654, type = 0}");
  const auto before = copy.listing();
  const CheckRun r = run_check(copy.root());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, copy.root().string() +
                       "/data/loot_data.lua: gdLoots[1].elems[2].sid: item 987654 has no gdItems record\n");
  EXPECT_EQ(r.err, "check: 1 finding in " + copy.root().string() + "\n");
  EXPECT_EQ(copy.listing(), before) << "the check changed the folder";
}

// The level gate of an entrance page reads its dungeon's event record: one without a whole
// `requirelvl` refuses everybody, and is reported under the event file.
TEST(CheckCommand, AnEntranceEventWithoutARequiredLevelIsReported) {
  struct Case {
    const char* to;
    const char* what;
  };
  const Case cases[] = {
      {"dates = {}}", "gdEventData[101].requirelvl: no whole requirelvl (the level gate of page 1264 reads it)"},
      {"dates = {}, requirelvl = 'fifty'}",
       "gdEventData[101].requirelvl: no whole requirelvl (the level gate of page 1264 reads it)"},
      {"dates = {}, requirelvl = 50, reborn = 0.5}",
       "gdEventData[101].reborn: reborn is no whole number (the level gate of page 1264 reads it)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    ContentCopy copy;
    copy.edit("data/event_data", "dates = {}, requirelvl = 50}", c.to);
    const CheckRun r = run_check(copy.root());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, copy.root().string() + "/data/event_data.lua: " + c.what + "\n");
  }
}

TEST(CheckCommand, AFolderThatDoesNotLoadIsRefused) {
  struct Case {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    std::string err_part;  // with the copy's root in front
  };
  const Case cases[] = {
      {"a file that does not read",
       [](const ContentCopy& c) { c.write("data/gene_data", "gdGenes = {\n  [1] = {id = 1,,\n}\n"); },
       "check: module data/gene_data does not load: ROOT/data/gene_data.lua:2:"},
      {"a missing file", [](const ContentCopy& c) { fs::remove(c.file("data/bag_data")); },
       "check: module data/bag_data does not load: module not found: no content file ROOT/data/bag_data.lua"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentCopy copy;
    c.spoil(copy);
    const auto before = copy.listing();
    const CheckRun r = run_check(copy.root());
    std::string want = c.err_part;
    want.replace(want.find("ROOT"), 4, copy.root().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(want));
    EXPECT_THAT(r.out, IsEmpty());
    EXPECT_EQ(copy.listing(), before);
  }

  const fs::path missing = fs::temp_directory_path() / "rpg-check-no-such-folder";
  const CheckRun r = run_check(missing);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "check: " + missing.string() + ": no such content folder\n");
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(run_check(RPG_TEST_CONTENT, {"extra"}).status, 1);
}

}  // namespace
}  // namespace rpg::app
