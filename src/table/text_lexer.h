// The lexer of the table-text reader: turns the source bytes into tokens (names, numbers,
// decoded texts, punctuation) with their line and column, skipping spaces and comments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rpg::detail {

struct Pos {
  int line = 1;
  int column = 1;
};

enum class Tok { End, Name, Number, String, Assign, LBracket, RBracket, LBrace, RBrace, LParen,
                 RParen, Comma, Semicolon, Dot, Minus };

// How a token kind is named in error messages.
const char* tok_text(Tok t);

struct Token {
  Tok kind = Tok::End;
  Pos pos;
  std::string text;  // name or decoded string
  double number = 0;
};

// Reserved words of the notation's host language: never a name.
bool is_reserved(std::string_view s);

class Lexer {
 public:
  Lexer(std::string_view src, const std::string& file) : s_(src), file_(file) {}

  Token next();

  [[noreturn]] void fail(Pos p, const std::string& msg) const;

 private:
  static bool is_digit(char c);
  static bool is_hex(char c);
  static bool is_name_start(char c);
  static bool is_name_char(char c);

  static std::string describe_byte(char c);

  Pos pos() const;

  void newline();

  void skip_space_and_comments();

  // At s_[at] == '[': is this "[[" or "[==["? level = count of '='.
  bool long_bracket_level(size_t at, size_t& level) const;

  std::string read_long(size_t level, Pos start);

  std::string read_quoted(char quote);

  static void append_utf8(std::string& out, uint32_t cp);

  double read_number(Pos start);

  std::string_view s_;
  const std::string& file_;
  size_t i_ = 0;
  size_t line_start_ = 0;
  int line_ = 1;
};

}  // namespace rpg::detail
