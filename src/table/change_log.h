// ChangeLog: the undo of a run. While a log is open, the first change a run makes to a table
// that existed before the run saves that table's members (and strict hook) once, and the first
// change to a global of the log's Env saves its value; undoing puts each back in place, so that
// holders of a table see its old members again. Tables made during the run cost nothing: they
// did not exist before and are left to whoever still holds them.
//
// State kept outside the Env that a run may change (the server layer's hook tables) takes part in
// the run the same way: before each change it calls `ChangeLog::before_change` with itself, and the
// open log, the first time it meets that owner, takes an image of it (a function that puts the
// owner back as it is now); the undo runs those images. Such an owner must outlive the logs open
// while it changes (the layer that owns it outlives its module runs).
//
// Logs nest (a module run opens one, and the text it reads opens another inside it): a log that
// ends without an undo hands what it saved to the log around it, which keeps the older image of
// anything both saved. Values belong to one host thread, and so do logs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "table/env.h"

namespace rpg {

class ChangeLog {
 public:
  explicit ChangeLog(Env& env);
  ChangeLog(const ChangeLog&) = delete;
  ChangeLog& operator=(const ChangeLog&) = delete;
  // Ends the log and keeps every change (see above for an enclosing log).
  ~ChangeLog();

  // Puts back every saved table, global and outside owner as it was when the log opened, and
  // ends the log.
  void undo() noexcept;

  // Before a change of `owner`, state outside the Env: with a log open that holds no image of the
  // owner yet, `image()` is asked for a function that puts the owner back as it is now. Without
  // an open log this costs one test.
  template <class MakeImage>
  static void before_change(const void* owner, MakeImage&& image) {
    if (ChangeLog* log = detail::active_log) [[unlikely]]
      if (log->owner_keys_.insert(owner).second) log->owners_.push_back({owner, image()});
  }

 private:
  friend class Table;
  friend class Env;

  void save_table(Table& t);
  void save_global(const Env& env, std::string_view name, const Value& old);
  void close() noexcept;

  struct SavedTable {
    TableRef table;
    uint64_t prev_mark;  // the table's mark before this log saved it
    std::vector<std::pair<Value, Value>> members;
    std::shared_ptr<const StrictHook> strict;
  };
  struct SavedGlobal {
    std::string name;
    Value old;  // nil for a name that was absent
  };
  struct SavedOwner {
    const void* owner;
    std::function<void()> restore;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return detail::text_hash(s); }
  };

  Env& env_;
  ChangeLog* outer_;
  uint64_t start_;
  uint64_t outer_start_;
  bool open_ = true;
  std::vector<SavedTable> tables_;
  std::vector<SavedGlobal> globals_;
  std::unordered_set<std::string, NameHash, std::equal_to<>> global_names_;
  std::vector<SavedOwner> owners_;
  std::unordered_set<const void*> owner_keys_;
};

}  // namespace rpg
