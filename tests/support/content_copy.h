// Test support: a copy of the shipped content folder that a test may spoil, removed at the end.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/loader.h"

namespace rpg::test {

class ContentCopy {
 public:
  // `tag` names the folder (with the process id) among the system's temporary files.
  explicit ContentCopy(std::string_view tag = "rpg-content")
      : root_(std::filesystem::temp_directory_path() / (std::string(tag) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::copy(RPG_TEST_CONTENT, root_, std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path file(std::string_view path) const { return root_ / (std::string(path) + ".lua"); }
  std::string read(std::string_view path) const { return read_file(file(path)); }
  void write(std::string_view path, std::string_view text) const {
    std::ofstream(file(path), std::ios::binary | std::ios::trunc) << text;
  }
  // Adds a line at the end of the module's file.
  void append(std::string_view path, std::string_view line) const {
    std::ofstream(file(path), std::ios::binary | std::ios::app) << "\n" << line << "\n";
  }
  // Replaces the first `from` in the module's file with `to`.
  void edit(std::string_view path, std::string_view from, std::string_view to) const {
    std::string text = read(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write(path, text.replace(at, from.size(), to));
  }
  // Every file of the folder with its size and time of last change.
  std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> listing() const {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
      out[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return out;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace rpg::test
