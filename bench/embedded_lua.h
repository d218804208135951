// Lua 5.4 and LuaJIT embedded through their C libraries, opened from their shared libraries at
// run time (they export the same names), for benchmarks that time the same work in C++ and in
// both interpreters and print one row per operation with the ratios.
#pragma once

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rpg::bench {

using Clock = std::chrono::steady_clock;

struct lua_State;

class Lua {
 public:
  Lua(const char* name, const char* path, bool jit) : name_(name), jit_(jit) {
    lib_ = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!lib_) return;
    newstate_ = sym<lua_State* (*)()>("luaL_newstate");
    openlibs_ = sym<void (*)(lua_State*)>("luaL_openlibs");
    load_ = sym<int (*)(lua_State*, const char*, size_t, const char*, const char*)>("luaL_loadbufferx");
    tolstring_ = sym<const char* (*)(lua_State*, int, size_t*)>("lua_tolstring");
    close_ = sym<void (*)(lua_State*)>("lua_close");
    if (jit) pcall_jit_ = sym<int (*)(lua_State*, int, int, int)>("lua_pcall");
    else pcall_k_ = sym<int (*)(lua_State*, int, int, int, intptr_t, void*)>("lua_pcallk");
  }
  ~Lua() {
    if (L_) close_(L_);
    if (lib_) dlclose(lib_);
  }
  bool ok() const { return lib_ && newstate_ && openlibs_ && load_ && close_ && (pcall_jit_ || pcall_k_); }
  const char* name() const { return name_; }
  // Opens a state with the standard libraries and runs the reference text in it.
  bool start(const std::string& reference, const char* chunk) {
    if (!ok()) return false;
    L_ = newstate_();
    openlibs_(L_);
    return run(reference, chunk);
  }
  bool run(const std::string& text, const char* chunk) {
    int rc = load_(L_, text.data(), text.size(), chunk, "t");
    if (rc == 0) rc = jit_ ? pcall_jit_(L_, 0, 0, 0) : pcall_k_(L_, 0, 0, 0, 0, nullptr);
    if (rc != 0) std::fprintf(stderr, "%s: %s\n", name_, tolstring_(L_, -1, nullptr));
    return rc == 0;
  }
  // ns per operation of `fn(n)`.
  double time(const char* fn, int64_t n) {
    if (!L_) return 0;
    const std::string call = std::string(fn) + "(" + std::to_string(n) + ")";
    const auto t0 = Clock::now();
    if (!run(call, fn)) return 0;
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n);
  }

 private:
  template <class F>
  F sym(const char* s) {
    return reinterpret_cast<F>(dlsym(lib_, s));
  }
  const char* name_;
  bool jit_;
  void* lib_ = nullptr;
  lua_State* L_ = nullptr;
  lua_State* (*newstate_)() = nullptr;
  void (*openlibs_)(lua_State*) = nullptr;
  int (*load_)(lua_State*, const char*, size_t, const char*, const char*) = nullptr;
  const char* (*tolstring_)(lua_State*, int, size_t*) = nullptr;
  void (*close_)(lua_State*) = nullptr;
  int (*pcall_jit_)(lua_State*, int, int, int) = nullptr;
  int (*pcall_k_)(lua_State*, int, int, int, intptr_t, void*) = nullptr;
};

template <class F>
double time_cpp(int64_t n, F&& f) {
  const auto t0 = Clock::now();
  for (int64_t i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n);
}

// One row of the table: an operation's ns per operation in C++, Lua 5.4 and LuaJIT.
struct BenchRow {
  const char* name;
  double cpp, l54, jit;
};

inline void print_row(const BenchRow& r) {
  std::printf("%-34s %12.1f %12.1f %12.1f %10.2f %10.2f\n", r.name, r.cpp, r.l54, r.jit, r.l54 / r.cpp, r.jit / r.cpp);
}

}  // namespace rpg::bench
