// What the map scripts share: sides set on arrival, values shown to newcomers, the periodic
// payout, the in-map revive, the top-three ranking, announcements to sibling layers, results
// written at the close, faction-100 ownership and the activity's reason code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "defs/ids.h"
#include "server/api/entity.h"
#include "server/api/scene.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// A map id by its `MapID` name (a name the content must hold).
MapId map_named(const ServerLayer& layer, std::string_view name);

// Sets the entity's pk mode (and faction where given); a player's are pushed to his client
// (pk mode first), a monster's are set without pushing.
void set_side(Entity& entity, EntityProp pkmode, std::optional<double> faction = std::nullopt);
// Sends the scene values the client shows to a newcomer alone (the scene's own push reaches only
// those already inside).
void show_newcomer(Entity& player, std::initializer_list<SceneProp> props,
                   std::initializer_list<SceneProp> strings = {});

// One run of a periodic payout: `pay` for every player of the instance, dead ones too unless
// `living_only`.
void payout(Scene& scene, bool living_only, const std::function<void(Entity&)>& pay);
// The activity's grants: `Op_Activity` with the event id as detail, unless the activity names
// another reason.
void grant_activity_exp(Entity& player, double amount, EventId event, Opcode reason = Opcode::Op_Activity);
void grant_activity_honor(Entity& player, double amount, EventId event, Opcode reason = Opcode::Op_Activity);

// The in-map revive (after the map moved the player): with a combat system, 10 % of the maximum
// HP healed (display delay 0), MP set to 0 and then 10 % of the maximum MP added, gene 1 and the
// idle state. Always `Success`.
Error in_map_revive(Entity& player);

// The top three of the players visited in `forEachEntityP` order by `score`: strictly greater
// scores rank higher, equal ones keep their visiting order, score 0 is never ranked.
struct Ranked {
  EntityId id = 0;
  double score = 0;
};
using TopThree = std::array<std::optional<Ranked>, 3>;
TopThree top_three(Scene& scene, const std::function<double(Entity&)>& score);

// Announces to every running layer of a layered activity: maps first .. first + count - 1.
void announce_layers(ServerLayer& layer, MapId first, int32_t count, std::string_view text);

// Results at the close: for every player still inside, `outcome` gives Y (and Z where it has
// one), written into the activity's player event data and saved.
struct Outcome {
  double y = 0;
  std::optional<double> z;
};
void write_results(Scene& scene, EventId event, const std::function<std::optional<Outcome>(Entity&)>& outcome);

// The hearth experience of a player level (`gdFireExp`); a level without a row logs
// `missing_line` followed by the level and pays the fallback. A fault in the table is logged too.
int64_t hearth_exp(ServerLayer& layer, int32_t level, std::string_view missing_line);

// Makes the monster's kill belong to faction 100 (all players of the instance) without limit.
void own_by_players(Entity& monster);

}  // namespace rpg::server
