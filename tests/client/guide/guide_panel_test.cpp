// The guide's store and overlay: the store operations, the show and hide protocol and the five
// fixed screens, each against its row.
#include <gtest/gtest.h>

#include <functional>

#include "client/guide/guide_panel.h"
#include "client/store/game_module_fun.h"
#include "guide_fixture.h"

namespace rpg::test {
namespace {

namespace gd = client::guide;
using client::GuideMode;

using GuidePanel = GuideClient;

// An argument left out means "leave that key as it is", not "clear it": after (5, 6, 7) and then
// ("a") the module holds "a", 6, 7. Clearing is the job of `hide`, which empties the values, the
// arrow and the note together.
TEST_F(GuidePanel, ExtraValuesNotGivenKeepTheirKeysAndHideClearsEveryKey) {
  gd::setGuideExData(layer(), 5, 6, 7);
  gd::setGuideExData(layer(), "a");
  EXPECT_EQ(guide("value_1"), Value("a"));
  EXPECT_EQ(guide("value_2"), Value(6));
  EXPECT_EQ(guide("value_3"), Value(7));
  // The board's size comes before its position.
  gd::setArrowData(layer(), 2, 10, 20, 30, 40, "n");
  // The arguments run direction, width, height, x, y, note, so 10 lands in the width and 40 in y.
  // Swapping the two pairs would give 30 and 20 here.
  EXPECT_EQ(guide("arrow_board_w"), Value(10));
  EXPECT_EQ(guide("arrow_board_y"), Value(40));
  gd::hide(layer());
  gd::hide(layer());  // also when nothing shows
  for (const char* key : {"value_1", "value_2", "value_3", "arrow_board_w", "arrow_note"})
    EXPECT_TRUE(guide(key).is_nil()) << key;
  // Two hides give two events, and the setters before them raise none. A caller that counts events
  // must allow for a hide even when no overlay was up.
  EXPECT_EQ(raised(), (std::vector<std::string>{std::string(kHide), std::string(kHide)}));
}

TEST_F(GuidePanel, ShowWritesTheTypeBeforeTheOverlayReadsAndNamesNoFurtherValues) {
  gd::show(layer(), 20);
  ASSERT_EQ(client.events().size(), 1u);
  const sim::ClientEvent& e = client.events()[0];
  EXPECT_EQ(e.fields.target, Value("GuidePanel"));
  // The event names the panel and "show" and nothing more; the overlay takes its data from the
  // guide module, so the type has to be stored before the event goes out.
  EXPECT_TRUE(e.fields.value_2.is_nil() && e.fields.value_5.is_nil());
  ASSERT_TRUE(e.module.is_table());
  // `module` is the guide module as it stood when the event was raised, so a type written after
  // the event would be missing here.
  EXPECT_EQ(e.module.as_table().get("guide_type"), Value(20));
  ASSERT_TRUE(client.guide_panel().is_table());
  gd::hideAndReset(layer());
  EXPECT_TRUE(client.guide_panel().is_nil());
}

// One row per screen. `rect` and `arrow` are plain number lists whose order must match `rect_keys`
// and `arrow_keys` in the test below.
struct ScreenCase {
  const char* name;
  std::function<void(client::ClientLayer&)> show;
  std::vector<double> rect, arrow;  // x y w h; direction, board w h x y
  const char* note;
  double type;
  std::vector<std::string> events;
  GuideMode after;
};

TEST_F(GuidePanel, EachFixedScreenAgainstItsRow) {
  const std::string show(kShow);
  // The talk screen picks its note by the number 2 alone: 2 gives the "complete" note, while 1 and
  // the text "2" both give the "accept" note. The two fight arrows end in `funcGuide`, the quest
  // and talk arrows in `task`.
  const ScreenCase cases[] = {
      {"showTask", gd::showTask, {42, 448, 274, 71}, {1, 120, 60, 430, 490}, "点击接取任务", 20,
       {show, "ui_open guide:showTask LeftTipsPanel 0"}, GuideMode::task},
      {"showTaskNormal", gd::showTaskNormal, {42, 445, 275, 65}, {1, 120, 60, 430, 490}, "点击自动任务", 20,
       {show, "ui_open guide:showTaskNormal LeftTipsPanel 0"}, GuideMode::task},
      {"showNPCTalk 1", [](auto& l) { gd::showNPCTalk(l, 1); }, {771, 121, 129, 50}, {2, 132, 52, 837, 231},
       "点击接受任务", 10, {show}, GuideMode::task},
      {"showNPCTalk 2", [](auto& l) { gd::showNPCTalk(l, 2); }, {771, 121, 129, 50}, {2, 132, 52, 837, 231},
       "点击完成任务", 10, {show}, GuideMode::task},
      {"showNPCTalk '2'", [](auto& l) { gd::showNPCTalk(l, "2"); }, {771, 121, 129, 50}, {2, 132, 52, 837, 231},
       "点击接受任务", 10, {show}, GuideMode::task},
      {"showAutoFight", gd::showAutoFight, {310, 420, 70, 60}, {0, 120, 60, 1218, 470}, "点击自动战斗", 30,
       {show}, GuideMode::funcGuide},
      {"showExitAutoAttack", gd::showExitAutoAttack, {260, 530, 68, 35}, {1, 120, 60, 470, 545}, "点击退出副本",
       30, {show}, GuideMode::funcGuide},
  };
  const char* rect_keys[] = {"function_area_x", "function_area_y", "function_area_w", "function_area_h"};
  const char* arrow_keys[] = {"arrow_direction", "arrow_board_w", "arrow_board_h", "arrow_board_x", "arrow_board_y"};
  for (const ScreenCase& c : cases) {
    // Puts the mode back to normal, so the mode checked at the end of the loop comes from this
    // screen and not from the previous one.
    gd::hideAndReset(layer());
    gd::setGuideExData(layer(), "kept");  // a screen does not clear the module first
    // Drops the hide event just caused, leaving only the screen's own events for the comparison.
    raised();
    c.show(layer());
    // What the overlay read at "show" is the whole screen.
    ASSERT_TRUE(client.guide_panel().is_table()) << c.name;
    const Table& drawn = client.guide_panel().as_table();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn.get(rect_keys[i]), Value(c.rect[i])) << c.name << rect_keys[i];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(drawn.get(arrow_keys[i]), Value(c.arrow[i])) << c.name << arrow_keys[i];
    EXPECT_EQ(drawn.get("arrow_note"), Value(c.note)) << c.name;
    EXPECT_EQ(drawn.get("guide_type"), Value(c.type)) << c.name;
    EXPECT_EQ(drawn.get("value_1"), Value("kept")) << c.name;
    // Order counts: the overlay is shown first, and the two quest screens open the tips panel
    // after it.
    EXPECT_EQ(raised(), c.events) << c.name;
    EXPECT_EQ(mode(), c.after) << c.name;
  }
}

TEST_F(GuidePanel, ASecondScreenReplacesTheFirstWithoutAHide) {
  gd::showTask(layer());
  gd::showAutoFight(layer());
  // No hide stands between the two shows, so the second screen has to overwrite the fields of the
  // first by itself.
  EXPECT_EQ(raised(), (std::vector<std::string>{std::string(kShow), "ui_open guide:showTask LeftTipsPanel 0", std::string(kShow)}));
  EXPECT_EQ(guide("arrow_note"), Value("点击自动战斗"));
}

TEST_F(GuidePanel, AfterTheStoreIsGoneTheGuideWritesNothing) {
  // Removes the store itself, not just its contents. The calls after it must neither fail nor
  // bring the store back, which the nil global at the end confirms.
  client::game_module_fun::clear_all(layer());
  gd::showTask(layer());
  gd::setGuideData(layer(), "value_1", 3);
  EXPECT_TRUE(gd::getGuideData(layer(), "value_1").is_nil());
  EXPECT_TRUE(env().get("gdhalvek").is_nil());
}

}  // namespace
}  // namespace rpg::test
