// The activity patch check on a small content: each edit of a clean patch brings its finding.
#include <gtest/gtest.h>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// Clean fixture: item ids and names agree with gdItems, and text is a field-for-field copy of the
// gdActivityText row that textid picks. The reward with itemID 0 has no item to look up, so its
// itemname has to be a gdRewardEx key instead. Activity 20417 keeps its item under prizes, not
// rewards, so the item lookup is exercised under a second list name.
constexpr const char* kClean = R"(
  gdItems = {[3] = {name = "元宝"}, [30432] = {name = "红包开开乐"}, [40053] = {name = "宠物项圈"}}
  gdRewardEx = {["技能书1"] = {reward = {}}}
  gdActivityText = {[1] = {childinterface = "活动首充", activitystarttime = "2014/11/20 11:00",
                           activityendtime = "2014/11/25 10:00", textintroduce = "a"}}
  tActivityCfgPatch = {
    [20416] = {
      rewards = {[11001] = {reward = {{itemID = 30432, itemname = "红包开开乐"}, {itemID = 3, itemname = "元宝"},
                                      {itemID = 0, itemname = "技能书1"}}}},
      textid = 1,
      text = {childinterface = "活动首充", activitystarttime = "2014/11/20 11:00",
              activityendtime = "2014/11/25 10:00", textintroduce = "a"},
    },
    [20417] = {prizes = {{itemID = 40053}}},
  }
)";

// The empty edit proves the fixture itself gives no line. Item 30433 brings only the
// missing-record line, although the name beside it has no record to match either. An added text
// field counts as a difference just as a changed one does, and textid 2, which has no row, is
// reported as a difference from gdActivityText[2].
TEST(ActivityPatchCheck, ItemsNamesAndTextRows) {
  const Edit edits[] = {
      {"", ""},
      {"tActivityCfgPatch[20416].rewards[11001].reward[1].itemID = 30433",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].rewards[11001].reward[1].itemID: item 30433 has no "
       "gdItems record\n"},
      {"tActivityCfgPatch[20416].rewards[11001].reward[2].itemname = \"金币\"",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].rewards[11001].reward[2].itemname: is not the name of "
       "item 3 (元宝)\n"},
      {"tActivityCfgPatch[20416].rewards[11001].reward[3].itemname = \"技能书9\"",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].rewards[11001].reward[3].itemname: named reward 技能书9 "
       "has no gdRewardEx record\n"},
      {"tActivityCfgPatch[20417].prizes[1].itemID = 40054",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20417].prizes[1].itemID: item 40054 has no gdItems record\n"},
      {"tActivityCfgPatch[20416].text.textintroduce = \"b\"",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].text: differs from gdActivityText[1] as loaded\n"},
      {"tActivityCfgPatch[20416].text.extra = 1",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].text: differs from gdActivityText[1] as loaded\n"},
      {"tActivityCfgPatch[20416].textid = 2",
       "data/ActivityCfgPatch.lua: tActivityCfgPatch[20416].text: differs from gdActivityText[2] as loaded\n"},
  };
  // The whole formatted string is compared, so a surplus finding fails the test as surely as a
  // missing one.
  expect_edits(kClean, edits, [](const Content& c) { return format_findings(check_activity_patches(c)); });
}

}  // namespace
}  // namespace rpg::tools
