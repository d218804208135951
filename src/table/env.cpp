#include "table/env.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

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
  // Trial deletion: a table whose holders are all inside the set (other tables of the set, or
  // this Env's globals) is garbage once the Env goes; clearing it breaks its cycles.
  std::vector<Table*> order;
  std::unordered_map<Table*, int64_t> outside;  // holders not explained by the set
  std::vector<Table*> work;
  for (const auto& [name, v] : globals_)
    if (v.is_table()) work.push_back(v.table_ptr());
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    if (outside.count(t)) continue;
    outside[t] = t->ref_count();
    order.push_back(t);
    for_each_child(*t, [&](Table* c) { work.push_back(c); });
  }
  if (order.empty()) return;
  for (const auto& [name, v] : globals_)
    if (v.is_table()) --outside[v.table_ptr()];
  for (Table* t : order)
    for_each_child(*t, [&](Table* c) { --outside[c]; });
  std::unordered_set<Table*> alive;
  for (Table* t : order)
    if (outside[t] > 0) work.push_back(t);
  while (!work.empty()) {
    Table* t = work.back();
    work.pop_back();
    if (!alive.insert(t).second) continue;
    for_each_child(*t, [&](Table* c) { work.push_back(c); });
  }
  std::vector<TableRef> garbage;
  for (Table* t : order)
    if (!alive.count(t)) garbage.emplace_back(t);
  globals_.clear();
  for (TableRef& t : garbage) t->clear();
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
  TableRef t = TableRef::make();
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
