#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/access/entries.h"
#include "client_session.h"
#include "commands.h"
#include "sim/client.h"

namespace rpg::app {

int cmd_client_call(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> name;
  std::vector<Value> values;
  bool in_scene = false;
  std::optional<double> pid;
  for (size_t i = 0; i < args.rest.size(); ++i) {
    const std::string& a = args.rest[i];
    if (a == "--in-scene") {
      in_scene = true;
    } else if (a == "--pid") {
      const Decimal d = i + 1 < args.rest.size() ? decimal(args.rest[i + 1]) : Decimal{};
      if (!d.value) {
        err << "client-call: --pid: " << (i + 1 < args.rest.size() ? d.problem() : "needs a number") << "\n";
        return 1;
      }
      pid = d.value;
      ++i;
    } else if (a.starts_with("--")) {
      err << "client-call: unknown option '" << a << "'\n";
      return 1;
    } else if (!name) {
      name = a;
    } else {
      if (decimal(a).out_of_range) {
        err << "client-call: argument " << values.size() + 1 << ": out of range, got '" << a << "'\n";
        return 1;
      }
      values.push_back(a == "nil" ? Value() : value_of(a));
    }
  }
  if (!name) {
    err << "client-call: missing the accessor NAME\n";
    return 1;
  }
  const client::EntryRow* row = client::find_entry(*name);
  if (!row) {
    err << "client-call: no client accessor is named '" << *name << "'\n";
    return 1;
  }

  std::ostringstream caused;  // outlives the client, whose callbacks write to it
  sim::Client client(args.content);
  if (!start_quietly(client, "client-call", err)) return 1;
  if (in_scene) client.set_scene("has_enter_scene", 1);
  if (pid) client.set_hero("pid", *pid);
  client.clear_records();
  // The answers first, then what the call caused, in the order the layer caused it.
  print_client_output(client, caused, true);
  client::EntryAnswers answers;
  try {
    answers = row->call(client.layer(), client::EntryArgs(values));
  } catch (const std::exception& e) {
    err << "client-call: " << *name << " failed: " << e.what() << "\n";
    return 1;
  }
  for (const Value& v : answers) out << shown(v) << "\n";
  out << caused.str();
  return 0;
}

}  // namespace rpg::app
