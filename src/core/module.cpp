#include "core/module.h"

namespace rpg {

ModuleError::ModuleError(std::string path, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}

ModuleRegistry::ModuleRegistry(std::initializer_list<std::span<const Module>> tables) {
  for (auto t : tables) add(t);
}

void ModuleRegistry::add(std::span<const Module> table) {
  for (const Module& m : table) by_path_[m.path] = &m;
}

const Module* ModuleRegistry::find(std::string_view path) const {
  auto it = by_path_.find(path);
  return it == by_path_.end() ? nullptr : it->second;
}

}  // namespace rpg
