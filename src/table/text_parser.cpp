// The parser of the table-text reader: statements, index paths, values and table constructors,
// handed to the applier as they are read (or only checked when there is none).
#include "table/text_parser.h"

#include "table/text_applier.h"

namespace rpg::detail {

namespace {

constexpr int kMaxDepth = kTextDepthLimit;

class Parser {
 public:
  Parser(std::string_view src, const std::string& file, Applier* out) : lex_(src, file), out_(out) {
    advance();
  }

  void chunk() {
    while (tok_.kind != Tok::End) {
      statement();
      if (tok_.kind == Tok::Semicolon) advance();
    }
  }

  Value single_value() {
    Value v = expr(0, false);
    if (tok_.kind != Tok::End) expected("end of text after the value");
    return v;
  }

  // The saved form of one table: its head line, then at most one assignment of a table of
  // literals to the same name.
  void saved_table(std::string_view name) {
    const std::string head = "the head line '" + std::string(name) + " = init_table_safely(" +
                             std::string(name) + ")'";
    if (tok_.kind == Tok::End) expected(head);
    own_name(name);
    expect(Tok::Assign, "'='");
    if (tok_.kind != Tok::Name || tok_.word != Word::InitSafely) expected(head);
    advance();
    expect(Tok::LParen, "'(' after init_table_safely");
    if (tok_.kind != Tok::Name || tok_.text != name) expected(head);
    advance();
    expect(Tok::RParen, "')'");
    if (tok_.kind == Tok::Semicolon) advance();
    if (tok_.kind == Tok::End) return;
    own_name(name);
    if (tok_.kind == Tok::Dot || tok_.kind == Tok::LBracket)
      lex_.fail(tok_.pos, "a saved table is assigned whole, through no index path");
    expect(Tok::Assign, "'='");
    if (tok_.kind != Tok::LBrace) expected("a table");
    constructor(0, false);
    if (tok_.kind == Tok::Semicolon) advance();
    if (tok_.kind != Tok::End) lex_.fail(tok_.pos, "a saved table is followed by no statement");
  }

 private:
  void advance() { lex_.next(tok_); }
  // The same at the places most tokens are read (see Lexer::next).
  enum Site { kAfterValue = kAfterValueSite, kAtValue = kAtValueSite, kAtField = kAtFieldSite };
  template <int S>
  void advance_at() { lex_.next<S>(tok_); }

  [[noreturn]] void expected(const std::string& what) {
    std::string msg = "expected " + what + " near ";
    if (tok_.kind == Tok::Name) {
      msg.push_back('\'');
      msg.append(tok_.text);
      msg.push_back('\'');
    } else {
      msg.append(tok_text(tok_.kind));
    }
    lex_.fail(tok_.pos, msg);
  }

  void expect(Tok k, const char* what) {
    if (tok_.kind != k) expected(what);
    advance();
  }

  // The statement's target must be the saved table's own name.
  void own_name(std::string_view name) {
    if (tok_.kind != Tok::Name || tok_.text != name)
      lex_.fail(tok_.pos, "a saved table's file may only assign '" + std::string(name) + "'");
    advance();
  }

  bool plain_name() const { return tok_.kind == Tok::Name && tok_.word == Word::Plain; }
  bool name_or_init() const {
    return tok_.kind == Tok::Name && (tok_.word == Word::Plain || tok_.word == Word::InitSafely);
  }

  void statement() {
    Pos start = tok_.pos;
    if (!name_or_init()) expected("a statement (name '=' value)");
    if (out_) out_->target(tok_.text);
    advance();
    size_t path = 0;
    while (true) {
      if (tok_.kind == Tok::Dot) {
        advance();
        if (!name_or_init()) expected("a field name after '.'");
        if (out_) {
          out_->before_index(tok_.pos);
          out_->index(Value(tok_.text), tok_.pos);
        }
        advance();
      } else if (tok_.kind == Tok::LBracket) {
        advance();
        Pos p = tok_.pos;
        if (out_) out_->before_index(p);
        Value key = bracketed_key(1, true);
        if (out_) out_->index(std::move(key), p);
        expect(Tok::RBracket, "']'");
      } else {
        break;
      }
      if (++path > static_cast<size_t>(kMaxDepth)) lex_.fail(start, "index path too long");
    }
    expect(Tok::Assign, "'='");
    Value v = expr(0, true);
    if (out_) out_->assign(std::move(v));
  }

  // `depth` is the depth a table here would stand at; only tables count toward the limit, so
  // the members of a table at the limit read as the writer writes them.
  Value expr(int depth, bool allow_names) {
    Value v;
    switch (tok_.kind) {
      case Tok::Number:
        v = Value(tok_.number);
        advance_at<kAfterValue>();
        return v;
      case Tok::Minus:
        advance();
        if (tok_.kind != Tok::Number) expected("a number after '-'");
        v = Value(-tok_.number);
        advance();
        return v;
      case Tok::String:
        if (out_) v = Value::plain_text(tok_.text);
        advance_at<kAfterValue>();
        return v;
      case Tok::LBrace:
        return constructor(depth, allow_names);
      case Tok::Name:
        switch (tok_.word) {
          case Word::Nil:
            advance();
            return v;
          case Word::True:
          case Word::False:
            v = Value(tok_.word == Word::True);
            advance_at<kAfterValue>();
            return v;
          case Word::Reserved:
            expected("a value");
          case Word::InitSafely:
            if (!allow_names) expected("a literal value (names are not allowed here)");
            advance();
            expect(Tok::LParen, "'(' after init_table_safely");
            if (!name_or_init()) expected("a global name inside init_table_safely(...)");
            if (out_) v = out_->init_safely(tok_.text);
            advance();
            expect(Tok::RParen, "')'");
            return v;
          case Word::Plain:
            if (!allow_names) expected("a literal value (names are not allowed here)");
            if (out_) v = out_->global(tok_.text);
            advance();
            return v;
        }
        break;
      default:
        break;
    }
    expected("a value");
  }

  // A field's value: a number or a text read here, anything else by expr.
  Value field_value(int depth, bool allow_names) {
    if (tok_.kind == Tok::Number) {
      Value v(tok_.number);
      advance_at<kAfterValue>();
      return v;
    }
    if (tok_.kind == Tok::String) {
      Value v = out_ ? Value::plain_text(tok_.text) : Value();
      advance_at<kAfterValue>();
      return v;
    }
    return expr(depth, allow_names);
  }

  // The key inside brackets: a text there is interned, as a field name is.
  Value bracketed_key(int depth, bool allow_names) {
    if (tok_.kind != Tok::String) return expr(depth, allow_names);
    Value v;
    if (out_) v = Value(tok_.text);
    advance();
    return v;
  }

  Value constructor(int depth, bool allow_names) {
    if (depth > kMaxDepth) lex_.fail(tok_.pos, "tables nested too deeply");
    Applier::TableMark mark{};
    if (out_) mark = out_->open_table();
    // At each field's start (after '{' or a separator): the simplest fields are read whole,
    // the others token by token.
    for (;;) {
      Lexer::SimpleField simple;
      if (lex_.simple_field(simple)) {
        if (simple.lit == Lexer::SimpleField::Lit::Close) break;  // the lexer stands past the '}'
        if (simple.lit == Lexer::SimpleField::Lit::Table) {
          // The lexer stands past the '{': the constructor reads on from there.
          tok_.kind = Tok::LBrace;
          tok_.word = Word::Plain;
          tok_.pos = simple.brace;
          if (out_) {
            // The key first, as a field read token by token makes it.
            Value key = simple.key == Lexer::SimpleField::Key::Name     ? Value(simple.name)
                        : simple.key == Lexer::SimpleField::Key::Number ? Value(simple.key_number)
                                                                        : Value();
            Value v = constructor(depth + 1, allow_names);
            if (simple.key == Lexer::SimpleField::Key::None) out_->positional_field(std::move(v));
            else out_->keyed_field(std::move(key), std::move(v));
          } else {
            constructor(depth + 1, allow_names);
          }
        } else {
          if (out_) out_->simple_field(simple);
          if (lex_.accept(',')) continue;
          advance_at<kAfterValue>();
        }
      } else {
        advance_at<kAtField>();
        if (tok_.kind == Tok::RBrace) break;
        field(depth, allow_names);
      }
      if (tok_.kind == Tok::Comma || tok_.kind == Tok::Semicolon) continue;
      if (tok_.kind == Tok::RBrace) break;
      expected("',' or '}' in table");
    }
    advance_at<kAfterValue>();  // past '}'
    return out_ ? out_->close_table(mark) : Value();
  }

  // One field of a table, from its first token to the token after it.
  void field(int depth, bool allow_names) {
    {
      if (tok_.kind == Tok::LBracket) {
        advance();
        Pos p = tok_.pos;
        Value key = bracketed_key(depth + 1, allow_names);
        if (out_) out_->check_key(key, p);
        expect(Tok::RBracket, "']'");
        expect(Tok::Assign, "'=' after a bracketed key");
        Value v = expr(depth + 1, allow_names);
        if (out_) out_->keyed_field(std::move(key), std::move(v));
      } else if (plain_name()) {
        // Either "name = value" or a bare global name as a positional value.
        std::string_view name = tok_.text;  // a view into the source: stays valid
        Pos p = tok_.pos;
        bool keyed = lex_.accept('=');
        if (!keyed) {
          advance();
          keyed = tok_.kind == Tok::Assign;
          if (keyed) advance_at<kAtValue>();
        } else {
          advance_at<kAtValue>();
        }
        if (keyed) {
          Value key = out_ ? Value(name) : Value();
          Value v = field_value(depth + 1, allow_names);
          if (out_) out_->keyed_field(std::move(key), std::move(v));
        } else {
          if (!allow_names) lex_.fail(p, "expected a literal value (names are not allowed here)");
          if (out_) out_->positional_field(out_->global(name));
        }
      } else {
        Value v = field_value(depth + 1, allow_names);
        if (out_) out_->positional_field(std::move(v));
      }
    }
  }

  Lexer lex_;
  Applier* out_;
  Token tok_;
};

}  // namespace

void check_chunk(std::string_view text, const std::string& file) { Parser(text, file, nullptr).chunk(); }

void check_saved_table_chunk(std::string_view text, const std::string& file, std::string_view name) {
  Parser(text, file, nullptr).saved_table(name);
}

void read_chunk(std::string_view text, const std::string& file, Applier* out) {
  Parser(text, file, out).chunk();
}

Value read_single_value(std::string_view text, const std::string& file, Applier* out) {
  return Parser(text, file, out).single_value();
}

}  // namespace rpg::detail
