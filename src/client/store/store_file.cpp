#include "client/store/store_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <random>
#include <string>
#include <system_error>
#include <unordered_set>

#include "client/client_layer.h"
#include "table/text.h"

namespace rpg::client {

namespace {

// Bodies larger than this are refused: a few tables shared at every level would otherwise be
// written out exponentially often.
constexpr size_t kBodyLimit = size_t{64} << 20;

class BodyWriter {
 public:
  bool table(std::string_view name, const Table& t, int depth, int start) {
    if (depth - start > kTextDepthLimit) return false;
    if (!active_.insert(&t).second) return false;  // holds itself
    indent(depth);
    out_ += name;
    out_ += " = {\n";
    bool ok = true;
    for (const Value& k : t.sorted_keys()) {
      Value v = t.get(k);
      std::string key;
      if (!write_key(k, key)) return false;
      if (v.is_table()) {
        ok = table(key, v.as_table(), depth + 1, start);
      } else {
        indent(depth + 1);
        out_ += key;
        out_ += " = ";
        ok = scalar(v);
        out_ += ",\n";
      }
      if (!ok || out_.size() > kBodyLimit) return false;
    }
    active_.erase(&t);
    indent(depth);
    out_ += depth >= 1 ? "},\n" : "}\n";
    return true;
  }

  std::string take() { return std::move(out_); }

 private:
  void indent(int depth) { out_.append(static_cast<size_t>(depth), '\t'); }

  static bool number(double d, std::string& out) {
    if (std::isnan(d)) return false;
    if (std::isinf(d)) {
      out += d > 0 ? "1e999" : "-1e999";  // reads back as infinity
      return true;
    }
    out += number_to_exact_text(d);
    return true;
  }

  // A text key is a plain name after the "." rewrite, or else "[" quoted "]".
  static bool write_key(const Value& k, std::string& out) {
    if (k.is_number()) {
      out += '[';
      if (!number(k.as_number(), out)) return false;
      out += ']';
      return true;
    }
    if (k.is_string()) {
      std::string s = store_key_text(k.as_string());
      if (is_store_name(s)) {
        out += s;
      } else {
        out += '[';
        out += quote_text(s);
        out += ']';
      }
      return true;
    }
    if (k.is_bool()) {
      out += k.as_bool() ? "[true]" : "[false]";
      return true;
    }
    return false;
  }

  bool scalar(const Value& v) {
    switch (v.type()) {
      case Type::String: out_ += quote_text(v.as_string()); return true;
      case Type::Number: return number(v.as_number(), out_);
      case Type::Boolean: out_ += v.as_bool() ? "true" : "false"; return true;
      default: return false;
    }
  }

  std::string out_;
  std::unordered_set<const Table*> active_;
};

}  // namespace

bool is_store_name(std::string_view name) noexcept {
  return is_plain_name(name) && name != "init_table_safely";
}

std::string store_key_text(std::string_view key) {
  std::string s(key);
  for (char& c : s)
    if (c == '.') c = '_';
  return s;
}

std::string store_file_head(std::string_view name) {
  std::string out(name);
  out += " = init_table_safely(";
  out += name;
  out += ")\n";
  return out;
}

std::optional<std::string> store_file_body(std::string_view name, const Table& table, int depth) {
  BodyWriter w;
  if (!w.table(name, table, depth, depth)) return std::nullopt;
  return w.take();
}

bool FileWriter::write(int fd, std::string_view data) const {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

namespace {

// Creates a temporary file beside `path` under a name no file has: exclusively, never through a
// link planted under the name. The descriptor, or -1 with `temp` empty.
int create_temporary(const std::filesystem::path& path, std::filesystem::path& temp) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 draw{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix = ".tmp.";
    for (int i = 0; i < 8; ++i) suffix += kLetters[draw() % (sizeof kLetters - 1)];
    temp = path;
    temp += suffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  temp.clear();
  return -1;
}

}  // namespace

bool replace_file(const std::filesystem::path& path, std::string_view text,
                  const FileWriter& writer) {
  if (path.empty() || !path.has_filename()) return false;
  // A file that is there but cannot be opened for writing stays as it is: the rename below
  // would replace it through the folder's permission alone.
  if (int existing = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); existing >= 0)
    ::close(existing);
  else if (errno != ENOENT)
    return false;
  std::filesystem::path temp;
  int fd = create_temporary(path, temp);
  if (fd < 0) return false;
  bool ok = writer.write(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  // The rename is durable once the folder is synced; a folder that cannot be opened still
  // holds the new file.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    (void)::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void run_store_file(ClientLayer& layer, std::string_view text, std::string_view file,
                    std::string_view name) {
  if (!is_store_name(name))
    throw TextError(std::string(file), 1, 1, "a store file's name must be a plain name");
  check_saved_table(text, file, name);
  // Only a global that is absent, the store's module of that name or one a store file made
  // may be rewritten: the design tables, the handler tables and the store itself stay.
  Env& env = layer.env();
  Value current = env.get(name);
  if (!current.is_nil()) {
    // A global that load_module put there is in the store by name only: not the store's.
    bool is_module = false;
    if (layer.store().live && !layer.store().loaded_globals.count(name))
      if (Table* store = env.get("gdhalvek").table_ptr())
        is_module = current.is_table() && store->get(name) == current;
    bool made_by_file = layer.store().file_globals.count(name) > 0 && current.is_table();
    if (!is_module && !made_by_file)
      throw TextError(std::string(file), 1, 1,
                      "a store file may not replace the global " + std::string(name));
  }
  run_text(text, file, env);
  layer.store().file_globals.emplace(name);
}

}  // namespace rpg::client
