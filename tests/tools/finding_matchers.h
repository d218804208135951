// Test support for the content checker: a matcher of one finding, by file, key and a part of
// what it says; and a table of edits of a clean content, each with the exact finding lines it
// must bring.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "table/text.h"
#include "tools/content_check.h"

namespace rpg::tools {

inline auto finding(const char* file, const char* key, const char* what) {
  using ::testing::Field;
  return ::testing::AllOf(Field(&Finding::file, file), Field(&Finding::key, key),
                          Field(&Finding::what, ::testing::HasSubstr(what)));
}

// Table text run after the clean content, and the lines (format_findings) the checks must then give.
struct Edit {
  const char* text;
  const char* lines;
};

// Runs `clean` and then each edit on a fresh Env, and compares the lines that `lines_of` gives for
// that content with the edit's.
template <class F>
void expect_edits(std::string_view clean, std::span<const Edit> edits, F&& lines_of) {
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.text);
    Env env;
    run_text(std::string(clean) + "\n" + e.text, "fixture", env);
    EXPECT_EQ(lines_of(Content(env)), e.lines);
  }
}

}  // namespace rpg::tools
