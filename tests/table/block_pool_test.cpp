#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "table/block_pool.h"
#include "table/text.h"

namespace rpg {
namespace {

using detail::kPoolLimit;
using detail::pool_alloc;
using detail::pool_free;
using detail::pool_realloc;
using detail::pool_usage;

// Blocks of every class edge hold their bytes apart, are reused once given back, and moving a
// block across the pool's limit, either way, keeps what it held.
TEST(BlockPool, BlocksKeepTheirBytesAcrossSizesAndMoves) {
  const size_t before = pool_usage().in_use;
  std::vector<size_t> sizes{1, 16, 17, 255, 256, 257, 512, 513, 2048, 2049, kPoolLimit, kPoolLimit + 1, 20000};
  std::vector<void*> blocks;
  for (size_t i = 0; i < sizes.size(); ++i) {
    blocks.push_back(pool_alloc(sizes[i]));
    std::memset(blocks.back(), static_cast<int>('a' + i), sizes[i]);
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    auto* p = static_cast<unsigned char*>(blocks[i]);
    EXPECT_EQ(p[0], 'a' + i) << sizes[i];
    EXPECT_EQ(p[sizes[i] - 1], 'a' + i) << sizes[i];
  }
  // Up across the limit and back down, keeping the first bytes each time.
  void* moved = pool_realloc(blocks[3], 255, 9000, 255);
  EXPECT_EQ(static_cast<unsigned char*>(moved)[254], 'a' + 3);
  moved = pool_realloc(moved, 9000, 100, 100);
  EXPECT_EQ(static_cast<unsigned char*>(moved)[99], 'a' + 3);
  blocks[3] = moved;
  sizes[3] = 100;
  for (size_t i = 0; i < sizes.size(); ++i) pool_free(blocks[i], sizes[i]);
  EXPECT_EQ(pool_usage().in_use, before);

  // A block given back is the next one of its class handed out (where the pool is in use: the
  // sanitizer builds hand every block to the system allocator).
  void* given = pool_alloc(256);
  pool_free(given, 256);
  void* again = pool_alloc(256);
  if (pool_usage().mapped > 0) {
    EXPECT_EQ(again, given);
  }
  pool_free(again, 256);
}

// A table made on one thread may be dropped on another, and the thread that made it may be gone
// by then: its memory stays readable until the last holder lets go.
TEST(BlockPool, TablesOutliveTheThreadThatMadeThem) {
  Value kept;
  std::thread maker([&] {
    Env env;
    run_text("t = {name = 'a text longer than the interned ones, held by its own copy', 7, {x = 1}}", "t", env);
    kept = env.get("t");
  });
  maker.join();
  std::thread reader([&] {
    ASSERT_TRUE(kept.is_table());
    EXPECT_EQ(kept.as_table().get("name").as_string(), "a text longer than the interned ones, held by its own copy");
    EXPECT_EQ(kept.as_table().get(1).as_number(), 7);
    kept = Value();
  });
  reader.join();
  EXPECT_TRUE(kept.is_nil());
}

}  // namespace
}  // namespace rpg
