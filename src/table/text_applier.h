// The applier of the table-text reader: what each statement the parser reads does to an Env.
// The chunk runs inside a ChangeLog, so that a chunk refused half-way (a statement that cannot
// apply, or a fault of the notation further on) leaves the Env exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/text.h"
#include "table/text_lexer.h"

namespace rpg::detail {

class Applier {
 public:
  // `text` is the whole chunk: before a strict table's hook may run, and when a statement is
  // refused, the rest of it is checked first, so that a fault of the notation anywhere in the
  // chunk is what is reported and no hook runs for a chunk that cannot be read. `checked`: the
  // caller has checked it already.
  Applier(Env& env, std::string_view text, const std::string& file, bool checked)
      : env_(env), text_(text), file_(file), checked_(checked) {}
  Applier(const Applier&) = delete;
  Applier& operator=(const Applier&) = delete;

  // Values a statement reads.
  Value global(std::string_view name) const { return env_.get(name); }
  Value init_safely(std::string_view name) {
    Value cur = env_.get(name);
    return cur.is_table() ? cur : Value(env_.make_table());
  }

  // Table constructors: fields wait on shared stacks until the closing brace, when the table is
  // made with room for exactly them. Keyed fields are stored first, in order, then the
  // positional ones (so a position wins over an equal bracketed key).
  struct TableMark {
    size_t keyed, positional;
  };
  TableMark open_table() const noexcept { return {keyed_.size(), positional_.size()}; }
  // Checks a bracketed key as soon as it is read.
  void check_key(const Value& key, Pos p) const {
    if (key.is_nil()) refuse(p, "table index is nil");
    if (key.is_table()) refuse(p, "table index is a table");
  }
  void keyed_field(Value key, Value v) {
    keyed_.push_back(std::move(key));
    keyed_.push_back(std::move(v));
  }
  void positional_field(Value v) { positional_.push_back(std::move(v)); }
  // A field of the simplest form (see Lexer::simple_field), its key and value made in place;
  // a table's value is v (made from its constructor).
  void simple_field(const Lexer::SimpleField& f, Value v = Value()) {
    using F = Lexer::SimpleField;
    std::vector<Value>& to = f.key == F::Key::None ? positional_ : keyed_;
    if (f.key == F::Key::Name) to.emplace_back(f.name);
    else if (f.key == F::Key::Number) to.emplace_back(f.key_number);
    if (f.lit == F::Lit::Text) to.push_back(Value::plain_text(f.text));
    else if (f.lit == F::Lit::Number) to.emplace_back(f.number);
    else to.push_back(std::move(v));
  }
  Value close_table(TableMark m);

  // Statements: the target name, each index after it, then the value.
  void target(std::string_view name);
  // Before the index at p is read: the value indexed so far must be a table.
  void before_index(Pos p);
  void index(Value key, Pos p) {
    check_key(key, p);
    key_ = std::move(key);
    has_key_ = true;
  }
  void assign(Value v);

  // Checks the whole chunk once (see the constructor).
  void ensure_checked();
  bool checked() const noexcept { return checked_; }
  // True once a statement was refused (as opposed to a fault of the notation).
  bool refused() const noexcept { return refused_; }

 private:
  [[noreturn]] void refuse(Pos p, const std::string& msg) const;
  static std::string describe_key(const Value& k);

  Env& env_;
  std::string_view text_;
  const std::string& file_;
  bool checked_;
  mutable bool refused_ = false;

  std::vector<Value> keyed_;  // key, value, key, value ...
  std::vector<Value> positional_;

  // The statement being read.
  std::string name_;
  Value base_;
  Value key_;
  Value last_key_;  // the key whose value is base_, nil while base_ is the global
  bool has_key_ = false;
};

// Reads and applies text to env: nothing of a refused chunk is applied.
void apply_chunk(std::string_view text, const std::string& file, Env& env, bool checked);

}  // namespace rpg::detail
