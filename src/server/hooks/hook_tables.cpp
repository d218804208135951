/*
 * Reports the size of the hook tables as a fresh list of name and count pairs.
 */
#include "server/hooks/hook_tables.h"

namespace rpg::server {

// The rows are written by hand, so a table added to the struct stays out of the result until it
// gets one here.
std::vector<HookTables::Count> HookTables::counts() const {
  return {
      {"gdSkillExtension", gdSkillExtension.size()},
      {"gdGeneExtension", gdGeneExtension.size()},
      {"gdMonsterExtension", gdMonsterExtension.size()},
      {"gdEntitySEx", gdEntitySEx.size()},
      {"gdHeadTitleExtension", gdHeadTitleExtension.size()},
      {"gdFuncExtension", gdFuncExtension.size()},
      {"gdEmigratedExtension", gdEmigratedExtension.size()},
      {"gdItemExtension", gdItemExtension.size()},
      {"gdNPCExtension", gdNPCExtension.size()},
      {"gdNPCFuncShow", gdNPCFuncShow.size()},
      {"gdMapExtension", gdMapExtension.size()},
      {"gdEventExtension", gdEventExtension.size()},
  };
}

}  // namespace rpg::server
