// Genes, the game's tunables and the gift accessors, called by name on a started client.
#include <gtest/gtest.h>

#include "client/access/started_client.h"

namespace rpg {
namespace {

using GenesAndGifts = test::StartedClient;

// Covers lookups that fall back to a default. A miss is logged by the accessor that reads the
// record, so a failed icon lookup carries the name g_get_gene_data.
TEST_F(GenesAndGifts, GenesAndTunables) {
  // Each row holds the accessor, its arguments, its answers and, for a miss, the log line. Gene
  // "3" is a miss because a text key does not match a number key; the log prints both alike. An
  // absent tunable answers 0 with no log line.
  const test::CallCase cases[] = {
      {"g_get_gene_icon", {3}, {"label_tubiao_shanghaijianmian.png"}},
      {"g_get_gene_icon", {1}, {0}},  // as stored
      {"g_get_gene_icon", {2}, {""}, {"g_get_gene_data, unknown geneID:2"}},
      {"g_get_gene_data", {"3"}, {Value()}, {"g_get_gene_data, unknown geneID:3"}},
      {"g_get_global_game_data", {"playerBagslot"}, {40}},
      {"g_get_global_game_data", {"roleBaseSpeed"}, {2.4}},
      {"g_get_global_game_data", {"no_such_key"}, {0}},
      {"g_get_global_game_data", {}, {0}},
  };
  expect_calls(cases);
  // This tunable is a table, so only its kind is checked here.
  EXPECT_TRUE(call("g_get_global_game_data", {"PetFeedexp"}).at(0).is_table());
}

TEST_F(GenesAndGifts, PacksContestGiftsAndRepayBlocks) {
  // The second reward of gift 10 has only datax, so its other two answers must fall back to 0. The
  // repay keys sit on both sides of each block edge: for 2000 just 2001 counts, giving 1.
  apply(R"(
    gdActivityGift[10] = {id = 10, rewards = {{datax = 40, datay = 30001, reborn = 1}, {datax = 50}}}
    gdActivityGift[11] = {id = 11, rewards = {{datax = 3, datay = 30002}}}
    gdActivityGift[12] = nil
    gdRepayReward = {[1000] = {}, [1001] = {}, [1500] = {}, [1999] = {}, [2000] = {}, [2001] = {}}
  )");
  const test::CallCase cases[] = {
      {"g_get_activation_gift_item_count", {}, {4}},
      {"g_get_activation_gift_item_data", {1}, {4, 200}},
      {"g_get_activation_gift_item_data", {4}, {40012, 1}},
      {"g_get_activation_gift_item_data", {5}, {0, 0}},
      {"g_get_level_sport_gift_data", {1}, {40, 30001, 1}},
      {"g_get_level_sport_gift_data", {2}, {50, 0, 0}},  // each value on its own
      {"g_get_level_sport_gift_data", {3}, {0, 0, 0}},
      {"g_get_mount_sport_gift_data", {1}, {3, 30002}},
      {"g_get_stone_sport_gift_data", {1}, {0, 0}, {"g_get_activity_gift_data, unknown giftID:12"}},
      {"g_get_gift_data", {9999}, {Value()}, {"g_get_gift_data, unknown giftID:9999"}},
      {"g_activity_gift_count", {1000}, {3}},  // 1001, 1500, 1999; not 1000 or 2000
      {"g_activity_gift_count", {2000}, {1}},
      {"g_activity_gift_count", {}, {0}},
  };
  expect_calls(cases);

  // Removed only after the rows above have read pack 43. The count then drops from 4 to 0, and
  // item 1 from {4, 200} to zeros.
  apply("gdGiftPacks[43] = nil");
  const test::CallCase missing[] = {
      {"g_get_activation_gift_item_count", {}, {0}, {"g_get_gift_data, unknown giftID:43"}},
      {"g_get_activation_gift_item_data", {1}, {0, 0}, {"g_get_gift_data, unknown giftID:43"}},
  };
  expect_calls(missing);
}

}  // namespace
}  // namespace rpg
