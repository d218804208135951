#include "core/loader.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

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
  // A folder opens as a stream on some systems and reads as nothing: ask first.
  std::error_code ec;
  auto kind = std::filesystem::status(file, ec).type();
  if (kind == std::filesystem::file_type::directory)
    throw std::runtime_error(file.string() + " is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::string why = ec ? ec.message() : std::error_code(errno, std::generic_category()).message();
    throw std::runtime_error("cannot open " + file.string() + ": " + why);
  }
  // One read into a text of the file's size, then whatever the size did not cover (a file that
  // grew meanwhile, or one whose size the system does not tell).
  std::string text;
  if (in.seekg(0, std::ios::end)) {
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) text.resize(static_cast<size_t>(size));
  } else {
    in.clear();
  }
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (in) {
    char more[4096];
    while (in.read(more, sizeof more) || in.gcount() > 0) text.append(more, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return text;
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

std::string ModuleLoaderBase::read_content(std::string_view path) const {
  auto file = content_file(path);
  // Only a file that is not there at all is a missing module; one that is there but cannot be
  // read (a folder, no permission, a link that loops) says so.
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
    throw ModuleError(std::string(path), "module not found: no content file " + file.string());
  try {
    return read_file(file);
  } catch (const std::exception& e) {
    throw ModuleError(std::string(path), std::string("the content file cannot be read: ") + e.what());
  }
}

void ModuleLoaderBase::run_content(std::string_view path, std::string_view text, Env& env) const {
  try {
    run_text(text, content_file(path).string(), env);
  } catch (const std::exception& e) {
    throw ModuleError(std::string(path), e.what());
  }
}

}  // namespace rpg
