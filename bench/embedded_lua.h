// An interpreter opened from its shared library at run time, for the benchmarks that compare the
// layer with Lua 5.4 and LuaJIT in the same run (both export the same C names; the two differ in
// lua_pcall, a macro over lua_pcallk in 5.4).
#pragma once

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace rpg::bench {

struct lua_State;

class EmbeddedLua {
 public:
  EmbeddedLua(const char* name, const char* path, bool jit) : name_(name), jit_(jit) {
    lib_ = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!lib_) return;
    newstate_ = sym<lua_State* (*)()>("luaL_newstate");
    openlibs_ = sym<void (*)(lua_State*)>("luaL_openlibs");
    load_ = sym<int (*)(lua_State*, const char*, size_t, const char*, const char*)>("luaL_loadbufferx");
    tolstring_ = sym<const char* (*)(lua_State*, int, size_t*)>("lua_tolstring");
    close_ = sym<void (*)(lua_State*)>("lua_close");
    if (jit) pcall_jit_ = sym<int (*)(lua_State*, int, int, int)>("lua_pcall");
    else pcall_k_ = sym<int (*)(lua_State*, int, int, int, intptr_t, void*)>("lua_pcallk");
    if (ok()) {
      L_ = newstate_();
      openlibs_(L_);
    }
  }
  ~EmbeddedLua() {
    if (L_) close_(L_);
    if (lib_) dlclose(lib_);
  }
  EmbeddedLua(const EmbeddedLua&) = delete;
  EmbeddedLua& operator=(const EmbeddedLua&) = delete;

  bool ok() const { return lib_ && newstate_ && openlibs_ && load_ && tolstring_ && close_ && (pcall_jit_ || pcall_k_); }
  const char* name() const { return name_; }

  // Runs a chunk; false (with the interpreter's message on stderr) when it fails.
  bool run(std::string_view text, const char* chunk) {
    if (!L_) return false;
    int rc = load_(L_, text.data(), text.size(), chunk, "t");
    if (rc == 0) rc = jit_ ? pcall_jit_(L_, 0, 0, 0) : pcall_k_(L_, 0, 0, 0, 0, nullptr);
    if (rc != 0) std::fprintf(stderr, "%s: %s\n", name_, tolstring_(L_, -1, nullptr));
    return rc == 0;
  }
  // Seconds that running `text` takes, or 0 when it fails.
  double seconds(std::string_view text, const char* chunk) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!run(text, chunk)) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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

}  // namespace rpg::bench
