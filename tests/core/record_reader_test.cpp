// The record reader: the whole message of each failure, at the row, in nested tables and in the
// entries of a list, and reads that succeed at every depth.
#include "core/record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/data_error.h"
#include "table/env.h"
#include "table/text.h"

namespace rpg {
namespace {

// gdRows[7]: a row with a nested list of spawn groups and a list of elements.
TableRef row() {
  Env env;
  // Each field is there for a particular read: ids holds a whole number, a fraction and a string,
  // and groups has a table at 1, a string at 2 and nothing at 3.
  run_text(R"(
    gdRows = { [7] = {
      lvl = 3, rate = 0.5, name = 'x', word = 'w',
      groups = { { posx = 4, ids = { 1, 2.5, 'three' } }, 'loose' },
      elems = { { sid = 'nine' } },
    } }
  )", "test", env);
  // The Env ends with this call, so the row lives on only through the returned TableRef.
  return env.table("gdRows")->get(7).table_ref();
}

constexpr std::string_view kWhere = "data/test_data gdRows";

TEST(RecordReader, ReadsAtEveryDepth) {
  TableRef rec = row();
  const RecordReader r(kWhere, Value(7), *rec);
  EXPECT_EQ(r.integer("lvl"), 3);
  EXPECT_EQ(r.whole_or("absent", 9), 9);
  EXPECT_EQ(r.optional_whole("absent"), std::nullopt);
  EXPECT_EQ(r.number_or("rate", 0), 0.5);
  EXPECT_EQ(r.text("name"), "x");
  // Lists count from 1, and each step down extends the path: child gives groups, element(1) gives
  // groups[1], and field_path then adds .posx.
  const RecordReader group = r.child("groups").element(1);
  EXPECT_EQ(group.whole("posx"), 4);
  EXPECT_EQ(group.child("ids").whole_at(1), 1);
  EXPECT_EQ(group.field_path("posx"), "groups[1].posx");
}

TEST(RecordReader, FailuresNameTableKeyAndPath) {
  TableRef rec = row();
  const RecordReader r(kWhere, Value(7), *rec);
  const RecordReader groups = r.child("groups");
  const RecordReader ids = groups.element(1).child("ids");
  // entry starts a new place instead of a longer path: the list joins the table name as
  // gdRows[7].elems, the entry's index becomes the key, and the field is plain 'sid', not
  // 'elems[1].sid'.
  const RecordReader elem = r.entry("elems", Value(1), r.subtable("elems").get(1).as_table());
  // Shared by the failures that are placed by a path inside row 7; the elems cases spell out their
  // own start.
  const std::string at = "data/test_data gdRows, key 7, field ";
  struct Case {
    // Held back as a callable, so that the read throws inside data_error_message and not while the
    // array is being built.
    std::function<void()> read;
    std::string message;
  };
  // integer and whole differ in words for an absent or non-numeric field, "a number" against "a
  // whole number", yet integer too asks for a whole number when it meets 0.5.
  const Case cases[] = {
      {[&] { r.integer("name"); }, at + "'name': expected a number, got a string"},
      {[&] { r.whole("name"); }, at + "'name': expected a whole number, got a string"},
      {[&] { r.integer("rate"); }, at + "'rate': expected a whole number, got 0.5"},
      {[&] { r.whole("absent"); }, at + "'absent': missing (a whole number is required)"},
      {[&] { r.integer("absent"); }, at + "'absent': missing (a number is required)"},
      {[&] { r.text("lvl"); }, at + "'lvl': expected a text, got a number"},
      {[&] { r.subtable("word"); }, at + "'word': expected a table, got a string"},
      {[&] { groups.element(2); }, at + "'groups[2]': expected a table, got a string"},
      {[&] { groups.element(3); }, at + "'groups[3]': missing (a table is required)"},
      {[&] { ids.whole_at(2); }, at + "'groups[1].ids[2]': expected a whole number, got 2.5"},
      {[&] { ids.whole_at(3); }, at + "'groups[1].ids[3]': expected a whole number, got a string"},
      {[&] { groups.element(1).number("posy"); }, at + "'groups[1].posy': missing (a number is required)"},
      {[&] { r.nested("groups", *groups.table().get(1).table_ref()).text("posx"); },
       at + "'groups.posx': expected a text, got a number"},
      {[&] { elem.integer("sid"); },
       "data/test_data gdRows[7].elems, key 1, field 'sid': expected a number, got a string"},
      {[&] { r.fail_entry("elems", Value(2), "expected an element table"); },
       "data/test_data gdRows[7].elems, key 2: expected an element table"},
  };
  // Compares the whole message, so any change of wording or punctuation in the reader shows up
  // here.
  for (const Case& c : cases) EXPECT_EQ(test::data_error_message(c.read), c.message);
}

}  // namespace
}  // namespace rpg
