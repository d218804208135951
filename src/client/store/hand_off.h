// The event hand-off between the native client and the scripts. An event is a name and a record
// of seven fields: store module "event", sub-module = the name, id 1, keys `source`, `target`
// and `value_1` to `value_5`. A field an event does not give keeps what an earlier event of that
// name left in it.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// The seven fields of an event record, in the order they are written; nil = not given.
struct EventFields {
  Value source = {}, target = {}, value_1 = {}, value_2 = {}, value_3 = {}, value_4 = {},
        value_5 = {};
};

// `dispatcher_event` of `gdhalvek` (event name): the native client calls it after writing the
// record. Calls the listener when the slot holds one; otherwise (before the listener's module
// ran, after `clear_all`) the event is dropped.
void dispatcher_event(ClientLayer& layer, const Value& name);

// `g_dispatcherEvent` (name, source, target, value 1 ... value 5): the name defaults to "event";
// writes the given fields in order through `set_sub_data`, then calls the native dispatcher.
void g_dispatcherEvent(ClientLayer& layer, const Value& name, const EventFields& fields = {});

// `g_sendMessage` (request, value 1 ... value 5): the native sender gets value 5 ... value 1,
// then the request name.
void g_sendMessage(ClientLayer& layer, const Value& request, const Value& value_1 = {},
                   const Value& value_2 = {}, const Value& value_3 = {}, const Value& value_4 = {},
                   const Value& value_5 = {});

// The record of an event as it stands (nil fields where nothing was ever written).
EventFields event_record(ClientLayer& layer, const Value& name);

namespace event_listener {

// script/event_listener: `gdeventlistener` through `init_table_safely`, put into the listener
// slot; its `on_hv_event` calls the notices, the guide and the tip hook in that order.
void step(ClientLayer& layer);

// `on_hv_event` of `gdeventlistener` (event name). It catches nothing: a handler that throws
// ends the hand-off and the exception reaches the host.
void on_hv_event(ClientLayer& layer, const Value& name);

}  // namespace event_listener
}  // namespace rpg::client
