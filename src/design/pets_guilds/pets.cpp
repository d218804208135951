/*
 * Typed lookups over the pet and beast tables, plus the load steps that run those same readers
 * across the tables, so a bad field shows up at load and not first in play. Data goes from an Env
 * table to a row, then through a RecordReader into a plain struct or number; an absent table or
 * row gives an empty result. Both beast kinds share one band reader, and beast_table picks the
 * table. No state is kept between calls.
 */
#include "design/pets_guilds/pets.h"

#include "design/design_lookup.h"
#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kPetModule = "data/pet_data";
constexpr std::string_view kPetsWhere = "data/pet_data gdPets";
constexpr std::string_view kGrowWhere = "data/pet_data gdPetGrow";
constexpr std::string_view kRebornWhere = "data/pet_data gdPetReborn";
constexpr std::string_view kDogModule = "data/dog_data";
constexpr std::string_view kDogExModule = "data/dogex_data";
constexpr std::string_view kDogWhere = "data/dog_data gdDog";
constexpr std::string_view kDogExWhere = "data/dogex_data gdDogEx";

// ---- beast bands

struct BeastTable {
  std::string_view module, table, where;
};
BeastTable beast_table(BeastKind kind) {
  if (kind == BeastKind::Plain) return {kDogModule, "gdDog", kDogWhere};
  return {kDogExModule, "gdDogEx", kDogExWhere};
}

// Adds `amount` to the stat of `code`.
void add_stat(BeastStats& s, int64_t code, double amount) {
  // Codes other than 1, 5 and 6 are dropped, and repeated entries for one code add up.
  if (code == 1) s.max_hp += amount;
  else if (code == 5) s.attack_min += amount;
  else if (code == 6) s.attack_max += amount;
}

BeastStats read_band(const RecordReader& b) {
  BeastStats out;
  const Table* attr = b.subtable_or_null("attr");
  if (!attr) return out;
  const RecordReader list = b.nested("attr", *attr);
  for (int64_t i = 1, n = attr->length(); i <= n; ++i) {
    RecordReader e = list.element(i);
    const int64_t code = e.whole("type");
    // Either field selects the range form and the absent one counts as 0. {type = 5, min = 10, max
    // = 20} adds 10 under code 5 and 20 under code 6.
    if (e.table().has("min") || e.table().has("max")) {
      add_stat(out, code, e.number_or("min", 0));
      add_stat(out, code + 1, e.number_or("max", 0));
    } else {
      add_stat(out, code, e.number_or("data", 0));
    }
  }
  return out;
}

// Reads every band of one beast level; returns the stats of the band that holds `band_level`.
std::optional<BeastStats> level_bands(std::string_view where, const Value& key, const Table& bands,
                                      std::optional<int64_t> band_level) {
  RecordReader list(where, key, bands);
  std::optional<BeastStats> inside, below_or_at, first;
  for (int64_t i = 1, n = bands.length(); i <= n; ++i) {
    RecordReader band = list.element(i);
    const int64_t low = band.whole("lowlevel");
    const int64_t high = band.whole("highlevel");
    // The value is dropped; the read is there for its type check.
    band.whole("lvl");
    // Bands are read before any choice is made, so a bad field in a band that is not picked still
    // raises its error.
    BeastStats stats = read_band(band);
    if (!first) first = stats;
    // The load check passes no level: it needs the reads, not a choice.
    if (!band_level) continue;
    if (!inside && low <= *band_level && *band_level <= high) inside = stats;
    // Keeps the last band in list order that starts at or below the level, so bands must be listed
    // by rising `lowlevel`. With bands 1-10 and 11-20, level 25 ends on 11-20, and level 0 matches
    // neither and falls back to the first.
    if (low <= *band_level) below_or_at = stats;
  }
  if (inside) return inside;
  if (below_or_at) return below_or_at;
  return first;
}

void check_beast_table(Layer& layer, BeastKind kind) {
  BeastTable t = beast_table(kind);
  TableRef levels = layer.env().table(t.table);
  if (!levels) return;
  levels->for_each([&](const Value& key, const Value& row) {
    // The result is ignored; with no band level the call just reads the whole row.
    level_bands(t.where, key, row_table(t.where, to_display(key), row), std::nullopt);
  });
}

}  // namespace

// ---- pets

PetArt pet_art(const Table& pet, const Value& key) {
  RecordReader r(kPetsWhere, key, pet);
  const Table* anim = r.subtable_or_null("anim");
  if (!anim) return {};
  const RecordReader a = r.nested("anim", *anim);
  return {std::string(a.text_or("n", "")), std::string(a.text_or("s", ""))};
}

std::optional<double> pet_grow_exp(const Env& env, int64_t level) {
  TableRef row = find_row(env, kPetModule, "gdPetGrow", Value(level));
  if (!row) return std::nullopt;
  return RecordReader(kGrowWhere, Value(level), *row).number("exp");
}

bool pet_level_is_max(const Env& env, int64_t level) {
  // With growth rows 1 to 60, level 59 finds row 60 and can grow, while level 60 finds no row 61
  // and is the maximum. A gap in the rows would end growth at the level before it.
  return !find_row(env, kPetModule, "gdPetGrow", Value(level + 1));
}

PetRebornSettings pet_reborn_settings(const Env& env) {
  TableRef reborn = env.table("gdPetReborn");
  if (!reborn) return {};
  // The settings are fields of `gdPetReborn` itself, beside the rows keyed by rebirth count;
  // "settings" is a label for errors, not a key that is looked up.
  RecordReader r(kRebornWhere, Value("settings"), *reborn);
  return {r.whole_or("MaxRebornNum", 0), r.whole_or("rebornlv", 0), r.whole_or("begobbleuplv", 0)};
}

std::optional<PetRebornRow> pet_reborn_row(const Env& env, int64_t count) {
  TableRef row = find_row(env, kPetModule, "gdPetReborn", Value(count));
  if (!row) return std::nullopt;
  RecordReader r(kRebornWhere, Value(count), *row);
  // A row without `id` takes the count it was found under; the other two fields are read with no
  // default.
  return PetRebornRow{r.whole_or("id", count), r.number("gobbleuppercent"), r.number("needmoney")};
}

// ---- the beast

std::optional<BeastStats> beast_stats(const Env& env, BeastKind kind, int64_t beast_level,
                                      int64_t band_level) {
  BeastTable t = beast_table(kind);
  TableRef bands = find_row(env, t.module, t.table, Value(beast_level));
  if (!bands) return std::nullopt;
  return level_bands(t.where, Value(beast_level), *bands, band_level);
}

std::optional<double> beast_level_exp(const Env& env, int64_t beast_level) {
  // No kind is taken: both beast kinds use this one experience table.
  return find_number(env, kDogModule, "gddoglevelupexp", Value(beast_level));
}

// ---- load checks

void step_pet_data(Layer& layer) {
  const Env& env = layer.env();
  if (TableRef pets = env.table("gdPets")) {
    check_rows(*pets, [&](const Value& key, const Value& pet) {
      if (!pet.is_table())
        throw DataError(std::string(kPetsWhere) + ", key " + to_display(key) +
                        ": expected a record table, got a " + type_name(pet.type()));
      RecordReader r(kPetsWhere, key, pet.as_table());
      // These three reads drop their results and serve as type checks; a missing field takes its
      // default.
      r.whole_or("id", 0);
      r.text_or("name", "");
      r.whole_or("eggid", 0);
      pet_art(pet.as_table(), key);
    });
  }
  if (TableRef grow = env.table("gdPetGrow")) {
    check_rows(*grow, [&](const Value& key, const Value&) {
      // Goes back through the public lookup by number, so the check covers the path callers use;
      // keys for which row_key gives no number are passed over.
      if (std::optional<int64_t> k = row_key(kGrowWhere, key)) pet_grow_exp(env, *k);
    });
  }
  if (TableRef reborn = env.table("gdPetReborn")) {
    pet_reborn_settings(env);
    check_rows(*reborn, [&](const Value& key, const Value&) {
      if (std::optional<int64_t> k = row_key(kRebornWhere, key)) pet_reborn_row(env, *k);
    });
  }
}

void step_dog_data(Layer& layer) {
  check_beast_table(layer, BeastKind::Plain);
  const Env& env = layer.env();
  if (TableRef exp = env.table("gddoglevelupexp")) {
    check_rows(*exp, [&](const Value& key, const Value&) {
      if (std::optional<int64_t> k = row_key("data/dog_data gddoglevelupexp", key)) beast_level_exp(env, *k);
    });
  }
}

void step_dogex_data(Layer& layer) { check_beast_table(layer, BeastKind::Stronger); }

}  // namespace rpg::design
