/*
 * Turns the rows of gdLoots into a name index at load, then answers loot queries from the tables
 * held in Env. Name lookups see only what gdLootnametoID holds, so step_loot_data has to run
 * before loot_id_by_name or treasury_boss_loot can find a row's name. The treasure hunt query
 * picks a row by level and then an entry by luck, both with the same floor search. The reward list
 * walks nested loot tables recursively.
 */
#include "design/loot/loot.h"

#include <set>
#include <string>
#include <unordered_set>

#include "core/record.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kModule = "data/loot_data";

constexpr std::string_view kLootsWhere = "data/loot_data gdLoots";
constexpr std::string_view kHuntWhere = "data/loot_data gdTreasureHuntData";

// The greatest number key of `t` not above `limit`, and in `value` what it holds.
std::optional<Value> floor_key(const Table& t, double limit, Value* value = nullptr) {
  std::optional<Value> best;
  // The callback returns true to go on and false to stop, so `best` ends as the last number key
  // within the limit. With keys 1, 10 and 20 and a limit of 15, it holds 10. With no such key the
  // result is empty and `value` is left untouched.
  t.for_each_until([&](const Value& key, const Value& v) {
    if (!key.is_number() || key.as_number() > limit) return false;  // number keys come first, ascending
    best = key;
    if (value) *value = v;
    return true;
  });
  return best;
}

// Loot ids and item ids are tracked in separate sets because the same number can occur as both. If
// loot 5 lists item 10, nested loot 6 (items 10 and 11) and item 12, `out` becomes 10, 11, 12.
void collect_items(const Env& env, int64_t loot_id, std::vector<int64_t>& out,
                   std::unordered_set<int64_t>& seen_items, std::set<int64_t>& walked) {
  // The id is marked before its elements are read, so a nested table that leads back here returns
  // at once.
  if (!walked.insert(loot_id).second) return;
  TableRef loot = find_row(env, kModule, "gdLoots", Value(loot_id));
  if (!loot) return;
  const RecordReader row(kLootsWhere, Value(loot_id), *loot);
  const Table* elems = row.subtable_or_null("elems");
  if (!elems) return;
  for (int64_t i = 1, n = elems->length(); i <= n; ++i) {
    const Value* e = elems->find(i);
    if (!e->is_table())
      row.fail_entry("elems", Value(i),
                     std::string("expected an element table, got a ") + type_name(e->type()));
    const RecordReader r = row.entry("elems", Value(i), e->as_table());
    // `sid` is a loot id when the type is 1 and an item id otherwise; an absent type counts as an
    // item.
    int64_t sid = r.integer("sid");
    if (r.integer_or("type", 0) == 1) {
      collect_items(env, sid, out, seen_items, walked);
    } else if (seen_items.insert(sid).second) {
      out.push_back(sid);
    }
  }
}

}  // namespace

void step_loot_data(Layer& layer) {
  Env& env = layer.env();
  TableRef names = env.guarded("gdLootnametoID");
  TableRef loots = env.table("gdLoots");
  if (!loots) return;
  // The names met so far: views of the rows' own texts, which live as long as the walk.
  std::unordered_set<std::string_view> named_now;
  named_now.reserve(loots->size());
  loots->for_each([&](const Value& key, const Value& row) {
    whole_key(kLootsWhere, key);
    if (!row.is_table())
      throw DataError(std::string(kLootsWhere) + ", key " + to_display(key) + ": expected a loot table, got a " +
                      type_name(row.type()));
    const std::string_view name = RecordReader(kLootsWhere, key, row.as_table()).text("name");
    // The set, not the index, decides whether a name is taken: an entry left in the index by an
    // earlier load must still be overwritten. If rows 3 and 7 share a name, 3 is stored and 7 is
    // skipped.
    if (named_now.emplace(name).second) names->set(Value(name), key);
  });
}

std::optional<int64_t> loot_id_by_name(const Env& env, std::string_view name) {
  TableRef names = env.table("gdLootnametoID");
  const Value* id = names ? names->find(name) : nullptr;
  if (!id) return std::nullopt;
  if (std::optional<int64_t> n = to_whole(*id)) return n;
  throw DataError(table_where(kModule, "gdLootnametoID") + ", key " + std::string(name) +
                  ": expected a loot id, got " + to_display(*id));
}

std::optional<int64_t> treasure_hunt_loot(const Env& env, double level, double luck) {
  TableRef hunt = env.table("gdTreasureHuntData");
  if (!hunt) return std::nullopt;
  std::optional<Value> row_key = floor_key(*hunt, level);
  if (!row_key) return std::nullopt;
  // The key was just found in this same table, so the row is used without a null test.
  TableRef row = find_row(env, kModule, "gdTreasureHuntData", *row_key);
  RecordReader r(kHuntWhere, *row_key, *row);
  const Table& lucky = r.subtable("luckyloot");
  Value loot;
  std::optional<Value> threshold = floor_key(lucky, luck, &loot);
  if (!threshold) return std::nullopt;
  if (std::optional<int64_t> n = to_whole(loot)) return n;
  r.fail("luckyloot", "the loot id of luck " + to_display(*threshold) + " is " + to_display(loot));
}

std::optional<int64_t> treasury_boss_loot(const Env& env, int64_t wave) {
  std::optional<int64_t> first = loot_id_by_name(env, kTreasuryFirstBoss);
  if (!first) return std::nullopt;
  // Wave 1 gives the first boss's own id; if that is 500, wave 3 gives 502. The wave is not
  // range-checked here, and the bosses' ids must be consecutive in the data.
  return *first + wave - 1;
}

std::vector<int64_t> loot_reward_items(const Env& env, int64_t loot_id) {
  std::vector<int64_t> out;
  std::unordered_set<int64_t> seen_items;
  std::set<int64_t> walked;
  collect_items(env, loot_id, out, seen_items, walked);
  return out;
}

}  // namespace rpg::design
