// sim::Server: construction, lookups, the journal and ledger, hook scopes, entity placement and
// removal, scene creation and closing, deaths, persistence controls.
#include "sim/server.h"

#include <algorithm>
#include <cmath>

#include "design/loot.h"
#include "design/maps.h"
#include "design/monsters.h"
#include "sim/server_services.h"
#include "table/env.h"

namespace rpg::sim {


Server::Server()
    : runner_(*this, [this](server::EntityId victim) { settle_death(victim); }, [this] { team_instances_.clear(); }),
      event_(std::make_unique<SimEventTable>(*this)),
      loot_(std::make_unique<SimLootTable>(*this)),
      gift_(std::make_unique<SimGiftTable>(*this)),
      daily_act_(std::make_unique<SimDailyActTable>(*this)),
      head_title_(std::make_unique<SimHeadTitleTable>(*this)),
      item_(std::make_unique<SimItemTable>(*this)),
      vip_(std::make_unique<SimVipTable>(*this)),
      entity_table_(std::make_unique<SimEntityTable>(*this)),
      server_data_(std::make_unique<SimServerDataTable>(*this)),
      new_server_(std::make_unique<SimNewServerTable>(*this)),
      scene_table_(std::make_unique<SimSceneTable>(*this)),
      scn_mgr_(std::make_unique<SimScnMgr>(*this)) {
  // The world tick runs on whole seconds of the virtual clock.
  schedule((now_ms() / 1000 + 1) * 1000, next_arming(), [this] { world_tick(); });
}

Server::~Server() {
  // Objects reach the server through back references; drop them before the tables go.
  runner_.attach(nullptr);
  queue_.clear();
  scenes_.clear();
  runner_.release_scenes();
  entities_.clear();
  runner_.release_entities();
}

// --- Host

void Server::log_info(std::string_view text) {
  SimHost::log_info(text);
  journal().add(JournalEntry::Kind::Log, "log.info", 0, std::string(text));
}
void Server::log_error(std::string_view text) {
  SimHost::log_error(text);
  journal().add(JournalEntry::Kind::Log, "log.error", 0, std::string(text));
}
void Server::output(std::string_view line) {
  SimHost::output(line);
  journal().add(JournalEntry::Kind::Log, "print", 0, std::string(line));
}


server::LocalTime Server::local_time() const { return controls_.local_time_at(now_ms()); }

void Server::set_local_time(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  set_unix_time(controls_.unix_time_of(year, month, day, hour, minute, second));
}

server::EventTable& Server::Event() { return *event_; }
server::LootTable& Server::Loot() { return *loot_; }
server::GiftTable& Server::Gift() { return *gift_; }
server::DailyActTable& Server::DailyAct() { return *daily_act_; }
server::HeadTitleTable& Server::HeadTitle() { return *head_title_; }
server::ItemTable& Server::Item() { return *item_; }
server::VipTable& Server::Vip() { return *vip_; }
server::ServerDataTable& Server::ServerData() { return *server_data_; }
server::NewServerTable& Server::gNewServer() { return *new_server_; }
server::ScnMgr& Server::gdScnMgr() { return *scn_mgr_; }
server::SceneTable& Server::scene_table() { return *scene_table_; }
server::EntityTable& Server::entity_table() { return *entity_table_; }

// --- reports

Error Server::report(const SimEntity* player, std::string_view op, Error c) {
  if (c != Error::Success)
    journal().add(JournalEntry::Kind::Refusal, std::string(op), player ? player->getID() : 0, {}, {Value(value_of(c))});
  return c;
}


const Table* Server::design_table(std::string_view name) const {
  if (!env_) return nullptr;
  TableRef t = env_->table(name);
  return t ? t.get() : nullptr;
}

const Table* Server::record(std::string_view table, int64_t key) const {
  if (!env_) return nullptr;
  TableRef t = env_->table(table);
  if (!t) return nullptr;
  const Value* v = t->find(key);
  return v && v->is_table() ? v->table_ptr() : nullptr;
}

// --- lookups

SimEntity* Server::entity(server::EntityId id) const {
  auto it = entities_.find(id);
  if (it == entities_.end()) return nullptr;
  SimEntity* e = it->second.get();
  if (e->isP() && !e->online()) return nullptr;
  return e;
}

SimEntity* Server::entity_or_removed(server::EntityId id) const {
  if (SimEntity* e = entity(id)) return e;
  return runner_.removed_entity(id);
}

SimEntity* Server::player(server::GlobalId id) const {
  for (const auto& [eid, e] : entities_)
    if (e->isP() && e->online() && e->getGlobalID() == id) return e.get();
  return nullptr;
}

SimScene* Server::scene(server::InstanceId id) const {
  auto it = scenes_.find(id);
  return it == scenes_.end() ? nullptr : it->second.get();
}

SimScene* Server::scene_or_closed(server::InstanceId id) const {
  if (SimScene* s = scene(id)) return s;
  return runner_.closed_scene(id);
}

SimGuild* Server::guild(server::GuildId id) const {
  auto it = guilds_.find(id);
  if (it == guilds_.end() || it->second->disbanded()) return nullptr;
  return it->second.get();
}

std::vector<SimScene*> Server::running_scenes() const {
  std::vector<SimScene*> out;
  for (const auto& [id, s] : scenes_) out.push_back(s.get());
  std::sort(out.begin(), out.end(), [](SimScene* a, SimScene* b) { return a->created() < b->created(); });
  return out;
}

SimScene* Server::running_scene_of(server::MapId map) const {
  SimScene* best = nullptr;
  for (const auto& [id, s] : scenes_)
    if (s->getStaticID() == map && (!best || s->created() < best->created())) best = s.get();
  return best;
}

server::Guild* Server::getGuild(server::GuildId id) const {
  if (id == 0) return nullptr;
  return guild(id);
}

void Server::forEachGuild(const server::GuildVisitor& f) {
  std::vector<server::GuildId> ids;
  for (const auto& [id, g] : guilds_) ids.push_back(id);
  for (server::GuildId id : ids)
    if (SimGuild* g = guild(id)) f(*g);
}

bool Server::map_known(server::MapId map) const {
  if (!env_ || !env_->table("gdMaps")) return true;  // no map data loaded: every map exists
  return design::find_map(*env_, map).has_value();
}

server::Cell Server::default_cell(server::MapId map) const {
  const std::optional<design::MapView> m = env_ ? design::find_map(*env_, map) : std::nullopt;
  if (!m) return {};
  return {static_cast<double>(m->defaultx()), static_cast<double>(m->defaulty())};
}

// --- entities

SimEntity& Server::make_entity(EntityKind kind, int32_t static_id) {
  server::EntityId id = next_entity_id();
  auto e = std::make_unique<SimEntity>(*this, kind, id, static_id);
  SimEntity& ref = *e;
  entities_.emplace(id, std::move(e));
  return ref;
}

SimEntity* Server::make_monster(int32_t monster) {
  const std::optional<design::MonsterRecord> r = env_ ? design::MonsterRecord::find(*env_, monster) : std::nullopt;
  if (!r && env_ && env_->table("gdMonsters")) return nullptr;
  SimEntity& m = make_entity(EntityKind::Monster, monster);
  double max_hp = 100;
  if (r) {
    m.set_name(r->name());
    // A record without `lvl` makes a level 1 monster here (the view reads it as 0).
    m.set_level(r->table().has("lvl") ? static_cast<int32_t>(r->lvl()) : 1);
    // The maximum HP is the record's attribute entry of the HP code (the view requires `attr`).
    if (r->table().has("attr"))
      for (const design::AttrEntry& a : r->attr()) {
        if (a.type != controls_.constants().Combat.prop_HPMax) continue;
        max_hp = a.is_range ? (a.min + a.max) / 2 : a.data;
      }
  }
  m.combat()->set_vitals(max_hp, 0);
  return &m;
}

void Server::enter(SimEntity& e, SimScene& scene, server::Cell cell) {
  SimHookRunner::Scope scope(runner_);
  e.place(scene.getID(), cell);
  scene.add_member(e.getID());
  if (e.isP() || e.isM()) runner_.run_hook(&server::HookTables::gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityEnter, scene, e);
  meet_objects(e);
}

void Server::leave(SimEntity& e, bool run_hooks) {
  SimHookRunner::Scope scope(runner_);
  SimScene* s = scene(e.scene_id());
  if (!s) {
    e.place(0, e.getPosition());
    return;
  }
  if (run_hooks) {
    if (e.isP() || e.isM()) runner_.run_hook(&server::HookTables::gdMapExtension, s->getStaticID(), &server::MapHooks::onEntityLeave, *s, e);
    if (e.isM()) runner_.run_hook(&server::HookTables::gdMonsterExtension, e.getStaticID(), &server::MonsterHooks::onMonsterLeave, e);
  }
  // The hooks may have moved the entity already.
  if (e.scene_id() == s->getID()) {
    s->drop_member(e.getID());
    e.place(0, e.getPosition());
  }
}

void Server::remove(SimEntity& e, bool run_hooks) {
  if (e.removed()) return;
  SimHookRunner::Scope scope(runner_);
  e.set_removed();
  if (e.scene_id() != 0) leave(e, run_hooks);
  e.timers().clear();
  // Objects bound to this entity, and a generator's monsters, go with it.
  std::vector<server::EntityId> dependants = e.clean_with_me();
  dependants.insert(dependants.end(), e.spawned().begin(), e.spawned().end());
  for (server::EntityId id : dependants)
    if (SimEntity* d = entity(id)) remove(*d, run_hooks);
  for (const auto& [pet, pid] : e.pets())
    if (SimEntity* p = entity(pid)) remove(*p, false);
  auto it = entities_.find(e.getID());
  if (it != entities_.end()) {
    runner_.keep(std::move(it->second));
    entities_.erase(it);
  }
}

SimEntity& Server::add_player(const PlayerSpec& spec) {
  SimHookRunner::Scope scope(runner_);
  SimEntity& p = make_entity(EntityKind::Player, spec.career);
  p.set_name(spec.name);
  p.set_gender(spec.gender);
  p.set_level(spec.level);
  p.set_global_id(spec.global_id ? *spec.global_id : next_global_++);
  p.set_staff(spec.staff);
  p.set_bag_cells(spec.bag_cells);
  p.combat()->set_vitals(100, 100);
  SimScene& s = open_map(spec.map);
  enter(p, s, spec.cell ? *spec.cell : default_cell(spec.map));
  return p;
}

void Server::log_off(SimEntity& player) {
  SimHookRunner::Scope scope(runner_);
  leave(player);
  if (player.team() != 0) {
    auto& members = teams_[player.team()];
    members.erase(std::remove(members.begin(), members.end(), player.getID()), members.end());
    player.set_team(0);
  }
  player.set_online(false);
}

std::vector<SimEntity*> Server::team_members(int64_t team) const {
  std::vector<SimEntity*> out;
  auto it = teams_.find(team);
  if (it == teams_.end()) return out;
  for (server::EntityId id : it->second)
    if (SimEntity* e = entity(id)) out.push_back(e);
  return out;
}

void Server::join_team(SimEntity& leader, SimEntity& member) {
  if (leader.team() == 0) leader.createTeam();
  if (member.team() == leader.team()) return;
  if (member.team() != 0) {
    auto& old = teams_[member.team()];
    old.erase(std::remove(old.begin(), old.end(), member.getID()), old.end());
  }
  member.set_team(leader.team());
  member.props().set(value_of(EntityProp::attr_team_id), static_cast<double>(leader.team()));
  teams_[leader.team()].push_back(member.getID());
}

int64_t Server::create_team(SimEntity& leader) {
  int64_t t = next_team_++;
  teams_[t] = {leader.getID()};
  return t;
}

// --- scenes

SimScene& Server::open_map(server::MapId map) {
  if (SimScene* s = scene(map)) return *s;
  return *create_scene(map, map, std::nullopt, true);
}

SimScene* Server::create_scene(server::MapId map, std::optional<server::InstanceId> id, std::optional<int64_t> stop,
                               bool force) {
  if (!force && !map_known(map)) return nullptr;
  SimHookRunner::Scope scope(runner_);
  server::InstanceId iid = id ? *id : next_instance_++;
  auto s = std::make_unique<SimScene>(*this, iid, map, next_scene_seq_++);
  SimScene& ref = *s;
  ref.stop_time() = stop;
  scenes_[iid] = std::move(s);
  runner_.run_hook(&server::HookTables::gdMapExtension, ref.getStaticID(), &server::MapHooks::onLoad, ref);
  if (controls_.map_spawns() && !ref.closed()) spawn_map_groups(ref);
  return &ref;
}

void Server::spawn_map_groups(SimScene& scene) {
  const std::optional<design::MapView> m = env_ ? design::find_map(*env_, scene.getStaticID()) : std::nullopt;
  if (!m) return;
  for (const design::SpawnGroup& g : m->monsters())
    for (int64_t k = 0; k < g.count && !scene.closed(); ++k)
      scene.addM(static_cast<int32_t>(g.id), static_cast<double>(g.posx), static_cast<double>(g.posy));
}

void Server::close_scene(SimScene& s) {
  // The close hook may lead to another close of the same instance (a player it conveys out
  // leaves, and the leave hook closes the emptied instance): that one does nothing.
  if (s.closed() || s.closing()) return;
  s.set_closing();
  SimHookRunner::Scope scope(runner_);
  runner_.run_hook(&server::HookTables::gdMapExtension, s.getStaticID(), &server::MapHooks::onSceneClose, s);
  s.set_closed();
  s.timers().clear();
  const server::InstanceId iid = s.getID();
  auto it = scenes_.find(iid);
  if (it != scenes_.end()) {
    runner_.keep(std::move(it->second));
    scenes_.erase(it);
  }
  // Players go back where they came from; everything else ends with the instance.
  for (server::EntityId id : std::vector<server::EntityId>(s.members())) {
    SimEntity* e = entity(id);
    if (!e || e->scene_id() != iid) continue;
    s.drop_member(id);
    e->place(0, e->getPosition());
    if (e->isP()) scene_table_->conveyBack(*e);
    else remove(*e, false);
  }
}

Error Server::convey(SimEntity& e, SimScene& target, server::Cell cell, std::string_view op) {
  if (!e.isP()) return report(nullptr, op, Error::InvalidEntity);
  if (target.closed()) return report(&e, op, Error::InvalidScene);
  SimHookRunner::Scope scope(runner_);
  SimScene* from = scene(e.scene_id());
  if (from == &target) {
    e.place(target.getID(), cell);
    journal().add(JournalEntry::Kind::Convey, std::string(op), e.getID(), {},
                {Value(target.getID()), Value(target.getID()), Value(cell.x), Value(cell.y)});
    meet_objects(e);
    return Error::Success;
  }
  if (target.getProps(value_of(SceneProp::prop_scene_enter_disable)) != 0)
    return report(&e, op, Error::Scene_Not_Allow);
  const server::InstanceId from_id = from ? from->getID() : 0;
  if (from) e.back() = BackPlace{from->getID(), from->getStaticID(), e.getPosition()};
  if (from) leave(e);
  journal().add(JournalEntry::Kind::Convey, std::string(op), e.getID(), {},
              {Value(from_id), Value(target.getID()), Value(cell.x), Value(cell.y)});
  if (!target.closed() && e.scene_id() == 0) enter(e, target, cell);
  return Error::Success;
}

// --- deaths

void Server::kill(SimEntity& victim, server::EntityId source) {
  if (!victim.isAlive()) return;
  victim.set_alive(false);
  victim.set_killer(victim.last_attacker() != 0 ? victim.last_attacker() : source);
  runner_.add_death(victim.getID());
}

void Server::settle_death(server::EntityId id) {
  SimEntity* e = entity(id);
  if (!e) return;
  SimScene* s = scene(e->scene_id());
  if (e->isM()) runner_.run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onMonsterDie, *e);
  if (s) runner_.run_hook(&server::HookTables::gdMapExtension, s->getStaticID(), &server::MapHooks::onEntityDie, *s, *e);
  if (e->isM() && s && !s->closed()) {
    runner_.run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onEntityReward, *s, *e);
    const bool paid = runner_.run_hook_value(std::optional<bool>(), &server::HookTables::gdMapExtension, s->getStaticID(),
                                       &server::MapHooks::onEntityReward, *s, *e)
                            .value_or(false);
    if (!paid) pay_kill(*e);
  }
  e->set_last_attacker(0);
  if (e->isM() && !e->removed()) remove(*e);
}

void Server::pay_kill(SimEntity& monster) {
  server::Entity* owner = monster.getCombatOwner();
  if (!owner) return;
  SimEntity& p = sim_of(*owner);
  double exp = monster.getProps(value_of(EntityProp::attr_m_reward_exp));
  const std::optional<design::MonsterRecord> r =
      env_ ? design::MonsterRecord::find(*env_, monster.getStaticID()) : std::nullopt;
  if (exp == 0 && r && r->table().has("exp")) exp = r->exp();  // the view requires `exp`
  if (exp > 0) p.addExp(exp);
  // The monster's loot: `attr_m_reward_id`, else the loot table its record names.
  int64_t loot = static_cast<int64_t>(monster.getProps(value_of(EntityProp::attr_m_reward_id)));
  if (loot == 0 && r && env_)
    if (const std::optional<std::string> name = r->reward()) loot = design::loot_id_by_name(*env_, *name).value_or(0);
  if (loot != 0) loot_->callReward(p, static_cast<int32_t>(loot), value_of(Opcode::Op_Loot));
}

// --- persistence controls

void Server::new_day() {
  for (auto& [id, e] : entities_) {
    if (!e->isP()) continue;
    for (server::EventId eid : controls_.daily_events()) {
      e->event_data().zero(eid);
      e->event_data().save(eid);
    }
  }
}

void Server::simulate_restart() {
  for (auto& [id, e] : entities_) {
    if (!e->isP()) continue;
    e->props().restore_saved();
    e->event_data().restore_saved();
    e->restore_saved_items();
  }
  world_ = world_saved_;
  world_synced_.clear();
  for (auto& [id, g] : guilds_) g->props().restore_saved();
  event_->clear_data();
  // The instances go on running here, but their properties and strings were never saved.
  for (auto& [id, s] : scenes_) {
    s->props().restore_saved();
    s->strings() = StringStore();
  }
}

}  // namespace rpg::sim
