// The export printer: a table as the text of a table constructor with its keys in a weighted
// order, the form the generated data modules and the records of the content tables stand in.
// The desk tools and the client's traffic recorder print through it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "table/table.h"

namespace rpg {

// Where the printer's one message goes ("Invalid table to output!"): the host's `print`.
using PrintLine = std::function<void(std::string_view line)>;

// True when key `a` comes before key `b`: ascending weight, then ascending key (numbers by
// value, texts byte by byte, numbers before texts of equal weight). A number key weighs itself;
// any other key weighs its number in `w_tbl`, 0 without one. With no weight table the default
// weights apply ("id" -999, "name" -998); a given table that lacks "id" or "name" gets that
// default entered.
bool compare_func(const Value& a, const Value& b, Table* w_tbl = nullptr);

// Appends table `t` to `f` as a table constructor. `tabs` is the indentation of the enclosing
// level ("" at the top), `comma` marks a nested table, `w_tbl` orders the top level (nested
// tables always sort by the default weights). Fewer than 12 keys and no table value print on
// one line, entries back to back; otherwise one entry per line, one TAB deeper than `tabs`.
// Anything but a table prints "Invalid table to output!" through `print` and appends nothing.
//
// Texts are quoted so that the printed text always reads back: a line break, a carriage return
// and an unescaped `"` are escaped, an escape the reader knows (`\n`, `\"`, `\065` ...) is kept
// as written, and a backslash that begins none is doubled. A text that begins and ends with `"`
// is written without added quotes, its inner quotes escaped. A text key that is not a name is
// written bracketed and quoted.
void output_table(const Value& t, std::string& f, std::string_view tabs, bool comma, Table* w_tbl,
                  const PrintLine& print);

// The quoted form of a text value as output_table writes it.
std::string printed_text(std::string_view s);

}  // namespace rpg
