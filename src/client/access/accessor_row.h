// The read every client accessor of a record by id shares: the row, and a log line for an id
// without one.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// A client accessor's read of a record by id: as design::find_row, and an id without a row is
// logged through log.error as "<accessor>, unknown <key name>:" followed by the id.
TableRef accessor_row(const Env& env, Host& host, std::string_view module, std::string_view table,
                      std::string_view accessor, std::string_view key_name, int64_t id);

}  // namespace rpg::client
