// The client configuration, the word filter, random names and tips on a started client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/client_config.h"
#include "client/access/default_settings.h"
#include "client/access/random_texts.h"
#include "client/access/word_filter.h"
#include "client/startup/startup.h"
#include "client/store/game_module_fun.h"
#include "client/access/started_client.h"
#include "support/content_fixture.h"

namespace rpg::client {
namespace {

class ClientTexts : public test::StartedClient {};

TEST_F(ClientTexts, ConfigurationFieldsAndTimingTexts) {
  const Table& conf = test::global_table(env(), "gameconf");
  EXPECT_EQ(conf.get("port"), Value(7213));
  EXPECT_EQ(conf.get("width"), Value(1334));
  EXPECT_EQ(conf.get("height"), Value(750));
  EXPECT_EQ(conf.get("mini"), Value(0));
  EXPECT_EQ(conf.get("gameVersion"), Value(2));
  EXPECT_EQ(conf.get("dataVersion"), Value(0));
  EXPECT_EQ(conf.get("svnVersion"), Value(2));
  EXPECT_EQ(conf.get("npcAnimRepeat"), Value(9));
  const std::string map_url(conf.get("formal_map_url").string_or(""));
  EXPECT_TRUE(map_url.starts_with("http://") && map_url.ends_with(":81/app/game/")) << map_url;
  const std::string pay(conf.get("appstore_rechargeVerifyURL").string_or(""));
  EXPECT_TRUE(pay.starts_with("http://") && pay.ends_with("/tavi-ams/payment/callback/iosregion")) << pay;

  // every channel, known or not, gets the one configured address
  for (const Value& channel : {Value(1), Value(9999), Value("appstore"), Value()})
    EXPECT_EQ(get_ip(env(), channel), "127.0.0.1");

  struct Timing {
    const char* key;
    const char* text;
    std::vector<double> frames;
  };
  const double a = 0.025;
  const Timing timings[] = {
      {"role.action.idle", "6666666", std::vector<double>(6, 6 * a)},
      {"role.action.walk", "6333333", std::vector<double>(6, 3 * a)},
      {"role.action.run", "?222222222222222", std::vector<double>(15, 2 * a)},
      {"role.action.ease", "511221", {a, a, 2 * a, 2 * a, a}},
      {"role.action.attack", "800033211", {0, 0, 0, 3 * a, 3 * a, 2 * a, a, a}},
      {"role.action.magic", "6127884", {a, 2 * a, 7 * a, 8 * a, 8 * a, 4 * a}},
      {"role.action.die", "47777", std::vector<double>(4, 7 * a)},
      {"monster.action.idle", "46666", std::vector<double>(4, 6 * a)},
      {"monster.action.walk", "6666666", std::vector<double>(6, 6 * a)},
      {"monster.action.attack", "6444444", std::vector<double>(6, 4 * a)},
      {"monster.action.die", "47777", std::vector<double>(4, 7 * a)},
      {"pet.action.idle", "6666666", std::vector<double>(6, 6 * a)},
      {"pet.action.walk", "6444445", {4 * a, 4 * a, 4 * a, 4 * a, 4 * a, 5 * a}},
      {"pet.action.attack", "6444444", std::vector<double>(6, 4 * a)},
      {"pet.action.die", "47777", std::vector<double>(4, 7 * a)},
      {"horse.action.idle", "6666666", std::vector<double>(6, 6 * a)},
      {"horse.action.walk", ":2222222222", std::vector<double>(10, 2 * a)},
      {"horse.action.run", ":2222222222", std::vector<double>(10, 2 * a)},
      {"effect.default", "6444444", std::vector<double>(6, 4 * a)},
  };
  for (const Timing& t : timings) {
    SCOPED_TRACE(t.key);
    ASSERT_EQ(conf.get(t.key), Value(t.text));
    auto frames = decode_frame_timing(t.text);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), t.frames.size());
    for (size_t i = 0; i < frames->size(); ++i) EXPECT_DOUBLE_EQ((*frames)[i], t.frames[i]) << i;
  }
  // the configuration holds exactly these fields and the deployment settings
  EXPECT_EQ(conf.size(), 10u + 19u + 4u);

  // a text that is not n + 1 characters long decodes to nothing
  for (const char* bad : {"", "3", "312", "31234", "?2"}) EXPECT_FALSE(decode_frame_timing(bad)) << bad;
  EXPECT_EQ(decode_frame_timing("0"), std::vector<double>{});
}

TEST_F(ClientTexts, ConfigurationIsLoadedOnceAndAssignedAfresh) {
  TableRef before = env().table("gameconf");
  client.layer().loader().reload("data-a/gameconf", client.layer());
  TableRef after = env().table("gameconf");
  EXPECT_NE(before, after);
  EXPECT_EQ(after->get("port"), Value(7213));
}

TEST_F(ClientTexts, WordFilter) {
  // the list as shipped stars its words
  auto shipped = g_get_string_permit(env(), Value("你是坏蛋"));
  EXPECT_EQ(shipped.text, "你是**");
  EXPECT_FALSE(shipped.permitted);

  struct Case {
    const char* words;  // the list, as table text
    const char* text;
    const char* filtered;
    bool permitted;
  };
  const Case cases[] = {
      {"{'bad'}", "all good here", "all good here", true},
      {"{'bad'}", "bad and bad", "*** and ***", false},
      {"{'aa'}", "aaaaa", "****a", false},                 // left to right, no overlap
      {"{'坏蛋', '坏'}", "坏蛋和坏人", "**和*人", false},   // the longer word first
      {"{'坏', '坏蛋'}", "坏蛋和坏人", "*蛋和*人", false},  // the shorter first: the longer no longer matches
      {"{'abcd'}", "xabcdx", "x****x", false},
      {"{'é'}", "café", "caf**", false},                    // a two-byte character: two stars
      {"{'éa'}", "éa!", "*!", false},                       // an ASCII byte after pending high bytes
      {"{'', 'b'}", "abc", "a*c", false},                   // an empty word is passed over
      {"{'a', [3] = 'b'}", "ab", "*b", false},              // the list ends at its first gap
      {"{'a*', 'b'}", "xa", "xa", true},
      {"{'ab', '*b'}", "abb", "***", false},                // later words see the earlier stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " / " + c.text);
    apply(std::string("gdFilter = ") + c.words);
    auto r = g_get_string_permit(env(), Value(c.text));
    EXPECT_EQ(r.text, c.filtered);
    EXPECT_EQ(r.permitted, c.permitted);
  }
  // anything but a text: "" and permitted
  for (const Value& v : {Value(), Value(12), Value(true)}) {
    auto r = g_get_string_permit(env(), v);
    EXPECT_EQ(r.text, "");
    EXPECT_TRUE(r.permitted);
  }
  struct Stars {
    const char* word;
    int64_t stars;
  };
  for (Stars s : {Stars{"abcd", 4}, Stars{"坏蛋", 2}, Stars{"三个字", 3}, Stars{"é", 2}, Stars{"éa", 1},
                  Stars{"a坏b", 3}, Stars{"", 0}})
    EXPECT_EQ(star_count(s.word), s.stars) << s.word;
}

TEST_F(ClientTexts, RandomNamesAndTips) {
  apply("gdNames = {nameA = {'赵', '钱', '孙'}, nameB = {'大', '二'}, nameC = {'花', '草', '月'}}");
  struct Case {
    Value gender;
    std::vector<int64_t> draws;
    const char* name;
  };
  const Case cases[] = {{Value(1), {3, 2}, "孙二"},
                        {Value(2), {1, 3}, "赵月"},
                        {Value(0), {2, 1}, "钱花"},
                        {Value(), {2, 2}, "钱草"},
                        {Value("1"), {1, 1}, "赵花"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int64_t d : c.draws) client.random().script_ints({d});
    // the discarded real draw comes first: a scripted real is used up, the whole draws stay
    client.random().script_reals({0.99});
    EXPECT_EQ(cb_get_random_name(env(), client, c.gender), c.name);
  }
  // empty lists fall back without drawing
  apply("gdNames = {nameA = {}, nameB = {}}");
  client.random().script_ints({2});
  EXPECT_EQ(cb_get_random_name(env(), client, Value(1)), "李明");
  EXPECT_EQ(cb_get_random_name(env(), client, Value(2)), "李明");
  apply("gdNames = {nameA = {'周', '吴'}, nameC = {'兰'}}");
  EXPECT_EQ(cb_get_random_name(env(), client, Value(2)), "吴兰");  // the scripted 2 was still queued

  // tips: the fourteen shipped hints in markup, one of them drawn
  const Table& tips = test::global_table(env(), "gdRandomTips");
  ASSERT_EQ(tips.length(), 14);
  for (int64_t i = 1; i <= 14; ++i) {
    const std::string tip(tips.get(i).string_or(""));
    EXPECT_TRUE(tip.starts_with("[") && tip.ends_with("]")) << tip;
  }
  client.random().script_ints({5});
  EXPECT_EQ(g_get_random_tips(env(), client), tips.get(5).string_or("?"));
  apply("gdRandomTips = {}");
  EXPECT_EQ(g_get_random_tips(env(), client), "");
}

TEST_F(ClientTexts, DefaultSettings) {
  namespace store = game_module_fun;
  auto players = [&] { return store::get_data(client.layer(), Value("userData"), Value("data_depend_pid")); };
  const Table& defaults = test::global_table(env(), "gdgameinit_data");
  ASSERT_EQ(defaults.size(), 58u);
  EXPECT_EQ(defaults.get("already_enter_game"), Value(1));
  EXPECT_EQ(defaults.get("hide_wing"), Value(0));
  EXPECT_EQ(defaults.get("pickitem_55__on"), Value(1));
  struct Rule {
    int rule;
    int64_t v[4];
  };
  for (Rule r : {Rule{0, {0, 0, 0, 0}}, Rule{101, {1, 17, 70, 39003}}, Rule{102, {1, 1, 60, 39009}},
                 Rule{103, {0, 1, 20, 30021}}, Rule{121, {1, 24, 70, 39007}}, Rule{122, {1, 1, 60, 39009}},
                 Rule{140, {1, 1, 10, 30017}}, Rule{201, {1, 10, 70, 301}}})
    for (int i = 0; i < 4; ++i) {
      const std::string key = "update_functor_" + std::to_string(r.rule) + "_" + std::to_string(i + 1);
      EXPECT_EQ(defaults.get(std::string_view(key)), Value(r.v[i])) << key;
    }

  // a first call: the new record is kept under the player id
  g_init_default_setting(client.layer(), Value(1001));
  ASSERT_TRUE(players().is_table());
  const Value first = players().as_table().get(1001);
  ASSERT_TRUE(first.is_table());
  EXPECT_TRUE(deep_equal(first, Value(env().table("gdgameinit_data"))));
  EXPECT_NE(first.table_ptr(), env().table("gdgameinit_data").get());  // a copy, not the defaults

  // a second call resets only the listed fields; a numeric text is the same player
  first.as_table().set("hide_wing", Value(1));
  first.as_table().set("own_field", Value("kept"));
  g_init_default_setting(client.layer(), Value("1001"));
  const Table& again = players().as_table().get(1001).as_table();
  EXPECT_EQ(&again, first.table_ptr());
  EXPECT_EQ(again.get("hide_wing"), Value(0));
  EXPECT_EQ(again.get("own_field"), Value("kept"));
  EXPECT_EQ(players().as_table().size(), 1u);

  // ids that are not whole numbers change nothing
  for (const Value& id : {Value(), Value(1.5), Value("abc"), Value("1002.5"), Value(""), Value(true)})
    g_init_default_setting(client.layer(), id);
  EXPECT_EQ(players().as_table().size(), 1u);
  EXPECT_TRUE(client.error_lines().empty());

  // a player's record or the sub-module that is not a table is not replaced
  players().as_table().set(7, Value("x"));
  g_init_default_setting(client.layer(), Value(7));
  EXPECT_EQ(players().as_table().get(7), Value("x"));
  store::set_data(client.layer(), Value("userData"), Value("data_depend_pid"), Value(3));
  g_init_default_setting(client.layer(), Value(1001));
  EXPECT_EQ(players(), Value(3));
  EXPECT_EQ(client.error_lines(),
            (std::vector<std::string>{"g_init_default_setting: userData.data_depend_pid[7] is not a table",
                                      "g_init_default_setting: userData.data_depend_pid is not a table"}));
}

TEST_F(ClientTexts, ScriptTablesAreAssignedAfreshOnReload) {
  for (const char* global : {"gdFilter", "gdNames", "gdRandomTips", "gdgameinit_data", "plists", "plistData",
                             "gdSoundData", "tasktips", "pet_data_fun", "itemSpecialMerged"}) {
    SCOPED_TRACE(global);
    TableRef before = env().table(global);
    ASSERT_TRUE(before);
    before->set("planted", Value(1));
  }
  reload_client_data(client.layer());
  for (const char* global : {"gdFilter", "gdNames", "gdRandomTips", "gdgameinit_data", "plists", "plistData",
                             "gdSoundData", "tasktips", "pet_data_fun", "itemSpecialMerged"})
    EXPECT_FALSE(env().table(global)->has("planted")) << global;
}

}  // namespace
}  // namespace rpg::client
