/*
 * Turns command line text into numbers, values and client options, and turns values and client
 * callbacks back into printed lines. A command reads its options first, starts the client quietly,
 * applies the options and only then attaches the printing callbacks, so start-up activity stays
 * out of its output.
 */
#include "client_session.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "client/store/game_module_fun.h"
#include "table/text.h"

namespace rpg::app {

// Scans the characters before converting, because strtod alone would also take forms such as
// "1e5", "+3" or "inf". One leading minus, one dot and at least one digit pass: "-.5" and "5." are
// numbers, while "-", "." and "1.2.3" are not.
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
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string text(s);
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // otherwise be taken for this number's.
  errno = 0;
  const double d = std::strtod(text.c_str(), nullptr);
  // past the largest number, or so small that it reads as 0 though it is not
  if (errno == ERANGE) return {std::nullopt, true};
  return {d};
}

Value value_of(std::string_view s) {
  const Decimal number = decimal(s);
  return number.value ? Value(*number.value) : Value(s);
}

std::string shown(const Value& v) {
  if (!v.is_table()) return to_display(v);
  try {
    return write_value(v, {.pretty = false});
  } catch (const std::exception&) {
    return to_display(v);  // a table that holds itself
  }
}

OptionRead read_client_option(const std::vector<std::string>& rest, size_t& i, ClientOptions& options,
                              std::string_view command, std::ostream& err) {
  const std::string& a = rest[i];
  // A single dash does not make an option, so "-3" stays available as a negative VALUE.
  if (!a.starts_with("--")) return OptionRead::NotAnOption;
  if (a == "--in-scene") {
    options.in_scene = true;
    return OptionRead::Read;
  }
  if (a == "--pid") {
    if (i + 1 >= rest.size()) {
      err << command << ": --pid needs a number\n";
      return OptionRead::Refused;
    }
    const Decimal d = decimal(rest[i + 1]);
    if (!d.value) {
      err << command << ": --pid: " << d.problem() << ", got '" << rest[i + 1] << "'\n";
      return OptionRead::Refused;
    }
    options.pid = d.value;
    // Leaves i on the number; the caller's own loop step then moves past it.
    ++i;
    return OptionRead::Read;
  }
  err << command << ": unknown option '" << a << "'\n";
  return OptionRead::Refused;
}

void apply_client_options(sim::Client& client, const ClientOptions& options) {
  if (options.in_scene) client.set_scene("has_enter_scene", 1);
  // Tests whether a pid was given, not its size, so `--pid 0` is written too.
  if (options.pid) client.set_hero("pid", *options.pid);
}

bool start_quietly(sim::Client& client, std::string_view command, std::ostream& err) {
  try {
    client.start();
  } catch (const ModuleError& e) {
    err << command << ": module " << e.path() << " failed: " << e.reason() << "\n";
    return false;
  }
  client.clear_log();
  client.clear_records();
  return true;
}

// The callbacks keep a reference to `out` and the pointer `store`, so both must stay valid for as
// long as the client can call them.
void print_client_output(sim::Client& client, std::ostream& out, bool host_calls, const std::string* store) {
  client.on_note([&out](const sim::ClientNote& n) {
    out << "note " << to_display(n.kind) << " " << to_display(n.text) << "\n";
  });
  client.on_event([&out, store](const sim::ClientEvent& e) {
    static constexpr const char* kNames[] = {"source",  "target",  "value_1", "value_2",
                                             "value_3", "value_4", "value_5"};
    // Must keep the order of kNames, as the loop pairs the two by index. Nil fields are skipped,
    // so an event with just source set prints one FIELD=VALUE.
    const Value* values[] = {&e.fields.source,  &e.fields.target,  &e.fields.value_1,
                             &e.fields.value_2, &e.fields.value_3, &e.fields.value_4,
                             &e.fields.value_5};
    out << "event " << to_display(e.name);
    for (int i = 0; i < 7; ++i)
      if (!values[i]->is_nil()) out << " " << kNames[i] << "=" << to_display(*values[i]);
    out << "\n";
    if (!store) return;
    out << "store " << *store;
    for (const auto& [key, value] : client::game_module_fun::pairs_by_keys(e.module))
      out << " " << to_display(key) << "=" << shown(value);
    out << "\n";
  });
  client.on_line([&out](const sim::LogLine& l) {
    if (l.kind == sim::LogLine::Kind::Error) out << "error: " << l.text << "\n";
  });
  if (!host_calls) return;
  client.on_setter([&out](const sim::SetterCall& c) {
    out << "call " << c.name;
    for (const Value& v : c.args) out << " " << shown(v);
    out << "\n";
  });
  client.on_request([&out](const sim::ClientRequest& r) {
    out << "call send";
    // Prints from value_5 down to value_1 with the request last. Nil values are printed as well,
    // which keeps each argument's position readable.
    for (const Value* v : {&r.value_5, &r.value_4, &r.value_3, &r.value_2, &r.value_1, &r.request})
      out << " " << shown(*v);
    out << "\n";
  });
}

}  // namespace rpg::app
