// The client's guild-building accessors over data/guild_data `gdGuildBuild`: a building by id,
// logged when absent, and the fields the guild screens show.
#pragma once

#include <cstdint>
#include <string>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// ---- buildings

// The building's record (shared with the table), or null; a missing id is logged as an error,
// "g_get_guild_building_data, unknown buildingID:" followed by the id. The four lookups below
// read the record through this one, so a missing building is logged once per call.
TableRef guild_building(const Env& env, Host& host, int64_t id);

// `name` ("" when absent), `openlvl` and `maxlvl` (0 when absent).
std::string guild_building_name(const Env& env, Host& host, int64_t id);
int64_t guild_building_open_level(const Env& env, Host& host, int64_t id);
int64_t guild_building_max_level(const Env& env, Host& host, int64_t id);

struct GuildUpgrade {
  int64_t upmoney = 0;
  int64_t uptime = 0;
};
// The money and the time of the upgrade of a building from `level` to the next; 0, 0 when the
// building or that level's row (or a field of it) is absent.
GuildUpgrade guild_building_level_up(const Env& env, Host& host, int64_t id, int64_t level);

}  // namespace rpg::client
