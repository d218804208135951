// Activity panel tabs, sub-panel texts and windows: the rows as shipped, how a sub-panel, its
// control id and its activity belong together, the window text form, bad field types, and
// what a reload brings back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/record.h"
#include "client/access/activity_panels.h"
#include "design/scratch_content.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::client {
namespace {

// Loads just the two content files that hold the tab lists and the text records. Each test calls
// it for its own data, so what one test patches does not reach the next.
test::ClientData load_panels() { return test::ClientData({"data/options_data", "data/combinedserver_data"}); }

TEST(ActivityPanels, TabLists) {
  auto data = load_panels();
  const Env& env = data.env();

  EXPECT_EQ(panel_tabs(env, kActivityOptions).size(), 1u);
  EXPECT_EQ(panel_tabs(env, kWelfareOptions).size(), 5u);
  EXPECT_EQ(panel_tabs(env, kSportsOptions).size(), 1u);
  EXPECT_EQ(panel_tabs(env, kCombinedSvrOptions).size(), 6u);
  EXPECT_EQ(panel_tabs(env, kCombinedSvrOptions2).size(), 17u);
  // A list that the content does not have reads as no tabs, not as an error.
  EXPECT_TRUE(panel_tabs(env, "gdNoSuchOptions").empty());

  // the activity and sports lists have no tag at all
  auto plan = panel_tab(env, kActivityOptions, 1);
  // Stops the test when the tab is missing, because the lines below dereference it.
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->name, "投资计划");
  EXPECT_EQ(plan->ctrlid, 0);
  EXPECT_EQ(plan->res, "label_btn_huodong_touzijihua");
  EXPECT_FALSE(plan->tag);
  auto sports = panel_tab(env, kSportsOptions, 1);
  EXPECT_EQ(sports->name, "开服竞技");
  EXPECT_EQ(sports->ctrlid, 20301);
  EXPECT_EQ(sports->res, "label_btn_huodong_kaifujingji");
  EXPECT_FALSE(sports->tag);

  // the welfare tags are not contiguous
  const int64_t welfare_tags[] = {0, 1, 2, 5, 7};
  for (const PanelTab& t : panel_tabs(env, kWelfareOptions)) {
    EXPECT_EQ(t.ctrlid, 20100 + t.id);
    // Ids count from 1 and the array from 0: tab 4 has control id 20104 and reads welfare_tags[3],
    // which is 5.
    EXPECT_EQ(t.tag, welfare_tags[t.id - 1]) << t.id;
  }
  EXPECT_EQ(panel_tab(env, kWelfareOptions, 4)->name, "在线奖励");
  EXPECT_EQ(panel_tab(env, kWelfareOptions, 4)->res, "label_btn_libao_zaixianjiangli");
  EXPECT_EQ(panel_tab(env, kWelfareOptions, 5)->res, "label_btn_huodong_danbichongzhi");

  for (const PanelTab& t : panel_tabs(env, kCombinedSvrOptions)) {
    EXPECT_EQ(t.ctrlid, 0);
    EXPECT_EQ(t.tag, t.id);
  }
  EXPECT_EQ(panel_tab(env, kCombinedSvrOptions, 5)->name, "曼戈城争霸");
  EXPECT_EQ(panel_tab(env, kCombinedSvrOptions, 5)->res, "label_btn_czhk_shachengzhengba");

  for (const PanelTab& t : panel_tabs(env, kCombinedSvrOptions2)) {
    EXPECT_EQ(t.tag, t.id);
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(t.res.rfind("label_btn_huodong_", 0), 0u) << t.res;
    EXPECT_TRUE(is_activity_open_id(t.ctrlid)) << t.id;
  }
  EXPECT_EQ(panel_tab(env, kCombinedSvrOptions2, 1)->res, "label_btn_huodong_hongdongchongzhi");
  EXPECT_EQ(panel_tab(env, kCombinedSvrOptions2, 11)->res, "label_btn_huodong_chibanghuikui");
  // 18 and 0 lie just past the two ends of the 17 tabs; both must give no tab.
  EXPECT_FALSE(panel_tab(env, kCombinedSvrOptions2, 18));
  EXPECT_FALSE(panel_tab(env, kCombinedSvrOptions2, 0));

  // every tab: empty elems, owner 0
  for (std::string_view list : {kActivityOptions, kWelfareOptions, kSportsOptions, kCombinedSvrOptions,
                                kCombinedSvrOptions2}) {
    // Walks the raw table instead of the typed tabs, so the fields are checked as the content file
    // wrote them.
    data.table(list).for_each([&](const Value& k, const Value& tab) {
      EXPECT_TRUE(tab.as_table().get("elems").as_table().empty()) << list << " " << to_display(k);
      EXPECT_EQ(tab.as_table().get("owner"), Value(0)) << list << " " << to_display(k);
    });
  }
}

// An open id finds the tab that carries it as control id, and the tab's tag then gives the text
// record. The texts are checked afterwards through the tab number and through the record key.
TEST(ActivityPanels, SubPanelsOpenIdsAndTexts) {
  auto data = load_panels();
  const Env& env = data.env();

  struct Case {
    int64_t open_id;
    std::optional<int64_t> text;
  };
  // Open ids and text numbers run in different orders (20404 gives 7, 20405 gives 15), so neither
  // can be computed from the other. 20401 and 20420 sit just outside the ids that have a text
  // here.
  const Case cases[] = {
      {20404, 7},  {20405, 15}, {20407, 10}, {20413, 2},  {20416, 1},  {20418, 16}, {20419, 17},
      {20406, 9},  {20408, 11}, {20412, 8},  {20414, 3},  {20415, 4},
      {20402, 5},  {20403, 6},  // tabs and texts, no version row
      {kLuckyWheelOpenId, std::nullopt}, {0, std::nullopt}, {20401, std::nullopt}, {20420, std::nullopt},
      {20301, std::nullopt},  // a control id of another panel
  };
  for (const Case& c : cases) EXPECT_EQ(activity_text_index(env, c.open_id), c.text) << c.open_id;
  EXPECT_EQ(sub_panel_of_open_id(env, 20409)->name, "寻宝回馈");

  // tab 1's caption and its text's name differ by one character
  EXPECT_EQ(panel_tab(env, kCombinedSvrOptions2, 1)->name, "活动首冲");
  EXPECT_EQ(sub_panel_text(env, 1)->childinterface, "活动首充");
  // every other sub-panel's text carries the tab's caption as its name
  for (int64_t n = 2; n <= 17; ++n)
    EXPECT_EQ(sub_panel_text(env, n)->childinterface, panel_tab(env, kCombinedSvrOptions2, n)->name) << n;

  auto exchange = activity_text(env, 6);
  ASSERT_TRUE(exchange && exchange->textintroduce);
  const std::string& intro = *exchange->textintroduce;
  // The first and the last match being the same allows one %d at most; the next check rules out
  // none. Together they require exactly one placeholder in the text.
  EXPECT_EQ(intro.find("%d"), intro.rfind("%d"));
  EXPECT_NE(intro.find("%d"), std::string::npos);
  EXPECT_NE(intro.find('\n'), std::string::npos);
  for (int64_t k : {1, 2, 7}) EXPECT_NE(activity_text(env, k)->textintroduce->find("00:00"), std::string::npos) << k;

  // record 18: numbers in all four fields, and no tab shows it
  auto spare = activity_text(env, 18);
  ASSERT_TRUE(spare);
  EXPECT_FALSE(spare->childinterface);
  EXPECT_FALSE(spare->textintroduce);
  EXPECT_FALSE(spare->activitystarttime);
  EXPECT_FALSE(spare->activityendtime);
  // The raw record still holds the number 0 where the typed read above gives an empty field, so
  // the reader turns this 0 into "no text".
  EXPECT_EQ(data.table("gdActivityText").get(18).as_table().get("childinterface"), Value(0));
  // With neither a start nor an end there is no window, and that is not an error. A record with
  // only one of the two is treated differently, see WrongFieldTypesNameTableKeyAndField.
  EXPECT_FALSE(activity_window(env, 18));
  EXPECT_FALSE(activity_text(env, 19));
  EXPECT_FALSE(activity_window(env, 19));
  EXPECT_EQ(data.table("gdActivityText").size(), 18u);
}

TEST(ActivityPanels, WindowTexts) {
  struct Case {
    const char* text;
    std::optional<ActivityTime> time;
  };
  // The accepted form has a four-digit year, a month and a day of one or two digits, one space, an
  // hour that may have one digit, and two-digit minutes. The date must exist: 29 February passes
  // in 2016, a leap year, but not in 2015, and November ends at 30. Nothing may follow the
  // minutes, not even a space.
  const Case cases[] = {
      {"2014/9/25 12:00", ActivityTime{2014, 9, 25, 12, 0}},
      {"2014/09/25 12:00", ActivityTime{2014, 9, 25, 12, 0}},
      {"2014/12/4 12:00", ActivityTime{2014, 12, 4, 12, 0}},
      {"2014/11/20 23:59", ActivityTime{2014, 11, 20, 23, 59}},
      {"2016/2/29 0:05", ActivityTime{2016, 2, 29, 0, 5}},
      {"2015/2/29 10:00", std::nullopt},   {"2014/13/1 10:00", std::nullopt},  {"2014/0/1 10:00", std::nullopt},
      {"2014/11/31 10:00", std::nullopt},  {"2014/11/20 24:00", std::nullopt}, {"2014/11/20 11:60", std::nullopt},
      {"2014/11/20 11:0", std::nullopt},   {"2014/11/20  11:00", std::nullopt}, {"14/11/20 11:00", std::nullopt},
      {"2014/11/20 11:00 ", std::nullopt}, {"2014/111/2 11:00", std::nullopt}, {"2014-11-20 11:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_activity_time(c.text), c.time) << c.text;
  // Times must compare by number: as plain text "2014/9/28" would sort after "2014/11/20", because
  // '9' is greater than '1'.
  EXPECT_LT(*parse_activity_time("2014/9/28 23:59"), *parse_activity_time("2014/11/20 11:00"));
  EXPECT_LT(*parse_activity_time("2014/11/20 10:00"), *parse_activity_time("2014/11/20 11:00"));

  auto data = load_panels();
  const Env& env = data.env();
  auto six = activity_window(env, 6);
  ASSERT_TRUE(six);
  EXPECT_EQ(six->start, (ActivityTime{2014, 9, 25, 12, 0}));
  EXPECT_EQ(six->end, (ActivityTime{2014, 9, 28, 23, 59}));
  EXPECT_EQ(activity_window(env, 16)->end, (ActivityTime{2014, 12, 10, 12, 0}));
  for (int64_t k = 1; k <= 17; ++k) {
    auto w = activity_window(env, k);
    ASSERT_TRUE(w) << k;
    // Strictly before: a window that starts and ends at the same minute fails too.
    EXPECT_LT(w->start, w->end) << k;
  }
}

// The patches pile up in one environment, so each step damages a record or list that the earlier
// steps left alone. The strings passed along are the parts the error must name.
TEST(ActivityPanels, WrongFieldTypesNameTableKeyAndField) {
  auto data = load_panels();
  const Env& env = data.env();
  data.apply("gdActivityText[3].activitystarttime = 5");
  test::expect_data_error([&] { activity_text(env, 3); }, {"gdActivityText", "key 3", "'activitystarttime'"});
  // The value is text, so its type is right; it fails because it does not parse as a time, and the
  // error quotes it.
  data.apply("gdActivityText[4].activityendtime = 'soon'");
  test::expect_data_error([&] { activity_window(env, 4); }, {"gdActivityText", "key 4", "'activityendtime'", "soon"});
  // Record 5 keeps its start, so an end of 0 leaves half a window. That is an error, unlike record
  // 18, which has neither end and simply gives no window.
  data.apply("gdActivityText[5].activityendtime = 0");
  test::expect_data_error([&] { activity_window(env, 5); }, {"key 5", "'activityendtime'"});
  // Open id 20413 belongs to tab 2, so looking up its text has to read the damaged tag.
  data.apply("gdCombinedSvrOptions2[2].tag = 'x'");
  test::expect_data_error([&] { activity_text_index(env, 20413); }, {"data/options_data gdCombinedSvrOptions2", "key 2", "'tag'"});
  // Here the whole record is text instead of a table, so the error can name the list and the key
  // but no field.
  data.apply("gdWelfareOptions[3] = 'tab'");
  test::expect_data_error([&] { panel_tabs(env, kWelfareOptions); }, {"gdWelfareOptions", "key 3"});

  test::ScratchContent dir("panels");
  // The end lacks its hour and minutes. The load itself must refuse it, before anything asks for
  // the window.
  dir.write("data/combinedserver_data", "gdActivityText = { [2] = {childinterface = 'x', activitystarttime = "
                                        "'2014/11/20 11:00', activityendtime = '2014/11/25'} }\n");
  // A control id written as text is refused, even though its digits would form a number.
  dir.write("data/options_data", "gdSportsOptions = { [1] = {id = 1, name = 'x', ctrlid = '20301'} }\n");
  std::string text = dir.load_failure("data/combinedserver_data");
  EXPECT_NE(text.find("data/combinedserver_data"), std::string::npos) << text;
  EXPECT_NE(text.find("key 2"), std::string::npos) << text;
  EXPECT_NE(text.find("'activityendtime'"), std::string::npos) << text;
  std::string options = dir.load_failure("data/options_data");
  EXPECT_NE(options.find("'ctrlid'"), std::string::npos) << options;
  // A whole-number key no integer holds is refused at load, not cast.
  for (const char* list : {"gdSportsOptions", "gdActivityText"}) {
    const bool texts = std::string_view(list) == "gdActivityText";
    // Replaces the file written above, so the oversized key is the only thing left in it to
    // refuse.
    dir.write(texts ? "data/combinedserver_data" : "data/options_data",
              std::string(list) + " = { [1e19] = {id = 1, name = 'x'} }\n");
    const std::string failure = dir.load_failure(texts ? "data/combinedserver_data" : "data/options_data");
    // 1e19 is above 9223372036854775807, the largest int64_t. The message must show the key with
    // all its digits, not in exponent form.
    EXPECT_NE(failure.find(std::string(list) + ", key 10000000000000000000"), std::string::npos) << failure;
    EXPECT_NE(failure.find("out of range"), std::string::npos) << failure;
  }
}

TEST(ActivityPanels, ReloadBringsBackTheDesignRecords) {
  auto data = load_panels();
  Env& env = data.env();
  // These references are taken before the patch and kept across the reload, to show below that the
  // reload puts new tables in place.
  TableRef texts = env.table("gdActivityText");
  TableRef welfare = env.table("gdWelfareOptions");
  // what an activity patch does: delete a text record and insert its own
  data.apply("gdActivityText[7] = nil  gdActivityText[7] = {childinterface = '每日回馈', textintroduce = 'patched',"
              "  activitystarttime = '2015/1/1 10:00', activityendtime = '2015/1/2 10:00'}"
              "gdActivityText[19] = {childinterface = 'extra'}  gdWelfareOptions[6] = {id = 6, name = 'extra'}");
  // The patched record is seen at once, so the window is read from the live table on each call.
  EXPECT_EQ(activity_window(env, 7)->start.year, 2015);

  // The texts and the tab lists come from different files, so both must be reloaded to undo the
  // whole patch.
  data.reload("data/combinedserver_data");
  data.reload("data/options_data");

  // The reload does not refill the old table, so code that keeps a TableRef across it must fetch
  // the table again to see the new records.
  EXPECT_NE(env.table("gdActivityText"), texts);
  EXPECT_EQ(activity_window(env, 7)->start, (ActivityTime{2014, 11, 20, 11, 0}));
  EXPECT_NE(*activity_text(env, 7)->textintroduce, "patched");
  EXPECT_FALSE(activity_text(env, 19));
  EXPECT_EQ(env.table("gdActivityText")->size(), 18u);
  EXPECT_TRUE(texts->has(Value(19)));  // the old holder keeps the old table

  EXPECT_NE(env.table("gdWelfareOptions"), welfare);
  // The sixth tab added by the patch is gone again.
  EXPECT_EQ(panel_tabs(env, kWelfareOptions).size(), 5u);
}

}  // namespace
}  // namespace rpg::client
