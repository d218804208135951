// The event hand-off and the native side of the stand-in client, on a started sim::Client.
#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "sim/client.h"

namespace rpg {
namespace {

namespace gmf = client::game_module_fun;

// Runs client events through the hand-off and checks who hears of them and what the client
// records. The fixture starts a client and puts notification and tip handlers into its layer's
// store; both write to the shared list seen, so its order is the call order. Events enter in two
// ways: native_event, which reaches the handlers, and g_dispatcherEvent, which the client records
// in events(). The remaining tests cover losing and regaining the registration, and the client's
// native setters, notes and saved modules.
class HandOff : public ::testing::Test {
 protected:
  void SetUp() override {
    c.start();
    // Record which handler saw which event, in order.
    c.layer().store().notification = [this](client::ClientLayer&, const Value& n) {
      seen.push_back("notice " + to_display(n));
    };
    // Also records the source as it stands when tip runs, so a record rewritten by an earlier
    // handler shows up here.
    c.layer().store().tip = [this](client::ClientLayer& l, const Value& n) {
      seen.push_back("tip " + to_display(n) + " " +
                     to_display(client::event_record(l, n).source));
    };
  }
  client::ClientLayer& l() { return c.layer(); }
  sim::Client c{RPG_TEST_CONTENT};
  std::vector<std::string> seen;
};

TEST_F(HandOff, TheListenerCallsTheThreeHandlersInOrder) {
  // The fixture leaves guide unset, so tests that need it install their own.
  c.layer().store().guide = [this](client::ClientLayer&, const Value& n) {
    seen.push_back("guide " + to_display(n));
  };
  c.native_event("whatever", {.source = "Game"});
  EXPECT_EQ(seen, (std::vector<std::string>{"notice whatever", "guide whatever", "tip whatever Game"}));
}

TEST_F(HandOff, AHandlerRaisingTheSameEventRewritesTheRecordForLaterOnes) {
  c.layer().store().guide = [](client::ClientLayer& layer, const Value& n) {
    // The inner raise replaces the record while the hand-off is still under way: notification has
    // already run, and tip then reads "guide" as source instead of "Game".
    if (n == Value("ui_open"))
      client::g_dispatcherEvent(layer, "ui_open",
                                {.source = "guide", .target = "GameUI", .value_1 = "NewFunctionPanel"});
  };
  c.native_event("ui_open", {.source = "Game", .target = "GameUI", .value_1 = "BagPanel"});
  EXPECT_EQ(seen.back(), "tip ui_open guide");
  // Just the dispatched event is recorded, not the native one, so "BagPanel" appears neither here
  // nor among the open panels.
  ASSERT_EQ(c.events().size(), 1u);
  EXPECT_EQ(c.events()[0].fields.value_1, Value("NewFunctionPanel"));
  EXPECT_EQ(c.open_panels(), (std::set<std::string>{"NewFunctionPanel"}));
}

TEST_F(HandOff, AThrowingHandlerEndsTheHandOff) {
  c.layer().store().guide = [](client::ClientLayer&, const Value&) {
    throw std::runtime_error("guide failed");
  };
  // The exception passes out through native_event. The notice was written before guide threw, and
  // tip is not reached.
  EXPECT_THROW(c.native_event("ui_open"), std::runtime_error);
  EXPECT_EQ(seen, (std::vector<std::string>{"notice ui_open"}));
}

TEST_F(HandOff, DispatchedEventsKeepFieldsTheyDoNotGive) {
  // Positional fields: source, target, then value_1 to value_5. The second call gives none and so
  // repeats all seven.
  client::g_dispatcherEvent(l(), "lua_change", {"a", "b", 1, 2, 3, 4, 5});
  client::g_dispatcherEvent(l(), "lua_change");
  client::g_dispatcherEvent(l(), Value(), {.value_1 = false, .value_2 = 9});
  ASSERT_EQ(c.events().size(), 3u);
  const auto& f = c.events()[1].fields;
  EXPECT_EQ(c.events()[1].name, Value("lua_change"));
  EXPECT_EQ(f.source, Value("a"));
  EXPECT_EQ(f.target, Value("b"));
  EXPECT_EQ(f.value_5, Value(5));
  EXPECT_EQ(c.events()[2].name, Value("event"));
  // False does not count as a field left out: value_1 was 1 and becomes nil instead of staying 1,
  // while 9 replaces the 2 in value_2.
  EXPECT_EQ(c.events()[2].fields.value_1, Value());
  EXPECT_EQ(c.events()[2].fields.value_2, Value(9));
  // a copy at call time: a later write does not change what was recorded
  client::g_dispatcherEvent(l(), "lua_change", {.source = "later"});
  EXPECT_EQ(c.events()[1].fields.source, Value("a"));
  EXPECT_TRUE(seen.empty());  // the dispatcher never calls back into the layer
}

TEST_F(HandOff, SendReversesTheValues) {
  client::g_sendMessage(l(), "MsgGetOtherPlayerDataRequest", 123456);
  ASSERT_EQ(c.requests().size(), 1u);
  const auto& r = c.requests()[0];
  // With one argument given, 123456 must land in value_1 and the other four stay nil; an
  // unreversed order would leave it in value_5.
  for (const Value* v : {&r.value_5, &r.value_4, &r.value_3, &r.value_2}) EXPECT_TRUE(v->is_nil());
  EXPECT_EQ(r.value_1, Value(123456));
  EXPECT_EQ(r.request, Value("MsgGetOtherPlayerDataRequest"));
}

TEST_F(HandOff, ClearAllDropsEventsUntilBothModulesRunAgain) {
  gmf::set_data(l(), "hero", "pid", 7);
  gmf::clear_all(l());
  EXPECT_FALSE(c.env().has("gdhalvek"));
  c.native_event("msg_finish", {.value_1 = 204});
  // After the clear a write is dropped without an error, so the read below gives nil, not 7.
  gmf::set_data(l(), "hero", "pid", 7);
  EXPECT_EQ(gmf::get_data(l(), "hero", "pid"), Value());
  EXPECT_TRUE(seen.empty());

  // A loaded module does not run again on require alone, so it is forgotten first. Rerunning this
  // one does not bring back the listener's registration; event_listener has to run after it.
  c.layer().loader().forget("script/game_module_fun");
  c.layer().require("script/game_module_fun");
  c.native_event("msg_finish");
  EXPECT_TRUE(seen.empty());  // the slot is empty again
  c.layer().loader().forget("script/event_listener");
  c.layer().require("script/event_listener");
  c.native_event("msg_finish");
  EXPECT_EQ(seen.front(), "notice msg_finish");
  // running either module again keeps the registration and the contents
  gmf::set_data(l(), "hero", "pid", 8);
  c.layer().loader().forget("script/game_module_fun");
  c.layer().require("script/game_module_fun");
  c.native_event("again");
  EXPECT_EQ(gmf::get_data(l(), "hero", "pid"), Value(8));
  EXPECT_EQ(seen.back(), "tip again nil");
}

// Uses a bare client because the fixture's start would already register the listener. A handler in
// the store is not enough to be called.
TEST(HandOffBeforeTheListener, DropsTheEvent) {
  sim::Client c{RPG_TEST_CONTENT};
  c.layer().require("script/game_module_fun");
  bool called = false;
  c.layer().store().notification = [&](client::ClientLayer&, const Value&) { called = true; };
  c.native_event("msg_finish", {.value_1 = 1});
  EXPECT_FALSE(called);
}

TEST_F(HandOff, TheNativeSide) {
  c.set_hero("pid", 1001);
  c.set_scene("has_enter_scene", 1);
  EXPECT_EQ(gmf::get_data(l(), "hero", "pid"), Value(1001));
  EXPECT_EQ(gmf::get_data(l(), "scene", "has_enter_scene"), Value(1));

  c.set_item_instance(55, 20001);
  EXPECT_EQ(c.getItemSID(55), Value(20001));
  EXPECT_EQ(c.getItemSID(56), Value());
  // The id is matched with its type: the text "55" does not find the number 55.
  EXPECT_EQ(c.getItemSID("55"), Value());

  // An empty note is still recorded, but marked as not shown.
  c.addNote("", 1);
  c.addNote("hi", 2);
  ASSERT_EQ(c.notes().size(), 2u);
  EXPECT_FALSE(c.notes()[0].shown);
  EXPECT_TRUE(c.notes()[1].shown);
  c.setId("k");
  c.setIdEnd();
  ASSERT_EQ(c.setter_calls().size(), 2u);
  EXPECT_EQ(c.setter_calls()[1].name, "setIdEnd");

  // The process id in the folder name keeps test processes running at the same time apart.
  auto dir = std::filesystem::temp_directory_path() / ("rpg_client_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  gmf::set_sub_data(l(), "userData", "data_depend_pid", 1001, "already_enter_game", 1);
  ASSERT_TRUE(c.save_modules(dir, {"userData"}));
  sim::Client other{RPG_TEST_CONTENT};
  other.start();
  ASSERT_TRUE(other.restore_modules(dir, {"userData"}));
  EXPECT_EQ(gmf::get_sub_data(other.layer(), "userData", "data_depend_pid", 1001,
                              "already_enter_game"),
            Value(1));
  // Restoring a module that was not saved reports false.
  EXPECT_FALSE(other.restore_modules(dir, {"missing"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rpg
