/*
 * Checks the loot tables and the data that refers to them, by id or by name, and gathers what is
 * wrong as findings. The public functions share no state: they open a Report over their own
 * Findings, walk the content tables and return the list, so they can run in any order. Two helpers
 * settle whether a loot table exists, one by id and one by name, and the other checks build on
 * them. A broken element is reported by the structural check, while the loop search and the item
 * check skip it, which keeps one mistake from being reported several times.
 */
#include "tools/content_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "design/loot/loot.h"
#include "table/text.h"
#include "tools/check_report.h"
#include "tools/rule_refs.h"

namespace rpg::tools {

namespace {

constexpr std::string_view kLootFile = "data/loot_data.lua";
constexpr std::string_view kItemFile = "data/item_data.lua";
constexpr std::string_view kMonsterFile = "data/monster_data.lua";
constexpr std::string_view kSkillFile = "data/skill_data.lua";
// Chances are binary fractions, so a correct list can miss 1 by rounding: 0.1 added ten times
// gives 0.9999999999999999. The tolerance lets that pass and still catches a total such as 0.999.
constexpr double kChanceTolerance = 1e-9;

// The loot table under `id`, or null.
const Table* loot_table(const Table* loots, double id) {
  // Callers hand over the pointer of a table that may be absent. With no gdLoots at all, an id
  // simply counts as naming no loot table.
  if (!loots) return nullptr;
  const Value* v = loots->find(Value(id));
  // An entry that is not a table counts as missing, so a non-null result can be read as a loot
  // table without another test.
  return v && v->is_table() ? &v->as_table() : nullptr;
}

// The id `name` resolves to when gdLootnametoID lists it and that loot table exists.
std::optional<double> resolve(const Content& content, std::string_view name) {
  TableRef names = content.table("gdLootnametoID");
  const Value* id = names ? names->find(name) : nullptr;
  // This test must also turn down the null left by a missing index or an unlisted name, because
  // the id is dereferenced right after it.
  if (!is_whole(id)) return std::nullopt;
  TableRef loots = content.table("gdLoots");
  if (!loot_table(loots.get(), id->as_number())) return std::nullopt;
  return id->as_number();
}

// A field that names a loot table: a text that gdLootnametoID resolves.
void need_loot_name(const Content& content, Report& report, const std::string& key, const Value* name,
                    std::string_view what_it_names) {
  // A failed lookup below covers two cases, a name the index lacks and a name whose id has no loot
  // table. Both end in the same finding.
  if (!name || !name->is_string())
    report.add(key, "missing or not a text (" + std::string(what_it_names) + ")");
  else if (!resolve(content, name->as_string()))
    report.add(key, quote_text(name->as_string()) + " names no loot table");
}

// The nested loot ids of a table's elements (type 1 with a whole sid).
std::vector<double> nested_ids(const Table& loot) {
  std::vector<double> out;
  const Value* elems = loot.find("elems");
  if (!elems || !elems->is_table()) return out;
  const Table& list = elems->as_table();
  // List positions count from 1, and those up to length() are filled, so the result of find(i) is
  // used without a null test.
  for (int64_t i = 1, n = list.length(); i <= n; ++i) {
    const Value* e = list.find(i);
    if (!e->is_table()) continue;
    const Value* type = e->as_table().find("type");
    const Value* sid = e->as_table().find("sid");
    // Elements with a bad type or sid are passed over silently here, since check_element reports
    // them.
    if (type && type->is_number() && type->as_number() == 1 && is_whole(sid)) out.push_back(sid->as_number());
  }
  return out;
}

// Depth-first search for a nesting loop; reports each loop once, at the table where it closes.
void find_loops(const Table& loots, Report& report) {
  // Open marks a table on the current path, Done one whose nested tables have all been followed. A
  // table without a mark has not been reached yet.
  enum class Mark { Open, Done };
  std::map<double, Mark> marks;
  std::vector<double> path;
  // The search calls itself by name, which needs a std::function rather than auto. Marks and path
  // are captured by reference, so all levels of the recursion work on the same ones.
  std::function<void(double)> visit = [&](double id) {
    // The mark is set before the elements are read, so a table that nests itself is found Open and
    // reported, for example as 7 -> 7.
    marks[id] = Mark::Open;
    path.push_back(id);
    if (const Table* t = loot_table(&loots, id)) {
      for (double next : nested_ids(*t)) {
        auto it = marks.find(next);
        if (it == marks.end()) {
          // A nested id without a loot table is not followed; check_element reports that one.
          if (loot_table(&loots, next)) visit(next);
        } else if (it->second == Mark::Open) {
          std::string loop;
          bool on = false;
          // The path starts at the table the search began with, which need not belong to the loop.
          // With path 5, 7, 9 and table 9 nesting 7, the text starts at 7 and reads 7 -> 9 -> 7.
          for (double p : path) {
            if (p == next) on = true;
            if (on) loop += number_to_text(p) + " -> ";
          }
          report.add(at("gdLoots", Value(id)) + ".elems",
                     "nests loot tables in a loop: " + loop + number_to_text(next));
        }
      }
    }
    // Leaving the path and turning Done must wait until the nested tables are finished. If 1 nests
    // 2 and 3, and both nest 4, then 4 is Done at the second meeting and is rightly not taken for
    // a loop.
    path.pop_back();
    marks[id] = Mark::Done;
  };
  // A search starts from each table still unmarked, because a loop may be out of reach from the
  // tables visited earlier.
  loots.for_each([&](const Value& key, const Value& row) {
    if (key.is_number() && row.is_table() && !marks.count(key.as_number())) visit(key.as_number());
  });
}

// Checks one element and adds its chance to `sum` (NaN when the chance is not a number, so that
// the table's sum is not reported on top).
void check_element(const Table* loots, const std::string& ek, const Table& e, double& sum, Report& report) {
  const Value* chance = e.find("chance");
  if (!chance || !chance->is_number()) {
    report.add(ek + ".chance", "missing or not a number");
    // NaN survives later additions, so one unreadable chance silences the total check for the
    // whole table, whatever the other elements add.
    sum = std::nan("");
  } else {
    sum += chance->as_number();
    // A chance out of range still counts towards the total. Chances of 1.5 and -0.5 add up to 1,
    // so only this test catches them.
    if (chance->as_number() < 0 || chance->as_number() > 1)
      report.add(ek + ".chance", "is " + number_to_text(chance->as_number()) + ", outside 0 to 1");
  }
  const Value* lo = e.find("min");
  const Value* hi = e.find("max");
  if (!is_whole(lo)) report.add(ek + ".min", "missing or not a whole number");
  if (!is_whole(hi)) report.add(ek + ".max", "missing or not a whole number");
  // The bounds are compared only when both are whole numbers; equal bounds are accepted as a fixed
  // amount.
  if (is_whole(lo) && is_whole(hi) && lo->as_number() > hi->as_number())
    report.add(ek, "min " + number_to_text(lo->as_number()) + " is above max " + number_to_text(hi->as_number()));
  const Value* sid = e.find("sid");
  if (!is_whole(sid)) report.add(ek + ".sid", "missing or not a whole number");
  const Value* type = e.find("type");
  if (!type || !type->is_number() || (type->as_number() != 0 && type->as_number() != 1)) {
    report.add(ek + ".type", "missing or not 0 (item) or 1 (nested loot table)");
  } else if (type->as_number() == 1 && is_whole(sid) && !loot_table(loots, sid->as_number())) {
    report.add(ek + ".sid", "names loot table " + number_to_text(sid->as_number()) + ", which does not exist");
  }
}

}  // namespace

// Checks the rows one at a time for shape and chances, then searches the whole table for nesting
// loops, which no single row can show. Nothing is checked when gdLoots is missing.
Findings check_loot_tables(const Content& content) {
  Findings out;
  Report report(out, kLootFile);
  TableRef loots = need_table(content, "gdLoots", report);
  if (!loots) return out;
  loots->for_each([&](const Value& key, const Value& row) {
    const std::string k = at("gdLoots", key);
    // A bad key does not end the check of its row, so the contents are still examined.
    if (!key.is_integer()) report.add(k, "a loot id must be a whole number");
    if (!row.is_table()) {
      report.add(k, "not a loot table");
      return;
    }
    const Table& t = row.as_table();
    const Value* id = t.find("id");
    if (!id || !(*id == key)) report.add(k + ".id", "does not equal the key");
    const Value* name = t.find("name");
    if (!name || !name->is_string()) report.add(k + ".name", "missing or not a text");
    const Value* type = t.find("type");
    if (!type || !type->is_number()) report.add(k + ".type", "missing or not a number");
    const Value* elems = t.find("elems");
    if (!elems || !elems->is_table()) {
      report.add(k + ".elems", "missing or not a list");
      return;
    }
    const Table& list = elems->as_table();
    const int64_t n = list.length();
    // size() counts all members, length() only the list part. A list of two elements with one
    // extra named member has size 3 and length 2, and the loop below would never see the extra
    // one.
    if (static_cast<int64_t>(list.size()) != n)
      report.add(k + ".elems", "has members beyond its list of " + std::to_string(n) + " elements");
    double sum = 0;
    for (int64_t i = 1; i <= n; ++i) {
      const std::string ek = k + ".elems[" + std::to_string(i) + "]";
      const Value* e = list.find(i);
      if (!e->is_table()) {
        report.add(ek, "not an element table");
        // The skipped element adds nothing to the total, so the table may get a second finding
        // about its sum.
        continue;
      }
      check_element(loots.get(), ek, e->as_table(), sum, report);
    }
    // An empty list is reported too, as its sum stays 0.
    if (!std::isnan(sum) && std::fabs(sum - 1) > kChanceTolerance)
      report.add(k + ".elems", "the chances add up to " + number_to_text(sum) + ", not 1");
  });
  find_loops(*loots, report);
  return out;
}

// Compares gdLootnametoID with the names in gdLoots in both directions, then checks the places
// that reach loot tables through a name or id: the rules, the treasury waves, the treasure hunt
// and the broadcast list.
Findings check_loot_names(const Content& content) {
  Findings out;
  Report report(out, kLootFile);
  TableRef loots = content.table("gdLoots");
  TableRef names = need_table(content, "gdLootnametoID", report);
  if (!names) return out;
  if (loots) {
    std::map<std::string, Value, std::less<>> first_of;
    loots->for_each([&](const Value& key, const Value& row) {
      if (!row.is_table()) return;
      const Value* name = row.as_table().find("name");
      if (!name || !name->is_string()) return;
      const std::string k = at("gdLoots", key) + ".name";
      // emplace keeps the first id seen for a name. If tables 3 and 8 share one and 3 comes first,
      // the finding lands on 8 and mentions 3; the index comparison is skipped, as the index can
      // list a name under one id only.
      auto [it, fresh] = first_of.emplace(std::string(name->as_string()), key);
      if (!fresh) {
        report.add(k, quote_text(name->as_string()) + " is also the name of loot table " + to_display(it->second));
        return;
      }
      const Value* listed = names->find(name->as_string());
      if (!listed) report.add(k, quote_text(name->as_string()) + " is not listed in gdLootnametoID");
      else if (!(*listed == key))
        report.add(k, "gdLootnametoID lists " + quote_text(name->as_string()) + " under " + to_display(*listed));
    });
  }
  names->for_each([&](const Value& key, const Value& id) {
    const std::string k = at("gdLootnametoID", key);
    if (!key.is_string()) {
      report.add(k, "a loot table name must be a text");
      return;
    }
    // Null stands for an id that is not whole, a missing row and a missing gdLoots alike.
    const Table* t = is_whole(&id) ? loot_table(loots.get(), id.as_number()) : nullptr;
    if (!t) {
      report.add(k, "names loot table " + to_display(id) + ", which does not exist");
      return;
    }
    const Value* name = t->find("name");
    if (!name || !(*name == key)) report.add(k, "loot table " + to_display(id) + " has another name");
  });
  for (std::string_view name : design::kRuleLootNames)
    if (!resolve(content, name))
      report.add(at("gdLootnametoID", Value(name)), "missing: the rules look this name up");
  // The waves' rewards have consecutive ids counted from the first boss, so wave 2 is at first + 1
  // and wave w at first + w - 1. When the first name does not resolve there is no starting id, and
  // the waves are not checked.
  if (std::optional<double> first = resolve(content, design::kTreasuryFirstBoss)) {
    for (int64_t wave = 2; wave <= design::kTreasuryWaves; ++wave)
      if (!loot_table(loots.get(), *first + static_cast<double>(wave - 1)))
        report.add(at("gdLoots", Value(*first + static_cast<double>(wave - 1))),
                   "missing: the reward of treasury boss wave " + std::to_string(wave));
  }
  if (TableRef hunt = content.table("gdTreasureHuntData")) {
    hunt->for_each([&](const Value& level, const Value& row) {
      const std::string k = at("gdTreasureHuntData", level);
      const Value* lucky = row.is_table() ? row.as_table().find("luckyloot") : nullptr;
      if (!lucky || !lucky->is_table()) {
        report.add(k + ".luckyloot", "missing or not a table");
        return;
      }
      lucky->as_table().for_each([&](const Value& luck, const Value& id) {
        if (!is_whole(&id) || !loot_table(loots.get(), id.as_number()))
          report.add(k + ".luckyloot[" + key_text(luck) + "]",
                     "names loot table " + to_display(id) + ", which does not exist");
      });
    });
  }
  if (TableRef announced = content.table("gdBroadcastLootID")) {
    // The loot ids are the keys of this table; its values are not looked at.
    announced->for_each([&](const Value& id, const Value&) {
      if (!id.is_integer() || !loot_table(loots.get(), id.as_number()))
        report.add(at("gdBroadcastLootID", id), "names a loot table that does not exist");
    });
  }
  return out;
}

Findings check_loot_items(const Content& content) {
  Findings out;
  Report report(out, kLootFile);
  // Both reports write into the same findings but under different file names, so a missing gdItems
  // is reported against the item file.
  Report item_report(out, kItemFile);
  TableRef items = need_table(content, "gdItems", item_report);
  if (!items) return out;
  auto has_record = [&](const Value& sid) {
    const Value* rec = items->find(sid);
    return rec && rec->is_table();
  };
  // A sid that is not a whole number is reported by check_loot_tables; only whole ones are looked up.
  if (TableRef loots = content.table("gdLoots")) {
    loots->for_each([&](const Value& key, const Value& row) {
      const Value* elems = row.is_table() ? row.as_table().find("elems") : nullptr;
      if (!elems || !elems->is_table()) return;
      const Table& list = elems->as_table();
      for (int64_t i = 1, n = list.length(); i <= n; ++i) {
        const Value* e = list.find(i);
        if (!e->is_table()) continue;
        const Value* type = e->as_table().find("type");
        const Value* sid = e->as_table().find("sid");
        // Only type 0 elements hold item ids. For type 1 the sid is a loot table id, and looking
        // it up among the items would give false findings.
        if (!type || !(*type == Value(0)) || !is_whole(sid) || has_record(*sid)) continue;
        report.add(at("gdLoots", key) + ".elems[" + std::to_string(i) + "].sid",
                   "item " + number_to_text(sid->as_number()) + " has no gdItems record");
      }
    });
  }
  if (TableRef announced = content.table("gdBroadcastItemID")) {
    announced->for_each([&](const Value& id, const Value&) {
      if (!id.is_integer() || !has_record(id))
        report.add(at("gdBroadcastItemID", id), "names an item that has no gdItems record");
    });
  }
  return out;
}

Findings check_monster_rewards(const Content& content) {
  Findings out;
  Report report(out, kMonsterFile);
  TableRef monsters = content.table("gdMonsters");
  if (!monsters) return out;
  monsters->for_each([&](const Value& key, const Value& rec) {
    const std::string k = at("gdMonsters", key) + ".reward";
    // A record that is not a table leaves this null and is reported as a missing reward.
    const Value* reward = rec.is_table() ? rec.as_table().find("reward") : nullptr;
    need_loot_name(content, report, k, reward, "the name of a loot table");
  });
  return out;
}

Findings check_mining_loot_names(const Content& content) {
  Findings out;
  Report report(out, kSkillFile);
  TableRef skills = content.table("gdSkills");
  if (!skills) return out;
  skills->for_each([&](const Value& key, const Value& rec) {
    if (!rec.is_table()) return;
    const Value* script = rec.as_table().find("script");
    if (!script || !script->is_string()) return;
    const auto mining = rule_refs::mining_handlers();
    // Only skills run by a mining handler keep a loot table name in desc_before_learn, so other
    // skills must be left out.
    if (std::find(mining.begin(), mining.end(), script->as_string()) == mining.end()) return;
    const Value* name = rec.as_table().find("desc_before_learn");
    need_loot_name(content, report, at("gdSkills", key) + ".desc_before_learn", name,
                   "the name of the mined loot table");
  });
  return out;
}

}  // namespace rpg::tools
