// Head-title genes. Each gene is one row of data: its attach adds the row's amounts and its detach
// the same amounts negated, so attach then detach leaves the player as before. Entity property
// rows change the player's own properties; the stat titles change combat codes (flat maximum
// defences 12 and 14, percent maximum HP and MP 30 and 31) and then have the host recompute and
// push the player's combined stats; a player without a combat system is left unchanged. The two
// timer genes change nothing while held and take their title away when they end. Every hook
// answers `Success`.
#include "server/titles/head_title_genes.h"

#include "defs/ids.h"

namespace rpg::server {

namespace {

struct PropGene {
  int32_t gene;
  EntityProp prop;
  double amount;
};

constexpr PropGene kPropGenes[] = {
    {50100, EntityProp::attr_gene_damage, 5},    {50101, EntityProp::attr_gene_damage, 5},
    {50102, EntityProp::attr_gene_damage, 5},    {50103, EntityProp::attr_gene_loot_exp, 1},
    {50109, EntityProp::attr_gene_money_cnt, 5}, {50110, EntityProp::attr_gene_money_cnt, 15},
    {50111, EntityProp::attr_gene_damage, 3},    {50112, EntityProp::attr_gene_damage, 2},
    {50113, EntityProp::attr_gene_damage, 1},
};

// Flat maximum physical and magic defence; maximum HP and MP in percent (n % is n × 100).
constexpr int32_t kDefenceCodes[] = {12, 14};
constexpr int32_t kPercentCodes[] = {30, 31};

struct StatGene {
  int32_t gene;
  double defence;  // flat, on each defence code
  double percent;  // percent, on each percent code
};

constexpr StatGene kStatGenes[] = {
    {50104, 200, 10}, {50105, 20, 5}, {50106, 20, 5}, {50107, 75, 12}, {50108, 75, 12},
};

struct TimerGene {
  int32_t gene;
  int32_t title;
};

constexpr TimerGene kTimerGenes[] = {{50200, 8}, {50201, 12}};

void apply_stats(Entity& player, const StatGene& g, double sign) {
  CombatSys* cs = player.getCombatSys();
  if (!cs) return;
  for (int32_t c : kDefenceCodes) cs->addProps(c, sign * g.defence);
  for (int32_t c : kPercentCodes) cs->addProps(c, sign * g.percent * 100);
  player.syncPlayerCombatCombo();
}

}  // namespace

void step_headtitle_extension_data(ServerLayer& layer) {
  auto& titles = layer.hooks().gdHeadTitleExtension;
  titles.clear();  // a new table on every load: entries of an earlier load are dropped

  for (const PropGene& g : kPropGenes) {
    HeadTitleHooks& e = titles.add(g.gene);
    const PropId prop = value_of(g.prop);
    e.onAttach = [prop, amount = g.amount](Entity& player) {
      player.addProps(prop, amount);
      return HookResult(Error::Success);
    };
    e.onDetach = [prop, amount = g.amount](Entity& player) {
      player.addProps(prop, -amount);
      return HookResult(Error::Success);
    };
  }
  for (const StatGene& g : kStatGenes) {
    HeadTitleHooks& e = titles.add(g.gene);
    e.onAttach = [&g](Entity& player) {
      apply_stats(player, g, 1);
      return HookResult(Error::Success);
    };
    e.onDetach = [&g](Entity& player) {
      apply_stats(player, g, -1);
      return HookResult(Error::Success);
    };
  }
  for (const TimerGene& g : kTimerGenes) {
    HeadTitleHooks& e = titles.add(g.gene);
    e.onAttach = [](Entity&) { return HookResult(Error::Success); };
    e.onDetach = [&layer, title = g.title](Entity& player) {
      layer.server().HeadTitle().entityRmvHeadTitle(player, title);
      return HookResult(Error::Success);
    };
  }
}

}  // namespace rpg::server
