#include "client/access/guilds.h"

#include "client/access/accessor_row.h"
#include "core/record.h"

namespace rpg::client {

namespace {

constexpr std::string_view kBuildWhere = "data/guild_data gdGuildBuild";

}  // namespace

// ---- buildings

TableRef guild_building(const Env& env, Host& host, int64_t id) {
  return accessor_row(env, host, "gdGuildBuild", "g_get_guild_building_data", "buildingID", Value(id));
}

std::string guild_building_name(const Env& env, Host& host, int64_t id) {
  TableRef rec = guild_building(env, host, id);
  if (!rec) return {};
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
  const Value* row = lvlup->find(level);
  if (!row) return {};
  const RecordReader rows = r.nested("lvlup", *lvlup);
  RecordReader step = rows.element(level);
  return {step.whole_or("upmoney", 0), step.whole_or("uptime", 0)};
}

}  // namespace rpg::client
