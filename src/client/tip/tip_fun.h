// script/tip_fun: the tip hook `hvtip`, the last handler the listener calls. One state,
// `normal`, with one acting rule: "ui_change" from "test_tip" asks the native client to show
// tip 1 through a "ui_tip" event.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace tip {

// The module's step: `hvtip` through `init_table_safely`, and the listener's tip slot.
void step(ClientLayer& layer);

// `on_hv_event` of `hvtip` (event name): the rule of that event name, if any, on the event's
// record (`source`, `target` "" when absent, the values 0 when absent).
void on_hv_event(ClientLayer& layer, const Value& name);

}  // namespace tip
}  // namespace rpg::client
