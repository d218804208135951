// The player-against-player activity maps the world events open: the guild flag fight (201), the
// four hunt layers (251-254), the two-faction battlefield (210), last man standing (220) and the
// arena (300). Each registers its `gdMapExtension` entries; the map module's step calls them.
#pragma once

#include <cstdint>
#include <vector>

namespace rpg::server {

class ServerLayer;

void register_flag_fight(ServerLayer& layer);
void register_hunt_layers(ServerLayer& layer);
void register_battlefield(ServerLayer& layer);
void register_last_man_standing(ServerLayer& layer);
void register_arena(ServerLayer& layer);

// The monsters these maps place or score by id.
inline constexpr int32_t kGuildFlag = 500;     // the flag fight's flag
inline constexpr int32_t kHuntBoss = 2127;     // the boss of hunt layer 4
inline constexpr int32_t kFieldFlag = 196;     // the battlefield's neutral flag
inline constexpr int32_t kFieldBoss = 2138;    // the boss a side calls by taking the flag
inline constexpr int32_t kFieldGuard = 2142;   // the camp guards
inline constexpr int32_t kArenaFighter = 2041;  // an arena monster worth 10 points
inline constexpr int32_t kArenaKing = 2042;     // the arena king, worth 200 points

// Those monsters, for the content check.
std::vector<int64_t> pvp_scene_monsters();

}  // namespace rpg::server
