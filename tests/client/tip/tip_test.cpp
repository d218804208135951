// The tip hook on a started client: its one rule, after the notices and the guide.
#include <gtest/gtest.h>

#include "client/guide/guide_fixture.h"
#include "client/startup/startup.h"
#include "client/store/hand_off.h"

namespace rpg::test {
namespace {

using TipHook = GuideClient;
using Lines = std::vector<std::string>;

TEST_F(TipHook, OnlyAChangeFromTheTestSourceRaisesTipOneWithEveryValueWritten) {
  struct Case {
    const char* name;
    const char* source;
    bool tip;
  };
  const Case cases[] = {
      {"ui_change", "test_tip", true}, {"ui_change", "test_tip ", false}, {"ui_change", "Game", false},
      {"ui_open", "test_tip", false},  {"ui_close", "test_tip", false},    {"msg_change", "test_tip", false},
  };
  for (const Case& c : cases) {
    // Values left in the tip record by an earlier event are all overwritten.
    client::g_dispatcherEvent(layer(), "ui_tip", {.value_1 = 9, .value_2 = 9, .value_3 = 9, .value_4 = 9, .value_5 = 9});
    client.clear_records();
    event(c.name, {.source = c.source, .value_1 = 5, .value_2 = 6});
    if (!c.tip) {
      EXPECT_TRUE(client.events().empty()) << c.name << " " << c.source;
      continue;
    }
    ASSERT_EQ(client.events().size(), 1u);
    const client::EventFields& f = client.events()[0].fields;
    EXPECT_EQ(client.events()[0].name, Value("ui_tip"));
    const Value expected[] = {"", "", 1, 0, 0, 0, 0};
    const Value* got[] = {&f.source, &f.target, &f.value_1, &f.value_2, &f.value_3, &f.value_4, &f.value_5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(*got[i], expected[i]) << i;
  }
}

TEST_F(TipHook, TheTipReadsTheRecordAfterTheGuideRewroteIt) {
  // The guide's "ui_open" rewrites that record; the tip hook (last) sees the rewritten source,
  // and a rule of it would act on that. Here: an entry raising the quest tracker's "ui_open".
  client.set_hero("level", 1);
  event("ui_open", {.source = "Game"});
  EXPECT_EQ(client::event_record(layer(), "ui_open").source, Value("guide:showTask"));
  // A reload of the tip module keeps it in the listener.
  client::reload_script_data(layer(), Value("script/tip_fun"));
  client.clear_records();
  event("ui_change", {.source = "test_tip"});
  EXPECT_EQ(client.events().size(), 1u);
}

}  // namespace
}  // namespace rpg::test
