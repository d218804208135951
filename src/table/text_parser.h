// The parser of the table-text reader: a recursive-descent parser over the lexer's tokens. It
// builds no syntax tree: each statement is handed to the applier as it is read, and each table
// constructor becomes its table at the closing brace. Without an applier it only checks the
// text, refusing what the notation does not allow with the file, line and column.
#pragma once

#include <string>
#include <string_view>

#include "table/text.h"
#include "table/text_lexer.h"

namespace rpg::detail {

class Applier;

// Throws TextError at the first fault of the notation in text; applies nothing.
void check_chunk(std::string_view text, const std::string& file);
// Throws TextError unless text is `name = init_table_safely(name)` followed by at most one
// `name = <table of literals>`; applies nothing.
void check_saved_table_chunk(std::string_view text, const std::string& file, std::string_view name);
// Reads every statement of text and applies each to `out` as soon as it is read; with no
// applier, only checks.
void read_chunk(std::string_view text, const std::string& file, Applier* out);
// One expression and nothing after it (literals and table constructors only), built by `out`
// (nil when only checking).
Value read_single_value(std::string_view text, const std::string& file, Applier* out);

}  // namespace rpg::detail
