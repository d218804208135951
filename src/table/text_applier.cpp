// The applier of the table-text reader: runs a parsed chunk's statements on an Env in order,
// recording every change to what existed before in an undo log, so that a chunk refused half-way
// leaves the Env exactly as it was.
#include <string>
#include <vector>

#include "table/text.h"
#include "table/text_parser.h"

namespace rpg {

TextError::TextError(std::string file, int line, int column, std::string message)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         message),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

namespace {

using detail::Expr;
using detail::Field;
using detail::Pos;
using detail::Stat;

// Records every change to state that existed before the chunk ran, so a failure can undo it.
class UndoLog {
 public:
  explicit UndoLog(Env& env) : env_(env) {}

  void set_global(const std::string& name, Value v) {
    globals_.push_back({name, env_.get(name)});
    env_.set(name, std::move(v));
  }
  void set_field(const TableRef& t, const Value& key, Value v) {
    const Value* old = t->find(key);
    fields_.push_back({t, key, old ? *old : Value(), old != nullptr});
    globals_order_.push_back(false);
    t->set(key, std::move(v));
  }
  void note_global() { globals_order_.push_back(true); }

  void undo() noexcept {
    // Newest first, across globals and fields.
    size_t g = globals_.size(), f = fields_.size();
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

class Applier {
 public:
  Applier(const ChunkImpl& chunk, Env& env) : chunk_(chunk), env_(env), undo_(env) {}

  void run() {
    try {
      for (const Stat& s : chunk_.stats) statement(s);
    } catch (...) {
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
      Value v = eval(s.value);
      undo_.note_global();
      undo_.set_global(s.name, std::move(v));
      return;
    }
    Value base = env_.get(s.name);
    // What was indexed, named only when it was not a table: the global, or the last key.
    Value last_key;
    auto refuse = [&](Pos p) {
      std::string what = last_key.is_nil() ? "global '" + s.name + "'" : "field " + describe_key(last_key);
      fail(p, "attempt to index " + what + " (a " + type_name(base.type()) + " value)");
    };
    for (size_t i = 0; i + 1 < s.path.size(); ++i) {
      if (!base.is_table()) refuse(s.path[i].pos);
      Value key = eval(s.path[i]);
      check_key(key, s.path[i].pos);
      base = base.as_table().get(key);
      last_key = std::move(key);
    }
    const Expr& last = s.path.back();
    if (!base.is_table()) refuse(last.pos);
    Value key = eval(last);
    check_key(key, last.pos);
    Value v = eval(s.value);
    undo_.set_field(base.table_ref(), key, std::move(v));
  }

  static std::string describe_key(const Value& k) {
    std::string out(1, k.is_string() ? '\'' : '[');
    out += k.is_string() ? std::string(k.as_string()) : to_display(k);
    out += k.is_string() ? '\'' : ']';
    return out;
  }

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
        return cur.is_table() ? cur : Value(env_.make_table());
      }
      case Expr::Kind::Constructor: break;
    }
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

Chunk::Chunk() : impl_(std::make_unique<ChunkImpl>()) {}
Chunk::Chunk(Chunk&&) noexcept = default;
Chunk& Chunk::operator=(Chunk&&) noexcept = default;
Chunk::~Chunk() = default;

Chunk Chunk::parse(std::string_view text, std::string_view file) {
  Chunk c;
  c.impl_->file.assign(file);
  c.impl_->stats = detail::parse_chunk(text, c.impl_->file);
  return c;
}

void Chunk::apply(Env& env) const { Applier(*impl_, env).run(); }

void run_text(std::string_view text, std::string_view file, Env& env) {
  Chunk::parse(text, file).apply(env);
}

Value parse_value(std::string_view text, std::string_view file) {
  ChunkImpl impl;
  impl.file.assign(file);
  detail::Expr e = detail::parse_single_value(text, impl.file);
  detail::Stat s;
  s.name = "_";
  s.value = std::move(e);
  impl.stats.push_back(std::move(s));
  Env scratch;
  Applier(impl, scratch).run();
  return scratch.get("_");
}

}  // namespace rpg
