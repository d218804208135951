/*
 * Drives the step-by-step guides that point a new player at one screen element after another. Each
 * guide is a constant list of steps, and a step pairs a screen to draw with the state that follows
 * it. Progress lives in the guide data: `value_1` holds the guide's key and `value_2` the number
 * of the step shown, counted from 1. showNewFuncGuideStart shows the first step, and each step_on
 * call reads both values back and shows the next, or resets when there is none. The layer's
 * guide_mode is set after each drawn step.
 */
#include "client/guide/feature_guides.h"

#include "client/store/hand_off.h"
#include "core/whole.h"

namespace rpg::client::guide {

namespace {

using enum Next;
// Short names for the two arrow kinds, to keep the rows below on one line each.
constexpr int B = kArrowBlack, T = kArrowNormalTime;

// The order of the rows is the order of the steps, and the array's length is what step_on checks
// against, so a row can be added or removed without changing a count elsewhere.
constexpr Step kJiNeng[] = {
    {{608, 440, 50, 30, kRight, 120, 60, 490, 447, "点击开启技能", B}, funcGuide},
    {{495, 301, 294, 78, kRight, 120, 60, 370, 340, "点击查看技能", B}, funcGuideEnd},
};
constexpr Step kSkillProp[] = {
    {{0, 636, 117, 114, kLeft, 120, 60, 210, 693, "点击角色头像", B}, funcGuide},
    {{1209, 291, 78, 88, kRight, 160, 60, 1089, 335, "点击打开技能页面", B}, funcGuide},
    {{786, 420, 90, 90, kRight, 160, 60, 666, 465, "点击选择技能", B}, funcGuide},
    {{549, 256, 80, 40, kRight, 160, 60, 429, 276, "点击加入技能", B}, funcGuide},
    {{30, 575, 89, 48, kLeft, 160, 60, 240, 599, "点击打开道具", B}, funcGuide},
    {{115, 402, 90, 90, kLeft, 160, 60, 325, 447, "点击选择快捷栏", B}, funcGuide},
    {{761, 479, 80, 80, kUp, 160, 60, 801, 400, "点击选择物品", B}, funcGuide},
    {{601, 409, 80, 40, kUp, 160, 60, 641, 330, "点击替换物品", B}, funcGuideEndNul},
};
constexpr Step kLiBao[] = {
    {{387, 682, 70, 60, kUp, 160, 60, 422, 602, "点击开启礼包", B}, funcGuide},
    {{602, 245, 130, 44, kRight, 160, 60, 470, 267, "点击领取新人豪礼", B}, funcGuideEndNul},
};
constexpr Step kChongWu[] = {
    {{1165, 385, 70, 70, kRight, 140, 60, 1045, 420, "打开背包", kPetFirst}, funcGuide},
    {{759, 490, 80, 80, kRight, 140, 60, 639, 530, "点击查看宠物蛋", B}, funcGuide},
    {{532, 17, 84, 42, kDown, 160, 60, 576, 127, "点击使用宠物蛋", B}, funcGuide},
    {{1210, 209, 70, 84, kRight, 140, 60, 1090, 251, "点击打开宠物界面", B}, funcGuide},
    {{28, 572, 93, 52, kLeft, 140, 60, 238, 598, "点击让宠物出战", B}, funcGuideEnd},
};
// After the first step `condition` lets the stored `value_3` decide: 1 goes on as funcGuide,
// anything else gives funcGuideEnd.
constexpr Step kQiangHua[] = {
    {{1166, 203, 66, 74, kRight, 160, 60, 1036, 240, "打开装备功能界面", B}, condition},
    {{73, 482, 80, 80, kUp, 120, 60, 113, 402, "点击选择装备", B}, funcGuide},
    {{958, 241, 173, 58, kRight, 120, 60, 838, 270, "点击进行强化", B}, funcGuideEnd},
};
constexpr Step kRongYv[] = {
    {{10, 175, 70, 52, kLeft, 160, 60, 220, 201, "点击打开真元界面", B}, funcGuide},
    {{290, 10, 78, 40, kDown, 120, 60, 329, 120, "点击开启祝福", B}, funcGuideEnd},
};
// The only row leaves funcGuide in force, not an end state; a following step_on finds no second
// step and resets the guide.
constexpr Step kGongJiMoShi[] = {
    {{214, 425, 44, 44, kUp, 160, 60, 323, 365, "点击查看攻击模式", T}, funcGuide},
};
constexpr Step kJianDing[] = {
    {{1166, 203, 66, 74, kRight, 160, 60, 1036, 240, "打开装备功能界面", B}, condition},
    {{1175, 468, 101, 85, kRight, 160, 60, 1055, 511, "点击打开鉴定界面", B}, funcGuide},
    {{73, 482, 80, 80, kUp, 120, 60, 113, 408, "点击选择装备", B}, funcGuide},
    {{958, 241, 173, 58, kRight, 120, 60, 838, 270, "点击进行鉴定", B}, funcGuideEnd},
};
constexpr Step kShiTu[] = {
    {{0, 406, 88, 74, kLeft, 160, 60, 210, 443, "点击打开功能界面", T}, funcGuide},
    {{10, 115, 70, 52, kLeft, 160, 60, 220, 141, "点击打开社交界面", T}, funcGuide},
    {{20, 267, 85, 38, kLeft, 160, 60, 230, 285, "点击打开师徒界面", T}, funcGuide},
};
constexpr Step kHangHui[] = {
    {{487, 85, 50, 50, kDown, 160, 60, 512, 195, "点击查看行会", B}, funcGuideEnd},
};
constexpr Step kHuSong[] = {
    {{470, 420, 60, 58, kUp, 160, 60, 500, 360, "点击打开活动菜单", T}, funcGuide},
    {{482, 334, 74, 52, kUp, 160, 60, 520, 254, "点击打开每日活跃界面", T}, funcGuide},
    {{223, 130, 130, 32, kDown, 160, 60, 270, 140, "点击执行每日护送", T}, funcGuide},
};
constexpr Step kBanLv[] = {
    {{0, 406, 88, 74, kLeft, 160, 60, 210, 443, "点击打开功能界面", T}, funcGuide},
    {{10, 115, 70, 52, kLeft, 160, 60, 220, 141, "点击打开社交界面", T}, funcGuide},
    {{20, 172, 85, 38, kLeft, 160, 60, 230, 190, "点击打开伴侣界面", T}, funcGuide},
};
// Here the choice by `value_3` comes after the second step, not the first as in the other two
// guides that have one.
constexpr Step kShengJi[] = {
    {{1166, 203, 66, 74, kRight, 160, 60, 1036, 240, "打开装备功能界面", B}, funcGuide},
    {{1175, 383, 101, 85, kRight, 160, 60, 1055, 425, "点击打开升级界面", B}, condition},
    {{73, 482, 80, 80, kUp, 120, 60, 113, 402, "点击选择装备", B}, funcGuide},
    {{970, 462, 80, 80, kRight, 120, 60, 850, 502, "预览装备升级", B}, funcGuideEnd},
};
constexpr Step kHunShi[] = {
    {{1165, 385, 70, 70, kRight, 140, 60, 1045, 420, "点击打开背包", T}, funcGuide},
    {{926, 579, 126, 51, kUp, 160, 60, 989, 500, "点击打开魂石界面", T}, funcGuideEnd},
};
constexpr Step kQiLing[] = {
    {{1166, 203, 66, 74, kRight, 160, 60, 1036, 240, "打开装备功能界面", T}, funcGuide},
    {{1175, 298, 101, 85, kRight, 160, 60, 1055, 340, "点击打开启灵界面", T}, funcGuideEnd},
};
constexpr Step kHeCheng[] = {
    {{1169, 115, 60, 75, kRight, 160, 60, 1049, 152, "打开合成界面", T}, funcGuideEnd},
};
constexpr Step kZhuanYi[] = {
    {{1166, 203, 66, 74, kRight, 160, 60, 1036, 240, "打开装备功能界面", T}, funcGuide},
    {{1174, 216, 102, 85, kRight, 160, 60, 1054, 258, "点击打开转移界面", T}, funcGuideEnd},
};

using enum FirstValues;
// 38000 is the pet egg's item id. "ji_neng", "shi_tu", "hang_hui" and "ban_lv" write no guide
// values: started from the new-function panel, whose close clears the store, such a guide has
// no key in `value_1` after its first step, and the next confirmed touch ends it; started
// through showContinuesNewFuncGuide, which writes the key first, it steps on. Kept as the
// feature guides were laid down.
constexpr FeatureGuide kGuides[] = {
    {"ji_neng", none, 0, kJiNeng},
    {"skill_prop", all, 1, kSkillProp},
    {"li_bao", all, 1, kLiBao},
    {"chong_wu", all, 38000, kChongWu},
    {"zhuang_bei_qiang_hua", one_by_one, 0, kQiangHua},
    {"rong_yv", all, 1, kRongYv},
    {"gong_ji_mo_shi", all, 1, kGongJiMoShi},
    {"zhuang_bei_jian_ding", one_by_one, 0, kJianDing},
    {"shi_tu", none, 0, kShiTu},
    {"hang_hui", none, 0, kHangHui},
    {"mei_ri_hu_song", all, 38000, kHuSong},
    {"ban_lv", none, 0, kBanLv},
    {"zhuang_bei_sheng_ji", one_by_one, 0, kShengJi},
    {"hun_shi", all, 1, kHunShi},
    {"huan_wu_qi_ling", all, 38000, kQiLing},
    {"he_cheng", all, 1, kHeCheng},
    {"shu_xing_zhuan_yi", all, 1, kZhuanYi},
    {"zhuan_sheng", none, 0, {}},
};

// Expects a fixed state: run_step resolves `condition` itself, since it needs the stored data, and
// here it would fall into the default.
GuideMode mode_of(Next next) {
  switch (next) {
    case funcGuide: return GuideMode::funcGuide;
    case funcGuideEndNul: return GuideMode::funcGuideEndNul;
    default: return GuideMode::funcGuideEnd;
  }
}

// Step n (from 1) of a guide: its values (the first step), its screen, then its next state.
void run_step(ClientLayer& layer, const FeatureGuide& g, size_t n) {
  // n must lie between 1 and the number of steps, as nothing is checked here;
  // showNewFuncGuideStart rules out an empty list and step_on compares with the size first.
  const Step& s = g.steps[n - 1];
  if (n == 1) {
    // The first step alone writes the guide's opening values, before anything is drawn. A guide
    // marked `none` skips this and runs on whatever key is already stored.
    if (g.first == all) {
      setGuideExData(layer, Value(g.key), 1, g.value_3);
    } else if (g.first == one_by_one) {
      // `value_3` is left as it stands. The guides with a `condition` step are all of this kind,
      // so their branch depends on a value stored from elsewhere.
      setGuideData(layer, "value_1", Value(g.key));
      setGuideData(layer, "value_2", 1);
    }
  }
  draw(layer, s.screen);
  if (s.next == condition)
    layer.guide_mode() = getGuideData(layer, "value_3") == Value(1) ? GuideMode::funcGuide
                                                                    : GuideMode::funcGuideEnd;
  else
    layer.guide_mode() = mode_of(s.next);
}

}  // namespace

std::span<const FeatureGuide> showNewFuncGuide() { return kGuides; }

// The pointer leads into the constant table and stays valid for the whole run. A guide without
// steps, such as "zhuan_sheng", is found too, so callers must check the steps themselves.
const FeatureGuide* find_feature_guide(const Value& key) {
  if (!key.is_string()) return nullptr;
  for (const FeatureGuide& g : kGuides)
    if (g.key == key.as_string()) return &g;
  return nullptr;
}

// Announces a new function before its guide starts: it stores the key and opens the panel, but
// draws no step.
void showNewFuncPre(ClientLayer& layer, const Value& key) {
  hideAndReset(layer);
  // Written after the reset, so that the reset cannot remove it.
  setGuideData(layer, "value_1", key);
  g_dispatcherEvent(layer, "ui_open",
                    {.source = "guide:showNewFuncPre", .target = "", .value_1 = 0});
  // Set last, so funcConfirm is in force on return even if a handler of the event chose another
  // mode.
  layer.guide_mode() = GuideMode::funcConfirm;
}

void showNewFuncGuideStart(ClientLayer& layer, const Value& key) {
  const FeatureGuide* g = find_feature_guide(key);
  // An unknown key and a guide without steps end alike: the current guide is reset, and no event
  // is sent.
  if (!g || g->steps.empty()) {
    hideAndReset(layer);
    return;
  }
  // Written for each kind of guide, including those marked `none`, because step_on needs the
  // number to find the second step.
  setGuideData(layer, "value_2", 1);
  run_step(layer, *g, 1);
  // Sent once the step is drawn and the mode is set, so handlers find the guide in its new state.
  // step_on sends no such event for later steps.
  g_dispatcherEvent(layer, "msg_change",
                    {.source = "guide:showNewFuncGuideStart", .target = "", .value_1 = 0});
}

void showContinuesNewFuncGuide(ClientLayer& layer, const Value& key) {
  hideAndReset(layer);
  setGuideData(layer, "value_1", key);
  showNewFuncGuideStart(layer, key);
}

// With "ji_neng" stored and `value_2` at 1, 1 is below its 2 steps, so 2 is stored and step 2
// drawn. The next call finds 2 not below 2 and resets. An unknown key or a number that is not
// whole resets as well.
void step_on(ClientLayer& layer) {
  const FeatureGuide* g = find_feature_guide(getGuideData(layer, "value_1"));
  const std::optional<int64_t> shown = to_whole(getGuideData(layer, "value_2"));
  // The test against 0 must come before the cast, which would turn a negative number into a huge
  // one.
  if (g && shown && *shown >= 0 && static_cast<size_t>(*shown) < g->steps.size()) {
    const int64_t next = *shown + 1;
    setGuideData(layer, "value_2", next);
    run_step(layer, *g, static_cast<size_t>(next));
    return;
  }
  hideAndReset(layer);
}

// Only asks for the panel to be closed through an event; the guide data and the mode are not
// changed here.
void close_new_function_panel(ClientLayer& layer) {
  g_dispatcherEvent(layer, "ui_close",
                    {.source = "guide:nextFunction", .target = "GameUI",
                     .value_1 = "NewFunctionPanel"});
}

}  // namespace rpg::client::guide
