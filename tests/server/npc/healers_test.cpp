// The healers' price and heal, the rebirth page and the warehouse keeper.
#include <gtest/gtest.h>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

struct Healers : TownServices {};

TEST_F(Healers, PriceByRebirthAndLevel) {
  struct Case {
    int32_t reborn, level;
    int64_t money;  // what the player holds
    bool hp_full, mp_full;
    Error answer;
    int64_t paid;
  };
  const Case cases[] = {
      {0, 60, 30000, false, false, Error::Success, 30000},
      {1, 1, 40500, false, true, Error::Success, 40500},
      {0, 60, 100000, true, false, Error::Success, 30000},  // MP alone is enough to heal
      {0, 60, 29999, false, false, Error::NotEnoughMoney, 0},
      {0, 60, 100000, true, true, Error::PlayerStateGood, 0},
  };
  const int32_t pages[] = {101, 114, 162, 215};
  int i = 0;
  for (const Case& c : cases) {
    sim::SimEntity& p = player(2, c.level);
    p.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    p.set_money(c.money);
    server::CombatSys& cs = *p.getCombatSys();
    if (!c.hp_full) cs.updateHP(-cs.getMaxHP() / 2);
    if (!c.mp_full) cs.updateMP(-cs.getMaxMP() / 2);
    const double hp = cs.getHP();
    EXPECT_EQ(menu(p, pages[i++ % 4], 2), c.answer) << c.reborn << "/" << c.level;
    EXPECT_EQ(p.getMoney(), c.money - c.paid);
    const bool healed = c.answer == Error::Success;
    EXPECT_EQ(cs.getHP(), healed ? cs.getMaxHP() : hp);
    if (healed) {
      EXPECT_EQ(cs.getMP(), cs.getMaxMP());
      EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::springbrother));
    }
  }
  // One shared table: every healer page offers the same handler.
  EXPECT_EQ(layer.hooks().gdNPCExtension.find(101), layer.hooks().gdNPCExtension.find(215));
  // Without a combat system nothing happens.
  sim::SimEntity& ghost = player();
  ghost.set_money(100000);
  ghost.drop_combat();
  EXPECT_EQ(menu(ghost, 101, 2), Error::Success);
  EXPECT_EQ(ghost.getMoney(), 100000);
}

TEST_F(Healers, RebirthAndWarehouse) {
  sim::SimEntity& p = player(2);
  const size_t changes = ledger();
  EXPECT_EQ(menu(p, 106, 1), Error::NotImplemented);
  EXPECT_EQ(ledger(), changes);
  EXPECT_EQ(menu(p, 1332, 1), Error::Success);
  EXPECT_EQ(p.getProps(value_of(EntityProp::attr_reborn)), 1);  // the server's own rebirth ran
}

}  // namespace
}  // namespace rpg::test
