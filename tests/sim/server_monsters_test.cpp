// The stand-in's monsters: a placed monster's combat system holds its record's whole attribute
// list, and a test can make one `addM` call give nothing.
#include <gtest/gtest.h>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

constexpr const char* kRecords = R"(
gdMonsters = {
  [5] = {id = 5, name = "stone", lvl = 3, attr = {{type = 1, data = 300}, {type = 5, min = 10, max = 20},
                                                {type = 11, data = 7}, {type = 2, data = 40}, {type = 17, data = 4}}},
  [6] = {id = 6, name = "bare", lvl = 3, attr = {}},
}
)";

TEST(ServerMonsters, APlacedMonsterHoldsItsAttributeList) {
  ServerFixture f(kRecords);
  server::Scene& s = f.server.open_map(2);
  sim::SimEntity& m = sim::sim_of(*s.addM(5, 10, 10));
  server::CombatSys& c = *m.combat();
  struct Case {
    int32_t code;
    double value;
  };
  // data into its code; min and max into the code and the next; the rest untouched
  for (const Case& k : {Case{1, 300}, Case{3, 300}, Case{5, 10}, Case{6, 20}, Case{11, 7}, Case{12, 0},
                        Case{2, 40}, Case{4, 40}, Case{17, 4}, Case{7, 0}})
    EXPECT_EQ(c.getProps(k.code), k.value) << k.code;
  // Without attribute entries: the default maximum HP and nothing else.
  sim::SimEntity& bare = sim::sim_of(*s.addM(6, 10, 10));
  EXPECT_EQ(bare.combat()->getMaxHP(), 100);
  EXPECT_EQ(bare.combat()->getProps(5), 0);
}

TEST(ServerMonsters, TheNthAddMGivesNothing) {
  ServerFixture f(kRecords);
  server::Scene& s = f.server.open_map(2);
  f.server.controls().fail_addM_call(2);
  EXPECT_TRUE(s.addM(5, 1, 1));
  EXPECT_FALSE(s.addM(5, 2, 2));
  EXPECT_TRUE(s.addM(5, 3, 3));
  EXPECT_TRUE(s.addMG(10, 4, 4));  // generators are counted apart
  EXPECT_EQ(s.getEntityMCount(), 2);
}

}  // namespace
}  // namespace rpg::test
