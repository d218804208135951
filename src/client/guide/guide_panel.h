// The guide's store and its overlay: store module "guide" holds what the native tutorial overlay
// `GuidePanel` draws (the marked rectangle, the arrow, the note board, the guide type and three
// values for the panel opened next or the running feature guide), and "lgc_guide" events tell the
// overlay to show or to hide. Private to the guide (script/guide_fun): the native client reads the
// store, it calls none of these.
//
// Every write goes through the store's setters at the moment of the call (no table is kept), so
// after the store's `clear_all` the guide reads and writes nothing. Coordinates are points of the
// 1334 x 750 design screen, counted from its bottom-left corner.
#pragma once

#include <string_view>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace guide {

// Arrow directions of the overlay.
enum Arrow : int { kUp = 0, kLeft = 1, kDown = 2, kRight = 3 };
// Guide types of the overlay: 10 an arrow over a darkened screen, 11 the pet guide's first step,
// 20 a plain arrow, 30 an arrow that times out.
enum GuideType : int { kArrowBlack = 10, kPetFirst = 11, kArrowNormal = 20, kArrowNormalTime = 30 };

// One screen of the overlay: the rectangle to touch, the arrow, the board and its note.
struct Screen {
  int x, y, w, h;
  int arrow;
  int board_w, board_h, board_x, board_y;
  std::string_view note;
  int type;
};

void setGuideData(ClientLayer& layer, const Value& key, const Value& value);
Value getGuideData(ClientLayer& layer, const Value& key);
void clearGuideData(ClientLayer& layer);
void setGuideType(ClientLayer& layer, const Value& type);
void setFunctionArea(ClientLayer& layer, const Value& x, const Value& y, const Value& w,
                     const Value& h);
// Note the order: the board's size before its position.
void setArrowData(ClientLayer& layer, const Value& direction, const Value& w, const Value& h,
                  const Value& x, const Value& y, const Value& note);
// `value_1` to `value_3`; one not given (nil) leaves its key as it was.
void setGuideExData(ClientLayer& layer, const Value& first = {}, const Value& second = {},
                    const Value& third = {});
// Writes `guide_type`, then raises "lgc_guide" "show" for the overlay.
void show(ClientLayer& layer, const Value& type);
// Removes module "guide", then raises "lgc_guide" "hide" (also when nothing shows).
void hide(ClientLayer& layer);
// hide, then the guide's state becomes `normal`.
void hideAndReset(ClientLayer& layer);

// Writes the screen's rectangle, arrow and note, then `show` with its type. The caller writes
// any guide values first and sets the state after.
void draw(ClientLayer& layer, const Screen& screen);

// The fixed screens. Each writes all its keys, shows, raises its further event, then sets its
// state; none clears the module first.
void showTask(ClientLayer& layer);        // the quest to accept; state `task`
void showTaskNormal(ClientLayer& layer);  // automatic questing; state `task`
// The NPC dialogue's accept button, or its complete button when the quest state is 2; `task`.
void showNPCTalk(ClientLayer& layer, const Value& quest_state);
void showAutoFight(ClientLayer& layer);       // state `funcGuide`
void showExitAutoAttack(ClientLayer& layer);  // state `funcGuide`

}  // namespace guide
}  // namespace rpg::client
