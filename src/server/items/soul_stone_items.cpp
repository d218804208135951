// Soul-stone bags (fifteen levels, in two steps: the use tests a cell, the used bag draws its
// stone and removes itself) and the fixed packs beside them, some behind a level gate.
#include <array>
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/items/packs_and_bags.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// The bag of level L (1 to 15) draws from the stones s = 10007 + 7 (L - 1) to s + 3 and the
// group s + 4 to s + 6.
constexpr std::array<ItemSid, 15> kSoulBags = {30307, 30308, 30309, 30310, 30311, 30312, 30313, 30314,
                                               30315, 30316, 30317, 30345, 30346, 30347, 30348};
constexpr ItemSid kFirstStone = 10007;
// Seven consecutive ids per level, so the ranges never overlap: level 1 starts at 10007, level 2
// at 10014, and level 15 covers 10105 to 10111.
constexpr ItemSid kStonesPerLevel = 7;

// Five entries, not seven: the last three stones sit in one nested list and share a single entry.
// For s = 10007 the entries are 10007, 10008, 10009, 10010 and the group {10011, 10012, 10013}.
std::vector<Pick> stones(ItemSid s) { return {s, s + 1, s + 2, s + 3, std::vector<ItemSid>{s + 4, s + 5, s + 6}}; }

// Built on the first call and kept for the life of the process. Registration and the content check
// both read this one table, so a pack added here reaches both.
const std::vector<Pack>& fixed_packs() {
  static const std::vector<Pack> kPacks = {
      {30322, 1, true, Opcode::op_summer, {item(30318, 6), item(30319, 1)}},
      {30323, 1, true, Opcode::op_summer, {item(30319, 5), item(30320, 1)}},
      {30325, 4, true, Opcode::KV_gift, {item(40125), item(80001), item(10021, 3)}},
      {30326, 4, true, Opcode::KV_gift, {item(40126), item(83022), item(40000, 8)}},
      {30327, 3, true, Opcode::KV_gift, {item(40127), item(40011, 4)}},
      {30329, 1, true, {}, {item(30328, 8)}},
      {30330, 2, true, {}, {item(30328, 12), item(30306, 2)}},
      {30331, 11, true, {}, {item(30051, 3), item(39043, 68), item(39018), item(39022)}},
      {30332, 4, true, {}, {item(30046, 3), item(39043, 9), item(39017), item(39021)}},
      {30333, 1, true, {}, {item(30162)}},
      {30334, 1, true, {}, {item(30163)}},
      {30335, 2, true, {}, {item(40053, 150), item(30271)}},
      {30336, 2, true, {}, {item(40127), item(40011, 3)}},
      {30360, 10, false, {}, {item(82000, 10)}, 30},
      {30361, 10, false, {}, {item(82036, 10)}, 30},
      {30362, 10, false, {}, {item(82012, 10)}, 30},
      {30363, 10, false, {}, {item(82024, 10)}, 30},
      {30378, 1, true, {}, {gender_item(81151, 81153)}},
  };
  return kPacks;
}

// 30359: one unbound piece of eight by career and gender, from level 60 or after a rebirth.
constexpr ItemSid kRebirthPack = 30359;
constexpr int32_t kRebirthPackLevel = 60;
using Pieces = std::array<ItemSid, 8>;
// Indexed by career - 1, then gender - 1. The two rows of a career differ only in their third
// piece, such as 60112 against 60113.
constexpr std::array<std::array<Pieces, 2>, 3> kRebirthPieces = {{
    {{{60110, 60111, 60112, 60114, 60115, 60116, 60117, 60118}, {60110, 60111, 60113, 60114, 60115, 60116, 60117, 60118}}},
    {{{60170, 60171, 60172, 60174, 60175, 60176, 60177, 60178}, {60170, 60171, 60173, 60174, 60175, 60176, 60177, 60178}}},
    {{{60050, 60051, 60052, 60054, 60055, 60056, 60057, 60058}, {60050, 60051, 60053, 60054, 60055, 60056, 60057, 60058}}},
}};

HookResult rebirth_pack(ServerLayer& layer, Entity& e) {
  // Either condition is enough: level 59 with one rebirth passes, and so does level 60 with none.
  if (e.getLevel() < kRebirthPackLevel && e.getProps(value_of(EntityProp::attr_reborn)) < 1) return Error::NotEnoughLevel;
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const int32_t career = e.getStaticID();
  const int32_t gender = e.getGender();
  // Must stay ahead of the table lookup, which has no bounds check of its own: career 0 would turn
  // into a huge unsigned index.
  if (career < 1 || career > 3 || gender < 1 || gender > 2) return Error::Unknown;
  const Pieces& list = kRebirthPieces[static_cast<size_t>(career - 1)][static_cast<size_t>(gender - 1)];
  // The draw runs from 1 to 8, hence the n - 1 below.
  const int64_t n = layer.server().random_int(static_cast<int64_t>(list.size()));
  e.addItem(list[static_cast<size_t>(n - 1)], 1);
  return Error::Success;
}

}  // namespace

void register_soul_stone_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (size_t level = 0; level < kSoulBags.size(); ++level) {
    ItemHooks& entry = items.add(kSoulBags[level]);
    // Grants nothing itself; the stone comes from `onUsed` below.
    entry.onUse = [](Entity& e, double, int64_t) -> HookResult {
      return e.getBagEmptyCnt() < 1 ? Error::Item_BagisFull : Error::Success;
    };
    // `level` counts from 0 here, so index 1 (bag 30308) gives 10014. The lambda copies the result
    // because the loop variable is gone when a bag is used.
    const ItemSid first = kFirstStone + kStonesPerLevel * static_cast<ItemSid>(level);
    entry.onUsed = [&layer, first](Entity& e, ItemInstance& bag) -> HookResult {
      // The stone inherits the bag's binding. Both this flag and the instance id are read before
      // the grant and the removal, so `bag` is not touched once the inventory changes.
      const bool bound = bag.getProps(value_of(ItemProp::Item_Bind)) > 0;
      const ItemIid iid = bag.getIID();
      const std::vector<Pick> list = stones(first);
      doAddItemByTable(layer.server(), e, list, 1, bound);
      // Removal comes after the grant, so the bag still occupies its cell while the stone is
      // added; that is why `onUse` asks for a free one.
      e.rmvItemExactly(iid, 1);
      return Error::Success;
    };
  }
  register_packs(layer, fixed_packs());
  items.add(kRebirthPack).onUse = [&layer](Entity& e, double, int64_t) { return rebirth_pack(layer, e); };
}

// Must follow the same id formula as the registration, or the content check would test other
// stones than the bags draw.
void soul_stone_items(NamedData& out) {
  for (size_t level = 0; level < kSoulBags.size(); ++level) {
    out.items.push_back(kSoulBags[level]);
    const ItemSid first = kFirstStone + kStonesPerLevel * static_cast<ItemSid>(level);
    for (ItemSid s = first; s < first + kStonesPerLevel; ++s) out.items.push_back(s);
  }
  pack_items(fixed_packs(), out.items);
  out.items.push_back(kRebirthPack);
  // Pieces shared by both genders are pushed twice, so the list holds duplicates.
  for (const auto& by_gender : kRebirthPieces)
    for (const Pieces& list : by_gender) out.items.insert(out.items.end(), list.begin(), list.end());
}

}  // namespace rpg::server
