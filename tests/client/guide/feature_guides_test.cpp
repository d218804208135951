// The feature guides walked to their end through the new-function panel and the overlay's
// touches on a started client: the notes each shows in order, the state it ends in, and what its
// first step wrote.
#include <gtest/gtest.h>

#include <set>

#include "client/guide/feature_guides.h"
#include "client/guide/guide_panel.h"
#include "guide_fixture.h"

namespace rpg::test {
namespace {

using client::GuideMode;
using enum client::GuideMode;
using Lines = std::vector<std::string>;

class FeatureGuides : public GuideClient {
 protected:
  // Confirmed touches while the guide steps on; the notes shown from the start, and the state
  // the walk ends in.
  Lines walk() {
    for (int i = 0; i < 12 && mode() == funcGuide; ++i) client.touch_guide(true);
    Lines notes = shown_notes();
    raised();
    return notes;
  }
};

struct Walk {
  const char* key;
  double level;  // the level-up that previews it; 0: started as a queued guide
  Value flag;    // the new-function panel's condition flag
  Lines notes;
  GuideMode end;
  Value value_3;
};

TEST_F(FeatureGuides, EachGuideWalkedToItsEnd) {
  const Walk walks[] = {
      {"li_bao", 10, 1, {"点击开启礼包", "点击领取新人豪礼"}, funcGuideEndNul, 1},
      {"chong_wu", 11, 0, {"打开背包", "点击查看宠物蛋", "点击使用宠物蛋", "点击打开宠物界面", "点击让宠物出战"},
       funcGuideEnd, 38000},
      {"zhuang_bei_qiang_hua", 21, 1, {"打开装备功能界面", "点击选择装备", "点击进行强化"}, funcGuideEnd, 1},
      {"zhuang_bei_qiang_hua", 21, 0, {"打开装备功能界面"}, funcGuideEnd, 0},
      {"zhuang_bei_qiang_hua", 21, "x", {"打开装备功能界面"}, funcGuideEnd, {}},
      {"zhuang_bei_qiang_hua", 21, "1", {"打开装备功能界面", "点击选择装备", "点击进行强化"}, funcGuideEnd, 1},
      {"zhuang_bei_jian_ding", 31, 1, {"打开装备功能界面", "点击打开鉴定界面", "点击选择装备", "点击进行鉴定"},
       funcGuideEnd, 1},
      {"zhuang_bei_jian_ding", 31, 0, {"打开装备功能界面"}, funcGuideEnd, 0},
      {"hang_hui", 36, 1, {"点击查看行会"}, funcGuideEnd, 1},
      {"zhuang_bei_sheng_ji", 41, 1, {"打开装备功能界面", "点击打开升级界面", "点击选择装备", "预览装备升级"},
       funcGuideEnd, 1},
      {"zhuang_bei_sheng_ji", 41, 0, {"打开装备功能界面", "点击打开升级界面"}, funcGuideEnd, 0},
      {"hun_shi", 42, 0, {"点击打开背包", "点击打开魂石界面"}, funcGuideEnd, 1},
      {"huan_wu_qi_ling", 44, 1, {"打开装备功能界面", "点击打开启灵界面"}, funcGuideEnd, 38000},
      {"he_cheng", 46, 0, {"打开合成界面"}, funcGuideEnd, 1},
      {"shu_xing_zhuan_yi", 47, 1, {"打开装备功能界面", "点击打开转移界面"}, funcGuideEnd, 1},
      {"zhuan_sheng", 70, 1, {}, normal, {}},
      // Queued starts write the key first, so the guides whose first step writes nothing step on.
      {"ji_neng", 0, {}, {"点击开启技能", "点击查看技能"}, funcGuideEnd, {}},
      {"rong_yv", 0, {}, {"点击打开真元界面", "点击开启祝福"}, funcGuideEnd, 1},
      {"gong_ji_mo_shi", 0, {}, {"点击查看攻击模式"}, normal, 1},
      {"shi_tu", 0, {}, {"点击打开功能界面", "点击打开社交界面", "点击打开师徒界面"}, normal, {}},
      {"ban_lv", 0, {}, {"点击打开功能界面", "点击打开社交界面", "点击打开伴侣界面"}, normal, {}},
      {"mei_ri_hu_song", 0, {}, {"点击打开活动菜单", "点击打开每日活跃界面", "点击执行每日护送"}, normal, 38000},
  };
  for (const Walk& w : walks) {
    client::guide::hideAndReset(layer());
    raised();
    if (w.level > 0) {
      level_up(w.level);
      ASSERT_EQ(mode(), funcConfirm) << w.key;
      ASSERT_EQ(guide("value_1"), Value(w.key));
      client.close_new_function_panel(w.flag);
    } else {
      client::guide::showContinuesNewFuncGuide(layer(), w.key);
    }
    // The start is marked once, after step 1, and only where there is a step.
    size_t starts = 0;
    for (const auto& e : client.events()) starts += to_display(e.fields.source) == "guide:showNewFuncGuideStart";
    EXPECT_EQ(starts, w.notes.empty() ? 0u : 1u) << w.key;
    const Value value_3 = guide("value_3");
    EXPECT_EQ(walk(), w.notes) << w.key << " " << to_display(w.flag);
    EXPECT_EQ(mode(), w.end) << w.key << " " << to_display(w.flag);
    if (w.end != normal) {
      EXPECT_EQ(value_3, w.value_3) << w.key << " " << to_display(w.flag);
    }
  }
}

TEST_F(FeatureGuides, TheFirstStepsWithoutValuesEndAtTheNextTouchWhenStartedFromThePanel) {
  for (const char* key : {"ji_neng", "shi_tu", "ban_lv"}) {
    client::guide::showNewFuncPre(layer(), key);
    client.close_new_function_panel(1);
    EXPECT_EQ(mode(), funcGuide) << key;
    EXPECT_TRUE(guide("value_1").is_nil()) << key;
    raised();
    client.touch_guide(true);
    EXPECT_EQ(raised(), Lines{std::string(kHide)}) << key;
    EXPECT_EQ(mode(), normal) << key;
  }
}

TEST_F(FeatureGuides, TheLastTouchOfTheSkillGuideClosesTheNewFunctionPanel) {
  event("ui_close", {.source = "LearnSkill"});
  EXPECT_EQ(guide("value_1"), Value("skill_prop"));
  EXPECT_EQ(walk(), (Lines{"点击角色头像", "点击打开技能页面", "点击选择技能", "点击加入技能", "点击打开道具",
                           "点击选择快捷栏", "点击选择物品", "点击替换物品"}));
  EXPECT_EQ(mode(), funcGuideEndNul);
  client.touch_guide(false);  // not accepted: the step stays
  EXPECT_EQ(mode(), funcGuideEndNul);
  raised();
  client.touch_guide(true);
  EXPECT_EQ(raised(), (Lines{std::string(kHide), "ui_close guide:nextFunction GameUI NewFunctionPanel"}));
  EXPECT_EQ(mode(), normal);
}

TEST_F(FeatureGuides, AStepAgainstItsRowAndTheStepCount) {
  // The pet guide's first step is the only one of type 11, and step 3 points down.
  level_up(11);
  client.close_new_function_panel(1);
  const Table* drawn = client.guide_panel().table_ptr();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->get("guide_type"), Value(11));
  EXPECT_EQ(drawn->get("function_area_x"), Value(1165));
  EXPECT_EQ(drawn->get("arrow_board_w"), Value(140));
  EXPECT_EQ(drawn->get("value_2"), Value(1));
  client.touch_guide(true);
  client.touch_guide(true);
  drawn = client.guide_panel().table_ptr();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->get("value_2"), Value(3));
  const double row[] = {532, 17, 84, 42, 2, 160, 60, 576, 127, 10};
  const char* keys[] = {"function_area_x", "function_area_y", "function_area_w", "function_area_h", "arrow_direction",
                        "arrow_board_w",   "arrow_board_h",   "arrow_board_x",   "arrow_board_y",   "guide_type"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(drawn->get(keys[i]), Value(row[i])) << keys[i];
}

TEST_F(FeatureGuides, AStepCountThatIsNoWholeNumberOrAClosedPanelWithoutAKeyResets) {
  for (const Value& count : {Value(1.5), Value("1"), Value(-1)}) {
    client::guide::showContinuesNewFuncGuide(layer(), "chong_wu");
    client::guide::setGuideData(layer(), "value_2", count);
    raised();
    client.touch_guide(true);
    EXPECT_EQ(raised(), Lines{std::string(kHide)}) << to_display(count);
    EXPECT_EQ(mode(), normal);
  }
  client::guide::showNewFuncPre(layer(), "li_bao");
  raised();
  event("ui_close", {.source = "NewFunctionPanel::close", .value_1 = 0});
  EXPECT_EQ(raised(), (Lines{std::string(kHide), std::string(kHide)}));
  EXPECT_EQ(mode(), normal);
}

TEST_F(FeatureGuides, TheFeatureTableHoldsEveryKeyOnce) {
  std::set<std::string_view> keys;
  for (const auto& g : client::guide::showNewFuncGuide()) EXPECT_TRUE(keys.insert(g.key).second) << g.key;
  EXPECT_EQ(keys.size(), 18u);
}

}  // namespace
}  // namespace rpg::test
