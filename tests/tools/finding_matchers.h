// Test support for the content checker: a matcher of one finding, by file, key and a part of
// what it says.
#pragma once

#include <gmock/gmock.h>

#include "tools/content_check.h"

namespace rpg::tools {

inline auto finding(const char* file, const char* key, const char* what) {
  using ::testing::Field;
  return ::testing::AllOf(Field(&Finding::file, file), Field(&Finding::key, key),
                          Field(&Finding::what, ::testing::HasSubstr(what)));
}

}  // namespace rpg::tools
