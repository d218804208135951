// The lexer of the table-text reader: turns the source bytes into tokens (names, numbers,
// decoded texts, punctuation) with their line and column, skipping spaces and comments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rpg::detail {

struct Pos {
  int line = 1;
  int column = 1;
};

enum class Tok : uint8_t { End, Name, Number, String, Assign, LBracket, RBracket, LBrace, RBrace, LParen,
                           RParen, Comma, Semicolon, Dot, Minus };

// How a token kind is named in error messages.
const char* tok_text(Tok t);

// What a name token spells: the words the notation gives a meaning, other reserved words of
// its host language (never a name), or a plain name.
enum class Word : uint8_t { Plain, Nil, True, False, InitSafely, Reserved };

struct Token {
  // Kind and word side by side, and the lexer writes both for every token: the parser's test
  // for a plain name reads them with one load, which then takes its bytes from one store.
  Tok kind = Tok::End;
  Word word = Word::Plain;  // for names; Plain for other tokens
  Pos pos;
  // A name, or a decoded string: a view into the source, or into the lexer's buffer when the
  // text had escapes. Valid until the next token is read.
  std::string_view text;
  double number = 0;
};

// How a name reads: a reserved word (by length and first byte), init_table_safely, or plain.
// For each first byte, the lengths (as bits) of the words starting with it: a name outside
// them is plain at once, without a compare.
struct WordStarts {
  uint32_t lengths[256] = {};
  constexpr WordStarts() {
    const char* words[] = {"do",    "if",    "in",    "or",    "nil",    "not",    "and",    "end",
                           "for",   "true",  "then",  "else",  "goto",   "false",  "break",  "local",
                           "until", "while", "elseif", "repeat", "return", "function", "init_table_safely"};
    for (const char* w : words) {
      size_t n = 0;
      while (w[n] != 0) ++n;
      lengths[static_cast<unsigned char>(w[0])] |= 1u << n;
    }
  }
};
inline constexpr WordStarts kWordStarts{};

inline Word classify_word(std::string_view s) noexcept {
  if (s.empty() || s.size() > 17 || (kWordStarts.lengths[static_cast<unsigned char>(s[0])] & (1u << s.size())) == 0)
    return Word::Plain;
  // By length and first byte, then one compare of a known length (a load and a compare, no
  // call).
  auto is = [&]<size_t N>(const char (&w)[N]) { return std::memcmp(s.data(), w, N - 1) == 0; };
  switch (s.size()) {
    case 2:
      return (is("do") || is("if") || is("in") || is("or")) ? Word::Reserved : Word::Plain;
    case 3:
      switch (s[0]) {
        case 'n': return is("nil") ? Word::Nil : is("not") ? Word::Reserved : Word::Plain;
        case 'a': return is("and") ? Word::Reserved : Word::Plain;
        case 'e': return is("end") ? Word::Reserved : Word::Plain;
        case 'f': return is("for") ? Word::Reserved : Word::Plain;
        default: return Word::Plain;
      }
    case 4:
      switch (s[0]) {
        case 't': return is("true") ? Word::True : is("then") ? Word::Reserved : Word::Plain;
        case 'e': return is("else") ? Word::Reserved : Word::Plain;
        case 'g': return is("goto") ? Word::Reserved : Word::Plain;
        default: return Word::Plain;
      }
    case 5:
      switch (s[0]) {
        case 'f': return is("false") ? Word::False : Word::Plain;
        case 'b': return is("break") ? Word::Reserved : Word::Plain;
        case 'l': return is("local") ? Word::Reserved : Word::Plain;
        case 'u': return is("until") ? Word::Reserved : Word::Plain;
        case 'w': return is("while") ? Word::Reserved : Word::Plain;
        default: return Word::Plain;
      }
    case 6:
      switch (s[0]) {
        case 'e': return is("elseif") ? Word::Reserved : Word::Plain;
        case 'r': return (is("repeat") || is("return")) ? Word::Reserved : Word::Plain;
        default: return Word::Plain;
      }
    case 8:
      return is("function") ? Word::Reserved : Word::Plain;
    case 17:
      return is("init_table_safely") ? Word::InitSafely : Word::Plain;
    default:
      return Word::Plain;
  }
}
// Reserved words of the notation's host language: never a name.
inline bool is_reserved(std::string_view s) noexcept {
  Word w = classify_word(s);
  return w != Word::Plain && w != Word::InitSafely;
}

// One table of byte classes: a name's bytes, its first byte, digits, and spaces within a line.
// kStopDouble / kStopSingle: a byte that ends a run of plain bytes inside double / single quotes
// (that quote, a backslash, a line break).
enum : uint8_t {
  kNameChar = 1, kNameStart = 2, kDigit = 4, kHex = 8, kSpace = 16, kStopDouble = 32, kStopSingle = 64
};
// What a byte met between tokens starts: the lexer's dispatch.
enum : uint8_t {
  kActOther = 0,  // nothing the notation knows: refused
  kActSpace, kActBreak, kActName, kActDigit, kActPunct, kActQuote, kActBracket, kActMinus, kActDot
};
struct ByteClasses {
  uint8_t of[256] = {};
  uint8_t act[256] = {};
  Tok punct[256] = {};  // the token of a byte that is one token alone
  constexpr ByteClasses() {
    for (int c = 0; c < 256; ++c) {
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
      bool digit = c >= '0' && c <= '9';
      bool hex = digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      bool space = c == ' ' || c == '\t' || c == '\f' || c == '\v';
      bool stop = c == '\\' || c == '\n' || c == '\r';
      of[c] = static_cast<uint8_t>((letter || digit ? kNameChar : 0) | (letter ? kNameStart : 0) |
                                   (digit ? kDigit : 0) | (hex ? kHex : 0) | (space ? kSpace : 0) |
                                   (stop || c == '"' ? kStopDouble : 0) | (stop || c == '\'' ? kStopSingle : 0));
      act[c] = space ? kActSpace : (c == '\n' || c == '\r') ? kActBreak : letter ? kActName
               : digit ? kActDigit : kActOther;
    }
    const struct { char c; Tok t; } singles[] = {
        {'=', Tok::Assign}, {']', Tok::RBracket}, {'{', Tok::LBrace}, {'}', Tok::RBrace}, {'(', Tok::LParen},
        {')', Tok::RParen}, {',', Tok::Comma}, {';', Tok::Semicolon}};
    for (auto s : singles) {
      act[static_cast<unsigned char>(s.c)] = kActPunct;
      punct[static_cast<unsigned char>(s.c)] = s.t;
    }
    act[static_cast<unsigned char>('"')] = kActQuote;
    act[static_cast<unsigned char>('\'')] = kActQuote;
    act[static_cast<unsigned char>('[')] = kActBracket;
    act[static_cast<unsigned char>('-')] = kActMinus;
    act[static_cast<unsigned char>('.')] = kActDot;
  }
};
inline constexpr ByteClasses kByteClasses{};

// The places the parser reads most tokens from (see Lexer::next).
inline constexpr int kAfterValueSite = 1;  // after a value: ',' or '}' most often
inline constexpr int kAtValueSite = 2;     // after '=': a space, then a value
inline constexpr int kAtFieldSite = 3;     // after '{' or ',': a space or a line break, then a field

class Lexer {
 public:
  Lexer(std::string_view src, const std::string& file)
      : p_(src.data()), end_(src.data() + src.size()), line_start_(src.data()), file_(file) {
    skip_start();
  }

  // Reads the next token into t (the fields its kind does not use keep what they held). The
  // common tokens are read here, inline; texts with escapes, long brackets, comments and
  // numbers that are not small whole numbers go out of line. `Site` only tells apart the places
  // the parser reads from (after a value, at a field, ...): each gets its own copy of the
  // dispatch, whose branches then follow that place's usual next token.
  template <int Site = 0>
  void next(Token& t) {
    const char* p = p_;
    const char* const e = end_;
    // Each place first tries the token it most often meets.
    if constexpr (Site == kAfterValueSite) {
      if (p != e && *p == ',') {
        p_ = p + 1;
        t.pos = pos_of(p);
        set_kind(t, Tok::Comma);
        return;
      }
    } else if constexpr (Site == kAtFieldSite) {
      if (p != e && *p == ' ') ++p;
      if (p != e && has(*p, kNameStart)) return lex_name(t, p);
    } else if constexpr (Site == kAtValueSite) {
      if (p != e && *p == ' ') ++p;
      if (p != e && has(*p, kDigit)) return lex_digits(t, p);
    }
    for (;;) {
      if (p == e) [[unlikely]] {
        p_ = p;
        t.pos = pos_of(p);
        set_kind(t, Tok::End);
        return;
      }
      const unsigned char c = static_cast<unsigned char>(*p);
      switch (kByteClasses.act[c]) {
        case kActSpace:
          ++p;
          while (p != e && has(*p, kSpace)) ++p;
          continue;
        case kActBreak:
          p = newline(p);
          while (p != e && has(*p, kSpace)) ++p;  // the next line's indent
          continue;
        case kActName:
          return lex_name(t, p);
        case kActDigit:
          return lex_digits(t, p);
        case kActPunct:
          p_ = p + 1;
          t.pos = pos_of(p);
          set_kind(t, kByteClasses.punct[c]);
          return;
        case kActQuote: {
          t.pos = pos_of(p);
          set_kind(t, Tok::String);
          // Most texts have no escape: they stay a view into the source.
          const char* b = p + 1;
          const char* q = plain_end(b, e, static_cast<char>(c));
          if (q != e && static_cast<unsigned char>(*q) == c) [[likely]] {
            p_ = q + 1;
            t.text = std::string_view(b, static_cast<size_t>(q - b));
          } else {
            p_ = q;
            t.text = read_escaped(c, t.pos, b);
          }
          return;
        }
        case kActBracket: {
          t.pos = pos_of(p);
          size_t level;
          p_ = p;
          if (long_bracket_level(p, level)) {
            set_kind(t, Tok::String);
            t.text = read_long(level, t.pos, true);
          } else {
            p_ = p + 1;
            set_kind(t, Tok::LBracket);
          }
          return;
        }
        case kActMinus:
          if (p + 1 != e && p[1] == '-') {
            p_ = p;
            skip_comment();
            p = p_;
            continue;
          }
          p_ = p + 1;
          t.pos = pos_of(p);
          set_kind(t, Tok::Minus);
          return;
        case kActDot:
          t.pos = pos_of(p);
          if (p + 1 != e && has(p[1], kDigit)) {
            p_ = p;
            set_kind(t, Tok::Number);
            t.number = read_number(t.pos);
          } else {
            p_ = p + 1;
            set_kind(t, Tok::Dot);
          }
          return;
        default:
          p_ = p;
          t.pos = pos_of(p);
          unexpected(t.pos, *p);
      }
    }
  }

  // Past the bytes of a name from p: sixteen at a time where the text has them (a name's end
  // then costs no branch per byte), one at a time near the end of the text.
  static const char* name_end(const char* p, const char* e) noexcept {
#if defined(__SSE2__)
    while (e - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i l = _mm_sub_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
      const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
      const __m128i name = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(l, _mm_set1_epi8(25)), l),
                       _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)),
          _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
      const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(name)) & 0xFFFFu;
      if (other != 0) return p + __builtin_ctz(other);
      p += 16;
    }
#endif
    while (p != e && has(*p, kNameChar)) ++p;
    return p;
  }
  // Past the plain bytes of a quoted text from p: up to its quote, a backslash, a line break or
  // the end of the text; sixteen at a time as in name_end.
  static const char* plain_end(const char* p, const char* e, char quote) noexcept {
#if defined(__SSE2__)
    const __m128i q = _mm_set1_epi8(quote);
    while (e - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i stop = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(v, q), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
      const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(stop));
      if (m != 0) return p + __builtin_ctz(m);
      p += 16;
    }
#endif
    const uint8_t cls = quote == '"' ? kStopDouble : kStopSingle;
    while (p != e && !has(*p, cls)) ++p;
    return p;
  }

  // From p up to the next line break or the end of the text; sixteen at a time as in name_end.
  static const char* line_end(const char* p, const char* e) noexcept {
#if defined(__SSE2__)
    while (e - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))));
      if (m != 0) return p + __builtin_ctz(m);
      p += 16;
    }
#endif
    while (p != e && *p != '\n' && *p != '\r') ++p;
    return p;
  }

  // A name from its first byte at p.
  void lex_name(Token& t, const char* p) noexcept {
    const char* b = p;
    p = name_end(p + 1, end_);
    p_ = p;
    t.pos = pos_of(b);
    // Classified from registers: reading the token's text back just after storing it would
    // wait on the store.
    const std::string_view name(b, static_cast<size_t>(p - b));
    t.text = name;
    set_kind(t, Tok::Name, classify_word(name));
  }
  // A number from its first digit at p.
  void lex_digits(Token& t, const char* p) {
    // Small whole numbers (most of the content): digits only, ended by a byte that cannot
    // continue a number.
    const char* const e = end_;
    const char* b = p;
    uint64_t v = 0;
    while (p != e && p - b < 15 && has(*p, kDigit)) v = v * 10 + static_cast<uint64_t>(*p++ - '0');
    t.pos = pos_of(b);
    set_kind(t, Tok::Number);
    if (p == e || !(has(*p, kNameChar) || *p == '.')) [[likely]] {
      p_ = p;
      t.number = static_cast<double>(v);
    } else {
      p_ = b;
      t.number = read_number(t.pos);
    }
  }

  // A field of the simplest form, read whole by simple_field: a key (none, a name and '=', or
  // a small whole number in brackets and '=') and a literal (a small whole number, maybe
  // negative, or a text without escapes) or the '{' of a table. Or no field: the table's
  // closing '}'.
  struct SimpleField {
    enum class Key : uint8_t { None, Name, Number } key;
    enum class Lit : uint8_t { Number, Text, Table, Close } lit;
    std::string_view name;  // Key::Name
    double key_number;      // Key::Number
    double number;          // Lit::Number
    std::string_view text;  // Lit::Text: a view into the source
    Pos brace;              // Lit::Table: where its '{' stands
  };
  // At a field's start (after '{' or a separator): when the field has the simplest form (above)
  // with only spaces and line breaks between its tokens, reads it into f, stands after its
  // literal (or the '{' or '}') and returns true. Otherwise reads nothing and returns false:
  // the tokens are read one by one from the same place, and give the same result or fault as
  // ever.
  bool simple_field(SimpleField& f) noexcept;

  // Past spaces and line breaks: when the byte after them is c, takes it and returns true (the
  // token it is needs no reading); otherwise next() reads on from there as it would have.
  bool accept(char c) noexcept {
    const char* p = p_;
    // Most often c comes at once or after one space.
    if (end_ - p >= 2) {
      if (p[0] == c) {
        p_ = p + 1;
        return true;
      }
      if (p[0] == ' ' && p[1] == c) {
        p_ = p + 2;
        return true;
      }
    }
    for (;;) {
      if (p == end_) break;
      const uint8_t a = kByteClasses.act[static_cast<unsigned char>(*p)];
      if (a == kActSpace) {
        ++p;
      } else if (a == kActBreak) {
        p = newline(p);
      } else {
        break;
      }
    }
    if (p != end_ && *p == c) {
      p_ = p + 1;
      return true;
    }
    p_ = p;
    return false;
  }

  [[noreturn]] void fail(Pos p, const std::string& msg) const;

 private:
  // Kind and word together: two neighbouring bytes, which the compiler writes as one store (see
  // Token).
  static void set_kind(Token& t, Tok k, Word w = Word::Plain) noexcept {
    static_assert(offsetof(Token, kind) == 0 && offsetof(Token, word) == 1 && std::is_trivially_copyable_v<Token>);
    const uint8_t both[2] = {static_cast<uint8_t>(k), static_cast<uint8_t>(w)};
    std::memcpy(static_cast<void*>(&t), both, sizeof both);
  }
  static bool has(char c, uint8_t cls) noexcept { return (kByteClasses.of[static_cast<unsigned char>(c)] & cls) != 0; }
  static bool is_digit(char c) noexcept { return has(c, kDigit); }
  static bool is_hex(char c) noexcept { return has(c, kHex); }
  static bool is_name_char(char c) noexcept { return has(c, kNameChar); }

  static std::string describe_byte(char c);
  [[noreturn]] void unexpected(Pos p, char c) const;

  Pos pos_of(const char* at) const noexcept { return {line_, static_cast<int>(at - line_start_) + 1}; }
  Pos pos() const noexcept { return pos_of(p_); }
  bool at_end() const noexcept { return p_ == end_; }

  // At a line break: past it (\r\n and \n\r count as one line break, as do lone \r and \n).
  const char* newline(const char* p) noexcept {
    const char c = *p++;
    if (p != end_ && (*p == '\n' || *p == '\r') && *p != c) ++p;
    ++line_;
    line_start_ = p;
    return p;
  }
  void newline() noexcept { p_ = newline(p_); }

  // A UTF-8 byte-order mark and a first line starting with '#' (as in "#!") are skipped.
  void skip_start() noexcept;
  // At "--": past the comment (a long bracket, or up to the line break).
  void skip_comment();

  // At *at == '[': is this "[[" or "[==["? level = count of '='.
  bool long_bracket_level(const char* at, size_t& level) const noexcept;

  // Reads a long bracket text; keeps it in buf_ unless only skipping (a comment).
  std::string_view read_long(size_t level, Pos start, bool keep);

  // A quoted text with an escape or not finished on its line: p_ is at the first byte that ended
  // the plain run starting at b; the opening quote is quote.
  std::string_view read_escaped(char quote, Pos start, const char* b);
  // After a backslash inside quotes: decodes one escape into buf_.
  void read_escape(Pos start);

  static void append_utf8(std::string& out, uint32_t cp);

  // Any number, from p_ at its first byte.
  double read_number(Pos start);

  const char* p_;
  const char* end_;
  const char* line_start_;
  int line_ = 1;
  const std::string& file_;
  std::string buf_;  // decoded texts that could not stay views into the source
};

}  // namespace rpg::detail
