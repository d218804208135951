// Stand-in world data (memory, synced and saved records), rankings, cross-server and siege
// records, combat functions and server-wide messages.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

// The lookup never inserts, so reading an unknown key leaves world_ as it was and gives a default
// record. A caller cannot tell that from a stored record with default values; world_saved and
// world_synced keep the two cases apart with nullopt.
Server::WorldRecord Server::world_memory(int32_t key) const {
  auto it = world_.find(key);
  return it == world_.end() ? WorldRecord{} : it->second;
}

std::optional<Server::WorldRecord> Server::world_saved(int32_t key) const {
  auto it = world_saved_.find(key);
  if (it == world_saved_.end()) return std::nullopt;
  return it->second;
}

std::optional<Server::WorldRecord> Server::world_synced(int32_t key) const {
  auto it = world_synced_.find(key);
  if (it == world_synced_.end()) return std::nullopt;
  return it->second;
}

// A key with no record in memory is saved as a default record, so world_saved then returns a value
// for it instead of nullopt.
void Server::saveWorldData(int32_t key) { world_saved_[key] = world_memory(key); }

void Server::syncWorldData(int32_t key) {
  const WorldRecord r = world_memory(key);
  // The synced record is a copy: later changes in memory show in world_synced only after another
  // sync of the same key.
  world_synced_[key] = r;
  journal().add(JournalEntry::Kind::Sync, "syncWorldData", 0, r.str, {Value(key), Value(r.x), Value(r.y), Value(r.z)});
}

// The record is cleared in memory and in storage alike: a holder that the weekly reset cleared
// does not come back after a restart.
void Server::resetWorldData(int32_t key) {
  world_.erase(key);
  world_saved_.erase(key);
}

void Server::updateHeadTitle(int32_t key) {
  const WorldRecord r = world_memory(key);
  journal().add(JournalEntry::Kind::Service, "updateHeadTitle", 0, r.str, {Value(key), Value(r.x), Value(r.y), Value(r.z)});
}

server::GlobalId Server::getArearankPid(int64_t rank) const {
  const std::vector<server::GlobalId>& ranks = controls_.arena_ranking();
  // Ranks count from 1: with three entries, rank 1 reads index 0, rank 3 reads index 2, and ranks
  // 0 and 4 give 0. The size is cast to signed so that the comparison with the signed rank stays
  // exact.
  if (rank < 1 || rank > static_cast<int64_t>(ranks.size())) return 0;
  return ranks[static_cast<size_t>(rank - 1)];
}

int64_t Server::getPlayerRankInChart(int32_t chart, server::GlobalId player) const {
  return controls_.chart_rank(chart, player);
}

void Server::cleanLastGCZData() { journal().add(JournalEntry::Kind::Service, "cleanLastGCZData", 0); }

void Server::recordCrossGCZResult(server::GuildId guild) {
  journal().add_number(JournalEntry::Kind::Service, "recordCrossGCZResult", guild, guild);
}

void Server::gczRecord(server::GuildId winner, server::GuildId previous, std::string_view winner_name,
                       std::string_view master_name) {
  siege_records_.push_back({Value(winner), Value(previous), Value(winner_name), Value(master_name)});
  journal().add(JournalEntry::Kind::Service, "gczRecord", winner, {}, siege_records_.back());
}

void Server::setGCZApply(server::GuildId guild_id) {
  // For an unknown guild id only the property is skipped; the journal entry is still written.
  if (SimGuild* g = guild(guild_id)) g->setProps(value_of(GuildProp::guild_apply_gcz), 1);
  journal().add_number(JournalEntry::Kind::Service, "setGCZApply", guild_id, guild_id);
}

void Server::onInitLuckyPercent(int32_t luck, double min, double max) { lucky_percent_[luck] = {min, max}; }

void Server::syncFloatMessage(std::string_view text) {
  journal().add(JournalEntry::Kind::Float, "syncFloatMessage", 0, std::string(text));
}

void Server::syncsysChatMsg(std::string_view text) {
  journal().add(JournalEntry::Kind::SysChat, "syncsysChatMsg", 0, std::string(text));
}

int64_t Server::bless_tree_count() const { return event_->bless_tree(); }

int64_t Server::daily_target_count(const SimEntity& player, server::EventId eid) const {
  return daily_act_->target_count(player.getGlobalID(), eid);
}

void Server::add_chariot(SimScene& scene, SimEntity& player, int32_t level) {
  if (scene.closed()) return;
  runner_.hook([&](const server::HookTables& t) { server::call(t.scene_table.gcz_add_chariot, scene, player, level); });
}

void Server::strike(SimEntity& attacker, SimEntity& target, double damage, double damage_after_defence) {
  if (!target.combat() || !target.isAlive()) return;
  SimHookRunner::Scope scope(runner_);
  // An attacker without a combat part counts as having no holy damage.
  const double holy = attacker.combat() ? attacker.combat()->getProps(controls_.constants().Combat.prop_Holy_Damage) : 0;
  double dealt = damage_after_defence;
  if (target.isM()) {
    // Only monsters pass through this hook, looked up by static id. An empty answer keeps the
    // damage after defence, while an answer of 0 replaces it. With 100 raw and 80 after defence,
    // an answer of 30 takes off 30 HP and no answer takes off 80.
    const std::optional<double> answer = runner_.run_hook_value(std::optional<double>(), &server::HookTables::gdMonsterExtension,
                                                        target.getStaticID(), &server::MonsterHooks::onAttacked,
                                                        damage, damage_after_defence, holy);
    if (answer) dealt = *answer;
  }
  // The hook may have removed the target or its combat part, so the check made on entry no longer
  // holds here.
  if (target.removed() || !target.combat()) return;
  // Set before the HP changes, so that anything reacting to the loss, such as a death, already
  // finds this attacker.
  target.set_last_attacker(attacker.getID());
  target.combat()->updateHP(-dealt, attacker);
}

}  // namespace rpg::sim
