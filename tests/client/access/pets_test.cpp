// The client's pet accessors: the records as shipped, the art names the client draws, and what
// a missing pet or a field of the wrong type gives.
#include "client/access/pets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/content_fixture.h"

namespace rpg::client {
namespace {

TEST(PetTables, RecordsArtNamesAndSprites) {
  test::ClientData data({"data/pet_data"});
  sim::Client& host = data.client();

  struct Pet {
    int64_t id;
    const char* name;
    int64_t character, egg, head_n, head_s;
  };
  for (Pet p : {Pet{10000, "天宫玉兔", 1, 38000, 38010, 38020}, Pet{10001, "无双熊猫人", 2, 38001, 38011, 38021},
                Pet{10003, "浴火凤凰", 3, 38003, 38013, 38023}}) {
    SCOPED_TRACE(p.id);
    const Value pet = common_fun::cb_get_pet_data(data.layer(), Value(p.id));
    ASSERT_TRUE(pet.is_table());
    const TableRef rec = pet.table_ref();
    EXPECT_EQ(rec->get("id"), Value(p.id));
    EXPECT_EQ(rec->get("name"), Value(p.name));
    EXPECT_EQ(rec->get("character"), Value(p.character));
    EXPECT_EQ(rec->get("eggid"), Value(p.egg));
    EXPECT_EQ(rec->get("headImageID_n"), Value(p.head_n));
    EXPECT_EQ(rec->get("headImageID_s"), Value(p.head_s));
    EXPECT_EQ(rec->get("spattr"), Value(0));
    EXPECT_EQ(rec->get("speed"), Value(0));
    // maximum HP, agility, magic dodge and the four defences; only agility is not 0
    const Table& attr = rec->get("attr").as_table();
    ASSERT_EQ(attr.length(), 7);
    const int64_t codes[] = {1, 18, 20, 11, 12, 13, 14};
    for (int64_t i = 1; i <= 7; ++i) {
      const Table& e = attr.get(i).as_table();
      EXPECT_EQ(e.get("type"), Value(codes[i - 1]));
      EXPECT_EQ(e.get("data"), Value(codes[i - 1] == 18 ? 15 : 0));
    }
  }
  EXPECT_EQ(data.table("gdPets").size(), 3u);
  EXPECT_TRUE(host.error_lines().empty());

  struct Art {
    int64_t pet, reborn;
    const char* name;
  };
  for (Art a : {Art{10000, 1, "p_006"}, Art{10000, 0, "p_001"}, Art{10001, 0, "p_002"}, Art{10001, 4, "p_004"},
                Art{10003, 10, "p_005"}, Art{10003, -1, "p_003"}}) {
    EXPECT_EQ(common_fun::g_get_pet_anim_name(data.layer(), Value(a.pet), Value(a.reborn)), Value(a.name))
        << a.pet << " reborn " << a.reborn;
  }
  EXPECT_TRUE(host.error_lines().empty());

  // a pet without a record: logged with the accessor's name, no art
  EXPECT_EQ(common_fun::g_get_pet_anim_name(data.layer(), Value(10002), Value(1)), Value(""));
  EXPECT_EQ(host.error_lines(), (std::vector<std::string>{"cb_get_pet_data, unknown petid:10002"}));

  // a record without its `anim`, or with an `anim` that is no record, names no art; a name of
  // another kind comes back as stored
  data.apply("gdPets[10005] = {id = 10005, name = 'x'}\ngdPets[10006] = {id = 10006, anim = 'p_009'}");
  EXPECT_EQ(common_fun::g_get_pet_anim_name(data.layer(), Value(10005), Value(0)), Value(""));
  EXPECT_EQ(common_fun::g_get_pet_anim_name(data.layer(), Value(10006), Value(0)), Value(""));
  data.apply("gdPets[10001].anim.s = 4");
  EXPECT_EQ(common_fun::g_get_pet_anim_name(data.layer(), Value(10001), Value("1")), Value(4));
}

}  // namespace
}  // namespace rpg::client
