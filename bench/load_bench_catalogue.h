// The synthetic item catalogue of the load benchmark: rows shaped like the item data's gdItems
// records (texts, numbers, a global name as a value, a nested attribute list), written afresh
// on each run so that the benchmark needs no stored fixture.
#pragma once

#include <cstdint>
#include <string>

namespace rpg::bench {

// The catalogue's opening: the kept table and the global its rows name.
inline std::string catalogue_header() {
  return "gdItems = init_table_safely(gdItems)\nItemType_Equip_Neckless = 3\n";
}

// Rows first .. first + count - 1, one statement each.
inline std::string catalogue_rows(int64_t first, int64_t count) {
  static const char* const kNames[] = {"战士散件", "法师长袍", "道士护符", "超级金创药", "彩蝶之翼"};
  std::string out;
  out.reserve(static_cast<size_t>(count) * 190);
  for (int64_t id = first; id < first + count; ++id) {
    std::string n = std::to_string(id);
    int64_t lvl = id % 90 + 1;
    out += "gdItems[" + n + "] = {name = \"" + std::to_string(lvl) + "级" + kNames[id % 5] +
           "\", icon = \"item_" + n + "\", cate = 1,\n  type = ItemType_Equip_Neckless, class = " +
           std::to_string(id % 3 + 1) + ", gender = 0, req_level = " + std::to_string(lvl) +
           ",\n  attr = {{type = 5, min = " + std::to_string(lvl / 2) + ", max = " +
           std::to_string(lvl) + "}, {type = 7, data = 0.5}}}\n";
  }
  return out;
}

}  // namespace rpg::bench
