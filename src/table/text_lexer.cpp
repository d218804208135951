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

Word classify_word(std::string_view s) noexcept {
  // By length and first byte, then one compare.
  auto is = [&](std::string_view w) { return s == w; };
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
      return (is("elseif") || is("repeat") || is("return")) ? Word::Reserved : Word::Plain;
    case 8:
      return is("function") ? Word::Reserved : Word::Plain;
    case 17:
      return is("init_table_safely") ? Word::InitSafely : Word::Plain;
    default:
      return Word::Plain;
  }
}

void Lexer::next(Token& t) {
  skip_space_and_comments();
  t.pos = pos();
  if (i_ >= s_.size()) {
    t.kind = Tok::End;
    return;
  }
  char c = s_[i_];
  if (is_name_start(c)) {
    size_t b = i_;
    const char* p = s_.data();
    const size_t n = s_.size();
    size_t j = i_ + 1;
    while (j < n && is_name_char(p[j])) ++j;
    i_ = j;
    // Classified from registers: reading the token's text back just after storing it would
    // wait on the store.
    const std::string_view name(p + b, j - b);
    t.kind = Tok::Name;
    t.text = name;
    t.word = classify_word(name);
    return;
  }
  if (is_digit(c) || (c == '.' && i_ + 1 < s_.size() && is_digit(s_[i_ + 1]))) {
    t.kind = Tok::Number;
    t.number = read_number(t.pos);
    return;
  }
  switch (c) {
    case '"':
    case '\'':
      t.kind = Tok::String;
      t.text = read_quoted(c);
      return;
    case '[': {
      size_t level;
      if (long_bracket_level(i_, level)) {
        t.kind = Tok::String;
        t.text = read_long(level, t.pos, true);
        return;
      }
      ++i_;
      t.kind = Tok::LBracket;
      return;
    }
    case '=': ++i_; t.kind = Tok::Assign; return;
    case ']': ++i_; t.kind = Tok::RBracket; return;
    case '{': ++i_; t.kind = Tok::LBrace; return;
    case '}': ++i_; t.kind = Tok::RBrace; return;
    case '(': ++i_; t.kind = Tok::LParen; return;
    case ')': ++i_; t.kind = Tok::RParen; return;
    case ',': ++i_; t.kind = Tok::Comma; return;
    case ';': ++i_; t.kind = Tok::Semicolon; return;
    case '.': ++i_; t.kind = Tok::Dot; return;
    case '-': ++i_; t.kind = Tok::Minus; return;
    default: break;
  }
  fail(t.pos, "unexpected character " + describe_byte(c));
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

Pos Lexer::pos() const { return {line_, static_cast<int>(i_ - line_start_) + 1}; }

void Lexer::newline() {
  // \r\n and \n\r count as one line break, as do lone \r and \n
  char c = s_[i_++];
  if (i_ < s_.size() && (s_[i_] == '\n' || s_[i_] == '\r') && s_[i_] != c) ++i_;
  ++line_;
  line_start_ = i_;
}

void Lexer::skip_space_and_comments() {
  while (i_ < s_.size()) {
    char c = s_[i_];
    if (c == '\n' || c == '\r') {
      newline();
    } else if (is_space(c)) {
      ++i_;
      while (i_ < s_.size() && is_space(s_[i_])) ++i_;
    } else if (c == '-' && i_ + 1 < s_.size() && s_[i_ + 1] == '-') {
      Pos p = pos();
      i_ += 2;
      size_t level;
      if (i_ < s_.size() && s_[i_] == '[' && long_bracket_level(i_, level)) {
        read_long(level, p, false);
      } else {
        while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;
      }
    } else if (i_ == 0 && c == '#') {
      while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;  // a first-line #!
    } else if (i_ == 0 && s_.substr(0, 3) == "\xEF\xBB\xBF") {
      i_ = 3;  // UTF-8 byte-order mark
      line_start_ = 3;
    } else {
      break;
    }
  }
}

bool Lexer::long_bracket_level(size_t at, size_t& level) const {
  size_t j = at + 1;
  while (j < s_.size() && s_[j] == '=') ++j;
  if (j < s_.size() && s_[j] == '[') {
    level = j - at - 1;
    return true;
  }
  return false;
}

std::string_view Lexer::read_long(size_t level, Pos start, bool keep) {
  i_ += level + 2;
  // A line break right after the opening bracket is not part of the text.
  if (i_ < s_.size() && (s_[i_] == '\n' || s_[i_] == '\r')) newline();
  buf_.clear();
  while (true) {
    // A run of bytes that are neither a line break nor ']', copied at once.
    size_t b = i_;
    while (i_ < s_.size() && s_[i_] != ']' && s_[i_] != '\n' && s_[i_] != '\r') ++i_;
    if (keep) buf_.append(s_.data() + b, i_ - b);
    if (i_ >= s_.size()) fail(start, "unfinished long string or comment");
    char c = s_[i_];
    if (c == ']') {
      size_t j = i_ + 1;
      while (j < s_.size() && s_[j] == '=') ++j;
      if (j < s_.size() && s_[j] == ']' && j - i_ - 1 == level) {
        i_ = j + 1;
        return buf_;
      }
      if (keep) buf_.push_back(c);
      ++i_;
    } else {
      newline();
      if (keep) buf_.push_back('\n');
    }
  }
}

std::string_view Lexer::read_quoted(char quote) {
  Pos start = pos();
  ++i_;
  // Most texts have no escape: they stay a view into the source.
  size_t b = i_;
  skip_plain_text(quote);
  if (i_ < s_.size() && s_[i_] == quote) {
    ++i_;
    return s_.substr(b, i_ - 1 - b);
  }
  buf_.assign(s_.data() + b, i_ - b);
  while (true) {
    if (i_ >= s_.size()) fail(start, "unfinished string");
    char c = s_[i_];
    if (c == quote) {
      ++i_;
      return buf_;
    }
    if (c == '\n' || c == '\r') fail(pos(), "unfinished string (line break inside quotes)");
    if (c != '\\') {
      // A run of plain bytes up to the next quote, backslash or line break, copied at once.
      b = i_;
      skip_plain_text(quote);
      buf_.append(s_.data() + b, i_ - b);
      continue;
    }
    read_escape(start);
  }
}

void Lexer::read_escape(Pos start) {
  std::string& out = buf_;
  Pos esc = pos();
  ++i_;
  if (i_ >= s_.size()) fail(start, "unfinished string");
  char e = s_[i_];
  switch (e) {
    case 'n': out.push_back('\n'); ++i_; break;
    case 't': out.push_back('\t'); ++i_; break;
    case 'r': out.push_back('\r'); ++i_; break;
    case 'a': out.push_back('\a'); ++i_; break;
    case 'b': out.push_back('\b'); ++i_; break;
    case 'f': out.push_back('\f'); ++i_; break;
    case 'v': out.push_back('\v'); ++i_; break;
    case '\\': out.push_back('\\'); ++i_; break;
    case '"': out.push_back('"'); ++i_; break;
    case '\'': out.push_back('\''); ++i_; break;
    case '\n':
    case '\r':
      newline();
      out.push_back('\n');
      break;
    case 'x': {
      ++i_;
      if (i_ + 2 > s_.size() || !is_hex(s_[i_]) || !is_hex(s_[i_ + 1]))
        fail(esc, "expected two hexadecimal digits after \\x");
      unsigned byte = 0;
      std::from_chars(s_.data() + i_, s_.data() + i_ + 2, byte, 16);
      out.push_back(static_cast<char>(byte));
      i_ += 2;
      break;
    }
    case 'z':
      ++i_;
      while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' ||
                                s_[i_] == '\r' || s_[i_] == '\f' || s_[i_] == '\v')) {
        if (s_[i_] == '\n' || s_[i_] == '\r') newline(); else ++i_;
      }
      break;
    case 'u': {
      ++i_;
      if (i_ >= s_.size() || s_[i_] != '{') fail(esc, "expected '{' after \\u");
      ++i_;
      uint32_t cp = 0;
      size_t digits = 0;
      while (i_ < s_.size() && is_hex(s_[i_])) {
        unsigned digit = 0;
        std::from_chars(s_.data() + i_, s_.data() + i_ + 1, digit, 16);
        cp = cp * 16 + digit;
        if (cp > 0x7FFFFFFFu) fail(esc, "UTF-8 value too large");
        ++i_;
        ++digits;
      }
      if (digits == 0 || i_ >= s_.size() || s_[i_] != '}')
        fail(esc, "expected hexadecimal digits and '}' in \\u{...}");
      ++i_;
      append_utf8(out, cp);
      break;
    }
    default:
      if (is_digit(e)) {
        int v = 0;
        for (int k = 0; k < 3 && i_ < s_.size() && is_digit(s_[i_]); ++k, ++i_)
          v = v * 10 + (s_[i_] - '0');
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
  size_t b = i_;
  // Small whole numbers (most of the content): digits only, ended by a byte that cannot
  // continue a number.
  {
    uint64_t v = 0;
    size_t j = i_;
    while (j < s_.size() && j - b < 15 && is_digit(s_[j])) v = v * 10 + static_cast<uint64_t>(s_[j++] - '0');
    if (j > b && (j == s_.size() || !(is_name_char(s_[j]) || s_[j] == '.'))) {
      i_ = j;
      return static_cast<double>(v);
    }
  }
  bool hex = s_[i_] == '0' && i_ + 1 < s_.size() && (s_[i_ + 1] == 'x' || s_[i_ + 1] == 'X');
  if (hex) {
    i_ += 2;
    while (i_ < s_.size() && (is_hex(s_[i_]) || s_[i_] == '.')) ++i_;
    if (i_ < s_.size() && (s_[i_] == 'p' || s_[i_] == 'P')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
    }
  } else {
    while (i_ < s_.size() && (is_digit(s_[i_]) || s_[i_] == '.')) ++i_;
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      while (i_ < s_.size() && is_digit(s_[i_])) ++i_;
    }
  }
  // A number runs into no letter, digit or point (as in "12ab" or "1..2").
  if (i_ < s_.size() && (is_name_char(s_[i_]) || s_[i_] == '.')) {
    while (i_ < s_.size() && (is_name_char(s_[i_]) || s_[i_] == '.')) ++i_;
    fail(start, "malformed number '" + std::string(s_.substr(b, i_ - b)) + "'");
  }
  std::string_view lit = s_.substr(b, i_ - b);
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
