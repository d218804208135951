// The prayer fairy of the main city. A server-wide prayer pools coupons for the players in the
// city's safe zones, a guild prayer for the online members of the praying guild; the main city's
// script pays each pool out when its timer (100 or 101) runs, two minutes after the last prayer
// of its kind, and clears what it paid. Each gold prayed is also one prayer point, which the
// fairy exchanges for honour.
//
// The prayers use the player's own scene: they are safe only because the host serves a page to a
// player standing at its NPC, in the main city.
#include <cstdint>
#include <string>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

constexpr int64_t kPrayers[] = {10, 100, 1000, 10000, 20000};  // gold of entries 1 to 5
constexpr int32_t kWorldPoolTimer = 100;
constexpr int32_t kGuildPoolTimer = 101;
constexpr int64_t kPayoutDelayMs = 120000;
constexpr double kDailyTargetFrom = 10;  // attr_worldpray_cnt from which the daily target counts
constexpr double kPointsPerClaim = 1000;
constexpr double kClaimHonour = 50000;
constexpr std::string_view kWorldPrayed = " 在祈福仙子处进行祈福，2分钟后，将会在曼戈城安全区发放礼券！";
constexpr std::string_view kGuildPrayed = " 在祈福仙子处进行行会祈福，2分钟后, 所有在线的行会兄弟将会获得礼券！";

}  // namespace

void qfxz_update_qfz(ServerLayer& layer, Entity& player, double delta) {
  const EventId e = eid(layer, "qfxzqfz");
  player.addEventDataX(e, delta);
  player.syncEventData(e);
  player.saveEventData(e);
}

namespace {

Error qfxz_scene(ServerLayer& layer, Entity& player, int64_t amount) {
  ServerHost& host = layer.server();
  Scene* scene = player.getScene();
  if (!scene) return Error::InvalidScene;
  const Price price{Price::Kind::Gold, amount, 0, Opcode::qifuxianziscene, 0};
  return pay_after(player, price, [&] {
    const PropId cnt = value_of(EntityProp::attr_worldpray_cnt);
    player.addProps(cnt, static_cast<double>(amount));
    player.saveProps(cnt);
    qfxz_update_qfz(layer, player, static_cast<double>(amount));
    host.HeadTitle().checkPrayCnt(player);
    if (player.getProps(cnt) >= kDailyTargetFrom) host.DailyAct().AddTargetCnt(player, eid(layer, "mrmrqf"));
    scene->addProps(value_of(SceneProp::qfxz_scene_data), 2 * static_cast<double>(amount));
    scene->addTimerEvent(kWorldPoolTimer, kPayoutDelayMs);
    host.syncFloatMessage(player.getName() + std::string(kWorldPrayed));
    return Error::Success;
  });
}

// A guild prayer leaves the world prayer count, the prayer title and the daily target alone.
Error qfxz_guild(ServerLayer& layer, Entity& player, int64_t amount) {
  Scene* scene = player.getScene();
  if (!scene) return Error::InvalidScene;
  const std::optional<GuildId> guild_id = guild_of(player);
  Guild* guild = player.getGuild();
  if (!guild_id || !guild) return Error::err_guild_noguild;
  const PropId pending = value_of(SceneProp::qfxz_guild_id);
  const double other = scene->getProps(pending);
  if (other != 0 && other != static_cast<double>(*guild_id)) return Error::AlreadyUsed;
  const Price price{Price::Kind::Gold, amount, 0, Opcode::qifuxianziguild, 0};
  return pay_after(player, price, [&] {
    qfxz_update_qfz(layer, player, static_cast<double>(amount));
    scene->addProps(value_of(SceneProp::qfxz_guild_data), 2 * static_cast<double>(amount));
    scene->setProps(pending, static_cast<double>(*guild_id));
    scene->addTimerEvent(kGuildPoolTimer, kPayoutDelayMs);
    guild->syncFloatMessage(player.getName() + std::string(kGuildPrayed));
    return Error::Success;
  });
}

Error claim_points(ServerLayer& layer, Entity& player) {
  const EventId e = eid(layer, "qfxzqfz");
  if (player.getEventDataX(e) < kPointsPerClaim) return Error::NotEnoughCondition;
  qfxz_update_qfz(layer, player, -kPointsPerClaim);
  player.addHonor(kClaimHonour, value_of(Opcode::Op_Activity), e);
  return Error::Success;
}

}  // namespace

void register_prayer_fairy(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  NPCHooks& world = pages.add(1791);
  NPCHooks& guild = pages.add(1792);
  int32_t entry = 1;
  for (int64_t amount : kPrayers) {
    world.handlers[entry] = [&layer, amount](Entity& p) -> HookResult { return qfxz_scene(layer, p, amount); };
    guild.handlers[entry] = [&layer, amount](Entity& p) -> HookResult { return qfxz_guild(layer, p, amount); };
    ++entry;
  }
  pages.add(1793).handlers[1] = [&layer](Entity& p) -> HookResult { return claim_points(layer, p); };
  pages.add(1794);  // no handlers
}

}  // namespace rpg::server
