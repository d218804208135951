// The item families' registrations, called in order by the step of data/item_extension_data
// (item_rules.cpp). Each adds its entries to `gdItemExtension` and lists the ids it names.
#pragma once

#include <cstdint>
#include <vector>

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

}  // namespace rpg::server
