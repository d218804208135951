// Block pool: the memory of the table layer's small blocks (tables, hash slots, array parts and
// texts up to kPoolLimit bytes). Each thread keeps free lists by size class, carved from regions
// of its own that are mapped in ahead of use in steps (one call maps a run of pages, where a page
// touched for the first time costs a fault of its own), and large regions ask for huge pages.
// A block carries no header: whoever frees it gives its size again.
//
// The pool keeps its regions until the process ends, so that a block outlives its thread and may
// be freed from another one (it then joins that thread's lists). Larger blocks, and every block
// of a sanitizer build (so that leaks and stray accesses stay visible), go to the system
// allocator.
#pragma once

#include <cstddef>

namespace rpg::detail {

inline constexpr size_t kPoolLimit = 4096;

// A block of at least `bytes` bytes, aligned for any table-layer type (8 bytes: none needs
// more); throws std::bad_alloc.
void* pool_alloc(size_t bytes);
// Gives back a block from pool_alloc(bytes), with the same `bytes`. Null is ignored.
void pool_free(void* p, size_t bytes) noexcept;
// Blocks whose address a Value holds (texts): a Value keeps 48 bits of address, so a block past
// kPoolLimit is mapped here rather than taken from the system allocator, whose addresses may
// carry a tag in their top byte (heap pointer tagging on ARM64). Sizes as for pool_alloc.
void* pool_alloc_held(size_t bytes);
void pool_free_held(void* p, size_t bytes) noexcept;
// Moves a block of `old_bytes` to one of `new_bytes`, keeping its first `keep` bytes.
void* pool_realloc(void* p, size_t old_bytes, size_t new_bytes, size_t keep);

// Bytes of the calling thread's pool: handed out less given back here (blocks freed on another
// thread count there), and its regions' size.
struct PoolUsage {
  size_t in_use = 0;
  size_t mapped = 0;
};
PoolUsage pool_usage() noexcept;

}  // namespace rpg::detail
