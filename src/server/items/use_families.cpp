// The consumable families in the order the item module registers them.
#include "server/items/use_families.h"

namespace rpg::server {

void register_use_families(ServerLayer& layer) {
  register_buff_items(layer);
  register_guild_items(layer);
  register_gift_packs(layer);
  register_plant_items(layer);
  register_box_items(layer);
  register_soul_stone_items(layer);
  register_lucky_bags(layer);
}

NamedData use_family_names() {
  NamedData out;
  buff_items(out);
  guild_items(out);
  gift_pack_items(out);
  plant_items(out);
  box_items(out);
  soul_stone_items(out);
  lucky_bag_items(out);
  return out;
}

}  // namespace rpg::server
