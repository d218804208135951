// NPC pages on the stand-in server with handlers registered in the server layer: a menu choice
// reaches its handler only when the page, the entry, its type and its visibility allow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;

TEST(ServerNpc, MenuChoiceDispatchAndRefusals) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  sim::SimEntity& p = server.add_player();
  std::vector<std::string> calls;
  auto handler = [&](std::string name, Error answer) {
    return [&calls, name, answer](server::Entity&) {
      calls.push_back(name);
      return server::HookResult(answer);
    };
  };
  // Page 40 has type-4 entries 1 and 2; page 58 only entries that open other pages.
  server::NPCHooks& page40 = layer.hooks().gdNPCExtension.add(40);
  page40.handlers[1] = handler("40/1", Error::Success);
  page40.handlers[2] = handler("40/2", Error::NotEnoughLevel);
  layer.hooks().gdNPCExtension.add(58).handlers[1] = handler("58/1", Error::Success);
  int shown = 0;
  layer.hooks().gdNPCFuncShow.add(40).tests[2] = [&](server::Entity&) { return shown; };

  const Error bad = Error::InvalidParam;
  struct Case {
    int32_t page, numid;
    Error told;
    const char* ran;  // the handler that ran, "" for none
  };
  const Case cases[] = {
      {40, 1, Error::Success, "40/1"},
      {40, 2, bad, ""},       // its visibility test answers 0
      {40, 3, bad, ""},       // no such entry
      {58, 1, bad, ""},       // an entry the client answers itself
      {424242, 1, bad, ""},   // no such page
      {41, 1, Error::Success, ""},  // a page without a table: nothing happens
  };
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_EQ(server.input().client_npc_menu(p, c.page, c.numid), c.told) << c.page << "/" << c.numid;
    EXPECT_EQ(calls, c.ran[0] ? std::vector<std::string>{c.ran} : std::vector<std::string>{})
        << c.page << "/" << c.numid;
  }
  EXPECT_EQ(server.journal().of(JournalEntry::Kind::Refusal).size(), 4u);

  // Shown now: the handler's own refusal reaches the client.
  shown = 1;
  calls.clear();
  EXPECT_EQ(server.input().client_npc_menu(p, 40, 2), Error::NotEnoughLevel);
  EXPECT_EQ(calls, std::vector<std::string>{"40/2"});
  EXPECT_EQ(server.journal().of(JournalEntry::Kind::Refusal).back().data[0], Value(value_of(Error::NotEnoughLevel)));

  // An entry the page marks as not shown cannot be chosen.
  layer.env().table("gdNPC")->raw_get(Value(40)).as_table().raw_get(Value("nFunction")).as_table()
      .raw_get(Value(1)).as_table().set("show", Value(0));
  calls.clear();
  EXPECT_EQ(server.input().client_npc_menu(p, 40, 1), bad);
  EXPECT_TRUE(calls.empty());
}

// Opening a page runs its onClick and then sends the entries the client may show.
TEST(ServerNpc, OpeningAPageRunsItsOnClickAndSendsTheShownEntries) {
  sim::Server server;
  server::ServerLayer layer(server, RPG_TEST_CONTENT);
  layer.load();
  sim::SimEntity& p = server.add_player();
  Error answer = Error::Success;
  int clicks = 0;
  layer.hooks().gdNPCExtension.add(41).onClick = [&](server::Entity&) {
    ++clicks;
    return server::HookResult(answer);
  };
  layer.hooks().gdNPCFuncShow.add(41).tests[3] = [](server::Entity&) { return 0; };
  auto menus = [&] { return server.journal().of(JournalEntry::Kind::Sync); };

  EXPECT_EQ(server.input().client_open_npc_page(p, 41), Error::Success);
  ASSERT_EQ(menus().size(), 1u);
  EXPECT_EQ(menus()[0].op, "npc_menu");
  EXPECT_EQ(menus()[0].data, (std::vector<Value>{Value(1), Value(2), Value(4)}));
  EXPECT_EQ(server.input().client_open_npc_page(p, 39), Error::Success);  // no table, no menu
  EXPECT_TRUE(menus().back().data.empty());
  EXPECT_EQ(server.input().client_open_npc_page(p, 424242), Error::InvalidParam);
  answer = Error::EventInactive;
  EXPECT_EQ(server.input().client_open_npc_page(p, 41), answer);
  EXPECT_EQ(menus().size(), 2u);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace rpg
