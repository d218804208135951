#include "table/env.h"

#include <algorithm>

namespace rpg {

namespace {

template <class F>
void for_each_child(const Table& t, F&& f) {
  t.visit([&](const Value&, const Value& v) {
    if (v.is_table()) f(v.table_ptr());
  });
}

}  // namespace

Env::~Env() {
  // Every table this Env made is in its list. Tables they or the globals reach that no Env owns
  // (made with TableRef::make and stored here) join it, so that one list holds every candidate.
  // Each member counts the references it gets from the globals and from listed tables.
  std::vector<Table*> work;
  for (Table* t = tables_; t; t = t->next_) {
    t->trial_ = 0;
    t->sweep_ = 1;
  }
  auto count = [&](Table* c) {
    if (!c->owned()) {
      c->link(tables_);
      c->trial_ = 0;
      c->sweep_ = 1;
      work.push_back(c);
    }
    if (c->sweep_ != 0) ++c->trial_;
  };
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr()) count(t);
  work.clear();  // adopted at the head of the list: the walk below reaches them
  for (Table* t = tables_; t; t = t->next_) for_each_child(*t, count);
  // Tables adopted during that walk were linked at the head, behind it: walk them here.
  for (size_t i = 0; i < work.size(); ++i) for_each_child(*work[i], count);
  work.clear();
  // A table with holders beyond those counted is held from outside: it and all it reaches stay.
  for (Table* t = tables_; t; t = t->next_)
    if (t->sweep_ == 1 && t->ref_count() > t->trial_) {
      t->sweep_ = 2;
      work.push_back(t);
    }
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    for_each_child(*t, [&](Table* c) {
      if (c->sweep_ == 1) {
        c->sweep_ = 2;
        work.push_back(c);
      }
    });
  }
  // Survivors leave the list; the garbage is pinned, emptied (which drops every reference among
  // it without freeing any of it) and then freed in one sweep.
  for (Table* t = tables_; t;) {
    Table* next = t->next_;
    if (t->sweep_ == 2) t->unlink();
    else ++t->refs_;
    t->sweep_ = 0;
    t = next;
  }
  globals_.clear();
  for (Table* t = tables_; t; t = t->next_) t->clear();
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
  if (v.is_nil()) {
    auto it = globals_.find(name);
    if (it != globals_.end()) globals_.erase(it);
    return;
  }
  auto it = globals_.find(name);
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
