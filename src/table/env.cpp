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

}  // namespace

Env::~Env() {
  // Every table this Env made is in its list. Tables they or the globals reach that no Env owns
  // (made with TableRef::make and stored here) join it, so that one list holds every candidate.
  // Each listed table's count of holders loses the references it gets from the globals and from
  // listed tables (the list is walked in order, and a table's place in it is its turn): what
  // stays in a count is the holders outside.
  uint64_t seen = 0;  // of all listed tables: their counts, each read at its turn
  uint64_t late = 0;  // references taken off a count at or after its turn was read
  size_t foreign = 0;  // references to tables another Env owns
  size_t turn = 0;  // the place of the table being walked
  bool walking = false;
  auto count = [&](Table* c) {
    if (!c->owned()) link(c);  // the walk below reaches it
    if (c->owner_ != this) {
      ++foreign;
      return;
    }
    --c->refs_;
    if (walking && c->index_ <= turn) ++late;
  };
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr()) count(t);
  walking = true;
  for (turn = 0; turn < tables_.size(); ++turn) {  // the list grows as tables are adopted
    Table* t = tables_[turn];
    seen += t->refs_;
    for_each_child(*t, count);
  }

  if (seen == late && foreign == 0) {
    // Every count is 0: nothing outside holds any of them, and they hold no table but each
    // other. Every table is freed in one sweep, its texts released and its table members left
    // unread.
    for (auto& [name, v] : globals_) v.forget_table();
    globals_.clear();
    for (size_t i = 0; i < tables_.size(); ++i) {
      Table* t = tables_[i];
      t->drop_among_dying();
      delete t;
    }
    tables_.resize(0);
    return;
  }

  // A table whose count stayed above 0 is held from outside: it and all it reaches stay.
  std::vector<char> alive(tables_.size(), 0);
  std::vector<Table*> work;
  for (size_t i = 0; i < tables_.size(); ++i)
    if (Table* t = tables_[i]; t->refs_ > 0) {
      alive[t->index_] = 1;
      work.push_back(t);
    }
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    for_each_child(*t, [&](Table* c) {
      if (c->owner_ == this && !alive[c->index_]) {
        alive[c->index_] = 1;
        work.push_back(c);
      }
    });
  }
  // The counts get back what was taken off them.
  for (const auto& [name, v] : globals_)
    if (Table* t = v.table_ptr(); t && t->owner_ == this) ++t->refs_;
  for (size_t i = 0; i < tables_.size(); ++i)
    for_each_child(*tables_[i], [&](Table* c) {
      if (c->owner_ == this) ++c->refs_;
    });
  // Every table leaves the list; the garbage is pinned, emptied (which drops every reference
  // among it without freeing any of it) and then freed.
  size_t garbage = 0;
  for (size_t i = 0; i < tables_.size(); ++i) {
    Table* t = tables_[i];
    if (!alive[i]) {
      ++t->refs_;
      tables_[garbage++] = t;
    }
    t->owner_ = nullptr;
  }
  tables_.resize(garbage);
  globals_.clear();
  for (size_t i = 0; i < garbage; ++i) tables_[i]->clear_storage();
  for (size_t i = 0; i < garbage; ++i) detail::free_table(tables_[i]);
  tables_.resize(0);
}

void Env::link(Table* t) {
  tables_.push_back(t);
  t->owner_ = this;
  t->index_ = static_cast<uint32_t>(tables_.size() - 1);
}

void Table::unlink() noexcept {
  Env* env = owner_;
  if (!env) return;
  Table* last = env->tables_.back();
  env->tables_[index_] = last;
  last->index_ = index_;
  env->tables_.pop_back();
  owner_ = nullptr;
}

TableRef Env::make_table() {
  TableRef t = TableRef::make();
  link(t.get());
  return t;
}

Value Env::get(std::string_view name) const {
  auto it = globals_.find(name);
  return it == globals_.end() ? Value() : it->second;
}

void Env::set(std::string_view name, Value v) {
  stamp_ = ++detail::log_epoch;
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
