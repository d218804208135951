/*
 * Turns raw property numbers into the guild, post and whole-number answers the service pages test
 * before acting, and lowers guild money; it keeps no state between calls.
 */
#include "server/npc/town_services.h"

#include <string>

#include "core/whole.h"
#include "server/api/guild.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

std::optional<GuildId> guild_of(const Entity& player) {
  const std::optional<GuildId> id = to_whole<GuildId>(player.getProps(value_of(EntityProp::attr_guild_id)));
  // Without this test a guildless player's 0 would equal the 0 of an unheld city and pass as its
  // master.
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

double city_master_guild(const ServerLayer& layer) {
  return layer.server().getWorldDataX(value_of(WorldProp::city_master_guild));
}

bool is_guild_leader(const Entity& player) {
  const double post = player.getProps(value_of(EntityProp::attr_guild_post));
  return post == value_of(GuildProp::post_master) || post == value_of(GuildProp::post_second_master);
}

void spend_guild_money(Guild& guild, double cost) {
  const PropId money = value_of(GuildProp::guild_money);
  // Nothing stops at zero here: 400000 less a cost of 1000000 would store -600000.
  guild.setProps(money, guild.getProps(money) - cost);
  guild.syncProps(money);
  guild.saveProps(money);
}

std::optional<int64_t> whole_prop(ServerLayer& layer, const Entity& player, EntityProp prop, std::string_view what) {
  const double v = player.getProps(value_of(prop));
  const std::optional<int64_t> n = to_whole<int64_t>(v);
  // Callers refuse on the empty result, so no price is computed from a fractional value.
  if (!n) layer.server().log_error(std::string(what) + " is not a whole number: " + std::to_string(v));
  return n;
}

}  // namespace rpg::server
