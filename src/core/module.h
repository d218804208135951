// Modules: a path as the hosts name it and the C++ step that runs it.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/layer.h"

namespace rpg {

using ModuleStep = void (*)(Layer&);

struct Module {
  std::string_view path;  // "data/item_data", "script/common_fun", "data-a/gameconf"
  bool has_content;       // runs content/<path>.lua before the step
  ModuleStep step;        // nullptr for pure-data modules
};

// A missing or failing module: carries the module path and the reason.
class ModuleError : public std::runtime_error {
 public:
  ModuleError(std::string path, std::string reason);
  const std::string& path() const noexcept { return path_; }
  const std::string& reason() const noexcept { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// Lookup of modules by path over tables of modules written out in code.
class ModuleRegistry {
 public:
  ModuleRegistry() = default;
  explicit ModuleRegistry(std::initializer_list<std::span<const Module>> tables);
  void add(std::span<const Module> table);
  const Module* find(std::string_view path) const;
  size_t size() const { return by_path_.size(); }

 private:
  std::unordered_map<std::string_view, const Module*> by_path_;
};

}  // namespace rpg
