// A guild of the game server.
#pragma once

#include <cstdint>
#include <string>

#include "server/api/types.h"

namespace rpg::server {

class Guild {
 public:
  virtual ~Guild() = default;

  // Guild id, compared with `attr_guild_id` and world data.
  virtual GuildId getID() const = 0;
  // Name for announcements.
  virtual std::string getGuildName() const = 0;
  // GuildProp value; 0 when never set.
  virtual double getProps(PropId id) const = 0;
  // In memory until saved.
  virtual void setProps(PropId id, double value) = 0;
  // Adds the delta in memory.
  virtual void addProps(PropId id, double delta) = 0;
  // Persists the value.
  virtual void saveProps(PropId id) = 0;
  // Pushes the value to the online members.
  virtual void syncProps(PropId id) = 0;
  // A text property (`guild_mastername`); "" when never set.
  virtual std::string getStringProps(PropId id) const = 0;
  // The master's gender and career.
  virtual GenderJob getGuildMasterGenderJob() const = 0;
  // True when the guild applied for the siege.
  virtual bool hasApplyGcz() const = 0;
  // Visits every online member, wherever he is.
  virtual void forEach(const EntityVisitor& f) = 0;
  // An announcement to the guild's online members.
  virtual void syncFloatMessage(std::string_view text) = 0;
};

}  // namespace rpg::server
