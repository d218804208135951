// Stand-in entities: team and guild.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

server::Entity* SimEntity::getTeamLeader() const {
  if (team_ == 0) return nullptr;
  std::vector<SimEntity*> members = server_.core().team_members(team_);
  return members.empty() ? nullptr : members.front();
}

// Ids are copied first because the visitor may change the team or remove entities. Each id is
// looked up again before its turn, so a member who left or vanished meanwhile is skipped.
void SimEntity::forEachTeamMember(const server::EntityVisitor& f) {
  if (team_ == 0) return;
  // Keeps entities removed by the visitor readable, and their deaths unsettled, until the
  // outermost scope ends.
  SimHookRunner::Scope scope(server_.runner());
  std::vector<server::EntityId> ids;
  for (SimEntity* m : server_.core().team_members(team_)) ids.push_back(m->getID());
  for (server::EntityId id : ids)
    if (SimEntity* m = server_.entity(id); m && m->team() == team_) f(*m);
}

void SimEntity::createTeam() {
  if (!isP() || team_ != 0) return;
  team_ = server_.core().create_team(*this);
  props_.set(value_of(EntityProp::attr_team_id), static_cast<double>(team_));
}

server::Guild* SimEntity::getGuild() const { return guild_ ? server_.guild(guild_) : nullptr; }

void SimEntity::addGuildContribution(double amount, bool flag) {
  // The contribution is a counter: a gain past the ceiling is refused and changes nothing.
  const server::PropId prop = value_of(EntityProp::attr_guild_contribution);
  // The negated test also refuses NaN, for which every comparison is false. Comparing with the
  // room left avoids adding first: with a ceiling of 100 and 95 held, 5 passes and 6 is refused.
  if (!(amount >= 0) || amount > static_cast<double>(kCountCeiling) - getProps(prop)) {
    server_.log_error("addGuildContribution: refused amount " + number_to_text(amount));
    return;
  }
  props_.add(prop, amount);
  server_.journal().add(JournalEntry::Kind::Service, "addGuildContribution", id_, {}, {Value(amount), Value(flag)});
}

}  // namespace rpg::sim
