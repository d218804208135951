// rpglayer: runs the layer inside the stand-in hosts.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "core/loader.h"

namespace {

// One row of the command table. run gets the parsed arguments, then the stream for results and the
// stream for errors, and what it returns becomes the exit status of the process.
struct Command {
  std::string_view name;
  std::string_view summary;
  int (*run)(const rpg::app::CommandArgs&, std::ostream&, std::ostream&);
};

// The order here is the order of the help listing. Names must differ: the lookup in main does not
// stop at a match, so a later row with the same name would win.
constexpr Command kCommands[] = {
    {"client-start", "run the client start-up on the stand-in client and print its log",
     rpg::app::cmd_client_start},
    {"client-event",
     "hand events to the started stand-in client, one after another: NAME [FIELD=VALUE...] "
     "[--then NAME [FIELD=VALUE...]]... [--set MODULE.KEY=VALUE]... [--store MODULE] [--in-scene] [--pid N]",
     rpg::app::cmd_client_event},
    {"client-call",
     "call one client accessor by name on the started stand-in client: NAME [ARG...] [--in-scene] [--pid N]",
     rpg::app::cmd_client_call},
    {"server-start", "load the server layer on the stand-in server and print what it registered",
     rpg::app::cmd_server_start},
    {"demo", "use a firework end to end through both stand-ins, linked, and print each step", rpg::app::cmd_demo},
    {"check", "load the content folder on both stand-ins and list what its tables get wrong",
     rpg::app::cmd_check},
    {"tool",
     "run a designers' desk tool: NAME [ARGS]\n"
     "  checkanimframe [--art DIR] [--out FILE]   count the sprite sheets' frames into the frame-count file\n"
     "  checkmonster [--art DIR]                  list the monster art that the monster table uses\n"
     "  export_csv SPREADSHEET SHEETS [--exporter PROGRAM]   export sheets 1..SHEETS into tmp/\n"
     "  clear_csv                                 remove tmp/\n"
     "  handle_file FILE [--start N] [--step N] [--name NAME] [--out FILE]   read a CSV file in batches\n"
     "  getFrametable FILE                        the frame index of a sprite description file\n"
     "  load_points_from_physical FILE            the marker points of a map's physical layer",
     rpg::app::cmd_tool},
};

// A summary without a line break is listed whole, since find then gives npos and substr takes
// everything; the one for "tool" is cut before its list of tools.
void usage(std::ostream& out) {
  out << "usage: rpglayer <command> [--content DIR] [--help]\n\ncommands:\n";
  // the first line of each summary; `rpglayer <command> --help` prints the rest
  for (const auto& c : kCommands) out << "  " << c.name << "  " << c.summary.substr(0, c.summary.find('\n')) << "\n";
  out << "\n--content DIR  read module content from DIR (default: $RPGLAYER_CONTENT, else the\n"
         "               source tree's content/ folder)\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Help that was asked for goes to stdout with status 0; a call with no arguments gets the same
  // text on stderr with status 1.
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    usage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 1 : 0;
  }
  std::string_view name = argv[1];
  const Command* cmd = nullptr;
  for (const auto& c : kCommands)
    if (c.name == name) cmd = &c;
  if (!cmd) {
    std::cerr << "rpglayer: unknown command '" << name << "' (try --help)\n";
    return 1;
  }
  rpg::app::CommandArgs args;
  // The default goes in first, so that a --content option read below can replace it.
  args.content = rpg::default_content_root();
  args.last_act = true;
  std::vector<std::string> given;
  // Help is looked for among all the arguments before any option is read, so `demo --content
  // --help` prints the help instead of taking "--help" as the folder.
  for (int i = 2; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << "usage: rpglayer " << cmd->name << " [--content DIR]\n  " << cmd->summary << "\n";
      return 0;
    }
    given.emplace_back(a);
  }
  if (const std::optional<std::string> problem = rpg::app::take_shared_options(given, args)) {
    std::cerr << "rpglayer: " << *problem << "\n";
    return 1;
  }
  // An exception derived from std::exception that leaves a command ends as one line on stderr and
  // status 1.
  try {
    return cmd->run(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "rpglayer " << cmd->name << ": " << e.what() << "\n";
    return 1;
  }
}
