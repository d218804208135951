// What every host gives the layer: logging, developer output, `index_forbidden`, clock and
// random source. The client and server interfaces build on it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "table/table.h"

namespace rpg {

// An error raised inside a script step (a failed `index_forbidden`, a bad id): it stops the
// step that is running and passes to the host.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Host {
 public:
  virtual ~Host() = default;

  // `log.info` / `log.error`: one text line each.
  virtual void log_info(std::string_view text) = 0;
  virtual void log_error(std::string_view text) = 0;
  // Developer output: one finished line (see print).
  virtual void output(std::string_view line) = 0;
  // Called after the print of a strict table's refused access. May return (the read yields nil,
  // the write is dropped) or throw ScriptError to stop the script.
  virtual void index_forbidden() = 0;

  // Clock: milliseconds since the Unix epoch.
  virtual int64_t now_ms() const = 0;
  int64_t unix_time() const { return now_ms() / 1000; }

  // Random source: seed, whole draws in 1..n (n >= 1), reals in [0, 1).
  virtual void seed_random(uint64_t seed) = 0;
  virtual int64_t random_int(int64_t n) = 0;
  virtual double random_real() = 0;

  // `print`: its arguments as display texts joined by TABs.
  void print(std::initializer_list<Value> args);
  void print(std::span<const Value> args);
};

// Joins values as `print` does.
std::string join_print_args(std::span<const Value> args);

// The hook that `disableTableNewIndexing` installs: prints "###try to access index: " or
// "###try to add new index: " with the key, then calls the host's `index_forbidden`.
std::shared_ptr<const StrictHook> make_strict_hook(Host& host);

// `disableTableNewIndexing` (t): makes t strict, replacing any hook it had.
void disableTableNewIndexing(Table& t, Host& host);

// `init_table_safely` (v): v itself when it is a table, else a new empty table.
TableRef init_table_safely(const Value& v);

}  // namespace rpg
