/*
 * Small steps shared by the map scripts: setting sides, paying and ranking the players of a scene,
 * reviving and writing event results. They keep no state of their own; what they change lives in
 * the entities and scenes passed in.
 */
#include "server/scenes/scene_frame.h"

#include <string>
#include <utility>

#include "core/record.h"
#include "design/events/activity_gifts.h"

#include "design/maps/maps.h"
#include "server/api/server_host.h"
#include "server/api/services/scn_mgr.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

MapId map_named(const ServerLayer& layer, std::string_view name) {
  return static_cast<MapId>(design::map_id(layer.env(), name));
}

void set_side(Entity& entity, EntityProp pkmode, std::optional<double> faction) {
  const PropId pk = value_of(EntityProp::attr_pkmode);
  const PropId fa = value_of(EntityProp::attr_faction_id);
  entity.setProps(pk, value_of(pkmode));
  // Without a faction the old id stays in place; monsters get the values too, but only players
  // have them synced.
  if (faction) entity.setProps(fa, *faction);
  if (!entity.isP()) return;
  entity.syncProps(pk);
  if (faction) entity.syncProps(fa);
}

void show_newcomer(Entity& player, std::initializer_list<SceneProp> props, std::initializer_list<SceneProp> strings) {
  for (SceneProp p : props) player.syncSceneProps(value_of(p));
  for (SceneProp s : strings) player.syncSceneString(value_of(s));
}

void payout(Scene& scene, bool living_only, const std::function<void(Entity&)>& pay) {
  scene.forEachEntityP([&](Entity& p) {
    if (!living_only || p.isAlive()) pay(p);
  });
}

void grant_activity_exp(Entity& player, double amount, EventId event, Opcode reason) {
  player.addExp(amount, value_of(reason), event);
}

void grant_activity_honor(Entity& player, double amount, EventId event, Opcode reason) {
  player.addHonor(amount, value_of(reason), event);
}

Error in_map_revive(Entity& player) {
  if (CombatSys* c = player.getCombatSys()) {
    c->updateHP(c->getMaxHP() * 0.1, 0);
    // Mana is zeroed first so that the tenth is not added to what was left: with a maximum of 2000
    // the player ends at 200.
    c->setMP(0);
    c->updateMP(c->getMaxMP() * 0.1);
    player.addGene(1);
    player.setState(value_of(EntityProp::gst_Idle));
  }
  return Error::Success;
}

TopThree top_three(Scene& scene, const std::function<double(Entity&)>& score) {
  TopThree slots;
  auto s = [&](int i) { return slots[i] ? slots[i]->score : 0.0; };
  scene.forEachEntityP([&](Entity& p) {
    const double v = score(p);
    // An empty slot counts as 0, so a score must be above 0 to rank, and on a tie the player
    // visited first stays ahead. With 50, 30, 20 held, a 40 replaces the 20 and then swaps past
    // the 30, giving 50, 40, 30.
    if (!(v > s(2))) return;
    slots[2] = Ranked{p.getID(), v};
    if (s(2) > s(1)) std::swap(slots[1], slots[2]);
    if (s(1) > s(0)) std::swap(slots[0], slots[1]);
  });
  return slots;
}

void announce_layers(ServerLayer& layer, MapId first, int32_t count, std::string_view text) {
  // The layers must have consecutive map ids; one without a scene is skipped.
  for (int32_t k = 0; k < count; ++k)
    if (Scene* s = layer.server().gdScnMgr().getSceneBySid(first + k)) s->syncFloatMessage(text);
}

void write_results(Scene& scene, EventId event, const std::function<std::optional<Outcome>(Entity&)>& outcome) {
  scene.forEachEntityP([&](Entity& p) {
    const auto o = outcome(p);
    // No outcome leaves the player's record untouched and unsaved; an outcome without `z` keeps
    // the old Z.
    if (!o) return;
    p.setEventDataY(event, o->y);
    if (o->z) p.setEventDataZ(event, *o->z);
    p.saveEventData(event);
  });
}

int64_t hearth_exp(ServerLayer& layer, int32_t level, std::string_view missing_line) {
  std::optional<int64_t> amount;
  try {
    amount = design::fire_exp(layer.env(), level);
  } catch (const DataError& e) {
    // Only logged: `amount` stays empty, so the missing line is logged as well and the fallback is
    // returned.
    layer.server().log_error(e.what());
  }
  if (amount) return *amount;
  layer.server().log_error(std::string(missing_line) + std::to_string(level));
  return design::kFireExpFallback;
}

void own_by_players(Entity& monster) {
  monster.setProps(value_of(EntityProp::attr_owner_type), value_of(EntityProp::eot_Faction));
  // The same number as `kPlayersSide`; the two must change together.
  monster.setProps(value_of(EntityProp::attr_owner_data), 100);
  monster.setProps(value_of(EntityProp::attr_m_time_to_own), -1);
}

}  // namespace rpg::server
