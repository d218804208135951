// Modules: a path as the hosts name it, whether a content file runs first, and the C++ step that
// runs after it. Each layer declares its modules once, in one table of rows typed to that layer.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/layer.h"

namespace rpg {

// No grouping column: the row belongs to the layer's one load order.
struct NoGroup {};

// One row of a layer's module table. `L` is the layer the step runs on; `G` is whatever grouping
// the layer needs beside the path (the client's start-up list, say).
template <class L, class G = NoGroup>
struct ModuleRow {
  using LayerType = L;
  using Step = void (*)(L&);

  std::string_view path;  // "data/item_data", "script/common_fun", "data-a/gameconf"
  bool has_content;       // runs content/<path>.lua before the step
  Step step;              // nullptr: the content file is the whole module
  G group{};

  // A step that needs only the Env and the host (the design and definition modules), run from
  // this layer's table through the layer's base.
  template <void (*F)(Layer&)>
  static void layer_step(L& layer) {
    F(layer);
  }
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

}  // namespace rpg
