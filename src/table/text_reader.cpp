// Reader of the table-text notation: a hand-written lexer and a recursive-descent parser that
// build a statement list, and an applier that runs the statements on an Env with an undo log.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "table/text.h"

namespace rpg {

// The base class is built before the members, so the joined "file:line:column: message" string is
// made while file and message are still whole, and the moves into the members come after it.
TextError::TextError(std::string file, int line, int column, std::string message)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         message),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

namespace {

// One limit serves both the nesting depth passed down through expr and the number of steps in an
// index path.
constexpr int kMaxDepth = kTextDepthLimit;

struct Pos {
  int line = 1;
  int column = 1;
};

enum class Tok { End, Name, Number, String, Assign, LBracket, RBracket, LBrace, RBrace, LParen,
                 RParen, Comma, Semicolon, Dot, Minus };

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

// kind decides which members mean anything: text for Name and String, number for Number. The other
// kinds leave both at their defaults.
struct Token {
  Tok kind = Tok::End;
  Pos pos;
  std::string text;  // name or decoded string
  double number = 0;
};

// Makes tokens on demand from one forward pass. It keeps a view of the source and a reference to
// the file name, so both must outlive it. Columns are derived from line_start_, so every line
// break has to be consumed through newline(); stepping over one with a plain ++i_ would put all
// later positions wrong.
class Lexer {
 public:
  Lexer(std::string_view src, const std::string& file) : s_(src), file_(file) {}

  // At the end of the text the default kind End is returned and i_ stays put, so further calls
  // give End again.
  Token next() {
    skip_space_and_comments();
    Token t;
    t.pos = pos();
    if (i_ >= s_.size()) return t;
    char c = s_[i_];
    if (is_name_start(c)) {
      size_t b = i_;
      while (i_ < s_.size() && is_name_char(s_[i_])) ++i_;
      t.kind = Tok::Name;
      t.text.assign(s_.substr(b, i_ - b));
      return t;
    }
    // A point starts a number only when a digit follows: ".5" is a number, while ".x" gives Dot
    // and then a name.
    if (is_digit(c) || (c == '.' && i_ + 1 < s_.size() && is_digit(s_[i_ + 1]))) {
      t.kind = Tok::Number;
      t.number = read_number(t.pos);
      return t;
    }
    switch (c) {
      case '"':
      case '\'':
        t.kind = Tok::String;
        t.text = read_quoted(c);
        return t;
      case '[': {
        size_t level;
        // Long brackets are tried before the plain '[', so a[[x]] reads as a name followed by a
        // string, not as two nested indexes. When the test fails, only the single '[' is consumed.
        if (long_bracket_level(i_, level)) {
          t.kind = Tok::String;
          t.text = read_long(level, t.pos);
          return t;
        }
        ++i_;
        t.kind = Tok::LBracket;
        return t;
      }
      case '=': ++i_; t.kind = Tok::Assign; return t;
      case ']': ++i_; t.kind = Tok::RBracket; return t;
      case '{': ++i_; t.kind = Tok::LBrace; return t;
      case '}': ++i_; t.kind = Tok::RBrace; return t;
      case '(': ++i_; t.kind = Tok::LParen; return t;
      case ')': ++i_; t.kind = Tok::RParen; return t;
      case ',': ++i_; t.kind = Tok::Comma; return t;
      case ';': ++i_; t.kind = Tok::Semicolon; return t;
      case '.': ++i_; t.kind = Tok::Dot; return t;
      // A double minus never gets here, because skip_space_and_comments has already taken it as a
      // comment.
      case '-': ++i_; t.kind = Tok::Minus; return t;
      default: break;
    }
    fail(t.pos, "unexpected character " + describe_byte(c));
  }

  [[noreturn]] void fail(Pos p, const std::string& msg) const {
    throw TextError(file_, p.line, p.column, msg);
  }

 private:
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static bool is_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }
  static bool is_name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  }
  static bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

  // Printable ASCII is shown in quotes; the rest, space included, is shown as a hexadecimal byte.
  // The cast to unsigned matters where char is signed, since a byte such as 0xC3 would otherwise
  // be negative.
  static std::string describe_byte(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string{'\'', c, '\''};
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02x", u);
    return buf;
  }

  // Lines and columns count from 1, and a column counts bytes, not characters: a two-byte UTF-8
  // letter moves the column on by two.
  Pos pos() const { return {line_, static_cast<int>(i_ - line_start_) + 1}; }

  void newline() {
    // \r\n and \n\r count as one line break, as do lone \r and \n
    char c = s_[i_++];
    // The second byte joins the first only if it is the other kind of break, so "\r\n" is one line
    // but "\n\n" is two.
    if (i_ < s_.size() && (s_[i_] == '\n' || s_[i_] == '\r') && s_[i_] != c) ++i_;
    ++line_;
    line_start_ = i_;
  }

  void skip_space_and_comments() {
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n' || c == '\r') {
        newline();
      } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
        ++i_;
      } else if (c == '-' && i_ + 1 < s_.size() && s_[i_ + 1] == '-') {
        // The position of the first '-' is kept so that an unclosed long comment is reported where
        // it starts, not at the end of the text.
        Pos p = pos();
        i_ += 2;
        size_t level;
        // Only a full opening such as "--[[" or "--[==[" starts a long comment; "--[ note" runs to
        // the end of its line like any other.
        if (i_ < s_.size() && s_[i_] == '[' && long_bracket_level(i_, level)) {
          read_long(level, p);
        } else {
          while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;
        }
      } else if (i_ == 0 && c == '#') {
        while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;  // a first-line #!
      } else if (i_ == 0 && s_.substr(0, 3) == "\xEF\xBB\xBF") {
        i_ = 3;  // UTF-8 byte-order mark
        // Moving the line start past the mark makes the first character after it column 1 instead
        // of column 4.
        line_start_ = 3;
      } else {
        break;
      }
    }
  }

  // At s_[at] == '[': is this "[[" or "[==["? level = count of '='.
  bool long_bracket_level(size_t at, size_t& level) const {
    // level is written only when the result is true, so callers must not read it after false.
    // "[==[" gives level 2, while "[=x" gives false.
    size_t j = at + 1;
    while (j < s_.size() && s_[j] == '=') ++j;
    if (j < s_.size() && s_[j] == '[') {
      level = j - at - 1;
      return true;
    }
    return false;
  }

  // Shared by long strings and long comments; the comment caller drops the result. Nothing inside
  // is an escape, and start serves only for the error about a missing end.
  std::string read_long(size_t level, Pos start) {
    // Skips both brackets and the equals signs between them: level 2 means four bytes, "[==[".
    i_ += level + 2;
    // A line break right after the opening bracket is not part of the text.
    if (i_ < s_.size() && (s_[i_] == '\n' || s_[i_] == '\r')) newline();
    std::string out;
    while (true) {
      if (i_ >= s_.size()) fail(start, "unfinished long string or comment");
      char c = s_[i_];
      if (c == ']') {
        size_t j = i_ + 1;
        while (j < s_.size() && s_[j] == '=') ++j;
        // The closing bracket must have the same level as the opening one. On a mismatch only one
        // ']' is taken as text, so that the next ']' can still begin the real end: at level 1,
        // "]]=]" yields one ']' and then closes.
        if (j < s_.size() && s_[j] == ']' && j - i_ - 1 == level) {
          i_ = j + 1;
          return out;
        }
        out.push_back(c);
        ++i_;
      } else if (c == '\n' || c == '\r') {
        // Each style of line break becomes a single '\n', so the string's value does not depend on
        // how the file's lines end.
        newline();
        out.push_back('\n');
      } else {
        out.push_back(c);
        ++i_;
      }
    }
  }

  // Called with i_ on the opening quote and returns with i_ just past the closing one. The other
  // kind of quote inside is ordinary text.
  std::string read_quoted(char quote) {
    Pos start = pos();
    ++i_;
    std::string out;
    while (true) {
      if (i_ >= s_.size()) fail(start, "unfinished string");
      char c = s_[i_];
      if (c == quote) {
        ++i_;
        return out;
      }
      if (c == '\n' || c == '\r') fail(pos(), "unfinished string (line break inside quotes)");
      if (c != '\\') {
        out.push_back(c);
        ++i_;
        continue;
      }
      // Remembers the backslash, so a bad escape is reported where it begins even after several of
      // its digits have been read.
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
          // A backslash before a line break keeps the string going on the next line and stores one
          // '\n'. newline() takes both bytes of "\r\n", which keeps the second from being seen as
          // a bare break and refused.
          newline();
          out.push_back('\n');
          break;
        case 'x': {
          ++i_;
          // Exactly two digits are taken, so "\x414" is 'A' followed by the character '4'.
          // Checking them first means the conversion below cannot throw.
          if (i_ + 2 > s_.size() || !is_hex(s_[i_]) || !is_hex(s_[i_ + 1]))
            fail(esc, "expected two hexadecimal digits after \\x");
          out.push_back(static_cast<char>(std::stoi(std::string(s_.substr(i_, 2)), nullptr, 16)));
          i_ += 2;
          break;
        }
        case 'z':
          // Drops the escape and all white space after it, line breaks included, so a long string
          // can be split over indented lines without the indentation entering its value.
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
            cp = cp * 16 + static_cast<uint32_t>(std::stoi(std::string(1, s_[i_]), nullptr, 16));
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
            // Reads one to three decimal digits: "\0651" is 'A' (65) followed by '1', and "\65x"
            // is 'A' followed by 'x'. Three digits can reach 999, hence the test against 255.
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
  }

  // Writes a lead byte holding the length marker and the top bits, then six bits in each following
  // byte. 0x20AC takes the three-byte form E2 82 AC. The five- and six-byte forms go beyond
  // present-day UTF-8 and serve values from 0x200000 up.
  static void append_utf8(std::string& out, uint32_t cp) {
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

  // Finds the extent of the literal with a loose scan first and leaves the strict check to
  // from_chars, which must use up the whole of it. There is no sign here, since '-' is a token of
  // its own.
  double read_number(Pos start) {
    size_t b = i_;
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
    // from_chars in hex format does not accept the "0x" prefix, so it is cut off here; lit keeps
    // it for the messages and for strtod. "0x1.8p1" is passed on as "1.8p1" and gives 3.
    std::string_view body = hex ? lit.substr(2) : lit;
    auto fmt = hex ? std::chars_format::hex : std::chars_format::general;
    // Catches "0x" and "0x.", which have a prefix but no digits.
    if (body.empty() || body == ".") fail(start, "malformed number '" + std::string(lit) + "'");
    auto r = std::from_chars(body.data(), body.data() + body.size(), value, fmt);
    if (r.ec == std::errc::result_out_of_range) {
      // Overflow reads as infinity and underflow as zero, as the C library reads them.
      std::string tmp(lit);
      // from_chars leaves value unchanged when the result is out of range, so the literal is read
      // again. strtod needs a terminated string, which a view into the source is not. "1e999", the
      // writer's form of infinity, takes this path.
      value = std::strtod(tmp.c_str(), nullptr);
    } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
      // from_chars stops at the first character it cannot use, so an end pointer short of the
      // literal's end means leftovers: "1..2" stops after "1." and "1e+" stops after "1".
      fail(start, "malformed number '" + std::string(lit) + "'");
    }
    return value;
  }

  std::string_view s_;
  const std::string& file_;
  size_t i_ = 0;
  size_t line_start_ = 0;
  int line_ = 1;
};

}  // namespace

// ---- syntax tree ---------------------------------------------------------------------------

struct Field;

// One node of the tree, with kind deciding what is used: literal for Literal, name for Global and
// InitSafely, fields for Constructor. A default Expr is the literal nil. Field is still incomplete
// here, which std::vector allows for a member as long as Field is completed before the vector is
// used.
struct Expr {
  enum class Kind { Literal, Global, InitSafely, Constructor } kind = Kind::Literal;
  Pos pos;
  Value literal;
  std::string name;
  std::vector<Field> fields;
};

// A field without a key is positional; its index is not stored but worked out by Applier::eval
// from the order of the fields.
struct Field {
  bool keyed = false;
  Expr key;    // when keyed
  Expr value;
};

// An assignment to a global, or to a place inside it. An empty path sets the global itself; for
// a.b[2] = v the name is "a" and the path holds the literals "b" and 2.
struct Stat {
  Pos pos;
  std::string name;
  std::vector<Expr> path;  // index expressions after the name
  Expr value;
};

// Everything Applier needs after parsing. The file name is kept beside the statements because
// applying them can fail too, and those errors also carry a position.
struct ChunkImpl {
  std::string file;
  std::vector<Stat> stats;
};

namespace {

// init_table_safely is not in this list; the places that treat it specially test for it by name.
bool is_reserved(std::string_view s) {
  static constexpr std::string_view kWords[] = {
      "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if",
      "in", "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"};
  for (auto w : kWords)
    if (w == s) return true;
  return false;
}

// Looks at one token at a time: tok_ is the current token, not yet consumed, and each parsing
// method returns with tok_ on the first token after what it read.
class Parser {
 public:
  // Loads the first token, so a fault at the very start of the text already throws from the
  // constructor.
  Parser(std::string_view src, const std::string& file) : lex_(src, file) { advance(); }

  std::vector<Stat> chunk() {
    std::vector<Stat> out;
    while (tok_.kind != Tok::End) {
      out.push_back(statement());
      // The semicolon is optional and at most one may follow a statement: "a=1 b=2" is accepted,
      // while "a=1;;" fails at the second semicolon.
      if (tok_.kind == Tok::Semicolon) advance();
    }
    return out;
  }

  // Names are refused as values, so the result cannot depend on any Env; names used as keys, as in
  // {a = 1}, are still accepted.
  Expr single_value() {
    Expr e = expr(0, false);
    if (tok_.kind != Tok::End) expected("end of text after the value");
    return e;
  }

 private:
  void advance() { tok_ = lex_.next(); }

  [[noreturn]] void expected(const std::string& what) {
    std::string near = tok_.kind == Tok::Name ? "'" + tok_.text + "'" : tok_text(tok_.kind);
    lex_.fail(tok_.pos, "expected " + what + " near " + near);
  }

  void expect(Tok k, const char* what) {
    if (tok_.kind != k) expected(what);
    advance();
  }

  Stat statement() {
    Stat s;
    s.pos = tok_.pos;
    if (tok_.kind != Tok::Name || is_reserved(tok_.text)) expected("a statement (name '=' value)");
    s.name = tok_.text;
    advance();
    while (true) {
      if (tok_.kind == Tok::Dot) {
        advance();
        if (tok_.kind != Tok::Name || is_reserved(tok_.text)) expected("a field name after '.'");
        Expr k;
        k.pos = tok_.pos;
        k.literal = Value(tok_.text);
        s.path.push_back(std::move(k));
        advance();
      } else if (tok_.kind == Tok::LBracket) {
        advance();
        // Index expressions may use globals, as in a[b]. They are stored unevaluated and looked up
        // only when the statement is applied.
        s.path.push_back(expr(1, true));
        expect(Tok::RBracket, "']'");
      } else {
        break;
      }
      if (s.path.size() > static_cast<size_t>(kMaxDepth)) lex_.fail(s.pos, "index path too long");
    }
    expect(Tok::Assign, "'='");
    s.value = expr(0, true);
    return s;
  }

  // allow_names is passed down unchanged, so a ban on global names holds at every level of
  // nesting. A break out of the switch leads to the "expected a value" error at the end.
  Expr expr(int depth, bool allow_names) {
    // Expr and constructor call each other, so this test also bounds the recursion: a long run of
    // '{' ends in an error instead of using up the stack.
    if (depth > kMaxDepth) lex_.fail(tok_.pos, "tables nested too deeply");
    Expr e;
    e.pos = tok_.pos;
    switch (tok_.kind) {
      case Tok::Number:
        e.literal = Value(tok_.number);
        advance();
        return e;
      case Tok::Minus:
        advance();
        // The minus belongs to number literals only, so "-x" and "- -1" are refused.
        if (tok_.kind != Tok::Number) expected("a number after '-'");
        e.literal = Value(-tok_.number);
        advance();
        return e;
      case Tok::String:
        e.literal = Value(tok_.text);
        advance();
        return e;
      case Tok::LBrace:
        return constructor(depth, allow_names);
      case Tok::Name:
        if (tok_.text == "nil") {
          // The default Expr is already the literal nil, so nothing needs to be set.
          advance();
          return e;
        }
        if (tok_.text == "true" || tok_.text == "false") {
          e.literal = Value(tok_.text == "true");
          advance();
          return e;
        }
        if (is_reserved(tok_.text)) break;
        if (!allow_names) expected("a literal value (names are not allowed here)");
        if (tok_.text == "init_table_safely") {
          advance();
          expect(Tok::LParen, "'(' after init_table_safely");
          if (tok_.kind != Tok::Name || is_reserved(tok_.text))
            expected("a global name inside init_table_safely(...)");
          e.kind = Expr::Kind::InitSafely;
          e.name = tok_.text;
          advance();
          expect(Tok::RParen, "')'");
          return e;
        }
        e.kind = Expr::Kind::Global;
        e.name = tok_.text;
        advance();
        return e;
      default:
        break;
    }
    expected("a value");
  }

  // Separators may be commas or semicolons, and one may trail, so {1, 2,} is accepted. {,} is
  // refused because a field must come before each separator.
  Expr constructor(int depth, bool allow_names) {
    Expr e;
    e.kind = Expr::Kind::Constructor;
    e.pos = tok_.pos;
    advance();  // '{'
    while (tok_.kind != Tok::RBrace) {
      Field f;
      if (tok_.kind == Tok::LBracket) {
        advance();
        f.keyed = true;
        f.key = expr(depth + 1, allow_names);
        expect(Tok::RBracket, "']'");
        expect(Tok::Assign, "'=' after a bracketed key");
        f.value = expr(depth + 1, allow_names);
      } else if (tok_.kind == Tok::Name && !is_reserved(tok_.text) &&
                 tok_.text != "init_table_safely") {
        // Either "name = value" or a bare global name as a positional value.
        Token name = tok_;
        advance();
        if (tok_.kind == Tok::Assign) {
          advance();
          f.keyed = true;
          Expr k;
          k.pos = name.pos;
          k.literal = Value(name.text);
          f.key = std::move(k);
          f.value = expr(depth + 1, allow_names);
        } else {
          // Reported at the saved position, since tok_ has already moved past the name.
          if (!allow_names) lex_.fail(name.pos, "expected a literal value (names are not allowed here)");
          Expr g;
          g.kind = Expr::Kind::Global;
          g.pos = name.pos;
          g.name = name.text;
          f.value = std::move(g);
        }
      } else {
        f.value = expr(depth + 1, allow_names);
      }
      e.fields.push_back(std::move(f));
      if (tok_.kind == Tok::Comma || tok_.kind == Tok::Semicolon) {
        advance();
      } else if (tok_.kind != Tok::RBrace) {
        expected("',' or '}' in table");
      }
    }
    advance();  // '}'
    return e;
  }

  Lexer lex_;
  Token tok_;
};

// Records every change to state that existed before the chunk ran, so a failure can undo it.
class UndoLog {
 public:
  explicit UndoLog(Env& env) : env_(env) {}

  // Saves the old value before writing. It does not record its place in the order, so each call
  // has to be paired with one note_global.
  void set_global(const std::string& name, Value v) {
    globals_.push_back({name, env_.get(name)});
    env_.set(name, std::move(v));
  }
  void set_field(const TableRef& t, const Value& key, Value v) {
    // The old value is copied into the log before the write, because set may change the storage
    // this pointer refers to.
    const Value* old = t->find(key);
    // Whether the key was present is kept apart from its old value, so undo can choose between
    // restoring the value and writing nil.
    fields_.push_back({t, key, old ? *old : Value(), old != nullptr});
    globals_order_.push_back(false);
    t->set(key, std::move(v));
  }
  void note_global() { globals_order_.push_back(true); }

  void undo() noexcept {
    // Newest first, across globals and fields.
    size_t g = globals_.size(), f = fields_.size();
    // The flags tell which list the next change to undo is in, and g and f walk back through the
    // two lists. Newest first matters when one place changed twice: after a = 1 and a = 2, undo
    // puts back 1 and then the value from before the chunk.
    for (auto it = globals_order_.rbegin(); it != globals_order_.rend(); ++it) {
      if (*it) {
        auto& e = globals_[--g];
        env_.set(e.name, std::move(e.old));
      } else {
        auto& e = fields_[--f];
        e.table->raw_set(e.key, e.had ? std::move(e.old) : Value());
      }
    }
  }

 private:
  struct GlobalChange {
    std::string name;
    Value old;
  };
  struct FieldChange {
    TableRef table;
    Value key;
    Value old;
    bool had;
  };
  Env& env_;
  std::vector<GlobalChange> globals_;
  std::vector<FieldChange> fields_;
  std::vector<bool> globals_order_;  // true: a global change, false: a field change
};

// Runs a parsed chunk on an Env as all or nothing. It keeps references to both, so they must
// outlive it.
class Applier {
 public:
  Applier(const ChunkImpl& chunk, Env& env) : chunk_(chunk), env_(env), undo_(env) {}

  void run() {
    try {
      for (const Stat& s : chunk_.stats) statement(s);
    } catch (...) {
      // Undoes the work for every kind of exception, then passes the same one on, so the caller
      // still sees the original error.
      undo_.undo();
      throw;
    }
  }

 private:
  [[noreturn]] void fail(Pos p, const std::string& msg) const {
    throw TextError(chunk_.file, p.line, p.column, msg);
  }

  void statement(const Stat& s) {
    if (s.path.empty()) {
      // Evaluated before the log or the global is touched, so t = {t} puts the old t inside the
      // new table.
      Value v = eval(s.value);
      undo_.note_global();
      undo_.set_global(s.name, std::move(v));
      return;
    }
    Value base = env_.get(s.name);
    // Follows the walk so that an error names the step that failed: for a.b.c = 1 with no table in
    // a.b, the message speaks of field 'b'.
    std::string what = "global '" + s.name + "'";
    // Stops one step short of the end: the earlier steps are only read, and the last one is the
    // field to be written. Missing tables on the way are an error and are not created.
    for (size_t i = 0; i + 1 < s.path.size(); ++i) {
      if (!base.is_table()) fail(s.path[i].pos, "attempt to index " + what + " (a " + type_name(base.type()) + " value)");
      Value key = eval(s.path[i]);
      check_key(key, s.path[i].pos);
      what = "field " + describe_key(key);
      base = base.as_table().get(key);
    }
    const Expr& last = s.path.back();
    if (!base.is_table()) fail(last.pos, "attempt to index " + what + " (a " + type_name(base.type()) + " value)");
    Value key = eval(last);
    check_key(key, last.pos);
    // The target table is fixed before the value is evaluated, and nothing is logged until both
    // have succeeded.
    Value v = eval(s.value);
    undo_.set_field(base.table_ref(), key, std::move(v));
  }

  static std::string describe_key(const Value& k) {
    std::string out(1, k.is_string() ? '\'' : '[');
    out += k.is_string() ? std::string(k.as_string()) : to_display(k);
    out += k.is_string() ? '\'' : ']';
    return out;
  }

  // The parser accepts any expression as a key, so {[nil] = 1} gets through parsing and is refused
  // only here.
  void check_key(const Value& key, Pos p) const {
    if (key.is_nil()) fail(p, "table index is nil");
    if (key.is_table()) fail(p, "table index is a table");
  }

  Value eval(const Expr& e) {
    switch (e.kind) {
      case Expr::Kind::Literal: return e.literal;
      case Expr::Kind::Global: return env_.get(e.name);
      case Expr::Kind::InitSafely: {
        Value cur = env_.get(e.name);
        // A global that already holds a table gives that table back, so t = init_table_safely(t)
        // keeps its contents when run again. Any other value, nil included, gives a new empty
        // table; storing it is left to the assignment.
        return cur.is_table() ? cur : Value(env_.make_table());
      }
      case Expr::Kind::Constructor: break;
    }
    // The table is new and nothing else can reach it yet, so its fields are filled with raw_set
    // and need no undo entries.
    TableRef t = env_.make_table();
    size_t keyed = 0;
    for (const Field& f : e.fields) keyed += f.keyed ? 1 : 0;
    t->reserve(e.fields.size() - keyed, keyed);
    double next = 1;
    // Keyed fields are stored in order first, then the positional ones, as Lua's table
    // constructor does for lists of this size.
    for (const Field& f : e.fields) {
      if (!f.keyed) continue;
      Value key = eval(f.key);
      check_key(key, f.key.pos);
      t->raw_set(key, eval(f.value));
    }
    for (const Field& f : e.fields) {
      if (f.keyed) continue;
      // Being stored last, a positional value replaces a keyed one at the same index: {[1] = "x",
      // "y"} ends with "y" at 1. A nil still uses up its index, so in {nil, 5} the 5 goes to 2.
      t->raw_set(Value(next), eval(f.value));
      next += 1;
    }
    return t;
  }

  const ChunkImpl& chunk_;
  Env& env_;
  UndoLog undo_;
};

}  // namespace

// This and the next three are defined here because unique_ptr can only destroy a ChunkImpl where
// that type is complete. A moved-from Chunk has no ChunkImpl and must not be applied.
Chunk::Chunk() : impl_(std::make_unique<ChunkImpl>()) {}
Chunk::Chunk(Chunk&&) noexcept = default;
Chunk& Chunk::operator=(Chunk&&) noexcept = default;
Chunk::~Chunk() = default;

Chunk Chunk::parse(std::string_view text, std::string_view file) {
  Chunk c;
  c.impl_->file.assign(file);
  // The parser refers to the file name stored in the chunk, so the name has to be assigned first.
  Parser p(text, c.impl_->file);
  c.impl_->stats = p.chunk();
  return c;
}

// The chunk is left unchanged, so it can be applied again or to another Env.
void Chunk::apply(Env& env) const { Applier(*impl_, env).run(); }

void run_text(std::string_view text, std::string_view file, Env& env) {
  // The whole text is parsed before anything is applied, so a syntax error on the last line leaves
  // env untouched.
  Chunk::parse(text, file).apply(env);
}

// Wraps the value in an assignment to "_" and runs it on a private Env, so that tables are built
// by the same code as in a chunk and a bad key is reported with its file and position.
Value parse_value(std::string_view text, std::string_view file) {
  ChunkImpl impl;
  impl.file.assign(file);
  Parser p(text, impl.file);
  Expr e = p.single_value();
  Stat s;
  s.name = "_";
  s.value = std::move(e);
  impl.stats.push_back(std::move(s));
  Env scratch;
  Applier(impl, scratch).run();
  return scratch.get("_");
}

// Decides whether the writer may print a key bare. It must match what constructor accepts before
// '=': "end" and "init_table_safely" are refused, so they are written in brackets as quoted
// strings.
bool is_plain_name(std::string_view s) noexcept {
  if (s.empty()) return false;
  auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!start(s[0])) return false;
  for (char c : s)
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  return !is_reserved(s) && s != "init_table_safely";
}

}  // namespace rpg
