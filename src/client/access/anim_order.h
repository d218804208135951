// The stacking order of an avatar's layers (data/anim_order_data): which of clothing (0),
// weapon (1), wings (2), mount (4) and mount head (5) draws over which, by facing direction
// (0 to 7) and action; a higher value draws over a lower one.
#pragma once

#include <cstdint>

#include "table/env.h"

namespace rpg::client {

class ClientLayer;

// The module's step: files every name of a frame-range row under the record its content gives
// for the row's first name ("c_001_4" for "c_002_4" to "c_016_4", "i_001_0" for the idle, run
// and ease rows of "i_001" to "i_016", "i_001_4" for their attack row), so a row shares one record.
void step_anim_order_data(ClientLayer& layer);

// `g_get_anim_order_data` (direction, action, layer, gender): from `gdAnimOrderM` for gender 1,
// else `gdAnimOrderW`; 3 when the direction and action are listed and the layer is not; 0 when
// the direction or the action is not.
int64_t g_get_anim_order_data(const Env& env, const Value& direction, const Value& action, const Value& layer,
                              const Value& gender);

// `g_is_need_to_fix_weapon` (resource name): 1 when `gdAnimOrder2` holds the name, else 0.
int64_t g_is_need_to_fix_weapon(const Env& env, const Value& name);

// `g_get_anim_order_data_fixed` (resource name, direction, layer): the value from `gdAnimOrder2`;
// 3 when the name and direction are listed and the layer is not; 0 when either is not.
int64_t g_get_anim_order_data_fixed(const Env& env, const Value& name, const Value& direction, const Value& layer);

struct DynamicOrder {
  int64_t first_frame;
  int64_t value;
  int64_t last_frame;
  friend bool operator==(const DynamicOrder&, const DynamicOrder&) = default;
};

// `g_get_anim_dynamic_order_fixed` (name, direction): the frame range and stacking value of
// `gdAnimDynamicOrder`; -1 for each when the name or the direction is not listed.
DynamicOrder g_get_anim_dynamic_order_fixed(const Env& env, const Value& name, const Value& direction);

}  // namespace rpg::client
