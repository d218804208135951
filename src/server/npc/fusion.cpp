// Equipment fusion: the worn piece, further copies of it from the bag (or blood crystals for the
// top set) and 100000 money give the next piece of its line, which takes over the worn piece's
// item properties. The copy includes `Item_Bind`, so the fused piece keeps the worn binding.
// Nothing is taken unless the new piece was added; the player's combat stats are recomputed after
// every try of the add, also a failed one.
#include <cstdint>
#include <vector>

#include "design/items/items.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

constexpr int32_t kFirstWorn = -17;
constexpr int32_t kLastWorn = -1;
constexpr int32_t kBagCells = 80;
constexpr int64_t kFusionMoney = 100000;
constexpr ItemSid kBloodCrystal = 40136;
constexpr ItemSid kTargetStep = 10;  // a line's next piece is the source id plus 10

PropId ip(ItemProp p) { return value_of(p); }

// Item properties 1 to `Item_Max` of a piece (index 0 unused).
std::vector<double> copy_props(const ItemInstance& item) {
  std::vector<double> out(static_cast<size_t>(value_of(ItemProp::Item_Max)) + 1, 0);
  for (PropId id = 1; id <= value_of(ItemProp::Item_Max); ++id) out[static_cast<size_t>(id)] = item.getProps(id);
  return out;
}

// Removes the worn piece (its stats taken off first) and whatever else the fusion takes, then
// writes the copy's non-zero values onto the new piece, storing and pushing each.
template <class TakeRest>
void complete(ServerLayer& layer, Entity& player, ItemInstance& worn, const std::vector<double>& copy, TakeRest take_rest) {
  layer.server().Item().onPutOff(player, worn);
  player.rmvItemExactly(worn.getIID());
  take_rest();
  ItemInstance* made = player.getItemLastAdd();
  if (!made) return;
  for (PropId id = 1; id <= value_of(ItemProp::Item_Max); ++id) {
    const double v = copy[static_cast<size_t>(id)];
    if (v == 0) continue;
    made->setProps(id, v);
    player.saveItemProps(*made, id);
    player.syncItemProps(*made, id);
  }
}

Price fusion_price(ItemSid target) { return {Price::Kind::Money, kFusionMoney, 0, Opcode::Op_Item_Merge, target}; }

// The shared steps of the fusions with bag copies: the target's level, the worn piece, the bag
// copies; then the add and, on its `Success`, the removals and the copy.
Error merge_copies(ServerLayer& layer, Entity& player, ItemSid source, int64_t count, ItemSid target,
                   std::optional<std::pair<double, double>> reborn_lvls) {
  return pay_after(player, fusion_price(target), [&] {
    const std::optional<design::ItemView> rec = design::find_item(layer.env(), target);
    if (!rec) return Error::InvalidItem;
    if (player.getProps(value_of(EntityProp::attr_reborn)) < 1 && player.getLevel() < rec->req_level())
      return Error::NotEnoughLevel;
    ItemInstance* worn = sbrh_getEquipedItem(player, source);
    if (!worn) return Error::PlayerHasNotEquipThisItem;
    const bool held = reborn_lvls ? sbrh_hasPackItems(player, source, reborn_lvls->first, count - 1)
                                  : player.hasItem(source, count - 1);
    if (!held) return Error::NotEnoughItem;
    const Error added = player.addItem(target, 1);
    if (added == Error::Success) {
      std::vector<double> copy = copy_props(*worn);
      if (reborn_lvls) copy[static_cast<size_t>(ip(ItemProp::Item_RebornLvl))] = reborn_lvls->second;
      complete(layer, player, *worn, copy, [&] {
        if (reborn_lvls) sbrh_rmvPackItems(player, source, reborn_lvls->first, count - 1);
        else player.rmvItem(source, count - 1);
      });
    }
    player.syncPlayerCombatCombo();
    return added;
  });
}

}  // namespace

ItemInstance* sbrh_getEquipedItem(const Entity& player, ItemSid sid) {
  for (int32_t pos = kFirstWorn; pos <= kLastWorn; ++pos)
    if (ItemInstance* item = player.getItemByPosition(pos); item && item->getSID() == sid) return item;
  return nullptr;
}

namespace {

// The bag items of that id and item rebirth level, in cell order.
std::vector<ItemInstance*> pack_items(const Entity& player, ItemSid sid, double reborn_lvl) {
  std::vector<ItemInstance*> out;
  for (int32_t cell = 1; cell <= kBagCells; ++cell) {
    ItemInstance* item = player.getItemByPosition(cell);
    if (item && item->getSID() == sid && item->getProps(ip(ItemProp::Item_RebornLvl)) == reborn_lvl) out.push_back(item);
  }
  return out;
}

}  // namespace

bool sbrh_hasPackItems(const Entity& player, ItemSid sid, double reborn_lvl, int64_t count) {
  return static_cast<int64_t>(pack_items(player, sid, reborn_lvl).size()) >= count;
}

void sbrh_rmvPackItems(Entity& player, ItemSid sid, double reborn_lvl, int64_t count) {
  std::vector<ItemIid> ids;
  for (ItemInstance* item : pack_items(player, sid, reborn_lvl)) {
    if (static_cast<int64_t>(ids.size()) >= count) break;
    ids.push_back(item->getIID());
  }
  for (ItemIid iid : ids) player.rmvItemExactly(iid);
}

Error sbrh_merge(ServerLayer& layer, Entity& player, ItemSid source, int64_t count, ItemSid target) {
  return merge_copies(layer, player, source, count, target, std::nullopt);
}

// The worn piece's own rebirth level is not tested; the bag pieces must be at the bag level.
Error sbrh_merge_with_reborn(ServerLayer& layer, Entity& player, ItemSid source, int64_t count, double bag_reborn_lvl,
                             ItemSid target, double target_reborn_lvl) {
  return merge_copies(layer, player, source, count, target, std::pair{bag_reborn_lvl, target_reborn_lvl});
}

// Reads neither the target's record nor the player's level. A target rebirth level of 0 is not
// written, leaving the new piece's own level.
Error sbrh_merge_with_mat(ServerLayer& layer, Entity& player, std::span<const ItemSid> sources, double least_reborn_lvl,
                          ItemSid material, int64_t material_count, ItemSid target, double target_reborn_lvl) {
  return pay_after(player, fusion_price(target), [&] {
    if (player.getProps(value_of(EntityProp::attr_reborn)) < target_reborn_lvl) return Error::NotEnoughLevel;
    if (!player.hasItem(material, material_count)) return Error::NotEnoughItem;
    ItemInstance* worn = nullptr;
    for (ItemSid sid : sources)
      if ((worn = sbrh_getEquipedItem(player, sid))) break;
    if (!worn) return Error::PlayerHasNotEquipThisItem;
    if (worn->getProps(ip(ItemProp::Item_RebornLvl)) < least_reborn_lvl) return Error::PlayerHasNotEquipThisItem;
    const Error added = player.addItem(target, 1);
    if (added == Error::Success) {
      std::vector<double> copy = copy_props(*worn);
      copy[static_cast<size_t>(ip(ItemProp::Item_RebornLvl))] = target_reborn_lvl;
      complete(layer, player, *worn, copy, [&] { player.rmvItem(material, material_count); });
    }
    player.syncPlayerCombatCombo();
    return added;
  });
}

namespace {

// The career pages: 196, the career digit (1 warrior, 2 mage, 3 taoist) and the tier digit.
struct Piece {
  ItemSid source;
  int64_t count;  // the worn piece included
};
struct CareerPage {
  int32_t page;
  bool top_tier;  // fused with bag pieces of item rebirth level 5 into level 3
  Piece entries[5];
};
constexpr double kTierFourBagLevel = 5;
constexpr double kTierFourTargetLevel = 3;

constexpr CareerPage career_page(int32_t page, ItemSid first, bool top) {
  // Each tier lists its line as first, +1, +4, +3, +2, with counts 5, 3, 4, 4, 5 (2 for tier 4).
  if (top) return {page, true, {{first, 2}, {first + 1, 2}, {first + 4, 2}, {first + 3, 2}, {first + 2, 2}}};
  return {page, false, {{first, 5}, {first + 1, 3}, {first + 4, 4}, {first + 3, 4}, {first + 2, 5}}};
}
constexpr CareerPage kCareerPages[] = {
    career_page(19611, 60064, false), career_page(19612, 60074, false), career_page(19613, 60084, false),
    career_page(19614, 60094, true),  career_page(19621, 60124, false), career_page(19622, 60134, false),
    career_page(19623, 60144, false), career_page(19624, 60154, true),  career_page(19631, 60004, false),
    career_page(19632, 60014, false), career_page(19633, 60024, false), career_page(19634, 60034, true),
};

// The top set: page 19641 takes a piece of any career's line, pages 19642 to 19645 a piece of the
// second set at a least item rebirth level.
struct TopEntry {
  ItemSid lines[3];   // page 19641's sources, in the order they are looked for
  ItemSid second;     // the source of pages 19642 to 19645
  int64_t crystals[5];  // pages 19641 to 19645
  ItemSid target;
};
constexpr TopEntry kTopEntries[] = {
    {{60110, 60170, 60050}, 60337, {65, 13, 13, 13, 13}, 60276},
    {{60112, 60172, 60052}, 60339, {35, 7, 7, 7, 7}, 60277},
    {{60113, 60173, 60053}, 60340, {35, 7, 7, 7, 7}, 60278},
    {{60111, 60171, 60051}, 60338, {30, 6, 6, 6, 6}, 60279},
    {{60114, 60174, 60054}, 60341, {15, 3, 3, 3, 3}, 60282},
    {{60115, 60175, 60055}, 60342, {10, 2, 2, 2, 2}, 60283},
    {{60118, 60178, 60058}, 60345, {10, 2, 2, 2, 2}, 60280},
    {{60117, 60177, 60057}, 60344, {10, 2, 2, 2, 2}, 60281},
    // Entry 9 asks 2 crystals on page 19642 and 3 on the pages after it, as it is sold.
    {{60116, 60176, 60056}, 60343, {15, 2, 3, 3, 3}, 60284},
};
struct TopPage {
  int32_t page;
  double least_worn_level;
  double target_level;  // also the least rebirth count of the player
};
constexpr TopPage kTopPages[] = {{19641, 5, 3}, {19642, 2, 0}, {19643, 3, 1}, {19644, 4, 2}, {19645, 5, 3}};

}  // namespace

void register_fusion(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  for (const CareerPage& page : kCareerPages) {
    NPCHooks& hooks = pages.add(page.page);
    int32_t entry = 1;
    for (const Piece& piece : page.entries) {
      const bool top = page.top_tier;
      hooks.handlers[entry++] = [&layer, piece, top](Entity& p) -> HookResult {
        const ItemSid target = piece.source + kTargetStep;
        if (top)
          return sbrh_merge_with_reborn(layer, p, piece.source, piece.count, kTierFourBagLevel, target,
                                        kTierFourTargetLevel);
        return sbrh_merge(layer, p, piece.source, piece.count, target);
      };
    }
  }
  for (size_t i = 0; i < std::size(kTopPages); ++i) {
    const TopPage page = kTopPages[i];
    NPCHooks& hooks = pages.add(page.page);
    int32_t entry = 1;
    for (const TopEntry& row : kTopEntries) {
      const int64_t crystals = row.crystals[i];
      const TopEntry* r = &row;
      const bool lines = i == 0;
      hooks.handlers[entry++] = [&layer, r, page, crystals, lines](Entity& p) -> HookResult {
        const std::span<const ItemSid> sources = lines ? std::span<const ItemSid>(r->lines) : std::span<const ItemSid>(&r->second, 1);
        return sbrh_merge_with_mat(layer, p, sources, page.least_worn_level, kBloodCrystal, crystals, r->target,
                                   page.target_level);
      };
    }
  }
}

}  // namespace rpg::server
