// The desk tools' comma-separated reader in MB/s over a generated file of 200,000 records (a
// quoted field with a comma, a doubled quote and a line break in every tenth record), and over the
// same file with a quote opened at record 10 and never closed (the rest of the file joins into one
// record). Beside it, in the same run and on the same file: a plain C++ line loop that only counts
// quotes (the floor a reader cannot beat), and the same reader in Lua 5.4 and LuaJIT, opened from
// their shared libraries (bench/lua/csv_reference.lua). All are linear in the file size. One
// table is printed: MB/s of each and the ratios of ours to the interpreters. Nothing is asserted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/loader.h"
#include "desk/engine.h"
#include "bench_lua.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRecords = 200000;
constexpr int kRuns = 5;

std::string generate(bool unclosed) {
  std::string s = "id,name,icon,desc,price,level\n";
  for (int i = 1; i <= kRecords; ++i) {
    s += std::to_string(i) + ",item" + std::to_string(i) + ",icon_" + std::to_string(i % 97) + ",";
    if (unclosed && i == 10) s += "\"never closed,";
    else if (i % 10 == 0) s += "\"a, b \"\"c\"\"\nsecond line\",";
    else s += "plain text,";
    s += std::to_string(i * 3) + "," + std::to_string(i % 80) + "\r\n";
  }
  return s;
}

template <class F>
double best_seconds(F&& f) {
  double best = 1e30;
  for (int r = 0; r < kRuns; ++r) {
    const auto t0 = Clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

// Reads the file as the reader does and counts its lines' quotes: the least any reader does.
size_t line_loop(const fs::path& file) {
  const std::string text = rpg::read_file(file);
  size_t quotes = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    quotes += static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(pos),
                                             text.begin() + static_cast<std::ptrdiff_t>(end), '"'));
    pos = end + 1;
  }
  return quotes;
}

}  // namespace

int main() {
  std::ifstream in(RPG_BENCH_LUA_REFERENCE);
  std::stringstream reference;
  reference << in.rdbuf();
  rpg::bench::Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false);
  rpg::bench::Lua luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  for (auto* lua : {&lua54, &luajit})
    if (!lua->start(reference.str(), "csv_reference")) std::fprintf(stderr, "%s: reference did not load\n", lua->name());

  std::printf("%-22s %10s %10s %10s %10s %10s %10s %10s\n", "file", "MB", "line loop", "C++", "Lua 5.4", "LuaJIT",
              "x Lua 5.4", "x LuaJIT");
  for (bool unclosed : {false, true}) {
    const fs::path file = fs::temp_directory_path() / ("rpg-tools-bench-" + std::to_string(::getpid()) + ".csv");
    const std::string text = generate(unclosed);
    std::ofstream(file, std::ios::binary) << text;
    const double mb = static_cast<double>(text.size()) / 1e6;
    size_t sink = 0;
    const double floor = best_seconds([&] { sink += line_loop(file); });
    const double cpp = best_seconds([&] {
      rpg::desk::handle_file(file, 2, 100, [&](const rpg::TableRef& b) { sink += b->size(); }, {});
    });
    const std::string call = "handle_file(\"" + file.string() + "\", 2, 100, count_rows)";
    double l54 = 1e30, jit = 1e30;
    for (int r = 0; r < kRuns; ++r) {
      if (lua54.ok()) l54 = std::min(l54, lua54.seconds(call, "bench"));
      if (luajit.ok()) jit = std::min(jit, luajit.seconds(call, "bench"));
    }
    std::printf("%-22s %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %10.2f\n",
                unclosed ? "200,000, quote open" : "200,000 records", mb, mb / floor, mb / cpp, mb / l54, mb / jit,
                l54 / cpp, jit / cpp);
    std::error_code ec;
    fs::remove(file, ec);
    if (sink == 0) std::printf("(nothing read)\n");
  }
}
