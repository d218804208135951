// The frame of the dungeon maps and the race: the instance sides, the health percent and the
// phase timer of boss fights, and the race time sync.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "defs/ids.h"
#include "server/api/entity.h"
#include "server/api/scene.h"
#include "server/api/scene_hooks.h"

namespace rpg::server {

class ServerLayer;

// The three sides of an instance: the players' (100), the attackers' (101), one of its own (102).
inline constexpr double kPlayersSide = 100, kAttackersSide = 101, kOwnSide = 102;

// The instance maps that give sides to whoever enters: their map names and the monsters that
// stand on the players' side or on their own. Registers each map's entry with only its
// `onEntityEnter` (the dungeon scripts add their hooks to the same entries).
void register_instance_sides(ServerLayer& layer);
// The side rule of those maps: the side an entering player or monster gets in `map` (a map name
// of the sides table; any other map gives none).
void give_instance_side(std::string_view map, Entity& entity);
// The entry of a sided map as `register_instance_sides` made it, with its `onEntityEnter`
// extended: the side first, then `then` (the map's own arrival steps). The dungeon scripts
// complete these entries in place, so that the sides stay.
MapHooks& extend_sided_map(ServerLayer& layer, std::string_view map,
                           std::function<void(ServerLayer&, Scene&, Entity&)> then);

// The entity whose id a scene property keeps (0 or a gone id: nothing).
Entity* kept_entity(Scene& scene, PropId prop);

// The health percent of the monster remembered (by entity id) in scene property `boss`:
// `prop_HP` × 100 ÷ `prop_HPMax`, unrounded; nothing when it is gone or has no combat system.
std::optional<double> health_percent(ServerLayer& layer, Scene& scene, PropId boss);

// One run of a phase timer (armed for 2000 ms until removed) watching the boss in `boss`: when
// the boss is gone nothing happens and the timer stays armed; when `met` holds for its health
// percent, disarms `timer`, arms `next` (0: none) and runs `enter` with the boss. True when the
// phase was entered.
bool run_phase(ServerLayer& layer, Scene& scene, PropId boss, int32_t timer, const std::function<bool(double)>& met,
               int32_t next, const std::function<void(Scene&, Entity& boss)>& enter);
// Arms a phase timer: every 2000 ms until removed.
void arm_phase(Scene& scene, int32_t timer);

// The race time sync: seconds left (to the end of the start wait while `mls_begin_state` is 0,
// else to the stop time of `mls`, 0 without one) into `scene_time_remain`, pushed to `player`
// alone or, without one, to the whole scene.
void mls_time_sync(ServerLayer& layer, Scene& scene, Entity* player = nullptr);

// The race maps, the quest mirror and the small dungeons.
void register_race_and_small_instances(ServerLayer& layer);

}  // namespace rpg::server
