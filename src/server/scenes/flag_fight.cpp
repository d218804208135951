// The guild flag fight, map `hhzdz`: the guild whose member destroys the flag holds it and gets a
// flag of its own; ten quiet minutes after the last destruction the holder wins. Players near the
// flag gain hearth experience every 10 s, the holder's members twice as much; the winner's guild
// gains guild money at the close.
#include <cmath>
#include <string>
#include <utility>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr double kFlagX = 55, kFlagY = 41;
constexpr int32_t kZoneReach = 4;  // the zone: cells within 4 of the flag cell on both axes
constexpr int64_t kBarrierMs = 30000, kZoneTickMs = 10000, kHoldMs = 600000;
constexpr double kWinnerGuildMoney = 1000000;
constexpr int32_t kImpassable = 0x8000;

// The barrier: for x from 40 to 52, cells (x, x + 12) and (x + 1, x + 11).
void barrier(Scene& scene, bool up) {
  for (int32_t x = 40; x <= 52; ++x)
    for (auto [cx, cy] : {std::pair{x, x + 12}, {x + 1, x + 11}}) {
      if (up) scene.addBlock(cx, cy, kImpassable);
      else scene.rmvBlock(cx, cy, kImpassable);
    }
}

bool in_zone(const Entity& player) {
  const Cell c = player.getPosition();
  return std::abs(c.x - kFlagX) <= kZoneReach && std::abs(c.y - kFlagY) <= kZoneReach;
}

// Places a flag; a capturer with a guild makes that guild the holder and the flag its own.
void hhzdz_refreshFlag(ServerLayer& layer, Scene& scene, Entity* capturer) {
  Entity* flag = scene.addM(kGuildFlag, kFlagX, kFlagY);
  if (!flag) {
    layer.server().log_error("Failed to refresh flag in hhzdz");
    return;
  }
  Guild* guild = capturer ? capturer->getGuild() : nullptr;
  if (!guild) return;
  const auto id = static_cast<double>(guild->getID());
  const std::string name = guild->getGuildName();
  flag->setProps(value_of(EntityProp::attr_guild_id), id);
  scene.setProps(value_of(SceneProp::hhzdz_defend_guild), id);
  scene.setString(value_of(SceneProp::hhzdz_guild_name), name);
  scene.syncFloatMessage(name + "行会夺取了旗帜！");
}

}  // namespace

void register_flag_fight(ServerLayer& layer) {
  constexpr PropId holder = value_of(SceneProp::hhzdz_defend_guild), holder_name = value_of(SceneProp::hhzdz_guild_name);
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "hhzdz"));

  map.onLoad = [&layer](Scene& scene) -> HookResult {
    hhzdz_refreshFlag(layer, scene, nullptr);
    scene.addTimerEvent(1, kBarrierMs);
    scene.addTimerEvent(2, kZoneTickMs, -1);
    barrier(scene, true);
    return {};
  };
  map.onTimerEvent[1] = [](Scene& scene) -> HookResult {
    barrier(scene, false);
    scene.syncFloatMessage("战斗开始!");
    return {};
  };
  map.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    const EventId event = eid(layer, "hhzdz");
    const double held_by = scene.getProps(holder);
    payout(scene, false, [&](Entity& p) {
      if (!in_zone(p)) return;
      double exp = static_cast<double>(hearth_exp(layer, p.getLevel(), "invalid hhzdz exp lvl! lvl = "));
      // Double for the holder's members only: a guildless player's guild id 0 would otherwise
      // equal the holder id 0 while nobody holds the flag.
      const double guild = p.getProps(value_of(EntityProp::attr_guild_id));
      if (guild > 0 && guild == held_by) exp *= 2;
      grant_activity_exp(p, exp, event);
    });
    return {};
  };
  map.onTimerEvent[3] = [&layer](Scene& scene) -> HookResult {
    scene.setProps(value_of(SceneProp::hhzdz_finish), 1);
    if (scene.getProps(holder) == 0) return {};  // without a holder the fight goes on to the event's stop
    const std::string name = scene.getString(holder_name);
    scene.close();
    layer.server().syncFloatMessage(name + "行会成功守住了旗子！");
    return {};
  };
  map.onEntityEnter = [](Scene&, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    set_side(e, EntityProp::pk_Guild);
    e.syncSceneProps(holder);
    e.syncSceneString(holder_name);
    return {};
  };
  map.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isM() && e.getStaticID() == kGuildFlag) {
      hhzdz_refreshFlag(layer, scene, e.getCombatKiller());
      scene.addTimerEvent(3, kHoldMs);  // every destruction restarts the hold
    }
    scene.syncProps(holder);
    scene.syncString(holder_name);
    return {};
  };
  map.onSceneClose = [&layer](Scene& scene) -> HookResult {
    ServerHost& host = layer.server();
    const auto id = to_whole<GuildId>(scene.getProps(holder)).value_or(0);
    if (id == 0) {
      host.syncFloatMessage("本次行会争夺战没有胜利者！");
      return {};
    }
    if (Guild* g = host.getGuild(id)) {
      const PropId money = value_of(GuildProp::guild_money);
      g->addProps(money, kWinnerGuildMoney);
      g->syncProps(money);
      g->saveProps(money);
    }
    host.syncFloatMessage(scene.getString(holder_name) + "行会成为了本次行会争夺战的霸主！");
    return {};
  };
}

}  // namespace rpg::server
