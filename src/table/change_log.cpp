#include "table/change_log.h"

namespace rpg {

namespace detail {
thread_local constinit ChangeLog* active_log = nullptr;
thread_local constinit uint64_t log_start = 0;
thread_local constinit uint64_t log_epoch = 0;
}  // namespace detail

void Table::log_change() { detail::active_log->save_table(*this); }

ChangeLog::ChangeLog(Env& env)
    : env_(env), outer_(detail::active_log), start_(++detail::log_epoch), outer_start_(detail::log_start) {
  detail::active_log = this;
  detail::log_start = start_;
}

ChangeLog::~ChangeLog() {
  if (!open_) return;
  close();
  if (!outer_) return;
  // The enclosing log keeps its own image of what it saved already, and of what it made itself
  // (a mark at or past its epoch); the rest it takes over, as it was before this log.
  for (SavedTable& s : tables_)
    if (s.prev_mark < outer_->start_) outer_->tables_.push_back(std::move(s));
  if (&outer_->env_ == &env_)
    for (SavedGlobal& g : globals_)
      if (outer_->global_names_.insert(g.name).second) outer_->globals_.push_back(std::move(g));
  for (SavedOwner& o : owners_)
    if (outer_->owner_keys_.insert(o.owner).second) outer_->owners_.push_back(std::move(o));
}

void ChangeLog::close() noexcept {
  open_ = false;
  detail::active_log = outer_;
  detail::log_start = outer_start_;
}

void ChangeLog::save_table(Table& t) {
  SavedTable s{TableRef(&t), t.mark_, {}, t.strict_hook()};
  s.members.reserve(t.size());
  t.visit([&](const Value& k, const Value& v) { s.members.emplace_back(k, v); });
  tables_.push_back(std::move(s));
  t.mark_ = start_;
}

void ChangeLog::save_global(const Env& env, std::string_view name, const Value& old) {
  if (&env != &env_ || global_names_.count(name)) return;
  global_names_.emplace(name);
  globals_.push_back({std::string(name), old});
}

void ChangeLog::undo() noexcept {
  if (!open_) return;
  // Nothing the undo writes is a change of the run: no log sees it.
  detail::active_log = nullptr;
  detail::log_start = 0;
  for (auto it = tables_.rbegin(); it != tables_.rend(); ++it) {
    Table& t = *it->table;
    t.clear_storage();
    size_t narr = 0;
    while (narr < it->members.size() && it->members[narr].first == Value(static_cast<double>(narr + 1))) ++narr;
    t.reserve(narr, it->members.size() - narr);
    for (auto& [k, v] : it->members) t.raw_set(k, std::move(v));
    t.replace_strict(std::move(it->strict));
    t.mark_ = it->prev_mark;
  }
  for (auto it = globals_.rbegin(); it != globals_.rend(); ++it) env_.set(it->name, std::move(it->old));
  for (auto it = owners_.rbegin(); it != owners_.rend(); ++it) it->restore();
  tables_.clear();
  globals_.clear();
  global_names_.clear();
  owners_.clear();
  owner_keys_.clear();
  close();
}

}  // namespace rpg
