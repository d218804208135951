#include "client/tip/tip_fun.h"

#include "client/client_layer.h"
#include "client/store/hand_off.h"

namespace rpg::client::tip {

namespace {

// Raises "ui_tip" with source and target "" and all five values, an absent one as 0.
void dispatch_tip(ClientLayer& layer, const Value& v1 = {}, const Value& v2 = {},
                  const Value& v3 = {}, const Value& v4 = {}, const Value& v5 = {}) {
  auto or_zero = [](const Value& v) { return v.is_nil() ? Value(0) : v; };
  g_dispatcherEvent(layer, "ui_tip",
                    {.source = "", .target = "", .value_1 = or_zero(v1), .value_2 = or_zero(v2),
                     .value_3 = or_zero(v3), .value_4 = or_zero(v4), .value_5 = or_zero(v5)});
}

}  // namespace

void step(ClientLayer& layer) {
  layer.env().guarded("hvtip");
  layer.store().tip = on_hv_event;
}

void on_hv_event(ClientLayer& layer, const Value& name) {
  // The one state's one rule; every other event has no handler and its record stays unread.
  if (!name.is_string() || name.as_string() != "ui_change") return;
  const Value source = event_record(layer, name).source;
  if (source.is_string() && source.as_string() == "test_tip") dispatch_tip(layer, 1);
}

}  // namespace rpg::client::tip
