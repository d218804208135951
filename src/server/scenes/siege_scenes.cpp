/*
 * Runs the siege war on two maps and steers the portals around them. The city map sets up walls
 * and towers, and a fallen wall leaves a gap object that carries players into the palace. There a
 * timer looks for a guild standing alone and writes it into X of the `city_master_guild` world
 * record, from which `settle_siege` takes the winner when the palace closes. The city's load reads
 * the same record to give its defences their guild. Player deaths on either map go through
 * `count_kill`, which keeps kills in X and courage in Y of the `gcz` event data.
 */
#include "server/scenes/siege_scenes.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/record.h"
#include "core/whole.h"
#include "design/events/activity_gifts.h"
#include "design/maps/maps.h"
#include "design/tunables/game_tunables.h"
#include "server/api/server_host.h"
#include "server/events/siege_events.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr int32_t kWall = 500, kTower = 2141, kWallGap = 307;
// The chariots by level: 1066 for levels 1 and 2, 1067 for 3 and 4.
constexpr int32_t kChariotLow = 1066, kChariotHigh = 1067;
constexpr std::array<Cell, 2> kWalls = {{{286, 146}, {294, 140}}};
constexpr std::array<Cell, 6> kTowers = {{{309, 153}, {305, 157}, {295, 150}, {300, 146}, {286, 143}, {290, 140}}};
constexpr int32_t kOccupyStart = 1, kOccupyTick = 2, kMinuteTimer = 1001, kExpTimer = 1010;
constexpr int32_t kExpLevel = 40, kSiegeLevel = 35, kStayTarget = 20;
constexpr Cell kRefusedSiegeCity = {292, 146};

// The chariot's march: placed on (321, 167), heading for (288, 142).
constexpr Cell kChariotCell = {321, 167}, kChariotCentre = {288, 142};

double prop(const Entity& e, EntityProp p) { return e.getProps(value_of(p)); }
int32_t world(WorldProp key) { return value_of(key); }

// The siege experience: living players of level 40 or more.
void pay_siege_exp(Scene& scene, const std::function<double(int32_t level)>& amount) {
  payout(scene, true, [&](Entity& p) {
    if (p.getLevel() < kExpLevel) return;
    p.addExp(amount(p.getLevel()), value_of(Opcode::gcz_period_exp));
  });
}

// The praise of a kill announcement by the killer's kill count after the kill.
std::string_view praise(double kills) {
  if (kills <= 1) return "一刀毙命";
  if (kills <= 3) return "连战连捷";
  if (kills <= 6) return "大杀四方";
  if (kills <= 9) return "人挡杀人";
  return "神档杀神";
}

// A player died in the siege city or the siege palace.
void count_kill(ServerLayer& layer, Entity& victim) {
  ServerHost& host = layer.server();
  const EventId gcz = eid(layer, "gcz");
  Entity* killer = victim.getCombatKiller();
  if (killer && killer->isP()) {
    // A reborn victim counts at any level; otherwise he needs level 50 and the killer must be less
    // than 10 levels above him. A level 59 killer scores on a level 50 victim, a level 60 one does
    // not.
    const bool counted = prop(victim, EntityProp::attr_reborn) > 0 ||
                         (victim.getLevel() >= 50 && killer->getLevel() - victim.getLevel() < 10);
    if (counted) {
      killer->addEventDataX(gcz, 1);
      // A counted kill wipes the killer's courage, so Y holds his deaths since the last counted
      // kill.
      killer->setEventDataY(gcz, 0);
      killer->saveEventData(gcz);
      killer->syncEventData(gcz);
      const double kills = killer->getEventDataX(gcz);
      const double post = prop(*killer, EntityProp::attr_guild_post);
      const std::string_view role = post == value_of(GuildProp::post_master)          ? "会长"
                                    : post == value_of(GuildProp::post_second_master) ? "副会长"
                                                                                       : "";
      // Only the master and the second master have a role text; for other posts the kill is
      // counted without this announcement.
      if (!role.empty()) {
        if (Guild* g = killer->getGuild())
          host.syncFloatMessage(g->getGuildName() + "公会" + std::string(role) + killer->getName() + "击杀了" +
                                victim.getName() + "," + std::string(praise(kills)));
      }
      const int32_t best = world(WorldProp::prop_gcz_kill_most);
      // Strictly less, so equalling the record leaves it with whoever set it first. With a record
      // of 12, another killer reaching 12 changes nothing, and one reaching 13 takes over X (his
      // id), Y (the kills) and the name.
      if (host.getWorldDataY(best) < kills) {
        host.setWorldDataX(best, static_cast<double>(killer->getGlobalID()));
        host.setWorldDataY(best, kills);
        host.setWorldDataZ(best, 0);
        host.setWorldDataStr(best, killer->getName());
        host.saveWorldData(best);
        host.syncFloatMessage(killer->getName() + "在攻城战中目前杀敌数第一! 杀敌数为：" + number_to_text(kills));
      }
    }
  }
  // The victim's courage counts whoever struck.
  victim.addEventDataY(gcz, 1);
  victim.saveEventData(gcz);
}

// Timer 2 of the siege palace: a guild that alone holds the palace becomes the holder.
void occupation_check(ServerLayer& layer, Scene& palace) {
  ServerHost& host = layer.server();
  const bool thursday = host.local_time().weekday == kThursday;
  // `holder` takes the guild of the first player who passes the filters, and one player of another
  // guild is enough to set `mixed`. The dead, the guildless and, except on Thursday, members of
  // guilds that did not apply are passed over, so they neither hold the palace nor contest it.
  std::optional<GuildId> holder;
  bool mixed = false;
  palace.forEachEntityP([&](Entity& p) {
    if (!p.isAlive()) return;
    Guild* g = p.getGuild();
    if (!g) return;
    if (!thursday && g->getProps(value_of(GuildProp::guild_apply_gcz)) == 0) return;
    if (!holder) holder = g->getID();
    else if (*holder != g->getID()) mixed = true;
  });
  // An empty or contested palace changes nothing: the last occupier stays recorded until another
  // guild stands here alone.
  if (!holder || mixed) return;
  Guild* occupier = host.getGuild(*holder);
  if (!occupier) return;
  const int32_t city = world(WorldProp::city_master_guild);
  const double old = host.getWorldDataX(city);
  // The check runs every five seconds, so an unchanged occupier ends it here, before any message
  // or write.
  if (old == static_cast<double>(*holder)) return;
  // X is stored as a double; 0 or a value that is no whole guild id means there is nobody to
  // announce as expelled.
  if (const auto old_id = to_whole<GuildId>(old); old_id && *old_id != 0) {
    if (Guild* expelled = host.getGuild(*old_id))
      host.syncFloatMessage("占领行会" + expelled->getGuildName() + "被赶出了曼戈城主府");
  }
  host.setWorldDataX(city, static_cast<double>(*holder));
  host.setWorldDataX(world(WorldProp::cross_server_guild), static_cast<double>(*holder));
  host.syncFloatMessage(occupier->getGuildName() + "行会临时占领了曼戈城主府");
  palace.forEachEntityM([&](Entity& m) { m.setProps(value_of(EntityProp::attr_guild_id), static_cast<double>(*holder)); });
}

void register_siege_city(ServerLayer& layer) {
  MapHooks& sc = layer.hooks().gdMapExtension.add(map_named(layer, "sc"));
  sc.onLoad = [&layer](Scene& scene) -> HookResult {
    scene.setProps(value_of(SceneProp::prop_block_player), 1);
    layer.server().syncFloatMessage("请报名的宗门速速前往曼戈城！");
    // Walls and towers stand for the holder at the siege start.
    const double holder = layer.server().getWorldDataX(world(WorldProp::city_master_guild));
    for (const Cell& c : kWalls)
      if (Entity* wall = scene.addM(kWall, c.x, c.y)) wall->setProps(value_of(EntityProp::attr_guild_id), holder);
    for (const Cell& c : kTowers) {
      Entity* tower = scene.addM(kTower, c.x, c.y);
      if (!tower) continue;
      tower->setProps(value_of(EntityProp::attr_pkmode), value_of(EntityProp::pk_Guild));
      tower->setProps(value_of(EntityProp::attr_guild_id), holder);
    }
    scene.addTimerEvent(kExpTimer, 600000, -1);
    return {};
  };
  sc.onTimerEvent[kExpTimer] = [&layer](Scene& scene) -> HookResult {
    pay_siege_exp(scene, [&](int32_t level) { return design::gdGame::getGirlExp(layer.server(), 0, level); });
    return {};
  };
  sc.onEntityEnter = [](Scene&, Entity& e) -> HookResult {
    set_side(e, EntityProp::pk_Guild);
    return {};
  };
  sc.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) {
      count_kill(layer, e);
    } else if (e.isM() && e.getStaticID() == kWall) {
      // The gap appears on the fallen wall's own position; its contact handler in `gdEntitySEx`
      // sends players of level 35 or more to the palace while the siege runs.
      scene.addS(kWallGap, e.getPositionX(), e.getPositionY());
      layer.server().syncFloatMessage("曼戈城主府城墙倒塌，大家冲进去啊！");
    } else if (e.isM() && e.getStaticID() == kTower) {
      layer.server().syncFloatMessage("又一个守卫被攻占了！");
    }
    return {};
  };
  sc.onTeleport = [&layer](Scene& scene, Entity& player, const Table& portal) -> HookResult {
    // Only members of the holding guild may use this portal; others are flown to the fixed cell
    // (292, 146) and refused before the portal's target is read.
    if (!is_holder_member(layer, player)) {
      scene.flyEntity(player, kRefusedSiegeCity.x, kRefusedSiegeCity.y);
      return Error::err_guild_NotCityMasterGuild;
    }
    const std::optional<PortalTarget> t = portal_target(layer, portal);
    if (!t) return refuse_portal(layer, scene, player, Error::InvalidStaticData);
    layer.server().gdScnMgr().enterScene(player, t->map, t->x, t->y);
    return Error::Success;
  };
}

void register_siege_palace(ServerLayer& layer) {
  MapHooks& palace = layer.hooks().gdMapExtension.add(map_named(layer, "gczshg"));
  palace.onLoad = [](Scene& scene) -> HookResult {
    scene.setProps(value_of(SceneProp::prop_block_player), 1);
    // Armed once: the first ten minutes pass without an occupation check, then its handler starts
    // the repeating five-second one.
    scene.addTimerEvent(kOccupyStart, 600000);
    scene.addTimerEvent(kMinuteTimer, 60000, -1);
    scene.addTimerEvent(kExpTimer, 600000, -1);
    return {};
  };
  palace.onTimerEvent[kOccupyStart] = [&layer](Scene& scene) -> HookResult {
    layer.server().syncFloatMessage("开始检测占领宗门");
    scene.addTimerEvent(kOccupyTick, 5000, -1);
    return {};
  };
  palace.onTimerEvent[kOccupyTick] = [&layer](Scene& scene) -> HookResult {
    occupation_check(layer, scene);
    return {};
  };
  palace.onTimerEvent[kExpTimer] = [&layer](Scene& scene) -> HookResult {
    pay_siege_exp(scene, [&](int32_t level) { return design::gdGame::getGirlExp(layer.server(), 2, level); });
    return {};
  };
  palace.onTimerEvent[kMinuteTimer] = [&layer](Scene& scene) -> HookResult {
    pay_siege_exp(scene, [&](int32_t level) {
      // Each minute pays ten times the hearth experience of the player's level, besides the
      // ten-minute payout; a level without a value uses the fallback, also times ten.
      return 10.0 * static_cast<double>(design::fire_exp(layer.env(), level).value_or(design::kFireExpFallback));
    });
    // The stay counter: from 20 minutes on each tick counts toward the daily target.
    const EventId target = eid(layer, "mrmrsc");
    // The dead are counted too, unlike in the payout above. The test comes before the increment:
    // after entry, ticks 1 to 20 raise the counter from 0 to 20, and tick 21 is the first to add
    // to the daily target.
    scene.forEachEntityP([&](Entity& p) {
      if (prop(p, EntityProp::gcz_insist_time) >= kStayTarget) layer.server().DailyAct().AddTargetCnt(p, target);
      else p.addProps(value_of(EntityProp::gcz_insist_time), 1);
    });
    return {};
  };
  palace.onEntityEnter = [](Scene&, Entity& e) -> HookResult {
    set_side(e, EntityProp::pk_Guild);
    // Every entry starts the stay counter again from 0, so minutes from an earlier visit are lost.
    e.setProps(value_of(EntityProp::gcz_insist_time), 0);
    return {};
  };
  palace.onEntityDie = [&layer](Scene&, Entity& e) -> HookResult {
    if (e.isP()) count_kill(layer, e);
    return {};
  };
  // Settlement reads the occupier from the world record, not from the scene, so it does not depend
  // on who is still inside.
  palace.onSceneClose = [&layer](Scene&) -> HookResult {
    settle_siege(layer);
    return {};
  };
}

// The secret passage and the city palace lead on by the siege state and the player's level: into
// `in_siege` during a siege (from level 35), else into `outside`, each at the portal's target
// cell; a map left open is the portal's own target map. A player below the siege level during a
// siege is set off the portal and refused, so that he is neither caught on the portal nor told
// that he passed.
HookResult lead_by_siege(ServerLayer& layer, Scene& scene, Entity& player, const Table& portal,
                         std::optional<std::string_view> in_siege, std::optional<std::string_view> outside) {
  // A broken portal record is refused before the level is looked at, during a siege or not.
  const std::optional<PortalTarget> t = portal_target(layer, portal);
  if (!t) return refuse_portal(layer, scene, player, Error::InvalidStaticData);
  const bool siege = siege_active(layer);
  if (siege && player.getLevel() < kSiegeLevel) return refuse_portal(layer, scene, player, Error::NotEnoughLevel);
  const std::optional<std::string_view> to = siege ? in_siege : outside;
  layer.server().gdScnMgr().enterScene(player, to ? map_named(layer, *to) : t->map, t->x, t->y);
  return Error::Success;
}

void register_siege_portals(ServerLayer& layer) {
  auto& maps = layer.hooks().gdMapExtension;
  // `scmd` keeps the portal's own map during a siege and leads to `tc` otherwise; `shg` leads to
  // `sc` during one and keeps the portal's map otherwise.
  maps.add(map_named(layer, "scmd")).onTeleport = [&layer](Scene& scene, Entity& player, const Table& portal) {
    return lead_by_siege(layer, scene, player, portal, std::nullopt, "tc");
  };
  maps.add(map_named(layer, "shg")).onTeleport = [&layer](Scene& scene, Entity& player, const Table& portal) {
    return lead_by_siege(layer, scene, player, portal, "sc", std::nullopt);
  };
}

}  // namespace

std::optional<PortalTarget> portal_target(ServerLayer& layer, const Table& portal) {
  PortalTarget t;
  // The null pointer stands for the map field, which is written to `t.map` instead. Both fields
  // are read as `MapId`, so a tag outside that type's range is refused like a bad map id, while an
  // absent field leaves 0.
  for (const auto& [field, out] : {std::pair<std::string_view, int64_t*>{"id", nullptr}, {"tag", &t.tag}}) {
    const Value v = portal.raw_get(field);
    if (v.is_nil()) continue;
    const std::optional<MapId> n = to_whole<MapId>(v);
    if (!n) {
      layer.server().log_error("portal " + std::string(field) + ": " +
                               whole_problem(v, whole_fault<MapId>(v), whole_min<MapId>(), whole_max<MapId>()));
      return std::nullopt;
    }
    if (out) *out = *n;
    else t.map = *n;
  }
  t.x = portal.raw_get("tgtx").number_or(0);
  t.y = portal.raw_get("tgty").number_or(0);
  return t;
}

Error refuse_portal(ServerLayer& layer, Scene& scene, Entity& player, Error refusal) {
  try {
    // Without a map record the player is not moved. A `DataError` is logged and ends here, so that
    // the caller still gets its refusal instead of an exception.
    if (const auto map = design::find_map(layer.env(), scene.getStaticID()))
      scene.flyEntity(player, static_cast<double>(map->defaultx()), static_cast<double>(map->defaulty()));
  } catch (const DataError& e) {
    layer.server().log_error(e.what());
  }
  return refusal;
}

std::vector<int64_t> siege_scene_monsters() {
  return {kWall, kTower, kChariotLow, kChariotHigh, kCityGuard, kPalaceCommander};
}

bool siege_active(ServerLayer& layer) { return layer.server().Event().isActive(eid(layer, "gcz")); }

void register_siege_scenes(ServerLayer& layer) {
  register_siege_city(layer);
  register_siege_palace(layer);
  register_siege_portals(layer);
  layer.hooks().scene_table.gcz_add_chariot = [](Scene& scene, Entity& player, int32_t level) -> HookResult {
    // Any level outside 1 to 4 gives 0 and adds no chariot.
    const int32_t chariot = level == 1 || level == 2 ? kChariotLow : level == 3 || level == 4 ? kChariotHigh : 0;
    if (chariot == 0) return {};
    Entity* m = scene.addM(chariot, kChariotCell.x, kChariotCell.y);
    if (!m) return {};
    set_side(*m, EntityProp::pk_Guild);
    m->setProps(value_of(EntityProp::attr_m_center_x), kChariotCentre.x);
    m->setProps(value_of(EntityProp::attr_m_center_y), kChariotCentre.y);
    m->setProps(value_of(EntityProp::attr_mode), value_of(EntityProp::emm_MarchingAggressive));
    // A player without a guild still gets a chariot; it then keeps the guild id it was created
    // with.
    if (Guild* g = player.getGuild(); g && g->getID() > 0)
      m->setProps(value_of(EntityProp::attr_guild_id), static_cast<double>(g->getID()));
    return {};
  };
}

}  // namespace rpg::server
