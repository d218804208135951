/*
 * Turns rows of the guild tables into plain structs and numbers, and checks those tables at load.
 * The row lookups share one shape: fetch the row, answer nothing or 0 when it is missing, then
 * read its fields with fallbacks. step_guild_data runs the same lookups over the keys present and
 * drops the results, so a read added to a lookup is checked at load as well. Buildings have no
 * lookup here, so the step reads their fields itself.
 */
#include "design/pets_guilds/guilds.h"

#include <algorithm>

#include "design/design_lookup.h"
#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kModule = "data/guild_data";
constexpr std::string_view kLevelWhere = "data/guild_data gdGuilddata";
constexpr std::string_view kJobWhere = "data/guild_data gdGuildJobReward";
constexpr std::string_view kPrayWhere = "data/guild_data gdGuildPrayExp";
constexpr std::string_view kBuildWhere = "data/guild_data gdGuildBuild";
constexpr std::string_view kAuraWhere = "data/guild_data gdGuildGuanghuan";
constexpr std::string_view kTanxianWhere = "data/guild_data gdGuildTanxian";
constexpr std::string_view kWelfareWhere = "data/guild_data gdGuildWelfare";

std::string num(int64_t v) { return number_to_text(static_cast<double>(v)); }

// A sub-table of `gdGuildTanxian` ("count" or "items"), or null.
const Table* tanxian_part(const Env& env, std::string_view part, TableRef& hold) {
  // The returned pointer leads into this table, so the caller owns the reference and must keep it
  // for as long as it uses the pointer.
  hold = env.table("gdGuildTanxian");
  if (!hold) return nullptr;
  // The whole table is read as one record with the parts as its fields; the part name therefore
  // serves as both key and field in errors.
  return RecordReader(kTanxianWhere, Value(part), *hold).subtable_or_null(part);
}

// Visits the whole-number keys of a global table, for a check that only reads (see check_rows).
template <class F>
void each_integer_key(const Env& env, std::string_view table, F&& f) {
  TableRef t = env.table(table);
  if (!t) return;
  check_rows(*t, [&](const Value& key, const Value&) {
    // Keys for which row_key gives no number are skipped.
    if (std::optional<int64_t> k = row_key(table, key)) f(*k);
  });
}

}  // namespace

// ---- levels and prayers

std::optional<GuildLevel> guild_level(const Env& env, int64_t level) {
  TableRef row = find_row(env, kModule, "gdGuilddata", Value(level));
  if (!row) return std::nullopt;
  RecordReader r(kLevelWhere, Value(level), *row);
  // `level` falls back to the key asked for, so row 5 without that field still reports level 5;
  // the other two fall back to 0.
  return GuildLevel{r.whole_or("level", level), r.whole_or("maxmember", 0), r.whole_or("praycnt", 0)};
}

int64_t guild_pray_count(const Env& env, int64_t hall_level) {
  auto row = guild_level(env, hall_level);
  return row ? row->praycnt : 0;
}

double guild_pray_exp(const Env& env, int64_t player_level, int64_t kind) {
  // Level 85 reads row 70 and level 42 reads row 42. There is no lower bound, so a low level
  // simply finds no row.
  const int64_t level = std::min(player_level, kGuildPrayTopLevel);
  TableRef row = find_row(env, kModule, "gdGuildPrayExp", Value(level));
  if (!row) return 0;
  RecordReader r(kPrayWhere, Value(level), *row);
  // Only the column of the chosen kind is read, so one call says nothing about the types of the
  // other two.
  if (kind == kPrayMoney) return r.number_or("moneyexp", 0);
  if (kind == kPrayHonour) return r.number_or("honorexp", 0);
  return r.number_or("goldexp", 0);
}

std::optional<GuildJobReward> guild_job_reward(const Env& env, int64_t job) {
  TableRef row = find_row(env, kModule, "gdGuildJobReward", Value(job));
  if (!row) return std::nullopt;
  RecordReader r(kJobWhere, Value(job), *row);
  // As with guild levels, a row without its own `job` reports the key.
  return GuildJobReward{r.whole_or("job", job), std::string(r.text_or("nickname", "")),
                        r.whole_or("reward", 0), r.whole_or("count", 0)};
}

// ---- auras

std::optional<GuildAura> guild_aura(const Env& env, int64_t index) {
  TableRef row = find_row(env, kModule, "gdGuildGuanghuan", Value(index));
  if (!row) return std::nullopt;
  RecordReader r(kAuraWhere, Value(index), *row);
  // A row that exists but lacks fields still yields an aura, with the defaults; only a missing row
  // gives nothing.
  GuildAura a;
  a.name = r.text_or("name", "");
  a.bufftype = r.text_or("bufftype", "");
  a.buffdata = r.number_or("buffdata", 0);
  a.buffdesc = r.text_or("buffdesc", "");
  a.cost = r.whole_or("cost", 0);
  a.gene_id = r.whole_or("gene_id", 0);
  a.time = r.whole_or("time", 0);
  return a;
}

// Rows are not counted, so guild_aura can still give nothing for an index within this count.
int64_t guild_aura_count(const Env& env) { return env.table("gdGuildGuanghuan") ? kGuildAuraCount : 0; }

// ---- exploration

int64_t guild_exploration_count(const Env& env, int64_t building_level) {
  TableRef hold;
  const Table* count = tanxian_part(env, "count", hold);
  if (!count || !count->find(building_level)) return 0;
  // The entry is a bare number and not a record, so it is converted here with its own error text;
  // a bad entry for level 3 is reported as field '[3]'.
  const Value& v = *count->find(building_level);
  if (std::optional<int64_t> n = to_whole(v)) return *n;
  throw DataError(std::string(kTanxianWhere) + ", key count, field '[" + num(building_level) +
                  "]': expected a whole number in range, got " + to_display(v));
}

std::vector<GuildExplorationGroup> guild_exploration_groups(const Env& env) {
  std::vector<GuildExplorationGroup> out;
  TableRef hold;
  const Table* items = tanxian_part(env, "items", hold);
  if (!items) return out;
  // Groups are fetched through this reader so that their errors carry the place inside `items`.
  RecordReader list(kTanxianWhere, Value("items"), *items);
  items->for_each([&](const Value& key, const Value&) {
    std::optional<int64_t> gk = row_key(kTanxianWhere, key);
    if (!gk) return;
    const int64_t g = *gk;
    RecordReader group = list.element(g);
    GuildExplorationGroup grp;
    grp.group = g;
    grp.probability = group.number_or("probability", 0);
    group.table().for_each([&](const Value& item, const Value&) {
      // A group table mixes two kinds of keys: texts such as "probability" are its own fields, and
      // numbers are item ids.
      if (!item.is_number()) return;  // the group's own fields
      std::optional<int64_t> id = to_whole(item);
      // A number key such as 2.5 raises an error, because skipping it would silently drop an item
      // from the draw.
      if (!id)
        group.fail_path(list.index_path(g) + "[" + number_to_exact_text(item.as_number()) + "]",
                        "an item id must be a whole number in range");
      RecordReader entry = group.element(*id);
      // Weights are kept as stored; nothing here scales them or checks their sum.
      grp.items.push_back({*id, entry.number_or("probability", 0)});
    });
    out.push_back(std::move(grp));
  });
  return out;
}

// ---- welfare

std::optional<GuildWelfareRow> guild_welfare(const Env& env, int64_t row) {
  TableRef rec = find_row(env, kModule, "gdGuildWelfare", Value(row));
  if (!rec) return std::nullopt;
  RecordReader r(kWelfareWhere, Value(row), *rec);
  // Filled by position with four values of the same type, so the order must follow the struct.
  return GuildWelfareRow{r.whole_or("item", 0), r.whole_or("cost", 0), r.whole_or("cost_type", 0),
                         r.whole_or("contribution", 0)};
}

// ---- load check

void step_guild_data(Layer& layer) {
  const Env& env = layer.env();
  // The result is dropped on purpose: the call matters for the DataError it throws on a wrongly
  // typed field.
  each_integer_key(env, "gdGuilddata", [&](int64_t k) { guild_level(env, k); });
  each_integer_key(env, "gdGuildJobReward", [&](int64_t k) { guild_job_reward(env, k); });
  each_integer_key(env, "gdGuildPrayExp", [&](int64_t k) {
    // kPrayHonour + 1 is 2, neither money nor honour, so the third call reaches the `goldexp`
    // read; together the three calls cover each column.
    for (int64_t kind : {kPrayMoney, kPrayHonour, kPrayHonour + 1}) guild_pray_exp(env, k, kind);
  });
  if (TableRef builds = env.table("gdGuildBuild")) {
    check_rows(*builds, [&](const Value& key, const Value&) {
      if (!row_key(kBuildWhere, key)) return;
      // The key was just taken from this same table, so the row is used below without a null test.
      TableRef rec = find_row(env, kModule, "gdGuildBuild", key);
      RecordReader r(kBuildWhere, key, *rec);
      // These bare reads are the check itself; removing one would let a wrong type in that field
      // pass the load.
      r.text_or("name", "");
      r.whole_or("openlvl", 0);
      r.whole_or("maxlvl", 0);
      r.whole_or("baselvl", 0);
      if (const Table* lvlup = r.subtable_or_null("lvlup")) {
        // Carries the `lvlup` path along, so an error in a level step names its place within the
        // building.
        const RecordReader rows = r.nested("lvlup", *lvlup);
        lvlup->for_each([&](const Value& lvl, const Value&) {
          std::optional<int64_t> l = row_key(kBuildWhere, lvl);
          if (!l) return;
          RecordReader step = rows.element(*l);
          step.whole_or("lvl", 0);
          step.whole_or("upmoney", 0);
          step.whole_or("uptime", 0);
        });
      }
    });
  }
  each_integer_key(env, "gdGuildGuanghuan", [&](int64_t k) { guild_aura(env, k); });
  // Declared outside the if because `count` points into the table it holds.
  TableRef hold;
  if (const Table* count = tanxian_part(env, "count", hold)) {
    check_rows(*count, [&](const Value& key, const Value&) {
      // Goes back through the lookup by level, so the conversion and its error text exist in one
      // place.
      if (std::optional<int64_t> k = row_key(kTanxianWhere, key)) guild_exploration_count(env, *k);
    });
  }
  // Called once and not per key, since it walks the groups and their items itself.
  guild_exploration_groups(env);
  each_integer_key(env, "gdGuildWelfare", [&](int64_t k) { guild_welfare(env, k); });
}

}  // namespace rpg::design
