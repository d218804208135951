// The host's module loader: runs a module the first time its path is loaded, remembers it, and
// can forget it so that the next load runs it again. It runs the rows of one layer's table.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/module.h"
#include "table/change_log.h"
#include "table/env.h"

namespace rpg {

// The content folder when nothing else is set: $RPGLAYER_CONTENT; else, for an installed program,
// <prefix>/share/rpglayer/content beside its <prefix>/bin; else the source tree's content/.
std::filesystem::path default_content_root();

// What loading does whatever the layer: the content root, the set of loaded paths, running a
// content file and wrapping a step's failure.
class ModuleLoaderBase {
 public:
  void forget(std::string_view path);
  bool is_loaded(std::string_view path) const;
  size_t loaded_count() const { return loaded_.size(); }

  const std::filesystem::path& content_root() const noexcept { return root_; }
  std::filesystem::path content_file(std::string_view path) const;

 protected:
  explicit ModuleLoaderBase(std::filesystem::path content_root) : root_(std::move(content_root)) {}

  // The text of content/<path>.lua; a missing or unreadable file is a ModuleError.
  std::string read_content(std::string_view path) const;
  // Runs that text on env; a text that fails is a ModuleError.
  void run_content(std::string_view path, std::string_view text, Env& env) const;
  // Runs step(layer); any failure but a ModuleError becomes one carrying `path`.
  template <class L>
  static void run_step(std::string_view path, void (*step)(L&), L& layer);
  void mark_loaded(std::string_view path) { loaded_.emplace(path); }
  [[noreturn]] static void not_found(std::string_view path);
  [[noreturn]] static void step_failed(std::string_view path, const std::exception& e);

 private:
  std::filesystem::path root_;
  std::unordered_set<std::string> loaded_;
};

template <class Row>
class ModuleLoader : public ModuleLoaderBase {
 public:
  using Layer = typename Row::LayerType;

  ModuleLoader(std::span<const Row> rows, std::filesystem::path content_root)
      : ModuleLoaderBase(std::move(content_root)), rows_(rows) {
    for (const Row& r : rows_) by_path_[r.path] = &r;
  }

  // Runs the module unless it is loaded already; true when it ran now. Throws ModuleError for a
  // module that is not in the table, has no content file, does not parse or fails in its step.
  // A run is all or nothing: a module that fails, in its text or in its step, leaves every
  // global and every table they reach as they were before it ran, and is not marked loaded.
  bool require(std::string_view path, Layer& layer) {
    if (is_loaded(path)) return false;
    const Row* row = find(path);
    if (!row) not_found(path);
    std::string text = row->has_content ? read_content(row->path) : std::string();
    // Every table and global the run changes is saved the first time it changes, and put back
    // when the run fails.
    ChangeLog changes(layer.env());
    try {
      if (row->has_content) {
        run_content(row->path, text, layer.env());
        // The tables hold what the step reads: the text goes first, so that a big file's text
        // and what its step allocates are not held at once.
        std::string().swap(text);
      }
      if (row->step) run_step(row->path, row->step, layer);
    } catch (...) {
      changes.undo();
      throw;
    }
    mark_loaded(row->path);
    return true;
  }
  // Runs the module whether or not it is loaded (forget, then require). A reload that fails
  // leaves the module loaded if it was, with the state of its last good run.
  void reload(std::string_view path, Layer& layer) {
    bool was_loaded = is_loaded(path);
    forget(path);
    try {
      require(path, layer);
    } catch (...) {
      if (was_loaded) mark_loaded(path);
      throw;
    }
  }

  const Row* find(std::string_view path) const {
    auto it = by_path_.find(path);
    return it == by_path_.end() ? nullptr : it->second;
  }
  std::span<const Row> rows() const noexcept { return rows_; }

 private:
  std::span<const Row> rows_;
  std::unordered_map<std::string_view, const Row*> by_path_;
};

template <class L>
void ModuleLoaderBase::run_step(std::string_view path, void (*step)(L&), L& layer) {
  try {
    step(layer);
  } catch (const ModuleError&) {
    throw;
  } catch (const std::exception& e) {
    step_failed(path, e);
  }
}

// Reads a whole file as bytes, in the size the file has; throws std::runtime_error naming the
// file when it cannot, and at once for anything but a regular file (after following links): a
// folder, a pipe, a device.
std::string read_file(const std::filesystem::path& file);

}  // namespace rpg
