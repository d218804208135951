/*
 * Reads the accessor name, its arguments and the client options, then looks the name up before
 * paying for a client start. The call runs on a freshly started client, with what it causes held
 * in a buffer so that the answers can be printed ahead of it.
 */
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
  ClientOptions options;
  for (size_t i = 0; i < args.rest.size(); ++i) {
    const OptionRead read = read_client_option(args.rest, i, options, "client-call", err);
    if (read == OptionRead::Refused) return 1;
    if (read == OptionRead::Read) continue;
    const std::string& a = args.rest[i];
    if (!name) {
      name = a;
    } else {
      // The check comes before value_of, which would turn an out-of-range number into a text. The
      // position counts from 1 after the name.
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
  apply_client_options(client, options);
  // Done after the options are written and before the callbacks are attached, so that the setup is
  // not reported as caused by the call.
  client.clear_records();
  // The answers first, then what the call caused, in the order the layer caused it.
  print_client_output(client, caused, true);
  client::EntryAnswers answers;
  try {
    answers = row->call(client.layer(), client::EntryArgs(values));
  } catch (const std::exception& e) {
    // Neither answers nor buffered lines are printed on this path; the reason on `err` is the
    // whole output.
    err << "client-call: " << *name << " failed: " << e.what() << "\n";
    return 1;
  }
  for (const Value& v : answers) out << shown(v) << "\n";
  out << caused.str();
  return 0;
}

}  // namespace rpg::app
