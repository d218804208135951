#include <gtest/gtest.h>

#include "core/record.h"
#include "design/items/recycling.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using design::get_prop_spider;

class Recycling : public ::testing::Test {
 protected:
  // (parentheses: two bare texts in braces would read as one text given by two pointers)
  test::ClientData data = test::ClientData({"data/item_data", "data/sprider_data"});

  // A test item of its own sid, so the lookups do not depend on the item catalogue's rows.
  int64_t item(const Value& suite, const Value& level) {
    TableRef rec = TableRef::make();
    if (!suite.is_nil()) rec->set("suite_id", suite);
    if (!level.is_nil()) rec->set("req_level", level);
    const int64_t sid = next_sid_++;
    data.env().table("gdItems")->set(sid, Value(rec));
    return sid;
  }
  int64_t count(int64_t sid) { return get_prop_spider(data.env(), data.client(), sid); }

 private:
  int64_t next_sid_ = 990001;
};

TEST_F(Recycling, RequiredCountFollowsTheBandOfTheItemsTableAndLevel) {
  struct Case {
    int suite;
    int level;
    int64_t reqcnt;
  };
  const Case cases[] = {
      // ordinary equipment: bands 35-40 ... 65-70, nothing outside
      {0, 34, 0}, {0, 35, 1}, {0, 40, 1}, {0, 41, 2}, {0, 46, 2}, {0, 47, 2}, {0, 50, 2},
      {0, 51, 5}, {0, 52, 5}, {0, 53, 5}, {0, 58, 5}, {0, 59, 5}, {0, 60, 5}, {0, 61, 8},
      {0, 64, 8}, {0, 65, 8}, {0, 70, 8}, {0, 71, 0},
      // suit equipment: only the levels 40, 45 ... 70
      {3, 40, 3}, {3, 42, 0}, {3, 45, 3}, {3, 50, 4}, {3, 55, 5}, {3, 60, 5}, {3, 65, 8},
      {3, 70, 8}, {3, 35, 0}, {3, 71, 0}, {99, 45, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(count(item(c.suite, c.level)), c.reqcnt) << "suite " << c.suite << " level " << c.level;
  EXPECT_TRUE(data.client().error_lines().empty());
}

TEST_F(Recycling, MissingRecordOrFieldsReadAsOrdinaryLevelZero) {
  EXPECT_EQ(count(424242), 0);                 // no record: gdSpiderParts at level 0
  EXPECT_EQ(count(item(Value(), 45)), 2);      // no suite_id: ordinary
  EXPECT_EQ(count(item(3, Value())), 0);       // no req_level: level 0
  // A level 0 band of its own shows that a missing record is looked up at level 0.
  TableRef band = TableRef::make();
  band->set("minlvl", 0);
  band->set("maxlvl", 0);
  band->set("reqcnt", 9);
  data.env().table("gdSpiderParts")->set(1, Value(band));
  EXPECT_EQ(count(424242), 9);
}

TEST_F(Recycling, EmptyTableIsLoggedAndGivesZero) {
  data.env().set("gdSpiderPackages", Value(TableRef::make()));
  EXPECT_EQ(count(item(3, 40)), 0);
  EXPECT_EQ(data.client().error_lines(), std::vector<std::string>{"allcnt = 0"});
  data.env().set("gdSpiderParts", Value());
  EXPECT_EQ(count(item(0, 40)), 0);
  EXPECT_EQ(data.client().error_lines().back(), "allcnt = 0");
}

TEST_F(Recycling, WrongFieldTypesAreDataErrors) {
  EXPECT_THROW(count(item(0, "40")), DataError);
  EXPECT_THROW(count(item("0", 40)), DataError);
  data.env().table("gdSpiderParts")->get(2).as_table().set("reqcnt", "two");
  test::expect_data_error([&] { count(item(0, 45)); }, {"gdSpiderParts", "reqcnt"});
}

// The band rows as the hand-in reads them: weights, amount ranges and counts.
TEST_F(Recycling, BandRowsStandInColumnOrderWithTheirWeights) {
  const Table& parts = data.table("gdSpiderParts");
  const Table& packages = data.table("gdSpiderPackages");
  ASSERT_EQ(parts.length(), 8);
  ASSERT_EQ(parts.size(), 8u);
  ASSERT_EQ(packages.length(), 7);

  auto weight_sum = [](const Table& band) {
    int64_t sum = 0;
    for (int64_t k = 1; k <= band.length(); ++k)
      sum += static_cast<int64_t>(band.get(k).as_table().get("probability").as_number());
    return sum;
  };
  for (int64_t b = 1; b <= 8; ++b)
    EXPECT_EQ(weight_sum(parts.get(b).as_table()), b == 7 ? 9999 : 10000) << "parts band " << b;
  for (int64_t b = 1; b <= 7; ++b)
    EXPECT_EQ(weight_sum(packages.get(b).as_table()), 10000) << "packages band " << b;

  // Every band: experience, money, then (from band 2 of the ordinary table) 40060 and 30017,
  // then its sid-0 rows, each of count 1; a band names a prize list exactly when it holds a
  // sid-0 row of weight 1 (ordinary table).
  for (const Table* t : {&parts, &packages}) {
    for (int64_t b = 1; b <= t->length(); ++b) {
      const Table& band = t->get(b).as_table();
      EXPECT_EQ(band.get(1).as_table().get("sid"), Value(1));
      EXPECT_EQ(band.get(2).as_table().get("sid"), Value(2));
      bool weight_one = false;
      for (int64_t k = 3; k <= band.length(); ++k) {
        const Table& row = band.get(k).as_table();
        if (row.get("sid") == Value(0)) {
          EXPECT_EQ(row.get("data"), Value(1));
          weight_one = weight_one || row.get("probability") == Value(1);
        }
      }
      if (t == &parts) {
        EXPECT_EQ(band.has("nextitem"), weight_one) << "parts band " << b;
      }
    }
  }

  const Table& band5 = parts.get(5).as_table();
  EXPECT_EQ(band5.get("minlvl"), Value(53));
  EXPECT_EQ(band5.get("maxlvl"), Value(58));
  EXPECT_EQ(band5.get("nextitem"), Value(3));
  EXPECT_EQ(band5.get(1).as_table().get("datamin"), Value(587500));
  EXPECT_EQ(band5.get(1).as_table().get("datamax"), Value(602500));
  EXPECT_EQ(band5.get(2).as_table().get("probability"), Value(2591));
  EXPECT_EQ(band5.get(6).as_table().get("probability"), Value(21));
  const Table& suit5 = packages.get(5).as_table();
  EXPECT_EQ(suit5.get(3).as_table().get("sid"), Value(40060));
  EXPECT_EQ(suit5.get(3).as_table().get("data"), Value(2));
  EXPECT_EQ(suit5.get(3).as_table().get("probability"), Value(642));

  const Table& lists = data.table("gdSpiderRewardEx");
  ASSERT_EQ(lists.length(), 4);
  EXPECT_EQ(lists.get(1).as_table().length(), 15);
  EXPECT_EQ(lists.get(2).as_table().length(), 15);
  EXPECT_EQ(lists.get(3).as_table().length(), 3);
  EXPECT_EQ(lists.get(1).as_table().get(15).as_table().get("itemid"), Value(70158));
  EXPECT_EQ(lists.get(4).as_table().get(1).as_table().get("itemid"), Value(70143));
}

TEST_F(Recycling, ReloadKeepsTheTablesAndRewritesTheirBands) {
  TableRef parts = data.env().table("gdSpiderParts");
  TableRef lists = data.env().table("gdSpiderRewardEx");
  parts->get(1).as_table().set("reqcnt", 7);
  parts->set(20, Value("added at run time"));
  data.reload("data/sprider_data");
  EXPECT_EQ(data.env().table("gdSpiderParts"), parts);
  EXPECT_EQ(data.env().table("gdSpiderRewardEx"), lists);
  EXPECT_EQ(parts->get(1).as_table().get("reqcnt"), Value(1));
  EXPECT_EQ(parts->get(20), Value("added at run time"));
  EXPECT_EQ(count(item(0, 35)), 1);
}

}  // namespace
}  // namespace rpg
