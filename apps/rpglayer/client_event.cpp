#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "client_session.h"
#include "commands.h"
#include "sim/client.h"

namespace rpg::app {

namespace {

Value* field_named(client::EventFields& f, std::string_view name) {
  if (name == "source") return &f.source;
  if (name == "target") return &f.target;
  if (name == "value_1") return &f.value_1;
  if (name == "value_2") return &f.value_2;
  if (name == "value_3") return &f.value_3;
  if (name == "value_4") return &f.value_4;
  if (name == "value_5") return &f.value_5;
  return nullptr;
}

// One event of the command line: its name and the fields given.
struct EventArg {
  std::string name;
  client::EventFields fields;
};

// A VALUE of the command line: a decimal number is that number, one past the range is refused.
bool read_value(const std::string& what, const std::string& text, Value& into, std::ostream& err) {
  if (decimal(text).out_of_range) {
    err << "client-event: " << what << ": out of range, got '" << text << "'\n";
    return false;
  }
  into = value_of(text);
  return true;
}

// A store entry to write before the first event: MODULE.KEY=VALUE, the module up to the first ".".
struct StoreSet {
  std::string module, key;
  Value value;
};

}  // namespace

int cmd_client_event(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<EventArg> events;
  std::vector<StoreSet> sets;
  std::optional<std::string> store;
  ClientOptions options;
  bool expect_name = true;
  for (size_t i = 0; i < args.rest.size(); ++i) {
    const std::string& a = args.rest[i];
    if (a == "--then") {
      if (events.empty() || expect_name) {
        err << "client-event: --then follows an event NAME and names the next one\n";
        return 1;
      }
      expect_name = true;
      continue;
    }
    if (a == "--set" || a == "--store") {
      if (i + 1 >= args.rest.size()) {
        err << "client-event: " << a << " needs " << (a == "--set" ? "MODULE.KEY=VALUE" : "MODULE") << "\n";
        return 1;
      }
      const std::string& v = args.rest[++i];
      if (a == "--store") {
        store = v;
        continue;
      }
      const size_t dot = v.find('.'), eq = v.find('=');
      if (dot == std::string::npos || eq == std::string::npos || dot == 0 || eq < dot + 2) {
        err << "client-event: --set: expected MODULE.KEY=VALUE, got '" << v << "'\n";
        return 1;
      }
      StoreSet set{v.substr(0, dot), v.substr(dot + 1, eq - dot - 1), {}};
      if (!read_value("--set " + v.substr(0, eq), v.substr(eq + 1), set.value, err)) return 1;
      sets.push_back(std::move(set));
      continue;
    }
    const OptionRead read = read_client_option(args.rest, i, options, "client-event", err);
    if (read == OptionRead::Refused) return 1;
    if (read == OptionRead::Read) continue;
    if (expect_name) {
      events.push_back({a, {}});
      expect_name = false;
      continue;
    }
    size_t eq = a.find('=');
    Value* field =
        eq == std::string::npos ? nullptr : field_named(events.back().fields, std::string_view(a).substr(0, eq));
    if (!field) {
      err << "client-event: expected FIELD=VALUE with FIELD source, target or value_1 to value_5, got '" << a
          << "'\n";
      return 1;
    }
    if (!read_value(a.substr(0, eq), a.substr(eq + 1), *field, err)) return 1;
  }
  if (events.empty() || expect_name) {
    err << "client-event: missing the event NAME\n";
    return 1;
  }

  sim::Client client(args.content);
  if (!start_quietly(client, "client-event", err)) return 1;
  apply_client_options(client, options);
  for (const StoreSet& set : sets)
    client::game_module_fun::set_data(client.layer(), Value(set.module), Value(set.key), set.value);
  if (store) client.watch_module(*store);
  // Notes, raised events (each with its store line) and error lines, in the order the layer
  // produced them.
  print_client_output(client, out, false, store ? &*store : nullptr);
  try {
    // Each event is handed over after the one before has run, on the same client.
    for (const EventArg& e : events) client.native_event(Value(e.name), e.fields);
  } catch (const std::exception& e) {
    err << "client-event: the hand-off failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace rpg::app
