// The stand-in's item entries: a player uses an item, puts a piece on or takes it off. Each is
// checked before any hook runs, and follows the item hooks' protocol from their answers (see
// sim/input.h for what each entry does with them).
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/whole.h"
#include "design/items/items.h"
#include "sim/input.h"
#include "sim/server_core.h"

namespace rpg::sim {

namespace {

// Equipment kinds (the `type` of a wearable record); the worn position of kind k is -k.
constexpr int64_t kWearableCate = 1;
constexpr int64_t kLastEquipKind = 15;

// What a wear passes as rid and count: nothing of the kind comes with it, and a piece is one unit.
constexpr double kWearRid = 0;
constexpr int64_t kWearCount = 1;

// The virtual currency items (experience, money, gold, coupons, honour): a use of n units is
// worth n units of the currency.
bool is_currency_item(server::ItemSid sid) { return sid == 1 || sid == 2 || sid == 3 || sid == 4 || sid == 6; }

}  // namespace

Error SimInput::client_use_item(SimEntity& player, server::ItemIid iid, double rid, int64_t count) {
  constexpr std::string_view kOp = "client_use_item";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  if (const std::optional<Error> dead = refuse_dead(player, kOp)) return *dead;
  SimItem* item = player.bag_item(iid);
  if (!item) return s_.core().report(&player, kOp, Error::InvalidItem);
  // The client's rid names a pet or an item: a whole number that an integer holds, 0 or more.
  if (count < 1 || count > item->count() || !to_whole<int64_t>(rid) || rid < 0)
    return s_.core().report(&player, kOp, Error::InvalidParam);
  // Every hook but the currency items' gives one unit's effect: only those take more at once.
  if (count > 1 && !is_currency_item(item->getSID())) return s_.core().report(&player, kOp, Error::InvalidParam);
  SimHookRunner::Scope scope(s_.runner());
  const server::ItemSid sid = item->getSID();
  if (!s_.runner().item_has(sid, &server::ItemHooks::onUse)) return s_.core().report(&player, kOp, Error::Item_CantDoIt);
  // Whether the entry removes what the use consumes itself, asked before the use as the
  // entry may change during it.
  const bool with_onUsed = s_.runner().item_has(sid, &server::ItemHooks::onUsed);
  // The server knows what a jade holds; a client's number is not taken for it.
  if (s_.runner().item_has(sid, &server::ItemHooks::onAddExp)) rid = item->getProps(value_of(ItemProp::Item_ExpStore));

  // An entry with an effect of its own: the genes held before the use, to see which it attaches.
  const bool with_effect = s_.runner().item_has(sid, &server::ItemHooks::onAttach);
  std::set<int32_t> genes_before;
  if (with_effect)
    for (const auto& [gene, state] : player.genes()) genes_before.insert(gene);

  const Error c =
      s_.runner().run_hook_value(Error::Script, &server::HookTables::gdItemExtension, sid, &server::ItemHooks::onUse, player,
                     rid, count);
  if (c == Error::bowlnoneedrmv) return Error::Success;
  if (c != Error::Success) return s_.core().report(&player, kOp, c);
  // A gene newly attached by the use carries the item's effect: its `onAttach` now, its
  // `onDetach` when the gene leaves. A refreshed gene attaches nothing new.
  if (with_effect) {
    for (const auto& [gene, state] : player.genes()) {
      if (genes_before.count(gene)) continue;
      player.tie_gene_to_item(gene, sid);
      s_.runner().run_hook(&server::HookTables::gdItemExtension, sid, &server::ItemHooks::onAttach, player);
      break;
    }
  }
  // The hook may have moved things: the instance is looked up again.
  SimItem* used = player.bag_item(iid);
  if (with_onUsed) {
    if (used) s_.runner().run_hook(&server::HookTables::gdItemExtension, used->getSID(), &server::ItemHooks::onUsed, player, *used);
    else s_.log_error("client_use_item: item instance " + std::to_string(iid) + " left the bag before onUsed");
  } else if (used) {
    player.rmvItemExactly(iid, std::min(count, used->count()));
  }
  return Error::Success;
}

Error SimInput::client_put_on(SimEntity& player, server::ItemIid iid) {
  constexpr std::string_view kOp = "client_put_on";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  if (const std::optional<Error> dead = refuse_dead(player, kOp)) return *dead;
  const SimItem* item = player.bag_item(iid);
  if (!item) return s_.core().report(&player, kOp, Error::InvalidItem);
  const server::ItemSid sid = item->getSID();
  const std::optional<design::ItemView> rec = s_.core().layer_env() ? design::find_item(*s_.core().layer_env(), sid) : std::nullopt;
  const int64_t kind = rec ? rec->type() : 0;
  if (!rec || rec->cate() != kWearableCate || kind < 1 || kind > kLastEquipKind)
    return s_.core().report(&player, kOp, Error::NotEquip);
  const auto position = static_cast<int32_t>(-kind);

  SimHookRunner::Scope scope(s_.runner());
  const Error check = s_.runner().run_hook_value(Error::Script, &server::HookTables::gdItemExtension, sid,
                                                   &server::ItemHooks::onPuton, player, kWearRid, kWearCount);
  if (check != Error::Success) return s_.core().report(&player, "onPuton", check);
  if (!player.bag_item(iid)) return s_.core().report(&player, kOp, Error::InvalidItem);  // gone during the check

  if (const SimItem* off = player.move_to_worn(iid, position)) {
    const server::ItemSid off_sid = off->getSID();
    const Error c = s_.runner().run_hook_value(Error::Success, &server::HookTables::gdItemExtension, off_sid,
                                                 &server::ItemHooks::onPutOff, player, kWearRid, kWearCount);
    s_.core().report(&player, "onPutOff", c);
    s_.runner().run_hook(&server::HookTables::gdItemExtension, off_sid, &server::ItemHooks::onDetach, player);
  }
  const Error c = s_.runner().run_hook_value(Error::Success, &server::HookTables::gdItemExtension, sid,
                                               &server::ItemHooks::onPutOn, player, kWearRid, kWearCount);
  s_.runner().run_hook(&server::HookTables::gdItemExtension, sid, &server::ItemHooks::onAttach, player);
  return s_.core().report(&player, "onPutOn", c);
}

Error SimInput::client_take_off(SimEntity& player, int32_t position) {
  constexpr std::string_view kOp = "client_take_off";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  if (const std::optional<Error> dead = refuse_dead(player, kOp)) return *dead;
  const server::ItemInstance* worn = position < 0 ? player.getItemByPosition(position) : nullptr;
  if (!worn) return s_.core().report(&player, kOp, Error::PlayerHasNotEquipThisItem);
  if (player.getBagEmptyCnt() < 1) return s_.core().report(&player, kOp, Error::Item_BagisFull);
  const server::ItemSid sid = worn->getSID();
  player.move_to_bag(position);

  SimHookRunner::Scope scope(s_.runner());
  const Error c = s_.runner().run_hook_value(Error::Success, &server::HookTables::gdItemExtension, sid,
                                               &server::ItemHooks::onPutOff, player, kWearRid, kWearCount);
  s_.runner().run_hook(&server::HookTables::gdItemExtension, sid, &server::ItemHooks::onDetach, player);
  return s_.core().report(&player, "onPutOff", c);
}

}  // namespace rpg::sim
