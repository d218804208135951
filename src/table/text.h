// The table-text notation shared by content files, store files and the export printer: a
// declarative subset of Lua (assignments of literals, tables, global names and
// `init_table_safely(Name)`). Nothing in it can run code.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "table/env.h"

namespace rpg {

// Nesting of tables and index paths the reader accepts, and the writer writes: a table at depth
// 0 (the value itself) up to this depth.
inline constexpr int kTextDepthLimit = 200;

// A refused chunk: where and what was expected. what() reads "file:line:column: message".
class TextError : public std::runtime_error {
 public:
  TextError(std::string file, int line, int column, std::string message);
  const std::string& file() const noexcept { return file_; }
  int line() const noexcept { return line_; }
  int column() const noexcept { return column_; }
  const std::string& message() const noexcept { return message_; }

 private:
  std::string file_;
  int line_;
  int column_;
  std::string message_;
};

struct ChunkImpl;

// A parsed chunk: a list of statements ready to apply to an Env.
class Chunk {
 public:
  Chunk();
  Chunk(Chunk&&) noexcept;
  Chunk& operator=(Chunk&&) noexcept;
  ~Chunk();

  // Parses the whole text; throws TextError at the first fault. `file` names the text in errors.
  static Chunk parse(std::string_view text, std::string_view file);

  // Runs the statements in order on env. A statement that fails (indexing a value that is not a
  // table, a nil key) throws TextError and every change the chunk made is undone. Exceptions
  // thrown by a strict table's hook pass through after the undo.
  void apply(Env& env) const;

 private:
  std::unique_ptr<ChunkImpl> impl_;
};

// Parse and apply: nothing of a refused chunk is applied.
void run_text(std::string_view text, std::string_view file, Env& env);

// Checks that text has the form of a saved table named `name` and nothing else: the head line
// `name = init_table_safely(name)`, then at most one `name = <table of literals>` (no other
// global, bare name, index path or further statement). Throws TextError with file, line and
// column at the first thing outside that form; applies nothing. `name` must be a plain name.
void check_saved_table(std::string_view text, std::string_view file, std::string_view name);

// Reads one expression (a literal or table constructor; bare names are refused).
Value parse_value(std::string_view text, std::string_view file);

struct WriteOptions {
  bool pretty = true;    // one member per line, indented
  int indent_width = 2;  // spaces per level when pretty
};

// Prints a value in the notation so that reading it back gives an equal value. Throws
// TableError for a table that contains itself and for NaN.
std::string write_value(const Value& v, const WriteOptions& opts = {});
// "name = <value>\n"
std::string write_assignment(std::string_view name, const Value& v, const WriteOptions& opts = {});
// A quoted text literal that reads back byte for byte.
std::string quote_text(std::string_view s);
// True when s can stand as a field name without brackets (an identifier, not a reserved word).
bool is_plain_name(std::string_view s) noexcept;

}  // namespace rpg
