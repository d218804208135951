// The guild screen, VIP, cooldown and head-title accessors and the two checks, called by name
// on a started client.
#include <gtest/gtest.h>

#include "client/access/started_client.h"

namespace rpg {
namespace {

using GuildVipTitles = test::StartedClient;

TEST_F(GuildVipTitles, PrayersAurasBuildingsAndExpeditions) {
  // "errorname" closes the aura answers for known and unknown indexes alike, so it does not mark a
  // miss; "errordesc" in the fourth place does. In the float panel a miss turns the third answer
  // from a text into the number 0. Level 99 of building 17 answers zeros without a log line, since
  // the building itself exists, while building 99 is logged by g_get_guild_building_data.
  const test::CallCase cases[] = {
      {"g_get_guild_pray_exp", {80, 0}, {1347894}},  // capped at level 70
      {"g_get_guild_pray_exp", {29, 2}, {0}},        // no row below 30
      {"g_get_guild_pray_exp", {30, 1}, {20394}},
      {"g_get_guild_pray_exp", {30, Value()}, {27192}},  // any other type is gold
      {"g_get_guild_building_guang_huan", {1}, {"伤害输出+10%", 10, 100000, "嗜血光环", 0, 0, "errorname"}},
      {"g_get_guild_building_guang_huan_float_panel", {6}, {30, 100000, "先祖光环", 0, "errorname"}},
      {"g_get_guild_building_guang_huan", {7}, {"", 0, 0, "errordesc", 0, 0, "errorname"},
       {"g_get_guild_building_guang_huan,unknown IndexID::7"}},
      {"g_get_guild_building_guang_huan_float_panel", {7}, {0, 0, 0, 0, "errorname"},
       {"g_get_guild_building_guang_huan_float_panel,unknown IndexID::7"}},
      {"g_get_guild_building_guang_huan_item_count", {}, {6}},
      {"g_get_guild_building_shen_shou", {}, {3000, 40, 1, 230, 1, 500000}},
      {"g_get_guild_building_name", {17}, {"宗门主殿"}},
      {"g_get_guild_building_max_level", {17}, {20}},
      {"g_get_guild_building_level_up_data", {17, 1}, {10000000, 36000}},
      {"g_get_guild_building_level_up_data", {17, 99}, {0, 0}},
      {"g_get_guild_building_open_level", {99}, {0}, {"g_get_guild_building_data, unknown buildingID:99"}},
      {"g_get_guild_building_data", {"17"}, {Value()}, {"g_get_guild_building_data, unknown buildingID:17"}},
      {"g_guild_building_tan_xian_count", {3}, {7}},
      {"g_guild_building_tan_xian_count", {99}, {0}},
      {"g_get_guild_pray_count", {3}, {26}},
      {"g_get_guild_pray_count", {999}, {0}},
  };
  // Must run before gdGuildGuanghuan is removed below, because these rows still expect six auras.
  expect_calls(cases);
  // (50, 7): gold of level 50, whatever the content holds there.
  EXPECT_EQ(call("g_get_guild_pray_exp", {50, 7}),
            (std::vector<Value>{env().table("gdGuildPrayExp")->get(50).as_table().get("goldexp")}));
  // With the whole table gone the count answers 0 instead of failing.
  apply("gdGuildGuanghuan = nil");
  EXPECT_EQ(call("g_get_guild_building_guang_huan_item_count"), (std::vector<Value>{0}));
}

TEST_F(GuildVipTitles, VipLevelsAndCooldowns) {
  // An unknown level is logged, but an unknown key of a known level quietly answers 0. A nil level
  // is a miss too and prints as "nil". g_get_vip_desc answers an empty text for level 11 with no
  // log line, unlike g_get_vip_data.
  const test::CallCase cases[] = {
      {"g_get_vip_data", {1, "praycnt"}, {2}},
      {"g_get_vip_data", {1, "no_such_key"}, {0}},
      {"g_get_vip_data", {11, "praycnt"}, {0}, {"g_get_vip_data, unknown vipLevel:11"}},
      {"g_get_vip_data", {Value(), "praycnt"}, {0}, {"g_get_vip_data, unknown vipLevel:nil"}},
      {"g_get_vip_desc", {11}, {""}},
      {"g_get_clear_cd_cost", {0}, {10}},
      {"g_get_clear_cd_cost", {1}, {20}},
      {"g_get_clear_cd_cost", {2}, {0}},
  };
  expect_calls(cases);
  // Checks only that level 1 has some text, so its wording can change freely. Without this, the
  // empty answer for level 11 could not be told from an accessor that finds nothing.
  EXPECT_FALSE(call("g_get_vip_desc", {1}).at(0).as_string().empty());
}

TEST_F(GuildVipTitles, TitlesBySlotAndAMissingTitleLoggedOncePerCall) {
  // Shared by the five rows that ask for title 99. Each expects exactly one line, so an accessor
  // that looked its record up twice in a call would fail here.
  const std::vector<std::string> miss = {"g_get_head_names_data, unknown id:99"};
  // The second and third arguments together pick the slot within a title. Title 1 has one added
  // property, so asking for the second gives an empty text without a log line.
  // g_get_head_names_data answers 0 for a miss, not nil as the item and gift records do. The count
  // is compared with the live table, so new titles do not break the row.
  const test::CallCase cases[] = {
      {"g_get_head_names_title", {1, 2, 2}, {"第一法师"}},  // slot 4
      {"g_get_head_names_show_title", {1, 3, 1}, {"bg_chenghao_diyidaoshi.png"}},
      {"g_get_head_names_geneid", {1, 1, 2}, {50100}},
      {"g_get_head_names_geneid", {2, 1, 1}, {0}},  // a title without geneid
      {"g_get_head_names_int_data", {1, "priority"}, {6}},
      {"g_get_head_names_str_data", {1, "desc"}, {"35级以上，在该服务器中当前职业里战力第一"}},
      {"g_get_head_names_attrstring", {1, 1}, {"对玩家造成伤害+5%"}},
      {"g_get_head_names_attrstring", {1, 2}, {""}},
      {"g_get_head_names_add_prop_count", {1}, {1}},
      {"g_get_head_names_data", {99}, {0}, miss},
      {"g_get_head_names_title", {99, 1, 1}, {""}, miss},
      {"g_get_head_names_geneid", {99, 1, 1}, {0}, miss},
      {"g_get_head_names_int_data", {99, "priority"}, {0}, miss},
      {"g_get_head_names_add_prop_count", {99}, {0}, miss},
      {"g_get_head_names_count", {}, {static_cast<double>(env().table("gdHeadTitle")->length())}},
  };
  expect_calls(cases);
}

TEST_F(GuildVipTitles, AccountNamesAndBossLevels) {
  // The whole name is tested: "ab中" fails although it starts with two accepted letters. A number
  // is refused even though digits are accepted in a text. The answers are the numbers 1 and 0, and
  // 0 counts as true in a Lua condition, so a caller has to compare.
  const test::CallCase names[] = {
      {"g_check_username", {"Abc.d9%+-@"}, {1}},
      {"g_check_username", {"ab.cd"}, {1}},
      {"g_check_username", {"ab cd"}, {0}},
      {"g_check_username", {" abcd"}, {0}},
      {"g_check_username", {"ab中"}, {0}},
      {"g_check_username", {""}, {0}},
      {"g_check_username", {12}, {0}},
      {"g_check_username", {}, {0}},
  };
  expect_calls(names);

  // Two records share a name: the lowest key answers, with the level of the record its id names.
  apply(R"(
    gdMonsters[90001] = {id = 90003, name = "双名怪", lvl = 11}
    gdMonsters[90002] = {id = 90002, name = "双名怪", lvl = 22}
    gdMonsters[90003] = {id = 90003, name = "别名", lvl = 33}
  )");
  // The three levels tell the lookup paths apart. The doubled name is found first at key 90001,
  // whose id is 90003, so the answer is 33 and neither 11 nor 22. An unknown name and an absent
  // argument both answer 0 quietly.
  const test::CallCase bosses[] = {
      {"g_get_bosslvl_byname", {"火龙蛟残影"}, {75}},
      {"g_get_bosslvl_byname", {"双名怪"}, {33}},
      {"g_get_bosslvl_byname", {"无此怪物"}, {0}},
      {"g_get_bosslvl_byname", {}, {0}},
  };
  expect_calls(bosses);
}

}  // namespace
}  // namespace rpg
