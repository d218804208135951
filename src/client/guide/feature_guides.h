// The feature guides: when a level-up opens a feature, the guide announces it in the native
// new-function panel and, once the player closes that panel, walks the player through the
// feature's controls, one overlay screen per step, each moved on by a confirmed touch. Store
// module "guide" carries the running guide: `value_1` its feature key, `value_2` the step shown.
#pragma once

#include <span>
#include <string_view>

#include "client/client_layer.h"
#include "client/guide/guide_panel.h"
#include "table/value.h"

namespace rpg::client::guide {

// The state a step leads to; `condition` is `funcGuide` when the guide's `value_3` is 1 after the
// step showed, else `funcGuideEnd`.
enum class Next { funcGuide, funcGuideEnd, funcGuideEndNul, condition };

// What a guide's first step writes of the guide values before its screen.
enum class FirstValues {
  none,      // nothing
  all,       // `value_1` the key, `value_2` 1, `value_3` the guide's number, at once
  one_by_one // `value_1` the key, then `value_2` 1; `value_3` stays as the panel reported it
};

struct Step {
  Screen screen;
  Next next;
};

struct FeatureGuide {
  std::string_view key;
  FirstValues first;
  int value_3;  // written by `FirstValues::all`
  std::span<const Step> steps;
};

// The table of feature guides, in the order of its rows.
std::span<const FeatureGuide> showNewFuncGuide();
// The guide of a feature key; null for a key the table lacks (or a key that is not a text).
const FeatureGuide* find_feature_guide(const Value& key);

// hideAndReset, `value_1` the key, "ui_open" from "guide:showNewFuncPre" to target "" with
// `value_1` 0 (the native client opens its new-function panel, which reads the key from the
// store), then state `funcConfirm`.
void showNewFuncPre(ClientLayer& layer, const Value& key);
// With a step 1: `value_2` 1, step 1, then "msg_change" from "guide:showNewFuncGuideStart";
// otherwise hideAndReset. Writes no `value_1`.
void showNewFuncGuideStart(ClientLayer& layer, const Value& key);
// hideAndReset, `value_1` the key, then showNewFuncGuideStart.
void showContinuesNewFuncGuide(ClientLayer& layer, const Value& key);
// A confirmed touch in `funcGuide`: the next step of the guide the store names, or hideAndReset
// when there is none (no key, no guide, a step count that is no whole number, the last step).
void step_on(ClientLayer& layer);
// Asks the native client to close its new-function panel: "ui_close" from "guide:nextFunction".
void close_new_function_panel(ClientLayer& layer);

}  // namespace rpg::client::guide
