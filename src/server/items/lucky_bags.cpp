// Lucky bags and the gold egg: one draw over the bag's tiers, the rare ones announced to the
// whole server with the player's name; and the money bag 30321, which draws nothing.
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "server/items/packs_and_bags.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// A prize of k gold is k units of the currency item 3, with the bag's binding.
constexpr ItemSid kGold = 3;
// These are the two values of a tier's `note_after`. They matter only on tiers with a note: a
// plain tier leaves the flag at its default and announces nothing.
constexpr bool kBefore = false;
constexpr bool kAfter = true;

// The announcement "玩家<name><text><item name>*1".
std::vector<NotePart> found(std::string_view t, ItemSid sid) {
  // A part holds a string view, not a copy, so `t` must point at text that lives as long as the
  // table; the literals passed below do. The "*1" is fixed text, so this form suits only tiers
  // that grant one unit.
  return {text("玩家"), player_name(), text(t), item_name(sid), text("*1")};
}

// A row reads id, cells, draws, bound, reason, tiers. Each tier starts with the last draw it
// covers, so these numbers must rise, and the final one must equal `draws` or the draws above it
// would give nothing. In 30320, draws 1 to 2 give 40004, 3 to 62 give 40011 (60 in 100), 63 to 80
// give 30311 and 81 to 100 give 30321. The counts and prize names inside the `named` texts are
// typed by hand, so changing such a tier means changing its text too.
const std::vector<TierBag>& bags() {
  // Stands for an absent reason, which reaches the grant as code 0.
  const auto none = std::nullopt;
  // Built on the first call and kept for the life of the program, because the registered hooks
  // hold references to its rows.
  static const std::vector<TierBag> kBags = {
      {30318, 1, 100, true, Opcode::op_summer, {{35, 30319}, {50, 30309}, {80, 40053}, {100, 30321}}},
      {30319, 1, 100, true, Opcode::op_summer, {{35, 30320}, {78, 30309}, {80, 40126}, {100, 30321}}},
      {30320, 1, 100, true, Opcode::op_summer,
       {{2, 40004, 1, found("通过开启雪人秘宝获得：", 40004), kAfter}, {62, 40011}, {80, 30311}, {100, 30321}}},
      {30328, 1, 1000, true, none,
       {{500, 40053}, {950, 30309}, {965, 30311}, {985, 40002}, {990, 40004}, {995, 40126}, {998, 40127},
        {1000, 80004}}},
      {30338, 1, 100, true, none,
       {{4, 80001, 1, named("通过国庆小福袋开出百鸟朝凤(1档)*1！"), kBefore},
        {39, 40053},
        {69, 40011},
        {99, 30309},
        {100, 30339, 1, named("通过国庆小福袋开出国庆至尊礼包*1！"), kBefore}}},
      {30339, 1, 100, true, none,
       {{90, 40011, 2},
        {91, 40015, 1, named("通过国庆至尊礼包开出战神晶魄*1！"), kBefore},
        {93, 40004, 1, named("通过国庆至尊礼包开出五级灵石*1！"), kBefore},
        {95, 80004, 1, named("通过国庆至尊礼包开出粉翼彩蝶(4档)*1！"), kBefore},
        {100, 30311, 1, named("通过国庆至尊礼包开出5级魂石袋*1！"), kBefore}}},
      {30340, 1, 100, true, none, {{95, 40053}, {100, 40053, 10, named("通过宠物小福袋开出宠物项圈*10！"), kBefore}}},
      {30341, 1, 100, true, none,
       {{90, 40053, 50}, {100, 40053, 100, named("通过宠物大福袋开出宠物项圈*100！"), kBefore}}},
      {30342, 1, 100, true, none, {{94, 40011}, {100, 40011, 10, named("通过灵魂石小福袋开出灵魂石*10！"), kBefore}}},
      {30343, 1, 100, true, none,
       {{99, 40011, 20}, {100, 40011, 40, named("通过灵魂石大福袋开出灵魂石*40！"), kBefore}}},
      {30344, 1, 100, true, none, {{99, 40053}, {100, 30211, 1, named("通过宠物福袋开出宠物金蚕王*1！"), kBefore}}},
      {30349, 1, 100, true, none, {{95, 40011}, {100, 40011, 2}}},
      {30353, 1, 100, true, none, {{85, 80001}, {100, 80001, 2}}},
      {30354, 1, 100, true, none, {{90, 80002}, {100, 80002, 2}}},
      {30355, 1, 100, true, none, {{90, 80004}, {100, 80004, 2}}},
      {30357, 1, 100, true, none,
       {{26, kGold, 10},
        {31, kGold, 20},
        {32, kGold, 88, named("通过元宝开开乐礼包开出88元宝!"), kAfter},
        {99, kGold, 1},
        {100, 30358, 1, named("通过元宝开开乐礼包开出元宝开开乐大礼包!"), kAfter}}},
      // Gold alone: no cell test.
      {30358, 0, 100, true, none,
       {{22, kGold, 100},
        {32, kGold, 200},
        {99, kGold, 10},
        {100, kGold, 500, named("通过元宝开开乐大礼包礼包开出500元宝!"), kAfter}}},
      {30364, 1, 1000, false, none,
       {{330, 30310},
        {930, 30311},
        {990, 30312, 1, named("通过魂石福袋开出6级魂石袋*1!"), kAfter},
        {999, 30313, 1, named("通过魂石福袋开出7级魂石袋*1!"), kAfter},
        {1000, 30314, 1, named("通过魂石福袋开出8级魂石袋*1!"), kAfter}}},
      {30380, 1, 100, true, none, {{9, 30350}, {10, 80004}, {40, 30310}, {80, 40011, 5}, {100, 30163}}},
      {30438, 1, 970, true, none,
       {{1, 40143, 1, found("通过开启金蛋箱获得：", 40143), kAfter},
        {90, 30166},
        {160, 30051},
        {230, 39043},
        {300, 40012},
        {370, 40042},
        {440, 30206},
        {530, 30060},
        {580, 40077},
        {650, 40011},
        {720, 40053},
        {810, 40016},
        {860, 40071},
        {940, 30094},
        {970, 40004, 1, found("通过开启金蛋获得：", 40004), kAfter}}},
  };
  return kBags;
}

// 30321: money with `op_summer`, no draw and no cell test.
constexpr ItemSid kMoneyBag = 30321;
// This bag is also the last prize of 30318, 30319 and 30320, won there on draws 81 to 100.
constexpr double kMoneyBagMoney = 20000;

}  // namespace

void register_lucky_bags(ServerLayer& layer) {
  register_tier_bags(layer, bags());
  layer.hooks().gdItemExtension.add(kMoneyBag).onUse = [](Entity& e, double, int64_t) -> HookResult {
    // The count passed to the hook is not read, so each call pays this amount once.
    e.addMoney(kMoneyBagMoney, value_of(Opcode::op_summer));
    return Error::Success;
  };
}

// Appends to `out.items` without removing repeats; a bag that is also a prize, such as 30319, is
// listed both ways.
void lucky_bag_items(NamedData& out) {
  tier_bag_items(bags(), out.items);
  // The tiers already list this id as a prize, but it is added as a registered entry too, so the
  // list does not depend on them.
  out.items.push_back(kMoneyBag);
}

}  // namespace rpg::server
