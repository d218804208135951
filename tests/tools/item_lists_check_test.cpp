// The client's special item lists on a small content: clean as it stands, and each fault
// planted in it is reported as exactly its own line.
#include <gtest/gtest.h>

#include <string>

#include "client/access/item_special.h"
#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// A record for every item of the fixed lists, the wing-merge list, one junk row, one
// rebirth-forging row and the default rules' items.
std::string clean_lists() {
  std::string text = R"(
    gdItems = {[80012] = {name = "翼"}, [39003] = {name = "药"}, [39009] = {name = "药"},
               [30021] = {name = "卷"}, [39007] = {name = "药"}, [30017] = {name = "油"},
               [70000] = {name = "布衣"}}
    itemSpecialMerged = {80012}
    gdRubishEquipResList = {[70000] = {resId = 70000, resName = "布衣"}}
    gdSpecialRebornItem = {[60276] = {Id = 60276}}
    gdgameinit_data = {update_functor_101_4 = 39003, update_functor_102_4 = 39009, update_functor_103_4 = 30021,
                       update_functor_121_4 = 39007, update_functor_122_4 = 39009, update_functor_140_4 = 30017,
                       update_functor_201_4 = 301}
  )";
  for (auto list : {client::fast_use_items(), client::special_reborn_items(), client::special_upgrade_items(),
                    client::batched_using_items()})
    for (int64_t sid : list) text += "gdItems[" + std::to_string(sid) + "] = {name = \"x\"}\n";
  return text;
}

TEST(ItemListsCheck, EachFaultIsItsOwnLine) {
  const Edit edits[] = {
      {"", ""},
      {"gdItems[30020] = nil",
       "script/itemspecial_data.lua: quick use list: item 30020 has no gdItems record\n"},
      {"gdItems[4] = nil", "script/itemspecial_data.lua: batch use list: item 4 has no gdItems record\n"},
      {"itemSpecialMerged[2] = 80099",
       "script/itemspecial_data.lua: itemSpecialMerged[2]: item 80099 has no gdItems record\n"},
      {"gdRubishEquipResList[70000].resName = '木剑'",
       "data/rubish_data.lua: gdRubishEquipResList[70000].resName: is not the name of item 70000 (布衣)\n"},
      {"gdRubishEquipResList[70001] = {resId = 70001, resName = 'x'}",
       "data/rubish_data.lua: gdRubishEquipResList[70001]: item 70001 has no gdItems record\n"},
      {"gdRubishEquipResList[70000].resId = 7",
       "data/rubish_data.lua: gdRubishEquipResList[70000].resId: is not the row's key\n"},
      {"gdSpecialRebornItem[60276].Id = 1", "data/special_reborn_item.lua: gdSpecialRebornItem[60276].Id: is not the row's key\n"},
      {"gdgameinit_data.update_functor_140_4 = 30018",
       "script/init_data.lua: gdgameinit_data.update_functor_140_4: item 30018 has no gdItems record\n"},
  };
  expect_edits(clean_lists(), edits, [](const Content& c) { return format_findings(check_item_lists(c)); });
}

}  // namespace
}  // namespace rpg::tools
