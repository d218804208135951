// The lexer of the table-text reader: bytes to tokens. Texts are decoded here (escapes, long
// brackets); numbers are read in place with from_chars.
#include "table/text_lexer.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "table/text.h"

namespace rpg {
namespace detail {

const char* tok_text(Tok t) {
  switch (t) {
    case Tok::End: return "end of text";
    case Tok::Name: return "name";
    case Tok::Number: return "number";
    case Tok::String: return "string";
    case Tok::Assign: return "'='";
    case Tok::LBracket: return "'['";
    case Tok::RBracket: return "']'";
    case Tok::LBrace: return "'{'";
    case Tok::RBrace: return "'}'";
    case Tok::LParen: return "'('";
    case Tok::RParen: return "')'";
    case Tok::Comma: return "','";
    case Tok::Semicolon: return "';'";
    case Tok::Dot: return "'.'";
    case Tok::Minus: return "'-'";
  }
  return "?";
}

bool Lexer::simple_field(SimpleField& f) noexcept {
  const char* p = p_;
  const char* const e = end_;
  int line = line_;
  const char* line_start = line_start_;
  // Past spaces and line breaks, counting lines as newline() does; false at the end.
  auto skip = [&]() __attribute__((always_inline)) {
    // Most often no space or one, then a byte above ' ' (never a space or a line break).
    if (e - p >= 2) {
      if (static_cast<unsigned char>(p[0]) > ' ') return true;
      if (p[0] == ' ' && static_cast<unsigned char>(p[1]) > ' ') {
        ++p;
        return true;
      }
    }
    for (;;) {
      if (p == e) return false;
      const uint8_t a = kByteClasses.act[static_cast<unsigned char>(*p)];
      if (a == kActSpace) {
        ++p;
      } else if (a == kActBreak) {
        const char c = *p++;
        if (p != e && (*p == '\n' || *p == '\r') && *p != c) ++p;
        ++line;
        line_start = p;
      } else {
        return true;
      }
    }
  };
  // Digits from p: a small whole number ended by a byte that cannot continue a number.
  // Its end, or null.
  auto whole = [e](const char* b, double& out) __attribute__((always_inline)) -> const char* {
    const char* q = b;
    uint64_t v = 0;
    while (q != e && q - b < 15 && has(*q, kDigit)) v = v * 10 + static_cast<uint64_t>(*q++ - '0');
    if (q != e && (has(*q, kNameChar) || *q == '.')) return nullptr;
    out = static_cast<double>(v);
    return q;
  };
  if (!skip()) return false;
  f.key = SimpleField::Key::None;
  if (*p == '}') {
    f.lit = SimpleField::Lit::Close;
    ++p;
    p_ = p;
    line_ = line;
    line_start_ = line_start;
    return true;
  }
  if (has(*p, kNameStart)) {
    const char* b = p;
    p = name_end(p + 1, e);
    const std::string_view name(b, static_cast<size_t>(p - b));
    if (classify_word(name) != Word::Plain) return false;
    if (!skip() || *p != '=') return false;
    ++p;
    if (!skip()) return false;
    f.key = SimpleField::Key::Name;
    f.name = name;
  } else if (*p == '[') {
    ++p;
    if (!skip() || !has(*p, kDigit) || !(p = whole(p, f.key_number))) return false;
    if (!skip() || *p != ']') return false;
    ++p;
    if (!skip() || *p != '=') return false;
    ++p;
    if (!skip()) return false;
    f.key = SimpleField::Key::Number;
  }
  // The literal.
  const char c = *p;
  if (c == '{') {
    f.lit = SimpleField::Lit::Table;
    f.brace = {line, static_cast<int>(p - line_start) + 1};
    ++p;
  } else if (c == '"' || c == '\'') {
    const char* b = p + 1;
    const char* q = plain_end(b, e, c);
    if (q == e || *q != c) return false;
    f.lit = SimpleField::Lit::Text;
    f.text = std::string_view(b, static_cast<size_t>(q - b));
    p = q + 1;
  } else {
    const bool negative = c == '-';
    const char* b = negative ? p + 1 : p;
    if (b == e || !has(*b, kDigit) || !(p = whole(b, f.number))) return false;
    if (negative) f.number = -f.number;
    f.lit = SimpleField::Lit::Number;
  }
  p_ = p;
  line_ = line;
  line_start_ = line_start;
  return true;
}

[[noreturn]] void Lexer::fail(Pos p, const std::string& msg) const {
  throw TextError(file_, p.line, p.column, msg);
}

std::string Lexer::describe_byte(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) return std::string{'\'', c, '\''};
  char buf[16];
  std::snprintf(buf, sizeof buf, "byte 0x%02x", u);
  return buf;
}

void Lexer::unexpected(Pos p, char c) const { fail(p, "unexpected character " + describe_byte(c)); }

void Lexer::skip_start() noexcept {
  if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") {
    p_ += 3;  // UTF-8 byte-order mark
    line_start_ = p_;
  } else if (p_ != end_ && *p_ == '#') {
    while (p_ != end_ && *p_ != '\n' && *p_ != '\r') ++p_;  // a first-line #!
  }
}

void Lexer::skip_comment() {
  Pos p = pos();
  p_ += 2;
  size_t level;
  if (p_ != end_ && *p_ == '[' && long_bracket_level(p_, level)) {
    read_long(level, p, false);
  } else {
    p_ = line_end(p_, end_);
  }
}

bool Lexer::long_bracket_level(const char* at, size_t& level) const noexcept {
  const char* j = at + 1;
  while (j != end_ && *j == '=') ++j;
  if (j != end_ && *j == '[') {
    level = static_cast<size_t>(j - at - 1);
    return true;
  }
  return false;
}

std::string_view Lexer::read_long(size_t level, Pos start, bool keep) {
  p_ += level + 2;
  // A line break right after the opening bracket is not part of the text.
  if (p_ != end_ && (*p_ == '\n' || *p_ == '\r')) newline();
  buf_.clear();
  while (true) {
    // A run of bytes that are neither a line break nor ']', copied at once.
    const char* b = p_;
    while (p_ != end_ && *p_ != ']' && *p_ != '\n' && *p_ != '\r') ++p_;
    if (keep) buf_.append(b, static_cast<size_t>(p_ - b));
    if (p_ == end_) fail(start, "unfinished long string or comment");
    char c = *p_;
    if (c == ']') {
      const char* j = p_ + 1;
      while (j != end_ && *j == '=') ++j;
      if (j != end_ && *j == ']' && static_cast<size_t>(j - p_ - 1) == level) {
        p_ = j + 1;
        return buf_;
      }
      if (keep) buf_.push_back(c);
      ++p_;
    } else {
      newline();
      if (keep) buf_.push_back('\n');
    }
  }
}

std::string_view Lexer::read_escaped(char quote, Pos start, const char* b) {
  const uint8_t stop = quote == '"' ? kStopDouble : kStopSingle;
  buf_.assign(b, static_cast<size_t>(p_ - b));
  while (true) {
    if (p_ == end_) fail(start, "unfinished string");
    char c = *p_;
    if (c == quote) {
      ++p_;
      return buf_;
    }
    if (c == '\n' || c == '\r') fail(pos(), "unfinished string (line break inside quotes)");
    if (c != '\\') {
      // A run of plain bytes up to the next quote, backslash or line break, copied at once.
      const char* r = p_;
      while (p_ != end_ && !has(*p_, stop)) ++p_;
      buf_.append(r, static_cast<size_t>(p_ - r));
      continue;
    }
    read_escape(start);
  }
}

void Lexer::read_escape(Pos start) {
  std::string& out = buf_;
  Pos esc = pos();
  ++p_;
  if (p_ == end_) fail(start, "unfinished string");
  char e = *p_;
  switch (e) {
    case 'n': out.push_back('\n'); ++p_; break;
    case 't': out.push_back('\t'); ++p_; break;
    case 'r': out.push_back('\r'); ++p_; break;
    case 'a': out.push_back('\a'); ++p_; break;
    case 'b': out.push_back('\b'); ++p_; break;
    case 'f': out.push_back('\f'); ++p_; break;
    case 'v': out.push_back('\v'); ++p_; break;
    case '\\': out.push_back('\\'); ++p_; break;
    case '"': out.push_back('"'); ++p_; break;
    case '\'': out.push_back('\''); ++p_; break;
    case '\n':
    case '\r':
      newline();
      out.push_back('\n');
      break;
    case 'x': {
      ++p_;
      if (end_ - p_ < 2 || !is_hex(p_[0]) || !is_hex(p_[1]))
        fail(esc, "expected two hexadecimal digits after \\x");
      unsigned byte = 0;
      std::from_chars(p_, p_ + 2, byte, 16);
      out.push_back(static_cast<char>(byte));
      p_ += 2;
      break;
    }
    case 'z':
      ++p_;
      while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r' || *p_ == '\f' || *p_ == '\v')) {
        if (*p_ == '\n' || *p_ == '\r') newline(); else ++p_;
      }
      break;
    case 'u': {
      ++p_;
      if (p_ == end_ || *p_ != '{') fail(esc, "expected '{' after \\u");
      ++p_;
      uint32_t cp = 0;
      size_t digits = 0;
      while (p_ != end_ && is_hex(*p_)) {
        unsigned digit = 0;
        std::from_chars(p_, p_ + 1, digit, 16);
        cp = cp * 16 + digit;
        if (cp > 0x7FFFFFFFu) fail(esc, "UTF-8 value too large");
        ++p_;
        ++digits;
      }
      if (digits == 0 || p_ == end_ || *p_ != '}')
        fail(esc, "expected hexadecimal digits and '}' in \\u{...}");
      ++p_;
      append_utf8(out, cp);
      break;
    }
    default:
      if (is_digit(e)) {
        int v = 0;
        for (int k = 0; k < 3 && p_ != end_ && is_digit(*p_); ++k, ++p_) v = v * 10 + (*p_ - '0');
        if (v > 255) fail(esc, "decimal escape too large");
        out.push_back(static_cast<char>(v));
      } else {
        fail(esc, "invalid escape sequence \\" + describe_byte(e));
      }
  }
}

void Lexer::append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x200000) {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x4000000) {
    out.push_back(static_cast<char>(0xF8 | (cp >> 24)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 18) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xFC | (cp >> 30)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 24) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 18) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

double Lexer::read_number(Pos start) {
  // The rest of the text from the number's first byte; p_ moves past the number at the end.
  const std::string_view s(p_, static_cast<size_t>(end_ - p_));
  size_t i = 0;
  const size_t b = 0;
  bool hex = s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X');
  if (hex) {
    i += 2;
    while (i < s.size() && (is_hex(s[i]) || s[i] == '.')) ++i;
    if (i < s.size() && (s[i] == 'p' || s[i] == 'P')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      while (i < s.size() && is_digit(s[i])) ++i;
    }
  } else {
    while (i < s.size() && (is_digit(s[i]) || s[i] == '.')) ++i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      while (i < s.size() && is_digit(s[i])) ++i;
    }
  }
  // A number runs into no letter, digit or point (as in "12ab" or "1..2").
  if (i < s.size() && (is_name_char(s[i]) || s[i] == '.')) {
    while (i < s.size() && (is_name_char(s[i]) || s[i] == '.')) ++i;
    fail(start, "malformed number '" + std::string(s.substr(b, i - b)) + "'");
  }
  std::string_view lit = s.substr(b, i - b);
  double value = 0;
  std::string_view body = hex ? lit.substr(2) : lit;
  auto fmt = hex ? std::chars_format::hex : std::chars_format::general;
  if (body.empty() || body == ".") fail(start, "malformed number '" + std::string(lit) + "'");
  auto r = std::from_chars(body.data(), body.data() + body.size(), value, fmt);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity and underflow as zero, as the C library reads them.
    std::string tmp(lit);
    value = std::strtod(tmp.c_str(), nullptr);
  } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
    fail(start, "malformed number '" + std::string(lit) + "'");
  }
  p_ += i;
  return value;
}

}  // namespace detail

bool is_plain_name(std::string_view s) noexcept {
  if (s.empty()) return false;
  auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!start(s[0])) return false;
  for (char c : s)
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  return !detail::is_reserved(s) && s != "init_table_safely";
}

}  // namespace rpg
