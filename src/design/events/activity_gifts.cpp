/*
 * Turns the rows of the activity reward tables into typed structs. Each public lookup fetches its
 * table from the Env at the time of the call, returns an empty or zero result for what is absent,
 * and leaves field types to the readers at the top. The load step runs those same readers over the
 * stored rows and discards the results, so loading and lookup apply the same rules.
 */
#include "design/events/activity_gifts.h"

#include "core/record.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kModule = "data/activitygift_data";
constexpr std::string_view kGiftWhere = "data/activitygift_data gdActivityGift";
constexpr std::string_view kFireWhere = "data/activitygift_data gdFireExp";
constexpr std::string_view kArenaWhere = "data/activitygift_data gdArenaTimeReward";
constexpr std::string_view kRechargeWhere = "data/activitygift_data gdSingalRecharge";
constexpr std::string_view kWheelWhere = "data/activitygift_data gdLuckyCircleReward";
constexpr std::string_view kRepayWhere = "data/activitygift_data gdRepayReward";

std::string id_text(int64_t id) { return number_to_text(static_cast<double>(id)); }

// `where_key` is a composed text such as "10, tier 2", used in place of the row's key so that an
// error names both the kind and the tier.
ActivityGiftTier read_tier(const std::string& where_key, const Value& v) {
  RecordReader r(kGiftWhere, Value(where_key), row_table(kGiftWhere, where_key, v));
  // the tier's item id is read by the hosts only; checked here with the rest of the tier
  r.integer_or("iid", 0);
  return ActivityGiftTier{r.integer_or("datax", 0), r.integer_or("datay", 0),
                          r.integer_or("reborn", 0)};
}

// `level` is used for the error text alone; taking it first lets check_rows call this function
// directly. The function ends in fail_row and relies on that call not returning.
int64_t read_fire_exp(const Value& level, const Value& v) {
  if (std::optional<int64_t> n = to_whole(v)) return *n;
  fail_row(kFireWhere, to_display(level),
          v.is_number() ? whole_problem(v, whole_fault(v)) : std::string("expected a number, got a ") + type_name(v.type()));
}

ArenaTimeReward read_bracket(int64_t key, const Value& v) {
  RecordReader r(kArenaWhere, Value(key), row_table(kArenaWhere, id_text(key), v));
  return ArenaTimeReward{key, r.number_or("expper", 0), r.integer_or("honor", 0)};
}

SingalRechargeRow read_recharge(int64_t row, const Table& rec) {
  RecordReader r(kRechargeWhere, Value(row), rec);
  return SingalRechargeRow{r.integer_or("recharge", 0), r.integer_or("sid", 0),
                           std::string(r.text_or("desc", "")), std::string(r.text_or("obtain", "")),
                           std::string(r.text_or("property", ""))};
}

LuckyCirclePrize read_prize(int64_t position, const Table& rec) {
  RecordReader r(kWheelWhere, Value(position), rec);
  // Unlike the recharge rows, neither field is given a default here.
  return LuckyCirclePrize{r.integer("itemID"), r.integer("cnt")};
}

RepayRow read_repay(int64_t id, const Table& rec) {
  RecordReader r(kRepayWhere, Value(id), rec);
  RepayRow row;
  row.id = id;
  // Asking `has` first keeps an absent field as an empty optional, distinct from a stored 0.
  if (rec.has("eventid")) row.eventid = r.integer("eventid");
  if (rec.has("req")) row.req = r.number("req");
  row.text = std::string(r.text_or("text", ""));
  if (const Table* reward = r.subtable_or_null("reward")) {
    // An empty `reward` list gives an engaged, empty vector, while a missing one leaves the
    // optional unset.
    row.reward.emplace();
    for (int64_t i = 1, n = reward->length(); i <= n; ++i) {
      std::string where_key = id_text(id) + ", reward " + std::to_string(i);
      RecordReader e(kRepayWhere, Value(where_key), row_table(kRepayWhere, where_key, *reward->find(i)));
      RepayEntry entry;
      // The difference matters to names_reward: an `itemID` of 0 makes the entry a named reward,
      // an absent one does not.
      if (e.table().has("itemID")) entry.itemID = e.integer("itemID");
      if (e.table().has("itemcnt")) entry.itemcnt = e.integer("itemcnt");
      if (const Value* b = e.table().find("itemIsBind")) {
        if (!b->is_bool())
          e.fail("itemIsBind", std::string("expected a boolean, got a ") + type_name(b->type()));
        entry.itemIsBind = b->as_bool();
      }
      entry.itemname = std::string(e.text_or("itemname", ""));
      row.reward->push_back(std::move(entry));
    }
  }
  return row;
}

}  // namespace

TableRef activity_gift(const Env& env, int64_t kind) {
  return find_row(env, kModule, "gdActivityGift", Value(kind));
}

// A missing kind, list or tier all end in the same zeros, so the result cannot tell them from a
// tier that holds zeros. A wrong type still throws.
ActivityGiftTier activity_gift_tier(const Env& env, int64_t kind, int64_t index) {
  TableRef rec = find_row(env, kModule, "gdActivityGift", Value(kind));
  if (!rec) return {};
  const Table* tiers = RecordReader(kGiftWhere, Value(kind), *rec).subtable_or_null("rewards");
  if (!tiers) return {};
  const Value* tier = tiers->find(index);
  if (!tier) return {};
  return read_tier(id_text(kind) + ", tier " + std::to_string(index), *tier);
}

std::optional<int64_t> fire_exp(const Env& env, int64_t level) {
  TableRef table = env.table("gdFireExp");
  if (!table) return std::nullopt;
  const Value* v = table->find(level);
  if (!v) return std::nullopt;
  return read_fire_exp(Value(level), *v);
}

std::optional<ArenaTimeReward> arena_time_reward(const Env& env, int64_t rank) {
  TableRef table = env.table("gdArenaTimeReward");
  if (!table) return std::nullopt;
  // keys come in ascending order: the first one not below the rank is the smallest such key
  std::optional<int64_t> bracket;
  // Returning true goes on, false stops, and keys that are not whole are passed over. With keys
  // 10, 50 and 1000, rank 11 passes 10 and stops at 50; rank 1001 finds none and falls back to
  // 1000.
  table->for_each_until([&](const Value& key, const Value&) {
    std::optional<int64_t> k = to_whole(key);
    if (!k) return true;
    if (*k >= rank) {
      bracket = k;
      return false;
    }
    return true;
  });
  int64_t key = bracket.value_or(kArenaLastBracket);
  const Value* row = table->find(key);
  if (!row) return std::nullopt;
  return read_bracket(key, *row);
}

int64_t singal_recharge_count(const Env& env) {
  TableRef table = env.table("gdSingalRecharge");
  return table ? table->length() : 0;
}

std::optional<SingalRechargeRow> singal_recharge_row(const Env& env, int64_t row) {
  TableRef rec = find_row(env, kModule, "gdSingalRecharge", Value(row));
  if (!rec) return std::nullopt;
  return read_recharge(row, *rec);
}

std::optional<int64_t> LuckyCircleWheel::pick(int64_t x) const {
  // Also covers an empty wheel, whose total is 0 and which therefore rejects every x.
  if (x < 1 || x > total()) return std::nullopt;
  // Weights 30, 0 and 70 give totals 30, 30 and 100: x = 30 draws position 1 and x = 31 draws
  // position 3. Position 2 shares its total with the slot before it and cannot be reached.
  for (const Slot& s : slots)
    if (s.running_total >= x) return s.position;
  return std::nullopt;
}

LuckyCircleWheel lucky_circle_wheel(const Env& env) {
  LuckyCircleWheel wheel;
  TableRef table = env.table("gdLuckyCircleReward");
  if (!table) return wheel;
  int64_t total = 0;
  // Runs to the highest position, not the list length, so that rows beyond a gap still take part.
  // Slots carry their position because after a gap it no longer matches their place in the vector.
  for (int64_t pos = 1, last = table->max_index(); pos <= last; ++pos) {
    const Value* row = table->find(pos);
    if (!row) {
      wheel.missing.push_back(pos);
      continue;
    }
    RecordReader r(kWheelWhere, Value(pos), row_table(kWheelWhere, id_text(pos), *row));
    int64_t weight = r.integer("probability");
    // A negative weight would make the running totals fall, and pick relies on them never
    // decreasing.
    if (weight < 0) r.fail("probability", "expected a weight of 0 or more, got " + id_text(weight));
    total += weight;
    wheel.slots.push_back({pos, total});
  }
  return wheel;
}

std::optional<LuckyCirclePrize> lucky_circle_prize(const Env& env, int64_t position) {
  TableRef rec = find_row(env, kModule, "gdLuckyCircleReward", Value(position));
  if (!rec) return std::nullopt;
  return read_prize(position, *rec);
}

std::optional<RepayRow> repay_reward(const Env& env, int64_t id) {
  TableRef rec = find_row(env, kModule, "gdRepayReward", Value(id));
  if (!rec) return std::nullopt;
  return read_repay(id, *rec);
}

int64_t repay_block_count(const Env& env, int64_t n) {
  TableRef table = env.table("gdRepayReward");
  if (!table) return 0;
  // Both bounds are exclusive: for n = 5000 the ids 5001 to 5999 count, 5000 and 6000 do not. All
  // the rows are walked, so gaps in the ids do no harm.
  const double low = static_cast<double>(n);
  const double high = static_cast<double>(n + kRepayBlockSize);
  int64_t count = 0;
  table->for_each([&](const Value& key, const Value&) {
    if (key.is_number() && key.as_number() > low && key.as_number() < high) ++count;
  });
  return count;
}

// Checks at load every field that the lookups above read, so that a content file with a wrong
// field type stops the load with the module, key and field. No table is derived from these rows.
void step_activitygift_data(Layer& layer) {
  const Env& env = layer.env();
  // An absent table is skipped without an error, in keeping with the lookups, which give an empty
  // result for it.
  if (TableRef gifts = env.table("gdActivityGift")) {
    check_rows(*gifts, [](const Value& kind, const Value& rec) {
      const Table& record = row_table(kGiftWhere, to_display(kind), rec);
      if (const Table* tiers = RecordReader(kGiftWhere, kind, record).subtable_or_null("rewards")) {
        tiers->for_each([&](const Value& pos, const Value& tier) {
          read_tier(to_display(kind) + ", tier " + to_display(pos), tier);
        });
      }
    });
  }
  if (TableRef fire = env.table("gdFireExp")) check_rows(*fire, read_fire_exp);
  if (TableRef arena = env.table("gdArenaTimeReward")) {
    check_rows(*arena, [](const Value& key, const Value& row) {
      read_bracket(whole_key(kArenaWhere, key), row);
    });
  }
  // Shared by the tables whose rows are records under whole-number keys; `read` is called for its
  // checks and its result is dropped.
  auto each_integer_row = [&](std::string_view name, std::string_view where, auto&& read) {
    TableRef table = env.table(name);
    if (!table) return;
    check_rows(*table, [&](const Value& key, const Value& row) {
      read(whole_key(where, key), row_table(where, to_display(key), row));
    });
  };
  each_integer_row("gdSingalRecharge", kRechargeWhere, read_recharge);
  each_integer_row("gdLuckyCircleReward", kWheelWhere, read_prize);
  // read_prize does not look at `probability`, so the wheel is built once here to check the
  // weights. Positions without a row are merely recorded and do not stop the load.
  lucky_circle_wheel(env);
  each_integer_row("gdRepayReward", kRepayWhere, read_repay);
}

}  // namespace rpg::design
