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

// What a name token spells: the words the notation gives a meaning, other reserved words of
// its host language (never a name), or a plain name.
enum class Word : uint8_t { Plain, Nil, True, False, InitSafely, Reserved };

struct Token {
  Tok kind = Tok::End;
  Word word = Word::Plain;  // for names
  Pos pos;
  // A name, or a decoded string: a view into the source, or into the lexer's buffer when the
  // text had escapes. Valid until the next token is read.
  std::string_view text;
  double number = 0;
};

// How a name reads: a reserved word (by length and first byte), init_table_safely, or plain.
Word classify_word(std::string_view s) noexcept;
// Reserved words of the notation's host language: never a name.
inline bool is_reserved(std::string_view s) noexcept {
  Word w = classify_word(s);
  return w != Word::Plain && w != Word::InitSafely;
}

// One table of byte classes: a name's bytes, its first byte, digits, and spaces within a line.
// kTextStop: a byte that may end a run of plain bytes inside quotes (a quote, a backslash, a line break).
enum : uint8_t { kNameChar = 1, kNameStart = 2, kDigit = 4, kHex = 8, kSpace = 16, kTextStop = 32 };
struct ByteClasses {
  uint8_t of[256] = {};
  constexpr ByteClasses() {
    for (int c = 0; c < 256; ++c) {
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
      bool digit = c >= '0' && c <= '9';
      bool hex = digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      of[c] = static_cast<uint8_t>((letter || digit ? kNameChar : 0) | (letter ? kNameStart : 0) |
                                   (digit ? kDigit : 0) | (hex ? kHex : 0) |
                                   (c == ' ' || c == '\t' || c == '\f' || c == '\v' ? kSpace : 0) |
                                   (c == '"' || c == '\'' || c == '\\' || c == '\n' || c == '\r' ? kTextStop : 0));
    }
  }
};
inline constexpr ByteClasses kByteClasses{};

class Lexer {
 public:
  Lexer(std::string_view src, const std::string& file) : s_(src), file_(file) {}

  // Reads the next token into t (the fields its kind does not use keep what they held).
  void next(Token& t);

  [[noreturn]] void fail(Pos p, const std::string& msg) const;

 private:
  static bool has(char c, uint8_t cls) noexcept { return (kByteClasses.of[static_cast<unsigned char>(c)] & cls) != 0; }
  static bool is_digit(char c) noexcept { return has(c, kDigit); }
  static bool is_hex(char c) noexcept { return has(c, kHex); }
  static bool is_name_start(char c) noexcept { return has(c, kNameStart); }
  static bool is_name_char(char c) noexcept { return has(c, kNameChar); }
  static bool is_space(char c) noexcept { return has(c, kSpace); }
  // From i_: past the plain bytes of a quoted text, up to its quote, a backslash or a line break.
  void skip_plain_text(char quote) noexcept {
    const char* p = s_.data();
    const size_t n = s_.size();
    size_t j = i_;
    while (j < n && (!has(p[j], kTextStop) || (p[j] != quote && (p[j] == '"' || p[j] == '\''))))
      ++j;
    i_ = j;
  }

  static std::string describe_byte(char c);

  Pos pos() const;

  void newline();

  void skip_space_and_comments();

  // At s_[at] == '[': is this "[[" or "[==["? level = count of '='.
  bool long_bracket_level(size_t at, size_t& level) const;

  // Reads a long bracket text; keeps it in buf_ unless only skipping (a comment).
  std::string_view read_long(size_t level, Pos start, bool keep);

  std::string_view read_quoted(char quote);
  // After a backslash inside quotes: decodes one escape into buf_.
  void read_escape(Pos start);

  static void append_utf8(std::string& out, uint32_t cp);

  double read_number(Pos start);

  std::string_view s_;
  const std::string& file_;
  std::string buf_;  // decoded texts that could not stay views into the source
  size_t i_ = 0;
  size_t line_start_ = 0;
  int line_ = 1;
};

}  // namespace rpg::detail
