/*
 * Reads guild buildings, prayers, auras and expeditions for the guild screens in two layers. The
 * lower layer takes integer ids, fetches the building record through guild_building and picks
 * fields out with a RecordReader. The upper one, in common_fun, takes loose Values, turns them
 * into whole numbers first and then runs the lower or design lookup inside read_or_miss, with a
 * fallback of the result's type. Nothing is kept between calls, so they may come in any order.
 */
#include "client/access/guilds.h"

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/client_layer.h"
#include "core/record.h"
#include "core/whole.h"
#include "design/pets_guilds/guilds.h"

namespace rpg::client {

namespace {

// Handed to each RecordReader together with the building id, to say which table the record belongs
// to; it must change if the table does.
constexpr std::string_view kBuildWhere = "data/guild_data gdGuildBuild";

}  // namespace

// ---- buildings

TableRef guild_building(const Env& env, Host& host, int64_t id) {
  // The accessor name is fixed here, so a miss found by way of the name, level or upgrade lookups
  // is also logged as g_get_guild_building_data.
  return accessor_row(env, host, "gdGuildBuild", "g_get_guild_building_data", "buildingID", Value(id));
}

std::string guild_building_name(const Env& env, Host& host, int64_t id) {
  TableRef rec = guild_building(env, host, id);
  if (!rec) return {};
  // The text is copied into a string of its own, so the result does not depend on rec, which is
  // released on return.
  return std::string(RecordReader(kBuildWhere, Value(id), *rec).text_or("name", ""));
}

int64_t guild_building_open_level(const Env& env, Host& host, int64_t id) {
  TableRef rec = guild_building(env, host, id);
  return rec ? RecordReader(kBuildWhere, Value(id), *rec).whole_or("openlvl", 0) : 0;
}

int64_t guild_building_max_level(const Env& env, Host& host, int64_t id) {
  TableRef rec = guild_building(env, host, id);
  return rec ? RecordReader(kBuildWhere, Value(id), *rec).whole_or("maxlvl", 0) : 0;
}

GuildUpgrade guild_building_level_up(const Env& env, Host& host, int64_t id, int64_t level) {
  TableRef rec = guild_building(env, host, id);
  if (!rec) return {};
  RecordReader r(kBuildWhere, Value(id), *rec);
  const Table* lvlup = r.subtable_or_null("lvlup");
  if (!lvlup) return {};
  // The level's row is looked up before any reader is built for it, so a level without a row, such
  // as one past the last upgrade, leaves with 0, 0 here. The nested readers below then work on a
  // row known to exist.
  const Value* row = lvlup->find(level);
  if (!row) return {};
  // The readers are chained from record to lvlup to level, so each one is made from its parent and
  // the step belongs to a known building and level.
  const RecordReader rows = r.nested("lvlup", *lvlup);
  RecordReader step = rows.element(level);
  return {step.whole_or("upmoney", 0), step.whole_or("uptime", 0)};
}

// ---- the guild screens by name

namespace common_fun {

namespace {

// Shared by the building getters below, whichever of them was called, so their messages carry the
// record accessor's name and not their own.
constexpr std::string_view kBuildingData = "g_get_guild_building_data";

// A building id as a whole number; one that is none is logged as a missing building.
std::optional<int64_t> building(ClientLayer& layer, const Value& id) {
  // guild_building takes an integer and could not report such an id, so the message is written
  // here with the value as passed. A whole id without a record is left to guild_building to log;
  // the callers must stop on an empty result, or the same id would be handled twice.
  std::optional<int64_t> n = to_whole(id);
  if (!n) layer.host().log_error(std::string(kBuildingData) + ", unknown buildingID:" + to_display(id));
  return n;
}

// The aura of an index, read through guild_aura; a missing one is logged under `accessor` and
// read as an aura without fields.
std::optional<design::GuildAura> aura(ClientLayer& layer, const Value& index, std::string_view accessor) {
  // Starts empty and also serves as the fallback of the read. An index that is no whole number and
  // an index without an aura thus both arrive empty at the single log line below.
  std::optional<design::GuildAura> a;
  if (std::optional<int64_t> i = to_whole(index))
    a = read_or_miss(layer.host(), accessor, a, [&] { return design::guild_aura(layer.env(), *i); });
  if (!a) layer.host().log_error(std::string(accessor) + ",unknown IndexID::" + to_display(index));
  return a;
}

}  // namespace

Value g_get_guild_pray_count(ClientLayer& layer, const Value& hall_level) {
  const std::optional<int64_t> level = to_whole(hall_level);
  // A level that is no whole number is answered before the table is touched, with the same 0 as a
  // level without a row.
  if (!level) return Value(0);
  return Value(read_or_miss(layer.host(), "g_get_guild_pray_count", int64_t{0},
                            [&] { return design::guild_pray_count(layer.env(), *level); }));
}

Value g_get_guild_pray_exp(ClientLayer& layer, const Value& level, const Value& pray_type) {
  const double top = static_cast<double>(design::kGuildPrayTopLevel);
  // The cap is applied before the whole-number test, and the order shows in the result: 75 and
  // 75.5 both become 70 and use that row, while 45.5 is below the cap, stays a fraction and gives
  // 0.
  const std::optional<int64_t> row = to_whole(compared_size(level) > top ? Value(top) : level);
  if (!row) return Value(0);
  // The kind as passed: 0 money, 1 honour, anything else (absent too) gold.
  const int64_t kind = pray_type == Value(design::kPrayMoney)    ? design::kPrayMoney
                       : pray_type == Value(design::kPrayHonour) ? design::kPrayHonour
                                                                  : design::kPrayHonour + 1;
  return Value(read_or_miss(layer.host(), "g_get_guild_pray_exp", 0.0,
                            [&] { return design::guild_pray_exp(layer.env(), *row, kind); }));
}

GuildAuraPanel g_get_guild_building_guang_huan(ClientLayer& layer, const Value& index) {
  const std::optional<design::GuildAura> a = aura(layer, index, "g_get_guild_building_guang_huan");
  // Stands in for a missing aura so that both cases share one return statement. Its empty name is
  // what selects "errordesc" below, so an aura that exists but has no name shows the same text.
  const design::GuildAura none{};
  const design::GuildAura& r = a ? *a : none;
  return {Value(r.buffdesc), Value(r.time), Value(r.cost), Value(r.name.empty() ? "errordesc" : r.name),
          0, 0, "errorname"};
}

GuildAuraFloat g_get_guild_building_guang_huan_float_panel(ClientLayer& layer, const Value& index) {
  const std::optional<design::GuildAura> a = aura(layer, index, "g_get_guild_building_guang_huan_float_panel");
  const design::GuildAura none{};
  const design::GuildAura& r = a ? *a : none;
  // The name slot changes kind here: text when the aura has a name, the number 0 when it has none.
  // The panel getter above gives text in both cases, so the two results can't be swapped for each
  // other.
  return {Value(r.time), Value(r.cost), r.name.empty() ? Value(0) : Value(r.name), 0, "errorname"};
}

Value g_get_guild_building_guang_huan_item_count(ClientLayer& layer) {
  return Value(design::guild_aura_count(layer.env()));
}

// Uses neither the layer nor a table, so the answer is the same on each call and does not depend
// on loaded data.
GuildBeastPanel g_get_guild_building_shen_shou(ClientLayer&) { return {3000, 40, 1, 230, 1, 500000}; }

Value g_get_guild_building_data(ClientLayer& layer, const Value& building_id) {
  const std::optional<int64_t> id = building(layer, building_id);
  // The record itself is handed out here, not a field of it, so the answer for a missing building
  // is nil rather than 0 or "".
  return id ? Value(guild_building(layer.env(), layer.host(), *id)) : Value();
}

Value g_get_guild_building_name(ClientLayer& layer, const Value& building_id) {
  const std::optional<int64_t> id = building(layer, building_id);
  if (!id) return Value("");
  // The fallback is an empty string, the same answer as for a building without a name; the caller
  // can't tell the two apart.
  return Value(read_or_miss(layer.host(), kBuildingData, std::string(),
                            [&] { return guild_building_name(layer.env(), layer.host(), *id); }));
}

Value g_get_guild_building_open_level(ClientLayer& layer, const Value& building_id) {
  const std::optional<int64_t> id = building(layer, building_id);
  if (!id) return Value(0);
  return Value(read_or_miss(layer.host(), kBuildingData, int64_t{0},
                            [&] { return guild_building_open_level(layer.env(), layer.host(), *id); }));
}

Value g_get_guild_building_max_level(ClientLayer& layer, const Value& building_id) {
  const std::optional<int64_t> id = building(layer, building_id);
  if (!id) return Value(0);
  return Value(read_or_miss(layer.host(), kBuildingData, int64_t{0},
                            [&] { return guild_building_max_level(layer.env(), layer.host(), *id); }));
}

GuildLevelUp g_get_guild_building_level_up_data(ClientLayer& layer, const Value& building_id, const Value& level) {
  const std::optional<int64_t> id = building(layer, building_id);
  if (!id) return {0, 0};
  const std::optional<int64_t> at = to_whole(level);
  // A building without a record, a level that is no whole number and a level without a row all end
  // as 0, 0. A row that lacks one of the two fields gives 0 for that field and keeps the other.
  const GuildUpgrade up = read_or_miss(layer.host(), kBuildingData, GuildUpgrade{}, [&] {
    if (!at) {
      guild_building(layer.env(), layer.host(), *id);  // the miss of the building is still logged
      return GuildUpgrade{};
    }
    return guild_building_level_up(layer.env(), layer.host(), *id, *at);
  });
  return {Value(up.upmoney), Value(up.uptime)};
}

Value g_guild_building_tan_xian_count(ClientLayer& layer, const Value& building_level) {
  const std::optional<int64_t> level = to_whole(building_level);
  if (!level) return Value(0);
  return Value(read_or_miss(layer.host(), "g_guild_building_tan_xian_count", int64_t{0},
                            [&] { return design::guild_exploration_count(layer.env(), *level); }));
}

}  // namespace common_fun

}  // namespace rpg::client
