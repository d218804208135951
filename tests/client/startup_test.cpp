/*
 * Checks a simulated client's start-up against name lists held here: which content modules run, in
 * what order, the log line for each, and the random seeding that follows. Most tests build a
 * client, call start(), then read back its log, its globals and its call counters; the reload
 * tests first keep table references and compare them afterwards to tell a re-run module from an
 * untouched one. Tests of damaged content work on a private copy of the content folder, changed
 * before the client starts. The last test also runs the layout files in a bare environment, so the
 * globals they define can be listed without anything else mixed in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "client/startup/startup.h"
#include "core/loader.h"
#include "sim/client.h"
#include "table/text.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;

// The start-up's contract, written out independently of the code under test.
const std::vector<std::string> kLayouts = {
    "layout", "layout_activity", "layout_chat", "layout_common", "layout_guide", "layout_guild",
    "layout_loading", "layout_login", "layout_main_ui", "layout_map", "layout_notification",
    "layout_social", "layout_task", "layout_team", "layout_vip", "layout_design", "layout_dance"};
// Order matters in this list: it is compared with the log line by line and with the client's
// data_list entry by entry, and the tests on broken content count positions in it.
const std::vector<std::string> kData = {
    "definition", "script_definition", "area_checker", "event_data", "item_data", "item_data_ex",
    "gene_data", "skill_data", "loot_data", "monster_data", "npc_data", "quest_data",
    "quest_data_ex", "maps_data", "shops_data", "pet_data", "tips_data", "attribute_data",
    "guild_data", "honor_data", "emigrated_data", "global_game_data", "sprider_data",
    "options_data", "bigcontent_data", "smallsecretary_data", "activitygift_data",
    "giftpacks_data", "monstermap_data", "effect_data", "random_tips", "rewardex_data",
    "rubish_data", "vip_data", "anim_order_data", "headtitile_data", "special_reborn_item",
    "copynotify_data", "mini_pkg_res_map", "combinedserver_data", "ActivityCfgVer", "video_data"};
const std::vector<std::string> kScripts = {
    "name_data", "plist_loader", "common_fun", "parse_prop", "npc_fun", "notification",
    "tasktips", "layer_data", "pet_data_fun", "game_module_fun", "guide_fun", "tip_fun",
    "event_listener", "layout_fun", "minimap", "activity_func", "chat_func", "sound_loader",
    "init_data", "filter_data", "func_data", "itemspecial_data", "__record"};

// Builds the whole expected log in running order: layouts, the two configuration lines if asked
// for, data, then scripts. With configuration that is 17 + 2 + 42 + 23 = 84 lines, without it 82.
// Layouts and scripts carry a suffix while data names stand bare, so "layout" is logged as
// "Success to load layout<layout>".
std::vector<std::string> expected_lines(const std::string& verb, bool with_config) {
  std::vector<std::string> out;
  for (const auto& n : kLayouts) out.push_back(verb + n + "<layout>");
  if (with_config) {
    out.push_back("Success to load game config data");
    out.push_back("Success to load anim images cnt data");
  }
  for (const auto& n : kData) out.push_back(verb + n);
  for (const auto& n : kScripts) out.push_back(verb + n + "<functions>");
  return out;
}

TEST(ClientStartup, LoadsEveryModuleInOrderWithItsLineThenSeeds) {
  sim::Client client;
  // The clock is fixed before start() because the seed is taken from it; line for line the log
  // does not depend on it.
  client.set_unix_time(1800000000);
  client.start();
  EXPECT_EQ(client.info_lines(), expected_lines("Success to load ", true));
  EXPECT_EQ(client.random().seed_count(), 1);
  EXPECT_EQ(client.random().last_seed(), 1800000000u);
  EXPECT_FALSE(client.env().get("gdServer").truthy());
  // A nil value would pass the truthiness check above as well; this one requires that the global
  // really is set to false.
  EXPECT_TRUE(client.env().get("gdServer").is_bool());
  EXPECT_TRUE(client.env().table("gdQuestLineBegin"));
  const Table& list = *client.env().table("data_list");
  // The length is asserted first so that a shorter list ends the test here instead of comparing
  // absent entries.
  ASSERT_EQ(list.length(), 42);
  // Script tables count from 1 and the vector from 0: "definition" is at kData[0] and list entry
  // 1, "video_data" at kData[41] and entry 42.
  for (size_t i = 0; i < kData.size(); ++i) EXPECT_EQ(list.get(static_cast<int64_t>(i + 1)).as_string(), kData[i]);
  // The streamed front() is evaluated only when the check fails, which means the list has a first
  // element by then.
  EXPECT_TRUE(client.output_lines().empty()) << client.output_lines().front();
  EXPECT_EQ(client.index_forbidden_calls(), 0);
}

// The log alone can't show whether modules ran again, since the second call writes the same lines
// as the first. The identity of the layout table shows it: a re-run would have put a different
// table under that name.
TEST(ClientStartup, SecondInitializeRunsNothingButLogsAndSeedsAgain) {
  sim::Client client;
  client.start();
  TableRef layout = client.env().table("layout");  // assigned afresh whenever its module runs
  client.clear_log();
  client::main_initialize(client.layer());
  EXPECT_EQ(client.info_lines(), expected_lines("Success to load ", true));
  EXPECT_EQ(client.env().table("layout"), layout);
  EXPECT_EQ(client.random().seed_count(), 2);
}

// References taken before the reload are compared with the globals after it. Equal means the
// module kept its table and filled it again; different means it assigned a new one. Both kinds
// occur on purpose, so code holding a reference across a reload has to know which kind it holds.
TEST(ClientStartup, ReloadKeepsGuardedTablesAndReplacesAssignedOnes) {
  sim::Client client;
  client.start();
  Env& env = client.env();
  TableRef chat = env.table("layout_chat"), layout = env.table("layout");
  TableRef store = env.table("gdhalvek"), funcs = env.table("gdFuncData");
  TableRef conf = env.table("gameconf"), frames = env.table("animframes");
  TableRef errors = env.table("Error"), scene_props = env.table("SceneProp");
  TableRef items = env.table("gdItems"), item_ids = env.table("ItemID");
  TableRef events = env.table("gdEventData");
  // The two marks written here and below separate the cases: "added" must vanish with its table,
  // "kept" must still be readable because the store's table stays.
  chat->set("added", Value(1));
  events->set(99999, TableRef::make());  // a record inserted at run time, as a patch does
  store->set("kept", Value(2));
  client.clear_log();
  client::reload_client_data(client.layer());
  // The reload uses its own verb and leaves out the two configuration lines, which matches
  // gameconf and animframes staying the same tables further down.
  EXPECT_EQ(client.info_lines(), expected_lines("Success to reload ", false));
  // a layout module assigns its whole table afresh: nothing written at run time survives
  EXPECT_NE(env.table("layout_chat"), chat);
  EXPECT_FALSE(env.table("layout_chat")->has("added"));
  EXPECT_EQ(env.table("gdhalvek"), store);
  EXPECT_EQ(store->get("kept").as_number(), 2);
  EXPECT_EQ(env.table("gdItems"), items);
  EXPECT_NE(env.table("ItemID"), item_ids);
  EXPECT_FALSE(env.table("gdEventData")->has(99999));  // holds only the module's rows again
  EXPECT_NE(env.table("layout"), layout);
  EXPECT_EQ(env.table("gdFuncData"), funcs);  // made once; its handlers are assigned again
  EXPECT_NE(env.table("Error"), errors);           // rebuilt by data/definition
  EXPECT_NE(env.table("SceneProp"), scene_props);  // a fresh base, locked again
  EXPECT_TRUE(env.table("SceneProp")->is_strict());
  EXPECT_EQ(env.table("gameconf"), conf);  // configuration is not run again
  EXPECT_EQ(env.table("animframes"), frames);
  // The one seeding is from start(); a reload must not restart the random sequence.
  EXPECT_EQ(client.random().seed_count(), 1);
  EXPECT_TRUE(client.output_lines().empty());
}

TEST(ClientStartup, ReloadScriptDataRunsOnePathAndIgnoresOtherValues) {
  sim::Client client;
  client.start();
  TableRef layout = client.env().table("layout");
  client.clear_log();
  // Nil, a number, a table and a boolean are not paths. Each has to return without throwing and
  // without running a module, which the unchanged layout table confirms.
  for (const Value& v : {Value(), Value(3), Value(TableRef::make()), Value(true)}) {
    client::reload_script_data(client.layer(), v);
  }
  EXPECT_EQ(client.env().table("layout"), layout);
  client::reload_script_data(client.layer(), Value("layout/layout"));
  // The module ran again and assigned a new table, so a text path does take effect where the other
  // values did not.
  EXPECT_NE(client.env().table("layout"), layout);
  EXPECT_TRUE(client.log().empty());  // no log line of its own
  // A text that names no loadable module is an error for the caller, unlike the values of other
  // types above, which are ignored.
  EXPECT_THROW(client::reload_script_data(client.layer(), Value("data-a/layout")), ModuleError);
}

// Gives each test its own writable copy of the content, so files can be deleted or overwritten
// without touching the shared folder. The process id and test name keep parallel runs apart.
class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rpg_startup_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would make the copy fail on files
    // that already exist.
    fs::remove_all(root_);
    fs::copy(RPG_TEST_CONTENT, root_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }
  // Replaces the file's whole content. Binary mode keeps the line ends as given, and the temporary
  // stream is closed at the end of the statement, before a client can read the file.
  void write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / path, std::ios::binary) << text;
  }
  fs::path root_;
};

TEST_F(BrokenContent, MissingModuleStopsTheStartUpThere) {
  fs::remove(root_ / "data/item_data.lua");
  sim::Client client(root_);
  try {
    client.start();
    FAIL() << "start-up went on without data/item_data";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.path(), "data/item_data");
    EXPECT_NE(e.reason().find("not found"), std::string::npos);
  }
  auto lines = client.info_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Success to load event_data");  // the lines before it stand
  // 17 layouts, 2 configuration lines and the 4 data modules ahead of item_data (definition,
  // script_definition, area_checker, event_data) make 23 lines.
  EXPECT_EQ(lines.size(), kLayouts.size() + 2 + 4);
  // Seeding comes after the last module, so a start-up that stops early never reaches it.
  EXPECT_EQ(client.random().seed_count(), 0);
}

TEST_F(BrokenContent, UnparsableModuleNamesFileLineAndColumnAndAppliesNothing) {
  write("data/random_tips.lua", "gdRandomTips = init_table_safely(gdRandomTips)\nStray = 1\ngdRandomTips[1] = {\n");
  sim::Client client(root_);
  try {
    client.start();
    FAIL() << "a malformed module was accepted";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.path(), "data/random_tips");
    EXPECT_NE(e.reason().find("random_tips.lua:4:1:"), std::string::npos) << e.reason();
  }
  // Stray is assigned before the broken statement. Its absence shows that the whole file is parsed
  // before any of it runs.
  EXPECT_FALSE(client.env().has("Stray"));
  EXPECT_FALSE(client.env().has("gdRandomTips"));
  EXPECT_EQ(client.info_lines().back(), "Success to load effect_data");
  EXPECT_FALSE(client.layer().loader().is_loaded("data/random_tips"));
}

TEST(ClientStartup, StrictTableAccessReachesIndexForbidden) {
  sim::Client client;
  client.start();
  const Table& scene = *client.env().table("SceneProp");
  // In the default mode a read of an unknown member still yields nil; the report goes to the
  // output and the counter. After the switch to Fail the same read throws.
  EXPECT_TRUE(scene.get("no_such_member").is_nil());
  EXPECT_EQ(client.output_lines().back(), "###try to access index: \tno_such_member");
  EXPECT_EQ(client.index_forbidden_calls(), 1);
  client.set_index_forbidden(sim::IndexForbidden::Fail);
  EXPECT_THROW(scene.get("no_such_member"), ScriptError);
}

// The globals the layout files define, each by name: the layout tables, and the dance game's two
// beat charts that the native client reads directly.
TEST(ClientStartup, LayoutFilesDefineTheLayoutTablesAndTheBeatCharts) {
  std::vector<std::string> want = kLayouts;
  // Adds the two charts to the 17 layout names. Both lists are sorted because directory order is
  // unspecified.
  want.insert(want.end(), {"dacneOption_code_E", "dacneOption_code_D"});
  std::sort(want.begin(), want.end());
  Env env;
  for (const auto& entry : fs::directory_iterator(fs::path(RPG_TEST_CONTENT) / "layout")) {
    run_text(read_file(entry.path()), entry.path().string(), env);
  }
  std::vector<std::string> got = env.names();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);

  sim::Client client;
  client.start();
  for (const auto& name : want) EXPECT_TRUE(client.env().table(name)) << name;
  struct Chart {
    const char* name;
    int64_t notes;
    int64_t probe;  // a note and its time and key
    double cdtime, cdkey;
  } charts[] = {{"dacneOption_code_E", 44, 9, 12688, 2}, {"dacneOption_code_D", 96, 21, 12476, 2}};
  // For each chart the declared count, the real length and one probed note must agree. For
  // dacneOption_code_E that is 44 notes, with note 9 at time 12688 on key 2.
  for (const Chart& c : charts) {
    TableRef chart = client.env().table(c.name);
    ASSERT_TRUE(chart) << c.name;
    const Table& stage = chart->get(1).as_table();
    EXPECT_EQ(stage.get("videoLength"), Value(46000)) << c.name;
    EXPECT_EQ(stage.get("opsize"), Value(static_cast<double>(c.notes))) << c.name;
    const Table& option = stage.get("option").as_table();
    ASSERT_EQ(option.length(), c.notes) << c.name;
    // Starting from 0, each note must be later than the one before, so equal times fail too. After
    // the loop this holds the last note's time, 43691, which lies within the videoLength of 46000.
    double last = 0;
    for (int64_t i = 1; i <= c.notes; ++i) {
      const double t = option.get(i).as_table().get("cdtime").as_number();
      EXPECT_GT(t, last) << c.name << " note " << i;
      last = t;
    }
    EXPECT_EQ(option.get(1).as_table().get("cdtime"), Value(4636)) << c.name;
    EXPECT_EQ(last, 43691) << c.name;
    EXPECT_EQ(option.get(c.probe).as_table().get("cdtime"), Value(c.cdtime)) << c.name;
    EXPECT_EQ(option.get(c.probe).as_table().get("cdkey"), Value(c.cdkey)) << c.name;
  }
}

}  // namespace
}  // namespace rpg
