// The item records: the skills and weapons they name exist, every equipment kind has its
// operation flags, and the mining tools grant a skill.
#include "design/items/items.h"
#include "tools/check_report.h"
#include "tools/content_check.h"
#include "tools/rule_refs.h"

namespace rpg::tools {

namespace {

constexpr std::string_view kItemFile = "data/item_data.lua";

}  // namespace

// Walks the item records first, then two fixed ranges: the mining tools and the equipment kinds.
// Without gdItems it returns at once, so the ranges are not checked either.
Findings check_items(const Content& content) {
  Findings out;
  Report r(out, kItemFile);
  TableRef items = need_table(content, "gdItems", r);
  if (!items) return out;
  // find_item reads a single Env, so it must be the one whose gdItems is walked. The lookup of
  // each walked key is dereferenced without a test and relies on this.
  const Env& env = content.env_with("gdItems");
  const RecordRefs skills(content, "gdSkills", "skill");
  // Fetched without need_table: when the table is absent, each equipment kind is reported as
  // missing in the last loop instead.
  const TableRef kinds = content.table("gdItemOperaByCate");
  items->for_each([&](const Value& key, const Value&) {
    // Must come before the lookup, where int_or(0) would turn a key that is no integer into id 0.
    if (!key.is_integer()) return r.add(at("gdItems", key), "an item id must be a whole number");
    const std::string k = at("gdItems", key);
    const design::ItemView item = *design::find_item(env, key.int_or(0));
    if (item.name().empty()) r.add(k + ".name", "is empty");
    // A skillid of 0 means that the item names no skill, and exweapon below treats 0 the same way.
    if (item.skillid() != 0 && !skills.has(Value(item.skillid())))
      r.add(k + ".skillid", "skill " + std::to_string(item.skillid()) + " has no gdSkills record");
    if (item.exweapon() != 0) {
      auto weapon = design::find_item(env, item.exweapon());
      if (!weapon || weapon->type() != design::ItemType_Equip_Weapon)
        r.add(k + ".exweapon", "item " + std::to_string(item.exweapon()) + " is not a weapon record");
    }
    if (item.cate() == 1 && !(kinds && kinds->has(Value(item.type()))))
      r.add(k + ".type", "equipment kind " + std::to_string(item.type()) + " has no gdItemOperaByCate row");
    // Equal bounds pass: 5 to 5 is accepted, 6 to 5 is reported. Entries that are not ranges are
    // skipped.
    for (const design::AttrEntry& a : item.attr())
      if (a.is_range && a.min > a.max) r.add(k + ".attr", "a range with min above max");
  });
  // Both ends belong to the range. A tool without a record gets the same finding as one whose
  // skillid is 0.
  const auto [first_tool, last_tool] = rule_refs::mining_tools();
  for (int64_t sid = first_tool; sid <= last_tool; ++sid) {
    auto tool = design::find_item(env, sid);
    if (!tool || tool->skillid() == 0) r.add(at("gdItems", Value(sid)) + ".skillid", "a mining tool names no skill");
  }
  // Requires a row for each number from the weapon kind to the foot kind, even when no item uses
  // that kind; the record walk above looks only at kinds in use.
  for (int64_t kind = design::ItemType_Equip_Weapon; kind <= design::ItemType_Equip_Foot; ++kind) {
    const std::string k = at("gdItemOperaByCate", Value(kind));
    const Value* row = kinds ? kinds->find(kind) : nullptr;
    if (!row || !row->is_table()) {
      r.add(k, "missing");
      continue;
    }
    for (int op = 0; op < design::kEquipOperationCount; ++op) {
      const std::string_view flag = design::equip_operation_key(*design::equip_operation(op));
      const Value v = row->as_table().get(flag);
      if (v != Value(0) && v != Value(1)) r.add(k + "." + std::string(flag), "is not 0 or 1");
    }
  }
  return out;
}

// An absent gdItems is not reported by itself; each id then gets its own finding. An id listed
// twice is reported twice.
Findings check_rule_items(const Content& content, const std::vector<int64_t>& rule_items) {
  Findings out;
  Report r(out, kItemFile);
  TableRef items = content.table("gdItems");
  for (int64_t sid : rule_items)
    if (!items || !items->has(Value(sid)))
      r.add(at("gdItems", Value(sid)), "item " + std::to_string(sid) + " is registered or granted by the rules and has no record");
  return out;
}

Findings check_rule_names(const Content& content, const RuleKeys& rules) {
  Findings out;
  // Opens a Report per call, since each table belongs to a different file. The default for who
  // suits genes and titles; the monsters pass their own source.
  auto by_id = [&](std::string_view file, const char* table, const std::vector<int64_t>& ids, const char* what,
                   const char* who = "the item rules") {
    Report r(out, file);
    TableRef t = content.table(table);
    for (int64_t id : ids)
      if (!t || !t->has(Value(id)))
        r.add(at(table, Value(id)), std::string(what) + " " + std::to_string(id) + " is named by " + who + " and has no record");
  };
  by_id("data/gene_data.lua", "gdGenes", rules.rule_genes, "gene");
  by_id("data/headtitile_data.lua", "gdHeadTitle", rules.rule_titles, "head title");
  by_id("data/monster_data.lua", "gdMonsters", rules.rule_monsters, "monster", "the map scripts");
  // Loot names are text keys, so they cannot go through by_id, which takes integer ids.
  Report r(out, "data/loot_data.lua");
  TableRef names = content.table("gdLootnametoID");
  for (const std::string& name : rules.rule_loot_names)
    if (!names || !names->has(Value(name)))
      r.add(at("gdLootnametoID", Value(name)), "loot name \"" + name + "\" is named by the item rules and has no loot id");
  return out;
}

}  // namespace rpg::tools
