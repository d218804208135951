#include "server/api/hook_table.h"

#include <gtest/gtest.h>

#include "server/api/hook_tables.h"

namespace rpg::server {
namespace {

// An entry of plain arguments, so that dispatch is seen without a server.
struct Probe {
  std::function<HookResult(int)> onHit;
  std::function<double(double)> onScale;
  HookMap<std::function<HookResult(int)>> onTimerEvent;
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

}  // namespace
}  // namespace rpg::server
