// Test support for the guide: a started stand-in client with a hero, the events the layer raised
// as short lines, and the guide's state and store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/access/started_client.h"
#include "client/store/game_module_fun.h"

namespace rpg::test {

class GuideClient : public StartedClient {
 protected:
  void SetUp() override {
    StartedClient::SetUp();
    client.set_hero("pid", 7);
    client.set_hero("level", 20);
    client.clear_records();
  }
  client::ClientLayer& layer() { return client.layer(); }
  client::GuideMode mode() { return layer().guide_mode(); }
  Value guide(std::string_view key) {
    return client::game_module_fun::get_data(layer(), "guide", Value(key));
  }
  // A native event: the given fields of the record, then the hand-off.
  void event(std::string_view name, client::EventFields fields = {}) {
    client.native_event(Value(name), fields);
  }
  void level_up(double level, const Value& change = 1) {
    client.set_hero("level", level);
    event("msg_change", {.source = "HandleMessageUpdPlayerLvlExpNotify", .value_2 = change});
  }
  void later_entry(const Value& map = 0) {
    client.set_user_data(7, "already_enter_game", 1);
    event("ui_open", {.source = "Game", .value_1 = map});
  }
  // The events raised since the last call, each "name source [target] value_1", and the records
  // emptied. A record keeps the values of earlier events that a later one does not give, so the
  // further values follow only for the two panels that take them (the dungeon hint its key in
  // `value_2`, the welfare panel four values).
  std::vector<std::string> raised() {
    std::vector<std::string> out;
    for (const sim::ClientEvent& e : client.events()) {
      const std::string target = to_display(e.fields.target);
      std::string line = to_display(e.name) + " " + to_display(e.fields.source) + " " +
                         (target.empty() ? "" : target + " ") + to_display(e.fields.value_1);
      const std::string panel = to_display(e.fields.value_1);
      if (panel == "CopyNotifyTipPanel") line += " " + to_display(e.fields.value_2);
      if (panel == "TopWelfarePanel")
        for (const Value* v : {&e.fields.value_2, &e.fields.value_3, &e.fields.value_4, &e.fields.value_5})
          if (!v->is_nil()) line += " " + to_display(*v);
      out.push_back(line);
    }
    client.clear_records();
    return out;
  }
  // The notes of the overlay screens shown since the last `raised`, in order.
  std::vector<std::string> shown_notes() {
    std::vector<std::string> out;
    for (const sim::ClientEvent& e : client.events())
      if (to_display(e.name) == "lgc_guide" && to_display(e.fields.value_1) == "show" && e.module.is_table())
        out.push_back(to_display(e.module.as_table().get("arrow_note")));
    return out;
  }
};

inline constexpr std::string_view kShow = "lgc_guide hvguide GuidePanel show";
inline constexpr std::string_view kHide = "lgc_guide hvguide GuidePanel hide";

}  // namespace rpg::test
