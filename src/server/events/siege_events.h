// The siege war's world events: `gcz` (the siege), `scswj` (the guards of the two siege scenes)
// and `gczzs` (the weekly reset), with the day rules that decide whether a siege takes place.
//
// The siege's world data records, as the siege rules write them (saved: persisted with
// saveWorldData; pushed: sent to the clients with syncWorldData):
//
// | key                          | X                      | Y                     | Z                  | string          | written by                                   |
// |------------------------------|------------------------|-----------------------|--------------------|-----------------|----------------------------------------------|
// | city_master_guild            | holder guild (in a     | holder when the siege | sieges won in a    | holder's name   | siege start (Y = X), occupation check (X),   |
// |                              | siege: last occupier)  | began; after it, the  | row                |                 | settlement (all, pushed, saved), weekly reset|
// |                              |                        | previous holder       |                    |                 | (cleared)                                    |
// | city_master_player           | master's player id     | master's gender       | master's job       | master's name   | settlement (pushed, saved), weekly reset     |
// | city_own4days_reward         | four-day flag          | 0                     | first guild to win | -               | settlement (saved, pushed), once             |
// |                              |                        |                       | four in a row      |                 |                                              |
// | prop_gcz_kill_most           | best killer's id       | his kill count        | 1 once rewarded    | his name        | siege start (0, unsaved), kill counting      |
// |                              |                        |                       |                    |                 | (saved), the reward NPC (Z = 1)              |
// | cross_server_guild           | the server's guild in  | -                     | -                  | -               | occupation check, settlement (memory; saved  |
// |                              | the cross-server siege |                       |                    |                 | on a normal server's Wednesday)              |
// | prop_gcz_job_master          | city master's id       | 0                     | -                  | master's name   | settlement (pushed, saved), weekly reset     |
// | prop_gcz_job_deputy/general/ | the city posts         |                       |                    |                 | settlement and weekly reset (cleared)        |
// | decree/manager               | (appointed elsewhere)  |                       |                    |                 |                                              |
// | city_master_get_gold         | 1 once the weekly gold | -                     | -                  | -               | settlement and weekly reset (cleared)        |
// |                              | was taken              |                       |                    |                 |                                              |
// | mobai_bishi_count, mobai_money_count, mobai_guild_buff, mobai_guild_master_reward: the     | settlement (cleared)                         |
// |                              worship counters and claims of the statue                    |                                              |
// | prop_world_first_city_master | first city master's id | gender                | job                | name            | settlement, once (saved)                     |
#pragma once

#include <array>
#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// The main city's gate cells, impassable (0x8000) while a siege runs.
inline constexpr std::array<std::array<int32_t, 2>, 8> kSiegeGates = {
    {{324, 183}, {325, 182}, {325, 183}, {327, 180}, {328, 179}, {328, 180}, {329, 178}, {329, 179}}};

// The monsters the guard event's generators bring: the city guards and the palace commander.
inline constexpr int32_t kCityGuard = 2111, kPalaceCommander = 2112;

// Weekdays as the host's local date gives them (0 Sunday .. 6 Saturday).
inline constexpr int32_t kWednesday = 3, kThursday = 4, kFriday = 5;

// True once a guild has won four sieges in a row (X of `city_own4days_reward`).
bool four_day_flag(ServerLayer& layer);

// Adds the three siege events to `gdEventExtension`.
void register_siege_events(ServerLayer& layer);

}  // namespace rpg::server
