#include "server/api/hook_tables.h"

namespace rpg::server {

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

SkillEntry find_skill(const SkillHookTable& table, const Table* gdSkills, int32_t skill) {
  SkillEntry found;
  const Value* record = gdSkills ? gdSkills->find(skill) : nullptr;
  if (!record || !record->is_table()) return found;  // a hook needs the record
  found.hooks = table.find(skill);
  if (!found.hooks) {
    const Value* script = record->table_ref()->find("script");
    if (script && script->is_string()) found.hooks = table.find(script->as_string());
  }
  if (found.hooks) found.record = record->table_ref();
  return found;
}

}  // namespace rpg::server
