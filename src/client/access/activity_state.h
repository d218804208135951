// The activity status box (script/activity_func): the box's lines sent as "lua_change" events
// from "activity_build_activity_state" to "", one per step, the step in `value_1`: 1 starts a
// line, 2 adds a piece (the piece, font size 14, colour 0 white, 1 green, 2 yellow), 3 ends it
// (1 for the time label, else 0). A step writes only its own values.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace activity_func {

// `activity_build_activity_state` (activityID, dataX, dataY, dataZ): the whole box. An id of 0
// or less (or none) gives the one line "当前未参加任何活动。"; any other id the time label
// "剩余时间：", then the lines of its activity when it is one of the fourteen with a block
// (matched against EID). The live values are the scene's and the hero's properties as the
// native client mirrors them in the store ("scene" and "hero", "prop_" + id; 0 when absent) and
// `dataX`; `dataY` and `dataZ` are not shown.
void activity_build_activity_state(ClientLayer& layer, const Value& activity_id, const Value& data_x,
                                   const Value& data_y, const Value& data_z);

}  // namespace activity_func
}  // namespace rpg::client
