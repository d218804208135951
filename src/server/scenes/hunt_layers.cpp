// The hunt layers, maps `slc1` to `slc4`: a free-for-all over four layers that pay large
// experience every 20 s and count a hunt score for kills (the layers' NPCs move a player on by
// it). Layer 4 holds a boss, keeps nothing of a player who dies there and ranks its three best
// hunters at the close.
#include <optional>
#include <string>
#include <string_view>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr int32_t kLayers = 4;
constexpr int64_t kPayoutMs = 20000;
constexpr double kBossX = 26, kBossY = 32;
constexpr double kReviveX = 1, kReviveY = 1;  // where a revive from layers 2 and 3 lands in layer 1
constexpr double kPlayerKill = 5, kBossKill = 5, kOtherKill = 1;

struct LayerRow {
  double exp;                // every 20 s to every player, dead ones too
  std::string_view arrival;  // announced to all layers after the arriving player's name
};
constexpr LayerRow kLayerRows[kLayers] = {
    {400000, ""},
    {600000, "  已经进入第二层！"},
    {900000, "  已经进入第三层！"},
    {2000000, "  已经进入第四层！"},
};

constexpr PropId kScore = value_of(EntityProp::attr_slhd_score);

void set_score(Entity& e, double value) {
  e.setProps(kScore, value);
  e.syncProps(kScore);
}

void raise_score(Entity& e, double delta) {
  e.addProps(kScore, delta);
  e.syncProps(kScore);
}

// The layer (1..4) of a hunt scene, by its map.
int32_t layer_of(const ServerLayer& layer, const Scene& scene) {
  return scene.getStaticID() - map_named(layer, "slc1") + 1;
}

// Every layer: scores for kills by a player (not by his pet or beast); layer 4 also takes the
// dead player's score whoever killed him.
void slhd_onEntityDie(ServerLayer& layer, Scene& scene, Entity& dead) {
  Entity* killer = dead.getCombatKiller();
  if (killer && killer->isP() && killer->getID() != dead.getID()) {
    if (dead.isP()) {
      raise_score(*killer, kPlayerKill);
      set_score(dead, 0);
      scene.syncFloatMessage(dead.getName() + "  被  " + killer->getName() + " 击杀了!");
    } else if (dead.isM() && dead.getStaticID() == kHuntBoss) {
      raise_score(*killer, kBossKill);
      scene.syncFloatMessage(killer->getName() + "  击杀了BOSS获得大量的奖励！");
    } else {
      raise_score(*killer, kOtherKill);
    }
  }
  // Only players carry a hunt score.
  if (layer_of(layer, scene) == kLayers && dead.isP()) set_score(dead, 0);
}

// Layers 1 to 3: the revive sends a player of layers 2 and 3 back to layer 1.
HookResult slhd_onSafeRevive(ServerLayer& layer, Entity& player, Scene& scene) {
  ServerHost& host = layer.server();
  const MapId first = map_named(layer, "slc1");
  if (scene.getStaticID() != first) host.gdScnMgr().enterScene(player, first, kReviveX, kReviveY);
  host.scene_table().conveytoRandomPos(player);
  in_map_revive(player);
  return Error::Success;
}

}  // namespace

void register_hunt_layers(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  const MapId first = map_named(layer, "slc1");
  for (int32_t n = 1; n <= kLayers; ++n) {
    const LayerRow& row = kLayerRows[n - 1];
    const bool last = n == kLayers;
    MapHooks& map = maps.add(first + n - 1);

    map.onLoad = [last](Scene& scene) -> HookResult {
      if (last) scene.addM(kHuntBoss, kBossX, kBossY);
      scene.addTimerEvent(1, kPayoutMs, -1);
      return {};
    };
    map.onTimerEvent[1] = [&layer, exp = row.exp](Scene& scene) -> HookResult {
      const EventId event = eid(layer, "slhd");
      payout(scene, false, [&](Entity& p) { grant_activity_exp(p, exp, event); });
      return {};
    };
    map.onEntityEnter = [&layer, first, n, text = row.arrival](Scene&, Entity& e) -> HookResult {
      if (!e.isP()) return {};
      set_score(e, 0);
      set_side(e, EntityProp::pk_Any);
      if (n > 1) announce_layers(layer, first, kLayers, e.getName() + std::string(text));
      return {};
    };
    map.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
      slhd_onEntityDie(layer, scene, e);
      return {};
    };
    if (!last) {
      map.onSafeRevive = [&layer](Entity& player, Scene& scene, const Value&) -> HookResult {
        return slhd_onSafeRevive(layer, player, scene);
      };
      continue;
    }
    map.onSafeRevive = [&layer](Entity& player, Scene&, const Value&) -> HookResult {
      layer.server().scene_table().conveytoRandomPos(player);
      return in_map_revive(player);
    };
    map.onSceneClose = [&layer](Scene& scene) -> HookResult {
      const EventId event = eid(layer, "slhd");
      const TopThree top = top_three(scene, [](Entity& p) { return p.getProps(kScore); });
      write_results(scene, event, [](Entity&) { return Outcome{4, std::nullopt}; });
      std::string text = "本次降妖除魔活动，获得前三名的是：";
      for (int32_t place = 1; place <= 3; ++place) {
        const auto& slot = top[place - 1];
        Entity* p = slot ? scene.getEntity(slot->id) : nullptr;
        if (!p) continue;
        p->setEventDataY(event, place);
        p->saveEventData(event);
        text += p->getName() + ",";
      }
      layer.server().syncFloatMessage(text + " 他们获得了额外的活动大礼包");
      return {};
    };
  }
}

}  // namespace rpg::server
