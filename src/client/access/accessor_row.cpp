#include "client/access/accessor_row.h"

#include <string>

#include "design/design_lookup.h"

namespace rpg::client {

TableRef accessor_row(const Env& env, Host& host, std::string_view module, std::string_view table,
                      std::string_view accessor, std::string_view key_name, int64_t id) {
  TableRef row = design::find_row(env, module, table, Value(id));
  if (!row)
    host.log_error(std::string(accessor) + ", unknown " + std::string(key_name) + ":" +
                   number_to_text(static_cast<double>(id)));
  return row;
}

}  // namespace rpg::client
