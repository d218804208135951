// Checks of the content's cross-references, for the test suite: each check reads the tables of a
// loaded Env and lists what is broken, as the content file and the key where the fault lies.
#pragma once

#include <string>
#include <vector>

#include "table/env.h"

namespace rpg::design {

struct ContentProblem {
  std::string file;  // "content/data/loot_data.lua"
  std::string key;   // "gdLoots[3].elems[2]"
  std::string what;
};
using ContentProblems = std::vector<ContentProblem>;

// "file: key: what", one problem per line.
std::string format_problems(const ContentProblems& problems);

// `gdLoots`: every row a table whose `id` is its key, with a text `name` and a list `elems`;
// every element with a number `chance`, whole `min`, `max` and `sid`, and `type` 0 or 1; a type 1
// element names an existing loot table; no table nests itself; the chances of a table add up to
// 1 within 1e-9.
ContentProblems check_loot_tables(const Env& env);

// The loot names: every `gdLoots` name listed in `gdLootnametoID` under its own id, no name shared
// by two tables, every `gdLootnametoID` entry naming an existing table of that name, the names the
// rules look up present (with the treasury's ten consecutive boss tables), and every loot id of
// `gdTreasureHuntData` and `gdBroadcastLootID` an existing table.
ContentProblems check_loot_names(const Env& env);

// The items the loot tables name: the `sid` of every type 0 element of `gdLoots` and every id of
// `gdBroadcastItemID` has a `gdItems` record (the currency items included: they have records too).
ContentProblems check_loot_items(const Env& env);

// `gdMonsters`: every record's `reward` a name that `gdLootnametoID` resolves.
ContentProblems check_monster_rewards(const Env& env);

// `gdSkills`: the mining records (handlers "Mining" and "DiamondMining") name in
// `desc_before_learn` a loot table that `gdLootnametoID` resolves.
ContentProblems check_mining_loot_names(const Env& env);

}  // namespace rpg::design
