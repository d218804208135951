// Helpers shared by the content checks: the text of a key, and a report that files findings
// under one content file.
#pragma once

#include <string>
#include <string_view>

#include "tools/content_check.h"

namespace rpg::tools {

// A key as it is written in a content file: numbers plain, texts quoted ("gdLootnametoID[\"x\"]").
std::string key_text(const Value& key);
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

}  // namespace rpg::tools
