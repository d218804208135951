#include "table/env.h"

#include <algorithm>

namespace rpg {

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
