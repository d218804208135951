// The arena, map `ysjdc`: a free-for-all score fight. Players gain points by picking totems (the
// totem's own pick hook), killing the arena's monsters and robbing other players, and three drawn
// players gain points every 4 minutes. At the close the ten best are placed, their places and
// experience rewards saved, and the ranking text kept in world data.
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/server_host.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/scene_frame.h"
#include "table/value.h"

namespace rpg::server {

namespace {

constexpr int64_t kExpMs = 25000, kDrawMs = 240000;
constexpr int32_t kExpRuns = 400, kDrawRuns = 20;
constexpr double kTickExp = 10, kDrawPoints = 50, kFighterPoints = 10, kKingPoints = 200;
constexpr double kRobbedAbove = 5, kRobbedShare = 0.8;
constexpr size_t kPlaces = 10;
constexpr double kOutOfPlace = 11;

// The labels of the ranking text and the experience rates of places 1 to 10.
constexpr std::string_view ysjdc_rank[kPlaces] = {"第一名: ", "第二名: ", "第三名: ", "第四名: ", "第五名: ",
                                                  "第六名: ", "第七名: ", "第八名: ", "第九名: ", "第十名: "};
constexpr double ysjdc_rate[kPlaces] = {100, 80, 75, 70, 65, 60, 55, 50, 45, 40};

void add_points(Entity& p, EventId event, double points) {
  p.addEventDataX(event, points);
  p.syncEventData(event);
}

struct Placed {
  EntityId id;
  double score;
};

// The top-ten walk over the players in visiting order: the list stays ordered by score, a later
// equal score behind the earlier one; once full, a higher score replaces the lowest, and whoever
// is out gets Y 11 at once.
std::vector<Placed> top_ten(Scene& scene, EventId event) {
  std::vector<Placed> list;
  auto out = [&](Entity& p) {
    p.setEventDataY(event, kOutOfPlace);
    p.saveEventData(event);
  };
  scene.forEachEntityP([&](Entity& p) {
    const double s = p.getEventDataX(event);
    if (list.size() >= kPlaces) {
      if (!(s > list.back().score)) {
        out(p);
        return;
      }
      if (Entity* lowest = scene.getEntity(list.back().id)) out(*lowest);
      list.pop_back();
    }
    auto at = list.begin();
    while (at != list.end() && at->score >= s) ++at;
    list.insert(at, Placed{p.getID(), s});
  });
  return list;
}

}  // namespace

void register_arena(ServerLayer& layer) {
  MapHooks& map = layer.hooks().gdMapExtension.add(map_named(layer, "ysjdc"));

  map.onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, kExpMs, kExpRuns);
    scene.addTimerEvent(2, kDrawMs, kDrawRuns);
    return {};
  };
  map.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    const EventId event = eid(layer, "ysjdc");
    payout(scene, false, [&](Entity& p) { grant_activity_exp(p, kTickExp, event); });
    return {};
  };
  // The draw: above 3 players one from each third (the last third takes the remainder), in the
  // visiting order; otherwise everyone.
  map.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    const EventId event = eid(layer, "ysjdc");
    const int64_t n = scene.getEntityPCount();
    if (n <= 3) {
      payout(scene, false, [&](Entity& p) { add_points(p, event, kDrawPoints); });
      return {};
    }
    ServerHost& host = layer.server();
    const int64_t t = n / 3;
    const int64_t s1 = draw_between(host, 1, t);
    const int64_t s2 = draw_between(host, t + 1, 2 * t);
    const int64_t s3 = draw_between(host, 2 * t + 1, n);
    int64_t number = 0;
    payout(scene, false, [&](Entity& p) {
      ++number;
      if (number == s1 || number == s2 || number == s3) add_points(p, event, kDrawPoints);
    });
    return {};
  };
  map.onEntityEnter = [&layer](Scene&, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    set_side(e, EntityProp::pk_Any);
    const EventId event = eid(layer, "ysjdc");
    e.setEventDataX(event, 0);
    e.syncEventData(event);
    return {};
  };
  map.onEntityDie = [&layer](Scene& scene, Entity& dead) -> HookResult {
    Entity* killer = dead.getCombatKiller();
    if (!killer || !killer->isP()) return {};
    const EventId event = eid(layer, "ysjdc");
    if (dead.isP()) {
      const double points = dead.getEventDataX(event);
      if (!(points > kRobbedAbove)) return {};
      const double moved = std::floor(points * kRobbedShare);
      add_points(dead, event, -moved);
      add_points(*killer, event, moved);
    } else if (dead.isM() && dead.getStaticID() == kArenaFighter) {
      add_points(*killer, event, kFighterPoints);
    } else if (dead.isM() && dead.getStaticID() == kArenaKing) {
      add_points(*killer, event, kKingPoints);
      scene.syncFloatMessage("角斗之王被[" + killer->getName() + "]击杀!!!");
    }
    return {};
  };
  // The experience of every place follows the level of the player in place 1, as the rules stand.
  map.onSceneClose = [&layer](Scene& scene) -> HookResult {
    ServerHost& host = layer.server();
    const EventId event = eid(layer, "ysjdc");
    const std::vector<Placed> list = top_ten(scene, event);
    std::string text;
    double level = 0;
    for (size_t k = 0; k < list.size(); ++k) {
      Entity* p = scene.getEntity(list[k].id);
      if (!p) continue;
      if (k == 0) level = p->getLevel();
      p->setEventDataY(event, static_cast<double>(k + 1));
      p->setEventDataZ(event, ysjdc_rate[k] * level * level * level);
      p->saveEventData(event);
      text += std::string(ysjdc_rank[k]) + p->getName() + " 积分: " + number_to_text(list[k].score) + "\n";
    }
    host.syncFloatMessage("本次勇士竞技场活动已经结束!");
    const int32_t rank = value_of(WorldProp::ysjdc_rank);
    host.setWorldDataStr(rank, text);
    host.saveWorldData(rank);
    return {};
  };
  map.onSafeRevive = [&layer](Entity& player, Scene&, const Value&) -> HookResult {
    layer.server().scene_table().conveytoRandomPos(player);
    return in_map_revive(player);
  };
}

}  // namespace rpg::server
