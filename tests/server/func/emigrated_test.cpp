// The dice board on the stand-in server with the project's content: a cell event triggers for a
// player (`Server::cell_event`), its outcome is drawn by the weights of `gdEmigrated` with
// scripted draws, and the outcome's handler of data/emigrated_extension_data grants it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/link.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::server {
namespace {

using sim::JournalEntry;
using sim::SimEntity;

// Each test scripts the random draws, triggers a cell event for a player and then reads the
// server's journal and ledger. The first draw selects an outcome by running totals of the weights,
// and later draws are used by that outcome's handler, for an amount, an item or an opponent. Many
// cases share one server within a test, so each takes a new player and the helpers filter the
// records by that player's id. The last tests cover events that cannot be drawn and a reload of
// the handler data.
constexpr int64_t kCellEventChange = 812;
// The id shows which rank was drawn: 20004 is the player at rank 4.
constexpr GlobalId kOthers = 20000;  // the other players of a ranking: 20000 + their rank

struct Dice : ::testing::Test {
  void SetUp() override { layer.load(); }
  SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  // The draws must be scripted before the event runs. A draw beyond its range gives the top value,
  // so the cases use 99 or 99999999 to reach an upper bound without knowing the size of the range.
  Error cell(SimEntity& p, int32_t event, std::initializer_list<int64_t> draws) {
    server.random().script_ints(draws);
    return server.cell_event(p, event);
  }
  struct Change {
    std::string what;
    ItemSid sid;
    double delta;
    friend bool operator==(const Change&, const Change&) = default;
  };
  // Keeps the ledger's order, so a comparison with an expected list also checks the order of the
  // grants.
  std::vector<Change> changes(const SimEntity& p) const {
    std::vector<Change> out;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID()) out.push_back({l.what, l.sid, l.delta});
    return out;
  }
  // The data of the player's journal entries of that kind and operation, in order.
  std::vector<std::vector<Value>> entries(const SimEntity& p, JournalEntry::Kind kind, std::string_view op) const {
    std::vector<std::vector<Value>> out;
    for (const auto& e : server.journal().of(kind))
      if (e.target == p.getID() && e.op == op) out.push_back(e.data);
    return out;
  }
  // Drops the leading function id and keeps the two values after it, the opponent's id and the
  // negated rank.
  std::vector<std::vector<Value>> arena_messages(const SimEntity& p) const {
    std::vector<std::vector<Value>> out;
    for (const auto& m : entries(p, JournalEntry::Kind::FuncMsg, "sendFuncMsg"))
      if (m[0] == Value(value_of(FuncProp::CaiShenLanLu))) out.push_back({m[1], m[2]});
    return out;
  }
  // A ranking of `length` entries held by others, the player at `rank` (0: not in it).
  void ranking(const SimEntity& p, int64_t length, int64_t rank) {
    // A rank beyond `length` leaves the player out of the list as well. This sets the server's
    // ranking alone; the rank stored on the player is a separate property that the tests set
    // themselves.
    std::vector<GlobalId> ids;
    for (int64_t r = 1; r <= length; ++r) ids.push_back(r == rank ? p.getGlobalID() : kOthers + r);
    server.controls().set_arena_ranking(ids);
  }

  // The order of these members matters: the layer is built from the server, so the server must be
  // constructed first and destroyed last.
  sim::Server server;
  ServerLayer layer{server, RPG_TEST_CONTENT};
};

TEST_F(Dice, TheTwelveEventsAndAHandlerForEveryOutcomeThatCanBeDrawn) {
  const char* const names[] = {"财神任务", "财神降临", "财神祝福", "财神馈赠", "财神拦路", "财神福袋",
                               "筋斗云",   "打道回府", "翻天覆地", "通关奖励一", "通关奖励二", "通关奖励三"};
  const TableRef table = layer.env().table("gdEmigrated");
  ASSERT_TRUE(table);
  for (int32_t event = 1; event <= 12; ++event) {
    SCOPED_TRACE(event);
    const Value rec = table->raw_get(Value(event));
    ASSERT_TRUE(rec.is_table());
    EXPECT_EQ(rec.as_table().raw_get("name"), Value(names[event - 1]));
    const EmigratedHooks* entry = layer.hooks().gdEmigratedExtension.find(event);
    ASSERT_NE(entry, nullptr);
    double total = 0;
    int64_t n = 0;
    // Outcomes are numbered from 1 without gaps, and the first index that holds no table ends the
    // list. An outcome after a gap would be missed here.
    for (int64_t i = 1; rec.as_table().raw_get(Value(i)).is_table(); ++i, ++n) {
      const double weight = rec.as_table().raw_get(Value(i)).as_table().raw_get("probability").as_number();
      total += weight;
      // the weight-0 outcomes of the stage ends have no handler; every other one has
      EXPECT_EQ(entry->outcomes.count(i) == 1, weight > 0 || event < 10) << "outcome " << i;
    }
    // The weights of an event have to add up to 100, since the tests treat the outcome draw as a
    // number from 1 to 100.
    EXPECT_EQ(total, 100);
    // Events 10 to 12 have a handler for one outcome, however many they list.
    EXPECT_EQ(static_cast<int64_t>(entry->outcomes.size()), event < 10 ? n : 1);
  }
  EXPECT_EQ(table->raw_get(Value(2)).as_table().raw_get("content"),
            Value("随机获得如下奖励之一：\n1、金币 \n2、朱雀神翎 \n3、囧神（特殊头衔）\n4、金条"));
  EXPECT_EQ(table->raw_get(Value(5)).as_table().raw_get(Value(1)).as_table().raw_get("reward"),
            Value("成功：获得与战力竞技胜利相同的经验+与等级挂钩的经验 \n失败：获得与战力竞技失败相同的经验并退回本关起点"));
}

TEST_F(Dice, Event4DrawsByRunningTotalsAndReports812) {
  struct Case {
    int64_t draw;
    std::string what;
    double amount;
  };
  // running totals 17, 27, 32, 33, 50, 60, 65, 66, 84, 94, 99, 100
  const Case cases[] = {{1, "coupon", 68},      {17, "coupon", 68},      {18, "coupon", 388},
                        {27, "coupon", 388},    {28, "coupon", 688},     {33, "coupon", 1688},
                        {34, "money", 38888},   {66, "money", 8888888},  {67, "honor", 3888},
                        {99, "honor", 8888},    {100, "honor", 88888}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    SimEntity& p = player();
    EXPECT_EQ(cell(p, 4, {c.draw}), Error::Success);
    EXPECT_EQ(changes(p), (std::vector<Change>{{c.what, 0, c.amount}}));
    EXPECT_EQ(entries(p, JournalEntry::Kind::Change, "msg_change"),
              (std::vector<std::vector<Value>>{{Value(kCellEventChange), Value(4)}}));
  }
}

TEST_F(Dice, ArenaDrawsAmongTheOtherRanksWithinTenOfThePlayers) {
  struct Case {
    int64_t length, rank, draw, drawn;
  };
  // The second draw counts through the ranks in range with the player's own left out. At rank 3 of
  // 8 the candidates are 1, 2, 4 and so on, so draw 3 gives rank 4. At rank 20 of 40 they run from
  // 10 to 30, the first ten end at 19, and draw 11 gives rank 21.
  const Case cases[] = {
      {8, 3, 1, 1},   {8, 3, 3, 4},    {8, 3, 99, 8},    // rank 3 of 8: ranks 1 to 8 but his own
      {15, 0, 1, 1},  {15, 0, 99, 10},                   // unranked: 1 to 10
      {4, 0, 99, 4},                                     // a short ranking: to its length
      {40, 20, 1, 10}, {40, 20, 11, 21}, {40, 20, 99, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.rank << " " << c.draw);
    SimEntity& p = player();
    p.setProps(value_of(EntityProp::attr_arena_rank), static_cast<double>(c.rank));
    ranking(p, c.length, c.rank);
    // The leading 1 selects the first outcome; the second number picks the opponent.
    EXPECT_EQ(cell(p, 5, {1, c.draw}), Error::Success);
    EXPECT_EQ(arena_messages(p), (std::vector<std::vector<Value>>{
                                     {Value(static_cast<double>(kOthers + c.drawn)), Value(static_cast<double>(-c.drawn))}}));
  }
}

TEST_F(Dice, ArenaRankWithoutAPlayerSendsTheOwnIdAndNobodyElseInRangeIsRefused) {
  SimEntity& p = player();
  const GlobalId own = p.getGlobalID();
  const PropId rank = value_of(EntityProp::attr_arena_rank);
  p.setProps(rank, 3);
  // Rank 2 holds id 0, meaning no player. Draw 2 lands on it, so the message carries the player's
  // own id in its place but keeps the drawn rank as -2.
  server.controls().set_arena_ranking({kOthers + 1, 0, own});
  EXPECT_EQ(cell(p, 5, {1, 2}), Error::Success);
  EXPECT_EQ(arena_messages(p), (std::vector<std::vector<Value>>{{Value(static_cast<double>(own)), Value(-2)}}));

  // Nobody else in range: alone in the ranking, an empty ranking, a rank far past its end.
  struct Case {
    int64_t length, rank;
  };
  // In the last case the range around rank 20 starts at 10, far beyond the two entries, so it is
  // as empty as the other two.
  const Case alone[] = {{1, 1}, {0, 0}, {2, 20}};
  for (const Case& c : alone) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.rank);
    SimEntity& q = player();
    q.setProps(rank, static_cast<double>(c.rank));
    ranking(q, c.length, c.rank);
    // One draw is scripted, for the outcome, as there is no opponent left to choose. The refusal
    // is both returned and recorded, and no arena message goes out.
    EXPECT_EQ(cell(q, 5, {1}), Error::NotEnoughCondition);
    EXPECT_TRUE(arena_messages(q).empty());
    EXPECT_EQ(entries(q, JournalEntry::Kind::Refusal, "cell_event"),
              (std::vector<std::vector<Value>>{{Value(value_of(Error::NotEnoughCondition))}}));
  }
}

TEST_F(Dice, CellEventAndArenaMessageReachTheLinkedClient) {
  SimEntity& p = player();
  sim::Client client{RPG_TEST_CONTENT};
  sim::PlayerLink link(server, client, p);
  client.start();
  client.set_scene("has_enter_scene", 1);
  client.set_hero("pid", p.getGlobalID());
  // Discards what the client recorded while starting and while its scene and hero were set, so the
  // test begins with a clean record.
  client.clear_records();
  p.setProps(value_of(EntityProp::attr_arena_rank), 2);
  // With the player at rank 2 of 2, rank 1 is the sole candidate, which fixes the expected
  // opponent at 20001 and the rank value at -1.
  ranking(p, 2, 2);

  EXPECT_EQ(cell(p, 5, {1, 1}), Error::Success);
  const std::vector<sim::LinkDelivery> d = link.deliver();
  // Two deliveries in a fixed order: the notice of the cell event comes before the arena message,
  // so the player is told of the event before the panel opens.
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].kind, sim::LinkDelivery::Kind::Change);
  EXPECT_EQ(d[0].event_name, Value("msg_change"));
  EXPECT_EQ(d[0].event.value_1, Value(kCellEventChange));
  EXPECT_EQ(d[0].event.value_2, Value(5));
  ASSERT_EQ(d[0].shown.size(), 1u);
  EXPECT_EQ(d[0].shown[0].text, Value("触发了财神拦路事件！"));
  EXPECT_EQ(d[1].kind, sim::LinkDelivery::Kind::FuncMsg);
  // The message may raise other client events too, so the list is searched for the one that opens
  // the panel instead of being compared whole.
  bool opened = false;
  for (const sim::ClientEvent& e : d[1].raised)
    opened = opened || (e.name == Value("ui_open") && e.fields.value_1 == Value("ArenaFightPanel") &&
                        e.fields.value_2 == Value(static_cast<double>(kOthers + 1)) && e.fields.value_3 == Value(-1));
  EXPECT_TRUE(opened);
}

TEST_F(Dice, Event2GrantsMoneyFrom1001To2000OrOneItem) {
  struct Case {
    std::initializer_list<int64_t> draws;
    Change got;
  };
  // For money the second draw is added to 1000: draw 1 gives 1001 and draw 1000 gives 2000, while
  // 5000 is held at 2000. The item outcomes need no second draw.
  const Case cases[] = {
      {{1, 1}, {"money", 0, 1001}},   {{50, 1000}, {"money", 0, 2000}}, {{1, 5000}, {"money", 0, 2000}},
      {{51}, {"item", 40077, 1}},     {{91}, {"item", 30294, 1}},       {{100}, {"item", 30060, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.draws.begin());
    SimEntity& p = player();
    EXPECT_EQ(cell(p, 2, c.draws), Error::Success);
    EXPECT_EQ(changes(p), std::vector<Change>{c.got});
  }
}

TEST_F(Dice, StageEndsDealAnewThenGrantBoundItemsThenExperience) {
  struct Case {
    int32_t event;
    int64_t exp_draw;
    int64_t roses, pearls;
    double exp;
  };
  // level 30: 30000 on top of the drawn experience
  const Case cases[] = {
      {10, 1, 2, 2, 20000 + 30000},   {10, 99999999, 2, 2, 500000 + 30000},
      {11, 1, 4, 5, 45000 + 30000},   {11, 99999999, 4, 5, 1000000 + 30000},
      {12, 1, 6, 8, 70000 + 30000},   {12, 99999999, 6, 8, 3000000 + 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << " " << c.exp_draw);
    SimEntity& p = player({.level = 30});
    // The ledger's length before the event is compared below with the length noted when the board
    // was dealt. Equal numbers prove that the deal came before the first grant.
    const size_t ledger = server.journal().ledger().size();
    EXPECT_EQ(cell(p, c.event, {1, c.exp_draw}), Error::Success);
    EXPECT_EQ(changes(p), (std::vector<Change>{{"bind_item", 39029, static_cast<double>(c.roses)},
                                               {"bind_item", 40001, static_cast<double>(c.pearls)},
                                               {"exp", 0, c.exp}}));
    EXPECT_EQ(p.board_deals(), 1);
    const auto deals = server.journal().of(JournalEntry::Kind::Service);
    ASSERT_FALSE(deals.empty());
    EXPECT_EQ(deals.back().op, "Event.rollRandomSeed");
    EXPECT_EQ(deals.back().ledger_at, ledger);  // before the grants
  }
}

TEST_F(Dice, Event6SoulStonesTestTheBagOtherGrantsDoNot) {
  // running totals 15, 31, 47, 48, 49, 50, 51, 52, 68, 84, 97, 100, 100 (13 weighs 0)
  SimEntity& full = player({.bag_cells = 0});
  // Draw 85 falls to the eleventh outcome, total 97, which checks the bag and refuses. Draw 1
  // selects a plain item, which reports success though the bag has no room; the ledger stays empty
  // in both cases.
  EXPECT_EQ(cell(full, 6, {85, 1}), Error::Item_BagisFull);
  EXPECT_EQ(cell(full, 6, {1}), Error::Success);
  EXPECT_TRUE(changes(full).empty());
  EXPECT_EQ(entries(full, JournalEntry::Kind::Refusal, "cell_event"),
            (std::vector<std::vector<Value>>{{Value(value_of(Error::Item_BagisFull))}}));

  struct Case {
    std::initializer_list<int64_t> draws;
    ItemSid sid;
  };
  // For the soul stones the second draw counts up from a first id: 10021 with draw 7 gives 10027.
  // Draws 98 to 100 reach the twelfth outcome, whose ids start at 10028 and end at 10034.
  const Case cases[] = {{{1}, 40000},      {{52}, 82000},     {{84}, 39018},
                        {{85, 1}, 10021},  {{97, 7}, 10027},  {{98, 1}, 10028}, {{100, 7}, 10034}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sid);
    SimEntity& p = player();
    EXPECT_EQ(cell(p, 6, c.draws), Error::Success);
    EXPECT_EQ(changes(p), (std::vector<Change>{{"item", c.sid, 1}}));
  }
}

TEST_F(Dice, BoardEventsMoveTheTokenDealAnewOrGiveTheQuest) {
  struct Case {
    int32_t event;
    int64_t draw;
    std::string op;
    std::vector<Value> data;
  };
  // the token starts on cell 10
  const Case cases[] = {
      {7, 1, "Event.walkstep", {Value(1), Value(11)}},   {7, 60, "Event.walkstep", {Value(2), Value(12)}},
      {7, 61, "Event.walkstep", {Value(3), Value(13)}},  {7, 100, "Event.walkstep", {Value(5), Value(15)}},
      {8, 30, "Event.walkstep", {Value(-1), Value(9)}},  {8, 96, "Event.walkstep", {Value(-5), Value(5)}},
      {9, 1, "Event.rollRandomSeed", {Value(1)}},        {1, 1, "addQuest", {Value(6), Value(999)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << " " << c.draw);
    SimEntity& p = player();
    // board_cell gives access to the stored cell itself, so this assignment moves the token.
    p.board_cell() = 10;
    EXPECT_EQ(cell(p, c.event, {c.draw}), Error::Success);
    EXPECT_EQ(entries(p, JournalEntry::Kind::Service, c.op), std::vector<std::vector<Value>>{c.data});
    EXPECT_TRUE(changes(p).empty());
  }
}

TEST_F(Dice, Event3AttachesATimedGeneForEveryBlessing) {
  struct Case {
    int64_t draw;
    int32_t gene;
    double seconds;
  };
  // running totals 15, 30, 45, 60, 80, 90, 100
  const Case cases[] = {{1, 39070, 1800}, {16, 39071, 600}, {31, 39072, 600}, {46, 39073, 600},
                        {80, 39074, 600}, {81, 39075, 600}, {100, 39076, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gene);
    SimEntity& p = player();
    EXPECT_EQ(cell(p, 3, {c.draw}), Error::Success);
    ASSERT_EQ(p.genes().size(), 1u);
    // The size check together with this one shows that the drawn gene was attached and no other.
    // It must hold before `at` reads the gene's remaining time.
    ASSERT_TRUE(p.has_gene(c.gene));
    EXPECT_EQ(p.genes().at(c.gene).remaining_s, c.seconds);
    EXPECT_EQ(layer.hooks().gdGeneExtension.find(c.gene), nullptr);  // the host reads the effect
  }
}

TEST_F(Dice, AnEventWithoutARecordOrWeightIsRefusedAndDrawsNothing) {
  // Adds a record whose single outcome weighs 0, so event 20 fails for lack of a positive weight,
  // while event 13 fails for lack of a record.
  run_text("gdEmigrated[20] = {name = \"空\", content = \"\", [1] = {probability = 0, reward = \"\"}}", "test",
           layer.env());
  SimEntity& p = player();
  for (int32_t event : {13, 20}) {
    SCOPED_TRACE(event);
    server.random().script_ints({7});
    EXPECT_EQ(server.cell_event(p, event), Error::Script);
    // The scripted 7 is still waiting, which proves that the refused event took no draw. Had it
    // taken one, this call would not be sure to return 7.
    EXPECT_EQ(server.random().next_int(100), 7);
  }
  EXPECT_EQ(server.error_lines(), (std::vector<std::string>{"cell event 13: no gdEmigrated record",
                                                           "cell event 20: no outcome with a positive weight"}));
  EXPECT_TRUE(entries(p, JournalEntry::Kind::Change, "msg_change").empty());
  EXPECT_EQ(entries(p, JournalEntry::Kind::Refusal, "cell_event").size(), 2u);
}

TEST_F(Dice, AReloadKeepsTheTableAndAssignsEachEntryWhole) {
  auto& table = layer.hooks().gdEmigratedExtension;
  table.add(99).outcomes[1] = [](Entity&) { return HookResult(); };
  // This pointer is used before the reload only; afterwards the entry is looked up again.
  EmigratedHooks* before = table.edit(4);
  ASSERT_NE(before, nullptr);
  before->outcomes[77] = [](Entity&) { return HookResult(); };
  layer.loader().reload("data/emigrated_extension_data", layer);
  EXPECT_NE(table.find(99), nullptr);
  const EmigratedHooks* after = table.find(4);
  ASSERT_NE(after, nullptr);
  // Entry 4 is replaced as a whole, so the added outcome 77 is gone and the twelve from the data
  // are back. Entry 99 survives because the data file does not assign it.
  EXPECT_EQ(after->outcomes.count(77), 0u);
  EXPECT_EQ(after->outcomes.size(), 12u);
}

}  // namespace
}  // namespace rpg::server
