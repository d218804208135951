/*
 * Runs the art readers on small files spelled out in each test and checks both what they return
 * and the lines they print. The fixture's scratch folder is also the working folder, so the
 * relative "art" and paths under root_ reach the same tree. Printed lines pile up over a test, so
 * later checks look at the last one.
 */
#include "desk/art_readers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desk_scratch.h"

namespace rpg::desk {
namespace {

class ArtReaders : public test::DeskScratch {
 protected:
  std::vector<std::string> lines;
  PrintLine print() {
    return [this](std::string_view l) { lines.emplace_back(l); };
  }
};

TEST(MonsterImage, TheAnimationNameOfAnImage) {
  struct Case {
    std::string_view name;
    std::optional<std::string_view> anim;
  };
  // The match may start inside the name: the first g_ of xg_g_12_3.png has no digits after it, so
  // g_12 is found further on. The character before png need not be a dot.
  for (const Case& c : std::vector<Case>{{"g_216_0.png", "g_216"},
                                          {"xg_g_12_3.png", "g_12"},
                                          {"g_216_0xpng", "g_216"},
                                          {"g_216_a.png", std::nullopt},
                                          {"g__0.png", std::nullopt},
                                          {"g_216_0.jpg", std::nullopt}})
    EXPECT_EQ(monster_image_anim(c.name), c.anim) << c.name;
}

TEST_F(ArtReaders, TheUsageReportCountsMonstersAndSizesAndWarnsOfStrayImages) {
  write("content/data/monster_data.lua",
        "gdMonsters = init_table_safely(gdMonsters)\n"
        "gdMonsters[1] = {id=1, anim=\"g_211\"}\ngdMonsters[2] = {id=2, anim=\"g_211\"}\n"
        "gdMonsters[3] = {id=3, anim=\"g_300\"}\n");
  write("art/cloth/g_211_0.png", "12345");
  write("art/cloth/g_211_1.png", "123");
  write("art/cloth/g_999_0.png", "1");
  write("art/cloth/readme.txt", "x");
  std::ostringstream warn;
  EXPECT_TRUE(checkmonster("art", root_ / "content", print(), warn));
  // Two monsters use g_211, whose images hold 5 + 3 = 8 bytes; g_300 has a monster but no image,
  // hence size 0.
  EXPECT_EQ(lines, (std::vector<std::string>{"file not used in monster: \tg_999_0.png\tg_999", std::string(42, '#'),
                                             "g_211\t2\t8", "g_300\t1\t0"}));
  EXPECT_TRUE(warn.str().empty());

  // Monster 7 has no anim: the call returns false and warns, yet still reports the other monster.
  write("content/data/monster_data.lua", "gdMonsters = {[1] = {id=1, anim=\"g_211\"}, [7] = {id=7}}\n");
  lines.clear();
  EXPECT_FALSE(checkmonster("art", root_ / "content", print(), warn));
  EXPECT_NE(warn.str().find("monster 7"), std::string::npos) << warn.str();
  EXPECT_EQ(lines.back(), "g_211\t1\t8");
}

TEST_F(ArtReaders, TheFrameIndexKeepsTheLaterPlaceOfANameMetTwice) {
  // The line without a space before its quote takes no number, so idle is 2 and the second walk is
  // 3.
  write("a.sprite", "FRAME \"walk\"\nXFRAME\t\"run\"\nFRAME\"nospace\"\nFRAME  \"idle\"\nFRAME \"walk\"\n");
  auto index = getFrametable(root_ / "a.sprite", print());
  ASSERT_TRUE(index);
  EXPECT_EQ(*index, (std::map<std::string, int64_t>{{"walk", 3}, {"run", 1}, {"idle", 2}}));

  write("empty.sprite", "");
  auto empty = getFrametable(root_ / "empty.sprite", print());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(getFrametable(root_ / "none.sprite", print()));
  EXPECT_EQ(lines.back(), "Failed to load frame table, invalid sprite file: \t" + (root_ / "none.sprite").string());
}

TEST_F(ArtReaders, ThePointReaderWalksTheTilesRowByRow) {
  write("map.phy",
        "HEAD MAP_SIZE 3 2\nMAP_TILES\n00000000 00010000 00020000\n00000000 00010000\nMAP_FLAGS 00030000\n");
  // With width 3 the fifth word lands at column 1, row 1. An all-zero word uses up a cell but
  // gives no point.
  auto layer = load_points_from_physical(root_ / "map.phy", print());
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->width, 3);
  EXPECT_EQ(layer->height, 2);
  using Cell = std::pair<int64_t, int64_t>;
  // point 1 twice: the later cell; fewer words than cells: no complaint; past MAP_FLAGS: not read
  EXPECT_EQ(layer->points, (std::map<int64_t, Cell>{{1, {1, 1}}, {2, {2, 0}}}));
  EXPECT_EQ(lines.back(), "success to parse phyical layer: \t" + (root_ / "map.phy").string());

  // The word "a" gives no point but still takes column 0, which puts point 2 at column 1.
  write("wide0.phy", "MAP_SIZE 0 4 MAP_TILES a 00020000 MAP_FLAGS");
  auto zero = load_points_from_physical(root_ / "wide0.phy", print());
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->points, (std::map<int64_t, Cell>{{2, {1, 0}}}));  // a width of 0 never wraps

  struct Case {
    std::string text, message;
  };
  // A 20-digit width does not fit in 64 bits and is reported like a missing size; the last text
  // lacks the closing MAP_FLAGS.
  for (const Case& c : std::vector<Case>{{"", "Failed to load phyical, not map size: "},
                                          {"MAP_SIZE 99999999999999999999 2 MAP_TILES MAP_FLAGS",
                                           "Failed to load phyical, not map size: "},
                                          {"MAP_SIZE 2 2 MAP_TILES 1 2", "Failed to load phyical, not data: "}}) {
    write("bad.phy", c.text);
    EXPECT_FALSE(load_points_from_physical(root_ / "bad.phy", print())) << c.text;
    EXPECT_EQ(lines.back(), c.message + "\t" + (root_ / "bad.phy").string());
  }
}

}  // namespace
}  // namespace rpg::desk
