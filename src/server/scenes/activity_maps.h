// The timed and layered activity maps and the guild activity maps: the ice palace layers, the
// village outskirts' first-visit gift, the star palace layers, the wave fortress, the honour
// temple and the flame palace. Each registration adds its maps' entries to `gdMapExtension`.
#pragma once

#include <cstdint>

#include "server/api/entity.h"
#include "server/api/scene.h"

namespace rpg::server {

class ServerLayer;

// ---- ice palace, village outskirts, star palace

// Where the ice palace leads a player whose time is used up.
inline constexpr int32_t kIceExitNpc = 190;

// The ice palace's time push for one player: the seconds of his allowance left (the `datax` of
// the `jtbg` event record, less X of his `jtbg` event data, less his time in this layer) into
// `scene_time_remain`, sent to him alone; at 0 or below he is led out to NPC 190. Without an
// allowance in the event record: one error line, nothing pushed, nobody led out.
void jtbg_time_sync(ServerLayer& layer, Entity& player);

// Ice palace layers 2010 and 2011 (one entry), 2012, the outskirts 999 and the star palace
// layers 280 to 291 (one entry).
void register_ice_and_star_palaces(ServerLayer& layer);

// ---- wave fortress, honour temple

// The fortress's next wave: `lyt_wave` (outside 0..10 read as 0) plus 1, the kill count back to
// 0; past wave 10 the closing text and the close 5 s later, else the wave's monsters.
void lyt_next_wave(ServerLayer& layer, Scene& scene);
// Places the monsters of the wave in `lyt_wave` around (30, 30) and sets `max_monster`.
void lyt_refresh_monster(ServerLayer& layer, Scene& scene);
// Calls the boss of the wave in `lyt_wave` at (37, 27), announced when it was placed; past wave
// 10 the closing text and the close 5 s later.
void lyt_refresh_boss(ServerLayer& layer, Scene& scene);

// The wave fortress 1022 and the honour temple 310.
void register_fortress_and_temple(ServerLayer& layer);

// ---- flame palace

// The price of the next layer in flame tokens on layer n: floor(n^1.4).
int64_t lhg_tokens(int64_t n);
// The experience of layer n (n from 1), by its recurrence; below zero from layer 202 on.
int64_t lhg_layer_exp(int64_t n);

// The flame palace 2000.
void register_flame_palace(ServerLayer& layer);

}  // namespace rpg::server
