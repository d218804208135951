// The animation paths and the reduced package, called by name on a started client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"

namespace rpg {
namespace {

using AnimPaths = test::StartedClient;

// Wraps one error line as the list a case holds in its last field.
std::vector<std::string> logged(const char* line) { return {line}; }

// The first argument picks the kind of record: the error lines show 1 and 2 reading items, 10
// pets, 12 monsters and 20 skills. The third argument becomes the suffix, so {1, 60182, 7} ends in
// m_060_7, except for NPCs, which have no suffix, and effects, where it selects the art itself. A
// missing record still gives a default path and one error line, while an unknown type gives "".
TEST_F(AnimPaths, EachTypeFromItsRecords) {
  // Apart from the repeated type 5 row, a row that expects an error line must use arguments not
  // asked before in this test: a kept path would answer without reading the record and log
  // nothing.
  const test::CallCase cases[] = {
      {"g_get_anim_path", {1, -2, 0}, {"data-a/animation/cloth/f_000_0"}},
      {"g_get_anim_path", {1, 0, 0}, {"data-a/animation/cloth/m_000_0"}},
      {"g_get_anim_path", {1, -1, 0}, {"data-a/animation/cloth/m_000_0"}},
      {"g_get_anim_path", {1, 60182, 7}, {"data-a/animation/cloth/m_060_7"}},
      {"g_get_anim_path", {1, 99999, 0}, {"data-a/animation/cloth/m_000_0"}, logged("cb_get_item_data, unknown sid:99999")},
      {"g_get_anim_path", {2, 60000, 4}, {"data-a/animation/weapon/w_040_4"}},
      {"g_get_anim_path", {2, 0, 0}, {"data-a/animation/weapon/w_001_0"}, logged("cb_get_item_data, unknown sid:0")},
      {"g_get_anim_path", {10, 10001, 4}, {"data-a/animation/pet/p_002_4"}},
      {"g_get_anim_path", {10, 10002, 0}, {"data-a/animation/pet/p_001_0"}, logged("cb_get_pet_data, unknown petid:10002")},
      {"g_get_anim_path", {11, 39, 0}, {"data-a/animation/cloth/npc_057"}},
      {"g_get_anim_path", {12, 1, 0}, {"data-a/animation/cloth/g_216_0"}},
      {"g_get_anim_path", {12, 99999, 7}, {"data-a/animation/cloth/g_000_7"}, logged("cb_get_monster_data, unknown mid:99999")},
      {"g_get_anim_path", {13, 3, 7}, {"data-a/animation/cloth/b_002_7"}},
      {"g_get_anim_path", {13, 11, 0}, {"data-a/animation/cloth/b_0010_0"}},
      {"g_get_anim_path", {20, 111, 1}, {"data-a/animation/effect/none"}},
      {"g_get_anim_path", {20, 111, 2}, {"data-a/animation/effect/e_179"}},
      {"g_get_anim_path", {20, 111, 4}, {"data-a/animation/effect/e_024"}},
      {"g_get_anim_path", {20, 99999, 0}, {"data-a/animation/effect/e_000"}, logged("cb_get_skill_data, unknown skillID:99999")},
      {"g_get_anim_path", {5, 1, 0}, {""}, logged("g_get_anim_path, unknown animType:5")},
      {"g_get_anim_path", {5, 1, 0}, {""}, logged("g_get_anim_path, unknown animType:5")},  // nothing was kept
      {"g_get_anim_path", {}, {""}, logged("g_get_anim_path, unknown animType:0")},
  };
  expect_calls(cases);
}

// The fourth argument of the horse path picks a stock mount for an item without its own horseanim,
// and leaving it out acts like 3. Item 87101 has its own art, so the 1 passed with it is ignored.
// The weapon path takes the second art for 2 and falls back to the first when there is none.
TEST_F(AnimPaths, MountsWeaponsAndArtNames) {
  // The default-equip rows return 144 and 262 unchanged and turn 150 into 154. The text "144" also
  // becomes 154, so the id must be a number to match.
  const test::CallCase cases[] = {
      {"g_get_horse_anim_path", {1, 0, 0, 2}, {"data-a/animation/horse/zm_002_0"}},
      {"g_get_horse_anim_path", {1, 0, 0, 3}, {"data-a/animation/horse/zm_003_0"}},
      {"g_get_horse_anim_path", {1, 0, 0}, {"data-a/animation/horse/zm_003_0"}},
      {"g_get_horse_anim_path", {1, -2, 1, 1}, {"data-a/animation/horse/zf_001_1"}},
      {"g_get_horse_anim_path", {1, 87101, 4, 1}, {"data-a/animation/horse/h_101_4"}},
      {"g_get_horse_anim_path", {1, 60000, 0, 2}, {"data-a/animation/horse/zm_002_0"}},  // no horseanim
      {"g_get_horse_anim_path", {2, 1, 0, 1}, {""}, logged("g_get_horse_anim_path, unknown animType:2")},
      {"g_get_weapon_anim_path", {60000, 2}, {"data-a/animation/weapon/w_041_0"}},
      {"g_get_weapon_anim_path", {60000, 1}, {"data-a/animation/weapon/w_040_0"}},
      {"g_get_weapon_anim_path", {60182, 2}, {"data-a/animation/weapon/m_060_0"}},  // no anim2
      {"g_get_weapon_anim_path", {}, {"data-a/animation/weapon/w_001_0"}, logged("cb_get_item_data, unknown sid:0")},
      {"get_item_anim", {60000}, {"w_040"}},
      {"get_item_anim", {99999}, {""}, logged("cb_get_item_data, unknown sid:99999")},
      {"g_get_pet_anim_name", {10000, 0}, {"p_001"}},
      {"g_get_pet_anim_name", {10000, 1}, {"p_006"}},
      {"g_get_npc_default_equip", {144}, {144}},
      {"g_get_npc_default_equip", {262}, {262}},
      {"g_get_npc_default_equip", {150}, {154}},
      {"g_get_npc_default_equip", {"144"}, {154}},
  };
  expect_calls(cases);
}

// The order matters: ask once to fill the kept paths, change the records, ask again, then reload
// and see the change.
TEST_F(AnimPaths, PathsAreKeptUntilTheScriptsRunAgain) {
  EXPECT_EQ(call("g_get_anim_path", {1, 60182, 0}), std::vector<Value>{"data-a/animation/cloth/m_060_0"});
  EXPECT_EQ(call("g_get_horse_anim_path", {1, 60182, 0, 1}), std::vector<Value>{"data-a/animation/horse/zm_001_0"});
  // Changing the records does not drop the kept paths, so the next two calls must still give the
  // old art.
  apply("gdItems[60182].anim = 'm_099'\ngdItems[60182].horseanim = 'h_199'\ngdItems[90001] = nil");
  EXPECT_EQ(call("g_get_anim_path", {1, 60182, 0}), std::vector<Value>{"data-a/animation/cloth/m_060_0"});
  EXPECT_EQ(call("g_get_horse_anim_path", {1, 60182, 0, 1}), std::vector<Value>{"data-a/animation/horse/zm_001_0"});
  // This first call is the one that meets the missing record; the second has to answer from the
  // kept path.
  EXPECT_EQ(call("g_get_anim_path", {1, 99999, 0}).size(), 1u);
  EXPECT_EQ(call("g_get_anim_path", {1, 99999, 0}), std::vector<Value>{"data-a/animation/cloth/m_000_0"});
  EXPECT_TRUE(client.error_lines().empty());  // a kept path reads no record

  // Running this script again drops the kept paths but leaves the edited item records alone, which
  // is why m_099 and h_199 now appear.
  client::reload_script_data(client.layer(), Value("script/common_fun"));
  EXPECT_EQ(call("g_get_anim_path", {1, 60182, 0}), std::vector<Value>{"data-a/animation/cloth/m_099_0"});
  EXPECT_EQ(call("g_get_horse_anim_path", {1, 60182, 0, 1}), std::vector<Value>{"data-a/animation/horse/h_199_0"});
}

TEST_F(AnimPaths, ReducedPackageMapsArtAndDrawsMostNpcsAsOne) {
  // These two items carry art that the reduced package's map replaces: d_004 becomes m_007 and
  // h_003 becomes h_002.
  apply("gdItems[90001] = {name = 'x', anim = 'd_004'}\ngdItems[90002] = {name = 'y', horseanim = 'h_003'}");
  apply("gameconf.mini = 'yes'");  // only a number other than 0 sets the switch
  EXPECT_EQ(call("g_get_anim_path", {1, 90001, 0}), std::vector<Value>{"data-a/animation/cloth/d_004_0"});
  EXPECT_EQ(call("g_get_anim_path", {11, 144, 0}), std::vector<Value>{"data-a/animation/cloth/npc_024"});
  // The two paths asked above are now kept with suffix 0. The table therefore asks for item 90001
  // and NPC 144 with suffix 1; with 0 they would return the old answer whatever the switch says.
  apply("gameconf.mini = 1");
  const test::CallCase cases[] = {
      {"g_get_anim_path", {1, 90001, 1}, {"data-a/animation/cloth/m_007_1"}},
      {"g_get_anim_path", {11, 151, 0}, {"data-a/animation/cloth/npc_027"}},  // drawn as NPC 154
      {"g_get_anim_path", {11, 144, 1}, {"data-a/animation/cloth/npc_024"}},
      {"g_get_anim_path", {12, 285, 0}, {"data-a/animation/cloth/g_110_0"}},
      {"g_get_anim_path", {12, 1, 1}, {"data-a/animation/cloth/g_216_1"}},  // not in the map
      {"g_get_anim_path", {2, 60000, 0}, {"data-a/animation/weapon/w_040_0"}},
      {"g_get_weapon_anim_path", {60000, 1}, {"data-a/animation/weapon/w_040_0"}},  // never mapped
      {"g_get_horse_anim_path", {1, 90002, 0, 1}, {"data-a/animation/horse/h_002_0"}},
      {"g_get_horse_anim_path", {1, 87101, 0, 1}, {"data-a/animation/horse/h_101_0"}},
  };
  expect_calls(cases);
  // The art map is replaced whole on every load.
  apply("gdMiniPkgResMap.extra = {m_060 = 'm_001'}");
  client::reload_script_data(client.layer(), Value("data/mini_pkg_res_map"));
  EXPECT_FALSE(env().table("gdMiniPkgResMap")->has("extra"));
  // The missing extra entry alone would also hold for an empty table; the count shows that the
  // load filled it again.
  EXPECT_EQ(env().table("gdMiniPkgResMap")->size(), 5u);
}

}  // namespace
}  // namespace rpg
