/*
 * Sorts a command's raw arguments: the --content folder goes into args.content, the rest into
 * args.rest in their order, and a missing or empty folder comes back as the message to print.
 */
#include <string_view>

#include "commands.h"

namespace rpg::app {

std::optional<std::string> take_shared_options(const std::vector<std::string>& given, CommandArgs& args) {
  for (size_t i = 0; i < given.size(); ++i) {
    const std::string_view a = given[i];
    std::string_view folder;
    if (a == "--content") {
      if (i + 1 >= given.size()) return "--content needs a folder";
      folder = given[++i];
    } else if (a.starts_with("--content=")) {
      // "--content=" is ten characters, so "--content=maps" leaves "maps".
      folder = a.substr(10);
    } else {
      args.rest.emplace_back(a);
      continue;
    }
    if (folder.empty()) return "--content needs a folder";
    args.content = std::string(folder);
  }
  return std::nullopt;
}

}  // namespace rpg::app
