#include "core/loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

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

namespace {

// An open file that closes itself.
struct FileHandle {
  int fd;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

std::string open_failure(const std::filesystem::path& file, int error) {
  return "cannot open " + file.string() + ": " + std::error_code(error, std::generic_category()).message();
}

// What a file that is not a regular file is, in words.
const char* file_kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Opens a file for reading, links followed, without waiting on a pipe that has no writer.
int open_for_reading(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

// Reads the whole of an open file, which must be a regular file (a pipe or a device would
// never end, or end only when memory runs out): the size the system tells, and no more. A file
// that shrank meanwhile gives what it holds.
std::string read_open_file(const std::filesystem::path& file, int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw std::runtime_error("cannot read " + file.string());
  if (!S_ISREG(st.st_mode))
    throw std::runtime_error(file.string() + " is " + file_kind(st.st_mode) + ", not a regular file");
  std::string text(static_cast<size_t>(st.st_size), '\0');
  size_t have = 0;
  while (have < text.size()) {
    ssize_t n = ::read(fd, text.data() + have, text.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot read " + file.string());
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  text.resize(have);
  return text;
}

}  // namespace

std::string read_file(const std::filesystem::path& file) {
  FileHandle f{open_for_reading(file)};
  if (f.fd < 0) throw std::runtime_error(open_failure(file, errno));
  return read_open_file(file, f.fd);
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
  try {
    FileHandle f{open_for_reading(file)};
    if (f.fd < 0) {
      const int error = errno;
      // Only a file that is not there at all is a missing module; one that is there but cannot
      // be opened (no permission, a link that loops or leads nowhere) says so.
      std::error_code ec;
      if (error == ENOENT &&
          std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
        throw ModuleError(std::string(path), "module not found: no content file " + file.string());
      throw std::runtime_error(open_failure(file, error));
    }
    return read_open_file(file, f.fd);
  } catch (const ModuleError&) {
    throw;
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
