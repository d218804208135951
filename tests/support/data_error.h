// Test support: expect a DataError whose message holds each of the given parts (module, table,
// key, field...), or get the message of the DataError a call raises.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/record.h"

namespace rpg::test {

template <class F, class Parts>
void expect_data_error_in(F&& f, const Parts& parts) {
  try {
    f();
    ADD_FAILURE() << "no DataError";
  } catch (const DataError& e) {
    for (const char* p : parts) EXPECT_NE(std::string(e.what()).find(p), std::string::npos) << e.what();
  }
}

template <class F>
void expect_data_error(F&& f, std::initializer_list<const char*> parts) {
  expect_data_error_in(f, parts);
}

template <class F>
void expect_data_error(F&& f, const std::vector<const char*>& parts) {
  expect_data_error_in(f, parts);
}

// A call and the parts of the DataError it must raise: a table of them is checked at once.
struct DataErrorCase {
  std::function<void()> call;
  std::vector<const char*> parts;
};

inline void expect_data_errors(std::span<const DataErrorCase> cases) {
  for (const DataErrorCase& c : cases) expect_data_error(c.call, c.parts);
}

// The message of the DataError that f raises, or "no error".
template <class F>
std::string data_error_message(F&& f) {
  try {
    f();
  } catch (const DataError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace rpg::test
