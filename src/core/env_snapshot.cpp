#include "core/env_snapshot.h"

#include <array>

namespace rpg {

namespace {

bool word_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool word_char(char c) { return word_start(c) || (c >= '0' && c <= '9'); }

// Every name-like word of the text (runs of letters, digits and '_' that do not start with a
// digit), wherever it stands: a superset of the globals the text can name.
template <class F>
void for_each_word(std::string_view text, F&& f) {
  size_t i = 0;
  while (i < text.size()) {
    if (!word_char(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && word_char(text[i])) ++i;
    if (word_start(text[start])) f(text.substr(start, i - start));
  }
}

}  // namespace

EnvSnapshot::EnvSnapshot(const Env& env, std::string_view text, bool for_step) : whole_env_(for_step) {
  if (for_step)
    for (std::string& n : env.names()) {
      Value v = env.get(n);
      save_global(std::move(n), std::move(v));
    }
  // The globals the text names, walked to their full depth; each table saved once (shared and
  // cyclic tables are met more than once). Words repeat (field names above all): a small cache
  // of words already handled keeps the Env lookups to the distinct ones.
  std::vector<const Table*> todo;
  std::array<std::string_view, 512> recent{};
  for_each_word(text, [&](std::string_view w) {
    size_t slot = (w.size() * 31u + static_cast<unsigned char>(w.front()) * 7u +
                   static_cast<unsigned char>(w.back())) % recent.size();
    if (recent[slot] == w) return;
    recent[slot] = w;
    Value v = env.get(w);
    if (!for_step) save_global(std::string(w), v);
    if (v.is_table()) todo.push_back(&v.as_table());
  });
  std::unordered_set<const Table*> walked;
  while (!todo.empty()) {
    const Table* t = todo.back();
    todo.pop_back();
    if (!walked.insert(t).second) continue;
    t->visit([&](const Value&, const Value& v) {
      if (!v.is_table()) return;
      save(v);
      todo.push_back(&v.as_table());
    });
  }
}

void EnvSnapshot::save_global(std::string name, Value v) {
  if (v.is_table()) save(v);
  globals_.emplace_back(std::move(name), std::move(v));
}

void EnvSnapshot::save(const Value& held) {
  const Table& t = held.as_table();
  if (!saved_.insert(&t).second) return;
  Saved s{held.table_ref(), members_.size(), 0, t.is_strict()};
  t.visit([&](const Value& k, const Value& v) { members_.emplace_back(k, v); });
  s.count = members_.size() - s.first;
  tables_.push_back(std::move(s));
}

void EnvSnapshot::restore(Env& env) const {
  if (whole_env_)
    for (const std::string& n : env.names()) env.set(n, Value());
  for (const auto& [name, v] : globals_) env.set(name, v);
  for (const Saved& s : tables_) {
    Table& t = *s.table;
    t.clear();
    for (size_t i = s.first; i < s.first + s.count; ++i) t.raw_set(members_[i].first, members_[i].second);
    if (!s.strict && t.is_strict()) t.set_strict(nullptr);
  }
}

}  // namespace rpg
