// Test support: expect a DataError whose message holds each of the given parts (module, table,
// key, field...).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/record.h"

namespace rpg::test {

template <class F>
void expect_data_error(F&& f, std::initializer_list<const char*> parts) {
  try {
    f();
    ADD_FAILURE() << "no DataError";
  } catch (const DataError& e) {
    for (const char* p : parts) EXPECT_NE(std::string(e.what()).find(p), std::string::npos) << e.what();
  }
}

}  // namespace rpg::test
