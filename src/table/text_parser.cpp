// The parser of the table-text reader: statements, index paths, values and table constructors.
#include "table/text_parser.h"

namespace rpg::detail {

namespace {

constexpr int kMaxDepth = kTextDepthLimit;

class Parser {
 public:
  Parser(std::string_view src, const std::string& file) : lex_(src, file) { advance(); }

  std::vector<Stat> chunk() {
    std::vector<Stat> out;
    while (tok_.kind != Tok::End) {
      out.push_back(statement());
      if (tok_.kind == Tok::Semicolon) advance();
    }
    return out;
  }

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

  Expr expr(int depth, bool allow_names) {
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


}  // namespace

std::vector<Stat> parse_chunk(std::string_view text, const std::string& file) {
  return Parser(text, file).chunk();
}

Expr parse_single_value(std::string_view text, const std::string& file) {
  return Parser(text, file).single_value();
}

}  // namespace rpg::detail
