// Test support for the design-data tests: a content folder of one's own with a few module
// files, to show how a load fails on a broken file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/module.h"
#include "support/content_fixture.h"

namespace rpg::test {

class ScratchContent {
 public:
  explicit ScratchContent(const std::string& tag)
      : root_(std::filesystem::temp_directory_path() /
              ("rpg-design-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
  }
  ~ScratchContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // Writes content/<path>.lua of this folder.
  void write(std::string_view path, std::string_view text) const {
    std::ofstream(root_ / (std::string(path) + ".lua"), std::ios::binary) << text;
  }
  const std::filesystem::path& root() const { return root_; }

  // The message of the ModuleError that loading `path` from this folder on the layer of `Data`
  // raises ("" if none).
  template <class Data = ClientData>
  std::string load_failure(std::string_view path) const {
    try {
      Data data({std::string(path)}, root_);
    } catch (const ModuleError& e) {
      return e.what();
    }
    return "";
  }

 private:
  std::filesystem::path root_;
};

}  // namespace rpg::test
