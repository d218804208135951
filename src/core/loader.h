// The host's module loader: runs a module the first time its path is loaded, remembers it, and
// can forget it so that the next load runs it again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/module.h"

namespace rpg {

// The content folder when nothing else is set: $RPGLAYER_CONTENT, else the source tree's content/.
std::filesystem::path default_content_root();

class ModuleLoader {
 public:
  ModuleLoader(const ModuleRegistry& registry, std::filesystem::path content_root);

  // Runs the module unless it is loaded already; true when it ran now. Throws ModuleError for a
  // module that is unknown, has no content file, does not parse or fails in its step; a module
  // that fails is not marked loaded.
  bool require(std::string_view path, Layer& layer);
  // Runs the module whether or not it is loaded (forget, then require).
  void reload(std::string_view path, Layer& layer);
  void forget(std::string_view path);
  bool is_loaded(std::string_view path) const;
  size_t loaded_count() const { return loaded_.size(); }

  const std::filesystem::path& content_root() const noexcept { return root_; }
  std::filesystem::path content_file(std::string_view path) const;
  const ModuleRegistry& registry() const noexcept { return registry_; }

 private:
  void run(const Module& m, Layer& layer);

  const ModuleRegistry& registry_;
  std::filesystem::path root_;
  std::unordered_set<std::string> loaded_;
};

// Reads a whole file as bytes; throws std::runtime_error naming the file when it cannot.
std::string read_file(const std::filesystem::path& file);

}  // namespace rpg
