#include <iomanip>

#include "commands.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg::app {

// Loads the server layer on the stand-in server: prints each module as it loads (with the log
// lines the modules write), then how many ids each hook table holds.
int cmd_server_start(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (!args.rest.empty()) {
    err << "server-start: unexpected argument '" << args.rest.front() << "'\n";
    return 1;
  }
  sim::Server server;
  server.on_line([&](const sim::LogLine& line) {
    if (line.kind == sim::LogLine::Kind::Error) out << "error: ";
    out << line.text << "\n";
  });
  server::ServerLayer layer(server, args.content);
  try {
    layer.load([&](std::string_view path) { out << "loaded " << path << "\n"; });
  } catch (const ModuleError& e) {
    out.flush();
    err << "server-start: module " << e.path() << " failed: " << e.reason() << "\n";
    return 1;
  }
  out << "hook tables:\n";
  for (const auto& table : layer.hooks().counts())
    out << "  " << std::left << std::setw(22) << table.name << table.ids << "\n";
  out << "server start-up done: " << layer.loader().loaded_count() << " modules loaded\n";
  return 0;
}

}  // namespace rpg::app
