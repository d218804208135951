#include "core/loader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "table/text.h"

#ifndef RPG_DEFAULT_CONTENT
#define RPG_DEFAULT_CONTENT "content"
#endif

namespace rpg {

std::filesystem::path default_content_root() {
  if (const char* env = std::getenv("RPGLAYER_CONTENT"); env && *env) return env;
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

ModuleLoader::ModuleLoader(const ModuleRegistry& registry, std::filesystem::path content_root)
    : registry_(registry), root_(std::move(content_root)) {}

std::filesystem::path ModuleLoader::content_file(std::string_view path) const {
  return root_ / (std::string(path) + ".lua");
}

bool ModuleLoader::require(std::string_view path, Layer& layer) {
  if (is_loaded(path)) return false;
  const Module* m = registry_.find(path);
  if (!m) throw ModuleError(std::string(path), "module not found");
  run(*m, layer);
  loaded_.emplace(path);
  return true;
}

void ModuleLoader::reload(std::string_view path, Layer& layer) {
  forget(path);
  require(path, layer);
}

void ModuleLoader::forget(std::string_view path) { loaded_.erase(std::string(path)); }

bool ModuleLoader::is_loaded(std::string_view path) const {
  return loaded_.count(std::string(path)) != 0;
}

void ModuleLoader::run(const Module& m, Layer& layer) {
  std::string path(m.path);
  if (m.has_content) {
    auto file = content_file(m.path);
    std::string text;
    try {
      text = read_file(file);
    } catch (const std::exception&) {
      throw ModuleError(path, "module not found: no content file " + file.string());
    }
    try {
      run_text(text, file.string(), layer.env());
    } catch (const TextError& e) {
      throw ModuleError(path, e.what());
    } catch (const std::exception& e) {
      throw ModuleError(path, e.what());
    }
  }
  if (m.step) {
    try {
      m.step(layer);
    } catch (const ModuleError&) {
      throw;
    } catch (const std::exception& e) {
      throw ModuleError(path, e.what());
    }
  }
}

}  // namespace rpg
