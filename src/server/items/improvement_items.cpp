// Items that work on what the player already has: combine items (N copies into one product),
// the player's and the pet's level-up items, the blessing oils on the worn weapon and the
// reborn spirits.
#include <optional>
#include <string>
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/item_rules.h"
#include "table/env.h"

namespace rpg::server {

namespace {

// A combine item: N copies held (the used one counts) make one unbound product. `draw` picks the
// product of 30109 by a draw from 1 to 100; `any` one of four with equal chance.
enum class Product { Fixed, AnyOfFour, SkillBookDraw };
struct Combine {
  ItemSid id;
  int64_t copies;
  Product kind;
  ItemSid product;
};
constexpr Combine kCombines[] = {
    {30217, 7, Product::AnyOfFour, 0}, {30288, 7, Product::Fixed, 82000}, {30289, 7, Product::Fixed, 82012},
    {30290, 7, Product::Fixed, 82024}, {30291, 7, Product::Fixed, 82036}, {30032, 25, Product::Fixed, 80000},
    {30109, 20, Product::SkillBookDraw, 0}, {30280, 3, Product::Fixed, 10007}, {30281, 3, Product::Fixed, 10008},
    {30282, 3, Product::Fixed, 10009}, {30283, 3, Product::Fixed, 10010}, {30284, 3, Product::Fixed, 10011},
    {30285, 3, Product::Fixed, 10012}, {30286, 3, Product::Fixed, 10013},
};
const Pick kAnyOfFour[] = {ItemSid{82000}, ItemSid{82012}, ItemSid{82024}, ItemSid{82036}};
// 30109: d <= bound gives the book, the first bound that holds wins.
struct BookDraw {
  int64_t up_to;
  ItemSid book;
};
constexpr BookDraw kBookDraws[] = {{10, 30103}, {40, 30102}, {70, 30111}, {100, 30126}};

constexpr ItemSid kLevelUp = 30059;
constexpr int64_t kCapWithoutRecord = 70;
constexpr ItemSid kPetLevelUp = 30211;

// Blessing oil: by current luck (0 or less, 1 .. 6, 7 or more) the draw bounds of a step up and
// a step down (0: never down).
constexpr ItemSid kBlessOil = 30018;
struct OilRow {
  int64_t up, down;
};
constexpr OilRow kOilRows[] = {{80, 0}, {30, 45}, {20, 32}, {12, 22}, {10, 18}, {8, 15}, {6, 12}, {5, 10}};
constexpr ItemSid kSuperOil = 30019;
constexpr double kSuperOilTop = 7;

struct Spirit {
  ItemSid id;
  double points;
};
constexpr Spirit kSpirits[] = {{30091, 1500}, {30094, 100}};

// A number field of a row of a design table keyed by a whole number, or nothing.
std::optional<double> row_number(const ServerLayer& layer, const char* table, int64_t key, const char* field) {
  TableRef t = layer.env().table(table);
  if (!t) return std::nullopt;
  const Value* row = t->find(key);
  if (!row) return std::nullopt;
  if (!field) return row->is_number() ? std::optional<double>(row->as_number()) : std::nullopt;
  if (!row->is_table()) return std::nullopt;
  const Value v = row->as_table().raw_get(field);
  return v.is_number() ? std::optional<double>(v.as_number()) : std::nullopt;
}

bool has_row(const ServerLayer& layer, const char* table, int64_t key) {
  TableRef t = layer.env().table(table);
  return t && t->find(key) != nullptr;
}

HookResult level_up(ServerLayer& layer, Entity& e) {
  Host& host = layer.server();
  const auto reborn = static_cast<int64_t>(e.getProps(value_of(EntityProp::attr_reborn)));
  const double cap = row_number(layer, "gdEvolutionCondition", reborn, "maxlvl").value_or(kCapWithoutRecord);
  const int64_t level = e.getLevel();
  if (static_cast<double>(level + 1) > cap) {
    host.log_error("failed to addlevel,have reached the top level");
    return Error::LevelMax;
  }
  const double held = e.getExp();
  const std::optional<double> end = row_number(layer, "gdlevelupexp", level, nullptr);
  if (!end) {
    host.log_error("failed to addlevel,error input level");
    return Error::Unknown;
  }
  const double span = *end - row_number(layer, "gdlevelupexp", level - 1, nullptr).value_or(0);
  host.log_info("tgtexp, curexp " + number_to_text(span) + " " + number_to_text(held));
  if (span < held) {
    host.log_error("failed to addlevel,error input level");
    return Error::Unknown;
  }
  e.addExp(span - held);
  return Error::Success;
}

HookResult pet_level_up(ServerLayer& layer, Entity& e) {
  const double pet_on = e.getProps(value_of(EntityProp::attr_pet_on));
  if (pet_on == 0) return Error::PetnotOn;
  Entity* pet = e.getSubEntity(static_cast<int32_t>(pet_on), pet_on);
  if (!pet || pet->getType() != value_of(EntityProp::ett_Pet)) return Error::InvalidEntity;
  const int64_t level = pet->getLevel();
  if (!has_row(layer, "gdPetGrow", level + 1)) return Error::PetLevelMax;
  const double missing = row_number(layer, "gdPetGrow", level, "exp").value_or(0) - pet->getExp();
  // A pet that already holds what its level needs gets nothing, as the player's item does.
  if (!(missing > 0)) return Error::Unknown;
  pet->addExp(missing);
  return Error::Success;
}

// Changes the worn weapon's luck to what `next` makes of it, between taking its values off the
// player and putting them on again, so the combined values never count both lucks.
template <class Next>
HookResult relucky(ServerLayer& layer, Entity& e, ItemInstance& weapon, Next next) {
  const PropId lucky = value_of(ItemProp::Item_Lucky);
  const double luck = weapon.getProps(lucky);
  layer.server().Item().onPutOff(e, weapon);
  weapon.setProps(lucky, next(luck));
  e.saveItemProps(weapon, lucky);
  e.syncItemProps(weapon, lucky);
  layer.server().Item().onPutOn(e, weapon);
  e.syncPlayerCombatCombo();
  return Error::Success;
}

ItemInstance* worn_weapon(Entity& e) {
  return e.getItemByPosition(value_of(ItemProp::ItemPosition_Equip_Weapon));
}

}  // namespace

void register_improvement_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const Combine& c : kCombines) {
    ItemHooks& entry = items.add(c.id);
    entry.onUse = [&layer, c](Entity& e, double, int64_t) -> HookResult {
      if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
      if (!e.hasItem(c.id, c.copies)) return Error::NotEnoughItem;
      switch (c.kind) {
        case Product::Fixed: e.addItem(c.product); break;
        case Product::AnyOfFour: doAddItemByTable(layer.server(), e, kAnyOfFour, 1, false); break;
        case Product::SkillBookDraw: {
          const int64_t d = layer.server().random_int(100);
          for (const BookDraw& b : kBookDraws)
            if (d <= b.up_to) {
              e.addItem(b.book);
              break;
            }
          break;
        }
      }
      return Error::Success;
    };
    // The N removed include the used copy: a combine uses up exactly N.
    entry.onUsed = [c](Entity& e, ItemInstance&) -> HookResult {
      e.rmvItem(c.id, c.copies);
      return Error::Success;
    };
  }
  items.add(kLevelUp).onUse = [&layer](Entity& e, double, int64_t) { return level_up(layer, e); };
  items.add(kPetLevelUp).onUse = [&layer](Entity& e, double, int64_t) { return pet_level_up(layer, e); };
  items.add(kBlessOil).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    ItemInstance* weapon = worn_weapon(e);
    if (!weapon) return Error::InvalidItem;
    return relucky(layer, e, *weapon, [&layer](double luck) {
      const size_t row = luck <= 0 ? 0 : luck >= 7 ? 7 : static_cast<size_t>(luck);
      const int64_t d = layer.server().random_int(100);
      double next = luck;
      if (d <= kOilRows[row].up) next = luck + 1;
      else if (d <= kOilRows[row].down) next = luck - 1;
      layer.server().log_info("lucky oil rand = " + std::to_string(d) + ", lucky = " + number_to_text(next));
      return next;
    });
  };
  items.add(kSuperOil).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    ItemInstance* weapon = worn_weapon(e);
    if (!weapon) return Error::InvalidItem;
    if (weapon->getProps(value_of(ItemProp::Item_Lucky)) >= kSuperOilTop) return Error::Item_CantLuckyUp;
    return relucky(layer, e, *weapon, [](double luck) { return luck + 1; });
  };
  for (const Spirit& s : kSpirits)
    items.add(s.id).onUse = [points = s.points](Entity& e, double, int64_t) -> HookResult {
      const PropId prop = value_of(EntityProp::attr_rebornrqeitem);
      e.addProps(prop, points);
      e.syncProps(prop);
      e.saveProps(prop);
      return Error::Success;
    };
}

void improvement_items(std::vector<int64_t>& out) {
  for (const Combine& c : kCombines) {
    out.push_back(c.id);
    if (c.product != 0) out.push_back(c.product);
  }
  for (const Pick& p : kAnyOfFour) out.push_back(std::get<ItemSid>(p));
  for (const BookDraw& b : kBookDraws) out.push_back(b.book);
  out.insert(out.end(), {kLevelUp, kPetLevelUp, kBlessOil, kSuperOil});
  for (const Spirit& s : kSpirits) out.push_back(s.id);
}

}  // namespace rpg::server
