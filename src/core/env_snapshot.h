// A before-image of an Env, so that a module run that fails half-way (its content text applied,
// its step refused) can be undone in place. Restoring rewrites the saved tables themselves, so
// holders of them (an alias global, a derived table, a reference kept in C++) see the old
// members again.
//
// What is saved covers all a module can change. Its content text reaches existing tables only
// through the globals it names, so those globals are saved with every table they reach at any
// depth. A step may set any global and fill the tables globals hold (derived tables, id
// tables), but does not rewrite rows in place; for a module with a step every global is saved
// too, with the members of each table a global holds.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "table/env.h"

namespace rpg {

class EnvSnapshot {
 public:
  // `text`: the content text about to run (empty for a module without one); every global whose
  // name occurs in it as a word is saved to its full depth. `for_step`: a C++ step runs too.
  EnvSnapshot(const Env& env, std::string_view text, bool for_step);

  // Puts back the saved globals as they were (for a step: every global, names added since
  // removed) and the members of every saved table; a saved table made strict since is lenient
  // again. Tables made since the capture are left to whoever still holds them.
  void restore(Env& env) const;

 private:
  void save_global(std::string name, Value v);
  void save(const Value& table);

  bool whole_env_;
  // Saved globals, a nil value for a name that was absent.
  std::vector<std::pair<std::string, Value>> globals_;
  // Saved tables: the table and its members in members_[first, first + count).
  struct Saved {
    TableRef table;
    size_t first;
    size_t count;
    bool strict;
  };
  std::vector<Saved> tables_;
  std::vector<std::pair<Value, Value>> members_;
  std::unordered_set<const Table*> saved_;
};

}  // namespace rpg
