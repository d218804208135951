// The activity configuration versions on a started client: the load values, the fallback of 1,
// a patch that brings another number and the reload that puts the load values back.
#include <gtest/gtest.h>

#include "client/startup/startup.h"
#include "design/activity/activity_patches.h"
#include "design/activity/activity_versions.h"
#include "sim/client.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

// A row of the table answers with its own version, and an id without a row answers 1 instead of
// failing.
TEST(ActivityCfgVer, LoadValuesAndTheFallback) {
  sim::Client client;
  client.start();
  const Env& env = client.env();
  struct Case {
    Value id;
    int64_t ver;
  };
  // The ids 20402, 20403, 20420 and 0 have no row, and a fraction, a text or an empty value is no
  // usable key either. The text "20418" gives 1 although the number 20418 gives 3, so the lookup
  // must not turn texts into numbers.
  const Case cases[] = {
      {Value(20404), 1}, {Value(20410), 1}, {Value(20416), 1}, {Value(20417), 1}, {Value(20418), 3},
      {Value(20419), 3}, {Value(20402), 1}, {Value(20403), 1}, {Value(20420), 1}, {Value(0), 1},
      {Value(20418.5), 1}, {Value("20418"), 1}, {Value(), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetActivityCfgVer(env, c.id), c.ver) << to_display(c.id);
  const Table& versions = *env.table(kActivityCfgVer);
  // The ids 20404 to 20419 inclusive make 16 rows, so the size together with the loop below rules
  // out a row under another key.
  EXPECT_EQ(versions.size(), 16u);
  for (int64_t id = 20404; id <= 20419; ++id) {
    const Table& rec = versions.get(id).as_table();
    EXPECT_EQ(rec.get("ID"), Value(id));
    EXPECT_EQ(rec.get("IsChanged"), Value(0));
  }
  EXPECT_EQ(versions.get(20417).as_table().get("Name"), Value("幸运大转盘"));
}

TEST(ActivityCfgVer, FlashSalesPatchToTwoAndReloadBackToThree) {
  sim::Client client;
  client.start();
  Layer& layer = client.layer();
  for (int64_t id : {20418, 20419}) {
    EXPECT_EQ(GetActivityCfgVer(client.env(), Value(id)), 3);
    // GetUpdateFunction only hands back the patch for the id; the second pair of parentheses runs
    // it. The version then falls from 3 to 2, so a patch need not raise the number.
    GetUpdateFunction(layer, Value(id))();
    EXPECT_EQ(GetActivityCfgVer(client.env(), Value(id)), 2);
  }
  GetUpdateFunction(layer, Value(20407))();
  EXPECT_EQ(GetActivityCfgVer(client.env(), Value(20407)), 1);

  client::reload_client_data(client.layer());
  EXPECT_EQ(GetActivityCfgVer(client.env(), Value(20418)), 3);
  EXPECT_EQ(GetActivityCfgVer(client.env(), Value(20419)), 3);
}

// The fault is written after start(), which needs intact data, and then the module's step runs
// again and must report it. A new client for each fault keeps one broken record from producing the
// error expected of the next.
TEST(ActivityCfgVer, TheModuleRefusesARecordItCannotServe) {
  const char* faults[][2] = {
      {"tActivityCfgVer[20404].Ver = 0", "below 1"},
      {"tActivityCfgVer[20404].Ver = 1.5", "Ver"},
      {"tActivityCfgVer[20404].ID = 20405", "differs from the key"},
      {"tActivityCfgVer.x = {ID = 1, Ver = 1}", "key"},
  };
  for (const auto& [text, part] : faults) {
    sim::Client client;
    client.start();
    run_text(text, "fixture", client.env());
    test::expect_data_error([&] { step_ActivityCfgVer(client.layer()); }, {"tActivityCfgVer", part});
  }
}

}  // namespace
}  // namespace rpg::design
