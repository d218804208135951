// script/notification: the notices. Result codes of the server's answers ("msg_finish",
// "ui_notify") and change codes ("msg_change") become notes for the native note display, through
// one forwarding step. The note kinds, the code tables and the forwarding step are private to
// the module; `hvnotification` (kept through a reload) holds the display the native client
// places there, and the module's `on_hv_event` is what the event listener calls first.
#pragma once

#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace notification {

// The module's step: `hvnotification` through `init_table_safely`, and `on_hv_event` set afresh
// (the attribute-name tables are assigned afresh by the module's content file).
void step(ClientLayer& layer);

// The forwarding step: an absent kind becomes 1 (normal); an absent text shows nothing and the
// display is not called; the empty text is handed on.
void add_note(ClientLayer& layer, const Value& text, const Value& kind);

// `on_hv_event` of `hvnotification` (event name): "msg_finish" and "ui_notify" give the
// result-code note at any time; "msg_change" gives the change note once the player is in a
// scene; every other name is ignored.
void on_hv_event(ClientLayer& layer, const Value& name);

// The result codes that have a notice of their own, ascending.
std::vector<double> result_notice_codes();
// The change codes that have a notice, ascending.
std::vector<double> change_notice_codes();

}  // namespace notification
}  // namespace rpg::client
