// The dice-board outcomes: what each outcome of each cell event grants. The game server draws
// the outcome by the weights of `gdEmigrated` and calls its handler here with the player.
//
// The outcomes are data (one row each, walked by one routine). Grants carry no reason code and,
// except the random soul stone, test no bag cell: what does not fit is the game server's own.
// Outcomes 1 to 5 of event 3 attach timed genes of our own content (39070 to 39074), as 6 and 7
// attach 39075 and 39076; the game server reads their effect from the gene records.
#include "server/func/emigrated_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "core/whole.h"
#include "defs/ids.h"
#include "server/api/entity.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"

namespace rpg::server {

namespace {

enum class Grant : uint8_t {
  Quest,        // the board's quest
  Money,        // value: the amount
  Coupons,      // value: the amount
  Honour,       // value: the amount
  MoneyDraw,    // 1000 plus a draw of 1 to 1000
  Item,         // value: the item, one unbound unit
  Gene,         // value: the gene
  SoulStone,    // value: the first of the seven stones of one level, one drawn
  Walk,         // value: cells the token moves (negative: back)
  Reseed,       // the random cell events of the stage are dealt anew
  StageReward,  // value: the stage, 1 to 3
  ArenaFight,   // an opponent drawn near the player's arena rank
};

struct Outcome {
  int32_t event;
  int32_t outcome;
  Grant grant;
  int64_t value = 0;
};

using G = Grant;

// Every outcome that can be drawn; the weight-0 outcomes 2 and 3 of the stage ends have none.
constexpr Outcome kOutcomes[] = {
    {1, 1, G::Quest},
    {2, 1, G::MoneyDraw},
    {2, 2, G::Item, 40077},
    {2, 3, G::Item, 30294},
    {2, 4, G::Item, 30060},
    {3, 1, G::Gene, 39070},
    {3, 2, G::Gene, 39071},
    {3, 3, G::Gene, 39072},
    {3, 4, G::Gene, 39073},
    {3, 5, G::Gene, 39074},
    {3, 6, G::Gene, 39075},
    {3, 7, G::Gene, 39076},
    {4, 1, G::Coupons, 68},
    {4, 2, G::Coupons, 388},
    {4, 3, G::Coupons, 688},
    {4, 4, G::Coupons, 1688},
    {4, 5, G::Money, 38888},
    {4, 6, G::Money, 88888},
    {4, 7, G::Money, 888888},
    {4, 8, G::Money, 8888888},
    {4, 9, G::Honour, 3888},
    {4, 10, G::Honour, 6888},
    {4, 11, G::Honour, 8888},
    {4, 12, G::Honour, 88888},
    {5, 1, G::ArenaFight},
    {6, 1, G::Item, 40000},
    {6, 2, G::Item, 39029},
    {6, 3, G::Item, 39024},
    {6, 4, G::Item, 30288},
    {6, 5, G::Item, 30289},
    {6, 6, G::Item, 30290},
    {6, 7, G::Item, 30291},
    {6, 8, G::Item, 82000},
    {6, 9, G::Item, 39022},
    {6, 10, G::Item, 39018},
    {6, 11, G::SoulStone, 10021},
    {6, 12, G::SoulStone, 10028},
    {6, 13, G::SoulStone, 10035},
    {7, 1, G::Walk, 1},
    {7, 2, G::Walk, 2},
    {7, 3, G::Walk, 3},
    {7, 4, G::Walk, 4},
    {7, 5, G::Walk, 5},
    {8, 1, G::Walk, -1},
    {8, 2, G::Walk, -2},
    {8, 3, G::Walk, -3},
    {8, 4, G::Walk, -4},
    {8, 5, G::Walk, -5},
    {9, 1, G::Reseed},
    {10, 1, G::StageReward, 1},
    {11, 1, G::StageReward, 2},
    {12, 1, G::StageReward, 3},
};

// The board's quest: its quest line and quest.
constexpr int32_t kBoardQuestLine = 6;
constexpr int32_t kBoardQuest = 999;

// Money of outcome 1 of event 2: the base plus a draw of 1 to the span.
constexpr int64_t kMoneyBase = 1000;
constexpr int64_t kMoneySpan = 1000;

// The soul stones of one level: seven ids from the first.
constexpr size_t kStonesPerLevel = 7;

// The stage ends: bound roses and bound pearls, then experience drawn between the bounds plus
// 1000 per level of the player.
struct Stage {
  int64_t roses;
  int64_t pearls;
  int64_t exp_min;
  int64_t exp_max;
};
constexpr Stage kStages[] = {{2, 2, 20000, 500000}, {4, 5, 45000, 1000000}, {6, 8, 70000, 3000000}};
constexpr ItemSid kRose = 39029;
constexpr ItemSid kPearl = 40001;
constexpr double kStageExpPerLevel = 1000;

// The arena draw looks this many ranks above and below the player's own.
constexpr int64_t kArenaReach = 10;

int64_t draw_between(Host& host, int64_t a, int64_t b) { return a + host.random_int(b - a + 1) - 1; }

// The arena opponent: among the ranks from 10 above to 10 below the player's (within 1 and the
// ranking's length), those not held by the player himself, one drawn uniformly; a rank nobody
// holds sends the player's own id. The opponent's id and the rank negated go to the client.
// No such rank (the player alone in the range, or an empty ranking): `NotEnoughCondition` and
// nothing is sent, where drawing until another player comes up would never end.
HookResult arena_fight(ServerLayer& layer, Entity& e) {
  ServerHost& host = layer.server();
  const GlobalId own = e.getGlobalID();
  const int64_t rank = to_whole<int64_t>(e.getProps(value_of(EntityProp::attr_arena_rank))).value_or(0);
  const int64_t first = std::max<int64_t>(rank - kArenaReach, 1);
  const int64_t last = std::min<int64_t>(rank + kArenaReach, host.getArearankLength());
  std::vector<std::pair<int64_t, GlobalId>> others;
  for (int64_t r = first; r <= last; ++r)
    if (const GlobalId id = host.getArearankPid(r); id != own) others.emplace_back(r, id);
  if (others.empty()) return Error::NotEnoughCondition;
  const auto& [drawn, id] = others[static_cast<size_t>(host.random_int(static_cast<int64_t>(others.size())) - 1)];
  e.sendFuncMsg(value_of(FuncProp::CaiShenLanLu), Value(static_cast<double>(id == 0 ? own : id)),
                Value(static_cast<double>(-drawn)));
  return Error::Success;
}

HookResult stage_reward(ServerLayer& layer, Entity& e, const Stage& stage) {
  ServerHost& host = layer.server();
  host.Event().rollRandomSeed(e);
  e.addBindItem(kRose, stage.roses);
  e.addBindItem(kPearl, stage.pearls);
  const int64_t exp = draw_between(host, stage.exp_min, stage.exp_max);
  e.addExp(static_cast<double>(exp) + kStageExpPerLevel * e.getLevel());
  return Error::Success;
}

HookResult grant(ServerLayer& layer, Entity& e, const Outcome& o) {
  ServerHost& host = layer.server();
  const auto amount = static_cast<double>(o.value);
  switch (o.grant) {
    case G::Quest: e.addQuest(kBoardQuestLine, kBoardQuest); break;
    case G::Money: e.addMoney(amount); break;
    case G::Coupons: e.addCoupon(amount); break;
    case G::Honour: e.addHonor(amount); break;
    case G::MoneyDraw: e.addMoney(static_cast<double>(kMoneyBase + host.random_int(kMoneySpan))); break;
    case G::Item: e.addItem(static_cast<ItemSid>(o.value), 1); break;
    case G::Gene: e.addGene(static_cast<int32_t>(o.value)); break;
    case G::SoulStone: {
      // One of the level's stones drawn uniformly, one cell needed, unbound.
      std::array<Pick, kStonesPerLevel> stones{};
      for (size_t i = 0; i < stones.size(); ++i) stones[i] = static_cast<ItemSid>(o.value + static_cast<int64_t>(i));
      return doAddItemByTable(host, e, stones, std::nullopt, false);
    }
    case G::Walk: host.Event().walkstep(e, static_cast<int32_t>(o.value)); break;
    case G::Reseed: host.Event().rollRandomSeed(e); break;
    case G::StageReward: return stage_reward(layer, e, kStages[static_cast<size_t>(o.value - 1)]);
    case G::ArenaFight: return arena_fight(layer, e);
  }
  return Error::Success;
}

}  // namespace

void step_emigrated_extension_data(ServerLayer& layer) {
  // Entries are built whole, then each replaces what stood under its cell event; other cell
  // events' entries stay.
  std::map<int32_t, std::shared_ptr<EmigratedHooks>> entries;
  for (const Outcome& o : kOutcomes) {
    auto& entry = entries[o.event];
    if (!entry) entry = std::make_shared<EmigratedHooks>();
    entry->outcomes[o.outcome] = [&layer, o](Entity& e) { return grant(layer, e, o); };
  }
  auto& table = layer.hooks().gdEmigratedExtension;
  for (auto& [event, entry] : entries) table.set(event, std::move(entry));
}

std::vector<int64_t> emigrated_rule_items() {
  std::vector<int64_t> ids = {kRose, kPearl};
  for (const Outcome& o : kOutcomes) {
    if (o.grant == G::Item) ids.push_back(o.value);
    if (o.grant == G::SoulStone)
      for (size_t i = 0; i < kStonesPerLevel; ++i) ids.push_back(o.value + static_cast<int64_t>(i));
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::vector<int64_t> emigrated_rule_genes() {
  std::vector<int64_t> ids;
  for (const Outcome& o : kOutcomes)
    if (o.grant == G::Gene) ids.push_back(o.value);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace rpg::server
