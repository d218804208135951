// libFuzzer target over the table-text reader: any byte sequence must either be refused with a
// TextError or applied; a refused chunk must leave the Env exactly as it was (every global the
// same value, tables the same tables with the same content); and whatever was applied must print
// and read back equal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/text.h"

namespace {

// State the input may read, change, replace or remove before it is refused.
constexpr std::string_view kSeed =
    "L = {1, 2, 'x'}\nT = {a = 1, list = L, [3] = {b = true}}\nK = init_table_safely(K)\nK[1] = T\nN = 5\n";

struct Snapshot {
  std::vector<std::string> names;
  std::vector<rpg::Value> values;
  std::vector<std::string> texts;
  explicit Snapshot(const rpg::Env& env) : names(env.names()) {
    for (const auto& n : names) {
      values.push_back(env.get(n));
      texts.push_back(rpg::write_value(values.back()));
    }
  }
  bool operator==(const Snapshot& o) const {
    return names == o.names && values == o.values && texts == o.texts;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  rpg::Env env;
  rpg::run_text(kSeed, "seed.lua", env);
  Snapshot before(env);
  try {
    rpg::run_text(text, "fuzz.lua", env);
  } catch (const rpg::TextError&) {
    if (!(Snapshot(env) == before)) __builtin_trap();
    return 0;
  } catch (const rpg::TableError&) {
    if (!(Snapshot(env) == before)) __builtin_trap();
    return 0;
  }
  for (const auto& name : env.names()) {
    rpg::Value v = env.get(name);
    std::string written;
    try {
      written = rpg::write_value(v);
    } catch (const rpg::TableError&) {
      continue;  // a table that holds itself cannot be written
    }
    rpg::Value back = rpg::parse_value(written, "written");
    if (!rpg::deep_equal(v, back)) __builtin_trap();
  }
  return 0;
}
