// Printer of the table-text notation: any value back as text that reads as an equal value.
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "table/text.h"

namespace rpg {

std::string quote_text(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          // Three digits always, so that a following digit cannot join the escape.
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(u));
          out += buf;
        } else {
          out.push_back(c);  // printable ASCII and every byte of UTF-8 sequences, as they are
        }
    }
  }
  out.push_back('"');
  return out;
}

namespace {

class Writer {
 public:
  explicit Writer(const WriteOptions& o) : opts_(o) {}

  void value(const Value& v, int depth) {
    switch (v.type()) {
      case Type::Nil: out_ += "nil"; return;
      case Type::Boolean: out_ += v.as_bool() ? "true" : "false"; return;
      case Type::Number: number(v.as_number()); return;
      case Type::String: out_ += quote_text(v.as_string()); return;
      case Type::Table: table(v.as_table(), depth); return;
    }
  }

  std::string take() { return std::move(out_); }

 private:
  void number(double d) {
    if (std::isnan(d)) throw TableError("cannot write NaN as table text");
    if (std::isinf(d)) {
      out_ += d > 0 ? "1e999" : "-1e999";  // reads back as infinity
      return;
    }
    out_ += number_to_exact_text(d);
  }

  void key(const Value& k) {
    if (k.is_string() && is_plain_name(k.as_string())) {
      out_ += k.as_string();
      return;
    }
    out_ += '[';
    value(k, 0);
    out_ += ']';
  }

  void newline(int depth) {
    out_ += '\n';
    out_.append(static_cast<size_t>(depth * opts_.indent_width), ' ');
  }

  void table(const Table& t, int depth) {
    // The reader refuses text nested past this depth, so the writer refuses to make it; the
    // limit also bounds the recursion below.
    if (depth > kTextDepthLimit) throw TableError("table nested too deeply to write as text");
    if (!active_.insert(&t).second) throw TableError("cannot write a table that contains itself");
    // Text has no references: a table held in several places is written out at each. Past a
    // budget of repeated members the value is refused, so that a few tables shared at every
    // level (2^n copies) cannot run without bound.
    if (!written_.insert(&t).second) {
      repeated_ += t.size() + 1;
      if (repeated_ > kRepeatBudget) throw TableError("table shared too many times to write as text");
    }
    if (t.empty()) {
      out_ += "{}";
      active_.erase(&t);
      return;
    }
    out_ += '{';
    bool first = true;
    auto sep = [&] {
      if (!first) out_ += ',';
      first = false;
      if (opts_.pretty) newline(depth + 1);
    };
    int64_t n = t.length();
    for (int64_t i = 1; i <= n; ++i) {
      sep();
      value(*t.find(i), depth + 1);
    }
    for (const Value& k : t.sorted_keys()) {
      if (k.is_integer() && k.as_number() >= 1 && k.as_number() <= static_cast<double>(n)) continue;
      sep();
      key(k);
      out_ += opts_.pretty ? " = " : "=";
      value(*t.find(k), depth + 1);
    }
    if (opts_.pretty) {
      out_ += ',';
      newline(depth);
    }
    out_ += '}';
    active_.erase(&t);
  }

  static constexpr size_t kRepeatBudget = size_t{1} << 20;

  const WriteOptions& opts_;
  std::string out_;
  std::unordered_set<const Table*> active_;   // tables on the current path
  std::unordered_set<const Table*> written_;  // tables written so far
  size_t repeated_ = 0;                       // members written again for shared tables
};

}  // namespace

std::string write_value(const Value& v, const WriteOptions& opts) {
  Writer w(opts);
  w.value(v, 0);
  return w.take();
}

std::string write_assignment(std::string_view name, const Value& v, const WriteOptions& opts) {
  std::string out(name);
  out += " = ";
  out += write_value(v, opts);
  out += '\n';
  return out;
}

}  // namespace rpg
