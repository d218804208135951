// The layout and caption-table checks on a small content: clean as it stands, and each fault
// planted in it is reported as exactly its own lines.
#include <gtest/gtest.h>

#include <string>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// A map layout with every field type in use, the anchors and channels at their bounds and a text
// product id in `int`; an empty design module; the caption table's ids all naming item 1.
constexpr const char* kCleanLayouts = R"(
  layout_map = {
    int = {count = 3, productId = "gold_6"},
    float = {scale = 0.5},
    str = {caption = "地图"},
    point = {at = {x = 1, y = -2}},
    color = {black = {r = 0, g = 0, b = 0}, white = {r = 255, g = 255, b = 255}},
    label = {name = {text = "t", font = "Arial", size = 14, align = 0, w = 10, h = 5, r = 0, g = 255, b = 0,
                     ax = 0, ay = 1, x = 3, y = 4}},
    editBox = {input = {path = "p.png", lenmax = 30}},
    checkBox = {tick = {norm = "n.png", sel = "s.png", dis = "d.png", flag = "f.png"}},
    menuItemImg = {wear = {norm = "n.png", fx = 0, fy = 0, w = 90, h = 40}},
  }
  layout_design = {sprite = {}, comboBox = {}}
  gdItems = {[1] = {name = "a"}}
  gdNPC = {[133] = {id = 133, nFunction = {}}}
  layout = {["飞鞋"] = 1, ["宠物项圈"] = 1, ["清洗砂"] = 1, ["斑斓石"] = 1, ["鉴定图鉴"] = 1, ["宠物进阶符"] = 1,
            ["宠物极品符"] = 1, ["战神油"] = 1, ["鉴定锁"] = 1, ["磐龙许愿盒"] = 1, ["装备绑定符"] = 1,
            ["极品属性转移符"] = 1, ["极品属性清洗符"] = 1, ["任务完成符"] = 1, ["背包扩展符"] = 1, ["转移神符"] = 1,
            ["战神结晶"] = 1, ["5级完美强化符"] = 1, ["8级完美强化符"] = 1, ["10级完美强化符"] = 1,
            fumojuan_id = 1, fumoqianghuafu_id = 1, jipinfumofu_id = 1, ["白须老人"] = 133,
            ["buffpanel_border.w"] = 210}
  layout_test = {labels = {}}
)";

// Joins the findings of both checks into one text, layout findings before caption findings, so a
// row of the test compares the two together. A fault planted for one check that also set off the
// other would show up as an extra line and fail the row.
std::string layout_lines(const Content& content) {
  return format_findings(check_layouts(content)) + format_findings(check_caption_refs(content));
}

// The clean fixture carries part of the proof. Its colours sit at 0 and 255 and its anchors at 0
// and 1, so the empty edit shows that the bounds are inclusive, while 256, -1, 1.5 and -0.1 show
// what lies past them. It also holds a `labels` section in `layout_test`, which stays silent
// although the same section added to `layout_map` is reported, and a caption entry of 210 that is
// looked up neither as an item nor as an NPC page.
TEST(LayoutCheck, EachFaultIsItsOwnLine) {
  // The first string is Lua that alters the fixture, the second the whole text expected
  // afterwards. Types are strict: size '14' is a fault although it reads as a number, and the
  // message shows the quotes to tell it from 14. The caption's own name decides which table its id
  // is looked up in: 2 under 飞鞋 is sought in gdItems, 136 under 白须老人 in gdNPC. With `layout` gone
  // there is a single line for the table, not one for each caption.
  const Edit edits[] = {
      {"", ""},
      {"layout_map.labels = {}", "layout/layout_map.lua: layout_map.labels: section \"labels\" is not a layout kind\n"},
      {"layout_map[1] = {}", "layout/layout_map.lua: layout_map[1]: section 1 is not a layout kind\n"},
      {"layout_design.rect = 5", "layout/layout_design.lua: layout_design.rect: the section is not a table\n"},
      {"layout_map.label.other = 'x'", "layout/layout_map.lua: layout_map.label.other: not a record\n"},
      {"layout_map.label.name.size = '14'",
       "layout/layout_map.lua: layout_map.label.name: size is not a number (\"14\")\n"},
      {"layout_map.point.at.x = true", "layout/layout_map.lua: layout_map.point.at: x is not a number (true)\n"},
      {"layout_map.editBox.input.lenmax = '30'",
       "layout/layout_map.lua: layout_map.editBox.input: lenmax is not a number (\"30\")\n"},
      {"layout_map.menuItemImg.wear.fx = 'a'",
       "layout/layout_map.lua: layout_map.menuItemImg.wear: fx is not a number (\"a\")\n"},
      {"layout_map.label.name.align = {}", "layout/layout_map.lua: layout_map.label.name: align is not a number (a table)\n"},
      {"layout_map.label.name.font = 1", "layout/layout_map.lua: layout_map.label.name: font is not a text (1)\n"},
      {"layout_map.checkBox.tick.flag = 0", "layout/layout_map.lua: layout_map.checkBox.tick: flag is not a text (0)\n"},
      {"layout_map.editBox.input.path = 3", "layout/layout_map.lua: layout_map.editBox.input: path is not a text (3)\n"},
      {"layout_map.color.white.g = 256", "layout/layout_map.lua: layout_map.color.white: g 256 is outside 0 to 255\n"},
      {"layout_map.color.black.b = -1", "layout/layout_map.lua: layout_map.color.black: b -1 is outside 0 to 255\n"},
      {"layout_map.label.name.ax = 1.5", "layout/layout_map.lua: layout_map.label.name: ax 1.5 is outside 0 to 1\n"},
      {"layout_map.label.name.ay = -0.1", "layout/layout_map.lua: layout_map.label.name: ay -0.1 is outside 0 to 1\n"},
      {"layout_map.sprite = {['a b'] = {path = 2}}", "layout/layout_map.lua: layout_map.sprite[\"a b\"]: path is not a text (2)\n"},
      {"layout['飞鞋'] = 2", "layout/layout.lua: layout[\"飞鞋\"]: item 2 has no gdItems record\n"},
      {"layout.jipinfumofu_id = nil", "layout/layout.lua: layout[\"jipinfumofu_id\"]: item id is not a whole number (nil)\n"},
      {"layout['白须老人'] = 136", "layout/layout.lua: layout[\"白须老人\"]: NPC page 136 has no gdNPC record\n"},
      {"layout = nil", "layout/layout.lua: layout: the table is missing\n"},
  };
  // The rows depend on the fixture being clean again for each edit. The row for black.b expects
  // one line, so a white.g of 256 left over from the row before it would break the comparison.
  expect_edits(kCleanLayouts, edits, layout_lines);
}

}  // namespace
}  // namespace rpg::tools
