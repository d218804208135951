// A guild of the stand-in server: properties with memory, synced and saved states, text
// properties, the master and the members.
#pragma once

#include <string>
#include <vector>

#include "server/api/guild.h"
#include "sim/server_state.h"

namespace rpg::sim {

class Server;

// One object with two faces: the overrides are what hooks see through `server::Guild`, and the
// rest is for the simulated server. Both work on the same stores, so a value set by one is read by
// the other.
class SimGuild final : public server::Guild {
 public:
  SimGuild(Server& server, server::GuildId id, std::string name);

  server::GuildId getID() const override { return id_; }
  std::string getGuildName() const override { return name_; }
  double getProps(server::PropId id) const override { return props_.get(id); }
  // Setting a value neither saves nor syncs it; `saveProps` and `syncProps` are separate calls the
  // caller makes afterwards.
  void setProps(server::PropId id, double value) override { props_.set(id, value); }
  void addProps(server::PropId id, double delta) override { props_.add(id, delta); }
  void saveProps(server::PropId id) override { props_.save(id); }
  void syncProps(server::PropId id) override;
  std::string getStringProps(server::PropId id) const override { return strings_.get(id); }
  // Answered from `master_`, not from the properties, so it changes only through `set_master`.
  server::GenderJob getGuildMasterGenderJob() const override { return master_; }
  bool hasApplyGcz() const override;
  void forEach(const server::EntityVisitor& f) override;
  void syncFloatMessage(std::string_view text) override;

  // --- the stand-in's own view
  PropStore& props() { return props_; }
  const PropStore& props() const { return props_; }
  StringStore& strings() { return strings_; }
  void set_master(server::GenderJob gj) { master_ = gj; }
  // Global ids of the members, in joining order.
  std::vector<server::GlobalId>& members() { return members_; }
  const std::vector<server::GlobalId>& members() const { return members_; }
  bool disbanded() const { return disbanded_; }
  // One way: nothing in this class turns the flag back.
  void set_disbanded() { disbanded_ = true; }

 private:
  // Held by reference, so the server must outlive the guild.
  Server& server_;
  server::GuildId id_;
  std::string name_;
  PropStore props_;
  StringStore strings_;
  server::GenderJob master_;
  // Ids rather than pointers, so a member can stay listed while no player object resolves. Users
  // look each id up in the server and must expect null.
  std::vector<server::GlobalId> members_;
  bool disbanded_ = false;
};

}  // namespace rpg::sim
