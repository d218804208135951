// The item rules' module step and the reward routines the entries share.
#include "server/items/item_rules.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/whole.h"
#include "server/api/entity.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/use_families.h"
#include "table/env.h"

namespace rpg::server {

namespace {

// The treasure hunt's fixed level and luck: every player draws the same row and column.
constexpr double kHuntLevel = 20;
// Only thresholds of 0 or less can match this luck.
constexpr double kHuntLuck = 0;

// The greatest numeric key of `t` not above `limit`, or nothing.
std::optional<Value> floor_key(const Table& t, double limit) {
  // Keeps the best key seen so far, so the order of the walk does not matter. With keys 1, 10 and
  // 30 and a limit of 20 the answer is 10.
  std::optional<Value> best;
  t.for_each([&](const Value& key, const Value&) {
    if (!key.is_number() || key.as_number() > limit) return;
    if (!best || key.as_number() > best->as_number()) best = key;
  });
  return best;
}

// A whole draw from 1 to n.
int64_t draw(Host& host, int64_t n) { return host.random_int(std::max<int64_t>(n, 1)); }

}  // namespace

// Clears the table first, so running the step again leaves no entry from an earlier run.
void step_item_extension_data(ServerLayer& layer) {
  layer.hooks().gdItemExtension.clear();
  register_newbie_chain(layer);
  register_fireworks(layer);
  register_currency_items(layer);
  register_use_families(layer);
  register_skill_items(layer);
  register_travel_items(layer);
  register_improvement_items(layer);
  register_exp_jades(layer);
  register_prize_items(layer);
  register_city_master_outfits(layer);
}

std::vector<int64_t> item_rule_items() {
  std::vector<int64_t> ids;
  newbie_chain_items(ids);
  currency_items(ids);
  // Only the item ids are taken; the loot names in the same structure are left out.
  const NamedData named = use_family_names();
  ids.insert(ids.end(), named.items.begin(), named.items.end());
  skill_items(ids);
  travel_items(ids);
  improvement_items(ids);
  exp_jades(ids);
  prize_items(ids);
  city_master_outfits(ids);
  // std::unique removes only neighbouring repeats, so the sort has to come first.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

Error give_item(Entity& entity, ItemSid sid, int64_t count, bool bound, ReasonCode reason) {
  return bound ? entity.addBindItem(sid, count, reason) : entity.addItem(sid, count, reason);
}

// Two floor lookups lead to the loot: the hunt level picks a row, then the luck picks a threshold
// in its `luckyloot`. Each use gives one reward, whatever the count.
Error addRandomReward(ServerLayer& layer, Entity& entity, double /*rid*/, int64_t /*count*/) {
  if (entity.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  TableRef hunt = layer.env().table("gdTreasureHuntData");
  if (!hunt) return Error::Script;
  const std::optional<Value> row_key = floor_key(*hunt, kHuntLevel);
  if (!row_key) return Error::Script;
  const Value row = hunt->get(*row_key);
  // An empty value stands in for a row that is no table, so the next test also covers that case.
  const Value lucky = row.is_table() ? row.as_table().get("luckyloot") : Value();
  if (!lucky.is_table()) {
    layer.server().log_info("Treasure hunt no lvlidx for lvl = " + to_display(*row_key));
    return Error::Script;
  }
  const std::optional<Value> threshold = floor_key(lucky.as_table(), kHuntLuck);
  if (!threshold) return Error::Script;
  // A loot id that is no whole number is a data fault, not a loot of a cut id.
  const std::optional<int32_t> loot = to_whole<int32_t>(lucky.as_table().get(*threshold));
  if (!loot) return Error::Script;
  layer.server().Loot().callReward(entity, *loot, value_of(Opcode::Op_UseItem));
  return Error::Success;
}

// Makes all draws first, then tests the bag, then gives, so a refusal for lack of cells leaves the
// player with nothing from this call. If the weights add up to 0, no entry is hit and the answer
// is Success.
Error doAddItemByWeight(Host& host, Entity& entity, std::span<const Weighted> weights,
                        std::optional<int64_t> count, bool bind) {
  const int64_t draws = count.value_or(1);
  int64_t total = 0;
  for (const Weighted& w : weights) total += w.weight;
  // Tallies in order of first draw; one cell per distinct id.
  std::vector<std::pair<ItemSid, int64_t>> tally;
  for (int64_t i = 0; i < draws; ++i) {
    // Walks the weights, taking each one off the draw until one covers the rest. With weights 2, 3
    // and 5, a draw of 4 passes the first, leaves 2 and stops at the second.
    int64_t n = draw(host, total);
    for (const Weighted& w : weights) {
      if (w.weight >= n) {
        auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& t) { return t.first == w.sid; });
        if (it == tally.end()) tally.emplace_back(w.sid, 1);
        else ++it->second;
        break;
      }
      n -= w.weight;
    }
  }
  if (entity.getBagEmptyCnt() < static_cast<int64_t>(tally.size())) return Error::Item_BagisFull;
  // An id of 0 or less is a blank: it can be drawn but gives nothing.
  for (const auto& [sid, units] : tally)
    if (sid > 0) give_item(entity, sid, units, bind);
  return Error::Success;
}

// Every entry has the same chance, and an entry may be a group from which a second draw takes one
// member. In a list of four, each member of a group of two comes up once in eight.
Error doAddItemByTable(Host& host, Entity& entity, std::span<const Pick> list, std::optional<int64_t> count,
                       bool bind) {
  const int64_t picks = count.value_or(1);
  // Without this an empty list would still be indexed, as draw answers at least 1.
  if (list.empty()) return Error::Success;
  std::vector<const Pick*> drawn;
  for (int64_t i = 0; i < picks; ++i) drawn.push_back(&list[static_cast<size_t>(draw(host, static_cast<int64_t>(list.size())) - 1)]);
  // Asks for one cell per pick, even when picks repeat an id, unlike doAddItemByWeight.
  if (entity.getBagEmptyCnt() < picks) return Error::Item_BagisFull;
  for (const Pick* p : drawn) {
    ItemSid sid = 0;
    if (const auto* one = std::get_if<ItemSid>(p)) {
      sid = *one;
    } else {
      const auto& members = std::get<std::vector<ItemSid>>(*p);
      // An empty group gives nothing, and the remaining picks go on.
      if (members.empty()) continue;
      sid = members[static_cast<size_t>(draw(host, static_cast<int64_t>(members.size())) - 1)];
    }
    give_item(entity, sid, 1, bind);
  }
  return Error::Success;
}

// Averages n draws, so results gather around the middle of the range as n grows. With nmin 10,
// nmax 20 and draws of 3 and 8, the sum 11 halves to 5 and the answer is 15.
int64_t erxiangfub(Host& host, int64_t nmin, int64_t nmax, int64_t n) {
  int64_t sum = 0;
  for (int64_t i = 0; i < n; ++i) sum += draw(host, nmax - nmin);
  // The divisor is at least 1, so an n of 0 answers nmin instead of dividing by zero.
  return sum / std::max<int64_t>(n, 1) + nmin;
}

// Only reads the stamp. A difference of exactly 1 still fails: a stamp of 100 gives false at 101
// and true at 102.
bool checkMedicineCD(const Host& host, const Entity& entity) {
  const double stamp = entity.getProps(value_of(EntityProp::attr_usemedicine_cd));
  return static_cast<double>(host.unix_time()) - stamp > 1;
}

}  // namespace rpg::server
