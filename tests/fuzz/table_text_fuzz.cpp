// libFuzzer target over the table-text reader: any byte sequence must either be refused with a
// TextError or applied; and whatever was applied must print and read back equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  rpg::Env env;
  try {
    rpg::run_text(text, "fuzz.lua", env);
  } catch (const rpg::TextError&) {
    return 0;
  } catch (const rpg::TableError&) {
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
