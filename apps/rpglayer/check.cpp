/*
 * Refuses stray arguments and a missing folder first, then starts the client and loads the server
 * layer, and gathers into one RuleKeys record the keys, item ids, genes, monsters, titles and maps
 * that C++ rules refer to. The checker compares that record with the tables of both environments.
 * RuleKeys can only be filled after the layer has loaded, since part of it comes from the layer's
 * hook tables. Findings go to `out`, while the one-line reason for exit status 1 goes to `err`.
 */
#include <filesystem>

#include "client/access/npc_dynamic.h"
#include "commands.h"
#include "server/func/emigrated_rules.h"
#include "server/func/func_rules.h"
#include "server/hooks/server_layer.h"
#include "server/monsters/monster_rules.h"
#include "server/npc/dungeon_entrances.h"
#include "server/items/item_rules.h"
#include "server/items/use_families.h"
#include "server/scenes/map_module.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_objects.h"
#include "sim/client.h"
#include "sim/server.h"
#include "tools/content_check.h"

namespace rpg::app {

// Loads the content folder on both stand-ins (the client's start-up and the server layer's
// modules), then runs the content checker over the tables both loaded, with the skill handler
// keys and map scripts the server's rule modules registered and the item ids and NPCs they name.
// Only reads the folder.
int cmd_check(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (!args.rest.empty()) {
    err << "check: unexpected argument '" << args.rest.front() << "'\n";
    return 1;
  }
  const std::string root = args.content.string();
  std::error_code ec;
  // The error_code overload reports a path that cannot be examined as false instead of throwing,
  // so it ends in the same message as a missing folder.
  if (!std::filesystem::is_directory(args.content, ec)) {
    err << "check: " << root << ": no such content folder\n";
    return 1;
  }
  sim::Client client(args.content);
  sim::Server server;
  // The layer is built on `server`, so it is declared after it and destroyed before it.
  server::ServerLayer layer(server, args.content);
  try {
    client.start();
    layer.load();
  } catch (const ModuleError& e) {
    // The reason of a file that does not read starts with its file, line and column.
    err << "check: module " << e.path() << " does not load: " << e.reason() << "\n";
    return 1;
  }
  const auto& skills = layer.hooks().gdSkillExtension;
  tools::RuleKeys rules;
  rules.skills.names = skills.names();
  rules.skills.ids = skills.ids();
  for (const auto& e : server::entrance_pages())
    rules.entrances.push_back({e.page, std::string(e.dungeon), e.has_map});
  const auto& npc_pages = layer.hooks().gdNPCExtension;
  // A page is recorded even when no handler is found for it; its entry list is then empty. Within
  // a page, an entry whose function is empty is left out, so the checker sees just the entries
  // that can be called.
  for (int64_t page : npc_pages.ids()) {
    tools::NpcPageHandlers handlers{page, {}};
    if (const server::NPCHooks* hooks = npc_pages.find(page))
      for (const auto& [n, fn] : hooks->handlers)
        if (fn) handlers.entries.push_back(n);
    rules.npc_pages.push_back(std::move(handlers));
  }
  // This assignment sets the list and the loops below append to it, so it has to stay ahead of
  // them. The same holds for rule_genes and rule_monsters further down. Nothing here removes an id
  // that two sources both name.
  rules.rule_items = server::item_rule_items();
  for (const server::SkillBook& b : server::skill_books()) rules.skill_books.push_back({b.item, b.skill});
  for (int64_t sid : server::func_rule_items()) rules.rule_items.push_back(sid);
  for (int64_t sid : server::emigrated_rule_items()) rules.rule_items.push_back(sid);
  for (int64_t sid : server::monster_rule_items()) rules.rule_items.push_back(sid);
  const server::NamedData named = server::use_family_names();
  rules.rule_genes = named.genes;
  for (int64_t gene : server::emigrated_rule_genes()) rules.rule_genes.push_back(gene);
  for (int64_t gene : server::monster_rule_genes()) rules.rule_genes.push_back(gene);
  for (int64_t gene : server::scene_object_genes()) rules.rule_genes.push_back(gene);
  for (int64_t gene : server::scene_script_genes()) rules.rule_genes.push_back(gene);
  rules.rule_monsters = server::scene_script_monsters();
  for (int64_t monster : server::pvp_scene_monsters()) rules.rule_monsters.push_back(monster);
  rules.rule_titles = named.titles;
  rules.rule_loot_names.assign(named.loot_names.begin(), named.loot_names.end());
  rules.scripted_maps = layer.hooks().gdMapExtension.ids();
  rules.convey_npcs = server::scene_convey_npcs();
  for (std::string_view ev : client::npc_fun::counted_dungeon_events()) rules.counted_events.emplace_back(ev);
  // The checker gets pointers to the two environments, so `client` and `layer` must still be alive
  // here.
  const tools::Findings findings = tools::check_content(tools::Content({&client.env(), &layer.env()}), rules);
  out << tools::format_findings(findings, root);
  // Any finding makes the command fail: one prints "1 finding", two print "2 findings", and both
  // return 1.
  if (!findings.empty()) {
    err << "check: " << findings.size() << (findings.size() == 1 ? " finding" : " findings") << " in " << root
        << "\n";
    return 1;
  }
  out << "content check done: no findings in " << root << " (" << client.layer().loader().loaded_count()
      << " client modules, " << layer.loader().loaded_count() << " server modules)\n";
  return 0;
}

}  // namespace rpg::app
