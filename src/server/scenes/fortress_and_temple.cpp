// Two guild activity maps. The wave fortress sends ten waves of monsters; 30 ordinary kills call
// the wave's boss, whose death starts the next wave; every kill pays experience to everybody
// inside, and the close settles the kill counters and the contribution with the owning guild.
// The honour temple pays experience and honour every 30 s and sends the dead back out.
#include <array>
#include <optional>
#include <string>

#include "core/whole.h"
#include "server/api/guild.h"
#include "server/api/server_host.h"
#include "server/api/services/scene_table.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/activity_maps.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/scene_frame.h"
#include "table/value.h"

namespace rpg::server {

namespace {

// ---- wave fortress

constexpr int32_t kWaves = 10;
// Monster and boss by wave 1 to 10.
constexpr std::array<int32_t, kWaves> lyt_monster = {1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108};
constexpr std::array<int32_t, kWaves> lyt_boss = {1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118};
// Monsters placed for a wave: 30, 35, ... 75.
constexpr int32_t wave_size(int32_t wave) { return 30 + (wave - 1) * 5; }
// Ordinary kills that call the wave's boss.
constexpr int32_t kKillsToBoss = 30;

// Guild contribution per player at the close, by the guild's open count 1 to 5: master, second
// master, any other post.
struct ContributionRow {
  double master, second, other;
};
constexpr std::array<ContributionRow, 5> lyt_bg = {{{10, 8, 5}, {13, 10, 7}, {17, 13, 9}, {24, 18, 12}, {37, 27, 20}}};

// The crowd rate of the kill experience: from `players` inside on, `rate` (the bands ascending).
struct CrowdBand {
  double players, rate;
};
constexpr CrowdBand kCrowdRates[] = {{0, 1}, {2, 1.1}, {5, 1.2}, {9, 1.3}, {12, 1.4}};

double crowd_rate(double players) {
  double rate = 1;
  for (const CrowdBand& b : kCrowdRates)
    if (players >= b.players) rate = b.rate;
  return rate;
}

constexpr std::string_view kBossText = "巨石壁垒统领已经出现，勇士们速速前去击杀! ";
constexpr std::string_view kClosingText = "巨石壁垒即将在5s内关闭! ";

PropId prop(SceneProp p) { return value_of(p); }

// A counter of the fortress read as a whole number from 0 to `max`; anything else reads 0.
int32_t in_range_or_0(double v, int32_t max) {
  const auto n = to_whole<int32_t>(v);
  return n && *n >= 0 && *n <= max ? *n : 0;
}

// The wave in `lyt_wave` when it is one of the ten waves.
std::optional<int32_t> current_wave(Scene& scene) {
  const auto w = to_whole<int32_t>(scene.getProps(prop(SceneProp::lyt_wave)));
  if (w && *w >= 1 && *w <= kWaves) return w;
  return std::nullopt;
}

// After the tenth boss: the closing text, and timer 1 closes the fortress 5 s later.
void announce_close(Scene& scene) {
  scene.syncFloatMessage(kClosingText);
  scene.addTimerEvent(1, 5000);
}

// The base experience of a kill: `exp` of the monster's record; without one, 0 and an error line.
double kill_base(ServerLayer& layer, const Entity& monster) {
  const int32_t sid = monster.getStaticID();
  const Value monsters = layer.env().get("gdMonsters");
  const Value* rec = monsters.is_table() ? monsters.as_table().find(static_cast<int64_t>(sid)) : nullptr;
  if (rec && rec->is_table())
    if (const std::optional<double> exp = field(rec->as_table(), "exp")) return *exp;
  layer.server().log_error("lyt kill reward: monster " + std::to_string(sid) +
                           " has no experience (exp) in gdMonsters; the kill pays 0");
  return 0;
}

// The killer's experience charm: 1 + his `attr_gene_loot_exp` / 100; 1 when the entity named by
// the monster's last attacker is no longer in the instance.
double charm_multiplier(Scene& scene, const Entity& monster) {
  const auto id = to_whole<EntityId>(monster.getProps(value_of(EntityProp::attr_last_attacker)));
  const Entity* killer = id && *id != 0 ? scene.getEntity(*id) : nullptr;
  if (!killer) return 1;
  return 1 + killer->getProps(value_of(EntityProp::attr_gene_loot_exp)) / 100;
}

// The close with the owning guild: its kill counters grow, and every player inside gains
// contribution by his post from the row of the guild's open count (no row: none).
void settle_with_guild(ServerLayer& layer, Scene& scene) {
  const auto gid = to_whole<GuildId>(scene.getProps(prop(SceneProp::ownerguildid)));
  Guild* guild = gid ? layer.server().getGuild(*gid) : nullptr;
  if (!guild) return;
  const PropId kills = value_of(GuildProp::lyt_kill_count), waves = value_of(GuildProp::lyt_kill_wave_count);
  guild->addProps(kills, scene.getProps(prop(SceneProp::lyt_monster_realkill)));
  guild->saveProps(kills);
  guild->syncProps(kills);
  guild->addProps(waves, scene.getProps(prop(SceneProp::lyt_wave)));
  guild->saveProps(waves);
  guild->syncProps(waves);
  const auto opened = to_whole<int32_t>(guild->getProps(value_of(GuildProp::lyt_open_count)));
  if (!opened || *opened < 1 || *opened > static_cast<int32_t>(lyt_bg.size())) return;
  const ContributionRow& row = lyt_bg[*opened - 1];
  const PropId contribution = value_of(EntityProp::attr_guild_contribution);
  const double master = value_of(GuildProp::post_master), second = value_of(GuildProp::post_second_master);
  scene.forEachEntityP([&](Entity& p) {
    const double post = p.getProps(value_of(EntityProp::attr_guild_post));
    p.addProps(contribution, post == master ? row.master : post == second ? row.second : row.other);
    p.saveProps(contribution);
    p.syncProps(contribution);
  });
}

void register_fortress(ServerLayer& layer) {
  MapHooks& lyt = layer.hooks().gdMapExtension.add(map_named(layer, "lyt"));
  lyt.onLoad = [&layer](Scene& scene) -> HookResult {
    lyt_next_wave(layer, scene);
    return {};
  };
  lyt.onTimerEvent[1] = [](Scene& scene) -> HookResult {
    scene.close();
    return {};
  };
  lyt.onEntityEnter = [](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) {
      set_side(e, EntityProp::pk_Faction, kPlayersSide);
      scene.addProps(prop(SceneProp::lyt_player_cnt), 1);
    } else if (e.isM()) {
      own_by_players(e);
    }
    return {};
  };
  lyt.onEntityLeave = [](Scene& scene, Entity& e) -> HookResult {
    if (e.isP()) scene.addProps(prop(SceneProp::lyt_player_cnt), -1);
    return {};
  };
  lyt.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    const std::optional<int32_t> wave = current_wave(scene);
    if (wave && e.getStaticID() == lyt_boss[*wave - 1]) {
      lyt_next_wave(layer, scene);
      return {};
    }
    // An ordinary kill (a boss of an earlier wave counts as one).
    const PropId kill = prop(SceneProp::lyt_monster_kill);
    const int32_t count = in_range_or_0(scene.getProps(kill), kKillsToBoss) + 1;
    scene.setProps(kill, count);
    if (count >= kKillsToBoss) {
      scene.setProps(kill, 0);
      lyt_refresh_boss(layer, scene);
    }
    scene.addProps(prop(SceneProp::lyt_monster_realkill), 1);
    return {};
  };
  lyt.onEntityReward = [&layer](Scene& scene, Entity& monster) -> bool {
    const double amount = kill_base(layer, monster) * crowd_rate(scene.getProps(prop(SceneProp::lyt_player_cnt))) *
                          charm_multiplier(scene, monster);
    // Paid as computed, fraction included, to everybody inside (dead ones too).
    payout(scene, false, [&](Entity& p) { p.addExp(amount, value_of(Opcode::lyt_monster_exp)); });
    return true;
  };
  lyt.onSceneClose = [&layer](Scene& scene) -> HookResult {
    settle_with_guild(layer, scene);
    return {};
  };
}

// ---- honour temple

constexpr int32_t kTempleMonster = 2014;

void register_temple(ServerLayer& layer) {
  // Nothing here closes a temple instance: its end is the host's (or its opener's) business.
  MapHooks& rysd = layer.hooks().gdMapExtension.add(map_named(layer, "rysd"));
  rysd.onLoad = [](Scene& scene) -> HookResult {
    scene.addTimerEvent(1, 30000, -1);
    scene.addTimerEvent(2, 5000);
    return {};
  };
  rysd.onTimerEvent[1] = [&layer](Scene& scene) -> HookResult {
    const EventId event = eid(layer, "rysd");
    payout(scene, false, [&](Entity& p) {
      grant_activity_exp(p, 50000, event);
      grant_activity_honor(p, 250, event);
    });
    return {};
  };
  rysd.onTimerEvent[2] = [](Scene& scene) -> HookResult {
    scene.addM(kTempleMonster, 50, 50);
    return {};
  };
  rysd.onEntityEnter = [](Scene&, Entity& e) -> HookResult {
    if (e.isP()) set_side(e, EntityProp::pk_Faction, kPlayersSide);
    else if (e.isM()) own_by_players(e);
    return {};
  };
  rysd.onEntityDie = [&layer](Scene&, Entity& e) -> HookResult {
    if (e.isP()) layer.server().scene_table().conveyBack(e);
    return {};
  };
}

}  // namespace

void lyt_next_wave(ServerLayer& layer, Scene& scene) {
  const PropId wave_prop = prop(SceneProp::lyt_wave);
  const int32_t wave = in_range_or_0(scene.getProps(wave_prop), kWaves) + 1;
  scene.setProps(wave_prop, wave);
  scene.setProps(prop(SceneProp::lyt_monster_kill), 0);
  if (wave > kWaves) {
    announce_close(scene);
    return;
  }
  lyt_refresh_monster(layer, scene);
}

void lyt_refresh_monster(ServerLayer& layer, Scene& scene) {
  const std::optional<int32_t> wave = current_wave(scene);
  if (!wave) return;
  const int32_t count = wave_size(*wave);
  scene.setProps(prop(SceneProp::max_monster), count);
  ServerHost& host = layer.server();
  for (int32_t i = 0; i < count; ++i) {
    const int64_t dx = draw_between(host, -12, 12);
    const int64_t dy = draw_between(host, -12, 12);
    scene.addM(lyt_monster[*wave - 1], static_cast<double>(30 + dx), static_cast<double>(30 + dy));
  }
}

void lyt_refresh_boss(ServerLayer&, Scene& scene) {
  if (scene.getProps(prop(SceneProp::lyt_wave)) > kWaves) {
    // A boss call after the tenth boss arms timer 1 again, so the close moves 5 s on (as the rule
    // stands).
    announce_close(scene);
    return;
  }
  const std::optional<int32_t> wave = current_wave(scene);
  if (!wave) return;
  // A boss that could not be placed is not announced; the wave then needs 30 more kills.
  if (scene.addM(lyt_boss[*wave - 1], 37, 27)) scene.syncFloatMessage(kBossText);
}

void register_fortress_and_temple(ServerLayer& layer) {
  register_fortress(layer);
  register_temple(layer);
}

}  // namespace rpg::server
