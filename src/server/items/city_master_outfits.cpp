// The city-master outfits: a set for a male and a set for a female city master, each worn only
// by the player the last siege named city master.
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"

namespace rpg::server {

namespace {

// Each set: its ids and the gender of its wearer (1 male, 2 female).
struct OutfitSet {
  ItemSid first, last;
  int32_t gender;
};
constexpr OutfitSet kSets[] = {{81178, 81187, 1}, {81189, 81198, 2}};

}  // namespace

// The wear check: the gender first, then the city master kept in X of `city_master_player`.
// A cleared record (0) names nobody, so it never matches.
Error checkCityMaster(ServerLayer& layer, Entity& entity, double /*rid*/, int64_t /*count*/, int32_t gender) {
  if (entity.getGender() != gender) return Error::Item_NoMatchGender;
  const double master = layer.server().getWorldDataX(value_of(WorldProp::city_master_player));
  if (master > 0 && master == static_cast<double>(entity.getGlobalID())) return Error::Success;
  return Error::Not_Match_CityMaster;
}

void register_city_master_outfits(ServerLayer& layer) {
  for (const OutfitSet& set : kSets)
    for (ItemSid id = set.first; id <= set.last; ++id)
      layer.hooks().gdItemExtension.add(id).onPuton = [&layer, g = set.gender](Entity& e, double rid,
                                                                                int64_t count) -> HookResult {
        return checkCityMaster(layer, e, rid, count, g);
      };
}

void city_master_outfits(std::vector<int64_t>& out) {
  for (const OutfitSet& set : kSets)
    for (ItemSid id = set.first; id <= set.last; ++id) out.push_back(id);
}

}  // namespace rpg::server
