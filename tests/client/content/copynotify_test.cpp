// The dungeon hints as shipped: the ten rows field by field, and a reload that keeps the table.
#include <gtest/gtest.h>

#include "client/access/started_client.h"
#include "client/startup/startup.h"

namespace rpg {
namespace {

using DungeonHints = test::StartedClient;

TEST_F(DungeonHints, TheTenRows) {
  struct Row {
    double key;
    const char* name;
    double flygoal, notify, recommend, battle;
  };
  const Row rows[] = {
      {1000, "暗灵深渊", 126, 35, 35, 1000}, {1001, "皇宫遗迹", 126, 40, 40, 1250},
      {1002, "地底矿洞", 126, 37, 37, 1170}, {1004, "远古矿洞", 126, 42, 42, 1200},
      {1005, "熔岩藏宝地", 126, 45, 45, 3000}, {1006, "永清湖", 127, 50, 50, 1600},
      {1007, "万妖巢穴", 127, 55, 55, 3100}, {1008, "炎陵遗迹", 127, 48, 48, 5000},
      {1009, "伏魔斗场", 127, 60, 60, 4580}, {1030, "转生地陵", 133, 65, 65, 4500},
  };
  const Value table = env().get("gdCopyNotify");
  ASSERT_TRUE(table.is_table());
  // The loop looks up just the listed keys, so this count is what catches an extra row. The keys
  // have gaps (1002 is followed by 1004, 1009 by 1030), which is why rows are found by key and not
  // by position.
  EXPECT_EQ(table.as_table().size(), 10u);
  // Row 1000 serves as the sample: the ten rows must carry an equal `desc`, whatever its text is.
  const Value desc = table.as_table().get(1000).as_table().get("desc");
  for (const Row& r : rows) {
    const Value row = table.as_table().get(r.key);
    ASSERT_TRUE(row.is_table()) << r.key;
    const Table& t = row.as_table();
    EXPECT_EQ(t.get("id"), Value(r.key));
    EXPECT_EQ(t.get("copyName"), Value(r.name)) << r.key;
    EXPECT_EQ(t.get("flygoal"), Value(r.flygoal)) << r.key;
    EXPECT_EQ(t.get("notify_lvl"), Value(r.notify)) << r.key;
    EXPECT_EQ(t.get("recommend_lvl"), Value(r.recommend)) << r.key;
    EXPECT_EQ(t.get("recommendbattle"), Value(r.battle)) << r.key;
    EXPECT_EQ(t.get("desc"), desc) << r.key;
    // The shipped rows set their limits by level alone; a reborn limit added to one of them would
    // fail here.
    EXPECT_TRUE(t.get("notify_reborn").is_nil() && t.get("recommend_reborn").is_nil()) << r.key;
  }
}

TEST_F(DungeonHints, AReloadKeepsTheTableAndARowTakenOutOfTheModule) {
  const Value before = env().get("gdCopyNotify");
  // Two kinds of change before the reload: a row the module does not define, which must survive,
  // and a field it does define, which must return to its shipped value.
  apply("gdCopyNotify[2000] = {id = 2000}\ngdCopyNotify[1000].copyName = 'x'");
  client::reload_script_data(client.layer(), Value("data/copynotify_data"));
  const Value after = env().get("gdCopyNotify");
  ASSERT_TRUE(after.is_table());
  EXPECT_EQ(after.as_table().get(1000).as_table().get("copyName"), Value("暗灵深渊"));
  EXPECT_TRUE(after.as_table().get(2000).is_table());
  // The value fetched before the reload still equals the global, so code holding the table goes on
  // seeing the current rows.
  EXPECT_TRUE(before == after);
}

}  // namespace
}  // namespace rpg
