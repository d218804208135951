// The activity, chat and dance layouts as the native screens read them, and the dance game's two
// beat charts, on a started client.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"

namespace rpg {
namespace {

// Checks what the native screens get back for named layout entries, and reads the dance game's
// charts straight from the client's script tables. ActivityLayouts adds nothing to the started
// client; its tests go through named calls and compare whole answers. DanceCharts adds a guard
// that skips when the chart tables are absent, and a helper that turns one chart into (time, key)
// pairs. Its tests depend on that helper for the stage checks as well as for the notes.
class ActivityLayouts : public test::StartedClient {};

TEST_F(ActivityLayouts, ActivityAndChatEntries) {
  // Each row holds a call, its arguments and the full list of values it must answer. An empty text
  // alone doesn't tell an absent entry from one that holds "".
  const test::CallCase cases[] = {
      {"get_layout_string", {"activity", "switch3"}, {"世界BOSS"}},
      {"get_layout_string", {"activity", "switch6"}, {""}},  // no tab for view 6
      {"get_layout_int", {"activity", "switchCnt"}, {6}},
      {"get_layout_int", {"activity", "PanLongItemNan2"}, {60182}},
      {"get_layout_int", {"activity", "PanLongItemNv2"}, {60183}},
      {"get_layout_int", {"activity", "juBaoPenItem1"}, {30305}},
      {"get_layout_int", {"activity", "listTextOx"}, {-13}},
      {"get_layout_float", {"activity", "arenaAnimScale"}, {1.7}},
      {"get_layout_string", {"activity", "convoyBeautyTarget4"}, {"神秘女子"}},
      {"get_layout_string", {"activity", "convoyBeautyTarget5"}, {""}},  // targets 0 to 4
      {"get_layout_string", {"activity", "circleDescWords02"}, {""}},
      {"get_layout_string", {"activity", "activityFeedBackTimeUp"}, {" 到 "}},
      {"get_layout_string", {"activity", "er_lvl_not"}, {"等级达到%d级方可领取。"}},
      {"get_layout_color", {"chat", "channel8"}, {255, 0, 200}},
      {"get_layout_color", {"chat", "player"}, {0, 203, 255}},
      {"get_layout_float", {"chat", "vipIconScale"}, {0.4}},
      {"get_layout_int", {"chat", "normRecord"}, {500}},
      {"get_layout_edit_box", {"chat", "input"},
       {"g_picture_7.png", 30, "说点什么吧...", "Arial", 14, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_label_image", {"chat", "filter1"},
       {"", "", "", "世界", "", 0, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_string", {"chat", "no_such_key"}, {""}},
  };
  expect_calls(cases);
  // Only the presence of these two texts is pinned, so their wording can change without touching
  // the test.
  for (const char* gender : {"boy", "girl"})
    EXPECT_FALSE(call("get_layout_string", {"chat", gender})[0].as_string().empty()) << gender;
}

// Each channel's service text: a greeting, two line feeds, one contact, two line feeds, a wish.
TEST_F(ActivityLayouts, ContactTextOfEveryChannel) {
  for (int c = 1; c <= 8; ++c) {
    const std::string text(call("get_layout_string", {"activity", "contact_us_words_detail_" + std::to_string(c)})[0].as_string());
    // A text without any blank line gives npos for first. Adding 2 then wraps to 1, and the second
    // search finds nothing either, so the one assertion below covers both separators. For
    // "Hi\n\nab\n\nBye" first is 2 and second is 6.
    size_t first = text.find("\n\n"), second = text.find("\n\n", first + 2);
    ASSERT_NE(second, std::string::npos) << c;
    EXPECT_GT(first, 0u) << c;
    // The contact starts at first + 2 and must hold at least one character: in the example above
    // it runs from 4 up to 6.
    EXPECT_GT(second, first + 2) << c;
    EXPECT_EQ(text.find('\n', first + 2), second) << c;  // one contact line
    // The wish is a single line, so even a trailing line feed at the end of the text fails.
    EXPECT_EQ(text.find('\n', second + 2), std::string::npos) << c;
    EXPECT_LT(second + 2, text.size()) << c;
  }
  // Comparing the whole vector also fixes the number of results at one.
  EXPECT_EQ(call("get_layout_string", {"activity", "contact_us_words_detail_9"}), std::vector<Value>{""});
}

TEST_F(ActivityLayouts, DanceScreen) {
  // Values stand in the accessor's own order. For a labelled image item that is three images,
  // text, font, size, colour, width and height, anchor, then position; a label puts its alignment
  // after the size and starts with its text.
  const test::CallCase cases[] = {
      {"get_layout_menu_item_label_image", {"dance", "btn_begingame2"},
       {"g_com_btn.png", "g_com_btn_sel.png", "", "开始游戏-困难", "", 22, 60, 60, 60, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_label_image", {"dance", "record_reset"},
       {"g_small_btn.png", "g_small_btn_sel.png", "", "重  开", "", 22, 60, 60, 60, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_label_image", {"dance", "record_back"},
       {"g_small_btn.png", "g_small_btn_sel.png", "", "返  回", "", 20, 60, 60, 60, 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_img", {"dance", "btn_dance"},
       {"gameui_dance_bt_nom.png", "gameui_dance_bt_nom.png", "", 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_menu_item_img", {"dance", "dance_back"}, {"dance_bt_back.png", "", "", 0, 0, 0.5, 0.5, 0, 0}},
      {"get_layout_label", {"dance", "dance_lb_"}, {"", "Arial", 20, 1, 0, 0, 255, 255, 255, 0, 0.5, 0, 0}},
  };
  expect_calls(cases);
}

// One chart as (time, key) notes, after checking its stage's fields.
using Notes = std::vector<std::pair<int64_t, int64_t>>;

class DanceCharts : public test::StartedClient {
 protected:
  // The base set-up has to run first, because env() reads the started client. A skip raised here
  // keeps the test body from running, so notes() is never asked for a missing chart.
  void SetUp() override {
    StartedClient::SetUp();
    if (!env().table("dacneOption_code_E") || !env().table("dacneOption_code_D"))
      GTEST_SKIP() << "the beat charts are not in this content";
  }
  // Returns the notes in chart order. The checks are EXPECT because gtest's ASSERT macros can't be
  // used in a function that returns a value; a failed one is recorded and reading goes on.
  Notes notes(const char* chart, int64_t size) {
    Notes out;
    const TableRef stages = env().table(chart);
    EXPECT_EQ(stages->length(), 1) << chart;
    const TableRef stage = stages->get(1).table_ref();
    EXPECT_EQ(stage->get("path"), Value("")) << chart;
    EXPECT_EQ(stage->get("bg"), Value("")) << chart;
    EXPECT_EQ(stage->get("videoLength"), Value(46000)) << chart;
    // The size is stated twice in the data, as opsize and as the real length of option, and both
    // must match the caller's number.
    EXPECT_EQ(stage->get("opsize"), Value(size)) << chart;
    const TableRef option = stage->get("option").table_ref();
    EXPECT_EQ(option->length(), size) << chart;
    // Script lists count from 1, so the last note sits at length() itself.
    for (int64_t k = 1; k <= option->length(); ++k) {
      const Table& note = option->get(k).as_table();
      EXPECT_TRUE(note.get("cdtime").is_integer()) << chart << " " << k;
      // A field that gives no integer becomes -1. For a key, that value then fails the 1 to 4
      // range check in EasyAndHardCharts.
      out.emplace_back(note.get("cdtime").int_or(-1), note.get("cdkey").int_or(-1));
    }
    return out;
  }
};

TEST_F(DanceCharts, EasyAndHardCharts) {
  const Notes easy = notes("dacneOption_code_E", 44), hard = notes("dacneOption_code_D", 96);
  // The key counts add up to the chart sizes: 16 + 14 + 13 + 1 = 44 and 29 + 35 + 19 + 13 = 96.
  // The chart member is a reference, so the two Notes must outlive the loop.
  struct Expect {
    const Notes& chart;
    int64_t shortest;
    std::array<int, 4> keys;
  };
  for (const Expect& e : {Expect{easy, 212, {16, 14, 13, 1}}, Expect{hard, 209, {29, 35, 19, 13}}}) {
    EXPECT_EQ(e.chart.front().first, 4636);
    EXPECT_EQ(e.chart.back().first, 43691);
    int64_t shortest = 1 << 30, longest = 0;
    std::array<int, 4> keys{};
    for (size_t i = 0; i < e.chart.size(); ++i) {
      // These two stop the test, as the key is about to be used as an array index: keys 1 to 4 map
      // to slots 0 to 3.
      ASSERT_GE(e.chart[i].second, 1);
      ASSERT_LE(e.chart[i].second, 4);
      ++keys[static_cast<size_t>(e.chart[i].second - 1)];
      if (i == 0) continue;
      const int64_t gap = e.chart[i].first - e.chart[i - 1].first;
      // Strictly rising times also mean that no two notes share one, so the map built from the
      // hard chart below drops nothing.
      EXPECT_GT(gap, 0) << i;
      shortest = std::min(shortest, gap);
      longest = std::max(longest, gap);
    }
    EXPECT_EQ(shortest, e.shortest);
    EXPECT_EQ(longest, 1824);
    EXPECT_EQ(keys, e.keys);
  }
  // Every easy note is a hard note with the same time and key.
  const std::map<int64_t, int64_t> hard_at(hard.begin(), hard.end());
  for (const auto& [time, key] : easy) {
    // Must stop the test here, since at() throws on a missing time.
    ASSERT_TRUE(hard_at.contains(time)) << time;
    EXPECT_EQ(hard_at.at(time), key) << time;
  }
  EXPECT_EQ(easy[8], (std::pair<int64_t, int64_t>{12688, 2}));
  // The hard chart has a note at 12476, which is 212 before the easy note at 12688. The next check
  // shows that the easy chart leaves it out.
  EXPECT_EQ(hard[20].first, 12476);
  EXPECT_FALSE(std::any_of(easy.begin(), easy.end(), [](const auto& n) { return n.first == 12476; }));
  // Takes indexes 8 to 12, as the end is exclusive. The gaps in this run are 245, 240, 212 and
  // 245, so it contains the easy chart's shortest gap.
  const Notes run(easy.begin() + 8, easy.begin() + 13);
  EXPECT_EQ(run, (Notes{{12688, 2}, {12933, 2}, {13173, 2}, {13385, 2}, {13630, 2}}));
}

// A reload assigns the charts afresh: a note changed at run time is back.
TEST_F(DanceCharts, AReloadRestoresTheCharts) {
  // Overwrites the first easy note's time, which is 4636 as loaded, in the live table.
  apply("dacneOption_code_E[1].option[1].cdtime = 1");
  client::reload_script_data(client.layer(), Value("layout/layout_dance"));
  // notes() looks the table up by name again, so it sees whatever the reload assigned and not the
  // table edited above.
  EXPECT_EQ(notes("dacneOption_code_E", 44).front().first, 4636);
}

}  // namespace
}  // namespace rpg
