// The screen layouts and the caption table as shipped, read by name on a started client as the
// native screens read them: each entry's values in the accessor's order, defaults where the
// content leaves a field out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"
#include "rpglayer/commands.h"

namespace rpg {
namespace {

using ScreenLayouts = test::StartedClient;
using Values = std::vector<Value>;


// A label's thirteen values from the ones a case names; the rest keep their defaults.
struct Label {
  // Designated initializers must follow this declaration order, so a case writes .size before
  // .align and .r before .ay. Label{.text = "0%", .font = "Arial", .size = 20, .r = 0, .b = 0}
  // stands for {"0%", "Arial", 20, 1, 0, 0, 0, 255, 0, 0.5, 0.5, 0, 0}, a green centred text.
  Value text = "", font = "", size = 0, align = 1, w = 0, h = 0, r = 255, g = 255, b = 255, ax = 0.5, ay = 0.5,
        x = 0, y = 0;
  // The conversion lets a Label stand where a case expects a list of values. The order here is the
  // order in which get_layout_label answers, so a change to one has to be made to the other.
  operator std::vector<Value>() const { return {text, font, size, align, w, h, r, g, b, ax, ay, x, y}; }
};
// An image button's nine values.
Values img(Value norm, Value sel = "") { return {norm, sel, "", 0, 0, 0.5, 0.5, 0, 0}; }
// A sprite's seven values.
Values sprite(Value path, Value x = 0, Value y = 0) { return {path, 0, 0, 0.5, 0.5, x, y}; }

// Checks the texts and numbers of the two modules with a table of calls, then walks the channels
// one by one for the totals that a table of single entries cannot show.
TEST_F(ScreenLayouts, LoginAndLoading) {
  const test::CallCase cases[] = {
      {"get_layout_string", {"loading", "updateScript"}, {"正在数据更新: "}},
      {"get_layout_string", {"loading", "updatePatchFailed"}, {"更新失败，请重新启动游戏。"}},
      {"get_layout_label", {"loading", "percentNote"}, Label{.text = "0%", .font = "Arial", .size = 20, .r = 0, .b = 0}},
      {"get_layout_int", {"loading", "tipsNoteFontSize"}, {20}},
      {"get_layout_sprite", {"loading", "progressBoard"}, sprite("data-a/ui/unplist/bg_progress_board.png")},
      {"get_layout_string", {"login", "loginfailed"}, {"登入失败！"}},
      {"get_layout_string", {"login", "exitGameContent"}, {"你真的要退出游戏吗?"}},
      {"get_layout_string", {"login", "waitInQueueStr"}, {"服务器已满, 你前面还有%d位玩家, 请耐心等待!!!"}},
      {"get_layout_string", {"login", "currentChoseserver"}, {"当前选择服: "}},
      {"get_layout_int", {"login", "ac_loginPlatform"}, {4}},
      {"get_layout_float", {"login", "roleItem0"}, {0.7}},
      {"get_layout_float", {"login", "roleItem1"}, {1}},
      {"get_layout_int", {"login", "createRoleCnt"}, {6}},
      {"get_layout_string", {"login", "delRoleNote"}, {"正在删除角色..."}},
      // the three update dialogs share their text; only the data update has its own title
      {"get_layout_string", {"login", "strongUpdateContent"}, {"检测到新版本，请更新！"}},
      {"get_layout_string", {"login", "scriptUpdateContent"}, {"检测到新版本，请更新！"}},
      {"get_layout_string", {"login", "optionalUpdateContent"}, {"检测到新版本，请更新！"}},
      {"get_layout_string", {"login", "strongUpdateTitle"}, {"游戏更新"}},
      {"get_layout_string", {"login", "optionalUpdateTitle"}, {"游戏更新"}},
      {"get_layout_string", {"login", "scriptUpdateTitle"}, {"数据更新"}},
      // a channel of the platform has its ids, uadid and usite 0; one without has none
      {"get_layout_int", {"login", "uadid_1"}, {0}},
      {"get_layout_int", {"login", "usite_12"}, {0}},
      {"get_layout_int", {"login", "uaid_13"}, {0}},
      {"get_layout_int", {"login", "uwid_13"}, {0}},
      {"get_layout_string", {"login", "channelLogo20"}, {""}},
      {"get_layout_string", {"login", "channelLogo0"}, {""}},
  };
  expect_calls(cases);
  // Nineteen channels with a logo, three pairs sharing one image; twelve with both account ids.
  std::vector<std::string> logos;
  int with_ids = 0;
  // The table above expects an empty logo for channels 0 and 20, the neighbours on both sides, so
  // 1 to 19 is the full run and not a part of it.
  for (int c = 1; c <= 19; ++c) {
    const Values logo = call("get_layout_string", {"login", "channelLogo" + std::to_string(c)});
    // The type is tested before the text is read, and a failure ends the test here because the
    // next line needs a string. The channel number is printed to tell the rounds apart.
    ASSERT_TRUE(logo[0].is_string() && !logo[0].as_string().empty()) << c;
    logos.emplace_back(logo[0].as_string());
    const Value uaid = call("get_layout_int", {"login", "uaid_" + std::to_string(c)})[0];
    const Value uwid = call("get_layout_int", {"login", "uwid_" + std::to_string(c)})[0];
    // Both sides are reduced to "has a real id" before the comparison: an integer other than 0. A
    // channel may have both ids or neither; channel 13 has 0 for both and passes, while one id
    // without the other fails.
    EXPECT_EQ(uaid.is_integer() && uaid != Value(0), uwid.is_integer() && uwid != Value(0)) << c;
    // The condition adds 1 or 0. Counting uaid alone is enough, since the line above demands that
    // uwid agrees with it.
    with_ids += uaid.is_integer() && uaid != Value(0);
  }
  // std::unique drops a repeat only when it stands next to its equal, so the list has to be sorted
  // before distinct logos can be counted.
  std::sort(logos.begin(), logos.end());
  // std::unique returns the end of the distinct part and leaves the vector's size alone, hence the
  // subtraction. Nineteen logos less one for each of the three shared pairs gives 16.
  EXPECT_EQ(std::unique(logos.begin(), logos.end()) - logos.begin(), 16);
  EXPECT_EQ(with_ids, 12);
}

TEST_F(ScreenLayouts, MainScreenMapQuestAndTeam) {
  // This entry serves as the expected value for two others in the table, the map's npcTeleport and
  // the task module's teleport. The three are tied to each other, so a new image given to all of
  // them needs no change here.
  const Values shoes = call("get_layout_menu_item_img", {"map", "mapTeleport"});
  // Without this check three missing entries would all read as the same defaults and the
  // comparisons in the table would pass on nothing.
  ASSERT_TRUE(shoes[0].is_string() && !shoes[0].as_string().empty());
  const test::CallCase cases[] = {
      {"get_layout_combo_box", {"main_ui", "pkMode"}, {"btn_n4.png", "btn_n4_sel.png", "", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
      {"get_layout_float", {"main_ui", "miniChatDelayTime"}, {180}},
      {"get_layout_label", {"main_ui", "headPanelHP"}, Label{.text = "0/1", .size = 12}},
      {"get_layout_label", {"main_ui", "bossLife"}, Label{.size = 16}},
      {"get_layout_label", {"main_ui", "marketPost"},
       Label{.text = "只要998！只要998！无需卖肾抱回家!", .size = 14, .align = 0, .w = 120, .h = 40}},
      {"get_layout_label", {"main_ui", "accountinfo_shiwanmm"}, Label{.text = "密码："}},
      // a channel without the switches shows neither button
      {"get_layout_int", {"main_ui", "showAccountManagementBtn19"}, {0}},
      {"get_layout_int", {"main_ui", "showBBSBtn19"}, {0}},
      {"get_layout_menu_item_label_image", {"map", "npcList"},
       {"", "", "", "NPC列表", "", 16, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_img", {"map", "npcTeleport"}, shoes},
      {"get_layout_menu_item_img", {"task", "teleport"}, shoes},
      {"get_layout_size", {"map", "npcSubMenu"}, {160, 61}},
      {"get_layout_string", {"map", "mimiMapPathHead"}, {"data-a/minimap/mini_"}},
      {"get_layout_string", {"map", "mimiMapPathDefault"}, {"data-a/minimap/mini_v103.jpg"}},
      {"get_layout_sprite", {"map", "purpleSign"}, sprite("label_xianshi_zise.png")},
      // a portal name holds font, size and anchor only
      {"get_layout_label", {"map", "portalName"}, Label{.font = "Arial", .size = 14, .ay = 0}},
      {"get_layout_label", {"map", "portalBigName"}, Label{.font = "Arial", .size = 20, .ay = 0}},
      {"get_layout_label", {"map", "bossName"}, Label{.size = 13, .b = 0, .ay = 0}},
      {"get_layout_float", {"map", "myAnimScale"}, {0.7}},
      {"get_layout_menu_item_img", {"task", "currentTask"},
       img("btn_renwui_yijierenwu.png", "btn_renwui_yijierenwu_sel.png")},
      {"get_layout_label", {"task", "teleportNote"}, Label{.text = "传送飞鞋", .size = 18, .ay = 1}},
      {"get_layout_color", {"task", "desc0"}, {255, 255, 255}},
      {"get_layout_color", {"task", "desc2"}, {255, 255, 0}},
      {"get_layout_sprite", {"task", "questDoing"}, sprite("bg_npc_wenhao02.png", 0, 170)},
      {"get_layout_string", {"team", "teamLeader"}, {"【队】"}},
      // a stored anchor 0 stays 0
      {"get_layout_label", {"team", "memberName"}, Label{.size = 20, .b = 0, .ax = 0, .ay = 0.5}},
      {"get_layout_menu_item_img", {"team", "exitTeam"}, img("btn_n3_tuichu02.png")},
  };
  expect_calls(cases);
  // exactly three channels show the account-management button, one the forum button
  int account = 0, forum = 0;
  // The range starts at 0 and runs well past the nineteen channels with a logo, so a switch set
  // for a channel outside that run would also raise the totals.
  for (int c = 0; c <= 40; ++c) {
    // Only a stored 1 counts as shown. The comparison gives true or false, which adds 1 or 0;
    // channel 19, expected to read 0 in the table, adds nothing.
    account += call("get_layout_int", {"main_ui", "showAccountManagementBtn" + std::to_string(c)})[0] == Value(1);
    forum += call("get_layout_int", {"main_ui", "showBBSBtn" + std::to_string(c)})[0] == Value(1);
  }
  EXPECT_EQ(account, 3);
  EXPECT_EQ(forum, 1);
}

// The key appstore_rechargeid0 is asked for twice to show that the accessor chooses the section:
// the int accessor hands back the stored text "gold_6" without converting it, while the string
// accessor finds nothing under that key and answers an empty text.
TEST_F(ScreenLayouts, GuildSocialAndVip) {
  const test::CallCase cases[] = {
      {"get_layout_int", {"guild", "bdShenShouBianKuangInterval"}, {85}},
      {"get_layout_int", {"guild", "bdTanXianReduces"}, {217}},
      {"get_layout_int", {"guild", "bdGuangHuanPerPage"}, {6}},
      {"get_layout_string", {"guild", "gczNotOpen"}, {"明日20:00至21:00"}},
      {"get_layout_string", {"guild", "guildTanXianText"},
       {"每次消耗10点宗门贡献获得一次抽奖的机会\n每次刷新有一定几率刷出极品物品"}},
      {"get_layout_string", {"guild", "vipText"}, {"【VIP】"}},
      {"get_layout_label", {"social", "titleHaoyou"}, Label{.text = "好   友"}},
      {"get_layout_label", {"social", "titleHeimingdan"}, Label{.text = "黑名单"}},
      {"get_layout_int", {"social", "rightBtnCoupleCnt"}, {3}},
      {"get_layout_edit_box", {"social", "addFriendInput"},
       {"g_picture_3.png", 30, "", "", 18, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_label", {"social", "addFriendError"}, Label{.size = 16, .g = 0, .b = 0}},
      {"get_layout_label", {"social", "addCoupleConfirm1"}, Label{.text = "%s想你求婚，是否接受他的求婚?"}},
      {"get_layout_int", {"vip", "rechargeValue8"}, {5000}},
      {"get_layout_int", {"vip", "rechargeValueCnt"}, {9}},
      {"get_layout_int", {"vip", "rechargeValueCnt_19"}, {0}},  // the general count applies
      {"get_layout_int", {"vip", "goldPerYuan"}, {500}},
      {"get_layout_int", {"vip", "appstore_rechargeValueCnt"}, {9}},
      // a product id is a text in the int section
      {"get_layout_int", {"vip", "appstore_rechargeid0"}, {"gold_6"}},
      {"get_layout_string", {"vip", "appstore_rechargeid0"}, {""}},
      {"get_layout_label", {"vip", "vipPanelTopLabel2"}, Label{.text = "亲爱的玩家，您现在还不是尊贵的VIP会员"}},
      {"get_layout_float", {"vip", "vipPanelFullPercent"}, {100}},
      {"get_layout_float", {"vip", "vipPanelScaleNum"}, {0.6}},
  };
  expect_calls(cases);

  // The proposal speech: eight spaces first, one %s near its end, in a 312 by 100 box.
  const Values speech = call("get_layout_label", {"social", "addCoupleConfirm0"});
  // A missing label would still answer thirteen values, so the checks below start with the type of
  // the first one before its text is taken.
  ASSERT_TRUE(speech[0].is_string());
  const std::string text(speech[0].as_string());
  // rfind with position 0 can match at index 0 alone, which makes it a test of how the text starts
  // and spares a search through the rest.
  EXPECT_EQ(text.rfind("        ", 0), 0u);
  // Index 8 is the first byte after the eight spaces. Together with the line above it fixes the
  // indent at exactly eight, so a ninth space fails.
  EXPECT_NE(text[8], ' ');
  // The first and the last occurrence at the same index mean that there is no second placeholder
  // to be filled.
  EXPECT_EQ(text.find("%s"), text.rfind("%s"));
  // Positions and size count bytes, not characters, and a Chinese character takes three bytes in
  // UTF-8. For a text of 400 bytes the index would have to be above 300.
  EXPECT_GT(text.find("%s"), text.size() * 3 / 4);
  // The range is half open and covers indices 1 to 5: font, size, align, w and h. The extra
  // parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ((Values(speech.begin() + 1, speech.begin() + 6)), (Values{"", 15, 0, 312, 100}));

  // Nine ascending app store amounts, each with a product id.
  for (int a = 0; a < 9; ++a) {
    // The amount has to be an integer before it is compared as a number. The ASSERT also vouches
    // for the next round, which reads this same entry again as its predecessor.
    const Value amount = call("get_layout_int", {"vip", "appstore_rechargeValue" + std::to_string(a)})[0];
    ASSERT_TRUE(amount.is_integer()) << a;
    // Amount 0 has no predecessor. From 1 on the comparison is strict, so two equal neighbouring
    // amounts fail as well as a falling pair.
    if (a > 0) {
      EXPECT_GT(amount.as_number(), call("get_layout_int", {"vip", "appstore_rechargeValue" + std::to_string(a - 1)})[0].as_number());
    }
    // The id is read through the int accessor because it is stored in that section, as the table
    // above shows for the first one.
    const Value id = call("get_layout_int", {"vip", "appstore_rechargeid" + std::to_string(a)})[0];
    EXPECT_TRUE(id.is_string() && !id.as_string().empty()) << a;
  }
}

// Several keys repeat on purpose. "dark" exists in the design module and reads as 0, 0, 0 in the
// common one, so modules do not fall back to each other; "normal" is both a combo box and a label
// of the common module, held apart by section.
TEST_F(ScreenLayouts, SharedElements) {
  const test::CallCase cases[] = {
      {"get_layout_color", {"common", "brown"}, {115, 67, 19}},
      {"get_layout_color", {"common", "gold"}, {255, 200, 100}},
      {"get_layout_color", {"design", "dark"}, {80, 80, 80}},
      {"get_layout_color", {"common", "dark"}, {0, 0, 0}},  // an absent colour
      // black is stored, not left to the 255 default
      {"get_layout_combo_box", {"common", "normal"},
       {"g_combo_1.png", "g_combo_1.png", "g_combo_0.png", "Arial", 18, 0, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_label", {"common", "normal"}, Label{.font = "Arial", .size = 18}},
      {"get_layout_label", {"common", "guildName"}, Label{.font = "Arial", .size = 18, .r = 0, .b = 0, .ay = 0}},
      {"get_layout_label", {"common", "headNames"}, Label{.font = "Arial", .size = 16, .r = 242, .g = 108, .b = 79}},
      {"get_layout_label", {"common", "topmoney"}, Label{.text = "0", .font = "Arial", .size = 20, .r = 170, .g = 175, .b = 180}},
      {"get_layout_label", {"common", "floatContent"}, Label{.font = "Arial", .size = 18, .align = 0, .w = 320, .h = 100}},
      {"get_layout_label", {"common", "noteBigPanelDesc"}, Label{.font = "Arial", .size = 20, .r = 0, .b = 0}},
      {"get_layout_int", {"common", "myRoleOy"}, {-56}},
      {"get_layout_float", {"common", "itemIconScale"}, {0.62}},
      {"get_layout_scale_sprite", {"design", "huise"}, {"btn_n1_03_huise.png", 149, 43, 0.5, 0.5, 0, 0}},
      {"get_layout_scale_sprite", {"design", "rim_chenghaolist"}, {"rim_chenghaokuang.png", 153, 43, 0.5, 0.5, 0, 0}},
      // the wear button's w and h are not among an image button's values
      {"get_layout_menu_item_img", {"design", "peidaibtn"}, img("btn_n1_01_.png", "btn_n1_01_sel.png")},
      // an empty section of the design module reads as missing
      {"get_layout_check_box", {"design", "norm"}, {"", "", "", "", "", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
  };
  expect_calls(cases);
  // The accessors answer defaults for an absent section as well as for an absent key, so they
  // cannot tell which sections exist. The module's table is therefore looked at directly.
  const Table& design = env().get("layout_design").as_table();
  // The count and the loop below work together: the loop finds a missing or renamed section, the
  // count finds an extra one. Sixteen names are listed, so a new section has to be added in both
  // places.
  EXPECT_EQ(design.size(), 16u);
  for (const char* section : {"int", "float", "str", "point", "size", "color", "rect", "sprite", "menuItemImg",
                              "menuItemFont", "label", "scaleSprite", "editBox", "menuItemLabelImg", "checkBox",
                              "comboBox"})
    EXPECT_TRUE(design.get(section).is_table()) << section;
}

// Keys are plain texts compared in full. The dot in "buffpanel_border.w" belongs to the key and is
// no path into a nested table, and the values may be numbers or texts side by side.
TEST_F(ScreenLayouts, TheCaptionTableIsReadByKeyAsWritten) {
  const Table& layout = env().get("layout").as_table();
  const struct {
    const char* key;
    Value value;
  } cases[] = {
      {"buffpanel_border.w", 210}, {"buffpanel_desc.h", 0},     {"交易等级", 50},
      {"白须老人", 133},           {"财神闯关金币奖励数量", 38888}, {"飞鞋", 40046},
      {"战神结晶", 40015},         {"10级完美强化符", 40127},      {"jipinfumofu_id", 40150},
      {"MaxHouseBagSlot", 360},    {"appstore_rechargeVerifyURL", ""},
      {"BagCell_text3", "需要%d个背包扩展符或%d元宝"},
  };
  for (const auto& c : cases) EXPECT_EQ(layout.get(c.key), c.value) << c.key;
  // The spelling with an underscore must stay absent, which shows that no key was rewritten on the
  // way from the content to the table.
  EXPECT_FALSE(layout.has("buffpanel_border_w"));
  // The caption table is no layout module: the accessors do not reach it.
  EXPECT_EQ(call("get_layout_int", {"", "交易等级"}), (Values{0}));
  // The board game's help: four numbered lines.
  const Value help = layout.get("Emigrated_ReadMe");
  ASSERT_TRUE(help.is_string());
  const std::string text(help.as_string());
  // Three line breaks make four lines as long as the text does not end in one. The markers below
  // carry the break in front of them, so lines two to four must each start with their number.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  for (const char* n : {"[y1.]", "\n[y2.]", "\n[y3.]", "\n[y4.]"}) EXPECT_NE(text.find(n), std::string::npos) << n;
}

TEST_F(ScreenLayouts, AReloadReplacesTheCaptionsAndTheModules) {
  // The value is taken before the edits and the reload, so that it still refers to the old table
  // once the global name has a new one.
  const Value before = env().get("layout");
  // The edits cover a changed value, an added key and a removed key, over both the caption table
  // and a layout module. A reload that merged into the old tables would leave the added keys
  // behind.
  apply("layout['飞鞋'] = 1\nlayout.added = 'run time'\nlayout_vip.int.goldPerYuan = nil\nlayout_vip.int.added = 3");
  // Shows that the removal took effect and reads as the default 0. Without this the 500 expected
  // after the reload could be a value that was not touched at all.
  EXPECT_EQ(call("get_layout_int", {"vip", "goldPerYuan"}), (Values{0}));
  client::reload_client_data(client.layer());
  // The table is fetched anew after the reload; a reference taken earlier would still lead to the
  // edited one.
  const Table& layout = env().get("layout").as_table();
  // Back at the content's own number, while the old table checked below keeps the 1 written at run
  // time.
  EXPECT_EQ(layout.get("飞鞋"), Value(40046));
  EXPECT_FALSE(layout.has("added"));
  EXPECT_EQ(before.as_table().get("飞鞋"), Value(1));  // a holder of the old table keeps it
  // The same for the module: the removed key has returned and the key added at run time is gone
  // and reads as 0.
  EXPECT_EQ(call("get_layout_int", {"vip", "goldPerYuan"}), (Values{500}));
  EXPECT_EQ(call("get_layout_int", {"vip", "added"}), (Values{0}));
}

// Goes through the command instead of the started client, with the content path and the call's
// words as arguments. The label's output opens with an empty line because its text is empty;
// thirteen values give thirteen lines.
TEST(LayoutClientCall, PrintsAnEntrysValuesOnePerLine) {
  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"get_layout_label", "map", "portalName"}, "\nArial\n14\n1\n0\n0\n255\n255\n255\n0.5\n0\n0\n0\n"},
      {{"get_layout_size", "map", "npcSubMenu"}, "160\n61\n"},
      {{"get_layout_int", "vip", "appstore_rechargeid1"}, "gold_12\n"},
      {{"get_layout_color", "nowhere", "red"}, "0\n0\n0\n"},
      {{"get_layout_string", "login", "noSuchKey"}, "\n"},
  };
  for (const auto& c : cases) {
    // New streams for each case, so the text compared below belongs to a single call.
    std::ostringstream out, err;
    // An unknown module or key is no failure of the command: "nowhere" and "noSuchKey" print the
    // accessor's defaults, return 0 and leave the error stream empty.
    EXPECT_EQ(app::cmd_client_call({RPG_TEST_CONTENT, c.args}, out, err), 0) << c.args[0];
    EXPECT_EQ(out.str(), c.out) << c.args[0] << " " << c.args[2];
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace rpg
