/*
 * Runs the content checks one after another and joins their findings into a single list, and holds
 * the helpers for them: text for keys and values, reference tests and table lookup. Content
 * searches its Envs in the order given, need_table and RecordRefs::need turn a missing table or
 * record into a finding, and finding_line makes a finding printable. Content keeps only pointers,
 * so the Envs must outlive it.
 */
#include "tools/content_check.h"

#include <set>

#include "table/text.h"
#include "tools/check_report.h"

namespace rpg::tools {

std::string key_text(const Value& key) { return key.is_string() ? quote_text(key.as_string()) : to_display(key); }

std::string shown(const Value& v) {
  if (v.is_string()) return quote_text(v.as_string());
  return v.is_table() ? "a table" : to_display(v);
}

std::string at(std::string_view table, const Value& key) {
  std::string out(table);
  out.push_back('[');
  out.append(key_text(key));
  out.push_back(']');
  return out;
}

// Adds at most one finding per call: an id that is not an integer is reported as such and never
// looked up.
void RecordRefs::need(Report& report, std::string key, const Value& id) const {
  if (!id.is_integer())
    report.add(std::move(key), what_ + " id is not a whole number (" + to_display(id) + ")");
  else if (!has(id))
    report.add(std::move(key), what_ + " " + to_display(id) + " has no " + table_ + " record");
}

// The empty ref is still returned after the finding, so a caller must test the result before
// reading rows.
TableRef need_table(const Content& content, std::string_view name, Report& report) {
  TableRef t = content.table(name);
  if (!t) report.add(std::string(name), "the table is missing");
  return t;
}

std::string finding_line(const Finding& finding, std::string_view root) {
  std::string out;
  if (!root.empty()) {
    out.append(root);
    // Roots "content" and "content/" both give "content/data/loot_data.lua"; an empty root leaves
    // the path relative.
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

// Tables of the same name are not merged: rows that only a later Env holds stay unseen.
TableRef Content::table(std::string_view name) const {
  for (const Env* env : envs_)
    if (TableRef t = env->table(name)) return t;
  return {};
}

const Env& Content::env_with(std::string_view name) const {
  for (const Env* env : envs_)
    if (env->table(name)) return *env;
  // The fallback needs at least one Env, since front() on an empty vector is undefined.
  return *envs_.front();
}

std::vector<std::string> Content::names() const {
  std::set<std::string> all;
  // The set drops names that several Envs share and gives the sorted order.
  for (const Env* env : envs_)
    for (std::string& name : env->names()) all.insert(std::move(name));
  return {all.begin(), all.end()};
}

Findings check_content(const Content& content, const RuleKeys& rules) {
  Findings out;
  // Findings are appended in call order, neither sorted nor made unique, so moving a call below
  // reorders the output.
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
  add(check_event_panels(content));
  add(check_activity_patches(content));
  add(check_items(content));
  add(check_rule_items(content, rules.rule_items));
  add(check_skill_books(content, rules.skill_books));
  add(check_item_lists(content));
  add(check_rule_names(content, rules));
  add(check_maps(content));
  add(check_map_cells(content));
  add(check_map_spawns(content));
  add(check_scripted_maps(content, rules));
  add(check_mini_pkg_res_map(content));
  add(check_npc_shop_items(content));
  add(check_npc_links(content));
  add(check_npc_quest_refs(content));
  add(check_reward_refs(content));
  add(check_dungeon_entrances(content, rules.entrances));
  add(check_npc_handlers(content, rules.npc_pages));
  add(check_counted_events(content, rules.counted_events));
  add(check_layouts(content));
  add(check_caption_refs(content));
  add(check_client_tables(content));
  add(check_guide_tables(content));
  add(check_story_videos(content));
  return out;
}

}  // namespace rpg::tools
