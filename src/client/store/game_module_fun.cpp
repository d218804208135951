/*
 * Keeps the shared store as nested tables under the global `gdhalvek` and writes tables out as
 * store files. Every access to the store first passes store_table, which answers null once
 * clear_all has dropped the live flag, so the operations then quietly do nothing until step runs
 * again. Setters build the missing levels on their way down, while getters and clearers only
 * follow levels that exist. Saving builds the whole text in memory before replace_file touches the
 * disk.
 */
#include "client/store/game_module_fun.h"

#include <cmath>
#include <ostream>
#include <string_view>

#include "client/client_layer.h"
#include "client/store/store_file.h"

namespace rpg::client::game_module_fun {

namespace {

// A key, sub-module name or id as stored: texts with "." turned into "_", numbers as they are;
// nil for anything else (absent, booleans, tables, NaN).
Value store_key(const Value& v) {
  // "quest.1" is stored as "quest_1", so both spellings reach the same entry. Setters, getters and
  // clearers must all pass keys through here, or a dotted key would be written under one name and
  // looked up under another.
  if (v.is_string()) {
    std::string_view s = v.as_string();
    if (s.find('.') == std::string_view::npos) return v;
    return Value(store_key_text(s));
  }
  if (v.is_number() && !std::isnan(v.as_number())) return v;
  return {};
}

// The store table, or null when the store is gone.
Table* store_table(ClientLayer& layer) {
  // The flag decides before the global is looked at, so a table that someone else puts under
  // `gdhalvek` after clear_all is not taken for the store.
  if (!layer.store().live) return nullptr;
  return layer.env().get("gdhalvek").table_ptr();
}

// The module table; null when a name is bad or a level is missing or no table.
Table* module_table(ClientLayer& layer, const Value& module) {
  // Module names skip store_key: "a.b" stays "a.b" and is a different module from "a_b".
  if (!module.is_string()) return nullptr;
  Table* store = store_table(layer);
  if (!store) return nullptr;
  return store->get(module).table_ptr();
}

// The table under key of t, made when missing; null when a non-table is in the way.
Table* level(ClientLayer& layer, Table& t, const Value& key) {
  // Nothing is overwritten to make room: if set_data stored 5 under "x", a later set_sub_data with
  // sub-module "x" finds a number, gets null and writes nothing.
  Value v = t.get(key);
  if (v.is_nil()) {
    TableRef made = layer.env().make_table();
    t.set(key, Value(made));
    return made.get();
  }
  return v.table_ptr();
}

Table* sub_table(ClientLayer& layer, const Value& module, const Value& sub) {
  Value s = store_key(sub);
  Table* m = module_table(layer, module);
  if (!m || s.is_nil()) return nullptr;
  return m->get(s).table_ptr();
}

// A whole number 0..kStoreDepthLimit, or nothing.
std::optional<int> small_count(const Value& n) {
  if (!n.is_number()) return std::nullopt;
  double d = n.as_number();
  // The range test is written as a negation so that NaN, which fails every comparison, is refused
  // too. It also has to pass before the cast, which is undefined for values an int cannot hold. 3
  // passes; 2.5 differs from its floor 2 and is refused.
  if (!(d >= 0 && d <= kStoreDepthLimit) || d != std::floor(d)) return std::nullopt;
  return static_cast<int>(d);
}

std::string name_or_default(const Value& name) {
  return name.is_string() ? std::string(name.as_string()) : std::string("gdTable");
}

}  // namespace

// Leaves the listener flag alone, so a reload keeps a registered listener; after clear_all the
// flag is false until the listener's own step runs again.
void step(ClientLayer& layer) {
  layer.env().guarded("gdhalvek");
  StoreState& s = layer.store();
  s.live = true;
  s.slot = true;  // made empty once, then kept (the listener stays registered)
}

void set_data(ClientLayer& layer, const Value& module, const Value& key, const Value& value) {
  Value k = store_key(key);
  Table* store = store_table(layer);
  // All arguments are checked before level may create anything, so a refused call leaves no empty
  // module behind. As nil and false are ignored, a setter can neither erase an entry nor switch
  // one to false; erasing takes the clear functions.
  if (!store || !module.is_string() || k.is_nil() || !value.truthy()) return;
  if (Table* m = level(layer, *store, module)) m->set(k, value);
}

Value get_data(ClientLayer& layer, const Value& module, const Value& key) {
  Value k = store_key(key);
  Table* m = module_table(layer, module);
  if (!m || k.is_nil()) return {};
  return m->get(k);
}

// Direct keys and sub-modules share the module's table, so both count here.
int64_t get_size(ClientLayer& layer, const Value& module) {
  Table* m = module_table(layer, module);
  return m ? static_cast<int64_t>(m->size()) : 0;
}

void set_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id,
                  const Value& key, const Value& value) {
  Value s = store_key(sub), i = store_key(id), k = store_key(key);
  Table* store = store_table(layer);
  if (!store || !module.is_string() || s.is_nil() || i.is_nil() || k.is_nil() || !value.truthy())
    return;
  Table* m = level(layer, *store, module);
  // A blocked level yields null and the steps after it are skipped.
  Table* t = m ? level(layer, *m, s) : nullptr;
  Table* r = t ? level(layer, *t, i) : nullptr;
  if (r) r->set(k, value);
}

Value get_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id,
                   const Value& key) {
  Value i = store_key(id), k = store_key(key);
  Table* t = sub_table(layer, module, sub);
  if (!t || i.is_nil() || k.is_nil()) return {};
  Table* r = t->get(i).table_ptr();
  return r ? r->get(k) : Value();
}

int64_t get_sub_size(ClientLayer& layer, const Value& module, const Value& sub) {
  Table* t = sub_table(layer, module, sub);
  return t ? static_cast<int64_t>(t->size()) : 0;
}

std::string get_sub_id_vector(ClientLayer& layer, const Value& module, const Value& sub) {
  std::string out;
  Table* t = sub_table(layer, module, sub);
  if (!t) return out;
  // Ids "a" and "b.c" come out as "a|b_c|": the text shows ids as stored, and the last one has its
  // bar too.
  for (const Value& id : t->sorted_keys()) {
    out += id.is_number() ? number_to_exact_text(id.as_number()) : to_display(id);
    out += '|';
  }
  return out;
}

void clear_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id) {
  Value i = store_key(id);
  Table* t = sub_table(layer, module, sub);
  // Assigning nil removes the id's record; the sub-module's table stays, even when this was its
  // last id.
  if (t && !i.is_nil()) t->set(i, Value());
}

void clear_sub_all(ClientLayer& layer, const Value& module, const Value& sub) {
  Value s = store_key(sub);
  Table* m = module_table(layer, module);
  if (m && !s.is_nil()) m->set(s, Value());
}

void clear_module(ClientLayer& layer, const Value& module) {
  Table* store = store_table(layer);
  if (store && module.is_string()) store->set(module, Value());
}

// The three flags fall together with the global. To bring events back, the store's step has to run
// before the listener's step, which registers only when it finds the store live. The handlers kept
// in StoreState are not touched.
void clear_all(ClientLayer& layer) {
  StoreState& s = layer.store();
  if (!s.live) return;
  layer.env().set("gdhalvek", Value());
  s.live = s.slot = s.listener = false;
}

void load_module(ClientLayer& layer, const Value& name) {
  Table* store = store_table(layer);
  if (!store || !name.is_string()) return;
  TableRef t = layer.env().table(name.as_string());
  if (!t) return;
  // The store and the global now share one table, so a change through either shows in both.
  store->set(name, Value(t));
  StoreState& s = layer.store();
  // run_store_file reads this mark: a global that is in the store only because it was loaded here
  // does not count as the store's own module and may not be replaced by a store file. Names that a
  // store file made are left out, so they stay rewritable.
  if (!s.file_globals.count(name.as_string())) s.loaded_globals.emplace(name.as_string());
}

bool save_module(ClientLayer& layer, const Value& name, const Value& path) {
  Table* store = store_table(layer);
  if (!store || !name.is_string() || !path.is_string()) return false;
  std::string_view n = name.as_string();
  if (!is_store_name(n)) return false;
  std::string text = store_file_head(n);
  Value m = store->get(name);
  // A module that is missing or not a table still gives a file, holding the head line alone.
  if (m.is_table()) {
    auto body = store_file_body(n, m.as_table(), 0);
    if (!body) return false;
    text += *body;
  }
  return replace_file(std::filesystem::path(std::string(path.as_string())), text);
}

std::vector<std::pair<Value, Value>> pairs_by_keys(const Value& table) {
  std::vector<std::pair<Value, Value>> out;
  if (!table.is_table()) return out;
  const Table& t = table.as_table();
  for (const Value& k : t.sorted_keys()) out.emplace_back(k, t.get(k));
  return out;
}

std::string get_space_string(const Value& n) {
  auto count = small_count(n);
  return count ? std::string(static_cast<size_t>(*count), '\t') : std::string();
}

void write_table_head(const Value& name, std::ostream* file) {
  if (file) *file << store_file_head(name_or_default(name));
}

bool write_table_body(const Value& name, const Value& table, std::ostream* file,
                      const Value& depth) {
  if (!file || !table.is_table()) return false;
  // An absent depth means 0, but one that is given and unusable, such as -1 or 1.5, refuses the
  // write instead of falling back to 0.
  auto d = depth.is_nil() ? std::optional<int>(0) : small_count(depth);
  if (!d) return false;
  // The body is complete before the stream gets any of it, so a table that is refused halfway
  // leaves no partial text in the file.
  auto body = store_file_body(name_or_default(name), table.as_table(), *d);
  if (!body) return false;
  *file << *body;
  return true;
}

// Never looks at the store, so it also works after clear_all. A non-table writes the head line
// alone, as in save_module.
bool write_table(const Value& name, const Value& table, const Value& path) {
  if (!path.is_string()) return false;
  std::string n = name_or_default(name);
  if (!is_store_name(n)) return false;
  std::string text = store_file_head(n);
  if (table.is_table()) {
    auto body = store_file_body(n, table.as_table(), 0);
    if (!body) return false;
    text += *body;
  }
  return replace_file(std::filesystem::path(std::string(path.as_string())), text);
}

}  // namespace rpg::client::game_module_fun
