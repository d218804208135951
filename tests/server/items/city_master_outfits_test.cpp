// The city-master outfits' wear check.
#include <gtest/gtest.h>

#include "server/items/item_families.h"
#include "server/items/item_family_fixture.h"

namespace rpg::server {
namespace {

using CityMasterOutfits = ItemFamilies;

TEST_F(CityMasterOutfits, OnlyTheCityMasterOfTheSetsGenderWears) {
  struct Case {
    const char* what;
    int32_t gender;
    bool master;
    double record;  // X of the city-master player record; -1: the player's own id
    ItemSid outfit;
    Error told;
  };
  const Case cases[] = {
      {"male master, male set", 1, true, -1, 81178, Error::Success},
      {"female master, female set", 2, true, -1, 81198, Error::Success},
      {"female master, male set: gender first", 2, true, -1, 81178, Error::Item_NoMatchGender},
      {"male non-master, female set", 1, false, 99, 81190, Error::Item_NoMatchGender},
      {"male non-master, male set", 1, false, 99, 81180, Error::Not_Match_CityMaster},
      {"record cleared", 1, false, 0, 81187, Error::Not_Match_CityMaster},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = player({.gender = c.gender});
    server.setWorldDataX(value_of(WorldProp::city_master_player),
                         c.record < 0 ? static_cast<double>(p.getGlobalID()) : c.record);
    EXPECT_EQ(put_on(p, c.outfit), c.told) << c.what;
    EXPECT_EQ(p.getItemByPosition(-12) != nullptr, c.told == Error::Success) << c.what;
  }
  // A record of 0 never matches, even a player whose id would read 0.
  sim::SimEntity& nobody = player({.global_id = 0});
  server.setWorldDataX(value_of(WorldProp::city_master_player), 0);
  EXPECT_EQ(checkCityMaster(layer, nobody, 0, 1, 1), Error::Not_Match_CityMaster);
  // A former master is refused once another is named.
  sim::SimEntity& former = player();
  server.setWorldDataX(value_of(WorldProp::city_master_player), static_cast<double>(former.getGlobalID()));
  ASSERT_EQ(put_on(former, 81179), Error::Success);
  server.setWorldDataX(value_of(WorldProp::city_master_player), 12345);
  EXPECT_EQ(put_on(former, 81181), Error::Not_Match_CityMaster);
}

}  // namespace
}  // namespace rpg::server
