#include "table/block_pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define RPG_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define RPG_POOL_OFF 1
#endif
#endif

namespace rpg::detail {

namespace {

#ifndef RPG_POOL_OFF

// Size classes: 16 to 256 bytes by 16, then 512, 1024, 2048 and 4096.
constexpr size_t kSmallClasses = 16;
constexpr size_t kClasses = kSmallClasses + 4;
static_assert(kPoolLimit == 4096);

size_t class_of(size_t n) noexcept {
  if (n <= 256) return n == 0 ? 0 : (n - 1) / 16;
  if (n <= 512) return kSmallClasses;
  if (n <= 1024) return kSmallClasses + 1;
  if (n <= 2048) return kSmallClasses + 2;
  return kSmallClasses + 3;
}
size_t class_size(size_t c) noexcept { return c < kSmallClasses ? (c + 1) * 16 : size_t{512} << (c - kSmallClasses); }

constexpr size_t kFirstRegion = size_t{256} << 10;
constexpr size_t kLargestRegion = size_t{64} << 20;
// Regions from this size on are aligned to huge pages and ask for them: the rounding up to a
// whole huge page is then small beside what the pool holds.
constexpr size_t kHugeFrom = size_t{8} << 20;
constexpr size_t kHugePage = size_t{2} << 20;
// Pages are mapped in ahead of the blocks in runs of this size (a huge page in a huge region).
constexpr size_t kMapStep = size_t{64} << 10;

struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  void* alloc(size_t n) {
    const size_t c = class_of(n);
    if (FreeBlock* b = free_[c]) {
      free_[c] = b->next;
      in_use_ += static_cast<int64_t>(class_size(c));
      return b;
    }
    const size_t size = class_size(c);
    if (static_cast<size_t>(end_ - next_) < size) new_region(size);
    if (next_ + size > ready_) map_in(next_ + size);
    void* p = next_;
    next_ += size;
    in_use_ += static_cast<int64_t>(size);
    return p;
  }

  void free(void* p, size_t n) noexcept {
    const size_t c = class_of(n);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = free_[c];
    free_[c] = b;
    in_use_ -= static_cast<int64_t>(class_size(c));
  }

  // A block freed here that another thread handed out counts against this one: the figure is
  // this thread's balance, never below 0.
  PoolUsage usage() const noexcept { return {in_use_ > 0 ? static_cast<size_t>(in_use_) : 0, mapped_}; }

 private:
  void new_region(size_t at_least) {
    // What is left of the region stays unused: less than the largest block.
    size_t size = mapped_ < kFirstRegion ? kFirstRegion : mapped_;  // the pool doubles
    if (size > kLargestRegion) size = kLargestRegion;
    if (size < at_least) size = at_least;
    const bool huge = size >= kHugeFrom;
    const size_t slack = huge ? kHugePage : 0;
    void* mem = ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) throw std::bad_alloc();
    auto* base = static_cast<char*>(mem);
    if (huge) {
      // Keep the huge-page-aligned part; the slack around it goes back.
      auto addr = reinterpret_cast<uintptr_t>(base);
      char* aligned = base + ((kHugePage - addr % kHugePage) % kHugePage);
      if (aligned > base) ::munmap(base, static_cast<size_t>(aligned - base));
      char* tail = aligned + size;
      if (base + size + slack > tail) ::munmap(tail, static_cast<size_t>(base + size + slack - tail));
      base = aligned;
      ::madvise(base, size, MADV_HUGEPAGE);
    }
    next_ = ready_ = base;
    end_ = base + size;
    step_ = huge ? kHugePage : kMapStep;
    mapped_ += size;
  }

  // Maps in the pages up to `upto` (rounded up to a whole step) in one call. A system without
  // the call maps them one by one on first touch instead.
  void map_in(char* upto) noexcept {
    auto offset = static_cast<size_t>(upto - ready_);
    size_t run = (offset + step_ - 1) / step_ * step_;
    if (run > static_cast<size_t>(end_ - ready_)) run = static_cast<size_t>(end_ - ready_);
#ifdef MADV_POPULATE_WRITE
    if (populate_ && ::madvise(ready_, run, MADV_POPULATE_WRITE) != 0) populate_ = false;
#endif
    ready_ += run;
  }

  FreeBlock* free_[kClasses] = {};
  char* next_ = nullptr;   // the next unused byte of the current region
  char* ready_ = nullptr;  // the end of its pages mapped in so far
  char* end_ = nullptr;
  size_t step_ = kMapStep;
  int64_t in_use_ = 0;
  size_t mapped_ = 0;
  bool populate_ = true;
};

// Never destroyed: its regions stay for blocks that outlive the thread (see the header).
thread_local Pool* pool = nullptr;

Pool& this_pool() {
  if (!pool) pool = new Pool();
  return *pool;
}

// The pool a freed block joins: this thread's, made on its first use. When even that small
// object cannot be made, the block stays where it is (its region stays mapped in any case).
Pool* pool_for_free() noexcept {
  if (!pool) pool = new (std::nothrow) Pool();
  return pool;
}

#endif  // RPG_POOL_OFF

}  // namespace

void* pool_alloc(size_t bytes) {
#ifndef RPG_POOL_OFF
  if (bytes <= kPoolLimit) return this_pool().alloc(bytes);
#endif
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  if (!p) throw std::bad_alloc();
  return p;
}

void pool_free(void* p, size_t bytes) noexcept {
  if (!p) return;
#ifndef RPG_POOL_OFF
  if (bytes <= kPoolLimit) {
    if (Pool* to = pool_for_free()) to->free(p, bytes);
    return;
  }
#else
  (void)bytes;
#endif
  std::free(p);
}

void* pool_alloc_held(size_t bytes) {
#ifndef RPG_POOL_OFF
  if (bytes > kPoolLimit) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
#endif
  return pool_alloc(bytes);
}

void pool_free_held(void* p, size_t bytes) noexcept {
#ifndef RPG_POOL_OFF
  if (p && bytes > kPoolLimit) {
    ::munmap(p, bytes);
    return;
  }
#endif
  pool_free(p, bytes);
}

void* pool_realloc(void* p, size_t old_bytes, size_t new_bytes, size_t keep) {
#ifndef RPG_POOL_OFF
  if (old_bytes <= kPoolLimit || new_bytes <= kPoolLimit) {
    void* fresh = pool_alloc(new_bytes);
    if (p) {
      std::memcpy(fresh, p, keep);
      pool_free(p, old_bytes);
    }
    return fresh;
  }
#else
  (void)old_bytes;
  (void)keep;
#endif
  void* fresh = std::realloc(p, new_bytes == 0 ? 1 : new_bytes);
  if (!fresh) throw std::bad_alloc();
  return fresh;
}

PoolUsage pool_usage() noexcept {
#ifndef RPG_POOL_OFF
  if (pool) return pool->usage();
#endif
  return {};
}

}  // namespace rpg::detail
