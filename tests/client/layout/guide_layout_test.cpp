// The guide's layout texts as shipped, read by name as the native panels read them.
#include <gtest/gtest.h>

#include <string>

#include "client/access/started_client.h"

namespace rpg {
namespace {

using GuideLayout = test::StartedClient;

// The rows compare complete texts, punctuation and markup included, so a change to a single
// character of a caption fails. In pet_reborn_notice the line feed stands between two separately
// bracketed pieces.
TEST_F(GuideLayout, NumbersAndCaptions) {
  const test::CallCase cases[] = {
      {"get_layout_int", {"guide", "nextFunctionDetailFontSize"}, {18}},
      {"get_layout_int", {"guide", "maillist"}, {400}},
      {"get_layout_int", {"guide", "PetHeadItemCnt"}, {3}},
      {"get_layout_string", {"guide", "nextFunctionTitle"}, {"新功能预告"}},
      {"get_layout_string", {"guide", "nextFunctionDesc"}, {"即将开放新功能："}},
      {"get_layout_string", {"guide", "newGiftTitle"}, {"系统礼包"}},
      {"get_layout_string", {"guide", "newGiftDesc"}, {"恭喜您获得新的礼包奖励！"}},
      {"get_layout_string", {"guide", "hollowTitle"}, {"物品找回"}},
      {"get_layout_string", {"guide", "hollowDesc"}, {"虚空物品找回！"}},
      {"get_layout_string", {"guide", "trackTitle"}, {"追踪结果"}},
      {"get_layout_string", {"guide", "trackTitle0"}, {"追踪人物:"}},
      {"get_layout_string", {"guide", "trackTitle1"}, {"所在区域为:"}},
      {"get_layout_string", {"guide", "trackTitle2"}, {"坐标轴X:"}},
      {"get_layout_string", {"guide", "trackTitle3"}, {"坐标轴Y:"}},
      {"get_layout_string", {"guide", "mailTitle"}, {"系统邮件"}},
      {"get_layout_string", {"guide", "newItemUseTitle"}, {"物品使用"}},
      {"get_layout_string", {"guide", "newItemUseDesc"}, {"恭喜您有新的物品可以使用！"}},
      {"get_layout_string", {"guide", "pet_reborn_notice"}, {"[r注意：进阶属性和极品属性不会被获得]\n[r被吞噬宠物会消失]"}},
      {"get_layout_string", {"guide", "pet_has_no"}, {"没有可被吞噬的宠物！"}},
  };
  expect_calls(cases);
}

TEST_F(GuideLayout, EachAnnouncementNamesItsLevelAndItsTitleInRed) {
  struct Announcement {
    const char* key;
    // The exact start of the text: a level for most rows, but the first rebirth for
    // zhuan_sheng_duan_zao.
    const char* opens;
    // The bare title; the check below adds the "[r" and "]" around it.
    const char* title;
  };
  const Announcement all[] = {
      {"chong_wu", "11级", "宠物系统"},       {"zhuang_bei_qiang_hua", "21级", "装备强化"},
      {"rong_yv", "27级", "真元系统"},        {"gong_ji_mo_shi", "40级", "攻击模式"},
      {"zhuang_bei_jian_ding", "31级", "装备鉴定"}, {"shi_tu", "34级", "师徒系统"},
      {"hang_hui", "36级", "宗门系统"},       {"ban_lv", "36级", "结婚系统"},
      {"zhuang_bei_sheng_ji", "40级", "装备升级"}, {"hun_shi", "42级", "魂石系统"},
      {"huan_wu_qi_ling", "44级", "装备启灵"}, {"he_cheng", "46级", "合成系统"},
      {"shu_xing_zhuan_yi", "47级", "属性转移"}, {"zhuan_sheng", "70级", "转生系统"},
      {"zhuan_sheng_duan_zao", "第一次转生", "转生锻造"},
  };
  for (const Announcement& a : all) {
    const std::vector<Value> got = call("get_layout_string", {"guide", a.key});
    // Stops before got[0] is read if the call answers with anything but one value.
    ASSERT_EQ(got.size(), 1u);
    const std::string text(got[0].as_string());
    // rfind with position 0 can match only at the start, so this is a prefix test: "11级" further
    // along the text would not pass.
    EXPECT_EQ(text.rfind(a.opens, 0), 0u) << a.key;
    // For chong_wu this looks for "[r宠物系统]". The closing bracket must follow the title directly,
    // so a longer marked phrase doesn't count.
    EXPECT_NE(text.find(std::string("[r") + a.title + "]"), std::string::npos) << a.key;
    const bool broken = text.find('\n') != std::string::npos;
    // Comparing two booleans checks both directions: gong_ji_mo_shi must have no line feed and
    // every other text must have one. The key is wrapped in std::string because comparing two char
    // pointers would compare addresses.
    EXPECT_EQ(broken, std::string(a.key) != "gong_ji_mo_shi") << a.key;
    // Likewise, shi_tu must contain "[y" and no other announcement may.
    EXPECT_EQ(text.find("[y") != std::string::npos, std::string(a.key) == "shi_tu") << a.key;
  }
}

}  // namespace
}  // namespace rpg
