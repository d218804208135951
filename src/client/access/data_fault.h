// How a client accessor that reads through a typed design lookup stays within the family's rule
// of never raising: a DataError of the lookup (a field of the wrong type) is logged as one error
// line naming the accessor, and the accessor answers its miss.
#pragma once

#include <string>
#include <string_view>

#include "core/host.h"
#include "core/record.h"

namespace rpg::client {

template <class T, class F>
T read_or_miss(Host& host, std::string_view accessor, T miss, F&& read) {
  try {
    return read();
  } catch (const DataError& e) {
    host.log_error(std::string(accessor) + ": " + e.what());
    return miss;
  }
}

}  // namespace rpg::client
