#include "server/api/hook_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/record.h"
#include "server/api/hook_tables.h"
#include "sim/server.h"
#include "table/change_log.h"

namespace rpg::server {
namespace {

// An entry of plain arguments, so that dispatch is seen without a server.
struct Probe {
  std::function<HookResult(int)> onHit;
  std::function<double(double)> onScale;
  HookMap<std::function<HookResult(int)>> onTimerEvent;
  std::function<bool(int)> onTest;
  HookMap<std::function<int(int)>> tests;
};

TEST(HookTable, SharedEntryAndReplacement) {
  HookTable<Probe> table;
  int calls = 0;
  auto shared = std::make_shared<Probe>();
  shared->onHit = [&](int) {
    ++calls;
    return HookResult(Error::Item_BagisFull);
  };
  table.set({280, 281, 282}, shared);
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.find(280), table.find(282));
  EXPECT_EQ(call(table, 281, &Probe::onHit, 0), Error::Item_BagisFull);

  // A change through one id is a change for every id holding the entry.
  Probe* through_280 = table.edit(280);
  ASSERT_NE(through_280, nullptr);
  through_280->onHit = [](int) { return HookResult(Error::NotEnoughLevel); };
  EXPECT_EQ(call(table, 282, &Probe::onHit, 0), Error::NotEnoughLevel);

  // A later registration of one id replaces that id's entry whole; the others keep theirs.
  auto later = std::make_shared<Probe>();
  later->onScale = [](double d) { return d * 2; };
  table.set(281, later);
  EXPECT_EQ(call(table, 281, &Probe::onHit, 0), Error::Success);  // hooks are not merged
  EXPECT_EQ(call(table, 281, &Probe::onScale, 4.0), std::optional<double>(8.0));
  EXPECT_EQ(call(table, 280, &Probe::onHit, 0), Error::NotEnoughLevel);
  EXPECT_EQ(table.size(), 3u);

  table.set(280, nullptr);
  EXPECT_EQ(table.find(280), nullptr);
  EXPECT_EQ(table.ids(), (std::vector<int64_t>{281, 282}));
}

TEST(HookTable, AbsentEntryOrHookAndEmptyAnswer) {
  HookTable<Probe> table;
  int timer_calls = 0;
  Probe& e = table.add(10);
  e.onTimerEvent[1] = [&](int) {
    ++timer_calls;
    return HookResult();  // answers nothing
  };
  e.onTimerEvent[2] = [](int) { return HookResult(Error::Success); };
  e.onTimerEvent[3] = [](int) { return HookResult(Error::InvalidParam); };

  // No entry, or an entry without the hook: no behaviour, and Success / nothing as the answer.
  EXPECT_EQ(call(table, 11, &Probe::onHit, 0), Error::Success);
  EXPECT_EQ(call(table, 10, &Probe::onHit, 0), Error::Success);
  EXPECT_EQ(call(table, 11, &Probe::onScale, 1.0), std::nullopt);
  EXPECT_EQ(call(table, 10, &Probe::onScale, 1.0), std::nullopt);
  EXPECT_FALSE(has_hook(table, 10, &Probe::onHit));

  // Keyed hooks: an absent key is no behaviour; an empty answer counts as Success.
  EXPECT_EQ(call(table, 10, &Probe::onTimerEvent, 9, 0), Error::Success);
  EXPECT_EQ(call(table, 11, &Probe::onTimerEvent, 1, 0), Error::Success);
  EXPECT_EQ(call(table, 10, &Probe::onTimerEvent, 1, 0), Error::Success);
  EXPECT_EQ(timer_calls, 1);
  EXPECT_EQ(call(table, 10, &Probe::onTimerEvent, 3, 0), Error::InvalidParam);

  EXPECT_TRUE(HookResult().ok());  // answering nothing is Success
}

TEST(HookTable, NamesAndNumbersAreApart) {
  HookTable<Probe, HookKeys::IdsAndNames> table;
  table.add("zsBase").onHit = [](int) { return HookResult(Error::InvalidItem); };
  table.add(2031).onHit = [](int) { return HookResult(Error::NotEquip); };
  EXPECT_EQ(call(table, "zsBase", &Probe::onHit, 0), Error::InvalidItem);
  EXPECT_EQ(call(table, 2031, &Probe::onHit, 0), Error::NotEquip);
  EXPECT_EQ(call(table, "2031", &Probe::onHit, 0), Error::Success);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.names(), (std::vector<std::string>{"zsBase"}));
  table.clear();
  EXPECT_TRUE(table.empty());
}

TEST(HookTable, TablesReportTheirCountsByName) {
  HookTables tables;
  auto palace = std::make_shared<MapHooks>();
  tables.gdMapExtension.set({2010, 2011}, palace);
  tables.gdSkillExtension.add("BaseAttack");
  tables.gdSkillExtension.add(5084);
  auto counts = tables.counts();
  ASSERT_EQ(counts.size(), 12u);
  EXPECT_EQ(counts.front().name, "gdSkillExtension");
  EXPECT_EQ(counts.front().ids, 2u);
  for (const auto& c : counts) {
    size_t expected = c.name == "gdMapExtension" || c.name == "gdSkillExtension" ? 2 : 0;
    EXPECT_EQ(c.ids, expected) << c.name;
  }
}

// A hook body that throws answers the table's failure answer through every dispatch, and the
// host's log gets one line naming the table, the key and the fault.
TEST(HookTable, AFaultAnswersTheFailureAnswerAndIsLoggedOnce) {
  sim::Server log;
  HookTable<Probe, HookKeys::IdsAndNames> table("gdProbe");
  table.set_fault_log(&log);
  const std::function<void(int)> faults[] = {
      [](int) { throw DataError("data/x gdX, key 3, field 'n': missing (a number is required)"); },
      [](int) { throw std::out_of_range("an id out of range"); },
      [](int) { throw 7; },
  };
  const std::string told[] = {"data/x gdX, key 3, field 'n': missing (a number is required)", "an id out of range",
                              "an exception of no known type"};
  for (size_t i = 0; i < std::size(faults); ++i) {
    SCOPED_TRACE(told[i]);
    const auto fault = faults[i];
    Probe& e = table.add(12);
    e.onHit = [fault](int n) -> HookResult {
      fault(n);
      return {};
    };
    e.onScale = [fault](double) {
      fault(0);
      return 5.0;
    };
    e.onTest = [fault](int n) {
      fault(n);
      return true;
    };
    e.onTimerEvent[4] = e.onHit;
    e.tests[2] = [fault](int n) {
      fault(n);
      return 1;
    };
    table.set("zsBase", std::make_shared<Probe>(e));
    LoneHook<std::function<HookResult(int)>> lone("gdProbe.lone");
    lone.set_fault_log(&log);
    lone = e.onHit;

    struct Dispatch {
      std::function<bool()> answers_failure;
      std::string place;
    };
    const Dispatch dispatches[] = {
        {[&] { return call(table, 12, &Probe::onHit, 0) == Error::Script; }, "gdProbe[12]"},
        {[&] { return call(table, "zsBase", &Probe::onHit, 0) == Error::Script; }, "gdProbe[\"zsBase\"]"},
        {[&] { return call_if_present(table, 12, &Probe::onHit, 0) == std::optional<Error>(Error::Script); },
         "gdProbe[12]"},
        {[&] { return call(table, 12, &Probe::onTimerEvent, 4, 0) == Error::Script; }, "gdProbe[12][4]"},
        {[&] { return call(table, 12, &Probe::onTest, 0) == std::optional<bool>(false); }, "gdProbe[12]"},
        {[&] { return call(table, 12, &Probe::tests, 2, 0) == std::optional<int>(0); }, "gdProbe[12][2]"},
        {[&] { return call(table, 12, &Probe::onScale, 1.0) == std::nullopt; }, "gdProbe[12]"},
        {[&] { return call(lone, 0) == Error::Script; }, "gdProbe.lone"},
    };
    for (const Dispatch& d : dispatches) {
      log.clear_log();
      EXPECT_TRUE(d.answers_failure()) << d.place;
      EXPECT_EQ(log.error_lines(), std::vector<std::string>{"hook failed: " + d.place + ": " + told[i]});
    }
  }
}

// Every change of a table under an open change log is put back by its undo: the same entries
// under the same keys (shared ones still shared), entries edited in place with their hooks, the
// stand-alone members. A log that ends without an undo keeps the changes and lets go of what
// it saved.
TEST(HookTable, ARefusedRunPutsTheTablesBackAndAKeptOneLetsGo) {
  Env env;
  HookTables t;
  auto shared = std::make_shared<MapHooks>();
  shared->onLoad = [](Scene&) { return HookResult(Error::InvalidScene); };
  t.gdMapExtension.set({1006, 1008}, shared);
  t.gdSkillExtension.add("zsBase");
  const TableRef record = TableRef::make();
  t.gdSkillExtension.fakeSkillData = record;
  t.gdChatRules.chatIsAllowed = [](Entity&, int32_t, std::string_view, const Value&) {
    return HookResult(Error::PlayerNotAllowChat);
  };
  const SkillHooks* handler = t.gdSkillExtension.find("zsBase");
  const std::weak_ptr<MapHooks> watched = shared;
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "kept");
    {
      ChangeLog log(env);
      MapHooks* edited = t.gdMapExtension.edit(1006);
      ASSERT_NE(edited, nullptr);
      edited->onLoad = nullptr;  // seen through 1008 as well
      t.gdMapExtension.add(1008);
      t.gdMapExtension.add(2000);
      t.gdSkillExtension.clear();
      t.gdSkillExtension.add("fsFireWall");
      t.gdSkillExtension.fakeSkillData = TableRef::make();
      t.gdChatRules.chatIsAllowed = nullptr;
      t.gdItemExtension.add(30001);
      t.gdItemExtension.erase(30001);
      if (refused) log.undo();
    }
    if (refused) {
      EXPECT_EQ(t.gdMapExtension.ids(), (std::vector<int64_t>{1006, 1008}));
      EXPECT_EQ(t.gdMapExtension.find(1006), shared.get());
      EXPECT_EQ(t.gdMapExtension.find(1008), shared.get());
      EXPECT_TRUE(shared->onLoad);
      EXPECT_EQ(t.gdSkillExtension.names(), std::vector<std::string>{"zsBase"});
      EXPECT_EQ(t.gdSkillExtension.find("zsBase"), handler);
      EXPECT_EQ(t.gdSkillExtension.fakeSkillData.get(), record);
      EXPECT_TRUE(t.gdChatRules.chatIsAllowed);
      EXPECT_TRUE(t.gdItemExtension.empty());
    } else {
      EXPECT_EQ(t.gdMapExtension.ids(), (std::vector<int64_t>{1006, 1008, 2000}));
      EXPECT_FALSE(shared->onLoad);
      EXPECT_NE(t.gdMapExtension.find(1008), shared.get());
      EXPECT_EQ(t.gdSkillExtension.names(), std::vector<std::string>{"fsFireWall"});
      EXPECT_FALSE(t.gdChatRules.chatIsAllowed);
      EXPECT_EQ(record->ref_count(), 1u);  // nothing holds the old record beside the test
    }
  }
  shared.reset();
  EXPECT_FALSE(watched.expired());  // still under 1006
  t.gdMapExtension.erase(1006);
  EXPECT_TRUE(watched.expired());  // no image of the kept run holds it
}

}  // namespace
}  // namespace rpg::server
