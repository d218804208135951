// The NPC handlers' shared guards and the price helper on the stand-in with the real layer:
// prices tested first and charged only after the paid action succeeded, the guild-office check
// in its order, the entry window and bag room, and an entry that is not built.
#include <gtest/gtest.h>

#include <string>

#include "server/npc/npc_frame.h"
#include "sim/server.h"
#include "support/loaded_rules.h"

namespace rpg {
namespace {

using NpcChecks = test::LoadedRules;
using server::Price;

// Exercises the guards that NPC handlers share, calling them directly instead of through a menu.
// pay_after() tests the balance, runs the action it is given and charges only if that action
// succeeded. The other tests cover the guild-office, time-window and bag guards, then reload the
// rule modules into tables that already hold entries. Refusals are checked by what they leave
// behind as well as by their code: the ledger must not grow.
TEST_F(NpcChecks, PriceIsTestedFirstAndChargedOnlyAfterSuccess) {
  constexpr int64_t kPrice = 30;
  constexpr server::ItemSid kToken = 40051;
  struct Kind {
    Price::Kind kind;
    const char* ledger;  // the ledger's name of what is charged
    Error short_of;
  };
  const Kind kinds[] = {{Price::Kind::Gold, "gold", Error::NotEnoughGold},
                        {Price::Kind::Money, "money", Error::NotEnoughMoney},
                        {Price::Kind::Coupon, "coupon", Error::NotEnoughDiamond},
                        {Price::Kind::Honor, "honor", Error::NotEnoughHonor},
                        {Price::Kind::Item, "item", Error::NotEnoughItem}};
  struct Case {
    int64_t balance;
    Error action;  // what the paid action answers
    Error answer;  // kShort: the kind's shortage code
    bool charged;
  };
  // A marker inside the table only, replaced by the kind's own shortage code when the answer is
  // compared. It works because no row expects a real Error::Unknown.
  constexpr Error kShort = Error::Unknown;
  // One short of 30 must fail before the action runs. With 30 held, a failing action passes its
  // own code on and nothing is charged, and only a successful one costs the 30.
  const Case cases[] = {
      {kPrice - 1, Error::Success, kShort, false},
      {kPrice, Error::Scene_Not_Allow, Error::Scene_Not_Allow, false},
      {kPrice, Error::Success, Error::Success, true},
  };
  for (const Kind& k : kinds)
    for (const Case& c : cases) {
      sim::SimEntity& p = server.add_player();
      switch (k.kind) {
        case Price::Kind::Gold: p.set_gold(c.balance); break;
        case Price::Kind::Money: p.set_money(c.balance); break;
        case Price::Kind::Coupon: p.set_coupon(c.balance); break;
        case Price::Kind::Honor: p.set_honor(c.balance); break;
        case Price::Kind::Item: p.addItem(kToken, c.balance); break;
      }
      const size_t ledger = server.journal().ledger().size();
      const Price price{k.kind, kPrice, kToken, Opcode::InstanceCntAdd, 1001};
      bool ran = false;
      const Error answer = server::pay_after(p, price, [&] {
        ran = true;
        return c.action;
      });
      const std::string what = std::string(k.ledger) + " " + std::to_string(c.balance);
      EXPECT_EQ(answer, c.answer == kShort ? k.short_of : c.answer) << what;
      // The action must not run at all when the balance is short, because its effects could not be
      // taken back.
      EXPECT_EQ(ran, c.balance >= kPrice) << what;
      const auto& l = server.journal().ledger();
      ASSERT_EQ(l.size(), ledger + (c.charged ? 1 : 0)) << what;
      if (!c.charged) continue;
      EXPECT_EQ(l.back().what, k.ledger);
      EXPECT_EQ(l.back().delta, -kPrice) << what;
      // For items only the name and the amount are checked, and for coupons the reason too. The
      // detail 1001 is compared for gold, money and honor only.
      if (k.kind == Price::Kind::Item) continue;
      EXPECT_EQ(l.back().reason, value_of(Opcode::InstanceCntAdd)) << what;
      if (k.kind != Price::Kind::Coupon) {
        EXPECT_EQ(l.back().detail, 1001) << what;
      }
    }
}

TEST_F(NpcChecks, GuildOfficeInItsOrder) {
  const int32_t holder_key = value_of(WorldProp::city_master_guild);
  server.add_guild(7, "holders");
  server.add_guild(8, "others");
  server.setWorldDataX(holder_key, 7);
  const double master = value_of(GuildProp::post_master), second = value_of(GuildProp::post_second_master);
  struct Case {
    const char* what;
    server::GuildId guild;  // 0: none
    bool object;            // the guild object exists (the player really joined it)
    double post;
    bool second_too;
    Error answer;
  };
  // Each row fails one test while passing those it should meet earlier. The master of guild 8 is
  // told about the city, not his post. The last row has the right guild id and post but no guild
  // object, and gets the same answer as a player without a guild.
  const Case cases[] = {
      {"no guild", 0, false, master, true, Error::err_guild_noguild},
      {"guild not holding the city", 8, true, master, true, Error::err_guild_NotCityMasterGuild},
      {"a member", 7, true, 0, true, Error::err_guild_NotMaster},
      {"second master where only the master may", 7, true, second, false, Error::err_guild_NotMaster},
      {"second master where both may", 7, true, second, true, Error::Success},
      {"master", 7, true, master, false, Error::Success},
      {"master of a guild object gone", 7, false, master, false, Error::err_guild_noguild},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = server.add_player();
    // Joining gives the player a real guild object, while writing the id alone imitates a guild
    // that is gone.
    if (c.object) server.join_guild(p, *server.guild(c.guild));
    else p.setProps(value_of(EntityProp::attr_guild_id), static_cast<double>(c.guild));
    // Written after either path, so that the row's post is the one the guard sees.
    p.setProps(value_of(EntityProp::attr_guild_post), c.post);
    EXPECT_EQ(server::guard_guild_office(layer, p, c.second_too), c.answer) << c.what;
  }
}

TEST_F(NpcChecks, EntryWindowBagRoomAndEntriesNotBuilt) {
  const server::EventId event = eid("zszb");
  // The event began exactly 600 seconds ago. The limit itself is still inside the window, and one
  // more second closes it.
  server.Event().setEventDataX(event, static_cast<double>(server.unix_time() - 600));
  EXPECT_EQ(server::guard_entry_window(layer, event, 600), Error::Success);
  server.advance(1000);
  EXPECT_EQ(server::guard_entry_window(layer, event, 600), Error::EntranceClosed);

  sim::SimEntity& p = server.add_player({.bag_cells = 2});
  EXPECT_EQ(server::guard_bag(p, 2), Error::Success);
  // One item takes one of the two cells, so a request for two free cells now fails.
  p.addItem(40051, 1);
  EXPECT_EQ(server::guard_bag(p, 2), Error::Item_BagisFull);

  const size_t journal = server.journal().added(), ledger = server.journal().ledger().size();
  EXPECT_EQ(server::not_built(p).code(), Error::NotImplemented);
  EXPECT_EQ(server.journal().added(), journal);
  EXPECT_EQ(server.journal().ledger().size(), ledger);
}

// Loading the rule modules again registers again into the same tables: entries other modules
// put there stay, the rules' own entries are assigned anew and act once, shared entries stay
// shared.
TEST_F(NpcChecks, RuleModulesLoadAgainInPlace) {
  auto& hooks = layer.hooks();
  // An id with entries put in by the test itself, which a reload must leave in place in all three
  // tables.
  hooks.gdNPCExtension.add(99001).handlers[1] = [](server::Entity&) -> server::HookResult { return Error::AlreadyGet; };
  hooks.gdNPCFuncShow.add(99001).tests[1] = [](server::Entity&) { return 0; };
  hooks.gdEventExtension.add(99001).onStart = [](server::EventId, const Table&) { return true; };
  for (const char* module : {"data/npc_extension_data", "data/map_extension_data", "data/event_extension_data"})
    layer.loader().reload(module, layer);
  EXPECT_TRUE(hooks.gdNPCExtension.find(99001));
  EXPECT_TRUE(hooks.gdNPCFuncShow.find(99001));
  EXPECT_TRUE(hooks.gdEventExtension.find(99001));
  // Both map ids must still lead to the same entry after the reload, not to two separate copies.
  EXPECT_EQ(hooks.gdMapExtension.find(1002), hooks.gdMapExtension.find(1003));

  sim::SimEntity& p = server.add_player({.level = 80});
  EXPECT_EQ(server.input().client_npc_menu(p, 1261, 1), Error::Success);
  // A handler registered twice would count this call twice and leave 2 here. The event's start
  // below is checked in the same way.
  EXPECT_EQ(p.getEventDataX(eid("yyxg")), 1);
  server.start_event(eid("czmb"), server.unix_time() + 60);
  EXPECT_EQ(server.Event().getEventDataX(eid("czmb")), 1);
}

}  // namespace
}  // namespace rpg
