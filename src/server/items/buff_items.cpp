// Items that act on the player at once: gene items (a state from the gene's record), the two
// bonfire charms, the instant potions under one shared cooldown, and the pet items. None grants
// into the bag, so none tests free cells.
#include <utility>

#include "core/whole.h"
#include "design/events/events.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// Item -> the gene it adds. Item and gene ids overlap without matching.
constexpr std::pair<ItemSid, int32_t> kGeneItems[] = {
    {39000, 39000}, {39001, 39001}, {39002, 39002}, {39003, 39003},
    {39015, 39004}, {39016, 39005}, {39017, 39006}, {39018, 39007},
    {39036, 39008},
    {39004, 39010}, {39005, 39011}, {39006, 39012}, {39007, 39013},
    {39019, 39014}, {39020, 39015}, {39021, 39016}, {39022, 39017},
    {39037, 39018},
    // experience charms
    {30000, 39020}, {30001, 39021}, {30002, 39022}, {30003, 39023},
    {30005, 39024}, {30054, 39025}, {30004, 39026}, {30055, 39027},
    {30158, 39028}, {30159, 39029}, {30160, 39030}, {30161, 39031},
    {30165, 39032}, {30162, 39033}, {30163, 39034}, {30164, 39035},
    {39030, 39040}, {39031, 39041}, {39032, 39042},
    {39033, 39044}, {39034, 39045}, {39035, 39046},
    {39023, 39048}, {39024, 39049}, {39038, 39050},
    {39025, 39052}, {39026, 39053}, {39027, 39054},
};

// The bonfire charms work only while the bonfire event (id 2) runs.
constexpr EventId kBonfire = 2;
constexpr std::pair<ItemSid, int32_t> kBonfireCharms[] = {{30052, 39037}, {30053, 39038}};

struct Potion {
  ItemSid id;
  double hp;
  double mp;
};
constexpr Potion kPotions[] = {
    {39008, 720, 960},     {39009, 1200, 1920},   {39040, 1200, 3840},   {39013, 960, 720},
    {39014, 1920, 1200},   {39041, 3840, 1200},   {39029, 7200, 11520},  {39042, 18600, 18600},
    {39043, 28600, 28600}, {39045, 7200, 11520},  {39046, 18600, 18600}, {39047, 28600, 28600},
};

// Pet items that give a pet (a `gdPets` id) with no name.
constexpr std::pair<ItemSid, int32_t> kPetItems[] = {{38000, 10000}, {38001, 10001}, {38003, 10003}};
// Frees the imprisoned pet that comes as rid.
constexpr ItemSid kReleasePet = 38002;

HookResult drink(ServerLayer& layer, Entity& e, const Potion& p) {
  Host& host = layer.server();
  if (!checkMedicineCD(host, e)) return Error::Item_MedicineCDLocked;
  CombatSys* combat = e.getCombatSys();
  if (!combat) return Error::InvalidEntity;
  combat->updateHP(p.hp);
  combat->updateMP(p.mp);
  // Kept on the server only: neither saved nor shown.
  e.setProps(value_of(EntityProp::attr_usemedicine_cd), static_cast<double>(host.unix_time()));
  return Error::Success;
}

}  // namespace

void register_buff_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const auto& [id, gene] : kGeneItems)
    items.add(id).onUse = [gene = gene](Entity& e, double, int64_t) -> HookResult {
      e.addGene(gene);
      return Error::Success;
    };
  for (const auto& [id, gene] : kBonfireCharms)
    items.add(id).onUse = [&layer, gene = gene](Entity& e, double, int64_t) -> HookResult {
      if (!design::find_event(layer.env(), kBonfire) || !layer.server().Event().isActive(kBonfire))
        return Error::InvalidEntity;
      e.addGene(gene);
      return Error::Success;
    };
  for (const Potion& p : kPotions)
    items.add(p.id).onUse = [&layer, &p](Entity& e, double, int64_t) { return drink(layer, e, p); };
  for (const auto& [id, pet] : kPetItems)
    items.add(id).onUse = [pet = pet](Entity& e, double, int64_t) -> HookResult { return e.addPet(pet, ""); };
  items.add(kReleasePet).onUse = [](Entity& e, double rid, int64_t) -> HookResult {
    // The stand-in's entry refuses a rid that is not a whole number; no pet has such an id.
    const std::optional<int32_t> pet = to_whole<int32_t>(rid);
    if (!pet) return Error::InvalidEntity;
    return e.releaseImprisonPet(*pet);
  };
}

void buff_items(NamedData& out) {
  for (const auto& [id, gene] : kGeneItems) {
    out.items.push_back(id);
    out.genes.push_back(gene);
  }
  for (const auto& [id, gene] : kBonfireCharms) {
    out.items.push_back(id);
    out.genes.push_back(gene);
  }
  for (const Potion& p : kPotions) out.items.push_back(p.id);
  for (const auto& [id, pet] : kPetItems) out.items.push_back(id);
  out.items.push_back(kReleasePet);
}

}  // namespace rpg::server
