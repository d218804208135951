// What the client commands share: the number rule of their VALUEs, a quiet start of the
// stand-in client, and the lines they print of what the layer asked of the client.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/client.h"
#include "table/value.h"

namespace rpg::app {

// A text read as a decimal number ("12", "-3", "0.5"): the number, or why it is none.
struct Decimal {
  std::optional<double> value;
  bool out_of_range = false;  // digits past the largest number, or too small to be told from 0
  const char* problem() const { return out_of_range ? "out of range" : "not a number"; }
};
Decimal decimal(std::string_view s);

// A VALUE as the commands read it: a decimal number is a number, any other text a text (the
// commands refuse a number out of range before they ask for its value).
Value value_of(std::string_view s);

// A value printed on its own: texts as they are, numbers by number_to_text, true/false, tables
// in compact table text, nil.
std::string shown(const Value& v);

// The options both client commands take after their NAME: --in-scene (the hero has entered
// a scene) and --pid N (the hero's player id).
struct ClientOptions {
  bool in_scene = false;
  std::optional<double> pid;
};

enum class OptionRead { NotAnOption, Read, Refused };
// Reads the option at rest[i] (moving i past its value): NotAnOption for an argument that does not
// start with "--"; Refused, with a one-line reason on `err` after `command`: , for --pid without
// a number and for any other option.
OptionRead read_client_option(const std::vector<std::string>& rest, size_t& i, ClientOptions& options,
                              std::string_view command, std::ostream& err);

// Starts the client as the native client does, then forgets the start-up's log and records, so
// that only what the command itself causes is printed. False with a one-line reason on `err`
// (after `command`: ) when a module fails.
bool start_quietly(sim::Client& client, std::string_view command, std::ostream& err);
// Writes the options into the store as the native client would: "scene" "has_enter_scene" 1,
// "hero" "pid".
void apply_client_options(sim::Client& client, const ClientOptions& options);

// Prints, in the order the layer causes them, each note ("note KIND TEXT"), raised event
// ("event NAME FIELD=VALUE..."), error line ("error: TEXT") and, with `host_calls`, every other
// host call ("call NAME ARGS": the module receivers and `send`). With `store`, each raised
// event's line is followed by "store MODULE key=value ..." (keys sorted): the copy of that module
// the event carries (the client watches it), as it stood when the event was raised.
void print_client_output(sim::Client& client, std::ostream& out, bool host_calls,
                         const std::string* store = nullptr);

}  // namespace rpg::app
