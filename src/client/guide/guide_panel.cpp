/*
 * Puts a tutorial screen into store module "guide" and signals the overlay to draw or drop it. The
 * fixed screens pass through `draw`, which writes area and arrow, then `show`, which adds the type
 * and raises the event last, so the keys are complete when the overlay hears of them. Dropping a
 * screen clears the whole module, guide values included. The guide's mode is kept outside the
 * store, in `guide_mode()`, and is set separately.
 */
#include "client/guide/guide_panel.h"

#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"

namespace rpg::client::guide {

namespace {

namespace gmf = game_module_fun;

constexpr std::string_view kModule = "guide";

// "lgc_guide" to the overlay: source "hvguide", target "GuidePanel", the order in `value_1`.
void tell_overlay(ClientLayer& layer, std::string_view order) {
  g_dispatcherEvent(layer, "lgc_guide",
                    {.source = "hvguide", .target = "GuidePanel", .value_1 = Value(order)});
}

// A quest arrow's further event: the native quest tracker opens with `value_1` 0.
void open_tracker(ClientLayer& layer, std::string_view source) {
  // This event rewrites the event record, so a handler that still needs its own event's values
  // must use the copy taken at entry.
  g_dispatcherEvent(layer, "ui_open",
                    {.source = Value(source), .target = "LeftTipsPanel", .value_1 = 0});
}

// In field order: the area spans x 42 to 316 (42 + 274) and y 448 to 519 (448 + 71), then come the
// arrow, the board's size 120 x 60, its position 430, 490, the note and the type.
constexpr Screen kTask{42, 448, 274, 71, kLeft, 120, 60, 430, 490, "点击接取任务", kArrowNormal};
constexpr Screen kTaskNormal{42, 445, 275, 65, kLeft, 120, 60, 430, 490, "点击自动任务",
                             kArrowNormal};
constexpr Screen kNPCAccept{771, 121, 129, 50, kDown, 132, 52, 837, 231, "点击接受任务",
                            kArrowBlack};
constexpr Screen kNPCComplete{771, 121, 129, 50, kDown, 132, 52, 837, 231, "点击完成任务",
                              kArrowBlack};
// The timed type lets this screen end untouched: in `funcGuide` a time-out resets the guide and
// starts a queued one.
constexpr Screen kAutoFight{310, 420, 70, 60, kUp, 120, 60, 1218, 470, "点击自动战斗",
                            kArrowNormalTime};
constexpr Screen kExitAutoAttack{260, 530, 68, 35, kLeft, 120, 60, 470, 545, "点击退出副本",
                                 kArrowNormalTime};

}  // namespace

void setGuideData(ClientLayer& layer, const Value& key, const Value& value) {
  gmf::set_data(layer, kModule, key, value);
}

Value getGuideData(ClientLayer& layer, const Value& key) {
  return gmf::get_data(layer, kModule, key);
}

void clearGuideData(ClientLayer& layer) { gmf::clear_module(layer, kModule); }

void setGuideType(ClientLayer& layer, const Value& type) {
  setGuideData(layer, "guide_type", type);
}

void setFunctionArea(ClientLayer& layer, const Value& x, const Value& y, const Value& w,
                     const Value& h) {
  setGuideData(layer, "function_area_x", x);
  setGuideData(layer, "function_area_y", y);
  setGuideData(layer, "function_area_w", w);
  setGuideData(layer, "function_area_h", h);
}

void setArrowData(ClientLayer& layer, const Value& direction, const Value& w, const Value& h,
                  const Value& x, const Value& y, const Value& note) {
  setGuideData(layer, "arrow_direction", direction);
  setGuideData(layer, "arrow_board_w", w);
  setGuideData(layer, "arrow_board_h", h);
  setGuideData(layer, "arrow_board_x", x);
  setGuideData(layer, "arrow_board_y", y);
  setGuideData(layer, "arrow_note", note);
}

void setGuideExData(ClientLayer& layer, const Value& first, const Value& second,
                    const Value& third) {
  // The store ignores an absent value, so a value not given leaves its key.
  setGuideData(layer, "value_1", first);
  setGuideData(layer, "value_2", second);
  setGuideData(layer, "value_3", third);
}

void show(ClientLayer& layer, const Value& type) {
  setGuideType(layer, type);
  tell_overlay(layer, "show");
}

// Leaves the mode alone, so after a touch in `gift` or `funcGuideEnd` that state's handlers stay
// in force.
void hide(ClientLayer& layer) {
  clearGuideData(layer);
  tell_overlay(layer, "hide");
}

// Wipes `value_1` to `value_3` as well, so a caller starting another guide must write them after
// this call.
void hideAndReset(ClientLayer& layer) {
  hide(layer);
  layer.guide_mode() = GuideMode::normal;
}

void draw(ClientLayer& layer, const Screen& s) {
  setFunctionArea(layer, s.x, s.y, s.w, s.h);
  setArrowData(layer, s.arrow, s.board_w, s.board_h, s.board_x, s.board_y, Value(s.note));
  show(layer, s.type);
}

void showTask(ClientLayer& layer) {
  draw(layer, kTask);
  open_tracker(layer, "guide:showTask");
  layer.guide_mode() = GuideMode::task;
}

void showTaskNormal(ClientLayer& layer) {
  draw(layer, kTaskNormal);
  open_tracker(layer, "guide:showTaskNormal");
  layer.guide_mode() = GuideMode::task;
}

// A state other than 2 gets the accept screen; the two differ only in their note.
void showNPCTalk(ClientLayer& layer, const Value& quest_state) {
  draw(layer, quest_state == Value(2) ? kNPCComplete : kNPCAccept);
  layer.guide_mode() = GuideMode::task;
}

// Writes no feature key: with none left in the store, a confirmed touch makes `step_on` reset the
// guide.
void showAutoFight(ClientLayer& layer) {
  draw(layer, kAutoFight);
  layer.guide_mode() = GuideMode::funcGuide;
}

void showExitAutoAttack(ClientLayer& layer) {
  draw(layer, kExitAutoAttack);
  layer.guide_mode() = GuideMode::funcGuide;
}

}  // namespace rpg::client::guide
