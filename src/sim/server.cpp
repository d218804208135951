// sim::Server: construction, the Host services, the service tables, lookups, players, teams,
// maps and the persistence controls.
#include "sim/server_core.h"

#include <algorithm>

#include "sim/server_services.h"
#include "table/env.h"

namespace rpg::sim {

// The two callbacks given to the runner reach `core_` only when they are called: one settles a
// death, the other forgets the team instances. The first world tick is set to the next full second
// strictly after now: at 12345 ms it is due at 13000, and at exactly 12000 also at 13000.
Server::Server()
    : core_(std::make_unique<SimCore>(*this)),
      skills_(std::make_unique<SimSkills>(*this)),
      runner_(*this, [this](server::EntityId victim) { core_->settle_death(victim); },
              [this] { core_->team_instances_.clear(); }),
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
  core_->schedule((now_ms() / 1000 + 1) * 1000, core_->next_arming(), [this] { core_->world_tick(); });
}

Server::~Server() {
  // Objects reach the server through back references; drop them before the tables go.
  runner_.attach(nullptr);
  // The queue goes first, as its tasks can capture the server, the way the world tick does. Scenes
  // are dropped before entities, and in both cases the runner's release follows the clearing in
  // the core.
  core_->queue_.clear();
  core_->scenes_.clear();
  runner_.release_scenes();
  core_->by_id_.clear();
  core_->entities_.clear();
  runner_.release_entities();
}

// --- Host

void Server::log_info(std::string_view text) {
  // The text is shared only when both sides hold lines back; if just one does, each gets the text
  // separately further down.
  if (log_queues() && journal_.waiting()) {
    // both queue it: one copy serves both, as a deferred line does
    const size_t at = kept_texts_.push_back(std::string(text));
    // Both records refer to the text by its index in `kept_texts_`, so it has to stay there until
    // neither of them waits on it.
    SimHost::record_kept(LogLine::Kind::Info, kept_texts_, at);
    journal_.add_kept(JournalEntry::Kind::Log, "log.info", 0, kept_texts_, at);
    return;
  }
  // A chance to free shared copies that nobody waits on any more; it does nothing while either
  // side still waits.
  drop_kept_lines();
  SimHost::log_info(text);
  journal().add(JournalEntry::Kind::Log, "log.info", 0, std::string(text));
}

// Clearing while the log or the journal still waits would leave its stored indexes without a text.
// Nothing is freed at the moment the waiting ends, but on the next logging call that comes through
// here.
void Server::drop_kept_lines() {
  if (log_waiting() || journal_.waiting()) return;
  deferred_lines_.clear();
  kept_texts_.clear();
}

// One copy of the line serves the log and the journal (both hold it by its place); the copies
// go once neither waits on any.
void Server::log_info_deferred(const DeferredText& text) {
  // Has to come before the push: with nothing waiting it empties the list, and would take the new
  // line with it.
  drop_kept_lines();
  const size_t at = deferred_lines_.push_back(text);
  SimHost::record_deferred(LogLine::Kind::Info, deferred_lines_, at);
  journal_.add_deferred(JournalEntry::Kind::Log, "log.info", 0, deferred_lines_, at);
}
// Errors go to the host log and to the journal as separate texts and do not use the shared stores.
void Server::log_error(std::string_view text) {
  SimHost::log_error(text);
  journal().add(JournalEntry::Kind::Log, "log.error", 0, std::string(text));
}
void Server::output(std::string_view line) {
  SimHost::output(line);
  journal().add(JournalEntry::Kind::Log, "print", 0, std::string(line));
}

// Worked out from the virtual clock on each call, so it follows any change of that clock.
server::LocalTime Server::local_time() const { return controls_.local_time_at(now_ms()); }

// Turns the calendar fields into a unix time and sets the clock by it; no separate local time is
// kept.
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

// --- lookups

void Server::set_layer_env(const Env* env) { core_->set_layer_env(env); }
SimEntity* Server::entity(server::EntityId id) const { return core_->entity(id); }
SimEntity* Server::player(server::GlobalId id) const { return core_->player(id); }
SimScene* Server::scene(server::InstanceId id) const { return core_->scene(id); }
SimEntity* Server::entity_or_removed(server::EntityId id) const { return core_->entity_or_removed(id); }
SimScene* Server::scene_or_closed(server::InstanceId id) const { return core_->scene_or_closed(id); }
SimGuild* Server::guild(server::GuildId id) const { return core_->guild(id); }
std::vector<SimScene*> Server::running_scenes() const { return core_->running_scenes(); }

server::Guild* Server::getGuild(server::GuildId id) const {
  // Id 0 means no guild and is answered without a lookup.
  if (id == 0) return nullptr;
  return guild(id);
}

void Server::forEachGuild(const server::GuildVisitor& f) {
  // The ids are copied first, so that the visitor may add or remove guilds without upsetting the
  // walk. A guild removed meanwhile is passed over, and one added meanwhile is not visited.
  std::vector<server::GuildId> ids;
  for (const auto& [id, g] : core_->guilds_) ids.push_back(id);
  for (server::GuildId id : ids)
    if (SimGuild* g = guild(id)) f(*g);
}

// --- entities

SimEntity& Server::add_player(const PlayerSpec& spec) {
  // Held until the function returns, so it also spans the entry into the scene at the end.
  SimHookRunner::Scope scope(runner_);
  SimEntity& p = core_->make_entity(EntityKind::Player, spec.career);
  p.set_name(spec.name);
  p.set_gender(spec.gender);
  p.set_level(spec.level);
  // A given id is used as it is and leaves the counter where it was; the counter moves on only
  // when the spec has none.
  p.set_global_id(spec.global_id ? *spec.global_id : core_->next_global_++);
  p.set_staff(spec.staff);
  p.set_bag_cells(spec.bag_cells);
  p.combat()->set_vitals(100, 100);
  SimScene& s = open_map(spec.map);
  // Entering comes last, so whatever runs on entry finds the player with name, level, id and
  // vitals set. Without a cell in the spec, the map's default is used.
  core_->enter(p, s, spec.cell ? *spec.cell : core_->default_cell(spec.map));
  return p;
}

void Server::log_off(SimEntity& player) {
  SimHookRunner::Scope scope(runner_);
  // He leaves the scene while still in his team and online, so anything that runs on leaving sees
  // him in that state.
  core_->leave(player);
  if (player.team() != 0) {
    auto& members = core_->teams_[player.team()];
    // Only his id is taken out; the team's list stays, even when it is now empty.
    members.erase(std::remove(members.begin(), members.end(), player.getID()), members.end());
    player.set_team(0);
  }
  player.set_online(false);
}

void Server::join_team(SimEntity& leader, SimEntity& member) {
  // Has to happen before the comparison below: two players without a team both hold 0, would count
  // as already together, and nothing would be done.
  if (leader.team() == 0) leader.createTeam();
  if (member.team() == leader.team()) return;
  // A member of another team is taken off that team's list first, so his id does not stand in two
  // lists.
  if (member.team() != 0) {
    auto& old = core_->teams_[member.team()];
    old.erase(std::remove(old.begin(), old.end(), member.getID()), old.end());
  }
  // Membership is written in three places that have to agree: the entity's team, its
  // `attr_team_id` property and the team's member list.
  member.set_team(leader.team());
  member.props().set(value_of(EntityProp::attr_team_id), static_cast<double>(leader.team()));
  core_->teams_[leader.team()].push_back(member.getID());
}

// --- scenes

SimScene& Server::open_map(server::MapId map) {
  // The map id doubles as the instance id, so a map that is already open is found here and not
  // created a second time.
  if (SimScene* s = scene(map)) return *s;
  return *core_->create_scene(map, map, std::nullopt, true);
}

// --- persistence controls

void Server::new_day() {
  for (auto& [id, e] : core_->entities_) {
    // Players are not filtered by whether they are online, so those who logged off but are still
    // held are reset too.
    if (!e->isP()) continue;
    for (server::EventId eid : controls_.daily_events()) {
      e->event_data().zero(eid);
      // Saved at once, so that simulate_restart() brings back the zero and not the count from
      // before the new day.
      e->event_data().save(eid);
    }
  }
}

// Puts players, world data and guilds back to what was last saved, so changes since then are lost.
// It works on the existing objects and does not build new ones.
void Server::simulate_restart() {
  for (auto& [id, e] : core_->entities_) {
    if (!e->isP()) continue;
    e->props().restore_saved();
    e->event_data().restore_saved();
    e->restore_saved_items();
  }
  // A copy, so the saved data stays as it is and a further restart can return to it.
  world_ = world_saved_;
  world_synced_.clear();
  for (auto& [id, g] : core_->guilds_) g->props().restore_saved();
  event_->clear_data();
  // The instances go on running here, but their properties and strings were never saved.
  for (auto& [id, s] : core_->scenes_) {
    s->props().restore_saved();
    s->strings() = StringStore();
  }
}

}  // namespace rpg::sim
