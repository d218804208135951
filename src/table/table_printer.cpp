#include "table/table_printer.h"

#include <algorithm>
#include <vector>

#include "table/text.h"

namespace rpg {

namespace {

constexpr double kIdWeight = -999;
constexpr double kNameWeight = -998;

double weight(const Value& key, const Table* w_tbl) {
  if (key.is_number()) return key.as_number();
  if (!w_tbl) {
    if (key.is_string()) {
      if (key.as_string() == "id") return kIdWeight;
      if (key.as_string() == "name") return kNameWeight;
    }
    return 0;
  }
  return w_tbl->get(key).number_or(0);
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the escape the reader accepts at s[i] (a backslash), or 0 when it knows none.
size_t known_escape(std::string_view s, size_t i) {
  if (i + 1 >= s.size()) return 0;
  char e = s[i + 1];
  switch (e) {
    case 'n': case 't': case 'r': case 'a': case 'b': case 'f': case 'v':
    case '\\': case '"': case '\'': case 'z':
      return 2;
    case 'x': return i + 3 < s.size() && is_hex(s[i + 2]) && is_hex(s[i + 3]) ? 4 : 0;
    case 'u': {
      size_t j = i + 2;
      if (j >= s.size() || s[j] != '{') return 0;
      ++j;
      uint64_t cp = 0;
      size_t digits = 0;
      for (; j < s.size() && is_hex(s[j]); ++j, ++digits) {
        cp = cp * 16 + static_cast<uint64_t>(is_digit(s[j]) ? s[j] - '0' : (s[j] | 0x20) - 'a' + 10);
        if (cp > 0x7FFFFFFFu) return 0;
      }
      return digits > 0 && j < s.size() && s[j] == '}' ? j + 1 - i : 0;
    }
    default: {
      if (!is_digit(e)) return 0;
      int v = 0;
      size_t j = i + 1;
      for (int k = 0; k < 3 && j < s.size() && is_digit(s[j]); ++k, ++j) v = v * 10 + (s[j] - '0');
      return v <= 255 ? j - i : 0;
    }
  }
}

void append_escaped(std::string& out, std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '\\') {
      if (i + 1 < s.size() && (s[i + 1] == '\n' || s[i + 1] == '\r')) {
        // an escaped line end reads as a line break: write it as one
        out += "\\n";
        i += 2;
        if (i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != s[i - 1]) ++i;
        continue;
      }
      if (size_t n = known_escape(s, i)) {
        out.append(s.substr(i, n));
        i += n;
      } else {
        out += "\\\\";
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
    ++i;
  }
}

void append_key(std::string& out, const Value& key) {
  if (key.is_string() && is_plain_name(key.as_string())) {
    out += key.as_string();
    return;
  }
  out += '[';
  if (key.is_string()) out += quote_text(key.as_string());
  else if (key.is_number()) out += number_to_text(key.as_number());
  else out += to_display(key);
  out += ']';
}

}  // namespace

bool compare_func(const Value& a, const Value& b, Table* w_tbl) {
  if (w_tbl) {
    if (!w_tbl->has("id")) w_tbl->set("id", Value(kIdWeight));
    if (!w_tbl->has("name")) w_tbl->set("name", Value(kNameWeight));
  }
  double wa = weight(a, w_tbl), wb = weight(b, w_tbl);
  if (wa != wb) return wa < wb;
  return key_less(a, b);
}

static void append_printed_text(std::string& out, std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  out += '"';
  append_escaped(out, s);
  out += '"';
}

std::string printed_text(std::string_view s) {
  std::string out;
  append_printed_text(out, s);
  return out;
}

void output_table(const Value& t, std::string& f, std::string_view tabs, bool comma, Table* w_tbl,
                  const PrintLine& print) {
  if (!t.is_table()) {
    if (print) print("Invalid table to output!");
    return;
  }
  const Table& table = t.as_table();
  std::vector<std::pair<Value, Value>> entries;
  entries.reserve(table.size());
  bool nested = false;
  table.for_each([&](const Value& k, const Value& v) {
    entries.emplace_back(k, v);
    nested = nested || v.is_table();
  });
  if (w_tbl) compare_func(Value(), Value(), w_tbl);  // enters the default weights once
  std::sort(entries.begin(), entries.end(),
            [&](const auto& a, const auto& b) { return compare_func(a.first, b.first, w_tbl); });

  const bool block = entries.size() >= 12 || nested;
  const std::string indent = block ? std::string(tabs) + '\t' : std::string();
  const std::string_view sep = block ? "\n" : "";

  f += '{';
  f += sep;
  for (const auto& [k, v] : entries) {
    f += indent;
    append_key(f, k);
    switch (v.type()) {
      case Type::Table:
        f += "= ";
        output_table(v, f, indent + '\t', true, nullptr, print);
        continue;
      case Type::String: f += '='; append_printed_text(f, v.as_string()); break;
      case Type::Boolean: f += '='; f += v.as_bool() ? "true" : "false"; break;
      case Type::Number: f += '='; f += number_to_text(v.as_number()); break;
      case Type::Nil: break;  // a table holds no nil
    }
    f += ',';
    f += sep;
  }
  if (!indent.empty()) f.append(indent, 0, indent.size() - 1);
  f += '}';
  f += comma ? ",\n" : "\n";
}

}  // namespace rpg
