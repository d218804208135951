// The parser of the table-text reader: a recursive-descent parser over the lexer's tokens that
// builds the statement list of a chunk (the syntax tree below), refusing what the notation does
// not allow with the file, line and column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/text.h"
#include "table/text_lexer.h"

namespace rpg {
namespace detail {

struct Field;

struct Expr {
  enum class Kind { Literal, Global, InitSafely, Constructor } kind = Kind::Literal;
  Pos pos;
  Value literal;
  std::string name;
  std::vector<Field> fields;
};

struct Field {
  bool keyed = false;
  Expr key;    // when keyed
  Expr value;
};

struct Stat {
  Pos pos;
  std::string name;
  std::vector<Expr> path;  // index expressions after the name
  Expr value;
};

}  // namespace detail

struct ChunkImpl {
  std::string file;
  std::vector<detail::Stat> stats;
};

namespace detail {

// Every statement of text; throws TextError at the first fault.
std::vector<Stat> parse_chunk(std::string_view text, const std::string& file);
// One expression and nothing after it (literals and table constructors only).
Expr parse_single_value(std::string_view text, const std::string& file);

}  // namespace detail
}  // namespace rpg
