/*
 * Carries events between the native client and the script handlers by way of the shared store.
 * Going out, the fields are written to the event's record and the native dispatcher gets just the
 * name. Coming in, dispatcher_event passes a name to the listener, which calls up to three
 * handlers, and event_record reads the fields back.
 */
#include "client/store/hand_off.h"

#include "client/client_layer.h"
#include "client/store/game_module_fun.h"

namespace rpg::client {

namespace {

// Matched by index with field_at and with the list in event_record; all three must keep the same
// order, or values land under the wrong key.
constexpr const char* kFieldNames[] = {"source",  "target",  "value_1", "value_2",
                                       "value_3", "value_4", "value_5"};

const Value* field_at(const EventFields& f, int i) {
  const Value* all[] = {&f.source,  &f.target,  &f.value_1, &f.value_2,
                        &f.value_3, &f.value_4, &f.value_5};
  return all[i];
}

}  // namespace

void dispatcher_event(ClientLayer& layer, const Value& name) {
  const StoreState& s = layer.store();
  if (s.live && s.slot && s.listener) event_listener::on_hv_event(layer, name);
}

void g_dispatcherEvent(ClientLayer& layer, const Value& name, const EventFields& fields) {
  Value n = name.is_nil() ? Value("event") : name;
  // set_sub_data skips nil and false, so these leave the old value: after an event with value_1 =
  // 5, the same event without value_1 still reads 5. The dispatcher is called only after the loop,
  // when the record is complete.
  for (int i = 0; i < 7; ++i)
    game_module_fun::set_sub_data(layer, "event", n, 1, kFieldNames[i], *field_at(fields, i));
  layer.client().dispatcher(n);
}

void g_sendMessage(ClientLayer& layer, const Value& request, const Value& value_1,
                   const Value& value_2, const Value& value_3, const Value& value_4,
                   const Value& value_5) {
  layer.client().send(value_5, value_4, value_3, value_2, value_1, request);
}

// Unlike g_dispatcherEvent, a nil name does not become "event" here; all fields are then nil.
EventFields event_record(ClientLayer& layer, const Value& name) {
  EventFields f;
  Value* all[] = {&f.source,  &f.target,  &f.value_1, &f.value_2,
                  &f.value_3, &f.value_4, &f.value_5};
  for (int i = 0; i < 7; ++i)
    *all[i] = game_module_fun::get_sub_data(layer, "event", name, 1, kFieldNames[i]);
  return f;
}

namespace event_listener {

void step(ClientLayer& layer) {
  layer.env().guarded("gdeventlistener");
  StoreState& s = layer.store();
  // The slot lives with the store: with the store gone there is nowhere to register.
  if (s.live && s.slot) s.listener = true;
}

void on_hv_event(ClientLayer& layer, const Value& name) {
  // Copies: a handler may replace a later one while it runs.
  EventHandler notification = layer.store().notification;
  if (notification) notification(layer, name);
  // Read only after the notification handler returns, so a guide handler it has just set already
  // gets this event.
  EventHandler guide = layer.store().guide;
  if (guide) guide(layer, name);
  EventHandler tip = layer.store().tip;
  if (tip) tip(layer, name);
}

}  // namespace event_listener
}  // namespace rpg::client
