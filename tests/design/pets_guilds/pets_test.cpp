// Pets and the summoned beast: growth and rebirth, the beast's bands, bad field types, and what a reload keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/module.h"
#include "core/record.h"
#include "design/pets_guilds/pets.h"
#include "design/scratch_content.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

// The tests compare the readers for pet growth, rebirth and the summoned beast with literal
// values, mostly on tables that this function loads from three server modules. Beast stats come
// from gdDog for the plain kind and gdDogEx for the stronger one: the beast level selects a row,
// and a second level selects a band inside it. Patches made with apply stay until a reload, so
// later reads in a test see them. The load test writes broken modules to a scratch folder instead.
test::ServerData load_pets() {
  return test::ServerData({"data/pet_data", "data/dog_data", "data/dogex_data"});
}

TEST(PetTables, GrowthAndRebirth) {
  auto data = load_pets();
  const Env& env = data.env();

  // Level 0 costs the same 10 as level 1. Level 3 has no row and gives nullopt, not 0, so a caller
  // can tell the end of the table from a free level.
  EXPECT_EQ(pet_grow_exp(env, 0), 10);
  EXPECT_EQ(pet_grow_exp(env, 1), 10);
  EXPECT_EQ(pet_grow_exp(env, 2), 20);
  EXPECT_EQ(pet_grow_exp(env, 3), std::nullopt);
  EXPECT_FALSE(pet_level_is_max(env, 0));
  EXPECT_FALSE(pet_level_is_max(env, 1));
  EXPECT_TRUE(pet_level_is_max(env, 2));  // the last level with a row
  const Table& row = data.table("gdPetGrow").get(2).as_table();
  EXPECT_EQ(row.get("id"), Value(2));
  EXPECT_EQ(row.get("markettime"), Value(0));
  EXPECT_EQ(row.get("attr").as_table().get(1).as_table().get("type"), Value(26));

  PetRebornSettings s = pet_reborn_settings(env);
  EXPECT_EQ(s.max_reborn, 10);
  EXPECT_EQ(s.reborn_level, 120);
  EXPECT_EQ(s.devour_level, 60);

  struct Case {
    int64_t count;
    double percent, money;
  };
  // Up to the fifth rebirth the percentage falls by 10 each time, from 60 to 20. From the second
  // to the fifth the money is 100000 times the count, and the tenth still costs the 500000 of the
  // fifth.
  for (Case c : {Case{1, 60, 1000000}, Case{2, 50, 200000}, Case{3, 40, 300000}, Case{4, 30, 400000},
                 Case{5, 20, 500000}, Case{10, 20, 500000}}) {
    auto r = pet_reborn_row(env, c.count);
    ASSERT_TRUE(r) << c.count;
    EXPECT_EQ(r->id, c.count);
    EXPECT_EQ(r->gobbleuppercent, c.percent) << c.count;
    EXPECT_EQ(r->needmoney, c.money) << c.count;
  }
  // This ties the stored limit to the rows: raising max_reborn without adding rows fails here, and
  // adding a row 11 fails below.
  for (int64_t n = 1; n <= s.max_reborn; ++n) EXPECT_TRUE(pet_reborn_row(env, n)) << n;
  EXPECT_FALSE(pet_reborn_row(env, 0));
  EXPECT_FALSE(pet_reborn_row(env, 11));
  // the first rebirth costs five times the second and more than any later one
  EXPECT_EQ(pet_reborn_row(env, 1)->needmoney, 5 * pet_reborn_row(env, 2)->needmoney);
  for (int64_t n = 2; n <= 10; ++n) EXPECT_GT(pet_reborn_row(env, 1)->needmoney, pet_reborn_row(env, n)->needmoney);
}

TEST(BeastTables, StatsByKindAndLevel) {
  auto data = load_pets();
  const Env& env = data.env();

  struct Case {
    BeastKind kind;
    int64_t level;
    double hp, min, max;
  };
  // The stronger kind has rows of zeros at levels 1 and 2, which must come back as records and not
  // as missing. From level 3 its attack is twice the plain one, such as 2 * 504 = 1008 and 2 *
  // 1111 = 2222, and its hit points grow by 15000 a level.
  const Case cases[] = {
      {BeastKind::Plain, 1, 20000, 321, 767},       {BeastKind::Plain, 2, 25000, 412, 939},
      {BeastKind::Plain, 3, 30000, 504, 1111},      {BeastKind::Plain, 4, 35000, 603, 1283},
      {BeastKind::Plain, 5, 40000, 643, 1494},      {BeastKind::Plain, 6, 45000, 750, 1679},
      {BeastKind::Plain, 7, 50000, 872, 1812},      {BeastKind::Stronger, 1, 0, 0, 0},
      {BeastKind::Stronger, 2, 0, 0, 0},            {BeastKind::Stronger, 3, 40000, 1008, 2222},
      {BeastKind::Stronger, 4, 55000, 1206, 2566},  {BeastKind::Stronger, 5, 70000, 1286, 2988},
      {BeastKind::Stronger, 6, 85000, 1500, 3358},  {BeastKind::Stronger, 7, 100000, 1744, 3624},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind == BeastKind::Plain ? 0 : 1) + " level " + std::to_string(c.level));
    // the three bands of a level hold the same values; levels outside 0 to 69 use the nearest band
    for (int64_t band_level : {-3, 0, 49, 50, 65, 69, 90}) {
      auto s = beast_stats(env, c.kind, c.level, band_level);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->max_hp, c.hp);
      EXPECT_EQ(s->attack_min, c.min);
      EXPECT_EQ(s->attack_max, c.max);
    }
    if (c.kind == BeastKind::Plain) {
      // Level 7 gives 15000 + 35000 = 50000. The stronger kind does not follow this line, hence
      // the condition.
      EXPECT_EQ(c.hp, 15000 + 5000 * c.level);
    }
  }
  for (BeastKind k : {BeastKind::Plain, BeastKind::Stronger}) {
    EXPECT_FALSE(beast_stats(env, k, 0, 40));
    EXPECT_FALSE(beast_stats(env, k, 8, 40));
  }
  // The first key is the beast level and the second the band's place in its list, counted from 1,
  // so this is the 50 to 59 band of beast level 4.
  const Table& band = data.table("gdDog").get(4).as_table().get(2).as_table();
  EXPECT_EQ(band.get("lowlevel"), Value(50));
  EXPECT_EQ(band.get("highlevel"), Value(59));
  EXPECT_EQ(band.get("lvl"), Value(4));

  // band choice, on a level planted with three different bands
  data.apply("gdDog[9] = {"
              "  {attr = {{type = 1, data = 1}}, lowlevel = 0, highlevel = 49, lvl = 9},"
              "  {attr = {{type = 1, data = 2}, {type = 6, data = 7}}, lowlevel = 50, highlevel = 59, lvl = 9},"
              "  {attr = {{type = 1, data = 3}}, lowlevel = 60, highlevel = 69, lvl = 9} }");
  struct Band {
    int64_t at;
    double hp;
  };
  // The hit points 1, 2 and 3 tell which band was picked. Both ends of a band belong to it: 49 is
  // still in the first and 50 already in the second. Below the first band -1 gives 1, and above
  // the last 70 gives 3.
  for (Band b : {Band{-1, 1}, Band{0, 1}, Band{49, 1}, Band{50, 2}, Band{59, 2}, Band{60, 3}, Band{69, 3}, Band{70, 3}})
    EXPECT_EQ(beast_stats(env, BeastKind::Plain, 9, b.at)->max_hp, b.hp) << b.at;
  // Code 1 feeds max_hp and code 6 feeds attack_max. The band has no entry for the minimum attack,
  // so that stays at 0.
  EXPECT_EQ(beast_stats(env, BeastKind::Plain, 9, 55)->attack_max, 7);  // {type, data} adds to its code alone
  EXPECT_EQ(beast_stats(env, BeastKind::Plain, 9, 55)->attack_min, 0);

  // experience by beast level: steps of 10, 20, ... 60 from 0 at level 1
  EXPECT_EQ(beast_level_exp(env, 1), 0);
  for (int64_t l = 2; l <= 7; ++l) EXPECT_EQ(*beast_level_exp(env, l) - *beast_level_exp(env, l - 1), 10 * (l - 1));
  // 210 is 10 + 20 + 30 + 40 + 50 + 60. Level 1 has a true 0, while level 8 has no entry and gives
  // nullopt.
  EXPECT_EQ(beast_level_exp(env, 7), 210);
  EXPECT_EQ(beast_level_exp(env, 8), std::nullopt);
}

TEST(PetTables, WrongFieldTypesNameTableKeyAndField) {
  auto data = load_pets();
  const Env& env = data.env();

  data.apply("gdPetGrow[1].exp = '10'");
  test::expect_data_error([&] { pet_grow_exp(env, 1); }, {"gdPetGrow", "key 1", "'exp'"});
  data.apply("gdPetReborn[3].needmoney = true");
  test::expect_data_error([&] { pet_reborn_row(env, 3); }, {"gdPetReborn", "key 3", "'needmoney'"});
  // gdPetReborn holds rows under whole numbers and settings under names in one table, so the error
  // for a setting is expected to name the field without a row key. Row 3 is still broken here, and
  // reading the settings must not fail on it.
  data.apply("gdPetReborn.rebornlv = 'x'");
  test::expect_data_error([&] { pet_reborn_settings(env); }, {"gdPetReborn", "'rebornlv'"});
  data.apply("gdDogEx[5][3].attr[2].min = 'lots'");
  // A band level of 60 makes the lookup reach the third band, the one just broken.
  test::expect_data_error([&] { beast_stats(env, BeastKind::Stronger, 5, 60); },
                    {"data/dogex_data gdDogEx", "key 5", "'[3].attr[2].min'"});
  // 0.5 is a number, so this read fails because a band limit has to be whole.
  data.apply("gdDog[2][1].lowlevel = 0.5");
  test::expect_data_error([&] { beast_stats(env, BeastKind::Plain, 2, 10); }, {"gdDog", "key 2", "'[1].lowlevel'"});
  data.apply("gddoglevelupexp[3] = 'thirty'");
  test::expect_data_error([&] { beast_level_exp(env, 3); }, {"gddoglevelupexp", "key 3"});
}

TEST(PetTables, LoadRefusesAWrongFieldType) {
  test::ScratchContent dir("pets");
  // Only anim.s is wrong, a number in place of text. It lies one table below the row, so the
  // message must give the dotted path and not just the field name.
  dir.write("data/pet_data", "gdPets = init_table_safely(gdPets)\n"
                             "gdPets[7] = {id = 7, name = 'x', anim = {n = 'p_001', s = 5}}\n");
  // The attribute type is text that looks like a number and must be refused. The expected path
  // counts from 1: first band, first attribute.
  dir.write("data/dog_data", "gdDog = { [1] = { {attr = {{type = '1', data = 3}}, lowlevel = 0, highlevel = 49, lvl = 1} } }\n");
  std::string pet = dir.load_failure("data/pet_data");
  EXPECT_NE(pet.find("data/pet_data"), std::string::npos) << pet;
  EXPECT_NE(pet.find("key 7"), std::string::npos) << pet;
  EXPECT_NE(pet.find("'anim.s'"), std::string::npos) << pet;
  std::string dog = dir.load_failure<test::ServerData>("data/dog_data");
  EXPECT_NE(dog.find("'[1].attr[1].type'"), std::string::npos) << dog;
}

TEST(PetTables, ReloadKeepsThePetsAndReplacesTheOtherTables) {
  auto data = load_pets();
  Env& env = data.env();
  // These handles are taken before the patches and the reload. They keep the old tables alive, so
  // the checks below can compare identity and still read the old rows.
  TableRef pets = env.table("gdPets");
  TableRef grow = env.table("gdPetGrow");
  TableRef reborn = env.table("gdPetReborn");
  TableRef character = env.table("gdPetCharacter");
  TableRef dog = env.table("gdDog");
  TableRef dogex = env.table("gdDogEx");
  TableRef exp = env.table("gddoglevelupexp");
  data.apply("gdPets[20000] = {id = 20000, name = 'added'}  gdPets[10000].name = 'renamed'"
              "gdPetGrow[3] = {id = 3, exp = 40}  gdPetReborn.rebornlv = 1  gdPetCharacter[9] = {id = 9}"
              "gdDog[8] = {}  gdDogEx[1] = {}  gddoglevelupexp[8] = 280");

  for (const char* m : {"data/pet_data", "data/dog_data", "data/dogex_data"}) data.reload(m);

  // pets: the same table; its rows written again, other keys kept
  EXPECT_EQ(env.table("gdPets"), pets);
  EXPECT_TRUE(pets->has(Value(20000)));
  EXPECT_EQ(pets->get(10000).as_table().get("name"), Value("天宫玉兔"));
  EXPECT_EQ(env.table("gdPetCharacter"), character);
  EXPECT_TRUE(character->has(Value(9)));

  // growth, rebirth and the beast tables: new tables with the shipped rows; old holders keep theirs
  for (auto [name, old] : {std::pair{"gdPetGrow", grow}, std::pair{"gdPetReborn", reborn}, std::pair{"gdDog", dog},
                           std::pair{"gdDogEx", dogex}, std::pair{"gddoglevelupexp", exp}}) {
    EXPECT_NE(env.table(name), old) << name;
  }
  // Had the planted row 3 survived, level 2 would no longer be the last. The old handle still
  // shows that row.
  EXPECT_TRUE(pet_level_is_max(env, 2));
  EXPECT_TRUE(grow->has(Value(3)));
  EXPECT_EQ(pet_reborn_settings(env).reborn_level, 120);
  EXPECT_FALSE(beast_stats(env, BeastKind::Plain, 8, 1));
  EXPECT_EQ(beast_stats(env, BeastKind::Stronger, 1, 1)->max_hp, 0);
  // The shipped row holds zeros, so the zero hit points above say little about the planted empty
  // row. The length shows that its three bands are back.
  EXPECT_EQ(env.table("gdDogEx")->get(1).as_table().length(), 3);
  EXPECT_FALSE(beast_level_exp(env, 8));
}

}  // namespace
}  // namespace rpg::design
