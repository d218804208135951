// The client's guild accessors over data/guild_data: the buildings of `gdGuildBuild` by id,
// logged when absent, and the fields the guild screens show; and the by-name accessors of the
// guild screens (prayer, auras, the guild beast, buildings and expeditions) under the accessor
// family's rules (client/access/entries.h), which read through these lookups and the guild
// lookups of design/pets_guilds/guilds.h. An id or level that is no whole number finds no row.
#pragma once

#include <cstdint>
#include <string>

#include "core/host.h"
#include "table/env.h"
#include "table/value.h"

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

class ClientLayer;

namespace common_fun {

// `g_get_guild_pray_count` (gongDianLevel): `praycnt` of the hall level; 0, not logged.
Value g_get_guild_pray_count(ClientLayer& layer, const Value& hall_level);
// `g_get_guild_pray_exp` (level, prayType): of the row of the level (capped at 70, compared by
// size) `moneyexp` for type 0, `honorexp` for type 1, `goldexp` for any other; 0 without a row
// (below 30), not logged.
Value g_get_guild_pray_exp(ClientLayer& layer, const Value& level, const Value& pray_type);

struct GuildAuraPanel {
  Value buffdesc, time, cost, name, zero_1, zero_2, error_name;
};
// `g_get_guild_building_guang_huan` (IndexID): `buffdesc`, `time`, `cost`, `name` ("errordesc"
// when the aura has no name), 0, 0, "errorname". An index without an aura is logged
// "g_get_guild_building_guang_huan,unknown IndexID::" and the index, and answered as an aura
// with no fields, as guild_aura reads one: "", 0, 0, "errordesc", 0, 0, "errorname".
GuildAuraPanel g_get_guild_building_guang_huan(ClientLayer& layer, const Value& index);
struct GuildAuraFloat {
  Value time, cost, name, zero, error_name;
};
// `g_get_guild_building_guang_huan_float_panel` (IndexID): `time`, `cost`, `name` (0 when the
// aura has no name), 0, "errorname"; a missing aura as above (0, 0, 0, 0, "errorname"), logged
// with the float panel's name.
GuildAuraFloat g_get_guild_building_guang_huan_float_panel(ClientLayer& layer, const Value& index);
// `g_get_guild_building_guang_huan_item_count` (): 6, or 0 without `gdGuildGuanghuan`.
Value g_get_guild_building_guang_huan_item_count(ClientLayer& layer);

struct GuildBeastPanel {
  Value a, b, c, d, e, f;
};
// `g_get_guild_building_shen_shou` (): the guild beast panel's six fixed numbers 3000, 40, 1,
// 230, 1, 500000.
GuildBeastPanel g_get_guild_building_shen_shou(ClientLayer& layer);

// The buildings through guild_building: the record or nil (logged "g_get_guild_building_data,
// unknown buildingID:" and the id as passed), `name` (""), `openlvl`, `maxlvl` (0), and
// `upmoney`, `uptime` of `lvlup` at a level (0, 0).
Value g_get_guild_building_data(ClientLayer& layer, const Value& building_id);
Value g_get_guild_building_name(ClientLayer& layer, const Value& building_id);
Value g_get_guild_building_open_level(ClientLayer& layer, const Value& building_id);
Value g_get_guild_building_max_level(ClientLayer& layer, const Value& building_id);
struct GuildLevelUp {
  Value upmoney, uptime;
};
GuildLevelUp g_get_guild_building_level_up_data(ClientLayer& layer, const Value& building_id, const Value& level);

// `g_guild_building_tan_xian_count` (buildingLevel): expeditions of that level; 0, not logged.
Value g_guild_building_tan_xian_count(ClientLayer& layer, const Value& building_level);

}  // namespace common_fun

}  // namespace rpg::client
