// The checks of the assistant's guide, activity descriptions, dialog templates and story videos
// on a small content: clean as it stands, and each fault planted in it is reported as exactly
// its own lines.
#include <gtest/gtest.h>

#include <string>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// A guide goal with a panel, an NPC and a map entry; one description with an NPC and one without;
// a video chain: 1 follows on to 2, whose choices lead to video 3 (the largest video number, 999)
// and dialogue 1000, which asks a question answered by 1001 and 1000 itself.
constexpr const char* kCleanTables = R"(
  gdNPC = {[131] = {id = 131, nFunction = {}}}
  gdMaps = {[120] = {id = 120}}
  gdSmallsecretary = {[1] = {type = "g", attr = {
    {title = "a", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 0, openpanel = "RolePanel", sub1 = 3, sub2 = 0, tgtid = 0},
    {title = "b", starnum = 2, minlvl = 35, maxlvl = 35, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 131},
    {title = "c", starnum = 3, minlvl = 41, maxlvl = 45, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 120}}}}
  gdBigContent = {[-1] = {id = -1, npcid = 131}, [-19] = {id = -19, npcid = 0}}
  gdTips = {[1] = {id = 1, button = {{name = "确定"}}, select = {}}}
  gdVideo = {
    [1] = {path = "http://127.0.0.1:81/app/game/v1.mp4", feature = 2},
    [2] = {path = "http://127.0.0.1:81/app/game/v2.mp4", bg = "data-a/movie/b.jpg", feature = 0,
           option = {{text = "x", target = 999}, {text = "y", target = 1000}}},
    [999] = {path = "http://127.0.0.1:81/app/game/v3.mp4"},
  }
  gdFeature = {
    [1000] = {{actorID = "nv_1_1", actorName = "a", atRight = 0, content = "c"},
              {quest = "q", option1 = "1", option2 = "2", result1 = 1001, result2 = 1000}},
    [1001] = {{actorID = "nan_1_1", actorName = "b", atRight = 1, content = "c"}},
  }
)";

// Joins both checks into one string, table findings before video findings, so an edit to the
// guide, the descriptions or the dialogs must also leave the video check silent, and the reverse.
// The clean content therefore has to satisfy both checks at once, and an edit that upset both
// would have to list its expected lines in this order.
std::string table_lines(const Content& content) {
  return format_findings(check_client_tables(content)) + format_findings(check_story_videos(content));
}

// The edits sit close to the limits the checks keep. Stars 1 and 6 fall just outside 2 to 5, while
// the clean rows use both ends, 2 and 5. Levels 35 to 35 pass, 46 to 45 do not, and -1 is accepted
// only when both bounds have it, so -1 to 100 is reported. A video target is sorted by its number:
// 998 is looked up in gdVideo, 1002 and 1999 in gdFeature. Feature 0 means no follow-up, which is
// why clean row 2 may have choices, and setting it to 1 brings only the line about having both.
TEST(ClientTablesCheck, EachFaultIsItsOwnLine) {
  const Edit edits[] = {
      {"", ""},
      {"gdSmallsecretary[1].attr[2].tgtid = 132",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[2].tgtid: NPC page 132 has no gdNPC record\n"},
      {"gdSmallsecretary[1].attr[3].tgtid = 121",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[3].tgtid: map 121 has no gdMaps record\n"},
      {"gdSmallsecretary[1].attr[1].openpanel = ''",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[1]: a panel entry names no panel (\"\")\n"},
      {"gdSmallsecretary[1].attr[3].openpanel = 'RolePanel'",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[3]: an NPC or map entry names a panel (\"RolePanel\")\n"},
      {"gdSmallsecretary[1].attr[1].tgttype = 3",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[1]: tgttype 3 is neither 0, 1 nor 2\n"},
      {"gdSmallsecretary[1].attr[1].starnum = 1",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[1]: starnum 1 is outside 2 to 5\n"},
      {"gdSmallsecretary[1].attr[2].starnum = 6",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[2]: starnum 6 is outside 2 to 5\n"},
      {"gdSmallsecretary[1].attr[3].minlvl = 46",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[3]: levels 46 to 45 are neither -1 and -1 nor ascending\n"},
      {"gdSmallsecretary[1].attr[1].maxlvl = 100",
       "data/smallsecretary_data.lua: gdSmallsecretary[1].attr[1]: levels -1 to 100 are neither -1 and -1 nor ascending\n"},
      {"gdSmallsecretary[2] = {type = 'h'}", "data/smallsecretary_data.lua: gdSmallsecretary[2]: attr is not a list\n"},
      {"gdBigContent[-2] = {id = 2, npcid = 0}", "data/bigcontent_data.lua: gdBigContent[-2]: id 2 differs from its key\n"},
      {"gdBigContent[-1].npcid = 136",
       "data/bigcontent_data.lua: gdBigContent[-1].npcid: NPC page 136 has no gdNPC record\n"},
      {"gdTips[2] = {id = 2, button = {}}", "data/tips_data.lua: gdTips[2]: the dialog has no button\n"},
      {"gdTips[1].button = nil", "data/tips_data.lua: gdTips[1]: the dialog has no button\n"},
      {"gdVideo[2].feature = 1", "data/video_data.lua: gdVideo[2]: the row has both choices and a follow-up\n"},
      {"gdVideo[1].feature = 3", "data/video_data.lua: gdVideo[1].feature: video 3 has no gdVideo record\n"},
      {"gdVideo[1].feature = 1002", "data/video_data.lua: gdVideo[1].feature: dialogue 1002 has no gdFeature record\n"},
      {"gdVideo[2].option[1].target = 1999",
       "data/video_data.lua: gdVideo[2].option[1].target: dialogue 1999 has no gdFeature record\n"},
      {"gdVideo[2].option[2].target = 998",
       "data/video_data.lua: gdVideo[2].option[2].target: video 998 has no gdVideo record\n"},
      {"gdVideo[2].bg = 'data-a/ui/b.jpg'", "data/video_data.lua: gdVideo[2].bg: \"data-a/ui/b.jpg\" is not under data-a/movie/\n"},
      {"gdVideo[999].path = 'http://127.0.0.2:81/app/game/v3.mp4'",
       "data/video_data.lua: gdVideo[999].path: address http://127.0.0.2:81 differs from http://127.0.0.1:81\n"},
      {"gdVideo[999].path = 'http://127.0.0.1:81/v3.mp4'",
       "data/video_data.lua: gdVideo[999].path: \"http://127.0.0.1:81/v3.mp4\" is not an address, /app/game/ and a file\n"},
      {"gdFeature[1000][2].result2 = 1002",
       "data/video_data.lua: gdFeature[1000][2].result2: dialogue 1002 has no gdFeature record\n"},
  };
  // An expected string must end in a newline for each finding, because it is compared with the
  // joined output in full. A new edit should break one rule only: the added description row has
  // npcid 0, which needs no NPC record, so its wrong id is the sole finding, and the added dialog
  // row has a matching id, so only its empty button list is reported. An edit that adds a row with
  // two faults would need both lines, in the order the check gives them.
  expect_edits(kCleanTables, edits, table_lines);
}

}  // namespace
}  // namespace rpg::tools
