#include <optional>
#include <string>
#include <string_view>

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

}  // namespace

int cmd_client_event(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> name;
  client::EventFields fields;
  ClientOptions options;
  for (size_t i = 0; i < args.rest.size(); ++i) {
    const OptionRead read = read_client_option(args.rest, i, options, "client-event", err);
    if (read == OptionRead::Refused) return 1;
    if (read == OptionRead::Read) continue;
    const std::string& a = args.rest[i];
    if (!name) {
      name = a;
    } else {
      size_t eq = a.find('=');
      Value* field = eq == std::string::npos ? nullptr : field_named(fields, std::string_view(a).substr(0, eq));
      if (!field) {
        err << "client-event: expected FIELD=VALUE with FIELD source, target or value_1 to value_5, got '"
            << a << "'\n";
        return 1;
      }
      std::string value = a.substr(eq + 1);
      const Decimal number = decimal(value);
      // a text that reads as a decimal number is that number; one past the range is refused
      if (number.out_of_range) {
        err << "client-event: " << a.substr(0, eq) << ": out of range, got '" << value << "'\n";
        return 1;
      }
      *field = value_of(value);
    }
  }
  if (!name) {
    err << "client-event: missing the event NAME\n";
    return 1;
  }

  sim::Client client(args.content);
  if (!start_quietly(client, "client-event", err)) return 1;
  apply_client_options(client, options);
  // Notes, raised events and error lines, printed in the order the layer produced them.
  print_client_output(client, out, false);
  try {
    client.native_event(Value(*name), fields);
  } catch (const std::exception& e) {
    err << "client-event: the hand-off failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace rpg::app
