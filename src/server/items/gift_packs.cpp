// Gift packs of fixed contents, the buff draw pack, the loot packs and the paid packs (voucher
// cards and consumption packs), which take gold or coupons before they grant.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "design/loot/loot.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/packs_and_bags.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

const std::vector<Pack>& gift_packs() {
  static const std::vector<Pack> kPacks = {
      {30262, 1, true, {}, {honor(20000), item(40053, 4)}},
      {30237, 2, true, {}, {item(30199), item(30005)}},
      {30238, 2, true, {}, {item(30054), item(30191)}},
      {30239, 2, true, {}, {item(30004), item(30192)}},
      {30240, 2, true, {}, {item(30055), item(30192, 2)}},
      {30241, 2, true, {}, {item(30055, 2), item(30005, 4)}},
      {30263, 3, false, {}, {item(40000, 10), item(40072, 5), item(40074, 3)}},
      {30264, 4, false, {}, {item(40007), item(10030), item(10031), item(40074, 6)}},
      {30265, 1, true, {}, {coupons(100), item(40012, 20)}},
      {30266, 1, true, {}, {coupons(200), item(40012, 3)}},
      {30267, 2, true, {}, {item(10035), item(10036)}},
      {30268, 3, true, {}, {item(40000, 10), item(40001, 10), item(40072)}},
  };
  return kPacks;
}

PackPrice gold(int64_t amount, Opcode reason) { return {PriceKind::Gold, amount, reason}; }
PackPrice coupon_price(int64_t amount) { return {PriceKind::Coupons, amount, std::nullopt}; }

// The price is tested before the cells; a career outside 1 to 3 counts as taoist.
const std::vector<Pack>& paid_packs() {
  static const std::vector<Pack> kPacks = {
      {30274, 4, true, {}, {item(30199), item(30060), item(30004), item(30206)}, 0,
       gold(68, Opcode::use_xinfu_jingyanx_dalibao)},
      {30270, 1, false, {}, {item(40000, 10)}, 0, gold(1, Opcode::use_lingshi_daijing_card)},
      {30272, 1, false, {}, {career_item(10039, 10040, 10041, 10041)}, 0, gold(1, Opcode::use_hunshi_daijin_card)},
      {30271, 1, false, {}, {item(40053, 99)}, 0, gold(1, Opcode::use_pet_daijin_card)},
      {30278, 1, true, {}, {career_item(10025, 10026, 10027, 10027, 3)}, 0, coupon_price(168)},
      {30279, 1, true, {}, {item(40053, 6)}, 0, coupon_price(88)},
  };
  return kPacks;
}

// The buff draw: honour, two unbound buffs and one bound buff chosen by a draw from 1 to 4.
constexpr ItemSid kBuffDraw = 30176;
constexpr int32_t kBuffDrawCells = 3;
constexpr double kBuffDrawHonor = 10000;
constexpr ItemSid kBuffDrawUnbound[] = {39015, 39019};
constexpr std::array<ItemSid, 4> kBuffDrawBound = {39038, 39027, 39030, 39033};

struct LootPack {
  ItemSid id;
  bool tests_cell;
  std::string_view loot;
};
constexpr LootPack kLootPacks[] = {
    {30275, true, "发财礼包1级"},
    // Kept as the rule states it: the two higher packs test no cell; what does not fit is the
    // loot service's.
    {30276, false, "发财礼包2级"},
    {30277, false, "发财礼包3级"},
};

HookResult buff_draw(ServerLayer& layer, Entity& e) {
  if (e.getBagEmptyCnt() < kBuffDrawCells) return Error::Item_BagisFull;
  const int64_t d = layer.server().random_int(static_cast<int64_t>(kBuffDrawBound.size()));
  e.addHonor(kBuffDrawHonor);
  for (ItemSid sid : kBuffDrawUnbound) e.addItem(sid, 1);
  e.addBindItem(kBuffDrawBound[static_cast<size_t>(d - 1)], 1);
  return Error::Success;
}

HookResult loot_pack(ServerLayer& layer, Entity& e, const LootPack& p) {
  if (p.tests_cell && e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const std::optional<int64_t> loot = design::loot_id_by_name(layer.env(), p.loot);
  if (!loot) return Error::Script;
  layer.server().Loot().callReward(e, static_cast<int32_t>(*loot), value_of(Opcode::LootItemBind));
  return Error::Success;
}

}  // namespace

void register_gift_packs(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  register_packs(layer, gift_packs());
  register_packs(layer, paid_packs());
  items.add(kBuffDraw).onUse = [&layer](Entity& e, double, int64_t) { return buff_draw(layer, e); };
  for (const LootPack& p : kLootPacks)
    items.add(p.id).onUse = [&layer, &p](Entity& e, double, int64_t) { return loot_pack(layer, e, p); };
}

void gift_pack_items(NamedData& out) {
  pack_items(gift_packs(), out.items);
  pack_items(paid_packs(), out.items);
  out.items.push_back(kBuffDraw);
  out.items.insert(out.items.end(), std::begin(kBuffDrawUnbound), std::end(kBuffDrawUnbound));
  out.items.insert(out.items.end(), kBuffDrawBound.begin(), kBuffDrawBound.end());
  for (const LootPack& p : kLootPacks) {
    out.items.push_back(p.id);
    out.loot_names.push_back(p.loot);
  }
}

}  // namespace rpg::server
