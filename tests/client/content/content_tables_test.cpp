// The client-only content tables as shipped (interface effects, the assistant's guide, dialog
// templates, activity descriptions, story videos and their dialogues) on a started client, their
// reload forms, and the story chains the two video tables make.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"

namespace rpg {
namespace {

using ContentTables = test::StartedClient;

std::vector<Value> keys_of(const Value& t) { return t.as_table().sorted_keys(); }
Value at(const Value& t, const Value& k) { return t.is_table() ? t.as_table().get(k) : Value(); }

TEST_F(ContentTables, EffectsAndTips) {
  const Value effects = env().get("gdEffect");
  ASSERT_EQ(keys_of(effects).size(), 22u);
  for (int64_t id = 1; id <= 22; ++id) EXPECT_EQ(at(at(effects, id), "id"), Value(id));
  EXPECT_EQ(at(at(effects, 13), "path"), Value("effect/zhuansheng"));
  EXPECT_EQ(at(at(effects, 17), "name"), Value("稀有物品/礼包物品"));
  EXPECT_EQ(at(at(effects, 22), "path"), Value("effect/e_171"));

  const Value tips = env().get("gdTips");
  std::vector<Value> ids;
  for (int64_t id = 1; id <= 12; ++id) ids.emplace_back(id);
  ids.emplace_back(69);
  EXPECT_EQ(keys_of(tips), ids);
  struct Case {
    int64_t id;
    std::vector<std::string> buttons, boxes;
  } cases[] = {
      {1, {"同意", "拒绝"}, {}},
      {2, {"确定"}, {}},
      {6, {"前往设置", "取消"}, {}},
      {8, {"开始摆摊"}, {}},
      {69, {"确定", "取消"}, {"不再提示"}},
  };
  for (const Case& c : cases) {
    const Value row = at(tips, c.id);
    std::vector<std::string> buttons, boxes;
    for (const Value& b : keys_of(at(row, "button"))) buttons.emplace_back(at(at(at(row, "button"), b), "name").as_string());
    for (const Value& b : keys_of(at(row, "select"))) boxes.emplace_back(at(at(at(row, "select"), b), "str").as_string());
    EXPECT_EQ(buttons, c.buttons) << c.id;
    EXPECT_EQ(boxes, c.boxes) << c.id;
  }
  EXPECT_EQ(at(at(tips, 12), "content"), Value("是否使用召唤兽灵魄或%s元宝使召唤兽直接升至满级？"));
}

TEST_F(ContentTables, TheAssistantsGuide) {
  const Value guide = env().get("gdSmallsecretary");
  ASSERT_EQ(keys_of(guide), (std::vector<Value>{1, 2, 3, 4, 5}));
  const size_t per_goal[] = {9, 5, 9, 4, 2};
  for (int64_t g = 1; g <= 5; ++g) EXPECT_EQ(at(at(guide, g), "attr").as_table().length(), per_goal[g - 1]) << g;
  EXPECT_EQ(at(at(guide, 5), "type"), Value("我很无聊"));
  // title, stars, levels, kind, panel, tab, sub-tab, target
  struct Case {
    int64_t goal, n;
    std::vector<Value> row;
  } cases[] = {
      {1, 1, {"每日经验", 5, -1, -1, 1, "", -1, -1, 202}},
      {1, 4, {"曼戈海域刷怪", 3, 35, 40, 2, "", -1, -1, 120}},
      {2, 1, {"装备铸造", 5, -1, -1, 0, "ForgingMainPanel", 3, 1, 0}},
      {2, 4, {"宠物系统", 5, 11, 100, 0, "RolePanel", 3, 0, 0}},
      {3, 8, {"世界BOSS", 5, -1, -1, 0, "BossMainPanel", -1, -1, 0}},
      {4, 2, {"护送美女", 4, 35, 100, 1, "", -1, -1, 107}},
      {4, 3, {"挖矿活动", 5, -1, -1, 2, "", -1, -1, 90}},
      {5, 2, {"膜拜雕像", 3, -1, -1, 1, "", -1, -1, 143}},
  };
  for (const Case& c : cases) {
    const Value e = at(at(at(guide, c.goal), "attr"), c.n);
    std::vector<Value> row;
    for (const char* f : {"title", "starnum", "minlvl", "maxlvl", "tgttype", "openpanel", "sub1", "sub2", "tgtid"})
      row.push_back(at(e, f));
    EXPECT_EQ(row, c.row) << c.goal << "." << c.n;
  }
}

TEST_F(ContentTables, ActivityDescriptions) {
  const Value rows = env().get("gdBigContent");
  ASSERT_EQ(keys_of(rows), (std::vector<Value>{-19, -2, -1}));
  struct Case {
    int64_t id;
    Value name, npcid, smallname;
  } cases[] = {{-1, "战神争霸", 131, "zszb"}, {-2, "宗门争夺战", 136, "hhzdz"}, {-19, "捐赠", 0, "jz"}};
  for (const Case& c : cases) {
    const Value row = at(rows, c.id);
    EXPECT_EQ(at(row, "id"), Value(c.id));
    EXPECT_EQ((std::vector<Value>{at(row, "name"), at(row, "npcid"), at(row, "smallname")}),
              (std::vector<Value>{c.name, c.npcid, c.smallname}));
    // level and time first, each a white label and a green value, the time on a line of its own
    const Value text = at(row, "text");
    std::string colours;
    for (int64_t i = 1; i <= 4; ++i) colours += std::string(at(at(text, i), "color").as_string());
    EXPECT_EQ(colours, "wgwg") << c.id;
    EXPECT_EQ(at(at(text, 1), "content"), Value("活动等级："));
    EXPECT_EQ(at(at(text, 3), "content"), Value("\n活动时间："));
    std::set<std::string> later;
    for (int64_t i = 5; i <= static_cast<int64_t>(text.as_table().length()); ++i)
      later.insert(std::string(at(at(text, i), "color").as_string()));
    EXPECT_TRUE(later.count("y") || later.count("r")) << c.id;
  }
  // the champion's name is a piece of its own
  bool placeholder = false;
  at(at(rows, -1), "text").as_table().for_each([&](const Value&, const Value& piece) {
    placeholder |= at(piece, "content") == Value("X1");
  });
  EXPECT_TRUE(placeholder);
}

// Where each chapter's story can end: the dialogues reached from its first video, following
// choices and follow-ups (below 1000 a video, from 1000 a dialogue) and the answers of questions.
std::set<int64_t> endings(const Value& videos, const Value& dialogues, int64_t start) {
  std::set<int64_t> out, seen;
  std::vector<int64_t> todo{start};
  while (!todo.empty()) {
    const int64_t id = todo.back();
    todo.pop_back();
    if (!seen.insert(id).second) continue;
    if (id < 1000) {
      const Value row = at(videos, id);
      EXPECT_TRUE(row.is_table()) << "video " << id;
      const Value options = at(row, "option");
      if (options.is_table())
        options.as_table().for_each([&](const Value&, const Value& o) { todo.push_back(at(o, "target").int_or(0)); });
      else if (at(row, "feature").int_or(0) != 0)
        todo.push_back(at(row, "feature").int_or(0));
      continue;
    }
    const Value steps = at(dialogues, id);
    EXPECT_TRUE(steps.is_table()) << "dialogue " << id;
    if (!steps.is_table()) continue;
    const Value last = at(steps, static_cast<int64_t>(steps.as_table().length()));
    if (at(last, "quest").is_nil()) out.insert(id);
    else
      for (const char* r : {"result1", "result2", "result3"}) todo.push_back(at(last, r).int_or(0));
  }
  return out;
}

TEST_F(ContentTables, StoryChains) {
  const Value videos = env().get("gdVideo"), dialogues = env().get("gdFeature");
  EXPECT_EQ(keys_of(videos), (std::vector<Value>{1, 21, 22, 23, 31, 32, 33, 41, 42, 51, 61}));
  EXPECT_EQ(keys_of(dialogues),
            (std::vector<Value>{1010, 1011, 1012, 1013, 1021, 1022, 1032, 1033, 1044, 1051, 1061}));
  const std::map<int64_t, std::set<int64_t>> chapters = {
      {1, {1011, 1012, 1013}}, {21, {1021, 1022}}, {31, {1032, 1033}}, {41, {1044}}, {51, {1051}}, {61, {1061}}};
  for (const auto& [first, ends] : chapters) EXPECT_EQ(endings(videos, dialogues, first), ends) << first;
  // rows 22 and 23 ask the same and lead to the same dialogues
  for (const char* f : {"topic", "bg"}) EXPECT_EQ(at(at(videos, 22), f), at(at(videos, 23), f)) << f;
  EXPECT_TRUE(deep_equal(at(at(videos, 22), "option"), at(at(videos, 23), "option")));
  // one address for every path
  for (const Value& id : keys_of(videos)) {
    const std::string path(at(at(videos, id), "path").as_string());
    EXPECT_EQ(path.substr(0, path.find("/app/game/")), "http://127.0.0.1:81") << path;
  }
  // dialogue 1010: three lines by two speakers, one at the right, then the question
  const Value opening = at(dialogues, 1010);
  ASSERT_EQ(opening.as_table().length(), 4u);
  std::set<std::string> speakers;
  int right = 0;
  for (int64_t i = 1; i <= 3; ++i) {
    speakers.insert(std::string(at(at(opening, i), "actorName").as_string()));
    right += at(at(opening, i), "atRight") == Value(1);
  }
  EXPECT_EQ(speakers.size(), 2u);
  EXPECT_GE(right, 1);
  EXPECT_EQ(env().get("gdFeatureDefaultHead"), Value("nv_1_1"));
}

TEST_F(ContentTables, Reloads) {
  apply("gdTips[500] = {id = 500, title = 't'}\ngdTips[2].title = 'changed'\ngdEffect[1] = nil\n"
        "gdVideo[999] = {path = 'x'}");
  const Value old_videos = env().get("gdVideo");
  client::reload_client_data(client.layer());
  EXPECT_EQ(at(at(env().get("gdTips"), 500), "title"), Value("t"));  // a row of its own stays
  EXPECT_EQ(at(at(env().get("gdTips"), 2), "title"), Value("交易结果"));
  EXPECT_EQ(at(at(env().get("gdEffect"), 1), "path"), Value("effect/ei_001"));
  EXPECT_TRUE(at(env().get("gdVideo"), 999).is_nil());  // the video table is replaced whole
  EXPECT_TRUE(at(old_videos, 999).is_table());          // a holder of the old one keeps it
}

}  // namespace
}  // namespace rpg
