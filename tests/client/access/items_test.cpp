// The item, pet, monster and skill accessors, called by name on a started client: shipped rows,
// misses and their log lines, defaults, and fields answered as stored.
#include <gtest/gtest.h>

#include "client/access/started_client.h"

namespace rpg {
namespace {

using ItemAccess = test::StartedClient;

// The line names cb_get_item_data whichever accessor was called, because that is where the record
// is looked up.
const std::vector<std::string> kNoItem = {"cb_get_item_data, unknown sid:99999"};

TEST_F(ItemAccess, ItemsAsShippedAndMissed) {
  // The money icon changes at 100 and at 1000: 99 is small, 100 and 999 are middle, 1000 is large.
  // A text count such as "500" is read as a number and an absent one gives the small icon, but
  // item ids are not converted, so "70167" gets mining flag 0. Item 30099 keeps its own icon even
  // at 5000.
  const test::CallCase cases[] = {
      {"g_get_item_name", {2}, {"金币"}},
      {"g_get_item_name", {99999}, {""}, kNoItem},
      {"g_get_item_name", {"2"}, {""}, {"cb_get_item_data, unknown sid:2"}},  // a text id is no number
      {"g_get_item_name", {}, {""}, {"cb_get_item_data, unknown sid:nil"}},
      {"cb_get_item_icon", {30099}, {"item_30099"}},
      {"g_get_item_cate", {30099}, {3}},
      {"g_get_item_type", {30099}, {4}},
      {"g_get_item_data_ex", {30099}, {321, 0}},
      {"g_get_item_data_ex", {99999}, {0, 0}, kNoItem},
      {"g_get_item_require_level", {30099}, {0, 14}},
      {"g_get_item_require_level", {99999}, {0, 0}, kNoItem},
      {"g_get_item_require_job", {30099}, {3}},
      {"g_get_item_data_str", {30099}, {""}},
      // the money icon by stack size, each carrier read through cb_get_item_icon
      {"cb_get_item_icon_with_count", {2, 99}, {"item_money_small"}},
      {"cb_get_item_icon_with_count", {2, 100}, {"item_money_middle"}},
      {"cb_get_item_icon_with_count", {2, 999}, {"item_money_middle"}},
      {"cb_get_item_icon_with_count", {2, 1000}, {"item_money_large"}},
      {"cb_get_item_icon_with_count", {2, "500"}, {"item_money_middle"}},
      {"cb_get_item_icon_with_count", {2, {}}, {"item_money_small"}},
      {"cb_get_item_icon_with_count", {30099, 5000}, {"item_30099"}},
      {"cb_get_item_icon_with_count", {99999, 5}, {""}, kNoItem},
      {"g_get_item_mining_flag", {70167}, {1}},
      {"g_get_item_mining_flag", {70174}, {1}},
      {"g_get_item_mining_flag", {70175}, {0}},
      {"g_get_item_mining_flag", {"70167"}, {0}},
      {"g_get_enhance_attribute_size", {}, {4}},
  };
  expect_calls(cases);
}

TEST_F(ItemAccess, FixedItems) {
  // How strictly an argument is read differs by accessor. The text "2" is not taken as 2 by
  // g_get_cheng_ba_tian_xia_equip, which gives 81066 instead of 81076, yet g_get_guild_fu_li_item
  // converts it and gives 30046. There, 0, negatives, nil and text that is no number share the
  // default 39043, while 2.5 is a number with no entry and answers 0. Without its second argument
  // g_get_default_equip changes only the first of its three items.
  const test::CallCase cases[] = {
      {"g_get_guan_gong_cloth", {2}, {81167}},
      {"g_get_guan_gong_cloth", {0}, {81156}},
      {"g_get_city_master_cloth_item_id", {1}, {81178}},
      {"g_get_city_master_cloth_item_id", {0}, {81189}},
      {"g_get_city_master_cloth_item_id", {}, {81189}},
      {"g_get_cheng_ba_tian_xia_equip", {2}, {81076, 0, 0}},
      {"g_get_cheng_ba_tian_xia_equip", {"2"}, {81066, 0, 0}},
      {"g_get_default_equip", {70, 2}, {60183, 60180, 80003}},
      {"g_get_default_equip", {70}, {60182, 60180, 80003}},
      {"g_get_guild_fu_li_item", {0}, {39043}},
      {"g_get_guild_fu_li_item", {-5}, {39043}},
      {"g_get_guild_fu_li_item", {}, {39043}},
      {"g_get_guild_fu_li_item", {3}, {30003}},
      {"g_get_guild_fu_li_item", {"2"}, {30046}},
      {"g_get_guild_fu_li_item", {9}, {30042}},
      {"g_get_guild_fu_li_item", {2.5}, {0}},
      {"g_get_guild_fu_li_item", {"x"}, {39043}},
  };
  expect_calls(cases);
}

TEST_F(ItemAccess, MonstersSkillsAndPets) {
  // This monster has an effect but no numbers to go with it, so the first two answers of
  // g_get_monster_skill_effect must default to 0 while 'e_9' still comes through.
  apply("gdMonsters[90001] = {id = 90001, name = 'x', anim = 'g_001', skillEffect = 'e_9'}");
  const std::vector<std::string> no_monster = {"cb_get_monster_data, unknown mid:99999"};
  const std::vector<std::string> no_skill = {"cb_get_skill_data, unknown skillID:99999"};
  // The default depends on the field: an unknown monster has scale 1 but level 0. Its reward id is
  // the number 0, although monster 1 answers a text there, so callers can meet either kind. Skill
  // 6020 answers nil without a log line, unlike the unknown 99999, and its sound is quietly empty.
  const test::CallCase cases[] = {
      {"g_get_monster_name", {1}, {"黑衣刺客"}},
      {"g_get_monster_level", {1}, {3}},
      {"g_get_monster_reward_id", {1}, {"0-10级怪"}},
      {"g_get_monster_scale", {1}, {1}},
      {"g_get_monster_scale", {99999}, {1}, no_monster},
      {"g_get_monster_level", {99999}, {0}, no_monster},
      {"g_get_monster_reward_id", {99999}, {0}, no_monster},
      {"g_get_monster_skill_effect", {5315}, {60, 0, "e_506"}},
      {"g_get_monster_skill_effect", {90001}, {0, 0, "e_9"}},
      {"g_get_monster_skill_effect", {99999}, {0, 0, ""}, no_monster},
      {"g_get_monster_be_attack_pos", {99999}, {0, 0}, no_monster},
      {"cb_get_skill_data", {6020}, {Value()}},
      {"cb_get_skill_data", {99999}, {Value()}, no_skill},
      {"g_get_skill_name", {111}, {"龙焰斩"}},
      {"g_get_skill_need_mana", {111}, {56}},
      {"g_get_skill_cd", {111}, {10000}},
      {"g_get_skill_sound", {111}, {"data-a/sound/effect_liehuo.mp3"}},
      {"g_get_skill_sound", {101}, {""}},  // sound 0
      {"g_get_skill_sound", {6020}, {""}},
      {"g_get_skill_sound", {99999}, {""}, no_skill},
      {"g_get_sai_ma_chang_first_skill", {}, {2031}},
      {"cb_get_pet_data", {99999}, {Value()}, {"cb_get_pet_data, unknown petid:99999"}},
  };
  expect_calls(cases);
}

TEST_F(ItemAccess, RecordsAreTheTablesOwnAndFieldsComeAsStored) {
  const std::vector<Value> rec = call("cb_get_item_data", {30099});
  // Stops the test here if nothing came back, since the next line reads rec[0].
  ASSERT_EQ(rec.size(), 1u);
  // Compares the table references, not the contents: a copy with equal fields would not do. A
  // caller that writes to the record it gets therefore changes the game's table.
  EXPECT_EQ(rec[0].table_ref(), env().table("gdItems")->get(30099).table_ref());
  EXPECT_EQ(call("cb_get_monster_data", {1})[0].table_ref(), env().table("gdMonsters")->get(1).table_ref());
  EXPECT_EQ(call("cb_get_skill_data", {111})[0].table_ref(), env().table("gdSkills")->get(111).table_ref());

  // No conversion: a field of another kind comes back as it is; a row that is no record is a miss.
  apply("gdItems[90001] = {name = 5, req_level = '30', datax = false}\ngdItems[90002] = 3\n"
        "gdSkills[90001] = {sound = 'a'}\ngdSkills[90002] = {sound = 12}");
  EXPECT_EQ(call("g_get_item_name", {90001}), std::vector<Value>{5});
  // The first answer is the default for an absent field; the second keeps the text "30" and does
  // not become a number.
  EXPECT_EQ(call("g_get_item_require_level", {90001}), (std::vector<Value>{0, "30"}));
  // Only an absent field gets the default. A Lua "datax or 0" would turn the stored false into 0
  // and fail here.
  EXPECT_EQ(call("g_get_item_data_ex", {90001}), (std::vector<Value>{false, 0}));
  // Row 90002 exists but is the number 3, so it answers nil and is logged just like an unknown id.
  EXPECT_EQ(call("cb_get_item_data", {90002}), std::vector<Value>{Value()});
  EXPECT_EQ(client.error_lines(), std::vector<std::string>{"cb_get_item_data, unknown sid:90002"});
  EXPECT_EQ(call("g_get_skill_sound", {90001}), std::vector<Value>{""});  // one byte
  // The number 12 becomes the text "12", which is long enough to name a file, unlike the single
  // byte above.
  EXPECT_EQ(call("g_get_skill_sound", {90002}), std::vector<Value>{"data-a/sound/12.mp3"});

  // Nothing is cached: a changed row shows at the next call.
  apply("gdItems[2].name = 'coins'");
  EXPECT_EQ(call("g_get_item_name", {2}), std::vector<Value>{"coins"});
}

}  // namespace
}  // namespace rpg
