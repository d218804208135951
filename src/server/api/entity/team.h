// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// Team and guild.
class EntityTeam {
 public:
  virtual ~EntityTeam() = default;

  // The leader's entity, or nothing without a team.
  virtual Entity* getTeamLeader() const = 0;
  // Every online member, the leader and the player included.
  virtual void forEachTeamMember(const EntityVisitor& f) = 0;
  // Makes a team led by the player.
  virtual void createTeam() = 0;
  // The guild, or nothing.
  virtual Guild* getGuild() const = 0;
  // Adds to the player's guild contribution (what the flag selects is the server's).
  virtual void addGuildContribution(double amount, bool flag) = 0;
};

}  // namespace rpg::server
