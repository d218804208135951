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
  // Adopt the tables reachable from the globals and from owned tables that no Env owns yet
  // (made with TableRef::make and stored here), so that one list holds every candidate.
  std::vector<Table*> work;
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr(); t && !t->owned()) {
      t->link(tables_);
      work.push_back(t);
    }
  for (Table* t = tables_; t; t = t->next_) work.push_back(t);
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    for_each_child(*t, [&](Table* c) {
      if (!c->owned()) {
        c->link(tables_);
        work.push_back(c);
      }
    });
  }
  // Trial deletion: a table whose holders are all this Env's globals and tables is garbage once
  // the Env goes; the rest, and all they reach, stay alive.
  for (Table* t = tables_; t; t = t->next_) {
    t->trial_ = t->ref_count();
    t->sweep_ = 1;
  }
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr(); t && t->sweep_ != 0) --t->trial_;
  for (Table* t = tables_; t; t = t->next_)
    for_each_child(*t, [](Table* c) {
      if (c->sweep_ != 0) --c->trial_;
    });
  for (Table* t = tables_; t; t = t->next_)
    if (t->trial_ > 0 && t->sweep_ == 1) {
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
  // it without freeing anything) and then freed in one sweep.
  for (Table* t = tables_; t;) {
    Table* next = t->next_;
    if (t->sweep_ == 2) {
      t->sweep_ = 0;
      t->unlink();
    } else {
      t->sweep_ = 0;
      ++t->refs_;
    }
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
