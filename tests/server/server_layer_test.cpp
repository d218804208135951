// The server layer's load on the stand-in server, its id locks and the host's dispatch into its
// hook tables.
#include "server/hooks/server_layer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "defs/ids.h"
#include "sim/server.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using server::call;
using server::has_hook;
using server::npc_entry_shown;

// A player of that level.
sim::PlayerSpec at_level(int32_t level) {
  sim::PlayerSpec spec;
  spec.level = level;
  return spec;
}

TEST(ServerLayer, LoadsInItsFixedOrder) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  std::vector<std::string> loaded;
  layer.load([&](std::string_view path) { loaded.emplace_back(path); });

  const std::vector<std::string> expected = {
      "data/definition", "data/script_definition", "data/opcode_definition", "data/area_checker",
      "data/event_data", "data/item_data", "data/item_data_ex", "data/gene_data", "data/skill_data",
      "data/loot_data", "data/monster_data", "data/npc_data", "data/quest_data", "data/quest_data_ex",
      "data/maps_data", "data/shops_data", "data/pet_data", "data/attribute_data", "data/guild_data",
      "data/honor_data", "data/emigrated_data", "data/global_game_data", "data/sprider_data",
      "data/activitygift_data", "data/giftpacks_data", "data/monstermap_data", "data/rewardex_data",
      "data/vip_data", "data/headtitile_data", "data/bag_data", "data/cd_data", "data/faction_data",
      "data/chat_data", "data/role_data", "data/level_data", "data/soul_data",
      "data/exchangelist_data", "data/dog_data", "data/dogex_data", "data/maps_block",
      "data/maps_empty", "data/skill_extension_data", "data/gene_extension_data",
      "data/func_data_extension", "data/emigrated_extension_data", "data/item_extension_data",
      "data/npc_extension_data", "data/map_extension_data", "data/event_extension_data",
      "data/monster_extension_data", "data/entitysex_extension_data",
      "data/headtitle_extension_data"};
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(layer.loader().loaded_count(), expected.size());
  EXPECT_TRUE(server.error_lines().empty());

  // The server's own tables are there; a second load runs nothing again.
  EXPECT_TRUE(layer.env().table("gdChatRules"));
  EXPECT_TRUE(layer.env().table("gdBagslot"));
  loaded.clear();
  layer.load([&](std::string_view path) { loaded.emplace_back(path); });
  EXPECT_TRUE(loaded.empty());
}

// A copy of the content folder in which one module's file is broken or missing.
class BrokenContent {
 public:
  BrokenContent() : root_(fs::temp_directory_path() / ("rpg-server-layer-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::copy(RPG_TEST_CONTENT, root_, fs::copy_options::recursive);
  }
  ~BrokenContent() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }
  void write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / (path + ".lua"), std::ios::binary | std::ios::trunc) << text;
  }
  void remove(const std::string& path) { fs::remove(root_ / (path + ".lua")); }

 private:
  fs::path root_;
};

TEST(ServerLayer, FailingModuleStopsTheLoad) {
  struct Case {
    bool missing;
    const char* reason_part;
  };
  for (const Case c : {Case{false, "monster_data.lua:2:"}, Case{true, "module not found"}}) {
    BrokenContent content;
    if (c.missing) content.remove("data/monster_data");
    else content.write("data/monster_data", "gdMonsters = {}\ngdMonsters[1] = = 2\n");

    sim::Server server;
    server::ServerLayer layer(server, content.root());
    std::vector<std::string> loaded;
    try {
      layer.load([&](std::string_view path) { loaded.emplace_back(path); });
      ADD_FAILURE() << "the load went through";
    } catch (const ModuleError& e) {
      EXPECT_EQ(e.path(), "data/monster_data");
      EXPECT_NE(e.reason().find(c.reason_part), std::string::npos) << e.reason();
    }
    // The modules before it stay loaded; nothing after it ran.
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "data/loot_data");
    EXPECT_TRUE(layer.loader().is_loaded("data/item_data"));
    EXPECT_FALSE(layer.loader().is_loaded("data/monster_data"));
    EXPECT_FALSE(layer.loader().is_loaded("data/npc_data"));
  }
}

// On the server `Error` and `Opcode` are strict once the definitions are loaded: an absent name
// prints and calls `index_forbidden`, and nothing can be added.
TEST(ServerLayer, ErrorAndOpcodeAreLocked) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  TableRef error = layer.env().table("Error");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->get("goldbowltodayhasget"), Value(11012));
  EXPECT_EQ(error->get("Success"), Value(0));
  EXPECT_EQ(server.index_forbidden_calls(), 0);

  EXPECT_TRUE(error->get("goldbowltodayhasgot").is_nil());
  EXPECT_EQ(server.index_forbidden_calls(), 1);
  error->set("brandNewCode", Value(12345));
  EXPECT_FALSE(error->has("brandNewCode"));
  EXPECT_EQ(server.index_forbidden_calls(), 2);
  std::vector<std::string> expected = {"###try to access index: \tgoldbowltodayhasgot",
                                       "###try to add new index: \tbrandNewCode"};
  EXPECT_EQ(server.output_lines(), expected);

  TableRef opcode = layer.env().table("Opcode");
  ASSERT_TRUE(opcode);
  EXPECT_EQ(opcode->get("KV_gift"), Value(10160));
  EXPECT_TRUE(opcode->get("op_nothing").is_nil());
  EXPECT_EQ(server.index_forbidden_calls(), 3);
}

// The host's hook calls reach the layer's tables: an entry shared by several maps answers for
// each, timers by id, and an absent entry or hook is no behaviour.
TEST(ServerLayer, HostCallsReachTheHookTables) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  auto& hooks = layer.hooks();

  std::vector<std::string> calls;
  auto shared = std::make_shared<server::MapHooks>();
  shared->onTimerEvent[1] = [&](server::Scene& scene) {
    calls.push_back(std::to_string(scene.getStaticID()) + ": timer 1");
    return server::HookResult();
  };
  hooks.gdMapExtension.set({2, 3}, shared);
  server.open_map(2).addTimerEvent(1, 1000);
  server.open_map(3).addTimerEvent(1, 2000);
  server.open_map(3).addTimerEvent(2, 500);  // no hook under timer 2
  server.open_map(4).addTimerEvent(1, 500);  // no entry for map 4
  server.advance(2000);
  EXPECT_EQ(calls, (std::vector<std::string>{"2: timer 1", "3: timer 1"}));

  // A skill's entry stands under its id, else under its record's `script`.
  std::vector<std::string> skills;
  hooks.gdSkillExtension.add("zsBase").onAttach = [&](server::Entity&, const Table& record) {
    skills.push_back(to_display(record.get("id")) + " by zsBase");
    return server::HookResult();
  };
  hooks.gdSkillExtension.add(102).onAttach = [&](server::Entity&, const Table&) {
    skills.push_back("own 102");
    return server::HookResult();
  };
  sim::SimEntity& player = server.add_player(at_level(20));
  player.addSkill(101);
  player.addSkill(102);
  player.addSkill(999999);  // no record: nothing
  EXPECT_EQ(skills, (std::vector<std::string>{"101 by zsBase", "own 102"}));
}

// Item calls through the tables the host holds find the entry by item id and pass the hook's
// answer on as it is; the host sees which hooks an entry has and follows the use protocol itself.
TEST(ServerLayer, ItemCallsReachTheirEntry) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  sim::SimEntity& player = server.add_player(at_level(20));
  sim::SimItem& jade = player.store(39998, 1);

  const server::HookTables& host = *server.hook_tables();
  const auto& items = host.gdItemExtension;
  EXPECT_FALSE(has_hook(items, 39998, &server::ItemHooks::onUse));
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onUse, player, 5.0, 1), Error::Success);
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onAddExp, jade, 10.0), std::nullopt);

  std::vector<std::string> calls;
  auto& entry = layer.hooks().gdItemExtension.add(39998);
  entry.onUse = [&](server::Entity&, double rid, int64_t count) {
    calls.push_back("onUse " + number_to_text(rid) + " " + std::to_string(count));
    return server::HookResult(Error::bowlnoneedrmv);
  };
  entry.onAddExp = [&](server::ItemInstance& item, double exp) {
    calls.push_back("onAddExp " + std::to_string(item.getSID()));
    return exp / 2;
  };
  entry.onPuton = [&](server::Entity&, double, int64_t) { return server::HookResult(); };
  EXPECT_TRUE(has_hook(items, 39998, &server::ItemHooks::onUse));
  EXPECT_TRUE(has_hook(items, 39998, &server::ItemHooks::onAddExp));
  EXPECT_FALSE(has_hook(items, 39998, &server::ItemHooks::onUsed));
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onUse, player, 2.5, 3), Error::bowlnoneedrmv);
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onAddExp, jade, 10.0), 5.0);
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onPuton, player, 0.0, 1), Error::Success);  // answered nothing
  EXPECT_EQ(call(items, 39998, &server::ItemHooks::onPutOn, player, 0.0, 1), Error::Success);  // no such hook
  EXPECT_EQ(calls, (std::vector<std::string>{"onUse 2.5 3", "onAddExp 39998"}));
}

// NPC calls: the handler under the page id and entry number (one table shared by two pages),
// onClick by page, and visibility tests by NPC id that hide only on 0.
TEST(ServerLayer, NpcCallsReachTheirPageTables) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  sim::SimEntity& player = server.add_player(at_level(20));
  std::vector<std::string> calls;

  auto shared = std::make_shared<server::NPCHooks>();
  shared->handlers[2] = [&](server::Entity&) {
    calls.push_back("entry 2");
    return server::HookResult(Error::NotEnoughLevel);
  };
  shared->onClick = [&](server::Entity&) {
    calls.push_back("click");
    return server::HookResult();
  };
  layer.hooks().gdNPCExtension.set({1711, 1221}, shared);
  const server::HookTables& host = *server.hook_tables();
  const auto& pages = host.gdNPCExtension;
  EXPECT_EQ(call(pages, 1711, &server::NPCHooks::handlers, 2, player), Error::NotEnoughLevel);
  EXPECT_EQ(call(pages, 1221, &server::NPCHooks::handlers, 2, player), Error::NotEnoughLevel);
  EXPECT_EQ(call(pages, 1221, &server::NPCHooks::handlers, 3, player), Error::Success);  // no handler 3
  EXPECT_EQ(call(pages, 999, &server::NPCHooks::handlers, 2, player), Error::Success);   // no table
  EXPECT_EQ(call(pages, 1221, &server::NPCHooks::onClick, player), Error::Success);
  EXPECT_EQ(calls, (std::vector<std::string>{"entry 2", "entry 2", "click"}));

  int answer = 0;
  layer.hooks().gdNPCFuncShow.add(107).tests[1] = [&](server::Entity&) { return answer; };
  EXPECT_FALSE(npc_entry_shown(host.gdNPCFuncShow, 107, 1, player));
  answer = 1;
  EXPECT_TRUE(npc_entry_shown(host.gdNPCFuncShow, 107, 1, player));
  EXPECT_TRUE(npc_entry_shown(host.gdNPCFuncShow, 107, 2, player));
  EXPECT_TRUE(npc_entry_shown(host.gdNPCFuncShow, 108, 1, player));
}

}  // namespace
}  // namespace rpg
