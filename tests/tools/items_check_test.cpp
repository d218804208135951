// The item record checks on a small content: clean as it stands, and each fault planted in it is
// reported as exactly its own line.
#include <gtest/gtest.h>

#include <string>

#include "design/items/items.h"
#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// Items 1 (a weapon granting skill 7) and 2, the eight mining tools, and an operation row for
// every equipment kind.
std::string clean_items() {
  // Item 2 points at item 1 through exweapon, so item 1 has to stay a weapon record.
  // gdItemOperaByCate must exist before the rows appended below assign into it.
  std::string text = R"(
    gdSkills = {[7] = {id = 7}}
    gdItems = {[1] = {name = "剑", cate = 1, type = 1, skillid = 7, attr = {{type = 5, min = 2, max = 4}}},
               [2] = {name = "盔", cate = 1, type = 2, exweapon = 1}}
    gdItemOperaByCate = {}
  )";
  // Both ends are included, 70167 to 70174, which makes eight; skill 7 is the one gdSkills holds.
  for (int64_t sid = 70167; sid <= 70174; ++sid)
    text += "gdItems[" + std::to_string(sid) + "] = {name = \"镐\", skillid = 7}\n";
  // The rows must reach kind 15 and stop before 16: one edit removes row 15, another expects 16 to
  // have none.
  for (int64_t kind = design::ItemType_Equip_Weapon; kind <= design::ItemType_Equip_Foot; ++kind)
    text += "gdItemOperaByCate[" + std::to_string(kind) + "] = {qh = 1, jd = 0, sj = 1, ql = 0, zy = 1, dz = 0, fm = 1}\n";
  return text;
}

// Setting exweapon to 2 makes item 2 name itself, a record that exists but is no weapon. The min
// of 5 passes the max of 4 in the same range. Item 2 may go without a skillid, but a mining tool
// with skillid 0 is reported.
TEST(ItemsCheck, EachFaultIsItsOwnLine) {
  const Edit edits[] = {
      {"", ""},
      {"gdItems[2].name = ''", "data/item_data.lua: gdItems[2].name: is empty\n"},
      {"gdItems[1].skillid = 8", "data/item_data.lua: gdItems[1].skillid: skill 8 has no gdSkills record\n"},
      {"gdItems[2].exweapon = 2", "data/item_data.lua: gdItems[2].exweapon: item 2 is not a weapon record\n"},
      {"gdItems[2].type = 16",
       "data/item_data.lua: gdItems[2].type: equipment kind 16 has no gdItemOperaByCate row\n"},
      {"gdItems[1].attr[1].min = 5", "data/item_data.lua: gdItems[1].attr: a range with min above max\n"},
      {"gdItems[70170].skillid = 0", "data/item_data.lua: gdItems[70170].skillid: a mining tool names no skill\n"},
      {"gdItemOperaByCate[15] = nil", "data/item_data.lua: gdItemOperaByCate[15]: missing\n"},
      {"gdItemOperaByCate[3].dz = 2", "data/item_data.lua: gdItemOperaByCate[3].dz: is not 0 or 1\n"},
  };
  expect_edits(clean_items(), edits, [](const Content& c) { return format_findings(check_items(c)); });
}

// Here the keys come from a RuleKeys value rather than from the tables, and each has to find its
// record in the content.
TEST(ItemsCheck, NamesTheItemRulesUseResolve) {
  const std::string clean = R"(
    gdGenes = {[39004] = {id = 39004}}
    gdHeadTitle = {[12] = {id = 12}}
    gdLootnametoID = {["礼包"] = 660}
    gdMonsters = {[1017] = {id = 1017}}
  )";
  // Every key listed here needs its row in the clean text above, or the empty edit would already
  // bring a line. Removing the whole gdHeadTitle table is reported like a missing row, under key
  // 12.
  RuleKeys rules;
  rules.rule_monsters = {1017};
  rules.rule_genes = {39004};
  rules.rule_titles = {12};
  rules.rule_loot_names = {"礼包"};
  const Edit edits[] = {
      {"", ""},
      {"gdGenes[39004] = nil", "data/gene_data.lua: gdGenes[39004]: gene 39004 is named by the item rules and has no record\n"},
      {"gdHeadTitle = nil",
       "data/headtitile_data.lua: gdHeadTitle[12]: head title 12 is named by the item rules and has no record\n"},
      {"gdLootnametoID['礼包'] = nil",
       "data/loot_data.lua: gdLootnametoID[\"礼包\"]: loot name \"礼包\" is named by the item rules and has no loot id\n"},
      {"gdMonsters[1017] = nil",
       "data/monster_data.lua: gdMonsters[1017]: monster 1017 is named by the map scripts and has no record\n"},
  };
  // The rules are captured by reference and stay the same for all edits; only the content changes.
  expect_edits(clean, edits, [&](const Content& c) { return format_findings(check_rule_names(c, rules)); });
}

}  // namespace
}  // namespace rpg::tools
