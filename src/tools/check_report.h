// Helpers shared by the content checks: the text of a key, and a report that files findings
// under one content file.
#pragma once

#include <string>
#include <string_view>

#include "tools/content_check.h"

namespace rpg::tools {

// A key as it is written in a content file: numbers plain, texts quoted ("gdLootnametoID[\"x\"]").
std::string key_text(const Value& key);
// A value as a finding shows it: texts quoted, a table as "a table", anything else as displayed.
std::string shown(const Value& v);
// `table[key]`.
std::string at(std::string_view table, const Value& key);

inline bool is_whole(const Value* v) { return v && v->is_integer(); }

class Report {
 public:
  Report(Findings& out, std::string_view file) : out_(out), file_(file) {}
  void add(std::string key, std::string what) { out_.push_back({file_, std::move(key), std::move(what)}); }

 private:
  Findings& out_;
  std::string file_;
};

// The global table `name`, or null with the finding that it is missing.
TableRef need_table(const Content& content, std::string_view name, Report& report);

// Visits the table members of the global table `name` (nothing when it is absent).
template <class F>
void rows(const Content& content, std::string_view name, F&& f) {
  if (TableRef t = content.table(name))
    t->for_each([&](const Value& k, const Value& v) {
      if (v.is_table()) f(k, v.as_table());
    });
}

// Visits the table members of `v` when it is a table.
template <class F>
void members(const Value& v, F&& f) {
  if (v.is_table())
    v.as_table().for_each([&](const Value& k, const Value& m) {
      if (m.is_table()) f(k, m.as_table());
    });
}

// A reference into a keyed table of records: `what` names the kind of record in the findings
// ("item 11 has no gdItems record").
class RecordRefs {
 public:
  RecordRefs(const Content& content, std::string_view table, std::string_view what)
      : records_(content.table(table)), table_(table), what_(what) {}

  bool has(const Value& id) const { return id.is_integer() && records_ && records_->has(id); }
  // `id` must be a whole number that keys a record.
  void need(Report& report, std::string key, const Value& id) const;

 private:
  TableRef records_;
  std::string table_, what_;
};

}  // namespace rpg::tools
