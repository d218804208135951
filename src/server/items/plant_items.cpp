// Small consumables with one effect each: seed bags and seeds, fruits, the luck potions (a gene
// on use, the luck bonus between attach and detach), tear gas in the royal city and the VIP cards.
#include <utility>
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// One unbound product drawn from the list; one free cell needed.
const std::vector<std::pair<ItemSid, std::vector<Pick>>>& drawn_products() {
  static const std::vector<std::pair<ItemSid, std::vector<Pick>>> kDrawn = {
      {30230, {39029, 30048, 30047}},
      {30231, {39029, 30048, 30049, 30047}},
      {30048, {40011, 10013, 10011, 10012, 40053}},
  };
  return kDrawn;
}

// Seed -> its one unbound product, granted with no cell test.
constexpr std::pair<ItemSid, ItemSid> kSeeds[] = {{30232, 39029}, {30233, 30048}, {30234, 30049}, {30235, 30047}};

struct GeneFruit {
  ItemSid id;
  std::vector<int32_t> genes;  // added in this order
};
const std::vector<GeneFruit>& gene_fruits() {
  static const std::vector<GeneFruit> kFruits = {
      {30046, {39043, 39047, 39051, 39055}},
      {30051, {40201, 40202, 40200, 40203}},
      {30047, {40204, 40205, 40206}},
  };
  return kFruits;
}

// Money of `erxiangfub(1000, 60000, 10)`; the hook answers nothing.
constexpr ItemSid kMoneyFruit = 30049;
constexpr int64_t kMoneyMin = 1000;
constexpr int64_t kMoneyMax = 60000;
constexpr int64_t kMoneyDraws = 10;

struct LuckPotion {
  ItemSid id;
  int32_t gene;
  double luck;
};
constexpr LuckPotion kLuckPotions[] = {{30020, 39059, 1}, {30026, 39060, 5}};

constexpr std::pair<ItemSid, int32_t> kTearGas[] = {{30220, 2020}, {30221, 2021}};

constexpr ItemSid kVipCards[] = {30039, 30040, 30041, 30044};

// Adds `luck` to the luck attribute of the player's combat system; a player without one keeps
// attach and detach symmetric by doing nothing in both.
void add_luck(ServerLayer& layer, Entity& e, double luck) {
  if (CombatSys* combat = e.getCombatSys()) combat->addProps(layer.server().constants().Combat.prop_Luck, luck);
}

}  // namespace

void register_plant_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const auto& product : drawn_products())
    items.add(product.first).onUse = [&layer, &list = product.second](Entity& e, double, int64_t) -> HookResult {
      return doAddItemByTable(layer.server(), e, list, 1, false);
    };
  for (const auto& [id, product] : kSeeds)
    // Kept as the rule states it: no cell test, and a full bag loses the product while the seed
    // is used up.
    items.add(id).onUse = [product = product](Entity& e, double, int64_t) -> HookResult {
      e.addItem(product, 1);
      return Error::Success;
    };
  for (const GeneFruit& f : gene_fruits())
    items.add(f.id).onUse = [&f](Entity& e, double, int64_t) -> HookResult {
      for (int32_t gene : f.genes) e.addGene(gene);
      return Error::Success;
    };
  items.add(kMoneyFruit).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    e.addMoney(static_cast<double>(erxiangfub(layer.server(), kMoneyMin, kMoneyMax, kMoneyDraws)));
    return HookResult();
  };
  for (const LuckPotion& p : kLuckPotions) {
    ItemHooks& entry = items.add(p.id);
    entry.onUse = [&p](Entity& e, double, int64_t) -> HookResult {
      e.addGene(p.gene);
      return Error::Success;
    };
    entry.onAttach = [&layer, &p](Entity& e) -> HookResult {
      add_luck(layer, e, p.luck);
      return HookResult();
    };
    entry.onDetach = [&layer, &p](Entity& e) -> HookResult {
      add_luck(layer, e, -p.luck);
      return HookResult();
    };
  }
  for (const auto& [id, skill] : kTearGas)
    items.add(id).onUse = [&layer, skill = skill](Entity& e, double, int64_t) -> HookResult {
      // A player in no scene passes the test.
      const Scene* scene = e.getScene();
      if (scene && scene->getStaticID() != layer.server().constants().EnumSceneID.WangCheng) return Error::InvalidScene;
      e.useItemSkill(skill, e.getID());
      return Error::Success;
    };
  for (ItemSid id : kVipCards)
    items.add(id).onUse = [](Entity&, double, int64_t) -> HookResult { return Error::Success; };
}

void plant_items(NamedData& out) {
  for (const auto& [id, list] : drawn_products()) {
    out.items.push_back(id);
    for (const Pick& p : list) out.items.push_back(std::get<ItemSid>(p));
  }
  for (const auto& [id, product] : kSeeds) {
    out.items.push_back(id);
    out.items.push_back(product);
  }
  for (const GeneFruit& f : gene_fruits()) {
    out.items.push_back(f.id);
    out.genes.insert(out.genes.end(), f.genes.begin(), f.genes.end());
  }
  out.items.push_back(kMoneyFruit);
  for (const LuckPotion& p : kLuckPotions) {
    out.items.push_back(p.id);
    out.genes.push_back(p.gene);
  }
  for (const auto& [id, skill] : kTearGas) out.items.push_back(id);
  out.items.insert(out.items.end(), std::begin(kVipCards), std::end(kVipCards));
}

}  // namespace rpg::server
