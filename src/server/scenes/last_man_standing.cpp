// Last man standing, map `zszb`: a free-for-all under a damage pulse that hurts least near the
// centre; living players share coupons and honour every 3 minutes. Ten minutes after the creation
// the entry closes, and the one player left alive becomes the champion of the world record `zszb`.
#include <algorithm>
#include <cmath>
#include <string>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr int64_t kEntryMs = 600000, kShareMs = 180000, kPulseMs = 2000, kGenePulseMs = 20000, kRecountMs = 500;
constexpr int32_t kShares = 10;
constexpr double kShareCoupons = 140, kShareHonor = 10000;
constexpr double kCentreX = 24, kCentreY = 28;
constexpr int32_t kPulseGene = 10211, kPulseSkill = 2041;
constexpr int32_t kReviveNpc = 131;
constexpr int32_t kRecoveryGene = 1;

constexpr PropId kCount = value_of(SceneProp::zszb_player_cnt);
constexpr PropId kEntryClosed = value_of(SceneProp::prop_scene_enter_disable);
constexpr int32_t kChampion = value_of(WorldProp::zszb);

// The pulse's HP loss by the distance from the centre.
double pulse_loss(const Entity& player) {
  const double d = std::max(std::abs(player.getPositionX() - kCentreX), std::abs(player.getPositionY() - kCentreY));
  if (d < 5) return 400;
  if (d < 10) return 800;
  return 1250;
}

// The pulses run on while the entry is open or more than one player lives.
bool pulses_go_on(const Scene& scene) { return scene.getProps(kEntryClosed) != 1 || scene.getProps(kCount) > 1; }

// The champion check, with the count as last taken: once the entry closed and while the record
// names nobody. As the rules stand, a count of 1 writes every living player in turn.
void zszbcheck(ServerLayer& layer, Scene& scene) {
  ServerHost& host = layer.server();
  if (scene.getProps(kEntryClosed) != 1 || host.getWorldDataX(kChampion) != 0) return;
  const double count = scene.getProps(kCount);
  if (count == 1) {
    payout(scene, true, [&](Entity& p) {
      host.setWorldDataX(kChampion, static_cast<double>(p.getGlobalID()));
      host.setWorldDataY(kChampion, 0);
      host.setWorldDataStr(kChampion, p.getName());
      host.saveWorldData(kChampion);
      host.updateHeadTitle(kChampion);
      host.syncFloatMessage(p.getName() + "成为了新一届霸主");
    });
  } else if (count < 1) {
    host.syncFloatMessage("无人成为新一届霸主");
  } else {
    return;
  }
  scene.rmvTimerEvent(2);
  scene.rmvTimerEvent(3);
}

// The recount: living players into the count, pushed to the instance.
void zszbplayercheck(Scene& scene) {
  double living = 0;
  payout(scene, true, [&](Entity&) { ++living; });
  scene.setProps(kCount, living);
  scene.syncProps(kCount);
}

}  // namespace

void register_last_man_standing(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "zszb"));

  // The record is cleared without reassigning the head titles, as the rules stand.
  map.onLoad = [&layer](Scene& scene) -> HookResult {
    ServerHost& host = layer.server();
    scene.setProps(kCount, 0);
    host.setWorldDataX(kChampion, 0);
    host.setWorldDataY(kChampion, 0);
    host.setWorldDataStr(kChampion, "");
    host.saveWorldData(kChampion);
    scene.addTimerEvent(1, kEntryMs);
    scene.addTimerEvent(2, kShareMs, kShares);
    scene.addTimerEvent(3, kPulseMs);
    scene.addTimerEvent(4, kGenePulseMs);
    return {};
  };
  map.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    scene.setProps(kEntryClosed, 1);
    layer.server().syncFloatMessage("称霸天下入口已经关闭！");
    zszbcheck(layer, scene);
    return {};
  };
  map.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    const int64_t n = scene.getEntityPCount();
    if (n <= 0) return {};
    const EventId event = eid(layer, "zszb");
    const double coupons = std::floor(kShareCoupons / static_cast<double>(n));
    const double honor = std::floor(kShareHonor / static_cast<double>(n));
    payout(scene, true, [&](Entity& p) {
      p.addCoupon(coupons, value_of(Opcode::Op_Activity), event);
      grant_activity_honor(p, honor, event);
    });
    return {};
  };
  map.onTimerEvent[3] = [](Scene& scene) -> HookResult {
    payout(scene, true, [](Entity& p) {
      if (CombatSys* c = p.getCombatSys()) c->updateHP(-pulse_loss(p), 1);
    });
    if (pulses_go_on(scene)) scene.addTimerEvent(3, kPulseMs);
    return {};
  };
  map.onTimerEvent[4] = [](Scene& scene) -> HookResult {
    payout(scene, true, [](Entity& p) {
      p.addGene(kPulseGene);
      p.syncEntityBeUsedSkill(kPulseSkill);
    });
    if (pulses_go_on(scene)) scene.addTimerEvent(4, kGenePulseMs);
    return {};
  };
  map.onTimerEvent[5] = [](Scene& scene) -> HookResult {
    zszbplayercheck(scene);
    return {};
  };
  map.onEntityEnter = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    set_side(e, EntityProp::pk_Any);
    show_newcomer(e, {SceneProp::zszb_player_cnt});
    zszbplayercheck(scene);
    layer.server().DailyAct().AddTargetCnt(e, eid(layer, "mrmrzs"));
    return {};
  };
  // The leaving player is still counted while this runs: the recount comes once he has gone.
  map.onEntityLeave = [](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) scene.addTimerEvent(5, kRecountMs);
    return {};
  };
  // The check sees the count from before this death.
  map.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    zszbcheck(layer, scene);
    zszbplayercheck(scene);
    return {};
  };
  map.onSceneClose = [&layer](Scene& scene) -> HookResult {
    zszbcheck(layer, scene);
    return {};
  };
  map.onSafeRevive = [&layer](Entity& player, Scene&, const Value&) -> HookResult {
    layer.server().scene_table().conveyentitytoNPC(player, kReviveNpc);
    if (CombatSys* c = player.getCombatSys()) {
      c->updateHP(c->getMaxHP(), 0);
      c->updateMP(c->getMaxMP());
      player.addGene(kRecoveryGene);
      player.setState(value_of(EntityProp::gst_Idle));
    }
    return Error::Success;
  };
}

}  // namespace rpg::server
