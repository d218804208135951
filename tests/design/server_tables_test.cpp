// The four small tables the game server reads: bag cells, cooldown types, camps, chat rules.
#include <gtest/gtest.h>

#include "support/content_fixture.h"

namespace rpg {
namespace {

TEST(ServerTables, Rows) {
  test::ServerData data({"data/bag_data", "data/cd_data", "data/faction_data", "data/chat_data"});

  const Table& bag = data.table("gdBagslot");
  EXPECT_EQ(bag.size(), 40u);
  for (int cell = 1; cell <= 40; ++cell) EXPECT_FALSE(bag.has(Value(cell))) << cell;
  for (int cell = 41; cell <= 80; ++cell) EXPECT_EQ(bag.get(cell), Value(cell - 40)) << cell;

  const Table& cd = data.table("gdCDinfo");
  EXPECT_EQ(cd.size(), 2u);
  EXPECT_EQ(cd.get(0).as_table().get("time"), Value(300));
  EXPECT_EQ(cd.get(0).as_table().get("locktime"), Value(1200));
  EXPECT_EQ(cd.get(1).as_table().get("time"), Value(300));
  EXPECT_EQ(cd.get(1).as_table().get("locktime"), Value(300));
  EXPECT_EQ(data.env().get("gdCDTypeCnt"), Value(2));

  const Table& faction = data.table("gdFaction");
  EXPECT_EQ(faction.size(), 2u);
  EXPECT_EQ(faction.get(1), Value("人"));
  EXPECT_EQ(faction.get(2), Value("魔"));

  // channel -> {level, datax, datay, chatIsAllowed}; level 0 stands for a channel without checks
  struct Rule {
    int channel, level, datax, datay;
    const char* test;
  };
  const Rule rules[] = {{1, 0, 0, 0, ""},  {2, 42, 5, 7, "repeat"},  {3, 42, 5, 7, "repeat"},
                        {4, 0, 0, 0, ""},  {5, 0, 0, 0, ""},          {6, 32, 60, 6, "partner"},
                        {7, 0, 0, 0, ""},  {8, 0, 0, 0, ""}};
  const Table& chat = data.table("gdChatRules");
  EXPECT_EQ(chat.size(), 8u);
  for (const Rule& r : rules) {
    SCOPED_TRACE(r.channel);
    Value row = chat.get(r.channel);
    ASSERT_TRUE(row.is_table());
    const Table& t = row.as_table();
    if (r.level == 0) {
      EXPECT_TRUE(t.empty());
      continue;
    }
    EXPECT_EQ(t.get("level"), Value(r.level));
    EXPECT_EQ(t.get("datax"), Value(r.datax));
    EXPECT_EQ(t.get("datay"), Value(r.datay));
    EXPECT_EQ(t.get("dataz"), Value(0));
    EXPECT_EQ(t.get("chatIsAllowed"), Value(r.test));
  }
}

// Bag cells and cooldowns keep their table across loads and rewrite its rows; camps and chat
// rules are assigned afresh. The cooldown type count is assigned on every load.
TEST(ServerTables, ReloadBehaviour) {
  struct Case {
    const char* module;
    const char* global;
    Value row_key;
    bool kept;
  };
  const Case cases[] = {
      {"data/bag_data", "gdBagslot", Value(41), true},
      {"data/cd_data", "gdCDinfo", Value(0), true},
      {"data/faction_data", "gdFaction", Value(1), false},
      {"data/chat_data", "gdChatRules", Value(2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    test::ServerData data({c.module});
    TableRef before = data.env().table(c.global);
    ASSERT_TRUE(before);
    Value original = before->get(c.row_key);
    before->set(c.row_key, Value("changed"));
    before->set("extra", Value(true));
    data.reload(c.module);

    TableRef after = data.env().table(c.global);
    ASSERT_TRUE(after);
    EXPECT_EQ(after == before, c.kept);
    EXPECT_EQ(after->has("extra"), c.kept);
    EXPECT_TRUE(deep_equal(after->get(c.row_key), original));  // the row is rewritten either way
  }

  test::ServerData data({"data/cd_data"});
  data.env().set("gdCDTypeCnt", Value(5));
  data.reload("data/cd_data");
  EXPECT_EQ(data.env().get("gdCDTypeCnt"), Value(2));
}

}  // namespace
}  // namespace rpg
