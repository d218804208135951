// Stand-in guilds and teams. A guild's pushes and announcements reach its online members; its
// `forEach` visits the online members wherever they are. A team is led by the player who made
// it; its members are visited leader first, in joining order.
#include <algorithm>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

SimGuild::SimGuild(Server& server, server::GuildId id, std::string name)
    : server_(server), id_(id), name_(std::move(name)) {}

bool SimGuild::hasApplyGcz() const { return props_.get(value_of(GuildProp::guild_apply_gcz)) != 0; }

// Calls `f` for the members the server can resolve to a player and who still carry this guild's
// id. The runner scope stays open for the whole walk, so entities removed by a visitor outlive the
// loop.
void SimGuild::forEach(const server::EntityVisitor& f) {
  SimHookRunner::Scope scope(server_.runner());
  // Walks a copy of the member ids, because a visitor may join or disband guilds, and changing
  // `members_` under the loop would invalidate its iterators. The `guild_id` test then skips a
  // member who left during the walk.
  for (server::GlobalId gid : std::vector<server::GlobalId>(members_))
    if (SimEntity* p = server_.player(gid); p && p->guild_id() == id_) f(*p);
}

// The journal data is the property id, the synced value, then the entity id of each member
// reached. With property 5 at 20 and one online member 900 it reads 5, 20, 900.
void SimGuild::syncProps(server::PropId id) {
  const double v = props_.sync(id);
  std::vector<Value> data{Value(id), Value(v)};
  for (server::GlobalId gid : members_)
    if (SimEntity* p = server_.player(gid)) data.emplace_back(p->getID());
  server_.journal().add(JournalEntry::Kind::Sync, "Guild.syncProps", id_, {}, std::move(data));
}

void SimGuild::syncFloatMessage(std::string_view text) {
  std::vector<Value> data;
  for (server::GlobalId gid : members_)
    if (SimEntity* p = server_.player(gid)) data.emplace_back(p->getID());
  server_.journal().add(JournalEntry::Kind::Float, "Guild.syncFloatMessage", id_, std::string(text), std::move(data));
}

// The server's table owns the guild; the returned reference stays good until that entry is
// replaced or erased. Adding a second guild under a used id destroys the first one.
SimGuild& Server::add_guild(server::GuildId id, std::string name) {
  auto g = std::make_unique<SimGuild>(*this, id, std::move(name));
  SimGuild& ref = *g;
  core_->guilds_[id] = std::move(g);
  return ref;
}

void Server::join_guild(SimEntity& player, SimGuild& g) {
  // A player is in one member list at a time, so the old guild's entry goes first. Joining the
  // same guild again leaves no duplicate and moves the player to the end of the joining order.
  if (SimGuild* old = guild(player.guild_id())) {
    auto& m = old->members();
    m.erase(std::remove(m.begin(), m.end(), player.getGlobalID()), m.end());
  }
  player.set_guild(g.getID());
  // The guild id is kept twice: in the field `forEach` compares, and in a player property that is
  // also saved. Both must change together.
  player.setProps(value_of(EntityProp::attr_guild_id), static_cast<double>(g.getID()));
  player.saveProps(value_of(EntityProp::attr_guild_id));
  g.members().push_back(player.getGlobalID());
}

void Server::disband_guild(SimGuild& g) {
  g.set_disbanded();
  // The loop changes the players and leaves the list alone; the ids are cleared only after it,
  // since they are what it walks. The guild object stays in the server's table, marked as
  // disbanded.
  for (server::GlobalId member : g.members()) {
    SimEntity* p = player(member);
    if (!p) continue;
    p->set_guild(0);
    for (EntityProp prop : {EntityProp::attr_guild_id, EntityProp::attr_guild_post}) {
      p->setProps(value_of(prop), 0);
      p->saveProps(value_of(prop));
    }
  }
  g.members().clear();
}

// The master is recorded in three places: the id property, which is also saved, the name among the
// text properties, and the gender and static id pair that `getGuildMasterGenderJob` answers.
// Change the master through here to keep them in step.
void Server::name_master(SimGuild& g, SimEntity& member) {
  g.setProps(value_of(GuildProp::guild_masterid), static_cast<double>(member.getGlobalID()));
  g.saveProps(value_of(GuildProp::guild_masterid));
  g.strings().set(value_of(GuildProp::guild_mastername), member.getName());
  g.set_master({member.getGender(), member.getStaticID()});
}

}  // namespace rpg::sim
