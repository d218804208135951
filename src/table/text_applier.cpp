// The applier of the table-text reader: runs each statement on an Env as the parser reads it,
// inside a ChangeLog, so that a chunk refused half-way leaves the Env exactly as it was.
#include "table/text_applier.h"

#include <string>
#include <vector>

#include "table/change_log.h"
#include "table/text_parser.h"

namespace rpg {

TextError::TextError(std::string file, int line, int column, std::string message)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         message),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

namespace detail {

void Applier::refuse(Pos p, const std::string& msg) const {
  refused_ = true;
  throw TextError(file_, p.line, p.column, msg);
}

std::string Applier::describe_key(const Value& k) {
  std::string out(1, k.is_string() ? '\'' : '[');
  out += k.is_string() ? std::string(k.as_string()) : to_display(k);
  out += k.is_string() ? '\'' : ']';
  return out;
}

Value Applier::close_table(TableMark m) {
  size_t nkeyed = (keyed_.size() - m.keyed) / 2;
  size_t npositional = positional_.size() - m.positional;
  TableRef t = env_.make_table();
  t->fill(keyed_.data() + m.keyed, nkeyed, positional_.data() + m.positional, npositional);
  keyed_.resize(m.keyed);
  positional_.resize(m.positional);
  return Value(std::move(t));
}

void Applier::target(std::string_view name) {
  name_.assign(name);
  base_ = env_.get(name);
  last_key_ = Value();
  has_key_ = false;
}

void Applier::before_index(Pos p) {
  if (has_key_) {
    const Table& t = base_.as_table();
    if (t.is_strict()) ensure_checked();  // reading an absent member runs the hook
    Value next = t.get(key_);
    base_ = std::move(next);
    last_key_ = std::move(key_);
    has_key_ = false;
  }
  if (!base_.is_table()) {
    // What was indexed, named only when it was not a table: the global, or the last key.
    std::string what = last_key_.is_nil() ? "global '" + name_ + "'" : "field " + describe_key(last_key_);
    refuse(p, "attempt to index " + what + " (a " + type_name(base_.type()) + " value)");
  }
}

void Applier::assign(Value v) {
  if (!has_key_) {
    env_.set(name_, std::move(v));
  } else {
    Table& t = base_.as_table();
    if (t.is_strict()) ensure_checked();  // writing an absent member runs the hook
    t.set(key_, std::move(v));
  }
  base_ = Value();
  key_ = Value();
  last_key_ = Value();
  has_key_ = false;
}

void Applier::ensure_checked() {
  if (checked_) return;
  check_chunk(text_, file_);
  checked_ = true;
}

void apply_chunk(std::string_view text, const std::string& file, Env& env, bool checked) {
  ChangeLog log(env);
  Applier a(env, text, file, checked);
  try {
    read_chunk(text, file, &a);
  } catch (const TextError&) {
    log.undo();
    // A statement was refused: a fault of the notation further on is reported instead.
    if (a.refused() && !a.checked()) check_chunk(text, file);
    throw;
  } catch (...) {
    log.undo();
    if (!a.checked()) check_chunk(text, file);
    throw;
  }
}

}  // namespace detail

struct ChunkImpl {
  std::string file;
  std::string text;
};

Chunk::Chunk() : impl_(std::make_unique<ChunkImpl>()) {}
Chunk::Chunk(Chunk&&) noexcept = default;
Chunk& Chunk::operator=(Chunk&&) noexcept = default;
Chunk::~Chunk() = default;

Chunk Chunk::parse(std::string_view text, std::string_view file) {
  Chunk c;
  c.impl_->file.assign(file);
  c.impl_->text.assign(text);
  detail::check_chunk(c.impl_->text, c.impl_->file);
  return c;
}

void Chunk::apply(Env& env) const { detail::apply_chunk(impl_->text, impl_->file, env, true); }

void run_text(std::string_view text, std::string_view file, Env& env) {
  std::string name(file);
  detail::apply_chunk(text, name, env, false);
}

void check_saved_table(std::string_view text, std::string_view file, std::string_view name) {
  std::string f(file);
  if (!is_plain_name(name) || detail::classify_word(name) != detail::Word::Plain)
    throw TextError(f, 1, 1, "a saved table's name must be a plain name");
  detail::check_saved_table_chunk(text, f, name);
}

Value parse_value(std::string_view text, std::string_view file) {
  std::string name(file);
  Env scratch;
  detail::Applier a(scratch, text, name, false);
  try {
    return detail::read_single_value(text, name, &a);
  } catch (const TextError&) {
    if (a.refused()) detail::read_single_value(text, name, nullptr);
    throw;
  }
}

}  // namespace rpg
