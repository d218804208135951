// Reading content against the two interpreters, in the same run and over the same bytes in
// memory: the client's content tree, the synthetic item catalogue at 1,000 to 1,000,000 rows, and
// the teardown of each. Lua 5.4 and LuaJIT are opened from their shared libraries (they export the
// same names, so they cannot both be linked in); each runs `luaL_loadbufferx` and a call of every
// file in one shared global table, LuaJIT with its JIT off (nothing here loops, and trace
// recording only slows the load and the collector).
//
// Both sides are measured alike. Warm: the first run is a warm-up, and each later run reuses what
// the one before gave back (ours: the thread's pool; the interpreter: one state, whose globals
// the run set are cleared and collected as its teardown). Cold: every run starts from nothing
// (ours: a new thread with a pool of its own; the interpreter: a new state, closed as its
// teardown). Memory is the live data: ours the heap in use after the load, the interpreter's its
// own count after a full collection with the chunks dropped. Load and teardown are one run's,
// the run whose two together took least.
//
//   load_bench                  the in-memory comparison
//   load_bench --tree DIR ROWS  writes a copy of the content with ROWS catalogue rows added, and
//                               DIR/load.lua running the same files for a whole-process run
//   load_bench --reader [RUNS]  ours only, on the content tree: the reader (`run_text` into a
//                               new Env, warm) and its check alone (`Chunk::parse`), the least
//                               and the median of RUNS runs (default 200)
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/startup/client_modules.h"
#include "core/loader.h"
#include "load_bench_catalogue.h"
#include "sim/client.h"
#include "table/block_pool.h"
#include "table/text.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct File {
  std::string name;
  std::string text;
};

// ---- the interpreters, through their C libraries -------------------------------------------

struct lua_State;

class Lua {
 public:
  Lua(const char* name, const char* path, bool jit) : name_(name), jit_(jit) {
    lib_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib_) return;
    newstate_ = sym<lua_State* (*)()>("luaL_newstate");
    load_ = sym<int (*)(lua_State*, const char*, size_t, const char*, const char*)>("luaL_loadbufferx");
    settop_ = sym<void (*)(lua_State*, int)>("lua_settop");
    tolstring_ = sym<const char* (*)(lua_State*, int, size_t*)>("lua_tolstring");
    close_ = sym<void (*)(lua_State*)>("lua_close");
    openlibs_ = sym<void (*)(lua_State*)>("luaL_openlibs");
    if (jit) setmode_ = sym<int (*)(lua_State*, int, int)>("luaJIT_setmode");
    if (jit) {
      pcall_jit_ = sym<int (*)(lua_State*, int, int, int)>("lua_pcall");
      gc_jit_ = sym<int (*)(lua_State*, int, int)>("lua_gc");
    } else {
      pcall_k_ = sym<int (*)(lua_State*, int, int, int, intptr_t, void*)>("lua_pcallk");
      gc_var_ = sym<int (*)(lua_State*, int, ...)>("lua_gc");
    }
  }
  ~Lua() {
    if (lib_) dlclose(lib_);
  }
  bool ok() const {
    return lib_ && newstate_ && load_ && close_ && openlibs_ && (pcall_jit_ || pcall_k_) && (gc_jit_ || gc_var_) &&
           (!jit_ || setmode_);
  }
  const char* name() const { return name_; }
  // LuaJIT holds at most 65,536 constants per function: big catalogues go in pieces.
  bool needs_pieces(int64_t rows) const { return jit_ && rows > 10000; }

  // A state with its libraries, the JIT off, the preamble the content expects, and the names
  // its globals start with (kept by `clear`).
  lua_State* open() {
    lua_State* L = newstate_();
    openlibs_(L);
    if (jit_) setmode_(L, 0, 0);  // LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF
    run(L,
        "function init_table_safely(t) return t or {} end\n"
        "local keep = {}\n"
        "function clear_run() for k in next, _G do if not keep[k] then _G[k] = nil end end end\n"
        "for k in next, _G do keep[k] = true end",
        "preamble");
    collect(L);
    return L;
  }
  // Drops the globals a run set: what they held is garbage from then on.
  void clear(lua_State* L) { run(L, "clear_run()", "clear"); }
  void collect(lua_State* L) {
    constexpr int kCollect = 2;
    if (jit_) gc_jit_(L, kCollect, 0);
    else gc_var_(L, kCollect, 0);
  }
  void run(lua_State* L, std::string_view text, const std::string& chunk) {
    int rc = load_(L, text.data(), text.size(), chunk.c_str(), "t");
    if (rc == 0) rc = jit_ ? pcall_jit_(L, 0, 0, 0) : pcall_k_(L, 0, 0, 0, 0, nullptr);
    if (rc != 0) {
      std::fprintf(stderr, "%s: %s\n", name_, tolstring_(L, -1, nullptr));
      std::exit(1);
    }
    settop_(L, 0);
  }
  // Bytes the interpreter holds (its own count: LuaJIT does not allocate through malloc).
  size_t bytes(lua_State* L) {
    constexpr int kCount = 3, kCountB = 4;
    if (jit_) return static_cast<size_t>(gc_jit_(L, kCount, 0)) * 1024 + static_cast<size_t>(gc_jit_(L, kCountB, 0));
    return static_cast<size_t>(gc_var_(L, kCount, 0)) * 1024 + static_cast<size_t>(gc_var_(L, kCountB, 0));
  }
  void close(lua_State* L) { close_(L); }

 private:
  template <class F>
  F sym(const char* n) {
    return reinterpret_cast<F>(dlsym(lib_, n));
  }

  const char* name_;
  bool jit_;
  void* lib_ = nullptr;
  lua_State* (*newstate_)() = nullptr;
  int (*load_)(lua_State*, const char*, size_t, const char*, const char*) = nullptr;
  void (*settop_)(lua_State*, int) = nullptr;
  const char* (*tolstring_)(lua_State*, int, size_t*) = nullptr;
  void (*close_)(lua_State*) = nullptr;
  void (*openlibs_)(lua_State*) = nullptr;
  int (*setmode_)(lua_State*, int, int) = nullptr;
  int (*pcall_jit_)(lua_State*, int, int, int) = nullptr;
  int (*pcall_k_)(lua_State*, int, int, int, intptr_t, void*) = nullptr;
  int (*gc_jit_)(lua_State*, int, int) = nullptr;
  int (*gc_var_)(lua_State*, int, ...) = nullptr;
};

// ---- measuring -----------------------------------------------------------------------------

struct Figures {
  double load_s = 1e99;  // of the run whose load and teardown together took least
  double teardown_s = 1e99;
  size_t held = 0;  // live bytes after the load
  // Keeps a run's figures when it is the best so far.
  void take(double load, double teardown, size_t bytes) {
    if (load + teardown < load_s + teardown_s) {
      load_s = load;
      teardown_s = teardown;
    }
    held = bytes;
  }
};

// The system allocator's blocks in use and the table layer's pool (of the calling thread).
size_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd + rpg::detail::pool_usage().in_use;
}

double seconds_since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// One load into a new Env and its teardown, on the calling thread.
void run_ours(const std::vector<File>& files, Figures& f) {
  size_t before = heap_in_use();
  auto env = std::make_unique<rpg::Env>();
  auto t0 = Clock::now();
  for (const File& file : files) rpg::run_text(file.text, file.name, *env);
  const double load = seconds_since(t0);
  const size_t held = heap_in_use() - before;
  auto t1 = Clock::now();
  env.reset();
  f.take(load, seconds_since(t1), held);
}

// Warm: a warm-up run, then `runs` on this thread's pool. Cold: each run on a thread of its own,
// whose pool starts with no pages (and keeps them to the end of the process: see block_pool.h).
Figures measure_ours(const std::vector<File>& files, int runs, bool cold) {
  Figures f, warmup;
  if (!cold) run_ours(files, warmup);
  for (int r = 0; r < runs; ++r) {
    if (cold) std::thread([&] { run_ours(files, f); }).join();
    else run_ours(files, f);
  }
  return f;
}

// Warm: one state, a warm-up run, then `runs` that each load, collect, and clear and collect
// again as their teardown. Cold: a new state per run, closed as its teardown.
Figures measure_lua(Lua& lua, const std::vector<File>& files, int runs, bool cold) {
  Figures f;
  lua_State* L = cold ? nullptr : lua.open();
  for (int r = cold ? 0 : -1; r < runs; ++r) {
    if (cold) L = lua.open();
    size_t before = lua.bytes(L);
    auto t0 = Clock::now();
    for (const File& file : files) lua.run(L, file.text, file.name);
    const double load = seconds_since(t0);
    lua.collect(L);  // the chunks were dropped by `run`: what stays is the data
    const size_t held = lua.bytes(L) - before;
    auto t1 = Clock::now();
    if (cold) {
      lua.close(L);  // frees everything
    } else {
      lua.clear(L);
      lua.collect(L);
    }
    const double teardown = seconds_since(t1);
    if (r >= 0) f.take(load, teardown, held);
  }
  if (!cold) lua.close(L);
  return f;
}

size_t total_bytes(const std::vector<File>& files) {
  size_t n = 0;
  for (const File& f : files) n += f.text.size();
  return n;
}

void print_header() {
  std::printf("%-28s %-8s %9s %8s %9s %10s %9s %9s  %s\n", "case", "engine", "load ms", "MB/s",
              "us/row", "free us/row", "free ms", "KB/row", "ours / this (load, free, memory)");
}

void print_row(const char* what, const char* engine, const Figures& f, const Figures& ours,
               size_t bytes, int64_t rows, bool is_ours) {
  double r = static_cast<double>(rows);
  char ratio[96] = "";
  if (!is_ours)
    std::snprintf(ratio, sizeof ratio, "%.2fx  %.2fx  %.2fx", ours.load_s / f.load_s,
                  ours.teardown_s / f.teardown_s,
                  static_cast<double>(ours.held) / static_cast<double>(std::max<size_t>(f.held, 1)));
  std::printf("%-28s %-8s %9.2f %8.1f %9.3f %10.3f %9.2f %9.3f  %s\n", what, engine, f.load_s * 1e3,
              static_cast<double>(bytes) / f.load_s / 1e6, f.load_s * 1e6 / r,
              f.teardown_s * 1e6 / r, f.teardown_s * 1e3, static_cast<double>(f.held) / 1024 / r,
              ratio);
}

// The files `client-start` reads, in its order: the start-up lists, then the module loaded after
// them.
std::vector<File> client_files(const fs::path& root) {
  std::vector<File> out;
  auto add = [&](std::string_view path) {
    fs::path p = root / (std::string(path) + ".lua");
    if (fs::exists(p)) out.push_back({p.string(), rpg::read_file(p)});
  };
  using rpg::client::StartList;
  for (StartList list : {StartList::Layout, StartList::Config, StartList::Data, StartList::Script})
    for (const rpg::client::ClientModule& m : rpg::client::client_modules())
      if (m.group.list == list && m.has_content) add(m.path);
  add(rpg::sim::kLoadedAfterStart);
  return out;
}

int write_tree(const fs::path& dir, int64_t rows) {
  fs::path root = RPG_BENCH_CONTENT;
  fs::create_directories(dir);
  fs::copy(root, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  if (rows > 0) {
    std::ofstream out(dir / "data" / "item_data.lua", std::ios::app | std::ios::binary);
    out << rpg::bench::catalogue_rows(1000000, rows);
  }
  std::ofstream lua(dir / "load.lua", std::ios::binary);
  // LuaJIT runs with its JIT off, as in the in-memory comparison (Lua 5.4 has no `jit`).
  lua << "if jit then jit.off() end\nfunction init_table_safely(t) return t or {} end\n";
  for (const File& f : client_files(dir)) lua << "dofile(\"" << f.name << "\")\n";
  std::printf("wrote %s (%lld rows added) and %s\n", dir.c_str(), static_cast<long long>(rows),
              (dir / "load.lua").c_str());
  return 0;
}

// The reader alone on the content tree, warm: each run reads every file into a new Env (the
// teardown is not timed), or only checks every file.
int reader_rows(int runs) {
  const std::vector<File> tree = client_files(RPG_BENCH_CONTENT);
  const double mb = static_cast<double>(total_bytes(tree)) / 1e6;
  auto report = [&](const char* what, const std::function<double()>& one) {
    one();  // warm-up
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) t.push_back(one());
    std::sort(t.begin(), t.end());
    std::printf("%-34s least %7.3f ms %7.1f MB/s   median %7.3f ms %7.1f MB/s\n", what, t.front() * 1e3,
                mb / t.front(), t[t.size() / 2] * 1e3, mb / t[t.size() / 2]);
  };
  std::printf("content tree: %zu files, %.3f MB\n", tree.size(), mb);
  report("reader (run_text, warm)", [&] {
    auto env = std::make_unique<rpg::Env>();
    auto t0 = Clock::now();
    for (const File& file : tree) rpg::run_text(file.text, file.name, *env);
    return seconds_since(t0);
  });
  report("check alone (Chunk::parse)", [&] {
    auto t0 = Clock::now();
    for (const File& file : tree) rpg::Chunk::parse(file.text, file.name);
    return seconds_since(t0);
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--tree") return write_tree(argv[2], std::atoll(argv[3]));
  if (argc >= 2 && std::string(argv[1]) == "--reader") return reader_rows(argc >= 3 ? std::atoi(argv[2]) : 200);

  Lua lua54("lua5.4", RPG_LUA54_LIBRARY, false);
  Lua luajit("luajit", RPG_LUAJIT_LIBRARY, true);
  std::vector<Lua*> peers;
  for (Lua* l : {&lua54, &luajit}) {
    if (l->ok()) peers.push_back(l);
    else std::printf("(%s not available: %s)\n", l->name(), dlerror());
  }
  print_header();

  // One case: ours and each peer, warm and then cold (cold runs cost ours a pool per run, kept
  // to the end of the process, so the largest catalogue runs warm only).
  auto compare = [&](const char* what, const std::vector<File>& one, const std::vector<File>& pieces,
                     int64_t rows, int runs, bool with_cold) {
    const size_t bytes = total_bytes(one);
    for (bool cold : {false, true}) {
      if (cold && !with_cold) continue;
      char label[80];
      std::snprintf(label, sizeof label, "%s %s", what, cold ? "cold" : "warm");
      Figures ours = measure_ours(one, runs, cold);
      print_row(label, "ours", ours, ours, bytes, rows, true);
      for (Lua* l : peers) {
        const bool split = l->needs_pieces(rows);
        print_row(label, split ? "luajit*" : l->name(), measure_lua(*l, split ? pieces : one, runs, cold), ours,
                  bytes, rows, false);
      }
    }
  };

  // The content tree, as `client-start` reads it.
  std::vector<File> tree = client_files(RPG_BENCH_CONTENT);
  {
    char what[64];
    std::snprintf(what, sizeof what, "content (%zu files)", tree.size());
    compare(what, tree, tree, 1, 30, true);
  }

  // The synthetic catalogue.
  bool pieces_noted = false;
  for (int64_t rows : {int64_t{1000}, int64_t{10000}, int64_t{100000}, int64_t{1000000}}) {
    std::vector<File> one{{"catalogue.lua", rpg::bench::catalogue_header() + rpg::bench::catalogue_rows(1, rows)}};
    std::vector<File> pieces{{"catalogue.lua", rpg::bench::catalogue_header()}};
    for (int64_t first = 1; first <= rows; first += 10000)
      pieces.push_back({"catalogue.lua", rpg::bench::catalogue_rows(first, std::min<int64_t>(10000, rows - first + 1))});
    pieces_noted |= luajit.ok() && luajit.needs_pieces(rows);
    const int runs = rows >= 1000000 ? 3 : rows >= 100000 ? 4 : 20;
    char what[64];
    std::snprintf(what, sizeof what, "catalogue %lld rows", static_cast<long long>(rows));
    compare(what, one, pieces, rows, runs, rows < 1000000);
  }
  if (pieces_noted)
    std::printf("* LuaJIT cannot hold 100,000 rows in one chunk: it reads the catalogue in chunks of 10,000 rows.\n");
  std::printf(
      "load: run_text of every file into one Env, against luaL_loadbufferx and a call of every file in one\n"
      "  global table (LuaJIT with its JIT off); load and free from the same run, the run where both together\n"
      "  took least.\n"
      "warm: a warm-up run first; ours reuses the thread's pool, the interpreter one state whose globals are\n"
      "  cleared and collected as its free. cold: ours on a new thread (a pool with no pages), the\n"
      "  interpreter a new state closed with lua_close as its free; 1,000,000 rows run warm only.\n"
      "memory: live bytes after the load: ours the heap in use, the interpreter its own count after a full\n"
      "  collection with the chunks dropped.\n");
  return 0;
}
