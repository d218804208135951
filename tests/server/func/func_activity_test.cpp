// The operations-activity messages on the stand-in server with the project's content: the lucky
// wheel, repay claims, binding an equipped item and the two flash sales, each reached through the
// server's client entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;
using sim::SimEntity;

constexpr EventId kWheelEvent = 6000;
// The X of these world data entries switches an activity on or off. The tests write 1 to open it,
// and with 0 the same request is answered EventInactive.
constexpr int32_t kWheelOpen = 20417;
constexpr int32_t kSaleOpen = 20418;
constexpr int32_t kWorldSaleOpen = 20419;
// World data whose X is the number sold across the server. With 100 in it the sale answers
// UpToLimit, even to a player who has bought nothing.
constexpr int32_t kWorldSold = 10200;
// Event data of a player for the two sales, where X counts that player's purchases. In the wheel's
// event data X is the amount that earns draws and Y the draws already used.
constexpr EventId kSaleEvent = 6015;
constexpr EventId kWorldSaleEvent = 6025;
constexpr ItemSid kCharm = 40147;

// Each test gets a new server with freshly loaded content, so edits to tables and world data end
// with the test. Within one test they carry over from case to case, which is why the loops set
// their world data again and add a new player each time.
struct FuncActivity : ::testing::Test {
  void SetUp() override { layer.load(); }
  SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  // The client entry takes the player's global id, while the journal and ledger filters below
  // compare getID(). The two must not be swapped.
  Error msg(SimEntity& p, FuncProp id, const Value& x = {}, const Value& y = {}, const Value& z = {}) {
    return server.input().client_func_msg(p.getGlobalID(), value_of(id), x, y, z);
  }
  // Runs the text in the environment the loaded rules read, so the next message sees the changed
  // tables. It has to come after load(), since the snippets edit tables that the content defines.
  void data(std::string_view text) { run_text(text, "test", layer.env()); }
  // Compares whole lines, not parts of them, with everything logged so far. These tests do not
  // clear the journal, so a line stays found after later messages.
  bool logged(std::string_view line) const {
    for (const auto& e : server.journal().of(JournalEntry::Kind::Log))
      if (e.text == line) return true;
    return false;
  }
  // Ledger lines of that player: (what, sid, delta, reason).
  struct Change {
    std::string what;
    ItemSid sid;
    double delta;
    ReasonCode reason;
    // Lets EXPECT_EQ compare whole vectors, so a test pins the order and the number of grants as
    // well as their content. Deltas are compared exactly, which holds for the whole amounts used
    // here.
    friend bool operator==(const Change&, const Change&) = default;
  };
  // Keeps only this player's lines, in ledger order. The case loops share one server, and without
  // the filter a refused case would see the grants of earlier players.
  std::vector<Change> changes(const SimEntity& p) const {
    std::vector<Change> out;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID()) out.push_back({l.what, l.sid, l.delta, l.reason});
    return out;
  }
  // In a journaled function message data[0] is the message id and data[1] the first value, which
  // for the wheel is the position drawn.
  std::vector<Value> wheel_messages(const SimEntity& p) const {
    std::vector<Value> out;
    for (const auto& e : server.journal().of(JournalEntry::Kind::FuncMsg))
      if (e.target == p.getID() && e.data[0] == Value(value_of(FuncProp::luckycircle))) out.push_back(e.data[1]);
    return out;
  }

  // The server must be declared before the layer: members are built in this order and the layer is
  // constructed from the server. Destruction runs the other way, so the server outlives the layer.
  sim::Server server;
  ServerLayer layer{server, RPG_TEST_CONTENT};
};

// ---- lucky wheel

TEST_F(FuncActivity, WheelDrawsOncePer500GoldAndCountsWhatIsLeft) {
  server.setWorldDataX(kWheelOpen, 1);
  SimEntity& p = player();
  // 1499 holds two full steps of 500, and the remaining 499 earn nothing. That gives two draws and
  // a refusal on the third request.
  p.setEventDataX(kWheelEvent, 1499);
  // running totals 15, 16, 38, ...: 16 is position 2, 1 position 1
  server.random().script_ints({16, 1});
  EXPECT_EQ(msg(p, FuncProp::luckycircle), Error::Success);
  // X keeps the total, Y is the number of draws used and Z what is left: two earned less one used
  // leaves 1.
  EXPECT_EQ(p.getEventData(kWheelEvent), (EventData{1499, 1, 1}));
  EXPECT_EQ(msg(p, FuncProp::luckycircle), Error::Success);
  EXPECT_EQ(p.getEventData(kWheelEvent), (EventData{1499, 2, 0}));
  EXPECT_EQ(p.event_data().saved(kWheelEvent), (EventData{1499, 2, 0}));
  EXPECT_EQ(p.event_data().synced(kWheelEvent), (EventData{1499, 2, 0}));
  // Both draws are used, 2 - 2 = 0, so the request is refused and Y stays at 2.
  EXPECT_EQ(msg(p, FuncProp::luckycircle), Error::NotEnoughScore);
  EXPECT_EQ(p.getEventDataY(kWheelEvent), 2);
  // A draw takes the first position whose running total reaches the number: 16 is above 15 but
  // within 16, so position 2, and 1 is within 15, so position 1.
  EXPECT_EQ(wheel_messages(p), (std::vector<Value>{Value(2), Value(1)}));
  const ReasonCode r = value_of(Opcode::useLuckyCircle);
  EXPECT_EQ(changes(p), (std::vector<Change>{{"bind_item", 30456, 1, r}, {"bind_item", 40053, 10, r}}));
  // The logged values are those after the second draw, not the ones the request started from.
  EXPECT_TRUE(logged("luckycircle eventdata: x = 1499, y = 2, z = 0"));
}

TEST_F(FuncActivity, WheelRefusals) {
  struct Case {
    const char* what;
    double open;
    int32_t cells;
    const char* wheel;  // replaces the prize table when set
    Error told;
  };
  // The two cases that replace the prize table stand last because the new table stays in place for
  // the rest of the loop. Put earlier, they would spoil the cases that need the real wheel.
  const Case cases[] = {
      {"closed", 0, 80, nullptr, Error::EventInactive},
      {"no free cell", 1, 0, nullptr, Error::Item_Player_BagisFull},
      {"no positive weight", 1, 80, "gdLuckyCircleReward = {{itemID = 40053, cnt = 1, probability = 0}}", Error::Script},
      {"empty wheel", 1, 80, "gdLuckyCircleReward = {}", Error::Script},
  };
  for (const Case& c : cases) {
    if (c.wheel) data(c.wheel);
    server.setWorldDataX(kWheelOpen, c.open);
    SimEntity& p = player({.bag_cells = c.cells});
    // Exactly one draw is earned, so a refusal comes from the case's own cause and not from a lack
    // of score.
    p.setEventDataX(kWheelEvent, 500);
    EXPECT_EQ(msg(p, FuncProp::luckycircle), c.told) << c.what;
    // A refused request must not use up the draw: Y stays 0, also when the failure is found only
    // while picking a prize.
    EXPECT_EQ(p.getEventData(kWheelEvent), (EventData{500, 0, 0})) << c.what;
    EXPECT_TRUE(changes(p).empty()) << c.what;
  }
}

TEST_F(FuncActivity, WheelLogsAndSkipsAHole) {
  // Position 3 covers 17 to 38 in the full table. With it removed its weight of 22 drops out, and
  // 17 falls to position 4, which now covers 17 to 31.
  data("gdLuckyCircleReward[3] = nil");
  server.setWorldDataX(kWheelOpen, 1);
  SimEntity& p = player();
  p.setEventDataX(kWheelEvent, 500);
  // positions 1, 2, 4: running totals 15, 16, 31
  server.random().script_ints({17});
  EXPECT_EQ(msg(p, FuncProp::luckycircle), Error::Success);
  EXPECT_TRUE(logged("can't find gdLuckyCircleReward id = 3"));
  // The client is told position 4, not 3: the remaining prizes keep their own numbers and are not
  // counted anew around the hole.
  EXPECT_EQ(wheel_messages(p), (std::vector<Value>{Value(4)}));
  EXPECT_EQ(changes(p), (std::vector<Change>{{"bind_item", 40071, 6, value_of(Opcode::useLuckyCircle)}}));
}

// ---- repay claims

struct RepayClaims : FuncActivity {
  // The base SetUp must run first, because the text below adds rows to tables that loading
  // creates.
  void SetUp() override {
    FuncActivity::SetUp();
    // An entry with itemID 0 is looked up in gdRewardEx by its itemname. Of the six slots there,
    // only slot 4 holds item 40001 and slot 1 is empty, so the grants show which slot was taken.
    // The other rows each break one rule of a claim.
    data(R"(
      gdRewardEx["测试奖励"] = {id = 900, name = "测试奖励", reward = {
        {}, {name = "a", count = 1, type = 40000},
        {name = "b", count = 1, type = 40000}, {name = "c", count = 2, type = 40001, itemIsBind = true},
        {name = "d", count = 1, type = 40000}, {name = "e", count = 1, type = 40000}}}
      gdRepayReward[1901] = {id = 1901, eventid = 5000, req = 1, canrepeat = 1, text = "t", reward = {
        {itemID = 0, itemIsBind = true, itemcnt = 3, itemname = "测试奖励"},
        {itemID = 40116, itemIsBind = true, itemcnt = 2, itemname = "藏宝图"}}}
      gdRepayReward[1902] = {id = 1902, eventid = 5000, req = 1, canrepeat = 1, text = "t", reward = {
        {itemID = 0, itemIsBind = true, itemcnt = 1, itemname = "无此奖励"},
        {itemID = 40116, itemIsBind = false, itemcnt = 1, itemname = "藏宝图"}}}
      gdRepayReward[1903] = {id = 1903, req = 1, reward = {}}
      gdRepayReward[1904] = {id = 1904, eventid = 9999, req = 1, reward = {}}
      gdRepayReward[1905] = {id = 1905, eventid = 5000, req = 1, reward = {{itemID = 40116, itemIsBind = true}}}
      gdRepayReward[1906] = {id = 1906, eventid = 5000, req = 1, reward = {
        {itemID = 40116, itemIsBind = true, itemcnt = 1}, {itemID = 40000, itemIsBind = true, itemcnt = 1}}}
    )");
  }
  // One unit earned against req = 1 allows exactly one claim, as the claims made are counted in Y
  // and taken off X.
  SimEntity& earner(sim::PlayerSpec spec = {}) {
    SimEntity& p = player(spec);
    p.setEventDataX(5000, 1);
    return p;
  }
};

TEST_F(RepayClaims, ANamedRewardTakesTheSlotOfCareerAndGender) {
  SimEntity& mage = earner({.career = 2, .gender = 2});
  EXPECT_EQ(msg(mage, FuncProp::repayreward, Value(1901)), Error::Success);
  // Slot 4 holds 2 of item 40001 and the entry asks for the reward 3 times, so 6 are granted. They
  // are booked under reason 0, while the plain item carries the recharge reason.
  EXPECT_EQ(changes(mage), (std::vector<Change>{{"bind_item", 40001, 6, 0},
                                                {"bind_item", 40116, 2, value_of(Opcode::Op_Recharge)}}));
  EXPECT_EQ(mage.event_data().saved(5000), (EventData{1, 1, 0}));
  EXPECT_EQ(mage.event_data().synced(5000), (EventData{1, 1, 0}));
  // a warrior man's slot is empty: nothing of the named reward, the claim still counts
  SimEntity& warrior = earner();
  EXPECT_EQ(msg(warrior, FuncProp::repayreward, Value(1901)), Error::Success);
  EXPECT_EQ(changes(warrior), (std::vector<Change>{{"bind_item", 40116, 2, value_of(Opcode::Op_Recharge)}}));
  EXPECT_EQ(warrior.getEventDataY(5000), 1);
  // claimed as often as earned
  EXPECT_EQ(msg(warrior, FuncProp::repayreward, Value(1901)), Error::NotEnoughCondition);
}

TEST_F(RepayClaims, AMissingNameIsLoggedAndTheRestGranted) {
  SimEntity& p = earner();
  EXPECT_EQ(msg(p, FuncProp::repayreward, Value(1902)), Error::Success);
  EXPECT_TRUE(logged("Failed to do repay reward: 无此奖励 1902"));
  // The ledger says "item" and not "bind_item" because this entry has itemIsBind = false.
  EXPECT_EQ(changes(p), (std::vector<Change>{{"item", 40116, 1, value_of(Opcode::Op_Recharge)}}));
}

TEST_F(RepayClaims, Refusals) {
  struct Case {
    double row;
    double earned;
    int32_t cells;
    Error told;
  };
  const Case cases[] = {
      {1901, 0, 80, Error::NotEnoughCondition},  // X - Y at 0
      {1999, 1, 80, Error::Script},              // no row
      {1903, 1, 80, Error::Unknown},             // no eventid
      {1904, 1, 80, Error::Script},              // no event record
      {1905, 1, 80, Error::Script},              // an entry without a count
      {14001, 1, 80, Error::Script},             // a sale's row: its X counts purchases
      {1901, 1, 0, Error::Item_Player_BagisFull},
      {1906, 1, 1, Error::Item_Player_BagisFull},  // two grants, one free cell
  };
  for (const Case& c : cases) {
    SimEntity& p = player({.bag_cells = c.cells});
    // Both events get the same X, since row 14001 belongs to the sale's event. The checks below
    // make sure that neither event's Y moves.
    p.setEventDataX(5000, c.earned);
    p.setEventDataX(kSaleEvent, c.earned);
    EXPECT_EQ(msg(p, FuncProp::repayreward, Value(c.row)), c.told) << c.row;
    EXPECT_EQ(p.getEventDataY(5000), 0) << c.row;
    EXPECT_EQ(p.getEventDataY(kSaleEvent), 0) << c.row;
    // No partial grants: the first item of row 1906 would fit into the one free cell, so room for
    // the whole reward has to be settled before anything is handed out.
    EXPECT_TRUE(changes(p).empty()) << c.row;
  }
  EXPECT_TRUE(logged("not found gdEventData id = 9999"));
}

// ---- binding an equipped item

TEST_F(FuncActivity, BindItem) {
  struct Case {
    const char* what;
    // Sent as the message's three values in this order. Negative positions are equipment slots:
    // the item is worn at -1, and -2 is empty.
    double charm, position, z;
    bool holds_charm;
    bool bound_already;
    Error told;
  };
  // The first row is wrong in all three values and is refused as a bad parameter. The rows after
  // it each break a single condition, up to the one that succeeds.
  const Case cases[] = {
      {"dataz 0 first", 40116, 5, 0, false, false, Error::InvalidParam},
      {"another sid", 40116, -1, 1, true, false, Error::InvalidParam},
      {"no charm", kCharm, -1, 1, false, false, Error::NotEnoughItem},
      {"bag cell", kCharm, 5, 1, true, false, Error::NotEnoughCondition},
      {"empty slot", kCharm, -2, 1, true, false, Error::NotEnoughCondition},
      {"bound already", kCharm, -1, 1, true, true, Error::NotEnoughCondition},
      {"success", kCharm, -1, 1, true, false, Error::Success},
  };
  const PropId bind = value_of(ItemProp::Item_Bind);
  for (const Case& c : cases) {
    SimEntity& p = player();
    sim::SimItem& worn = p.wear(-1, 10041);
    if (c.bound_already) worn.setProps(bind, value_of(ItemProp::Item_Has_bind));
    // Two charms are held so that a success, which uses one, can be told from a refusal: 1 is left
    // against 2.
    if (c.holds_charm) p.addItem(kCharm, 2);
    // This item is really in the bag, so the "another sid" case is refused for naming the wrong
    // item and not for lacking it.
    p.addItem(40116, 1);
    EXPECT_EQ(msg(p, FuncProp::bind_item, Value(c.charm), Value(c.position), Value(c.z)), c.told) << c.what;
    const bool done = c.told == Error::Success;
    EXPECT_EQ(p.getItemCount(kCharm), c.holds_charm ? 2 - done : 0) << c.what;
    EXPECT_EQ(p.getItemCount(40116), 1) << c.what;
    // Also empty in the "bound already" case, because setProps alone changes the value without
    // saving it. A value here therefore means that the handler itself saved the binding.
    EXPECT_EQ(worn.props().saved(bind), done ? std::optional<double>(1) : std::nullopt) << c.what;
    EXPECT_EQ(worn.props().synced(bind), done ? std::optional<double>(1) : std::nullopt) << c.what;
  }
  // a negative number stays refused for every other message
  SimEntity& p = player();
  EXPECT_EQ(msg(p, FuncProp::repayreward, Value(1001), Value(-1)), Error::InvalidParam);
  // The exception covers only the position: a negative item number is refused for this message
  // too.
  EXPECT_EQ(msg(p, FuncProp::bind_item, Value(-kCharm), Value(-1), Value(1)), Error::InvalidParam);
}

// ---- flash sales

TEST_F(FuncActivity, PersonalSaleChargesMoreThanThePriceAndSavesWithoutSync) {
  server.setWorldDataX(kSaleOpen, 1);
  SimEntity& p = player();
  p.set_gold(100);
  // The price is 100 and exactly 100 is not enough. The player must hold more than the price, so
  // 101 passes and 1 is left.
  EXPECT_EQ(msg(p, FuncProp::MSQG, Value(14001)), Error::NotEnoughGold);
  p.set_gold(101);
  EXPECT_EQ(msg(p, FuncProp::MSQG, Value(14001)), Error::Success);
  EXPECT_EQ(p.getGold(), 1);
  const ReasonCode r = value_of(Opcode::op_msqg);
  // The charge comes before the grants and is booked under reason 0. Only the grants carry the
  // sale's own reason.
  EXPECT_EQ(changes(p), (std::vector<Change>{{"gold", 0, -100, 0}, {"bind_item", 40116, 5, r}, {"bind_item", 30054, 1, r}}));
  EXPECT_EQ(p.event_data().saved(kSaleEvent), (EventData{1, 0, 0}));
  EXPECT_EQ(p.event_data().synced(kSaleEvent), std::nullopt);
}

TEST_F(FuncActivity, ServerWideSaleCountsForEveryone) {
  server.setWorldDataX(kWorldSaleOpen, 1);
  SimEntity& p = player();
  p.set_gold(1000);
  EXPECT_EQ(msg(p, FuncProp::FKQG, Value(15001)), Error::Success);
  EXPECT_EQ(p.getGold(), 900);
  EXPECT_EQ(changes(p), (std::vector<Change>{{"gold", 0, -100, 0}, {"bind_item", 40116, 5, value_of(Opcode::op_fkqg)}}));
  // The purchase is counted twice, here for the player and below in the world data for the whole
  // server.
  EXPECT_EQ(p.event_data().saved(kWorldSaleEvent), (EventData{1, 0, 0}));
  EXPECT_EQ(p.event_data().synced(kWorldSaleEvent), std::nullopt);
  // Asserted, not just expected, because the next line dereferences the result.
  ASSERT_TRUE(server.world_saved(kWorldSold));
  EXPECT_EQ(server.world_saved(kWorldSold)->x, 1);
  ASSERT_TRUE(server.world_synced(kWorldSold));
  EXPECT_EQ(server.world_synced(kWorldSold)->x, 1);
}

TEST_F(FuncActivity, SaleRefusals) {
  // Rows 14903 and 14904 carry req = 100 themselves, but the price is read from the req of their
  // event. So "12a" makes the first unusable, and " 50" makes the second cost 50. Both events use
  // the personal sale's switch, 20418.
  data(R"(
    gdRepayReward[14902] = {id = 14902, eventid = 6015, req = 100}
    gdEventData[6016] = {id = 6016, name = "s", openworldid = 20418, getcnt = 3, req = "12a", datax = 0, datay = 0, dataz = 0, dates = {}}
    gdEventData[6017] = {id = 6017, name = "s", openworldid = 20418, getcnt = 3, req = " 50", datax = 0, datay = 0, dataz = 0, dates = {}}
    gdRepayReward[14903] = {id = 14903, eventid = 6016, req = 100, reward = {{itemID = 40116, itemIsBind = true, itemcnt = 1}}}
    gdRepayReward[14904] = {id = 14904, eventid = 6017, req = 100, reward = {{itemID = 40116, itemIsBind = true, itemcnt = 1}}}
  )");
  struct Case {
    const char* what;
    FuncProp sale;
    double row;
    double open;
    double bought;
    double world_sold;
    int32_t cells;
    Error told;
  };
  // The "full bag" case has one free cell for a row that grants two items. The server-wide limit
  // case has no purchases of the player's own, so only the world counter can refuse it.
  const Case cases[] = {
      {"limit reached", FuncProp::MSQG, 14001, 1, 3, 0, 80, Error::NotEnoughCondition},
      {"closed", FuncProp::MSQG, 14001, 0, 0, 0, 80, Error::EventInactive},
      {"another activity's row", FuncProp::MSQG, 1001, 1, 0, 0, 80, Error::Script},
      {"the other sale's row", FuncProp::MSQG, 15001, 1, 0, 0, 80, Error::Script},
      {"no row", FuncProp::MSQG, 14999, 1, 0, 0, 80, Error::Script},
      {"no reward", FuncProp::MSQG, 14902, 1, 0, 0, 80, Error::Script},
      {"text that is no number", FuncProp::MSQG, 14903, 1, 0, 0, 80, Error::Script},
      {"full bag", FuncProp::MSQG, 14001, 1, 0, 0, 1, Error::Item_Player_BagisFull},
      {"server-wide limit, nothing bought", FuncProp::FKQG, 15001, 1, 0, 100, 80, Error::UpToLimit},
      {"closed", FuncProp::FKQG, 15001, 0, 0, 0, 80, Error::EventInactive},
      {"another activity's row", FuncProp::FKQG, 14001, 1, 0, 0, 80, Error::Script},
  };
  for (const Case& c : cases) {
    const bool world = c.sale == FuncProp::FKQG;
    server.setWorldDataX(world ? kWorldSaleOpen : kSaleOpen, c.open);
    // Written for each case because the counter belongs to the shared server: the 100 of the limit
    // case would otherwise block the server-wide cases after it.
    server.setWorldDataX(kWorldSold, c.world_sold);
    SimEntity& p = player({.bag_cells = c.cells});
    // Well above the price, so no case is refused for want of gold, and a charge taken before the
    // refusal would show in the check below.
    p.set_gold(1000);
    const EventId eid = world ? kWorldSaleEvent : kSaleEvent;
    p.setEventDataX(eid, c.bought);
    EXPECT_EQ(msg(p, c.sale, Value(c.row)), c.told) << c.what;
    EXPECT_EQ(p.getGold(), 1000) << c.what;
    EXPECT_EQ(p.getEventDataX(eid), c.bought) << c.what;
    EXPECT_EQ(p.getEventDataX(5000), 0) << c.what;
    EXPECT_EQ(server.getWorldDataX(kWorldSold), c.world_sold) << c.what;
    EXPECT_TRUE(changes(p).empty()) << c.what;
  }
  // a price in numeric text is read as its number
  server.setWorldDataX(kSaleOpen, 1);
  SimEntity& p = player();
  // 51 is just more than the event's price of 50 and leaves 1. Were the row's own 100 the price,
  // the purchase would be refused.
  p.set_gold(51);
  EXPECT_EQ(msg(p, FuncProp::MSQG, Value(14904)), Error::Success);
  EXPECT_EQ(p.getGold(), 1);
}

}  // namespace
}  // namespace rpg::server
