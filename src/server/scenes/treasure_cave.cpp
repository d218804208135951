// The treasure cave `tdbk` (ten waves of a growing boss over a generator of wave monsters, with a
// kill combo that gives attack buffs), the dragon city `syld` (the king's soul, the true king and
// the revived maiden) and the rare spawn of `jwsm`.
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "core/record.h"
#include "core/whole.h"
#include "design/loot/loot.h"
#include "design/skills/genes.h"
#include "server/api/server_host.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

constexpr int32_t kCaveBoss = 1017, kWaveMonster = 1016;
constexpr Cell kBossCell{42, 26}, kGeneratorCell{36, 32};
constexpr int32_t kGeneratorKind = 10;
constexpr double kLastWave = 10;

// The combo value reached and the buff gene it gives.
struct ComboBuff {
  double combo;
  int32_t gene;
};
constexpr std::array<ComboBuff, 12> tdbk_buff = {{{10, 39100},
                                                  {50, 39101},
                                                  {100, 39102},
                                                  {200, 39103},
                                                  {300, 39104},
                                                  {400, 39105},
                                                  {500, 39106},
                                                  {600, 39107},
                                                  {700, 39108},
                                                  {800, 39109},
                                                  {900, 39110},
                                                  {1000, 39111}}};

// The combo countdown in seconds, by the combo after the death was counted.
int64_t countdown_seconds(double combo) {
  if (combo < 200) return 45;
  if (combo < 500) return 30;
  if (combo < 800) return 15;
  return 10;
}

PropId sp(SceneProp p) { return value_of(p); }
PropId ep(EntityProp p) { return value_of(p); }

void set_and_push(Scene& scene, SceneProp p, double value) {
  scene.setProps(sp(p), value);
  scene.syncProps(sp(p));
}

// Multiplies a combat attribute by the factor; a product that is not finite is not stored.
void scale(CombatSys& c, int32_t code, double factor) {
  const double v = c.getProps(code) * factor;
  if (std::isfinite(v)) c.setProps(code, v);
}

// The wave boss's reward: the loot of the first wave's boss plus k. Without that loot the boss
// keeps the reward of its own record.
void set_wave_reward(ServerLayer& layer, Entity& boss, double k) {
  std::optional<int64_t> first;
  try {
    first = design::loot_id_by_name(layer.env(), design::kTreasuryFirstBoss);
  } catch (const DataError& e) {
    layer.server().log_error(e.what());
    return;
  }
  if (!first) {
    layer.server().log_error("tdbk: no loot id for " + std::string(design::kTreasuryFirstBoss));
    return;
  }
  boss.setProps(ep(EntityProp::attr_m_reward_id), static_cast<double>(*first) + k);
}

// One wave: the boss scaled by the wave, and the generator of wave monsters.
void tdbk_refresh(ServerLayer& layer, Scene& scene) {
  if (Entity* boss = scene.addM(kCaveBoss, kBossCell.x, kBossCell.y)) {
    const double k = scene.getProps(sp(SceneProp::tdbk_boss_idx)) - 1;
    if (CombatSys* c = boss->getCombatSys()) {
      const auto& cb = layer.server().constants().Combat;
      for (int32_t code : {cb.prop_PDEF_Min, cb.prop_PDEF_Max, cb.prop_MDEF_Min, cb.prop_MDEF_Max})
        scale(*c, code, std::pow(1.15, k));
      for (int32_t code : {cb.prop_PATK_Min, cb.prop_PATK_Max}) scale(*c, code, std::pow(1.2, k));
      scale(*c, cb.prop_HPMax, std::pow(1.25, k));
      c->setProps(cb.prop_HP, c->getProps(cb.prop_HPMax));
      boss->syncEntityMaxHpChange();
    }
    set_wave_reward(layer, *boss, k);
  }
  Entity* mg = scene.addMG(kGeneratorKind, kGeneratorCell.x, kGeneratorCell.y);
  if (!mg) {
    scene.setProps(sp(SceneProp::tdbk_mg_id), 0);
    layer.server().print({Value("failed to add mg in tdbk!!")});
    return;
  }
  const std::pair<EntityProp, double> settings[] = {
      {EntityProp::attr_mg_refresh_interval, 2000}, {EntityProp::attr_mg_refresh_range, 20},
      {EntityProp::attr_mg_refresh_type, 1},        {EntityProp::attr_mg_monster_type_cnt, 1},
      {EntityProp::attr_mg_refresh_sid_begin, kWaveMonster}, {EntityProp::attr_mg_refresh_count_begin, 20},
      {EntityProp::attr_mg_refresh_limit_begin, 20}};
  for (const auto& [prop, value] : settings) mg->setProps(ep(prop), value);
  scene.setProps(sp(SceneProp::tdbk_mg_id), static_cast<double>(mg->getID()));
}

// The gene's attack bonus shown in the panel: `data` x of its record, when it has a number there.
std::optional<double> buff_percent(ServerLayer& layer, int32_t gene) {
  const Table* rec = design::find_gene(layer.env(), gene);
  if (!rec) return std::nullopt;
  const Value* data = rec->find(Value("data"));
  if (!data || !data->is_table()) return std::nullopt;
  return field(data->as_table(), "x");
}

// A wave monster's death counted into the combo; a threshold reached exactly gives its buff.
void tdbk_refresh_kill_count(ServerLayer& layer, Scene& scene, Entity& monster) {
  const double combo = scene.getProps(sp(SceneProp::tdbk_kill_count)) + 1;
  for (const ComboBuff& b : tdbk_buff) {
    if (b.combo != combo) continue;
    if (Entity* owner = monster.getCombatOwner()) {
      owner->addGene(b.gene);
      owner->setProps(ep(EntityProp::attr_tdbk_gene), b.gene);
    }
    if (const auto pct = buff_percent(layer, b.gene)) set_and_push(scene, SceneProp::tdbk_buff_data, *pct);
  }
  set_and_push(scene, SceneProp::tdbk_kill_count, combo);
}

void register_treasure_cave(ServerLayer& layer) {
  MapHooks& cave = layer.hooks().gdMapExtension.add(map_named(layer, "tdbk"));
  cave.onLoad = [&layer](Scene& scene) -> HookResult {
    scene.setProps(sp(SceneProp::tdbk_boss_idx), 1);
    scene.addTimerEvent(1, 60000, 30);
    tdbk_refresh(layer, scene);
    return {};
  };
  cave.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    const int32_t sid = e.getStaticID();
    if (sid == kWaveMonster) tdbk_refresh_kill_count(layer, scene, e);
    if (sid == kCaveBoss) {
      if (Entity* mg = kept_entity(scene, sp(SceneProp::tdbk_mg_id))) scene.rmvEntity(mg->getID());
      scene.addTimerEvent(2, 60000);
    }
    // Every death restarts the combo's countdown.
    const int64_t seconds = countdown_seconds(scene.getProps(sp(SceneProp::tdbk_kill_count)));
    set_and_push(scene, SceneProp::tdbk_kill_count_down, static_cast<double>(seconds));
    scene.addTimerEvent(1, seconds * 1000);
    return {};
  };
  cave.onTimerEvent[1] = [](Scene& scene) -> HookResult {
    set_and_push(scene, SceneProp::tdbk_kill_count, 0);
    return {};
  };
  // The next wave; the tenth boss is the last. A wave whose boss could not be placed is never
  // advanced: only a boss death arms this timer.
  cave.onTimerEvent[2] = [&layer](Scene& scene) -> HookResult {
    const PropId idx = sp(SceneProp::tdbk_boss_idx);
    if (!(scene.getProps(idx) < kLastWave)) return {};
    scene.addProps(idx, 1);
    tdbk_refresh(layer, scene);
    scene.syncProps(idx);
    return {};
  };
  cave.onEntityEnter = [](Scene&, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    show_newcomer(e, {SceneProp::tdbk_kill_count, SceneProp::tdbk_boss_idx});
    return {};
  };
  cave.onEntityLeave = [](Scene&, Entity& e) -> HookResult {
    if (!e.isP()) return {};
    const double gene = e.getProps(ep(EntityProp::attr_tdbk_gene));
    if (gene > 0)
      if (const auto id = to_whole<int32_t>(gene)) e.rmvGene(*id);
    return {};
  };
}

constexpr int32_t kMaiden = 1023, kDragonKing = 1024, kKingSoul = 1058, kTrueKing = 1025, kRevivedMaiden = 1121;
constexpr int32_t kWickMonster = 1034, kRareWick = 1059;

// A chance drawn as a real in [0, 1): at most the chance succeeds.
bool chance(ServerLayer& layer, double p) { return layer.server().random_real() <= p; }

void register_dragon_city(ServerLayer& layer) {
  // The players' side comes from the sides rule; the city adds nothing on arrival.
  MapHooks& city = extend_sided_map(layer, "syld", nullptr);
  city.onEntityDie = [&layer](Scene& scene, Entity& e) -> HookResult {
    if (!e.isM()) return {};
    const Cell at = e.getPosition();
    switch (e.getStaticID()) {
      case kDragonKing:
        if (chance(layer, 0.08)) {
          scene.syncFloatMessage("发现水域龙王魂魄......");
          scene.addM(kKingSoul, at.x, at.y);
        }
        break;
      case kKingSoul:
        if (chance(layer, 0.04)) {
          scene.syncFloatMessage("沉睡几千年的真龙王慢慢苏醒过来了......");
          scene.addM(kTrueKing, at.x, at.y);
        }
        break;
      case kMaiden:
        // A second maiden within the 4 s moves the cell and restarts the timer.
        scene.setProps(sp(SceneProp::syld_longnv_posx), at.x);
        scene.setProps(sp(SceneProp::syld_longnv_posy), at.y);
        scene.addTimerEvent(1, 4000);
        break;
      default:
        break;
    }
    return {};
  };
  city.onTimerEvent[1] = [](Scene& scene) -> HookResult {
    Entity* m = scene.addM(kRevivedMaiden, scene.getProps(sp(SceneProp::syld_longnv_posx)),
                           scene.getProps(sp(SceneProp::syld_longnv_posy)));
    if (!m) return {};
    set_side(*m, EntityProp::pk_Faction, kPlayersSide);
    m->setProps(ep(EntityProp::attr_m_center_x), 99);
    m->setProps(ep(EntityProp::attr_m_center_y), 36);
    m->setProps(ep(EntityProp::attr_mode), value_of(EntityProp::emm_Marching));
    scene.syncFloatMessage("龙女复活了, 向龙王王宫方向逃去了!");
    return {};
  };

  layer.hooks().gdMapExtension.add(map_named(layer, "jwsm")).onEntityDie = [&layer](Scene& scene,
                                                                                   Entity& e) -> HookResult {
    if (!e.isM() || e.getStaticID() != kWickMonster || !chance(layer, 0.0151)) return {};
    scene.syncFloatMessage("发现灯芯沉香......");
    const Cell at = e.getPosition();
    scene.addM(kRareWick, at.x + 2, at.y + 2);
    return {};
  };
}

}  // namespace

void register_treasure_cave_and_dragon_city(ServerLayer& layer) {
  register_treasure_cave(layer);
  register_dragon_city(layer);
}

std::vector<int64_t> treasure_cave_monsters() {
  return {kCaveBoss, kWaveMonster, kMaiden, kDragonKing, kKingSoul, kTrueKing, kRevivedMaiden, kWickMonster, kRareWick};
}

std::vector<int64_t> treasure_cave_genes() {
  std::vector<int64_t> genes;
  for (const ComboBuff& b : tdbk_buff) genes.push_back(b.gene);
  return genes;
}

}  // namespace rpg::server
