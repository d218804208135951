// Subcommands of the rpglayer program.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rpg::app {

struct CommandArgs {
  std::filesystem::path content;  // --content DIR, else the default content root
  std::vector<std::string> rest;  // arguments after the subcommand, --content removed
  // The command is the process's last act: what it loaded may be left to the process's exit
  // rather than freed table by table. The program sets it; tests and embedders leave it off.
  bool last_act = false;
};

// Takes the options every command shares out of the arguments after the command:
// `--content DIR` or `--content=DIR` into `args.content` (an empty folder name is refused, as it
// would read the current folder), everything else into `args.rest` in order. The problem in one
// line ("--content needs a folder"), or nothing when they read.
std::optional<std::string> take_shared_options(const std::vector<std::string>& given, CommandArgs& args);

// Builds with AddressSanitizer: gcc tells by __SANITIZE_ADDRESS__, clang by
// __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define RPG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RPG_ADDRESS_SANITIZER 1
#endif
#endif

// Hands `owned` to the process's exit when `args.last_act` is set, except in builds with
// AddressSanitizer, which free everything so that leaks stay visible.
template <class T>
void leave_to_exit(const CommandArgs& args, std::unique_ptr<T>& owned) {
#if defined(RPG_ADDRESS_SANITIZER)
  (void)args;
  (void)owned;
#else
  if (args.last_act) (void)owned.release();
#endif
}

// Each returns the process exit status: 0 on success, 1 on a failure with a one-line reason.
int cmd_client_start(const CommandArgs& args, std::ostream& out, std::ostream& err);
// Starts the client quietly, writes one event record (FIELD=VALUE, a VALUE reading wholly as a
// decimal number is a number), hands it over and prints the notes, raised events and error lines.
int cmd_client_event(const CommandArgs& args, std::ostream& out, std::ostream& err);
// Starts the client quietly, calls one client accessor by its bare name with ARGs (a decimal
// number is a number, "nil" an absent argument, any other text a text) and prints a line per
// answer, then the notes, raised events, error lines and other host calls it caused.
int cmd_client_call(const CommandArgs& args, std::ostream& out, std::ostream& err);
int cmd_server_start(const CommandArgs& args, std::ostream& out, std::ostream& err);
// Plays one firework use end to end through the linked stand-ins (refused at level 39, played at
// level 40) and prints each step; 1 with the reason when a step does not happen.
int cmd_demo(const CommandArgs& args, std::ostream& out, std::ostream& err);
// Loads the content folder on both stand-ins and prints each content finding as
// "file: key: what"; 1 when there is any, or when the folder is missing or a file does not read.
int cmd_check(const CommandArgs& args, std::ostream& out, std::ostream& err);
// Runs one of the designers' desk tools by name (`rpglayer tool --help` lists them).
int cmd_tool(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace rpg::app
