#include "server/hooks/rule_modules.h"

namespace rpg::server {

// One row per rule module: its path, no content file, and the step that registers its hooks.
// The rules of each subsystem add their module here as they are built; until then the hook tables
// stay empty and every hook is "no scripted behaviour". (The chat rule is no module: the server
// calls it directly, over the rows of data/chat_data.)
std::span<const Module> rule_modules() { return {}; }

}  // namespace rpg::server
