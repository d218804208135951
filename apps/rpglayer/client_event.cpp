#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "client/store/hand_off.h"
#include "commands.h"
#include "sim/client.h"

namespace rpg::app {

namespace {

// A text read as a decimal number ("12", "-3", "0.5"): the number, or why it is none.
struct Decimal {
  std::optional<double> value;
  bool out_of_range = false;
  const char* problem() const { return out_of_range ? "out of range" : "not a number"; }
};
Decimal decimal(std::string_view s) {
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  size_t digits = 0, dots = 0;
  for (size_t j = i; j < s.size(); ++j) {
    if (std::isdigit(static_cast<unsigned char>(s[j]))) {
      ++digits;
    } else if (s[j] == '.' && dots == 0) {
      ++dots;
    } else {
      return {};
    }
  }
  if (digits == 0) return {};
  const std::string text(s);
  errno = 0;
  const double d = std::strtod(text.c_str(), nullptr);
  // past the largest number, or so small that it reads as 0 though it is not
  if (errno == ERANGE) return {std::nullopt, true};
  return {d};
}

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
  bool in_scene = false;
  std::optional<double> pid;
  for (size_t i = 0; i < args.rest.size(); ++i) {
    const std::string& a = args.rest[i];
    if (a == "--in-scene") {
      in_scene = true;
    } else if (a == "--pid") {
      if (i + 1 >= args.rest.size()) {
        err << "client-event: --pid needs a number\n";
        return 1;
      }
      const Decimal d = decimal(args.rest[i + 1]);
      if (!d.value) {
        err << "client-event: --pid: " << d.problem() << ", got '" << args.rest[i + 1] << "'\n";
        return 1;
      }
      pid = d.value;
      ++i;
    } else if (a.starts_with("--")) {
      err << "client-event: unknown option '" << a << "'\n";
      return 1;
    } else if (!name) {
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
      *field = number.value ? Value(*number.value) : Value(value);
    }
  }
  if (!name) {
    err << "client-event: missing the event NAME\n";
    return 1;
  }

  sim::Client client(args.content);
  try {
    client.start();
  } catch (const ModuleError& e) {
    err << "client-event: module " << e.path() << " failed: " << e.reason() << "\n";
    return 1;
  }
  client.clear_log();
  client.clear_records();
  if (in_scene) client.set_scene("has_enter_scene", 1);
  if (pid) client.set_hero("pid", *pid);
  // Notes, raised events and error lines, printed in the order the layer produced them.
  client.on_note([&out](const sim::ClientNote& n) {
    out << "note " << to_display(n.kind) << " " << to_display(n.text) << "\n";
  });
  client.on_event([&out](const sim::ClientEvent& e) {
    static constexpr const char* kNames[] = {"source",  "target",  "value_1", "value_2",
                                             "value_3", "value_4", "value_5"};
    const Value* values[] = {&e.fields.source,  &e.fields.target,  &e.fields.value_1,
                             &e.fields.value_2, &e.fields.value_3, &e.fields.value_4,
                             &e.fields.value_5};
    out << "event " << to_display(e.name);
    for (int i = 0; i < 7; ++i)
      if (!values[i]->is_nil()) out << " " << kNames[i] << "=" << to_display(*values[i]);
    out << "\n";
  });
  client.on_line([&out](const sim::LogLine& l) {
    if (l.kind == sim::LogLine::Kind::Error) out << "error: " << l.text << "\n";
  });
  try {
    client.native_event(Value(*name), fields);
  } catch (const std::exception& e) {
    err << "client-event: the hand-off failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace rpg::app
