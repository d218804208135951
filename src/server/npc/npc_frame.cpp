/*
 * Turns a player's properties, an event's record and the server's world data into `Error` codes
 * that NPC handlers can chain. The level guard goes through the event record down to a plain
 * comparison of rebirths and level, and the guild guard builds on the city-holder test. Payment
 * has two halves: `check_price` only reads a balance, while `pay_after` calls it, runs the
 * handler's action and then takes the amount. No state is kept here between calls.
 */
#include "server/npc/npc_frame.h"

#include <optional>
#include <string>

#include "core/record.h"

#include "design/events/events.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

namespace {
double prop(const Entity& e, EntityProp id) { return e.getProps(value_of(id)); }
}  // namespace

bool meetRequiredLvl(const Entity& player, int64_t lvl, int64_t reborn) {
  // The rebirth count compares as it is held: a fraction is not cut and no value is cast.
  const double r = prop(player, EntityProp::attr_reborn);
  // With `lvl` 60 and `reborn` 2, a player of 3 rebirths passes at level 1, one of 2 rebirths
  // needs level 60, and a held 2.5 already counts as above 2.
  if (r > static_cast<double>(reborn)) return true;
  return r == static_cast<double>(reborn) && player.getLevel() >= lvl;
}

bool meetRequiredLvlEID(ServerLayer& layer, const Entity& player, EventId event) {
  std::optional<design::EventRequirement> req;
  try {
    // This can fail in two ways, by throwing `DataError` or by returning an empty optional. Both
    // end in false, so a bad record closes the gate instead of throwing out into the page handler.
    req = design::event_requirement(layer.env(), event);
  } catch (const DataError& e) {
    // A record the gate cannot read (no whole `requirelvl`, a `reborn` that is no whole number,
    // a record that is no table) gates as no record does; the line names the event and the field.
    layer.server().log_error("###invalid event id: " + std::to_string(event) + ": " + e.what());
    return false;
  }
  if (!req) {
    layer.server().log_error("###invalid event id: " + std::to_string(event));
    return false;
  }
  return meetRequiredLvl(player, req->level, req->reborn);
}

bool isProtectGirl(const Entity& player) { return prop(player, EntityProp::attr_meinvhusong_monstergid) != 0; }

EventId eid(const ServerLayer& layer, std::string_view name) {
  return static_cast<EventId>(design::event_id(layer.env(), name));
}

Error guard_escort(const Entity& player) {
  return isProtectGirl(player) ? Error::Meinvhusong_is_begin : Error::Success;
}

Error guard_level(ServerLayer& layer, const Entity& player, EventId event) {
  // An unusable event record also comes out as `NotEnoughLevel`; only the server log tells it from
  // a player of too low a level.
  return meetRequiredLvlEID(layer, player, event) ? Error::Success : Error::NotEnoughLevel;
}

Error guard_active(ServerLayer& layer, EventId event) {
  return layer.server().Event().isActive(event) ? Error::Success : Error::EventInactive;
}

Error guard_entry_window(ServerLayer& layer, EventId event, int64_t seconds) {
  const double start = layer.server().Event().getEventDataX(event);
  // The comparison is strict: with `seconds` 300, entry at exactly 300 seconds after the start
  // still passes and at 301 it is refused.
  return static_cast<double>(layer.server().unix_time()) - start > static_cast<double>(seconds) ? Error::EntranceClosed
                                                                                                : Error::Success;
}

Error guard_bag(const Entity& player, int32_t cells) {
  return player.getBagEmptyCnt() < cells ? Error::Item_BagisFull : Error::Success;
}

bool is_holder_member(ServerLayer& layer, const Entity& player) {
  const double guild = prop(player, EntityProp::attr_guild_id);
  return guild > 0 && guild == layer.server().getWorldDataX(value_of(WorldProp::city_master_guild));
}

Error guard_guild_office(ServerLayer& layer, const Entity& player, bool second_too) {
  if (!(prop(player, EntityProp::attr_guild_id) > 0)) return Error::err_guild_noguild;
  if (!is_holder_member(layer, player)) return Error::err_guild_NotCityMasterGuild;
  const double post = prop(player, EntityProp::attr_guild_post);
  const bool master = post == value_of(GuildProp::post_master);
  const bool second = second_too && post == value_of(GuildProp::post_second_master);
  if (!master && !second) return Error::err_guild_NotMaster;
  // The properties can name a guild whose object is not there, so the pointer is tested last;
  // after `Success` the caller has seen it non-null.
  if (!player.getGuild()) return Error::err_guild_noguild;
  return Error::Success;
}

Error check_price(const Entity& player, const Price& price) {
  using K = Price::Kind;
  switch (price.kind) {
    case K::Gold: return player.getGold() >= price.amount ? Error::Success : Error::NotEnoughGold;
    case K::Money: return player.getMoney() >= price.amount ? Error::Success : Error::NotEnoughMoney;
    case K::Coupon: return player.getCoupon() >= price.amount ? Error::Success : Error::NotEnoughDiamond;
    case K::Honor: return player.getHonor() >= price.amount ? Error::Success : Error::NotEnoughHonor;
    case K::Item: return player.hasItem(price.item, price.amount) ? Error::Success : Error::NotEnoughItem;
  }
  return Error::Unknown;
}

Error pay_after(Entity& player, const Price& price, const std::function<Error()>& action) {
  if (Error c = check_price(player, price); c != Error::Success) return c;
  // The balance is not tested again after the action and nothing is rolled back here, so an action
  // must not spend the same currency and must leave no partial effects when it fails.
  const Error done = action();
  if (done != Error::Success) return done;
  const auto reason = static_cast<ReasonCode>(price.reason);
  const auto amount = static_cast<double>(price.amount);
  using K = Price::Kind;
  // Coupons are charged without the detail, and items without reason or detail, so those fields of
  // a `Price` have no effect for these kinds.
  switch (price.kind) {
    case K::Gold: player.useGold(Value(amount), reason, price.detail); break;
    case K::Money: player.useMoney(amount, reason, price.detail); break;
    case K::Coupon: player.useCoupon(Value(amount), reason); break;
    case K::Honor: player.useHonor(amount, reason, price.detail); break;
    case K::Item: player.rmvItem(price.item, price.amount); break;
  }
  return Error::Success;
}

HookResult not_built(Entity&) { return Error::NotImplemented; }

}  // namespace rpg::server
