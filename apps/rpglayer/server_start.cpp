#include "commands.h"

namespace rpg::app {

int cmd_server_start(const CommandArgs&, std::ostream&, std::ostream& err) {
  err << "server-start: the server layer is not built yet\n";
  return 1;
}

}  // namespace rpg::app
