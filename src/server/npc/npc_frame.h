// The shared checks of the NPC handlers and the helpers that keep a handler in its common order:
// escort, level gate, event state, entry window, limits, bag room, price, payment, effect,
// persistence, answer. Every guard answers `Success` when it passes and its refusal otherwise,
// and changes nothing either way, so a handler chains them and stops at the first refusal.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "defs/ids.h"
#include "server/api/entity.h"
#include "server/api/hook_result.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// The player's rebirth count against `reborn`: above it qualifies at any level, equal to it from
// level `lvl` on, below it never.
bool meetRequiredLvl(const Entity& player, int64_t lvl, int64_t reborn = 0);
// `meetRequiredLvl` with `requirelvl` and `reborn` of the event's `gdEventData` record (an absent
// `reborn` counts as 0). No record: logs "###invalid event id: " with the id and answers false; a
// record whose `requirelvl` is absent or no whole number (or whose `reborn` is present and no
// whole number) is refused the same way, the line naming the event and the field.
bool meetRequiredLvlEID(ServerLayer& layer, const Entity& player, EventId eid);
// True while the player escorts (`attr_meinvhusong_monstergid` not 0).
bool isProtectGirl(const Entity& player);

// An event id by its `EID` name (a name the content must hold).
EventId eid(const ServerLayer& layer, std::string_view name);

// --- guards, in the order a handler applies them
Error guard_escort(const Entity& player);                                   // Meinvhusong_is_begin
Error guard_level(ServerLayer& layer, const Entity& player, EventId event);  // NotEnoughLevel
Error guard_active(ServerLayer& layer, EventId event);                      // EventInactive
// Seconds since the start time kept in X of the event's global event data; beyond `seconds`:
// EntranceClosed.
Error guard_entry_window(ServerLayer& layer, EventId event, int64_t seconds);
Error guard_bag(const Entity& player, int32_t cells);  // Item_BagisFull

// The guild offices: a guild (`attr_guild_id` above 0), holding the main city (X of
// `city_master_guild`), the post (master, or second master where `second_too`), the guild object.
Error guard_guild_office(ServerLayer& layer, const Entity& player, bool second_too);
// True when the player belongs to the guild holding the city: his guild id (`attr_guild_id`) is
// above 0 and equals X of `city_master_guild`, so a player without a guild never matches, also
// while no guild holds the city. The holder-only portals and offices test this.
bool is_holder_member(ServerLayer& layer, const Entity& player);

// A price of a service: an amount of one currency or of a token item, with the service's reason
// code and detail.
struct Price {
  enum class Kind { Gold, Money, Coupon, Honor, Item };
  Kind kind = Kind::Gold;
  int64_t amount = 0;
  ItemSid item = 0;  // the token item of Kind::Item
  Opcode reason{};   // 0 when the service names none
  int64_t detail = 0;
};
// The balance against the price (equal passes): NotEnoughGold, NotEnoughMoney, NotEnoughDiamond
// (coupons), NotEnoughHonor or NotEnoughItem, else `Success`.
Error check_price(const Entity& player, const Price& price);
// Tests the price, runs the paid action, and charges only once the action answered `Success`;
// answers the refusal or the action's code.
Error pay_after(Entity& player, const Price& price, const std::function<Error()>& action);

// The handler of a shown entry that is not built: `NotImplemented`, nothing changed.
HookResult not_built(Entity& player);

}  // namespace rpg::server
