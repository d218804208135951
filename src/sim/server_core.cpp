// The stand-in server's core (sim/server_core.h): lookups, reports, design records, entity
// placement and removal, scene creation and closing, conveyance and deaths.
#include <utility>
#include "core/whole.h"
#include "sim/server_core.h"

#include <algorithm>

#include "design/loot/loot.h"
#include "design/maps/area_checker.h"
#include "design/maps/maps.h"
#include "design/monsters/monsters.h"
#include "sim/server_services.h"
#include "table/env.h"

namespace rpg::sim {

// Hands the code back unchanged, so a caller can report and return in one statement. Success
// writes nothing, and a refusal without a player is journaled under entity id 0.
Error SimCore::report(const SimEntity* player, std::string_view op, Error c) {
  if (c != Error::Success)
    host_.journal().add(JournalEntry::Kind::Refusal, std::string(op), player ? player->getID() : 0, {}, {Value(value_of(c))});
  return c;
}

const Table* SimCore::design_table(std::string_view name) const {
  if (!env_) return nullptr;
  TableRef t = env_->table(name);
  // The returned pointer does not own the table: the reference taken here ends with the call, so
  // the result relies on the environment still holding it.
  return t ? t.get() : nullptr;
}

// No environment, no such table, no such key and a value that is not a table all give null, so
// callers need one test only.
const Table* SimCore::record(std::string_view table, int64_t key) const {
  if (!env_) return nullptr;
  TableRef t = env_->table(table);
  if (!t) return nullptr;
  const Value* v = t->find(key);
  return v && v->is_table() ? v->table_ptr() : nullptr;
}

SimEntity* SimCore::entity_or_removed(server::EntityId id) const {
  if (SimEntity* e = entity(id)) return e;
  return host_.runner().removed_entity(id);
}

// Walks all entities in id order, unlike the indexed `entity` lookup. Players who are offline are
// passed over even though their objects still exist.
SimEntity* SimCore::player(server::GlobalId id) const {
  for (const auto& [eid, e] : entities_)
    if (e->isP() && e->online() && e->getGlobalID() == id) return e.get();
  return nullptr;
}

SimScene* SimCore::scene(server::InstanceId id) const {
  auto it = scenes_.find(id);
  return it == scenes_.end() ? nullptr : it->second.get();
}

SimScene* SimCore::scene_or_closed(server::InstanceId id) const {
  if (SimScene* s = scene(id)) return s;
  return host_.runner().closed_scene(id);
}

// A disbanded guild stays in the map but is answered as null, so its object may outlive its last
// successful lookup.
SimGuild* SimCore::guild(server::GuildId id) const {
  auto it = guilds_.find(id);
  if (it == guilds_.end() || it->second->disbanded()) return nullptr;
  return it->second.get();
}

std::vector<SimScene*> SimCore::running_scenes() const {
  std::vector<SimScene*> out;
  for (const auto& [id, s] : scenes_) out.push_back(s.get());
  // The map is ordered by instance id, which is not the order of creation: if instance 100000 was
  // created before permanent map 2 was opened, it must come first here.
  std::sort(out.begin(), out.end(), [](SimScene* a, SimScene* b) { return a->created() < b->created(); });
  return out;
}

// With several instances of one map running, the one created first wins, whatever its id.
SimScene* SimCore::running_scene_of(server::MapId map) const {
  SimScene* best = nullptr;
  for (const auto& [id, s] : scenes_)
    if (s->getStaticID() == map && (!best || s->created() < best->created())) best = s.get();
  return best;
}

bool SimCore::map_known(server::MapId map) const {
  if (!env_ || !env_->table("gdMaps")) return true;  // no map data loaded: every map exists
  return design::find_map(*env_, map).has_value();
}

server::Cell SimCore::default_cell(server::MapId map) const {
  const std::optional<design::MapView> m = env_ ? design::find_map(*env_, map) : std::nullopt;
  if (!m) return {};
  return {static_cast<double>(m->defaultx()), static_cast<double>(m->defaulty())};
}

SimEntity& SimCore::make_entity(EntityKind kind, int32_t static_id) {
  server::EntityId id = next_entity_id();
  auto e = std::make_unique<SimEntity>(host_, kind, id, static_id);
  SimEntity& ref = *e;
  entities_.emplace(id, std::move(e));
  // `entity` reads only this index, so it must grow with the map. Id 5 on an index of size 5
  // resizes it to 6, and slots skipped on the way stay null.
  if (by_id_.size() <= static_cast<size_t>(id)) by_id_.resize(static_cast<size_t>(id) + 1, nullptr);
  by_id_[static_cast<size_t>(id)] = &ref;
  return ref;
}

SimEntity* SimCore::make_monster(int32_t monster) {
  const std::optional<design::MonsterRecord> r = env_ ? design::MonsterRecord::find(*env_, monster) : std::nullopt;
  // Null is given only when monster data is loaded and lacks this id. With no data at all a bare
  // monster with 100 HP is made, so rules can run without design tables.
  if (!r && env_ && env_->table("gdMonsters")) return nullptr;
  SimEntity& m = make_entity(EntityKind::Monster, monster);
  const auto& codes = host_.controls().constants().Combat;
  double max_hp = 100;
  if (r) {
    m.set_name(r->name());
    // A record without `lvl` makes a level 1 monster here (the view reads it as 0).
    m.set_level(r->table().has("lvl") && std::in_range<int32_t>(r->lvl()) ? static_cast<int32_t>(r->lvl()) : 1);
    // The combat system holds every entry of the record's attribute list: `data` into its code,
    // `min` and `max` into the code and the next one. The maximum HP is the entry of the HP code
    // (a range counts its middle), and the monster starts at full HP and MP.
    if (r->table().has("attr"))
      for (const design::AttrEntry& a : r->attr()) {
        // The maximum HP is kept aside for `set_vitals` instead of being written as a property; a
        // range of 80 to 120 gives 100.
        if (a.type == codes.prop_HPMax) {
          max_hp = a.is_range ? (a.min + a.max) / 2 : a.data;
          continue;
        }
        // The next code must fit as well, because a range writes two codes: type 10 with 5 to 9
        // puts 5 into code 10 and 9 into code 11.
        if (!std::in_range<int32_t>(a.type) || !std::in_range<int32_t>(a.type + 1)) continue;
        const auto code = static_cast<int32_t>(a.type);
        if (a.is_range) {
          m.combat()->setProps(code, a.min);
          m.combat()->setProps(code + 1, a.max);
        } else {
          m.combat()->setProps(code, a.data);
        }
      }
  }
  // This has to follow the loop, since it reads back property 2, which an attribute entry may just
  // have set.
  m.combat()->set_vitals(max_hp, m.combat()->getProps(2));
  return &m;
}

// Works from the scene id and position stored in the entity, so `place` must have run first.
// Without area data both flags end up 0.
void SimCore::mark_areas(SimEntity& e) {
  if (!e.isP() || !env_) return;
  const SimScene* s = scene(e.scene_id());
  if (!s) return;
  constexpr int64_t kCastleRegion = 5, kMainCity = 3;
  const Value areas = env_->get("gdAreaToMap");
  bool safe = false, insand = false;
  if (areas.is_table()) {
    const server::Cell at = e.getPosition();
    areas.as_table().for_each([&](const Value& key, const Value&) {
      const std::optional<design::AreaView> a = design::find_area(*env_, key);
      if (!a || a->map() != s->getStaticID()) return;
      // Only two sorts of area can set a flag; the rest are dropped before the polygon test.
      const bool type0 = a->type() == 0, castle = a->id() == kCastleRegion && a->map() == kMainCity;
      if ((!type0 && !castle) || !design::in_area_polygon(a->corners(), at.x, at.y)) return;
      // The flags add up over all areas, so a player standing where a safe area and the castle
      // region overlap gets both.
      safe = safe || type0;
      insand = insand || castle;
    });
  }
  // Clears as well as sets: a player who walked out of an area gets 0 here. `setProps` is called
  // only when the value differs, so a move within the same area writes nothing.
  for (const auto& [prop, on] : {std::pair{EntityProp::attr_is_safe, safe}, std::pair{EntityProp::attr_is_insand, insand}})
    if (e.getProps(value_of(prop)) != (on ? 1 : 0)) e.setProps(value_of(prop), on ? 1 : 0);
}

void SimCore::enter(SimEntity& e, SimScene& scene, server::Cell cell) {
  SimHookRunner::Scope scope(host_.runner());
  // Placement, area flags and membership come before the hook, so `onEntityEnter` sees the entity
  // at its new cell and counted in the scene.
  e.place(scene.getID(), cell);
  mark_areas(e);
  scene.add_member(e.getID());
  if (e.isP() || e.isM()) host_.runner().run_hook(&server::HookTables::gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityEnter, scene, e);
  meet_objects(e);
}

void SimCore::leave(SimEntity& e, bool run_hooks) {
  // The scope keeps an entity removed or a scene closed by the hooks readable, so `e` and `s` may
  // still be used after them.
  SimHookRunner::Scope scope(host_.runner());
  SimScene* s = scene(e.scene_id());
  // An entity whose scene is no longer running just gets scene id 0 and keeps its position; no
  // leave hook runs.
  if (!s) {
    e.place(0, e.getPosition());
    return;
  }
  if (run_hooks) {
    if (e.isP() || e.isM()) host_.runner().run_hook(&server::HookTables::gdMapExtension, s->getStaticID(), &server::MapHooks::onEntityLeave, *s, e);
    if (e.isM()) host_.runner().run_hook(&server::HookTables::gdMonsterExtension, e.getStaticID(), &server::MonsterHooks::onMonsterLeave, e);
  }
  // The hooks may have moved the entity already.
  if (e.scene_id() == s->getID()) {
    s->drop_member(e.getID());
    e.place(0, e.getPosition());
  }
}

void SimCore::remove(SimEntity& e, bool run_hooks) {
  if (e.removed()) return;
  SimHookRunner::Scope scope(host_.runner());
  // Set before any hook runs: a leave hook that removes the same entity again, or two entities
  // bound to each other, then stop at the check above instead of recursing.
  e.set_removed();
  // The entity is still in the lookup index at this point and is taken out only at the end, so
  // leave hooks can find it by id.
  if (e.scene_id() != 0) leave(e, run_hooks);
  e.timers().clear();
  // Objects bound to this entity, and a generator's monsters, go with it.
  std::vector<server::EntityId> dependants = e.clean_with_me();
  dependants.insert(dependants.end(), e.spawned().begin(), e.spawned().end());
  // The ids are a copy and each is looked up anew, because removing one dependant may already have
  // removed another.
  for (server::EntityId id : dependants)
    if (SimEntity* d = entity(id)) remove(*d, run_hooks);
  // Pets go without leave hooks, whatever the caller asked for its own entity.
  for (const auto& [pet, pid] : e.pets())
    if (SimEntity* p = entity(pid)) remove(*p, false);
  auto it = entities_.find(e.getID());
  if (it != entities_.end()) {
    // Ownership passes to the runner rather than ending here, since callers and running hooks may
    // still hold references to the entity until the outermost scope ends.
    host_.runner().keep(std::move(it->second));
    entities_.erase(it);
    by_id_[static_cast<size_t>(e.getID())] = nullptr;
  }
}

std::vector<SimEntity*> SimCore::team_members(int64_t team) const {
  std::vector<SimEntity*> out;
  auto it = teams_.find(team);
  if (it == teams_.end()) return out;
  // Ids that no longer resolve, such as members who logged off, are skipped but stay in the team's
  // list. An unknown team gives an empty result.
  for (server::EntityId id : it->second)
    if (SimEntity* e = entity(id)) out.push_back(e);
  return out;
}

// Only the team list is made here, with the leader first; the leader's own entity is not told its
// team number, so the caller has to use the returned one.
int64_t SimCore::create_team(SimEntity& leader) {
  int64_t t = next_team_++;
  teams_[t] = {leader.getID()};
  return t;
}

SimScene* SimCore::create_scene(server::MapId map, std::optional<server::InstanceId> id, std::optional<int64_t> stop,
                               bool force) {
  if (!force && !map_known(map)) return nullptr;
  SimHookRunner::Scope scope(host_.runner());
  // A given id leaves the counter alone, so opening a permanent map uses up no created instance
  // number.
  server::InstanceId iid = id ? *id : next_instance_++;
  auto s = std::make_unique<SimScene>(host_, iid, map, next_scene_seq_++);
  SimScene& ref = *s;
  ref.stop_time() = stop;
  // Registered before `onLoad`, so the hook can look the scene up by id. The assignment would
  // replace a scene already held under that id, so a caller that passes one must know it is free.
  scenes_[iid] = std::move(s);
  host_.runner().run_hook(&server::HookTables::gdMapExtension, ref.getStaticID(), &server::MapHooks::onLoad, ref);
  // `onLoad` may close the new scene itself, and then nothing is spawned.
  if (host_.controls().map_spawns() && !ref.closed()) spawn_map_groups(ref);
  return &ref;
}

void SimCore::spawn_map_groups(SimScene& scene) {
  const std::optional<design::MapView> m = env_ ? design::find_map(*env_, scene.getStaticID()) : std::nullopt;
  if (!m) return;
  // A group with count 3 makes three `addM` calls at the same cell. The closed test is repeated
  // for each monster because an enter hook may close the scene midway.
  for (const design::SpawnGroup& g : m->monsters())
    for (int64_t k = 0; k < g.count && !scene.closed(); ++k)
      scene.addM(static_cast<int32_t>(g.id), static_cast<double>(g.posx), static_cast<double>(g.posy));
}

void SimCore::close_scene(SimScene& s) {
  // The close hook may lead to another close of the same instance (a player it conveys out
  // leaves, and the leave hook closes the emptied instance): that one does nothing.
  if (s.closed() || s.closing()) return;
  s.set_closing();
  SimHookRunner::Scope scope(host_.runner());
  // The scene is still registered with its members in place here, so the close hook can reach them
  // and move players out itself.
  host_.runner().run_hook(&server::HookTables::gdMapExtension, s.getStaticID(), &server::MapHooks::onSceneClose, s);
  s.set_closed();
  s.timers().clear();
  const server::InstanceId iid = s.getID();
  auto it = scenes_.find(iid);
  if (it != scenes_.end()) {
    host_.runner().keep(std::move(it->second));
    scenes_.erase(it);
  }
  // Players go back where they came from; everything else ends with the instance.
  for (server::EntityId id : std::vector<server::EntityId>(s.members())) {
    SimEntity* e = entity(id);
    // The loop runs over a copy of the member list, as dropping members changes it; whoever was
    // removed or moved elsewhere in the meantime is left alone.
    if (!e || e->scene_id() != iid) continue;
    s.drop_member(id);
    // With scene id 0 a removal skips `leave`, and a convey finds no source scene, so neither runs
    // leave hooks and the player's recorded back place is not overwritten.
    e->place(0, e->getPosition());
    if (e->isP()) host_.scene_table().conveyBack(*e);
    else remove(*e, false);
  }
}

Error SimCore::convey(SimEntity& e, SimScene& target, server::Cell cell, std::string_view op) {
  if (!e.isP()) return report(nullptr, op, Error::InvalidEntity);
  if (target.closed()) return report(&e, op, Error::InvalidScene);
  SimHookRunner::Scope scope(host_.runner());
  SimScene* from = scene(e.scene_id());
  // A move within the same scene only changes the cell: no leave or enter hooks, no new back place
  // and no test of the entry lock. The journal entry names the same instance twice.
  if (from == &target) {
    e.place(target.getID(), cell);
    mark_areas(e);
    host_.journal().add(JournalEntry::Kind::Convey, std::string(op), e.getID(), {},
                {Value(target.getID()), Value(target.getID()), Value(cell.x), Value(cell.y)});
    meet_objects(e);
    return Error::Success;
  }
  // Tested before anything changes, so a refused player stays where he is with his back place
  // intact.
  if (target.getProps(value_of(SceneProp::prop_scene_enter_disable)) != 0)
    return report(&e, op, Error::Scene_Not_Allow);
  // The id and the back place are taken before `leave`, which resets the scene id to 0. Going from
  // instance 2 to 100000 records 2 as the place to return to.
  const server::InstanceId from_id = from ? from->getID() : 0;
  if (from) e.back_mut() = BackPlace{from->getID(), from->getStaticID(), e.getPosition()};
  if (from) leave(e);
  host_.journal().add(JournalEntry::Kind::Convey, std::string(op), e.getID(), {},
              {Value(from_id), Value(target.getID()), Value(cell.x), Value(cell.y)});
  // The leave hooks may have closed the target or already put the player into another scene;
  // entering now would place him twice.
  if (!target.closed() && e.scene_id() == 0) enter(e, target, cell);
  return Error::Success;
}

void SimCore::kill(SimEntity& victim, server::EntityId source) {
  // A second fatal hit before the death is settled ends here, so one death is queued and the first
  // killer stands.
  if (!victim.isAlive()) return;
  victim.set_alive(false);
  // The last attacker outranks the given source: attacker 7 with source 9 records 7, and 9 counts
  // only when there is no attacker.
  victim.set_killer(victim.last_attacker() != 0 ? victim.last_attacker() : source);
  host_.runner().add_death(victim.getID());
}

void SimCore::settle_death(server::EntityId id) {
  SimEntity* e = entity(id);
  if (!e) return;
  // Looked up before the die hooks, so the scene's hook still runs if `onMonsterDie` takes the
  // entity out of it.
  SimScene* s = scene(e->scene_id());
  if (e->isM()) host_.runner().run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onMonsterDie, *e);
  if (s) host_.runner().run_hook(&server::HookTables::gdMapExtension, s->getStaticID(), &server::MapHooks::onEntityDie, *s, *e);
  // The die hooks may have closed the scene; then neither the reward hooks nor the host's own
  // payment run.
  if (e->isM() && s && !s->closed()) {
    host_.runner().run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onEntityReward, *s, *e);
    // A map without this hook, or one that gives no answer, counts as not having paid, so the host
    // pays.
    const bool paid = host_.runner().run_hook_value(std::optional<bool>(), &server::HookTables::gdMapExtension, s->getStaticID(),
                                       &server::MapHooks::onEntityReward, *s, *e)
                            .value_or(false);
    if (!paid) pay_kill(*e);
  }
  // Cleared so that a player who is revived does not have his next death credited to this
  // attacker.
  e->set_last_attacker(0);
  // Players stay on the server after death; a monster may already have been removed by one of the
  // hooks above.
  if (e->isM() && !e->removed()) remove(*e);
}

void SimCore::pay_kill(SimEntity& monster) {
  server::Entity* owner = monster.getCombatOwner();
  if (!owner) return;
  SimEntity& p = sim_of(*owner);
  double exp = monster.getProps(value_of(EntityProp::attr_m_reward_exp));
  const std::optional<design::MonsterRecord> r =
      env_ ? design::MonsterRecord::find(*env_, monster.getStaticID()) : std::nullopt;
  // The record's value is used only when the property is exactly 0: property 30 with record 50
  // pays 30, property 0 pays 50, and a negative property pays nothing.
  if (exp == 0 && r && r->table().has("exp")) exp = r->exp();  // the view requires `exp`
  if (exp > 0) p.addExp(exp);
  // The monster's loot: `attr_m_reward_id`, else the loot table its record names.
  int64_t loot = to_whole<int32_t>(monster.getProps(value_of(EntityProp::attr_m_reward_id))).value_or(0);
  // A reward property that is 0 or not a whole number falls back to the loot named in the record;
  // a name that resolves to nothing leaves 0, and no loot is given.
  if (loot == 0 && r && env_)
    if (const std::optional<std::string> name = r->reward()) loot = design::loot_id_by_name(*env_, *name).value_or(0);
  if (loot != 0 && std::in_range<int32_t>(loot)) host_.Loot().callReward(p, static_cast<int32_t>(loot), value_of(Opcode::Op_Loot));
}

}  // namespace rpg::sim
