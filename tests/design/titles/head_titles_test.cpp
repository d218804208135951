// The head titles of data/headtitile_data: the given rows, the title groups, the client's title
// lookups by career and gender, bad field types and the reload that replaces both tables.
#include <gtest/gtest.h>

#include "core/record.h"
#include "design/titles/head_titles.h"
#include "support/content_fixture.h"
#include "support/data_error.h"

namespace rpg::design {
namespace {

// Reads head titles through the client's lookups, which take a layer and a title id, plus career
// and gender where the answer can depend on the wearer. A pair of career and gender selects a slot
// in the lists of the title's record. gdHeadTitleMutex groups the titles, and a title's mutexid
// names its group. The tests also fix what the lookups return for unknown ids and fields, how
// wrong types are reported, and that a reload discards both old tables.
test::ClientData load_titles() { return test::ClientData({"data/headtitile_data"}); }

// Copies entries 1 to length() in order and leaves out named fields, so a group such as {id = 3,
// 20} gives just 20.
std::vector<Value> list_of(const Table& t) {
  std::vector<Value> out;
  for (int64_t i = 1; i <= t.length(); ++i) out.push_back(t.get(i));
  return out;
}

TEST(HeadTitles, FirstOfCareerBySlot) {
  auto data = load_titles();
  Layer& layer = data.layer();
  // Both genders of a career share title, picture and gene here, yet each has its own slot, so all
  // six pairs are tried.
  const struct {
    int64_t career, gender;
    const char* title;
    const char* picture;
    int64_t gene;
  } slots[] = {
      {1, 1, "第一战士", "bg_chenghao_diyizhanshi.png", 50100},
      {1, 2, "第一战士", "bg_chenghao_diyizhanshi.png", 50100},
      {2, 1, "第一法师", "bg_chenghao_diyifashi.png", 50101},
      {2, 2, "第一法师", "bg_chenghao_diyifashi.png", 50101},  // a mage woman: slot 4
      {3, 1, "第一道士", "bg_chenghao_diyidaoshi.png", 50102},
      {3, 2, "第一道士", "bg_chenghao_diyidaoshi.png", 50102},
  };
  for (const auto& s : slots) {
    SCOPED_TRACE(title_slot(s.career, s.gender));
    EXPECT_EQ(title_name(layer, 1, s.career, s.gender), s.title);
    // What title_show returns depends on the title: a picture file for title 1, whose ispicture is
    // 1, but text for titles 2 to 4, whose ispicture is 0.
    EXPECT_EQ(title_show(layer, 1, s.career, s.gender), s.picture);
    EXPECT_EQ(title_gene(layer, 1, s.career, s.gender), s.gene);
  }
  EXPECT_EQ(title_slot(2, 2), 4);
  EXPECT_EQ(title_number(layer, 1, "ispicture"), 1);
  EXPECT_EQ(title_number(layer, 1, "mutexid"), 2);
  EXPECT_EQ(title_number(layer, 1, "priority"), 6);
  EXPECT_EQ(title_number(layer, 1, "durationgene"), 0);
  EXPECT_EQ(title_text(layer, 1, "desc"), "35级以上，在该服务器中当前职业里战力第一");
  EXPECT_EQ(title_attrstring_count(layer, 1), 1);
  EXPECT_EQ(title_attrstring(layer, 1, 1), "对玩家造成伤害+5%");
  // An index past the count, here 2 of 1, gives an empty text and no error.
  EXPECT_EQ(title_attrstring(layer, 1, 2), "");
  const Table& attr = data.table("gdHeadTitle").get(1).as_table().get("attr").as_table();
  ASSERT_EQ(attr.length(), 1);
  EXPECT_EQ(attr.get(1).as_table().get("type"), Value(730));
  EXPECT_EQ(attr.get(1).as_table().get("data"), Value(5));
}

TEST(HeadTitles, LevelTitlesAndGroups) {
  auto data = load_titles();
  Layer& layer = data.layer();
  // The title and the shown text are stored separately and need not agree: title 2 is 锋芒崭露 but
  // shows 丨展露锋芒丨. Neither can be derived from the other.
  const struct {
    int64_t id;
    const char *desc, *title, *shown;
  } levels[] = {{2, "玩家等级到达40级", "锋芒崭露", "丨展露锋芒丨"},
                {3, "玩家等级到达50级", "独当一面", "丨独当一面丨"},
                {4, "玩家等级到达60级", "威风八面", "丨威风八面丨"}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.id);
    EXPECT_EQ(title_text(layer, l.id, "desc"), l.desc);
    for (int64_t career = 1; career <= 3; ++career)
      for (int64_t gender = 1; gender <= 2; ++gender) {
        EXPECT_EQ(title_name(layer, l.id, career, gender), l.title);
        EXPECT_EQ(title_show(layer, l.id, career, gender), l.shown);
        // These titles have no gene, which reads as 0 for every wearer.
        EXPECT_EQ(title_gene(layer, l.id, career, gender), 0);
      }
    EXPECT_EQ(title_number(layer, l.id, "ispicture"), 0);
    // Group 1, checked below, lists 2, 3, 4 and 5, so the title and its group name each other.
    // Title 1 and group 2 do the same, and a change to one side needs the other.
    EXPECT_EQ(title_number(layer, l.id, "mutexid"), 1);
    EXPECT_EQ(title_number(layer, l.id, "priority"), 1);
    // There is one line of text although attr is empty, so the two lengths must not be taken as
    // equal.
    EXPECT_EQ(title_attrstring_count(layer, l.id), 1);
    EXPECT_EQ(data.table("gdHeadTitle").get(l.id).as_table().get("attr").as_table().size(), 0u);
  }

  const Table& groups = data.table("gdHeadTitleMutex");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.get(1).as_table().get("id"), Value(1));
  EXPECT_EQ(list_of(groups.get(1).as_table()), (std::vector<Value>{2, 3, 4, 5}));
  EXPECT_EQ(list_of(groups.get(2).as_table()),
            (std::vector<Value>{1, 8, 12, 13, 14, 15, 16, 17, 18, 19}));

  // the titles the title genes serve
  EXPECT_EQ(title_gene(layer, 8, 1, 1), 50103);
  EXPECT_EQ(title_number(layer, 8, "durationgene"), 50200);
  EXPECT_EQ(title_gene(layer, 12, 3, 2), 50104);
  EXPECT_EQ(title_number(layer, 12, "durationgene"), 50201);
  // The gene can differ by gender within one career: 50105 for gender 1 and 50106 for gender 2.
  EXPECT_EQ(title_gene(layer, 13, 2, 1), 50105);
  EXPECT_EQ(title_gene(layer, 13, 2, 2), 50106);
  EXPECT_EQ(title_gene(layer, 14, 3, 1), 50107);
  EXPECT_EQ(title_gene(layer, 14, 1, 2), 50108);
}

TEST(HeadTitles, CountsMissingRecordsAndFields) {
  auto data = load_titles();
  Layer& layer = data.layer();
  const Table& titles = data.table("gdHeadTitle");
  // Without a gap in the ids, the count and the highest id are both 19.
  EXPECT_EQ(title_count(data.env()), titles.max_index());
  EXPECT_EQ(title_count(data.env()), 19);

  auto& client = data.client();
  // Clearing the log first means the lines compared below come from these lookups alone.
  client.clear_log();
  // An unknown field of an existing title quietly gives 0 or an empty text; nothing is logged.
  EXPECT_EQ(title_number(layer, 2, "nosuchfield"), 0);
  EXPECT_EQ(title_text(layer, 2, "nosuchfield"), "");
  EXPECT_TRUE(client.error_lines().empty());
  // An unknown id gives the same neutral results but logs an error for each lookup, so two calls
  // leave two equal lines.
  EXPECT_EQ(title_number(layer, 99, "priority"), 0);
  EXPECT_EQ(title_name(layer, 99, 1, 1), "");
  EXPECT_EQ(client.error_lines(), std::vector<std::string>(2, "g_get_head_names_data, unknown id:99"));

  // the count follows the ids only while they have no gap
  data.apply("gdHeadTitle[10] = nil");
  // With id 10 gone the count stops at 9, although titles 11 to 19 are still there. A loop up to
  // title_count would not reach them.
  EXPECT_EQ(title_count(data.env()), 9);
  EXPECT_EQ(titles.max_index(), 19);
}

TEST(HeadTitles, WrongFieldTypesNameModuleKeyAndField) {
  auto data = load_titles();
  // The edits put text in place of a number, a number among the titles, and a number in place of
  // the geneid list. title[2] is the slot of career 1 and gender 2, which is why the second case
  // asks for that pair.
  data.apply("gdHeadTitle[2].priority = \"1\"\ngdHeadTitle[3].title[2] = 5\ngdHeadTitle[4].geneid = 0");
  Layer& layer = data.layer();
  const test::DataErrorCase cases[] = {
      {[&] { title_number(layer, 2, "priority"); }, {"data/headtitile_data", "key 2", "priority"}},
      {[&] { title_name(layer, 3, 1, 2); }, {"gdHeadTitle", "key 3", "title"}},
      {[&] { title_gene(layer, 4, 1, 1); }, {"gdHeadTitle", "key 4", "geneid"}},
  };
  test::expect_data_errors(cases);
}

// Unlike tables that are refilled in place, these are assigned anew, so additions made at run time
// vanish and code must fetch both tables again after a reload.
TEST(HeadTitles, ReloadReplacesBothTables) {
  auto data = load_titles();
  Env& env = data.env();
  // Taken before the reload so that the old tables can be compared with the new ones.
  const TableRef titles = env.table("gdHeadTitle");
  const TableRef groups = env.table("gdHeadTitleMutex");
  data.apply("gdHeadTitle[20] = {id = 20}\ngdHeadTitleMutex[3] = {id = 3, 20}");
  data.reload("data/headtitile_data");
  EXPECT_NE(env.table("gdHeadTitle"), titles);
  EXPECT_NE(env.table("gdHeadTitleMutex"), groups);
  EXPECT_FALSE(env.table("gdHeadTitle")->has(20));
  EXPECT_FALSE(env.table("gdHeadTitleMutex")->has(3));
  // Title 20 had extended the unbroken run of ids, so 19 shows that the count reads the new table.
  EXPECT_EQ(title_count(env), 19);
  // holders of the old tables keep them
  EXPECT_TRUE(titles->has(20));
}

}  // namespace
}  // namespace rpg::design
