/*
 * Work that spans all the hook tables, and the lookup that resolves a skill to its hooks.
 */
#include "server/api/hook_tables.h"

namespace rpg::server {

std::vector<HookTables::Count> HookTables::counts() const {
  std::vector<Count> out;
  out.reserve(12);
  for_each_table([&](const auto& t) { out.push_back({t.name(), t.size()}); });
  return out;
}

void HookTables::set_fault_log(Host* log) noexcept {
  for_each_table([log](auto& t) { t.set_fault_log(log); });
  // These three stand outside `for_each_table`; without a line here their faults go unlogged.
  gdSkillExtension.posioncloud.set_fault_log(log);
  gdChatRules.chatIsAllowed.set_fault_log(log);
  scene_table.gcz_add_chariot.set_fault_log(log);
}

SkillEntry find_skill(const SkillHookTable& table, const Table* gdSkills, int32_t skill) {
  SkillEntry found;
  const Value* record = gdSkills ? gdSkills->find(skill) : nullptr;
  if (!record || !record->is_table()) return found;  // a hook needs the record
  found.hooks = table.find(skill);
  found.skill = skill;
  // The id wins: skill 7 falls back to the entry named "zsBase" only when nothing stands under 7
  // and its record's `script` is "zsBase".
  if (!found.hooks) {
    const Value* script = record->table_ref()->find("script");
    if (script && script->is_string()) {
      found.hooks = table.find(script->as_string());
      found.script = script->as_string();
    }
  }
  // A fresh entry, because `skill` and perhaps `script` are already filled in by now.
  if (!found.hooks) return SkillEntry();
  found.record = record->table_ref();
  found.table = &table;
  return found;
}

}  // namespace rpg::server
