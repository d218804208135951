// The configuration versions of the operations activities (data/ActivityCfgVer, client only):
// `tActivityCfgVer` maps an open-id to its version record {ID, IsChanged, Name, Ver}, and
// `GetActivityCfgVer` gives the version the client's tables hold for an activity. The module
// assigns the table afresh on every load, so a reload of the client data puts every version back
// to its load value; between loads only the activity patches (activity_patches.h) write `Ver`.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

inline constexpr std::string_view kActivityCfgVer = "tActivityCfgVer";

// `GetActivityCfgVer` (ID): the `Ver` of the record under `ID` in the current tActivityCfgVer
// (looked up by name when called), or 1 when there is no such record or it holds no whole `Ver`.
// Changes nothing.
int64_t GetActivityCfgVer(const Env& env, const Value& ID);

// Step of data/ActivityCfgVer: every record sits under a whole-number key equal to its `ID` and
// holds a whole `Ver` of 1 or more.
void step_ActivityCfgVer(Layer& layer);

}  // namespace rpg::design
