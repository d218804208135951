// The item families' registrations, called in order by the step of data/item_extension_data
// (item_rules.cpp). Each adds its entries to `gdItemExtension` and lists the ids it names.
#pragma once

#include <cstdint>
#include <vector>

#include "server/api/fwd.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// The newbie chain's packs and the fireworks (newbie_chain.cpp).
void register_newbie_chain(ServerLayer& layer);
void register_fireworks(ServerLayer& layer);
// Ids those entries are registered under or grant.
void newbie_chain_items(std::vector<int64_t>& out);

// The currency items and the amount items (currency_items.cpp).
void register_currency_items(ServerLayer& layer);
void currency_items(std::vector<int64_t>& out);

// The skill books, the skill equipment and the talismans (skill_items.cpp).
void register_skill_items(ServerLayer& layer);
void skill_items(std::vector<int64_t>& out);
// The `skillid` of the item's `gdItems` record; 0, with an error line, when the record or its
// skill id is missing.
int32_t getItemskillid(ServerLayer& layer, ItemSid item);

// The teleport scrolls, the scroll bundles and the instance pills (travel_items.cpp).
void register_travel_items(ServerLayer& layer);
void travel_items(std::vector<int64_t>& out);
// The siege test: false only for a member of a guild applied for the siege that does not hold
// the city, standing in the city palace.
bool gcz_check_convey(ServerLayer& layer, Entity& entity);
// Whether travel by scroll is allowed: `Meinvhusong_is_begin` while escorting, `Scene_Not_Allow`
// on a map whose record has a `type` other than 1, else `Success`.
Error conveycheck(ServerLayer& layer, Entity& entity);

// The combine, level-up, blessing oil and reborn spirit items (improvement_items.cpp).
void register_improvement_items(ServerLayer& layer);
void improvement_items(std::vector<int64_t>& out);

// The exp jades (exp_jades.cpp).
void register_exp_jades(ServerLayer& layer);
void exp_jades(std::vector<int64_t>& out);
// Stores exp x rate on top of the jade's `Item_ExpStore` up to the capacity; answers the part
// of exp that did not fit (0 when all did).
double expjadeaddexp(ItemInstance& item, double exp, double rate, double capacity);
// A paid release of `exp` in gold / in coupons: `TooManyTimes` after five of the kind counted
// in X of `eid`; price base / 2^n with `Op_Item_UseExpJade`; on payment the experience, then
// the count raised and kept. Answers the payment's code.
Error expjadeuse(Entity& entity, double exp, EventId eid, double base_price);
Error expjadeuseCoupon(Entity& entity, double exp, EventId eid, double base_price);

// The gold bowls, the guaranteed-prize chests and the wish box (prize_items.cpp).
void register_prize_items(ServerLayer& layer);
void prize_items(std::vector<int64_t>& out);

// The city-master outfits (city_master_outfits.cpp).
void register_city_master_outfits(ServerLayer& layer);
void city_master_outfits(std::vector<int64_t>& out);
// The wear check of an outfit for that gender: `Item_NoMatchGender`, `Not_Match_CityMaster` or
// `Success`.
Error checkCityMaster(ServerLayer& layer, Entity& entity, double rid, int64_t count, int32_t gender);

}  // namespace rpg::server
