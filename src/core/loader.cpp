#include "core/loader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "table/text.h"

#ifndef RPG_DEFAULT_CONTENT
#define RPG_DEFAULT_CONTENT "content"
#endif
#ifndef RPG_INSTALLED_CONTENT_REL
#define RPG_INSTALLED_CONTENT_REL "share/rpglayer/content"
#endif

namespace rpg {

std::filesystem::path default_content_root() {
  if (const char* env = std::getenv("RPGLAYER_CONTENT"); env && *env) return env;
  // An installed program keeps its content in <prefix>/share/rpglayer/content, beside its own
  // <prefix>/bin; a program run from the build tree has none there and reads the source tree's.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    std::filesystem::path installed = self.parent_path().parent_path() / RPG_INSTALLED_CONTENT_REL;
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return RPG_DEFAULT_CONTENT;
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return std::move(ss).str();
}

std::filesystem::path ModuleLoaderBase::content_file(std::string_view path) const {
  return root_ / (std::string(path) + ".lua");
}

void ModuleLoaderBase::forget(std::string_view path) { loaded_.erase(std::string(path)); }

bool ModuleLoaderBase::is_loaded(std::string_view path) const {
  return loaded_.count(std::string(path)) != 0;
}

void ModuleLoaderBase::not_found(std::string_view path) {
  throw ModuleError(std::string(path), "module not found");
}

void ModuleLoaderBase::step_failed(std::string_view path, const std::exception& e) {
  throw ModuleError(std::string(path), e.what());
}

void ModuleLoaderBase::run_content(std::string_view path, Env& env) const {
  auto file = content_file(path);
  std::string text;
  try {
    text = read_file(file);
  } catch (const std::exception&) {
    throw ModuleError(std::string(path), "module not found: no content file " + file.string());
  }
  try {
    run_text(text, file.string(), env);
  } catch (const std::exception& e) {
    throw ModuleError(std::string(path), e.what());
  }
}

}  // namespace rpg
