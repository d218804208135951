/*
 * Works through the client's module table in passes. Each pass picks the rows of one start-up list
 * in table order, loads or reloads them and logs each one. The first start makes four passes and a
 * reload makes three, while `data_list` is filled from the same rows, so the table alone decides
 * what is loaded and in what order.
 */
#include "client/startup/startup.h"

#include <string>

namespace rpg::client {

namespace {

// The module's name without its path prefix ("layout/layout_chat" -> "layout_chat").
std::string_view name_of(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view suffix_of(StartList list) {
  switch (list) {
    case StartList::Layout: return "<layout>";
    case StartList::Script: return "<functions>";
    default: return "";
  }
}

std::string joined(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

// One pass over a start-up list: load (or reload) each module, then write its line.
void load_list(ClientLayer& layer, StartList list, bool reload) {
  Host& host = layer.host();
  for (const ClientModule& m : layer.loader().rows()) {
    if (m.group.list != list) continue;
    std::string_view name = name_of(m.path);
    std::string_view suffix = suffix_of(list);
    // A row with its own log text is logged by that text alone, without path name or suffix: "game
    // config data" gives "Success to load game config data".
    if (!m.group.loaded_as.empty()) {
      name = m.group.loaded_as;
      suffix = {};
    }
    if (reload) {
      reload_script_data(layer, Value(m.path));
      host.log_info(joined("Success to reload ", name, suffix));
    } else {
      // The line is written after the load, so a module that throws leaves no success line and the
      // later rows stay unloaded.
      layer.require(m.path);
      host.log_info(joined("Success to load ", name, suffix));
    }
  }
}

}  // namespace

void step_main(ClientLayer& layer) {
  Env& env = layer.env();
  env.set("gdServer", Value(false));
  env.set("gdQuestLineBegin", TableRef::make());
  TableRef list = TableRef::make();
  for (const ClientModule& m : layer.loader().rows())
    if (m.group.list == StartList::Data) list->append(Value(name_of(m.path)));
  env.set("data_list", list);
}

void main_initialize(ClientLayer& layer) {
  for (StartList list : {StartList::Layout, StartList::Config, StartList::Data, StartList::Script})
    load_list(layer, list, false);
  Host& host = layer.host();
  // Reached only when all four passes succeed; an exception from a module leaves the source
  // unseeded here.
  host.seed_random(static_cast<uint64_t>(host.unix_time()));
}

void reload_client_data(ClientLayer& layer) {
  for (StartList list : {StartList::Layout, StartList::Data, StartList::Script}) load_list(layer, list, true);
}

void reload_script_data(ClientLayer& layer, const Value& path) {
  if (!path.is_string()) return;
  layer.loader().reload(path.as_string(), layer);
}

}  // namespace rpg::client
