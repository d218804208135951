#include "tools/content_check.h"

#include "table/text.h"
#include "tools/check_report.h"

namespace rpg::tools {

std::string key_text(const Value& key) { return key.is_string() ? quote_text(key.as_string()) : to_display(key); }

std::string at(std::string_view table, const Value& key) {
  std::string out(table);
  out.push_back('[');
  out.append(key_text(key));
  out.push_back(']');
  return out;
}

std::string finding_line(const Finding& finding, std::string_view root) {
  std::string out;
  if (!root.empty()) {
    out.append(root);
    if (root.back() != '/') out.push_back('/');
  }
  out.append(finding.file).append(": ").append(finding.key).append(": ").append(finding.what);
  return out;
}

std::string format_findings(const Findings& findings, std::string_view root) {
  std::string out;
  for (const Finding& f : findings) out.append(finding_line(f, root)).push_back('\n');
  return out;
}

TableRef Content::table(std::string_view name) const {
  for (const Env* env : envs_)
    if (TableRef t = env->table(name)) return t;
  return {};
}

const Env& Content::env_with(std::string_view name) const {
  for (const Env* env : envs_)
    if (env->table(name)) return *env;
  return *envs_.front();
}

Findings check_content(const Content& content, const RuleKeys& rules) {
  Findings out;
  auto add = [&](Findings more) { out.insert(out.end(), more.begin(), more.end()); };
  add(check_loot_tables(content));
  add(check_loot_names(content));
  add(check_loot_items(content));
  add(check_monster_rewards(content));
  add(check_mining_loot_names(content));
  add(check_events(content));
  add(check_genes(content));
  add(check_skills(content, rules.skills));
  add(check_head_titles(content));
  add(check_pet_guild_refs(content));
  add(check_panels_and_keys(content));
  add(check_activity_events(content));
  return out;
}

}  // namespace rpg::tools
