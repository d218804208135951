// The consumable item families: gene and potion items, guild items and packs, gift, loot and
// paid packs, plant items, boxes and title items, soul-stone bags and lucky bags. Each family
// registers its entries into `gdItemExtension` (called by the step of data/item_extension_data)
// and lists what its entries name, for the content check.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rpg::server {

class ServerLayer;

// What the entries of a family name in the design data: item ids (registered, granted or taken),
// gene ids added, head titles granted and loot names looked up.
struct NamedData {
  std::vector<int64_t> items;
  std::vector<int64_t> genes;
  std::vector<int64_t> titles;
  std::vector<std::string_view> loot_names;
};

// Gene items, bonfire charms, instant potions and pet items (buff_items.cpp).
void register_buff_items(ServerLayer& layer);
void buff_items(NamedData& out);

// The guild call and fund items, fixed, one-random and set packs (guild_items.cpp).
void register_guild_items(ServerLayer& layer);
void guild_items(NamedData& out);

// Gift packs, the buff draw, loot packs and paid packs (gift_packs.cpp).
void register_gift_packs(ServerLayer& layer);
void gift_pack_items(NamedData& out);

// Seed bags, seeds, fruits, luck potions, tear gas and VIP cards (plant_items.cpp).
void register_plant_items(ServerLayer& layer);
void plant_items(NamedData& out);

// Boxes, the mystery egg and its halves, the repair oil, the PK pill and the title items
// (box_items.cpp).
void register_box_items(ServerLayer& layer);
void box_items(NamedData& out);

// Soul-stone bags and the fixed packs beside them (soul_stone_items.cpp).
void register_soul_stone_items(ServerLayer& layer);
void soul_stone_items(NamedData& out);

// Lucky bags, the gold egg and the money bag 30321 (lucky_bags.cpp).
void register_lucky_bags(ServerLayer& layer);
void lucky_bag_items(NamedData& out);

// Every family above, in order.
void register_use_families(ServerLayer& layer);
NamedData use_family_names();

}  // namespace rpg::server
