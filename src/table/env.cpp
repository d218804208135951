#include "table/env.h"

#include <algorithm>

#include "table/change_log.h"

namespace rpg {

namespace {

template <class F>
void for_each_child(const Table& t, F&& f) {
  t.visit([&](const Value&, const Value& v) {
    if (v.is_table()) f(v.table_ptr());
  });
}

// Teardown's state in Table::trial_: the count of holders met among the Env's own tables and
// globals in the low bits, the sweep state in the top two.
constexpr uint32_t kCandidate = 1u << 30;
constexpr uint32_t kAlive = 2u << 30;
constexpr uint32_t kState = 3u << 30;
constexpr uint32_t kCount = kCandidate - 1;

}  // namespace

Env::~Env() {
  // Every table this Env made is in its list. Tables they or the globals reach that no Env owns
  // (made with TableRef::make and stored here) join it, so that one list holds every candidate.
  // Each member counts the references it gets from the globals and from listed tables.
  std::vector<Table*> work;
  uint64_t holders = 0, counted = 0;  // of all listed tables: every holder, and those met here
  size_t foreign = 0;                 // references to tables another Env owns
  for (Table* t = tables_; t; t = t->next_) {
    t->trial_ = kCandidate;
    holders += t->refs_;
  }
  auto count = [&](Table* c) {
    if (!c->owned()) {
      c->link(tables_);
      c->trial_ = kCandidate;
      holders += c->refs_;
      work.push_back(c);
    }
    if ((c->trial_ & kState) == 0) {
      ++foreign;
    } else if ((c->trial_ & kCount) != kCount) {  // a count that would overflow stays short: kept
      ++c->trial_;
      ++counted;
    }
  };
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr()) count(t);
  work.clear();  // adopted at the head of the list: the walk below reaches them
  for (Table* t = tables_; t; t = t->next_) for_each_child(*t, count);
  // Tables adopted during that walk were linked at the head, behind it: walk them here.
  for (size_t i = 0; i < work.size(); ++i) for_each_child(*work[i], count);
  work.clear();

  if (holders == counted && foreign == 0) {
    // Nothing outside holds any of them, and they hold no table but each other: every table is
    // freed in one sweep, its texts released and its table members left unread.
    for (auto& [name, v] : globals_) v.forget_table();
    globals_.clear();
    for (Table* t = tables_; t;) {
      Table* next = t->next_;
      t->drop_among_dying();
      delete t;
      t = next;
    }
    tables_ = nullptr;
    return;
  }

  // A table with holders beyond those counted is held from outside: it and all it reaches stay.
  for (Table* t = tables_; t; t = t->next_)
    if ((t->trial_ & kState) == kCandidate && t->refs_ > (t->trial_ & kCount)) {
      t->trial_ = kAlive;
      work.push_back(t);
    }
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    for_each_child(*t, [&](Table* c) {
      if ((c->trial_ & kState) == kCandidate) {
        c->trial_ = kAlive;
        work.push_back(c);
      }
    });
  }
  // Survivors leave the list; the garbage is pinned, emptied (which drops every reference among
  // it without freeing any of it) and then freed in one sweep.
  for (Table* t = tables_; t;) {
    Table* next = t->next_;
    if ((t->trial_ & kState) == kAlive) t->unlink();
    else ++t->refs_;
    t->trial_ = 0;
    t = next;
  }
  globals_.clear();
  for (Table* t = tables_; t; t = t->next_) t->clear_storage();
  while (Table* t = tables_) {
    t->unlink();
    detail::free_table(t);
  }
}

TableRef Env::make_table() {
  TableRef t = TableRef::make();
  t->link(tables_);
  return t;
}

Value Env::get(std::string_view name) const {
  auto it = globals_.find(name);
  return it == globals_.end() ? Value() : it->second;
}

void Env::set(std::string_view name, Value v) {
  auto it = globals_.find(name);
  if (ChangeLog* log = detail::active_log) log->save_global(*this, name, it == globals_.end() ? Value() : it->second);
  if (v.is_nil()) {
    if (it != globals_.end()) globals_.erase(it);
    return;
  }
  if (it != globals_.end()) {
    it->second = std::move(v);
  } else {
    globals_.emplace(std::string(name), std::move(v));
  }
}

TableRef Env::table(std::string_view name) const {
  auto it = globals_.find(name);
  if (it == globals_.end() || !it->second.is_table()) return TableRef();
  return it->second.table_ref();
}

TableRef Env::guarded(std::string_view name) {
  if (TableRef t = table(name)) return t;
  TableRef t = make_table();
  set(name, t);
  return t;
}

std::vector<std::string> Env::names() const {
  std::vector<std::string> out;
  out.reserve(globals_.size());
  for (const auto& [k, v] : globals_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace rpg
