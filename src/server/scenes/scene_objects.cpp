/*
 * Fills the table that decides what happens when an entity meets a scene object, with the hooks
 * stored under the object's static id. Handlers that act on contact first check who met the
 * object, then at once give experience, damage or genes or move the player, and they answer
 * `Success` even when they do nothing. The siege portals ask `siege_active` at the moment of
 * contact, so they follow the event without a reload. The lists at the end gather ids used by the
 * scripts.
 */
#include "server/scenes/scene_objects.h"

#include <iterator>
#include <optional>
#include <string>

#include "core/record.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/scene_frame.h"
#include "server/scenes/siege_scenes.h"

namespace rpg::server {

namespace {

constexpr int32_t kHearthSpot = 100, kHearth = 101, kIceTrap = 200, kFlames = 201, kTrap = 202, kInert = 300;
// 307 must stay equal to the gap object that siege_scenes.cpp adds where a wall fell, or that gap
// would not find its handler.
constexpr int32_t kSiegeEntrance = 305, kPalaceEntrance = 306, kWallGap = 307;
constexpr double kFlameDamage = 3000, kFlameDisplayDelay = 3;
constexpr int32_t kTrapGenes[] = {20307, 20308, 20309};
constexpr int32_t kSiegeLevel = 35;
constexpr double kSiegeCityX = 305, kSiegeCityY = 154;

HookResult ignore(Entity&, Entity&) { return Error::Success; }

}  // namespace

// The handlers keep a reference to the layer, so it must outlive the table's entries.
void step_entitysex_extension_data(ServerLayer& layer) {
  auto& table = layer.hooks().gdEntitySEx;
  // The module owns the whole table: a reload drops any other entry.
  table.clear();

  table.add(kHearthSpot).onUpdate = [&layer](Entity&, Entity& e) -> HookResult {
    if (!e.isP()) return Error::Success;
    e.addExp(static_cast<double>(hearth_exp(layer, e.getLevel(), "invalid fire exp lvl! lvl = ")), value_of(Opcode::Op_fire));
    return Error::Success;
  };

  table.add(kHearth).onLoad = [](Entity& hearth) -> HookResult {
    hearth.setProps(value_of(EntityProp::attr_s_ignore_block), 1);
    return Error::Success;
  };

  table.add(kIceTrap).onUpdate = ignore;
  table.add(kInert).onUpdate = ignore;

  // The flames also burn summoned beasts.
  table.add(kFlames).onUpdate = [](Entity&, Entity& e) -> HookResult {
    if (!e.isP() && !e.isDog()) return Error::Success;
    if (CombatSys* cs = e.getCombatSys()) cs->updateHP(-kFlameDamage, kFlameDisplayDelay);
    return Error::Success;
  };

  // A trap catches one player: it is gone from the scene before his genes are added.
  table.add(kTrap).onUpdate = [](Entity& trap, Entity& e) -> HookResult {
    if (!e.isP()) return Error::Success;
    Scene* scene = e.getScene();
    if (!scene) return Error::Success;
    // Removal goes by id, and `trap` is not touched afterwards, since the reference may no longer
    // be valid.
    scene->rmvEntity(trap.getID());
    for (int32_t gene : kTrapGenes) e.addGene(gene);
    return Error::Success;
  };

  table.add(kSiegeEntrance).onUpdate = [&layer](Entity&, Entity& e) -> HookResult {
    // The level bound is inclusive: at 35 the player is moved, at 34 he stays where he is.
    if (!e.isP() || !siege_active(layer) || e.getLevel() < kSiegeLevel) return Error::Success;
    layer.server().scene_table().conveyentitytoAnywhere(e, map_named(layer, "sc"), kSiegeCityX, kSiegeCityY);
    return Error::Success;
  };

  // Only a member of the guild holding the city enters its palace. A player without a guild (0)
  // never matches, also while no guild holds the city (0).
  table.add(kPalaceEntrance).onUpdate = [&layer](Entity&, Entity& e) -> HookResult {
    if (!e.isP()) return Error::Success;
    if (!is_holder_member(layer, e)) return Error::Success;
    // One entrance has two targets: the siege palace while the war runs, the everyday palace
    // otherwise.
    layer.server().scene_table().conveyentitytoscene(e, map_named(layer, siege_active(layer) ? "gczshg" : "shg"));
    return Error::Success;
  };

  table.add(kWallGap).onUpdate = [&layer](Entity&, Entity& e) -> HookResult {
    if (!e.isP() || !siege_active(layer) || e.getLevel() < kSiegeLevel) return Error::Success;
    layer.server().scene_table().conveyentitytoscene(e, map_named(layer, "gczshg"));
    return Error::Success;
  };
}

std::vector<int64_t> scene_object_genes() { return {std::begin(kTrapGenes), std::end(kTrapGenes)}; }

std::vector<int64_t> scene_script_monsters() {
  std::vector<int64_t> ids;
  // The lists are joined as they come, so an id named by two of them appears twice.
  for (const auto& part : {treasure_cave_monsters(), guard_defence_monsters(), boss_phase_monsters(),
                           twin_elements_temple_monsters(), siege_scene_monsters()})
    ids.insert(ids.end(), part.begin(), part.end());
  return ids;
}

std::vector<int64_t> scene_script_genes() { return treasure_cave_genes(); }

}  // namespace rpg::server
