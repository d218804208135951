// The two-faction battlefield, map `tnzc`: arrivals go to the smaller side; the side that
// destroys the flag in the middle calls a boss into its camp, killing the boss is worth 500 and
// brings the flag back, and a boss left alive for 5 minutes runs away and the flag returns. At
// the close the side with more points wins (a tie goes to side 2) and its best three are named.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

struct SideRow {
  double faction;
  Cell camp;
  std::string_view word;  // the side's name in the announcements
  Cell guards[2];         // monster 2142 with the side's faction
  Cell boss;              // where the boss comes when this side took the flag
  SceneProp count;        // players now on the side
};
constexpr SideRow kSides[2] = {
    {1, {144, 144}, "人方", {{140, 145}, {145, 140}}, {126, 126}, SceneProp::tnzc_faction_a},
    {2, {29, 29}, "魔方", {{34, 28}, {28, 34}}, {48, 48}, SceneProp::tnzc_faction_b},
};
constexpr Cell kFlagCell{85, 86};
constexpr double kFlagFaction = 3;
constexpr int64_t kStartMs = 30000, kBossTimeoutMs = 300000;
constexpr double kPlayerKill = 10, kBossKill = 500, kDeathLoss = 5;
constexpr int32_t kImpassable = 0x8000;

constexpr PropId kFaction = value_of(EntityProp::attr_faction_id);
constexpr PropId kFlagId = value_of(SceneProp::tnzc_flag_id), kBossId = value_of(SceneProp::tnzc_boss_id);
constexpr PropId kScoreA = value_of(SceneProp::tnzc_score_a), kScoreB = value_of(SceneProp::tnzc_score_b);

// Side 1 for faction 1, side 2 for any other.
const SideRow& side_of(const Entity& player) { return player.getProps(kFaction) == 1 ? kSides[0] : kSides[1]; }

// The barriers before both camps: 28 cells before the human camp, 26 before the demon camp.
void barriers(Scene& scene, bool up) {
  auto cell = [&](int32_t x, int32_t y) {
    if (up) scene.addBlock(x, y, kImpassable);
    else scene.rmvBlock(x, y, kImpassable);
  };
  for (int32_t x = 128; x <= 141; ++x) {
    cell(x, 268 - x);
    cell(x, 267 - x);
  }
  for (int32_t x = 33; x <= 45; ++x) {
    cell(x, 88 - x);
    cell(x, 87 - x);
  }
}

// A flag at the middle; `record` keeps its id (the timeout's flag is not recorded).
void place_flag(Scene& scene, bool record) {
  Entity* flag = scene.addM(kFieldFlag, kFlagCell.x, kFlagCell.y);
  if (flag && record) scene.setProps(kFlagId, static_cast<double>(flag->getID()));
}

// The points of a player's killing blow; a flag taken calls the boss, a boss killed brings the
// flag back.
double kill_points(Scene& scene, Entity& dead, Entity& killer) {
  if (dead.isP()) return kPlayerKill;
  if (!dead.isM()) return 0;
  if (dead.getStaticID() == kFieldFlag) {
    scene.setProps(kFlagId, 0);
    const double faction = killer.getProps(kFaction);
    for (const SideRow& side : kSides) {
      if (side.faction != faction) continue;
      if (Entity* boss = scene.addM(kFieldBoss, side.boss.x, side.boss.y))
        scene.setProps(kBossId, static_cast<double>(boss->getID()));
      scene.syncFloatMessage(std::string(side.word) + "拿下了旗帜，BOSS已出现在" + std::string(side.word) + "的阵营中");
    }
    scene.addTimerEvent(5, kBossTimeoutMs);
    return 0;
  }
  if (dead.getStaticID() == kFieldBoss) {
    scene.setProps(kBossId, 0);
    if (scene.getProps(kFlagId) == 0) {
      place_flag(scene, true);
      scene.syncFloatMessage("Boss已经被击杀，旗帜重新出现了。");
    }
    return kBossKill;
  }
  return 0;
}

}  // namespace

void register_battlefield(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "tnzc"));

  map.onLoad = [](Scene& scene) -> HookResult {
    for (SceneProp p : {SceneProp::tnzc_faction_a, SceneProp::tnzc_faction_b, SceneProp::tnzc_score_a,
                        SceneProp::tnzc_score_b})
      scene.setProps(value_of(p), 0);
    scene.addTimerEvent(4, kStartMs);
    place_flag(scene, true);
    barriers(scene, true);
    for (const SideRow& side : kSides)
      for (const Cell& c : side.guards)
        if (Entity* guard = scene.addM(kFieldGuard, c.x, c.y)) set_side(*guard, EntityProp::pk_FactionPOnly, side.faction);
    return {};
  };
  map.onTimerEvent[4] = [](Scene& scene) -> HookResult {
    barriers(scene, false);
    scene.syncFloatMessage("战斗开始!");
    return {};
  };
  // The boss ran away: the flag returns. As the rules stand, this flag's id is not recorded and
  // the boss id is left as it was, so a later timeout removes nothing and still places a flag.
  map.onTimerEvent[5] = [](Scene& scene) -> HookResult {
    if (scene.getProps(kBossId) == 0) return {};
    if (const auto id = to_whole<EntityId>(scene.getProps(kBossId))) scene.rmvEntity(*id);
    place_flag(scene, false);
    scene.syncFloatMessage("Boss已经逃跑了，旗帜重新出现了。");
    return {};
  };
  map.onEntityEnter = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isM() && e.getStaticID() == kFieldFlag) {
      set_side(e, EntityProp::pk_FactionPOnly, kFlagFaction);
      return {};
    }
    if (!e.isP()) return {};
    set_side(e, EntityProp::pk_Faction);
    const bool second = scene.getProps(value_of(SceneProp::tnzc_faction_a)) >
                        scene.getProps(value_of(SceneProp::tnzc_faction_b));
    const SideRow& side = kSides[second ? 1 : 0];
    scene.addProps(value_of(side.count), 1);
    e.setProps(kFaction, side.faction);
    e.syncProps(kFaction);
    scene.flyEntity(e, side.camp.x, side.camp.y);
    scene.syncProps(value_of(SceneProp::tnzc_faction_a));
    scene.syncProps(value_of(SceneProp::tnzc_faction_b));
    show_newcomer(e, {SceneProp::tnzc_score_a, SceneProp::tnzc_score_b});
    const EventId event = eid(layer, "tnzc");
    e.setEventDataX(event, 0);
    e.syncEventData(event);
    return {};
  };
  map.onEntityLeave = [](Scene& scene, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    const double faction = e.getProps(kFaction);
    for (const SideRow& side : kSides)
      if (side.faction == faction) {
        scene.addProps(value_of(side.count), -1);
        scene.syncProps(value_of(side.count));
      }
    return {};
  };
  // A flag or boss killed by a pet or beast scores nothing and, as the rules stand, starts no
  // cycle: no boss, no timeout, and no flag returns for the rest of the run.
  map.onEntityDie = [&layer](Scene& scene, Entity& dead) -> HookResult {
    const EventId event = eid(layer, "tnzc");
    if (dead.isP()) {
      dead.setEventDataX(event, std::max(0.0, dead.getEventDataX(event) - kDeathLoss));
      dead.syncEventData(event);
    }
    Entity* killer = dead.getCombatKiller();
    if (!killer || !killer->isP()) return {};
    const double points = kill_points(scene, dead, *killer);
    killer->addEventDataX(event, points);
    killer->syncEventData(event);
    const PropId side_score = killer->getProps(kFaction) == 1 ? kScoreA : kScoreB;
    scene.addProps(side_score, points);
    scene.syncProps(side_score);
    return {};
  };
  map.onSceneClose = [&layer](Scene& scene) -> HookResult {
    const EventId event = eid(layer, "tnzc");
    // A tie goes to side 2, as the rules stand.
    const SideRow& winner = scene.getProps(kScoreA) > scene.getProps(kScoreB) ? kSides[0] : kSides[1];
    auto won = [&](const Entity& p) { return p.getProps(kFaction) == winner.faction; };
    const TopThree top = top_three(scene, [&](Entity& p) { return won(p) ? p.getEventDataX(event) : 0.0; });
    write_results(scene, event, [&](Entity& p) { return Outcome{won(p) ? 1.0 : 2.0, std::nullopt}; });
    std::string praise;
    for (const auto& slot : top)
      if (Entity* p = slot ? scene.getEntity(slot->id) : nullptr) praise += " " + p->getName();
    praise = praise.empty() ? "." : ", 其中" + praise + " 表现优异!";
    layer.server().syncFloatMessage("本次群雄逐鹿活动" + std::string(winner.word) + "获胜" + praise);
    return {};
  };
  map.onSafeRevive = [](Entity& player, Scene& scene, const Value&) -> HookResult {
    const Cell camp = side_of(player).camp;
    scene.flyEntity(player, camp.x, camp.y);
    return in_map_revive(player);
  };
}

}  // namespace rpg::server
