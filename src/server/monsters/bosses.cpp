// Dungeon bosses: the dragon-shadow pool's temporary boss, the flame general, the puppet demon and
// the gene-immune monsters of their dungeons, and the twin bosses. The bosses' casts come from
// their monster timers, which the skills they cast arm on them.
#include <string>

#include "core/record.h"
#include "design/monsters/monsters.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/monsters/monster_rules.h"

namespace rpg::server {

namespace {

constexpr int32_t kPoolBoss = 285;
constexpr int32_t kFlameGeneral = 1124, kPuppetDemon = 1127;
constexpr int32_t kImmune[] = {1125, 1126, 1128, 1129, 1130};
constexpr int32_t kTwinBoss = 2200, kFusedBoss = 2201;

constexpr int32_t kMeteor = 5065, kRunningCleave = 5082, kPuppetQuake = 5080;
constexpr int32_t kPoisonGene = 201;
constexpr double kWaveGrowth = 0.013;
constexpr double kPoisonHealPercent = 15;

// The monster ignores genes that change its speed or its visibility.
void make_immune(Entity& monster) {
  monster.setProps(value_of(EntityProp::attr_speed_gene_imm), 1);
  monster.setProps(value_of(EntityProp::attr_visible_gene_imm), 1);
}

// The pool boss pays its record's experience grown by 1.3 % per wave, compounded and unrounded.
void reward_by_wave(ServerLayer& layer, Scene& scene, Entity& boss) {
  double exp = 0;
  try {
    const auto rec = design::MonsterRecord::find(layer.env(), boss.getStaticID());
    if (!rec) return;
    exp = rec->exp();
  } catch (const DataError& e) {
    layer.server().log_error(std::string("pool boss reward: ") + e.what());
    return;
  }
  const double waves = scene.getProps(value_of(SceneProp::lyt_wave));
  for (double w = 1; w <= waves; ++w) exp += exp * kWaveGrowth;
  boss.setProps(value_of(EntityProp::attr_m_reward_exp), exp);
}

HookResult nothing(Entity&) { return Error::Success; }

}  // namespace

void register_bosses(ServerLayer& layer) {
  auto& table = layer.hooks().gdMonsterExtension;

  MonsterHooks& pool = table.add(kPoolBoss);
  pool.onEntityReward = [&layer](Scene& scene, Entity& boss) -> HookResult {
    reward_by_wave(layer, scene, boss);
    return Error::Success;
  };
  pool.onUpdate = nothing;

  // The flame general: timer 1 drops a meteor and arms timer 2 (every second, three times),
  // which cleaves unless a meteor is queued next.
  MonsterHooks& general = table.add(kFlameGeneral);
  general.onLoad = [](Entity& m) -> HookResult {
    make_immune(m);
    m.addSkill(kMeteor);
    m.addSkill(kRunningCleave);
    return Error::Success;
  };
  general.onTimerEvent[1] = [](Entity& m) -> HookResult {
    m.castSkill(kMeteor);
    m.addTimerEvent(2, 1000, 3);
    return Error::Success;
  };
  general.onTimerEvent[2] = [](Entity& m) -> HookResult {
    if (m.getProps(value_of(EntityProp::attr_m_next_cast_skill)) != kMeteor) m.castSkill(kRunningCleave);
    return Error::Success;
  };

  MonsterHooks& puppet = table.add(kPuppetDemon);
  puppet.onLoad = [](Entity& m) -> HookResult {
    make_immune(m);
    m.addSkill(kPuppetQuake);
    return Error::Success;
  };
  puppet.onTimerEvent[1] = nothing;
  puppet.onTimerEvent[2] = [](Entity& m) -> HookResult {
    m.castSkill(kPuppetQuake);
    return Error::Success;
  };

  shared_entry(table, kImmune)->onLoad = [](Entity& m) -> HookResult {
    make_immune(m);
    return Error::Success;
  };

  // The twin boss throws off poison as soon as it is poisoned, healing 15 % of its maximum HP.
  MonsterHooks& twin = table.add(kTwinBoss);
  twin.onLoad = nothing;
  twin.onEvent = [&layer](Entity& m, int32_t event, int32_t group, double, double, double, double,
                          double) -> HookResult {
    const auto& ep = layer.server().constants().EventProp;
    if (event != ep.EID_Be_Poison || group != ep.GT_Combat) return Error::Success;
    m.rmvGene(kPoisonGene);
    if (CombatSys* cs = m.getCombatSys()) cs->updateHPPercent(kPoisonHealPercent);
    return Error::Success;
  };

  MonsterHooks& fused = table.add(kFusedBoss);
  fused.onLoad = nothing;
  fused.onEvent = [](Entity&, int32_t, int32_t, double, double, double, double, double) -> HookResult {
    return Error::Success;
  };
}

}  // namespace rpg::server
