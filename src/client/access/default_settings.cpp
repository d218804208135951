#include "client/access/default_settings.h"

#include <charconv>
#include <optional>
#include <string>

#include "client/client_layer.h"
#include "client/store/game_module_fun.h"

namespace rpg::client {

namespace {

constexpr std::string_view kWho = "g_init_default_setting: ";

// The player id as a number key: a whole number, or a text that reads as one.
std::optional<double> player_key(const Value& id) {
  double v = 0;
  if (id.is_number()) {
    v = id.as_number();
  } else if (id.is_string()) {
    const std::string_view s = id.as_string();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return Value(v).is_integer() ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

void g_init_default_setting(ClientLayer& layer, const Value& player_id) {
  const std::optional<double> pid = player_key(player_id);
  if (!pid) return;
  const Value module("userData"), sub_name("data_depend_pid");
  Value sub = game_module_fun::get_data(layer, module, sub_name);
  if (sub.is_nil()) {
    sub = Value(TableRef::make());
  } else if (!sub.is_table()) {
    layer.host().log_error(std::string(kWho) + "userData.data_depend_pid is not a table");
    return;
  }
  Table& players = sub.as_table();
  Value record = players.get(*pid);
  if (record.is_nil()) {
    record = Value(TableRef::make());
  } else if (!record.is_table()) {
    layer.host().log_error(std::string(kWho) + "userData.data_depend_pid[" + number_to_text(*pid) +
                           "] is not a table");
    return;
  }
  if (TableRef defaults = layer.env().table("gdgameinit_data")) {
    Table& fields = record.as_table();
    defaults->for_each([&](const Value& key, const Value& value) { fields.set(key, value); });
  }
  // The record goes under the player id before the sub-module is stored back, so that a new
  // player's defaults are kept.
  players.set(*pid, record);
  game_module_fun::set_data(layer, module, sub_name, sub);
}

}  // namespace rpg::client
