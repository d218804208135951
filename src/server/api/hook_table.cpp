#include "server/api/hook_table.h"

namespace rpg::server::detail {

void report_hook_fault(Host* log, std::string_view table, const int64_t* id, std::string_view name,
                       const int64_t* sub_key, std::string_view fault) noexcept {
  if (!log) return;
  try {
    std::string line = "hook failed: ";
    line += table.empty() ? std::string_view("a hook table") : table;
    if (id) {
      line += "[" + std::to_string(*id) + "]";
    } else if (!name.empty()) {
      line += "[\"";
      line += name;
      line += "\"]";
    }
    if (sub_key) line += "[" + std::to_string(*sub_key) + "]";
    line += ": ";
    line += fault;
    log->log_error(line);
  } catch (...) {
    // A line that cannot be written (no memory left) is dropped: the failure answer stands.
  }
}

}  // namespace rpg::server::detail
