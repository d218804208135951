/*
 * Starts a client with its log lines printed as they come, and times the start. The log callback
 * is attached before start() because lines logged earlier would not be shown.
 */
#include <chrono>

#include "client/startup/startup.h"
#include "commands.h"
#include "sim/client.h"

namespace rpg::app {

int cmd_client_start(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (!args.rest.empty()) {
    err << "client-start: unexpected argument '" << args.rest.front() << "'\n";
    return 1;
  }
  // Held by unique_ptr so that leave_to_exit can release it; the reference stays usable either way
  // until the function returns.
  auto owned = std::make_unique<sim::Client>(args.content);
  sim::Client& client = *owned;
  client.on_line([&](const sim::LogLine& line) {
    switch (line.kind) {
      case sim::LogLine::Kind::Info: out << line.text << "\n"; break;
      case sim::LogLine::Kind::Error: out << "error: " << line.text << "\n"; break;
      case sim::LogLine::Kind::Output: out << line.text << "\n"; break;
    }
  });
  auto start = std::chrono::steady_clock::now();
  try {
    client.start();
  } catch (const ModuleError& e) {
    // Pushes out the lines already logged before the reason is written to the other stream.
    out.flush();
    err << "client-start: module " << e.path() << " failed: " << e.reason() << "\n";
    return 1;
  }
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  // Adding 0.5 before the cast rounds to the nearest whole millisecond: 12.6 becomes 13.
  out << "client start-up done: " << client.layer().loader().loaded_count() << " modules loaded in "
      << static_cast<int64_t>(ms.count() + 0.5) << " ms\n";
  leave_to_exit(args, owned);
  return 0;
}

}  // namespace rpg::app
