// The reduced package's art map: every group a table of art names, no name in two groups (the
// animation accessors look a name up in all groups alike).
#include <map>
#include <string>

#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

Findings check_mini_pkg_res_map(const Content& content) {
  Findings out;
  Report r(out, "data/mini_pkg_res_map.lua");
  const TableRef groups = content.table("gdMiniPkgResMap");
  if (!groups) return out;
  std::map<std::string, std::string, std::less<>> group_of;  // art name -> the first group naming it
  groups->for_each([&](const Value& group, const Value& names) {
    const std::string g = at("gdMiniPkgResMap", group);
    if (!names.is_table()) return r.add(g, "a group must be a table of art names");
    names.as_table().for_each([&](const Value& name, const Value& to) {
      if (!name.is_string() || !to.is_string()) return r.add(g + "[" + key_text(name) + "]", "must map an art name to an art name");
      const auto [it, fresh] = group_of.emplace(std::string(name.as_string()), to_display(group));
      if (!fresh) r.add(g + "[" + key_text(name) + "]", "is also in the group " + it->second);
    });
  });
  return out;
}

}  // namespace rpg::tools
