// The patches of the operations activities (data/ActivityCfgPatch, client only). The module is
// not in `data_list`: the native client loads it by path after the start-up. `tActivityCfgPatch`
// maps an open-id to the data of its patch; the module holds data only, and one apply operation
// here writes any patch:
//
//   Ver      the version the patch brings (written to the activity's version record)
//   events   event records by event id, each with the open-id in `openworldid`
//   abbrs    abbreviation -> event id, for `gdEventAbbr` (the table `EID` names)
//   rewards  `gdRepayReward` rows by row id, each counting in one of the patch's events
//   list     the activity's event ids in ascending order of `req`, for `gdEventWorldDataYLink`
//   textid, text   the sub-panel's `gdActivityText` row and its index
//
// The lucky wheel's patch has `prizes` (the whole `gdLuckyCircleReward` list) in place of
// `rewards`, and no text row.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

inline constexpr std::string_view kActivityCfgPatch = "tActivityCfgPatch";

// What `patch` lacks to be applied for `open_id` (the first problem found), or "" when it reads.
// The stored values are trees of tables (none reached twice) no deeper than the table-text
// notation allows.
std::string activity_patch_problem(const Value& open_id, const Table& patch);

// Applies one patch for `open_id`, its tables looked up by name when called:
//  1. the `Ver` of the open-id's record in tActivityCfgVer becomes the patch's version;
//  2. every gdEventData record whose `openworldid` is the open-id is removed;
//  3. every gdEventAbbr name of a removed event is removed;
//  4. every gdRepayReward row whose `eventid` is a removed event is removed (the wheel:
//     gdLuckyCircleReward is dropped whole);
//  5. the open-id's gdEventWorldDataYLink list is removed;
//  6-10. the patch's events, abbreviations, reward rows (the wheel: a new gdLuckyCircleReward of
//     its prizes), event list and text row are stored, each a copy of the patch's own.
// Keys are collected before anything is removed. When the patch does not read, or a table or
// the version record is missing, nothing changes and one error line is logged.
void apply_activity_patch(Layer& layer, const Value& open_id, const Table& patch);

// `GetUpdateFunction` (ID): the update of the patch under `ID` in the current tActivityCfgPatch,
// or an empty function when there is none. The update keeps the patch it was given, as a
// function taken before a reload of the module would, and holds the layer by reference (it must
// not outlive it). Changes nothing.
std::function<void()> GetUpdateFunction(Layer& layer, const Value& ID);

// Step of data/ActivityCfgPatch: every patch sits under a whole-number key and reads.
void step_ActivityCfgPatch(Layer& layer);

}  // namespace rpg::design
