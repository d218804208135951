// Store files: the text form of one store module, and reading one back as data.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// The deepest body depth a caller may ask for; deeper, negative or fractional depths write
// nothing.
inline constexpr int kStoreDepthLimit = 1024;

// A text key as it is stored: every "." turned into "_".
std::string store_key_text(std::string_view key);

// A name a store file may carry: a plain name, not a reserved word, not `init_table_safely`.
bool is_store_name(std::string_view name) noexcept;

// The head line: name, " = init_table_safely(", name, ")" and a line feed.
std::string store_file_head(std::string_view name);
// The body of a table at `depth` under `name` (the name written as given), or nothing when the
// table holds itself, holds NaN or nests deeper than the table-text reader takes.
std::optional<std::string> store_file_body(std::string_view name, const Table& table, int depth);

// Writes the bytes of a file; a test replaces it to fail part-way.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Writes all of data to the open descriptor; false on failure.
  virtual bool write(int fd, std::string_view data) const;
};

// Replaces the file at path with text: a temporary file in the same folder (created
// exclusively under a fresh name, never through a link), written, flushed, synced and renamed
// over the path. A file at path that cannot be opened for writing is left as it is and the
// answer is false. On any failure the old file stays as it was and the temporary file is
// removed; files already there under other names are never touched.
bool replace_file(const std::filesystem::path& path, std::string_view text,
                  const FileWriter& writer = FileWriter{});

// Reads a store file back as data: only the head line of `name` and at most one assignment of
// `name` to a table of literals. Anything else (a bare name, another global, an index path, a
// further statement, a name the store file may not rewrite) is refused with TextError naming
// file, line and column, and nothing is applied. The file is never run as code. A name may be
// rewritten when the global is absent, is the store's module of that name, or was made by an
// earlier store file.
void run_store_file(ClientLayer& layer, std::string_view text, std::string_view file,
                    std::string_view name);

}  // namespace rpg::client
