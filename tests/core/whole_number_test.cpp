// Whole numbers that no integer holds exactly are refused, never cast: through the record reader
// (a field), and as the key of a design row (a module's step).
#include "core/whole.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "design/scratch_content.h"
#include "support/data_error.h"
#include "table/env.h"
#include "table/text.h"

namespace rpg {
namespace {

struct Case {
  // Kept as source text, so the number passes through the text reader's own conversion before any
  // range check.
  const char* literal;
  std::optional<int64_t> integer;  // nothing: refused as out of range
};
// The accepted range ends at 2^53 - 1 on both sides, well inside int64_t, because from 2^53 on
// neighbouring integers can read as the same double.
const Case kCases[] = {
    {"1e19", std::nullopt},
    {"-1e19", std::nullopt},
    {"9.3e18", std::nullopt},
    {"9223372036854775808", std::nullopt},  // 2^63
    {"1e300", std::nullopt},
    {"9007199254740993", std::nullopt},  // 2^53 + 1 reads as 2^53, which it is not
    {"9007199254740992", std::nullopt},  // 2^53: as likely 2^53 + 1 misread
    {"9007199254740991", 9007199254740991},
    {"-9007199254740991", -9007199254740991},
    {"-0", 0},
};

TEST(WholeNumber, FieldsOutOfRangeAreRefusedNamingTheField) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.literal);
    Env env;
    run_text(std::string("gdRows = {[7] = {n = ") + c.literal + "}}", "test", env);
    const RecordReader r("data/test_data gdRows", Value(7), env.table("gdRows")->get(7).as_table());
    if (c.integer) {
      EXPECT_EQ(r.integer("n"), *c.integer);
      EXPECT_EQ(r.whole("n"), *c.integer);
      continue;
    }
    // Both reads must give the same message here, unlike for an absent field, where their words
    // differ.
    for (auto read : {&RecordReader::integer, &RecordReader::whole})
      test::expect_data_error([&] { (r.*read)("n"); },
                              {"data/test_data gdRows, key 7, field 'n': a whole number out of range"});
  }
}

TEST(WholeNumber, RowKeysOutOfRangeAreRefusedNamingTableAndKey) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.literal);
    test::ScratchContent dir("whole-key");
    // The first statement makes gdItems a table before the second indexes it; with 1e19 the second
    // reads gdItems[1e19] = {name = 'x'}.
    dir.write("data/item_data", std::string("gdItems = init_table_safely(gdItems)\ngdItems[") + c.literal +
                                    "] = {name = 'x'}\n");
    // An empty text means that the module loaded.
    const std::string failure = dir.load_failure("data/item_data");
    if (c.integer) {
      EXPECT_EQ(failure, "");
      continue;
    }
    // Two separate searches leave open how the key itself is printed between them.
    EXPECT_NE(failure.find("data/item_data gdItems, key "), std::string::npos) << failure;
    EXPECT_NE(failure.find("a whole number out of range"), std::string::npos) << failure;
  }
}

TEST(WholeNumber, NarrowTargetsHaveTheirOwnRange) {
  // Both arguments are exact as doubles, so the limit falls precisely between them: 2147483647 is
  // the largest int32_t, and one more gives nothing. Likewise -1 is refused for uint8_t and does
  // not wrap to 255.
  EXPECT_EQ(to_whole<int32_t>(2147483647.0), 2147483647);
  EXPECT_EQ(to_whole<int32_t>(2147483648.0), std::nullopt);
  EXPECT_EQ(to_whole<uint8_t>(-1.0), std::nullopt);
  EXPECT_EQ(whole_fault(0.5), WholeFault::Fraction);
  // A text that looks like a number is not converted.
  EXPECT_EQ(whole_fault(Value("1")), WholeFault::NotNumber);
}

}  // namespace
}  // namespace rpg
