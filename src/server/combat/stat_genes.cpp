// The genes whose behaviour is a change of stats while held, the poison-cloud ticks and the
// demon-subduing dungeon's potion and state genes. Every stat gene is one row of data; one attach
// applies its deltas and one detach applies them negated, so attach then detach leaves the
// holder exactly as before.
#include <initializer_list>
#include <vector>

#include "defs/ids.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

// Percent codes (`prop_End` + c) of the combat stats, and n percent as a delta.
constexpr int32_t kHpMaxPct = 30;
constexpr int32_t kAttackMaxPct[] = {35, 37, 39};
constexpr int32_t kDefenceMaxPct[] = {41, 43};
constexpr double pct(double n) { return n * 100; }

struct Delta {
  bool entity_prop;  // an entity property (else a combat code)
  int32_t id;
  double amount;
};

struct StatGene {
  int32_t gene;
  std::vector<Delta> deltas;
  double cloud = 0;  // fraction of the cloud tick, 0 for none
};

Delta code(int32_t c, double amount) { return {false, c, amount}; }
Delta entity(EntityProp p, double amount) { return {true, value_of(p), amount}; }
std::vector<Delta> attack(double n) {
  std::vector<Delta> out;
  for (int32_t c : kAttackMaxPct) out.push_back(code(c, pct(n)));
  return out;
}
std::vector<Delta> defence(double n) {
  std::vector<Delta> out;
  for (int32_t c : kDefenceMaxPct) out.push_back(code(c, pct(n)));
  return out;
}
std::vector<Delta> join(std::initializer_list<std::vector<Delta>> parts) {
  std::vector<Delta> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Delta interval(double ms) { return entity(EntityProp::attr_interval_attack, ms); }
Delta taken(double points) { return entity(EntityProp::attr_gene_be_damage, points); }

const std::vector<StatGene>& stat_genes() {
  static const std::vector<StatGene> genes = {
      {10103, {code(43, pct(10))}},
      {10104, {code(41, pct(10))}},
      {20004, {}, 0.02},
      {20005, {}, 0.025},
      {20006, {}, 0.04},
      {20007, {interval(700)}, 0.03},
      {20008, defence(10)},
      {20009, defence(15)},
      {20010, join({defence(10), {taken(-5)}})},
      {20011, join({defence(15), {taken(-10)}})},
      {20017, join({defence(13), {code(kHpMaxPct, pct(8))}})},
      {20018, join({defence(15), {code(kHpMaxPct, pct(10))}})},
      {20019, join({defence(17), {code(kHpMaxPct, pct(12))}})},
      {20020, join({defence(10), attack(10), {code(kHpMaxPct, pct(10))}})},
      {20021, {interval(-500)}},
      {20022, join({attack(5), {interval(-700)}})},
      {20023, attack(10)},
      {20024, attack(15)},
      {20025, join({attack(10), {taken(20)}})},
      {20026, join({attack(15), {taken(35)}})},
      {20028, {interval(700)}},
      {20029, {interval(1000)}},
      {20030, {interval(500)}},
      {20031, {interval(1500)}},
      {20032, {interval(500), code(43, pct(-9))}},
      {20034, attack(-35)},
      {20035, attack(-10)},
      {20036, attack(10)},
      {20037, attack(-10)},
      {20040, {entity(EntityProp::attr_gene_be_magic_damage, -20)}},
  };
  return genes;
}

void apply(Entity& holder, const std::vector<Delta>& deltas, double sign) {
  CombatSys* cs = holder.getCombatSys();
  for (const Delta& d : deltas) {
    if (d.entity_prop) holder.addProps(d.id, sign * d.amount);
    else if (cs) cs->addProps(d.id, sign * d.amount);
  }
}

// The dungeon's maps and its scene property.
constexpr MapId kPoisonMap = 1011, kAttackMap = 1015, kDefenceMap = 1016;
constexpr int32_t kImmune = 60000, kAttackPotion = 60001, kDefencePotion = 60002, kPoisoned = 60003;
constexpr int32_t kDungeonState = 50900;
constexpr ItemSid kPotions[] = {39050, 39051, 39052};

// The holder's scene on that map, or nothing (no scene or another map: untouched).
void clear_potion_mark(Entity& holder, MapId map) {
  Scene* s = holder.getScene();
  if (s && s->getStaticID() == map) s->setProps(value_of(SceneProp::xmfb_already_potion), 0);
}

std::vector<Delta> codes(int32_t from, int32_t to, double n) {
  std::vector<Delta> out;
  for (int32_t c = from; c <= to; ++c) out.push_back(code(c, pct(n)));
  return out;
}

}  // namespace

void register_stat_genes(ServerLayer& layer) {
  auto& genes = layer.hooks().gdGeneExtension;
  for (const StatGene& g : stat_genes()) {
    GeneHooks& e = genes.add(g.gene);
    const std::vector<Delta>* deltas = &g.deltas;
    e.onAttach = [deltas](Entity& holder) {
      apply(holder, *deltas, 1);
      return HookResult();
    };
    e.onDetach = [deltas](Entity& holder) {
      apply(holder, *deltas, -1);
      return HookResult();
    };
    if (g.cloud != 0) {
      const double fraction = g.cloud;
      // looked up at each tick: a reload of the skill module gives the new tick
      e.onUpdate = [&layer, fraction](Entity& holder) {
        (void)call(layer.hooks().gdSkillExtension.posioncloud, holder, fraction);
        return HookResult();
      };
    }
  }

  constexpr PropId buff = value_of(EntityProp::attr_xmfb_buff);
  GeneHooks& immune = genes.add(kImmune);
  immune.onAttach = [](Entity& holder) {
    if (holder.getProps(buff) == 2) holder.rmvGene(kPoisoned);
    holder.setProps(buff, 1);
    return HookResult(Error::Success);
  };
  immune.onDetach = [](Entity& holder) {
    clear_potion_mark(holder, kPoisonMap);
    holder.setProps(buff, 0);
    return HookResult(Error::Success);
  };

  static const std::vector<Delta> attack_potion = codes(34, 39, 35);
  static const std::vector<Delta> defence_potion = codes(40, 43, 25);
  GeneHooks& ap = genes.add(kAttackPotion);
  ap.onAttach = [](Entity& holder) {
    apply(holder, attack_potion, 1);
    return HookResult(Error::Success);
  };
  ap.onDetach = [](Entity& holder) {
    apply(holder, attack_potion, -1);
    clear_potion_mark(holder, kAttackMap);
    return HookResult(Error::Success);
  };
  GeneHooks& dp = genes.add(kDefencePotion);
  dp.onAttach = [](Entity& holder) {
    apply(holder, defence_potion, 1);
    return HookResult(Error::Success);
  };
  dp.onDetach = [](Entity& holder) {
    apply(holder, defence_potion, -1);
    clear_potion_mark(holder, kDefenceMap);
    return HookResult(Error::Success);
  };

  GeneHooks& poisoned = genes.add(kPoisoned);
  poisoned.onAttach = [](Entity&) { return HookResult(Error::Success); };
  poisoned.onDetach = [](Entity& holder) {
    holder.setProps(buff, 0);
    return HookResult(Error::Success);
  };

  GeneHooks& state = genes.add(kDungeonState);
  state.onAttach = [](Entity&) { return HookResult(Error::Success); };
  state.onDetach = [](Entity& holder) {
    for (ItemSid sid : kPotions) holder.rmvItemAllBySid(sid);
    return HookResult(Error::Success);
  };
}

}  // namespace rpg::server
