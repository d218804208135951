// The checks of the dungeon hints and the guide's gift packs on a small content: clean as it
// stands, and each fault planted in it is reported as exactly its own lines.
#include <gtest/gtest.h>

#include <string>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// Two hints on maps with usher pages, and the nine gift-pack items.
constexpr const char* kCleanTables = R"(
  gdNPC = {[126] = {id = 126}, [133] = {id = 133}}
  gdMaps = {[1000] = {id = 1000}, [1030] = {id = 1030}}
  gdCopyNotify = {
    [1000] = {id = 1000, copyName = "a", flygoal = 126, notify_lvl = 35},
    [1030] = {id = 1030, copyName = "b", flygoal = 133, notify_lvl = 65},
  }
  gdItems = {[30006] = {}, [30007] = {}, [30008] = {}, [30009] = {}, [30010] = {}, [30011] = {},
             [30012] = {}, [30013] = {}, [30014] = {}}
)";

std::string table_lines(const Content& content) { return format_findings(check_guide_tables(content)); }

TEST(GuideTablesCheck, EachFaultIsItsOwnLine) {
  const Edit edits[] = {
      {"", ""},
      {"gdCopyNotify[1004] = {id = 1004, flygoal = 126, notify_lvl = 42}",
       "data/copynotify_data.lua: gdCopyNotify[1004]: map 1004 has no gdMaps record\n"},
      {"gdCopyNotify[1030].id = 1031", "data/copynotify_data.lua: gdCopyNotify[1030]: id 1031 differs from its key\n"},
      {"gdCopyNotify[1030].flygoal = 134",
       "data/copynotify_data.lua: gdCopyNotify[1030].flygoal: NPC page 134 has no gdNPC record\n"},
      {"gdCopyNotify[1030].notify_lvl = 35",
       "data/copynotify_data.lua: gdCopyNotify[1030].notify_lvl: level 35 is also the hint level of 1000\n"},
      {"gdItems[30007] = nil", "script/guide_fun: newGiftBag[20]: item 30007 has no gdItems record\n"},
      {"gdItems[30014] = nil", "script/guide_fun: newGiftBag[60]: item 30014 has no gdItems record\n"},
  };
  expect_edits(kCleanTables, edits, table_lines);
}

}  // namespace
}  // namespace rpg::tools
