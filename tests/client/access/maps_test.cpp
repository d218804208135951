// The map, scene and property accessors, called by name on a started client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

using MapAccess = test::StartedClient;

// Shared by the rows that ask for an unknown map; the lookup in cb_get_map_data writes it for
// them.
const std::vector<std::string> kNoMap = {"cb_get_map_data, unknown mapID:99999"};

TEST_F(MapAccess, MapFieldsListsAndMusic) {
  // The four maps vary the sound field: the text '0', the number 5, the number 0 and an empty
  // text. Map 9001 also has a number where the peace areas should be a list, and a spawn lacking
  // one coordinate.
  apply("gdMaps[9001] = {id = 9001, sound = '0', area = 4, monsters = {{id = 7, posx = 3}}}\n"
        "gdMaps[9002] = {id = 9002, sound = 5}\ngdMaps[9003] = {id = 9003, sound = 0}\n"
        "gdMaps[9004] = {id = 9004, sound = ''}");
  // Scene music falls back to music_other for 0, '0', an empty text or an unknown map, but a
  // single digit such as 5 still names a file; skill sounds treat one byte as no sound. The red
  // flag defaults to 1, both for a map without the field and for an unknown one. An index past a
  // list gives zeros with no log line.
  const test::CallCase cases[] = {
      {"cb_get_scene_name", {1}, {"清河村"}},
      {"cb_get_scene_type", {1}, {1}},
      {"cb_get_scene_event_id", {1}, {0}},
      {"cb_get_scene_name", {99999}, {""}, kNoMap},
      {"g_get_scene_music", {1}, {"data-a/sound/music_xinshoucun.mp3"}},
      {"g_get_scene_music", {9001}, {"data-a/sound/music_other.mp3"}},
      {"g_get_scene_music", {9002}, {"data-a/sound/5.mp3"}},
      {"g_get_scene_music", {9003}, {"data-a/sound/music_other.mp3"}},
      {"g_get_scene_music", {9004}, {"data-a/sound/music_other.mp3"}},
      {"g_get_scene_music", {99999}, {"data-a/sound/music_other.mp3"}, kNoMap},
      {"g_get_scene_pk_red_flag", {1}, {1}},
      {"g_get_scene_pk_red_flag", {180}, {0}},
      {"g_get_scene_pk_red_flag", {9001}, {1}},
      {"g_get_scene_pk_red_flag", {99999}, {1}, kNoMap},
      {"g_get_map_hide_in_world_map_flag", {180}, {1}},
      {"g_get_map_mining_flag", {1}, {0}},
      {"g_get_map_peace_area_cnt", {1}, {1}},
      {"g_get_map_peace_area_id", {1, 1}, {1}},
      {"g_get_map_peace_area_id", {1, 2}, {0}},  // past the list
      {"g_get_map_peace_area_cnt", {9001}, {0}},  // not a list
      {"g_get_map_peace_area_id", {9001, 1}, {0}},
      {"g_get_map_monster_count", {1}, {5}},
      {"g_get_map_monster_data", {1, 2}, {2, 115, 120}},
      {"g_get_map_monster_data", {9001, 1}, {7, 3, 0}},  // a spawn without posy
      {"g_get_map_monster_data", {1, 6}, {0, 0, 0}},
      {"g_get_map_monster_data", {99999, 1}, {0, 0, 0}, kNoMap},
      {"g_get_map_sai_ma_chang_flag", {270}, {1}},
      {"g_get_map_sai_ma_chang_flag", {271}, {1}},
      {"g_get_map_sai_ma_chang_flag", {272}, {0}},
      {"g_get_map_cheng_ba_tian_xia_flag", {220}, {1}},
      {"g_get_map_cheng_ba_tian_xia_flag", {"220"}, {0}},
  };
  expect_calls(cases);
}

TEST_F(MapAccess, EventMonstersAreNeverLogged) {
  // An unknown map answers zeros here with no log line, where g_get_map_monster_data logs the same
  // id. Map 90 has two event monsters, so index 3 is the first one past the end.
  const test::CallCase cases[] = {
      {"g_get_map_event_monster_count", {90}, {2}},
      {"g_get_map_event_monster_data", {90, 2}, {1124, 72, 95}},
      {"g_get_map_event_monster_data", {90, 3}, {0, 0, 0}},
      {"g_get_map_event_monster_count", {99999}, {0}},
      {"g_get_map_event_monster_data", {99999, 1}, {0, 0, 0}},
  };
  expect_calls(cases);
}

TEST_F(MapAccess, ScenePropertyKeysGoThroughTheLockedTable) {
  EXPECT_EQ(call("cb_get_scene_prop_key", {"tnzc_score_a"}), std::vector<Value>{1002});
  // A known name leaves the log empty, so the notices below come only from a name the table lacks.
  EXPECT_TRUE(client.log().empty());
  // An unknown name and nil take the same path; nil is printed as text in both messages.
  for (const Value& name : {Value("no_such_prop"), Value()}) {
    EXPECT_EQ(call("cb_get_scene_prop_key", {name}), std::vector<Value>{0});
    const std::vector<sim::LogLine>& log = client.log();
    // Three lines on each pass, not six after the second, so the log holds one call at a time. The
    // check has to stop the test, because the lines are indexed next. They come in a fixed order:
    // the printed notice, the refusal by the locked table, then the accessor's own miss. Despite
    // the refusal the call still answers 0.
    ASSERT_EQ(log.size(), 3u) << to_display(name);
    EXPECT_EQ(log[0].kind, sim::LogLine::Kind::Output);
    EXPECT_EQ(log[0].text, "###try to access index: \t" + to_display(name));
    EXPECT_EQ(log[1].text, "index_forbidden");
    EXPECT_EQ(log[2].text, "cb_get_scene_prop_key, unknown keyName:" + to_display(name));
  }
}

TEST_F(MapAccess, StorePropertiesOfAnyKind) {
  // Run before anything is stored, to show that an unset property answers 0.
  const test::CallCase before[] = {
      {"cb_get_scene_prop", {1007}, {0}},
      {"cb_get_scene_prop", {}, {0}},
      {"cb_get_entity_prop", {110}, {0}},
  };
  expect_calls(before);
  client.set_scene("prop_1007", "红莲");
  // Property 0 is what a call without an id reads, so the same call goes from 0 to 3 once this is
  // set.
  client.set_scene("prop_0", 3);
  // The hero has a store apart from the scene's: 1007, set above on the scene, still answers 0
  // through cb_get_entity_prop.
  client.set_hero("prop_110", 2);
  const test::CallCase after[] = {
      {"cb_get_scene_prop", {1007}, {"红莲"}},
      {"cb_get_scene_prop", {}, {3}},
      {"cb_get_entity_prop", {110}, {2}},
      {"cb_get_entity_prop", {1007}, {0}},
  };
  expect_calls(after);
}

}  // namespace
}  // namespace rpg
