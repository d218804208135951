// The exp jades: storing a share of each gain, and the paid releases.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "design/events/events.h"
#include "server/api/hook_tables.h"
#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

// Event number under which jades 30036 and 30072 both count their releases. The case table of the
// release test reaches the same kind by its name, "itjyyz".
constexpr EventId kItjyyz = 308;
// At this level jade 30036 is refused with LevelMax while 30072 still pays out.
constexpr int32_t kLevelCap = 95;

struct ExpJades : ItemFamilies {
  PropId store = value_of(ItemProp::Item_ExpStore);
  // A jade in the bag holding `held`.
  ItemIid jade(sim::SimEntity& p, ItemSid sid, double held) {
    const ItemIid iid = give(p, sid);
    p.bag_item(iid)->setProps(store, held);
    return iid;
  }
  double add_exp(ItemSid sid, sim::SimItem& item, double exp) {
    // A double hook answers nothing when the entry or hook is absent or its body throws. Turning
    // that into -1, which no case expects, keeps it apart from 0, the real answer when the jade
    // takes the whole gain.
    return call(layer.hooks().gdItemExtension, sid, &ItemHooks::onAddExp, item, exp).value_or(-1);
  }
};

// The hook answers the part of the gain that did not fit, in units of the gain and not of the
// store. Jade 30072 at 99997 has room for 3; a gain of 2 at rate 3 would store 6, so 1 point of
// the gain fills it and 1 is answered.
TEST_F(ExpJades, StoringAnswersOnlyTheOverflow) {
  struct Case {
    const char* what;
    ItemSid jade;
    double held, gain, stored, answered;
  };
  const Case cases[] = {
      {"rate 1.5 from empty", 30067, 0, 7, 10.5, 0},
      {"ten short of the capacity", 30068, 2999990, 25, 3000000, 15},
      {"rate 3 over the top", 30072, 99997, 2, 100000, 1},
      {"a full jade keeps the whole gain", 30066, 10000000, 40, 10000000, 40},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player();
    sim::SimItem& item = *p.bag_item(jade(p, c.jade, c.held));
    EXPECT_EQ(add_exp(c.jade, item, c.gain), c.answered) << c.what;
    EXPECT_EQ(item.getProps(store), c.stored) << c.what;
  }
  // Through the server: a gain fills the jade carried, and the store is kept.
  sim::SimEntity& p = player();
  sim::SimItem& item = *p.bag_item(jade(p, 30067, 0));
  p.addExp(7);
  EXPECT_EQ(item.getProps(store), 10.5);
  EXPECT_EQ(item.props().saved(store), 10.5);
}

// The price halves with each release already counted for the kind, and a fraction is charged as a
// whole unit: jade 30072 costs 6 at first and 6/16 = 0.375, charged as 1, at the fifth. A count of
// 5 refuses the use.
TEST_F(ExpJades, ReleasesPayHalvingPricesFiveTimesAKind) {
  struct Case {
    const char* what;
    ItemSid jade;
    const char* kind;  // the event counting the releases
    double held;
    int32_t level;
    double count;  // releases of the kind already counted
    int64_t coupons, gold;
    Error told;
    std::vector<Gain> changed;
  };
  const auto coupon = [](double n) { return Gain{"coupon", 0, -n}; };
  const auto gold = [](double n) { return Gain{"gold", 0, -n}; };
  const auto exp = [](double n) { return Gain{"exp", 0, n}; };
  const Case cases[] = {
      {"one point short", 30037, "itjyyx", 399999, 50, 0, 100, 0, Error::Item_ExpJadeNotFull, {}},
      {"the first release", 30037, "itjyyx", 400000, 50, 0, 100, 0, Error::Success, {coupon(16), exp(400000)}},
      {"the third in gold", 30050, "itjyyd", 4000000, 50, 2, 0, 100, Error::Success, {gold(24), exp(4000000)}},
      {"a half price charged whole", 30066, "itjylsd", 10000000, 50, 4, 0, 100, Error::Success, {gold(13), exp(10000000)}},
      {"at the level cap", 30036, "itjyyz", 2000000, kLevelCap, 0, 100, 0, Error::LevelMax, {}},
      {"30072 at the level cap", 30072, "itjyyz", 100000, kLevelCap, 0, 100, 0, Error::Success, {coupon(6), exp(100000)}},
      {"the sixth", 30068, "itjylsx", 3000000, 50, 5, 0, 100, Error::TooManyTimes, {}},
      {"payment refused", 30037, "itjyyx", 400000, 50, 0, 15, 0, Error::NotEnoughDiamond, {}},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.level = c.level});
    const auto eid = static_cast<EventId>(design::event_id(layer.env(), c.kind));
    p.setEventDataX(eid, c.count);
    p.set_coupon(c.coupons);
    p.set_gold(c.gold);
    const ItemIid iid = jade(p, c.jade, c.held);
    EXPECT_EQ(use_iid(p, iid), c.told) << c.what;
    std::vector<Gain> changed;
    // Item lines are left out, since the jade's own removal is checked through getItemCount; what
    // stays is compared in order, the payment before the experience.
    for (const Gain& g : changes())
      if (g.what != "bind_item" && g.what != "item") changed.push_back(g);
    EXPECT_EQ(changed, c.changed) << c.what;
    const bool paid = c.told == Error::Success;
    EXPECT_EQ(p.getEventDataX(eid), c.count + (paid ? 1 : 0)) << c.what;
    EXPECT_EQ(p.getItemCount(c.jade), paid ? 0 : 1) << c.what;
    if (paid) {
      EXPECT_EQ(p.event_data().saved(eid)->x, c.count + 1) << c.what;
      // The players of all cases share one journal, so lines are picked by entity.
      for (const auto& l : server.journal().ledger()) {
        if (l.entity == p.getID() && l.what != "bind_item" && l.what != "item") {
          EXPECT_EQ(l.reason, value_of(Opcode::Op_Item_UseExpJade)) << c.what;
        }
      }
    } else {
      EXPECT_EQ(p.bag_item(iid)->getProps(store), c.held) << c.what;
    }
  }
}

TEST_F(ExpJades, TwoJadesShareOneCountWhichARestartKeeps) {
  sim::SimEntity& p = player({.level = 50});
  p.set_coupon(1000);
  p.setEventDataX(kItjyyz, 3);
  EXPECT_EQ(use_iid(p, jade(p, 30036, 2000000)), Error::Success);
  EXPECT_EQ(changes()[0], (Gain{"coupon", 0, -10}));
  // The live count must come back from what the release saved: 4 here, which leaves one release
  // for both jades together.
  server.simulate_restart();
  EXPECT_EQ(p.getEventDataX(kItjyyz), 4);
  EXPECT_EQ(use_iid(p, jade(p, 30072, 100000)), Error::Success);
  EXPECT_EQ(changes()[0], (Gain{"coupon", 0, -1}));  // 0.375 charged as one
  EXPECT_EQ(use_iid(p, jade(p, 30036, 2000000)), Error::TooManyTimes);
  EXPECT_EQ(use_iid(p, jade(p, 30072, 100000)), Error::TooManyTimes);
}

// The rid passed with the use decides neither whether the jade is full nor how much it pays; both
// follow from the stored experience. The 100 coupons cover the price of 16, so payment cannot be
// the cause of the refusal.
TEST_F(ExpJades, AForgedRidIsNeverPaid) {
  struct Case {
    double held, rid;
    Error told;
    double exp;
  };
  for (const Case& c : {Case{10, 400000, Error::Item_ExpJadeNotFull, 0}, Case{400000, 9e9, Error::Success, 400000}}) {
    sim::SimEntity& p = player({.level = 50});
    p.set_coupon(100);
    EXPECT_EQ(use_iid(p, jade(p, 30037, c.held), c.rid), c.told) << c.rid;
    double got = 0;
    for (const Gain& g : changes())
      if (g.what == "exp") got += g.delta;
    EXPECT_EQ(got, c.exp) << c.rid;
  }
}

}  // namespace
}  // namespace rpg::server
