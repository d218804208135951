// The stand-in server following the item hooks' protocol with entries registered in the server
// layer: what a use removes and whether onUsed runs, the wear check and the wear hooks' order,
// and the exp jades a player carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg {
namespace {

using sim::JournalEntry;

constexpr server::ItemSid kPack = 30001;
constexpr server::ItemSid kJade = 30036;
constexpr server::ItemSid kJade2 = 30037;
constexpr server::ItemSid kPick = 70167;   // worn as a weapon (position -1)
constexpr server::ItemSid kPick2 = 70168;  // also a weapon

// The server layer over the project's content, two jade records of our own, and a player of
// level 40 (whom the gains below do not level up).
struct ItemFixture {
  ItemFixture() : layer(server, RPG_TEST_CONTENT), p(start()) {}
  sim::SimEntity& start() {
    layer.load();
    run_text("gdItems[30036] = {name = \"jade\", cate = 3}\ngdItems[30037] = {name = \"jade\", cate = 3}\n",
             "fixture", layer.env());
    return server.add_player({.level = 40});
  }
  server::ItemHooks& entry(server::ItemSid sid) { return layer.hooks().gdItemExtension.add(sid); }
  size_t refusals() const { return server.journal().of(JournalEntry::Kind::Refusal).size(); }

  sim::Server server;
  server::ServerLayer layer;
  sim::SimEntity& p;
  std::vector<std::string> calls;
};

// One use of a pack of 10 units in one cell, for a fresh player per case.
TEST(ServerItemUse, UseProtocol) {
  struct Case {
    const char* name;
    std::optional<Error> answer;  // nothing: the hook answers nothing
    bool with_onUsed;                          // onUsed removes 7 units of its own id
    int64_t count;
    int64_t left;
    bool onUsed_ran;
    Error told;
  };
  const Error full = Error::Item_BagisFull;
  const Error bowl = Error::bowlnoneedrmv;
  const Case cases[] = {
      {"no answer, no onUsed: the unit goes", std::nullopt, false, 1, 9, false, Error::Success},
      {"Success, no onUsed: the unit goes", Error::Success, false, 1, 9, false, Error::Success},
      {"more than one unit of an item other than a currency item", Error::Success, false, 3, 10, false,
       Error::InvalidParam},
      {"Success with onUsed: only what onUsed removes", Error::Success, true, 1, 3, true, Error::Success},
      {"no answer with onUsed", std::nullopt, true, 1, 3, true, Error::Success},
      {"bowlnoneedrmv: the item stays", bowl, true, 1, 10, false, Error::Success},
      {"bowlnoneedrmv without onUsed", bowl, false, 1, 10, false, Error::Success},
      {"a refusal removes nothing", full, true, 1, 10, false, full},
      {"a refusal without onUsed", full, false, 1, 10, false, full},
  };
  ItemFixture f;
  for (const Case& c : cases) {
    sim::SimEntity& p = f.server.add_player({.level = 40});
    const size_t refused_before = f.refusals();
    ASSERT_EQ(p.addItem(kPack, 10), Error::Success);
    const server::ItemIid iid = p.getItemLastAdd()->getIID();
    server::ItemHooks& e = f.entry(kPack);
    e.onUse = [&](server::Entity&, double, int64_t) {
      return c.answer ? server::HookResult(*c.answer) : server::HookResult();
    };
    bool ran = false;
    if (c.with_onUsed) {
      e.onUsed = [&](server::Entity& who, server::ItemInstance& item) {
        ran = true;
        EXPECT_EQ(item.getIID(), iid) << c.name;
        EXPECT_EQ(who.getItemCount(kPack), 10) << c.name;  // still in the bag
        who.rmvItem(kPack, 7);
        return server::HookResult(Error::Success);
      };
    }
    EXPECT_EQ(f.server.input().client_use_item(p, iid, 0, c.count), c.told) << c.name;
    EXPECT_EQ(p.getItemCount(kPack), c.left) << c.name;
    EXPECT_EQ(ran, c.onUsed_ran) << c.name;
    EXPECT_EQ(f.refusals() - refused_before, c.told == Error::Success ? 0u : 1u) << c.name;
  }
}

// A stack of a currency item kept in the bag (the one kind of item a use may take several units of).
TEST(ServerItemUse, RidAndCountReachTheHookAndTheLastUnitEmptiesTheCell) {
  constexpr server::ItemSid kMoneyItem = 2;
  ItemFixture f;
  const server::ItemIid iid = f.p.keep_in_bag(kMoneyItem, 2)->getIID();
  f.entry(kMoneyItem).onUse = [&](server::Entity&, double rid, int64_t count) {
    f.calls.push_back(number_to_text(rid) + " x" + std::to_string(count));
    return server::HookResult();
  };
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid, 40011, 2), Error::Success);
  EXPECT_EQ(f.calls, std::vector<std::string>{"40011 x2"});
  EXPECT_EQ(f.p.getItemCount(kMoneyItem), 0);
  EXPECT_EQ(f.p.bag_item(iid), nullptr);
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid), Error::InvalidItem);
}

TEST(ServerItemUse, PutonRefusalKeepsThePieceOff) {
  ItemFixture f;
  f.p.addItem(kPick, 1);
  const server::ItemIid iid = f.p.getItemLastAdd()->getIID();
  Error check = Error::Item_NoMatchGender;
  server::ItemHooks& e = f.entry(kPick);
  e.onPuton = [&](server::Entity&, double, int64_t) { return server::HookResult(check); };
  e.onPutOn = [&](server::Entity&, double, int64_t) {
    f.calls.push_back("onPutOn");
    return server::HookResult();
  };
  EXPECT_EQ(f.server.input().client_put_on(f.p, iid), check);
  EXPECT_EQ(f.p.getItemByPosition(-1), nullptr);
  EXPECT_NE(f.p.bag_item(iid), nullptr);
  EXPECT_TRUE(f.calls.empty());
  ASSERT_EQ(f.refusals(), 1u);
  EXPECT_EQ(f.server.journal().of(JournalEntry::Kind::Refusal)[0].data[0], Value(value_of(check)));

  check = Error::Success;
  EXPECT_EQ(f.server.input().client_put_on(f.p, iid), Error::Success);
  ASSERT_NE(f.p.getItemByPosition(-1), nullptr);
  EXPECT_EQ(f.p.getItemByPosition(-1)->getIID(), iid);
  EXPECT_EQ(f.p.bag_item(iid), nullptr);
  EXPECT_EQ(f.calls, std::vector<std::string>{"onPutOn"});
}

// Put-on, a swap at the same position, take-off and a worn piece removed outright: each attach
// is matched by one detach, and the skill the pieces grant while worn comes and goes with them.
TEST(ServerItemUse, WearHooksRunInOrder) {
  ItemFixture f;
  for (server::ItemSid sid : {kPick, kPick2}) {
    const std::string n = std::to_string(sid);
    server::ItemHooks& e = f.entry(sid);
    e.onPutOn = [&f, n, sid](server::Entity& who, double, int64_t) {
      f.calls.push_back("on " + n);
      return server::HookResult(who.addSkill(sid));
    };
    e.onPutOff = [&f, n, sid](server::Entity& who, double, int64_t) {
      f.calls.push_back("off " + n);
      return server::HookResult(who.rmvSkill(sid));
    };
    e.onAttach = [&f, n](server::Entity&) {
      f.calls.push_back("attach " + n);
      return server::HookResult();
    };
    e.onDetach = [&f, n, sid](server::Entity& who) {
      f.calls.push_back("detach " + n);
      who.rmvSkill(sid);  // as the skill equipment does
      return server::HookResult();
    };
  }
  f.p.addItem(kPick, 1);
  const server::ItemIid first = f.p.getItemLastAdd()->getIID();
  f.p.addItem(kPick2, 1);
  const server::ItemIid second = f.p.getItemLastAdd()->getIID();

  EXPECT_EQ(f.server.input().client_put_on(f.p, first), Error::Success);
  EXPECT_EQ(f.server.input().client_put_on(f.p, second), Error::Success);  // the first comes off
  EXPECT_NE(f.p.bag_item(first), nullptr);
  EXPECT_EQ(f.p.skills(), (std::set<int32_t>{kPick2}));
  EXPECT_EQ(f.server.input().client_take_off(f.p, -1), Error::Success);
  EXPECT_EQ(f.p.skills(), std::set<int32_t>{});
  EXPECT_EQ(f.server.input().client_take_off(f.p, -1), Error::PlayerHasNotEquipThisItem);
  EXPECT_EQ(f.server.input().client_put_on(f.p, first), Error::Success);
  f.p.rmvItemExactly(first, 1);  // fused away while worn: no put-off, only the detach
  EXPECT_EQ(f.p.skills(), std::set<int32_t>{});
  EXPECT_EQ(f.refusals(), 1u);  // the take-off of an empty position only
  const std::vector<std::string> expected = {
      "on 70167",  "attach 70167", "off 70167", "detach 70167", "on 70168", "attach 70168",
      "off 70168", "detach 70168", "on 70167",  "attach 70167", "detach 70167"};
  EXPECT_EQ(f.calls, expected);
}

TEST(ServerItemUse, WearRefusals) {
  ItemFixture f;
  f.p.addItem(kPack, 1);
  EXPECT_EQ(f.server.input().client_put_on(f.p, f.p.getItemLastAdd()->getIID()), Error::NotEquip);
  EXPECT_EQ(f.server.input().client_put_on(f.p, 424242), Error::InvalidItem);
  f.p.addItem(kPick, 1);
  const server::ItemIid iid = f.p.getItemLastAdd()->getIID();
  ASSERT_EQ(f.server.input().client_put_on(f.p, iid), Error::Success);
  f.p.set_bag_cells(1);  // the one cell holds the pack
  EXPECT_EQ(f.server.input().client_take_off(f.p, -1), Error::Item_BagisFull);
  EXPECT_NE(f.p.getItemByPosition(-1), nullptr);
}

// A jade that stores up to 100 at rate 1 and answers the overflow.
void add_jade_hooks(ItemFixture& f, server::ItemSid sid) {
  server::ItemHooks& e = f.entry(sid);
  e.onAddExp = [](server::ItemInstance& item, double exp) {
    const server::PropId store = value_of(ItemProp::Item_ExpStore);
    const double t = item.getProps(store) + exp;
    item.setProps(store, std::min(t, 100.0));
    return t > 100 ? t - 100 : 0.0;
  };
  e.onUse = [&f](server::Entity& who, double rid, int64_t) {
    f.calls.push_back("release " + number_to_text(rid));
    who.addExp(rid, value_of(Opcode::Op_Item_UseExpJade));
    return server::HookResult();
  };
}

TEST(ServerItemUse, CarriedJadesFillInBagOrderAndReleaseTheirStore) {
  ItemFixture f;
  add_jade_hooks(f, kJade);
  add_jade_hooks(f, kJade2);
  f.p.addItem(kJade, 1);
  sim::SimItem* first = f.p.bag_item(f.p.getItemLastAdd()->getIID());
  f.p.addItem(kJade2, 1);
  sim::SimItem* second = f.p.bag_item(f.p.getItemLastAdd()->getIID());
  const server::PropId store = value_of(ItemProp::Item_ExpStore);

  f.p.addExp(70);
  f.p.addExp(45);  // 30 fit the first jade, the other 15 go to the second
  EXPECT_EQ(first->getProps(store), 100);
  EXPECT_EQ(second->getProps(store), 15);
  EXPECT_EQ(first->props().saved(store), 100.0);
  EXPECT_EQ(second->props().synced(store), 15.0);
  EXPECT_EQ(f.p.getExp(), 115);  // the player's own gain is whole

  // The release passes the stored experience, not the client's number; what it pays out does
  // not fill the other jade.
  const server::ItemIid iid = first->getIID();
  EXPECT_EQ(f.server.input().client_use_item(f.p, iid, 999999, 1), Error::Success);
  EXPECT_EQ(f.calls, std::vector<std::string>{"release 100"});
  EXPECT_EQ(f.p.bag_item(iid), nullptr);
  EXPECT_EQ(second->getProps(store), 15);
  EXPECT_EQ(f.p.getExp(), 215);
}

}  // namespace
}  // namespace rpg
