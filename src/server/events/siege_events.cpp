/*
 * Runs the siege, its guard generators and the weekly reset as three events whose hooks are
 * registered at the end. Each start answers whether the event begins, judging by weekday, server
 * age or the four-day flag. The siege start prepares the scenes, moves players and blocks the
 * gates; its stop closes the battle scenes and unblocks the gates. The guards' start and stop
 * share the event's X and Y data, while the siege and the reset meet in the world data and the
 * guilds' applications.
 */
#include "server/events/siege_events.h"

#include <string_view>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/events/generators.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

// The same flag must be used to block and to unblock a cell, or the gates would not open again.
constexpr int32_t kImpassable = 0x8000;
constexpr int32_t kSiegeLevel = 35;

// The guard generators of `scswj`: G1 the city guards, kept in X; G2 the palace commander, kept in Y.
constexpr Generator kGuards[] = {
    {"G1", "sc", 299, 148, 1, 300000, 14, 6, 5, kCityGuard, 12, 72},
    {"G2", "gczshg", 12, 15, 1, 600000, 1, 3, 5, kPalaceCommander, 1, 3},
};

// The records the weekly reset clears.
constexpr WorldProp kWeeklyCleared[] = {
    WorldProp::city_master_guild,   WorldProp::city_master_player,   WorldProp::prop_gcz_job_master,
    WorldProp::prop_gcz_job_deputy, WorldProp::prop_gcz_job_general, WorldProp::prop_gcz_job_decree,
    WorldProp::prop_gcz_job_manager, WorldProp::city_master_get_gold};

// Null when the map has no scene at present, so each caller tests the result.
Scene* scene_of(ServerLayer& layer, std::string_view map) {
  return layer.server().gdScnMgr().getSceneBySid(map_named(layer, map));
}

// Closing and opening walk the same cell list, which lets the stop undo the start exactly.
void set_gates(ServerLayer& layer, bool closed) {
  Scene* city = scene_of(layer, "tc");
  if (!city) return;
  for (const auto& cell : kSiegeGates) {
    if (closed) city->addBlock(cell[0], cell[1], kImpassable);
    else city->rmvBlock(cell[0], cell[1], kImpassable);
  }
}

// Every guild's application set to `value` and saved (not pushed).
void apply_all(ServerLayer& layer, double value) {
  layer.server().forEachGuild([value](Guild& g) {
    g.setProps(value_of(GuildProp::guild_apply_gcz), value);
    g.saveProps(value_of(GuildProp::guild_apply_gcz));
  });
}

bool gcz_start(ServerLayer& layer) {
  ServerHost& host = layer.server();
  const int32_t day = host.local_time().weekday;
  // On a cross server only the weekday counts: the applications and the four-day flag are left
  // alone.
  if (host.isCrossServer()) {
    if (day != kThursday) return false;
  } else {
    // A server whose `beginday()` is 1 or 2 holds no siege; from 3 on the flag decides.
    if (host.ServerData().beginday() < 3) return false;
    const bool four = four_day_flag(layer);
    // Without the flag the siege can start on any weekday and every guild is applied. With it,
    // Thursday is refused, Friday keeps the applications as they are, and other days apply every
    // guild.
    if (day == kThursday && four) return false;
    // Friday's siege after the first four-in-a-row is for the guilds that applied themselves.
    if (!(day == kFriday && four)) apply_all(layer, 1);
  }
  // Both battle scenes are created before players are moved, as the loop below sends some of them
  // into `sc`.
  host.scene_table().onCreate(map_named(layer, "gczshg"));
  host.scene_table().onCreate(map_named(layer, "sc"));
  if (Scene* city = scene_of(layer, "tc")) {
    const MapId sc = map_named(layer, "sc"), tc = map_named(layer, "tc");
    city->forEachEntityP([&](Entity& p) {
      // Players whose property is 0 stay where they are. Of the rest, level 35 goes to `sc` at
      // unchanged coordinates, while level 34 is sent to `tc` without a chosen position.
      if (p.getProps(value_of(EntityProp::attr_is_insand)) == 0) return;
      if (p.getLevel() >= kSiegeLevel) host.scene_table().conveyentitytoAnywhere(p, sc, p.getPositionX(), p.getPositionY());
      else host.scene_table().conveyentitytoscene(p, tc);
    });
    // The gates are blocked only after the loop has moved the players.
    set_gates(layer, true);
  }
  // Everyone in this scene is sent to `tc`, with no test of level or property.
  if (Scene* palace = scene_of(layer, "shg")) {
    const MapId tc = map_named(layer, "tc");
    palace->forEachEntityP([&](Entity& p) { host.scene_table().conveyentitytoscene(p, tc); });
  }
  // All three parts of the record are cleared so that the last siege's best does not carry over
  // into this one.
  const int32_t best = value_of(WorldProp::prop_gcz_kill_most);
  host.setWorldDataX(best, 0);
  host.setWorldDataY(best, 0);
  host.setWorldDataZ(best, 0);
  const int32_t holder = value_of(WorldProp::city_master_guild);
  // Copies the present holder from X to Y, so the guild that held the city at the start stays
  // known if X changes later.
  host.setWorldDataY(holder, host.getWorldDataX(holder));
  return true;
}

void gcz_stop(ServerLayer& layer) {
  // Must stay ahead of the palace's close, since that close already settles the siege.
  layer.server().cleanLastGCZData();
  // The palace's close runs the settlement.
  if (Scene* palace = scene_of(layer, "gczshg")) palace->close();
  if (Scene* city = scene_of(layer, "sc")) city->close();
  // Runs whether or not the battle scenes were found, so the gates do not depend on them.
  set_gates(layer, false);
}

bool scswj_start(ServerLayer& layer, EventId id) {
  ServerHost& host = layer.server();
  const int32_t day = host.local_time().weekday;
  // A cross server asks only for Thursday, another server only for a `beginday()` of 3 or more, on
  // any weekday.
  if (host.isCrossServer() ? day != kThursday : host.ServerData().beginday() < 3) return false;
  for (size_t slot = 0; slot < std::size(kGuards); ++slot) {
    const Generator& g = kGuards[slot];
    Scene* scene = scene_of(layer, g.map);
    // A missing scene or a failed add skips that one generator; the other is still tried and the
    // event still starts.
    if (!scene) continue;
    const EntityId placed = place_generator(*scene, g);
    if (placed == 0) {
      host.log_error("failed to add monster generators");
      continue;
    }
    // The slot number decides where the id is kept, and the stop reads it back by the same rule,
    // so the order of `kGuards` matters to both.
    if (slot == 0) host.Event().setEventDataX(id, static_cast<double>(placed));
    else host.Event().setEventDataY(id, static_cast<double>(placed));
  }
  host.syncFloatMessage("曼戈城守卫军即将出现！");
  return true;
}

// Removes the guards kept in X and Y, each from its scene, and forgets the ids so that a later
// stop cannot remove an entity that took a reused id.
void scswj_stop(ServerLayer& layer, EventId id) {
  ServerHost& host = layer.server();
  for (size_t slot = 0; slot < std::size(kGuards); ++slot) {
    Scene* scene = scene_of(layer, kGuards[slot].map);
    if (!scene) continue;
    const double kept = slot == 0 ? host.Event().getEventDataX(id) : host.Event().getEventDataY(id);
    // The id was stored as a double, so it is converted back and used only if it is a whole
    // `EntityId`; 0 means no generator is kept.
    if (const auto entity = to_whole<EntityId>(kept); entity && *entity != 0) scene->rmvEntity(*entity);
    if (slot == 0) host.Event().setEventDataX(id, 0);
    else host.Event().setEventDataY(id, 0);
  }
}

bool gczzs_start(ServerLayer& layer) {
  // A new server's daily siege keeps its holder and its applications.
  if (!four_day_flag(layer)) return false;
  // The records go first, then the applications drop to 0. With the flag set, Friday's siege does
  // not apply all guilds, so those that apply after this reset are the ones it finds.
  for (WorldProp key : kWeeklyCleared) layer.server().resetWorldData(value_of(key));
  apply_all(layer, 0);
  return true;
}

}  // namespace

// Any value from 1 up counts as set, so X may hold more than a plain yes or no.
bool four_day_flag(ServerLayer& layer) {
  return layer.server().getWorldDataX(value_of(WorldProp::city_own4days_reward)) >= 1;
}

void register_siege_events(ServerLayer& layer) {
  auto& events = layer.hooks().gdEventExtension;
  // The hooks copy this pointer and run long after this function returns, so the layer must
  // outlive them.
  ServerLayer* l = &layer;
  EventHooks& gcz = events.add(eid(layer, "gcz"));
  gcz.onStart = [l](EventId, const Table&) { return gcz_start(*l); };
  gcz.onStop = [l](EventId, const Table*) -> HookResult {
    gcz_stop(*l);
    return {};
  };
  EventHooks& guards = events.add(eid(layer, "scswj"));
  guards.onStart = [l](EventId id, const Table&) { return scswj_start(*l, id); };
  guards.onStop = [l](EventId id, const Table*) -> HookResult {
    scswj_stop(*l, id);
    return {};
  };
  EventHooks& reset = events.add(eid(layer, "gczzs"));
  reset.onStart = [l](EventId, const Table&) { return gczzs_start(*l); };
  // The reset is complete once its start returns, so the stop has nothing to undo.
  reset.onStop = [](EventId, const Table*) -> HookResult { return {}; };
}

}  // namespace rpg::server
