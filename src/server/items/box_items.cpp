// Boxes and small one-effect items: the daily gift box, the activity gift box, the gold item, the
// repair oil, the mystery eggs and the two halves that make one, the PK pill and the title items.
#include <string_view>
#include <utility>

#include "design/loot/loot.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// The daily gift box: one unbound prize by a draw from 1 to 100 (tiers by their last draw); the
// first tier is one of two fireworks through the weighted helper.
constexpr ItemSid kDailyBox = 30027;
constexpr int64_t kDailyDraws = 100;
constexpr int64_t kDailyFireworkLast = 10;
constexpr Weighted kDailyFireworks[] = {{30144, 1}, {30145, 1}};
constexpr std::pair<int64_t, ItemSid> kDailyTiers[] = {
    {25, 40046}, {40, 40060}, {55, 30000}, {70, 30052}, {85, 40045},
    {90, 40052}, {95, 40050}, {96, 40116}, {100, 30017},
};

constexpr ItemSid kActivityBox = 30175;
constexpr std::string_view kActivityLoot = "活跃礼包的数据";

constexpr ItemSid kGoldItem = 30299;
constexpr double kGoldItemGold = 5;

constexpr ItemSid kRepairOil = 30017;
constexpr ItemSid kEggs[] = {30042, 30302};

// Either half with the other and one 39008 becomes one unbound egg 30302.
constexpr ItemSid kFirstHalf = 30300;
constexpr ItemSid kSecondHalf = 30301;
constexpr ItemSid kHalvesBinder = 39008;
constexpr ItemSid kWholeEgg = 30302;

constexpr ItemSid kPkPill = 30293;
constexpr double kPkPillDrop = 50;

struct TitleItem {
  ItemSid id;
  int32_t gender;  // 0: any
  int32_t title;
};
constexpr TitleItem kTitleItems[] = {{30294, 0, 12}, {30295, 1, 13}, {30296, 1, 14}, {30297, 2, 13}, {30298, 2, 14}};

HookResult daily_box(ServerLayer& layer, Entity& e) {
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const int64_t n = layer.server().random_int(kDailyDraws);
  if (n <= kDailyFireworkLast) {
    doAddItemByWeight(layer.server(), e, kDailyFireworks, 1, false);
    return Error::Success;
  }
  for (const auto& [last, sid] : kDailyTiers) {
    if (n > last) continue;
    e.addItem(sid, 1);
    break;
  }
  return Error::Success;
}

HookResult activity_box(ServerLayer& layer, Entity& e) {
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const std::optional<int64_t> loot = design::loot_id_by_name(layer.env(), kActivityLoot);
  if (!loot) return Error::Script;
  layer.server().Loot().callReward(e, static_cast<int32_t>(*loot), value_of(Opcode::Op_UseItem));
  return Error::Success;
}

HookResult join_halves(Entity& e, ItemSid used) {
  if (!e.hasItem(kFirstHalf, 1) || !e.hasItem(kSecondHalf, 1) || !e.hasItem(kHalvesBinder, 1))
    return Error::NotEnoughItem;
  // The egg's cell is tested before anything is taken, so a full bag keeps the ingredients.
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  e.rmvItem(used == kFirstHalf ? kSecondHalf : kFirstHalf, 1);
  e.rmvItem(kHalvesBinder, 1);
  e.addItem(kWholeEgg, 1);
  return Error::Success;
}

HookResult pk_pill(Entity& e) {
  const PropId pk = value_of(EntityProp::attr_pkvalue);
  const double p = e.getProps(pk);
  if (p < kPkPillDrop) return Error::NeedUseIt;
  e.setProps(pk, p - kPkPillDrop);
  e.syncProps(pk);
  e.saveProps(pk);
  return Error::Success;
}

HookResult title_item(ServerLayer& layer, Entity& e, const TitleItem& t) {
  if (t.gender != 0 && e.getGender() != t.gender) return Error::Item_NoMatchGender;
  const Error code = layer.server().HeadTitle().entityGetHeadTitle(e, t.title);
  // The owned titles are pushed and kept whatever the grant answered.
  layer.server().HeadTitle().syncAndSaveHas(e);
  return code;
}

}  // namespace

void register_box_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  items.add(kDailyBox).onUse = [&layer](Entity& e, double, int64_t) { return daily_box(layer, e); };
  items.add(kActivityBox).onUse = [&layer](Entity& e, double, int64_t) { return activity_box(layer, e); };
  items.add(kGoldItem).onUse = [](Entity& e, double, int64_t) -> HookResult {
    e.addGold(kGoldItemGold);
    return Error::Success;
  };
  items.add(kRepairOil).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    return layer.server().Item().RepairAllItem(e);
  };
  for (ItemSid id : kEggs)
    items.add(id).onUse = [&layer](Entity& e, double rid, int64_t count) -> HookResult {
      return addRandomReward(layer, e, rid, count);
    };
  for (ItemSid id : {kFirstHalf, kSecondHalf})
    items.add(id).onUse = [id](Entity& e, double, int64_t) { return join_halves(e, id); };
  items.add(kPkPill).onUse = [](Entity& e, double, int64_t) { return pk_pill(e); };
  for (const TitleItem& t : kTitleItems)
    items.add(t.id).onUse = [&layer, &t](Entity& e, double, int64_t) { return title_item(layer, e, t); };
}

void box_items(NamedData& out) {
  out.items.push_back(kDailyBox);
  for (const Weighted& w : kDailyFireworks) out.items.push_back(w.sid);
  for (const auto& [last, sid] : kDailyTiers) out.items.push_back(sid);
  out.items.push_back(kActivityBox);
  out.loot_names.push_back(kActivityLoot);
  out.items.push_back(kGoldItem);
  out.items.push_back(kRepairOil);
  out.items.insert(out.items.end(), std::begin(kEggs), std::end(kEggs));
  out.items.insert(out.items.end(), {kFirstHalf, kSecondHalf, kHalvesBinder, kWholeEgg});
  out.items.push_back(kPkPill);
  for (const TitleItem& t : kTitleItems) {
    out.items.push_back(t.id);
    out.titles.push_back(t.title);
  }
}

}  // namespace rpg::server
