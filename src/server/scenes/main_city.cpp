// The main city's map script: the blessing pools the prayer fairy fills, paid out by timers 100
// and 101; the two tagged portals, to the city master's palace and to the castle, gated by the
// siege and the holder guild; and the roaming bosses counted down as they die.
#include <cmath>
#include <string>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"
#include "server/scenes/siege_scenes.h"

namespace rpg::server {

namespace {

constexpr int32_t kScenePayout = 100, kGuildPayout = 101;
constexpr int32_t kRoamingBoss = 5315;
constexpr int32_t kCastleLevel = 40;
constexpr Cell kRefusedPalace = {292, 146}, kRefusedCastle = {338, 189};

double scene_prop(const Scene& s, SceneProp p) { return s.getProps(value_of(p)); }

// The pool divided among `count` players (1 when there are none), rounded up.
double share_of(double pool, int64_t count) { return std::ceil(pool / static_cast<double>(count > 0 ? count : 1)); }

void pay_scene_pool(Scene& city) {
  const double pool = scene_prop(city, SceneProp::qfxz_scene_data);
  if (pool <= 0) return;
  city.setProps(value_of(SceneProp::qfxz_scene_data), 0);
  auto safe = [](const Entity& p) { return p.getProps(value_of(EntityProp::attr_is_safe)) > 0; };
  int64_t count = 0;
  city.forEachEntityP([&](Entity& p) { count += safe(p) ? 1 : 0; });
  const double share = share_of(pool, count);
  city.forEachEntityP([&](Entity& p) {
    if (safe(p)) p.addCoupon(share, value_of(Opcode::qifuxianziscene));
  });
}

void pay_guild_pool(ServerLayer& layer, Scene& city) {
  const double pool = scene_prop(city, SceneProp::qfxz_guild_data);
  if (pool <= 0) return;
  const double guild_id = scene_prop(city, SceneProp::qfxz_guild_id);
  const std::optional<GuildId> id = to_whole<GuildId>(guild_id);
  Guild* guild = id && *id != 0 ? layer.server().getGuild(*id) : nullptr;
  city.setProps(value_of(SceneProp::qfxz_guild_data), 0);
  city.setProps(value_of(SceneProp::qfxz_guild_id), 0);
  if (!guild) {
    // The guild is gone: the pool is released, or no other guild could pray again.
    layer.server().log_info("qfxz guild pool released, guild gone: guild = " + number_to_text(guild_id) +
                            ", coupons = " + number_to_text(pool));
    return;
  }
  int64_t online = 0;
  guild->forEach([&](Entity&) { ++online; });
  const double share = share_of(pool, online);
  guild->forEach([&](Entity& p) { p.addCoupon(share, value_of(Opcode::qifuxianziguild)); });
}

HookResult teleport(ServerLayer& layer, Scene& city, Entity& player, const Table& portal) {
  const std::optional<PortalTarget> t = portal_target(layer, portal);
  if (!t) return refuse_portal(layer, city, player, Error::InvalidStaticData);
  ScnMgr& scenes = layer.server().gdScnMgr();
  switch (t->tag) {
    case 1:
      if (!is_holder_member(layer, player)) {
        city.flyEntity(player, kRefusedPalace.x, kRefusedPalace.y);
        return Error::err_guild_NotCityMasterGuild;
      }
      scenes.enterScene(player, siege_active(layer) ? map_named(layer, "gczshg") : t->map, t->x, t->y);
      return Error::Success;
    case 2:
      // Kept as the city always answered: a level-39 player in a siege hears that it has not begun.
      if (player.getLevel() < kCastleLevel || !siege_active(layer)) {
        city.flyEntity(player, kRefusedCastle.x, kRefusedCastle.y);
        return Error::Gcz_Not_Begin;
      }
      scenes.enterScene(player, t->map, t->x, t->y);
      return Error::Success;
    default: return Error::Unknown;
  }
}

void count_roaming_bosses(ServerLayer& layer, Scene& city, Entity& dead) {
  if (!dead.isM() || dead.getStaticID() != kRoamingBoss) return;
  int64_t left = 0;
  city.forEachEntityM([&](Entity& m) {
    if (m.isAlive() && m.getStaticID() == kRoamingBoss && m.getID() != dead.getID()) ++left;
  });
  if (left > 0)
    layer.server().syncFloatMessage("亢金龙残影被击杀， 还有" + number_to_text(static_cast<double>(left)) +
                                    "只亢金龙残影藏在曼戈城野外， 大家快去寻找！");
  else
    layer.server().syncFloatMessage("亢金龙残影已经全部被击杀!");
}

}  // namespace

void register_main_city(ServerLayer& layer) {
  MapHooks& tc = layer.hooks().gdMapExtension.add(map_named(layer, "tc"));
  tc.onTimerEvent[kScenePayout] = [](Scene& city) -> HookResult {
    pay_scene_pool(city);
    return {};
  };
  tc.onTimerEvent[kGuildPayout] = [&layer](Scene& city) -> HookResult {
    pay_guild_pool(layer, city);
    return {};
  };
  tc.onTeleport = [&layer](Scene& city, Entity& player, const Table& portal) -> HookResult {
    return teleport(layer, city, player, portal);
  };
  tc.onEntityDie = [&layer](Scene& city, Entity& dead) -> HookResult {
    count_roaming_bosses(layer, city, dead);
    return {};
  };
}

}  // namespace rpg::server
