// The shared store `gdhalvek` (script/game_module_fun): module -> key -> value and
// module -> sub-module -> id -> key -> value, shared by the client scripts and the native client.
// Arguments are Values, nil standing for an argument left out. In text keys, sub-module names
// and ids every "." is stored as "_"; module names and numbers are taken as they are. Setters
// ignore absent and false values; tables are held by reference.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace game_module_fun {

// The module's step: `gdhalvek` through `init_table_safely`, its operations and an empty
// listener slot (both kept when the module runs again).
void step(ClientLayer& layer);

void set_data(ClientLayer& layer, const Value& module, const Value& key, const Value& value);
Value get_data(ClientLayer& layer, const Value& module, const Value& key);
int64_t get_size(ClientLayer& layer, const Value& module);
void set_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id,
                  const Value& key, const Value& value);
Value get_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id,
                   const Value& key);
int64_t get_sub_size(ClientLayer& layer, const Value& module, const Value& sub);
// Every id of the sub-module in key order, each followed by "|"; "" when missing or empty.
std::string get_sub_id_vector(ClientLayer& layer, const Value& module, const Value& sub);
void clear_sub_data(ClientLayer& layer, const Value& module, const Value& sub, const Value& id);
void clear_sub_all(ClientLayer& layer, const Value& module, const Value& sub);
void clear_module(ClientLayer& layer, const Value& module);
// Removes `gdhalvek` and the listener slot. Where the scripts' store loses its operations with
// it, ours keeps the functions but marks the store gone: until the store's module runs again
// every operation does or gives nothing, and until the listener's module runs again too, events
// are dropped.
void clear_all(ClientLayer& layer);
// When a global table of that name exists, the module of that name becomes that very table.
void load_module(ClientLayer& layer, const Value& name);
// Writes the module to a store file at path, replacing the file atomically. True when it wrote;
// false (and the old file unchanged) when the store is gone, the arguments are bad, the module
// cannot be written (a name that is not a plain name, a table holding itself, NaN, nesting
// deeper than the reader takes) or the file system refuses. Never raises.
bool save_module(ClientLayer& layer, const Value& name, const Value& path);

// The entries of a table in key order; nothing for a non-table.
std::vector<std::pair<Value, Value>> pairs_by_keys(const Value& table);
// n TAB characters; "" when n is absent, 0, negative, fractional or above 1024.
std::string get_space_string(const Value& n);
// The head line of a store file into an open file; nothing when `file` is null. The name
// defaults to "gdTable" here and in the two below.
void write_table_head(const Value& name, std::ostream* file);
// The body at `depth` (0 when absent) into an open file; nothing when the table or the file is
// absent, or the table cannot be written. True when it wrote.
bool write_table_body(const Value& name, const Value& table, std::ostream* file,
                      const Value& depth);
// A new store file at path holding the head line and the body, replaced atomically as
// save_module does. True when it wrote.
bool write_table(const Value& name, const Value& table, const Value& path);

}  // namespace game_module_fun
}  // namespace rpg::client
