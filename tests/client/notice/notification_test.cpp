// The notices on a started stand-in client: events handed over as the native client hands them,
// the notes the display receives and the log lines written.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/access/skills.h"
#include "client/notice/notification.h"
#include "client/store/game_module_fun.h"
#include "defs/ids.h"
#include "sim/client.h"
#include "sim/server.h"
#include "sim/server_fixture.h"
#include "support/unwhole_numbers.h"
#include "table/text.h"

namespace rpg {
namespace {

namespace gmf = client::game_module_fun;

using Notes = std::vector<std::pair<std::string, int>>;
using Lines = std::vector<std::string>;

// Builds a fresh started client for each test, adds a few entries of its own to the content tables
// and offers hand() and notes(), through which most tests send an event and read the result.
class Notices : public ::testing::Test {
 protected:
  void SetUp() override {
    c.start();
    // The entries go in after the start, when the tables they extend exist. Some lack a field on
    // purpose: item 990009 and event 990016 have no name, 990005 hides its tip, and 990012 has a
    // target of 0, each leading to a different text or to none.
    run_text(R"(
      gdItems[990001] = { id = 990001, name = "试炼之剑" }
      gdItems[990009] = { id = 990009 }
      gdQuests[990002] = { id = 990002, name = "试炼任务", target_datay = 10 }
      gdQuests[990012] = { id = 990012, name = "闲谈", target_datay = 0 }
      gdEventData[990003] = { id = 990003, name = "试炼活动", reborn = 2, requirelvl = 60 }
      gdEventData[990004] = { id = 990004, name = "全民活动", requirelvl = 1 }
      gdEventData[990005] = { id = 990005, name = "隐藏活动", hidetip = 1 }
      gdEventData[990007] = { id = 990007, name = "新人活动" }
      gdEmigrated[990006] = { name = "奇遇" }
      gdEmigrated[990016] = { }
      gdSkills[990008] = { name = "烈火剑法" }
    )", "fixture", c.env());
    // The team cases compare value_3 with this id: 4242 gives "你进入了队伍", while 7 gives the name
    // from value_2.
    c.set_hero("pid", Value(4242));
    // Progress 3 for the quest whose target_datay is 10, from which change code 602 makes
    // "试炼任务:3/10".
    gmf::set_sub_data(c.layer(), "task", "current_task_list", 990002, "data_2", 3);
    // Drops the lines written during the start and the set-up, so that a test which reads the log
    // without hand() sees its own lines only.
    c.clear_log();
  }

  // Hands one event over with exactly these fields (nothing left from an earlier one).
  void hand(const char* name, const client::EventFields& f) {
    // The fields of an event are kept per event name. A case that leaves value_3 out would
    // otherwise read the one from the case before it.
    gmf::clear_sub_data(c.layer(), "event", name, 1);
    // Records and log are emptied before the event goes out, so whatever is there afterwards came
    // from this one event and can be compared as a whole list.
    c.clear_records();
    c.clear_log();
    c.native_event(name, f);
  }
  // Turns the display's records into pairs of text and kind that compare with the expected lists.
  // A kind that is no number becomes -1, which no case expects, so it shows up as a mismatch.
  Notes notes() const {
    Notes out;
    for (const auto& n : c.notes())
      out.emplace_back(to_display(n.text), n.kind.is_number() ? int(n.kind.as_number()) : -1);
    return out;
  }

  sim::Client c{RPG_TEST_CONTENT};
};

// The handler appends the code to this text, as in kInvalid + "220". It is expected where a change
// code is known but its values lead to no notice.
const std::string kInvalid = "hvnotification.on_hv_event, msg_change, invalid noteType. opcode = ";

TEST_F(Notices, ResultCodes) {
  struct Case {
    const char* name;
    client::EventFields f;
    Notes notes;
  } cases[] = {
      {"msg_finish", {.value_1 = 22}, {{"你的等级不够!", 1}}},
      {"ui_notify", {.value_1 = 204}, {{"背包空格不够!", 1}}},
      {"msg_finish", {.source = "HandleMessageLoginResponse", .value_1 = 0}, {{"登录成功！", 1}}},
      {"ui_notify", {.source = "HandleItemUse", .value_1 = 0}, {{"", 1}}},
      {"msg_finish", {.value_1 = 23}, {{"错误 errorcode = 23", 1}}},
      {"msg_finish", {.value_1 = 1110}, {{"错误 errorcode = 1110", 1}}},
      {"msg_finish", {.value_1 = "22"}, {{"错误 errorcode = 22", 1}}},
      {"msg_finish", {.value_1 = 22.5}, {{"错误 errorcode = 22.5", 1}}},
      {"msg_finish", {.value_1 = 1111}, {{"上架成功!", 1}}},
      {"msg_finish", {.value_1 = 252}, {{"宠物背包已满！", 1}}},
      {"msg_finish", {.value_1 = 95}, {{"该帐号在别处登录，您已被迫下线。", 3}}},
      {"msg_finish", {.value_1 = 284}, {{"装备未附魔 !", 1}}},
      {"msg_finish", {.value_1 = 96}, {{"等级不够boss等级，前去太危险，\n不能传送", 1}}},
      {"msg_finish", {.value_1 = 10102}, {{"等级不足，需求等级44", 1}}},
      {"msg_finish", {.value_1 = -10007}, {{"注册失败！", 1}}},
      {"msg_finish", {.value_1 = -90007}, {{"修改失败!", 1}}},
      {"msg_finish", {.value_1 = 11011}, {{"", 1}}},
      {"msg_finish", {.target = "", .value_1 = 24}, {{"缺少必要的物品!", 1}}},
      {"msg_finish", {.target = "990001", .value_1 = 24}, {{"缺少必要的物品[试炼之剑]!", 1}}},
      {"msg_finish", {.target = "990009", .value_1 = 24}, {{"缺少必要的物品!", 1}}},
      {"msg_finish", {.target = "剑", .value_1 = 24}, {{"缺少必要的物品!", 1}}},
      {"msg_finish", {.target = "990001", .value_1 = 280}, {{"获得试炼之剑", 1}}},
      {"msg_finish", {.target = "990099", .value_1 = 280}, {{"获得了一个未知物品!", 1}}},
      {"msg_finish", {.target = "990001", .value_1 = 281}, {{"丢弃试炼之剑", 1}}},
      {"msg_finish", {.target = true, .value_1 = 281}, {{"丢弃了一个未知物品!", 1}}},
      {"msg_finish", {.source = "x"}, {}},
      {"some_event", {.value_1 = 22}, {}},
  };
  for (const auto& cs : cases) {
    hand(cs.name, cs.f);  // no scene entered: result codes are shown during the login too
    // The full list is compared, so a second note fails too. An event without a code and an
    // unknown event name are expected to give an empty list.
    EXPECT_EQ(notes(), cs.notes) << cs.name << " " << to_display(cs.f.value_1);
    // Even an unknown code writes nothing to the log; its number appears in the note instead.
    EXPECT_TRUE(c.log().empty()) << to_display(cs.f.value_1);
  }
}

// A change code ends in one of four ways: a note with text, a note with empty text, no note but an
// error line, or nothing at all as for 9999. The errors field stays empty except in the third
// case, where 231 with an unknown skill logs the failed lookup first.
TEST_F(Notices, ChangeCodes) {
  // Read from the client's own table so that the cases follow its number. Where the cause of a
  // change equals it, the note has kind 2 instead of 1; code 418 carries the cause in value_5 and
  // code 107 in value_4.
  const double loot = c.env().get("Opcode").as_table().get("Op_Loot").as_number();
  struct Case {
    client::EventFields f;
    Notes notes;
    Lines errors = {};
  } cases[] = {
      {{.value_1 = 418, .value_2 = 990001, .value_3 = 2, .value_5 = 7}, {{"获得试炼之剑x2", 1}}},
      {{.value_1 = 418, .value_2 = 990001, .value_3 = 2, .value_5 = loot}, {{"获得试炼之剑x2", 2}}},
      {{.value_1 = 418, .value_2 = 990001, .value_5 = 503}, {{"", 1}}},
      {{.value_1 = 418, .value_2 = 5}, {{"获得无效物品!", 1}}},
      {{.value_1 = 419, .value_2 = 990001, .value_3 = 4, .value_4 = 500}, {{"卖出试炼之剑x4", 1}}},
      {{.value_1 = 419, .value_2 = 990001, .value_3 = 4, .value_4 = 110}, {{"卖出试炼之剑x4", 4}}},
      {{.value_1 = 419, .value_2 = 990001, .value_3 = 4, .value_4 = 502}, {{"使用试炼之剑x4", 4}}},
      {{.value_1 = 419, .value_2 = 990001, .value_3 = 4, .value_4 = 504}, {{"丢弃试炼之剑x4", 4}}},
      {{.value_1 = 419, .value_2 = 77, .value_3 = 4, .value_4 = 999}, {{"使用77x4", 4}}},
      {{.value_1 = 419, .value_2 = 990001, .value_4 = 503}, {{"", 4}}},
      {{.value_1 = 107, .value_2 = 990001, .value_3 = -3}, {{"花费：3试炼之剑", 1}}},
      {{.value_1 = 107, .value_2 = 990001, .value_3 = 0}, {{"花费：0试炼之剑", 1}}},
      {{.value_1 = 107, .value_2 = 5, .value_3 = 2, .value_4 = loot}, {{"获得：2个5", 2}}},
      {{.value_1 = 220, .value_2 = 117, .value_3 = -50}, {{"战力减少50", 3}}},
      {{.value_1 = 220, .value_2 = 18, .value_3 = -3}, {{"敏捷-3", 1}}},
      {{.value_1 = 220, .value_2 = 5, .value_3 = "7"}, {{"物理攻击+7", 1}}},
      {{.value_1 = 220, .value_2 = 18, .value_3 = 0}, {}, {kInvalid + "220"}},
      {{.value_1 = 220, .value_2 = 29, .value_3 = 4}, {}, {kInvalid + "220"}},
      {{.value_1 = 250, .value_2 = 117, .value_3 = 9}, {{"战力增加9", 1}}},
      {{.value_1 = 250, .value_2 = 12, .value_3 = 9}, {{"", 1}}},
      {{.value_1 = 405, .value_2 = 12, .value_3 = 9}, {}, {kInvalid + "405"}},
      {{.value_1 = 210, .value_2 = 115, .value_4 = -2}, {{"pk值减少2", 3}}},
      {{.value_1 = 210, .value_2 = 111, .value_4 = 1}, {{"转生灵魂增加1", 1}}},
      {{.value_1 = 210, .value_2 = 99, .value_4 = 1}, {{"", 1}}},
      {{.value_1 = 204, .value_2 = 0}, {{"宠物升级", 1}}},
      {{.value_1 = 204, .value_2 = 30}, {{"宠物获得经验x30", 1}}},
      {{.source = "HandleMessageUpdPetLvlExpNotify", .value_1 = 206, .value_2 = 12},
       {{"宠物死亡了，损失经验12,回到休息状态", 1}}},
      {{.source = "HandleMessageUpdPetLvlExpNotify", .value_1 = 206},
       {{"宠物死亡了,回到休息状态", 1}}},
      {{.source = "Other", .value_1 = 206, .value_2 = 12}, {}, {kInvalid + "206"}},
      {{.source = "HandleMessageUpdPetLvlExpNotify", .value_1 = 212, .value_2 = 8},
       {{"宠物获得经验8", 1}}},
      {{.source = "HandleMessageUpdPetLvlExpNotify", .value_1 = 212}, {{"", 1}}},
      {{.value_1 = 230, .value_2 = 990008}, {{"学会新技能：烈火剑法", 1}}},
      {{.value_1 = 231, .value_2 = 990008}, {{"烈火剑法升级", 1}}},
      {{.value_1 = 230, .value_2 = 0}, {}, {kInvalid + "230"}},
      {{.value_1 = 230, .value_2 = 6020}, {}, {kInvalid + "230"}},
      {{.value_1 = 231, .value_2 = 990018},
       {},
       {"cb_get_skill_data, unknown skillID:990018", kInvalid + "231"}},
      {{.source = "HandleMessageItemUpdData", .value_1 = 502, .value_2 = 14, .value_3 = 1},
       {{"武器被加幸运了...", 1}}},
      {{.source = "HandleMessageItemUpdData", .value_1 = 502, .value_2 = 14, .value_3 = -1},
       {{"武器被诅咒了..", 3}}},
      {{.source = "HandleMessageItemUpdData", .value_1 = 502, .value_2 = 14},
       {{"很遗憾，你没能获得武神的祝福。", 3}}},
      {{.source = "Other", .value_1 = 502, .value_2 = 14, .value_3 = 1}, {{"", 1}}},
      {{.value_1 = 601, .value_2 = 990002}, {{"接受任务：试炼任务", 1}}},
      {{.value_1 = 601, .value_2 = 3}, {{"", 1}}},
      {{.value_1 = 602, .value_2 = 990002}, {{"试炼任务:3/10", 1}}},
      {{.value_1 = 602, .value_2 = 990012}, {{"", 1}}},
      {{.value_1 = 603, .value_2 = 990002, .value_3 = 2}, {{"完成任务：试炼任务", 1}}},
      {{.value_1 = 604, .value_2 = 990002, .value_3 = 1}, {{"放弃任务：试炼任务", 1}}},
      {{.value_1 = 605, .value_2 = 990002, .value_3 = 0}, {{"提交任务：试炼任务", 1}}},
      {{.value_1 = 605, .value_2 = 990002, .value_3 = 2}, {{"", 1}}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990003, .value_4 = 1},
       {{"试炼活动即将开启，请2转60级以上的玩家做好准备!", 5}}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990004, .value_4 = 1},
       {{"全民活动即将开启，请所有玩家做好准备!", 5}}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990007, .value_4 = 1},
       {{"新人活动即将开启，请做好准备!", 5}}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990003, .value_4 = 2}, {{"试炼活动正式开始!", 5}}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990003, .value_4 = 0}, {{"试炼活动已结束!", 5}}},
      {{.value_1 = 803, .value_2 = 0, .value_3 = 990003, .value_4 = 2}, {}, {kInvalid + "803"}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990005, .value_4 = 2}, {}, {kInvalid + "803"}},
      {{.value_1 = 803, .value_2 = 1, .value_3 = 990003, .value_4 = 7}, {}, {kInvalid + "803"}},
      {{.value_1 = 812, .value_2 = 990006}, {{"触发了奇遇事件！", 1}}},
      {{.value_1 = 812, .value_2 = 990016}, {{"触发了事件！", 1}}},
      {{.value_1 = 812, .value_2 = 990026}, {{"", 1}}},
      {{.value_1 = 1026, .value_2 = "张三"}, {{"添加张三仇人成功", 1}}},
      {{.value_1 = 2008, .value_2 = "坐骑"}, {{"您已开启坐骑", 1}}},
      {{.value_1 = 5000, .value_2 = "李四", .value_3 = 4242}, {{"你进入了队伍", 1}}},
      {{.value_1 = 5000, .value_2 = "李四", .value_3 = 7}, {{"李四进入了队伍", 1}}},
      {{.value_1 = 5001, .value_3 = 7}, {{"玩家离开了队伍", 1}}},
      {{.value_1 = 5003, .value_2 = "", .value_3 = 7}, {{"玩家已提升为队长！", 1}}},
      {{.value_1 = 5002}, {{"你已退出了当前队伍", 1}}},
      {{.value_1 = 261}, {{"进入攻击状态", 1}}},
      {{.value_1 = 262}, {{"进入防御状态", 1}}},
      {{.value_1 = 0}, {{"", 1}}},
      {{.value_1 = 9999}, {}},
      {{.value_1 = "418", .value_2 = 990001}, {}},
      {{.value_2 = 990001}, {}},
  };
  // Change notices are dropped until this is set, and every case below would then give an empty
  // list.
  c.set_scene("has_enter_scene", 1);
  for (const auto& cs : cases) {
    hand("msg_change", cs.f);
    // Many cases share a code, so the failure text names value_2 as well.
    const std::string at = to_display(cs.f.value_1) + " " + to_display(cs.f.value_2);
    EXPECT_EQ(notes(), cs.notes) << at;
    // Compared for each case, also where no error is expected, so a notice that comes with a stray
    // error line fails.
    EXPECT_EQ(c.error_lines(), cs.errors) << at;
  }
}

TEST_F(Notices, ChangeLogLines) {
  c.set_scene("has_enter_scene", 1);
  hand("msg_change", {.source = "S", .target = "T", .value_1 = 107, .value_2 = 990001, .value_3 = 5});
  // Each line is a label with its value joined on: "data1990001" is data1 and 990001, "data25" is
  // data2 and 5. The numbering is shifted by one against the event, since data1 shows value_2, and
  // value_4, which was not given, is printed as 0.
  EXPECT_EQ(c.info_lines(), (Lines{"sourceS", "targetT", "data1990001", "data25", "data30"}));
  EXPECT_EQ(notes(), (Notes{{"获得：5试炼之剑", 1}}));
  hand("msg_change", {.source = "S", .target = "T", .value_1 = 1, .value_2 = 4, .value_3 = "x"});
  // Source, target, value_2, value_3 and the absent value_4 in one run: S, T, 4, x, 0. The code
  // still brings a note, though with an empty text.
  EXPECT_EQ(c.error_lines(), (Lines{"getOperationMsg: ST4x0"}));
  EXPECT_EQ(notes(), (Notes{{"", 1}}));
}

// The flag has to be the number 1. Unset, 0, the text "1" and true all keep the changes back, so
// neither a conversion nor a test for truth may stand in for the comparison.
TEST_F(Notices, ChangesWaitForTheScene) {
  for (const Value& state : {Value(), Value(0), Value("1"), Value(true)}) {
    // The first round leaves the flag as the start left it. It has to come first, because the
    // later rounds write a value that stays.
    if (!state.is_nil()) c.set_scene("has_enter_scene", state);
    hand("msg_change", {.value_1 = 418, .value_2 = 990001, .value_3 = 1});
    EXPECT_TRUE(c.notes().empty()) << to_display(state);
    // A change that comes too early leaves no trace in the log either.
    EXPECT_TRUE(c.log().empty()) << to_display(state);
  }
  c.set_scene("has_enter_scene", 1);
  hand("msg_change", {.value_1 = 418, .value_2 = 990001, .value_3 = 1});
  // One note for the one event just sent: the four dropped before are not kept and shown later.
  EXPECT_EQ(notes(), (Notes{{"获得试炼之剑x1", 1}}));
}

TEST_F(Notices, ForwardingStepAndReload) {
  auto& l = c.layer();
  // A missing kind becomes 1, a missing text means no note, and an empty text is still a note with
  // the kind it was given. Hence two notes out of three calls.
  client::notification::add_note(l, Value("a"), Value());
  client::notification::add_note(l, Value(), Value(5));
  client::notification::add_note(l, Value(""), Value(4));
  EXPECT_EQ(notes(), (Notes{{"a", 1}, {"", 4}}));
  // A reload keeps hvnotification and the display; the handler is set again.
  Value before = c.env().get("hvnotification");
  // Clears the stored part and makes the loader forget the script, so that the require below runs
  // its set-up again on the same client.
  l.store().notification = nullptr;
  l.loader().forget("script/notification");
  l.require("script/notification");
  // The global must be the very value it was before, since other holders may still refer to it.
  EXPECT_EQ(c.env().get("hvnotification"), before);
  c.clear_records();
  hand("msg_finish", {.value_1 = 22});
  // Exactly one note after the reload: a handler set twice would show the text two times, a lost
  // one none.
  EXPECT_EQ(notes(), (Notes{{"你的等级不够!", 1}}));
}

// Compares the two name tables, first at picked codes and then over all keys. An empty Value in a
// case means that the code has no name, as for 0, 29 and 32.
TEST_F(Notices, AttributeNames) {
  struct Case {
    double code;
    Value plain, fm;
  } cases[] = {{1, "生命上限", "生命上限"},   {30, "生命上限", "生命上限"},
               {5, "物理攻击", "最小物理攻击"}, {13, "魔法防御", "最小魔法防御"},
               {800, "道士毒", "道士毒"},      {0, {}, {}},
               {29, {}, {}},                    {32, {}, {}}};
  const Table& plain = c.env().get("attr_type_to_name").as_table();
  const Table& fm = c.env().get("fm_attr_type_to_name").as_table();
  for (const auto& cs : cases) {
    EXPECT_EQ(plain.get(cs.code), cs.plain) << cs.code;
    EXPECT_EQ(fm.get(cs.code), cs.fm) << cs.code;
  }
  std::set<double> differ;
  int codes = 0;
  // A code missing from the second table would read as nil and count as a difference. With equal
  // sizes and differences at the five expected codes alone, the tables cannot drift apart
  // unnoticed elsewhere.
  for (const Value& k : plain.sorted_keys()) {
    ++codes;
    if (plain.get(k) != fm.get(k)) differ.insert(k.as_number());
  }
  EXPECT_EQ(codes, 33);
  EXPECT_EQ(fm.sorted_keys().size(), 33u);
  // The names differ at these codes by the word for the minimum: 5 is "物理攻击" in one table and
  // "最小物理攻击" in the other.
  EXPECT_EQ(differ, (std::set<double>{5, 7, 9, 11, 13}));
}

TEST_F(Notices, EveryResultCodeAndEveryMemberButEight) {
  std::vector<double> codes = client::notification::result_notice_codes();
  EXPECT_EQ(codes.size(), 370u);
  // A set for the lookups below, one for each member of the Error vocabulary.
  std::set<double> have(codes.begin(), codes.end());
  std::set<double> missing;
  for (const IdEntry& e : entries(Vocabulary::Error))
    if (!have.count(e.value)) missing.insert(e.value);
  // The whole set is compared, so a notice added for one of the eight fails here just as a notice
  // lost for another member does. Code 23, the first, is the one ResultCodes uses to show the
  // fallback.
  EXPECT_EQ(missing, (std::set<double>{23, 30, 35, 37, 38, 60, 70, 71}));
  // and each code answers its own entry, never the fallback
  for (double code : codes) {
    hand("msg_finish", {.value_1 = code});
    // Stops the test when there is no note, because the next line reads the first one.
    ASSERT_EQ(c.notes().size(), 1u) << code;
    // An empty text passes, since an entry may be empty as it is for 11011; what must not appear
    // is the fallback's wording.
    EXPECT_EQ(to_display(c.notes()[0].text).find("错误 errorcode"), std::string::npos) << code;
  }
}

TEST_F(Notices, SkillNames) {
  auto& l = c.layer();
  // The id must be a number to be found. The text "990008" is not converted: it gives an empty
  // name and the one error line expected below, while 6020 gives an empty name without a line.
  EXPECT_EQ(client::common_fun::g_get_skill_name(l, Value(990008)), Value("烈火剑法"));
  EXPECT_EQ(client::common_fun::g_get_skill_name(l, Value("990008")), Value(""));
  EXPECT_EQ(client::common_fun::g_get_skill_name(l, Value(6020)), Value(""));
  EXPECT_EQ(c.error_lines(), (Lines{"cb_get_skill_data, unknown skillID:990008"}));
}

TEST_F(Notices, NoRecordMakesAHandlerFail) {
  // Without the scene the changes would be dropped before their handlers see the odd values, and
  // the loop would pass without testing them.
  c.set_scene("has_enter_scene", 1);
  // One value for each way a handler may be surprised: a truth value, a number equal to nothing, a
  // table, a text that is no number, a number beyond every integer type and an empty text.
  const Value odd[] = {Value(true), Value(std::nan("")), Value(TableRef::make()), Value("x.y"),
                       Value(-1e300), Value("")};
  for (double code : client::notification::change_notice_codes())
    for (const Value& v : odd) {
      // The code stays a real one so that its handler is reached, while all the other fields carry
      // the odd value at once.
      EXPECT_NO_THROW(hand("msg_change", {.source = v, .target = v, .value_1 = code, .value_2 = v,
                                          .value_3 = v, .value_4 = v, .value_5 = v}))
          << code << " " << to_display(v);
    }
  for (double code : client::notification::result_notice_codes())
    for (const Value& v : odd)
      EXPECT_NO_THROW(hand("msg_finish", {.source = v, .target = v, .value_1 = code})) << code;
}

// Follows a refusal from the server to the display. It uses a client and a server of its own,
// without the Notices set-up, and the server holds just the two items it needs.
TEST(NoticesFromServer, AFullBagRefusalShowsItsNotice) {
  sim::Client client{RPG_TEST_CONTENT};
  client.start();
  test::ServerFixture f(R"(
    gdItems = {}
    gdItems[70002] = { name = "sword", cate = 1, type = 1 }
    gdItems[30001] = { name = "potion", cate = 3 }
  )");
  // Two cells are enough for the sword to be put on and the potion to be added. Cutting the bag to
  // one cell afterwards leaves the potion in the only cell, so the sword has no place to go when
  // it is taken off.
  sim::SimEntity& p = f.server.add_player({.bag_cells = 2});
  p.addItem(70002, 1);
  // getItemLastAdd is asked before the potion is added, while it still means the sword.
  ASSERT_EQ(f.server.input().client_put_on(p, p.getItemLastAdd()->getIID()), Error::Success);
  p.addItem(30001, 1);
  p.set_bag_cells(1);
  ASSERT_EQ(f.server.input().client_take_off(p, -1), Error::Item_BagisFull);
  // One refusal is delivered although two requests were made: the successful put-on leaves none.
  EXPECT_EQ(client.deliver_refusals(f.server, p.getID()), 1u);
  EXPECT_EQ(client.notes().size(), 1u);
  // The same text that ui_notify shows for code 204 in ResultCodes.
  EXPECT_EQ(client.notes().back().text, Value("背包空格不够!"));
  EXPECT_EQ(client.notes().back().kind, Value(1));
  EXPECT_EQ(client.deliver_refusals(f.server, p.getID()), 0u);  // each refusal once
}

// A code that is no whole number has no entry: the fallback text for a result, no note for a
// change (a cut toward zero would find 22's or 5002's entry, a NaN the table's first).
TEST_F(Notices, CodesThatAreNoWholeNumberHaveNoEntry) {
  // Needed for the second loop: without the scene no change gives a note, and an empty list would
  // prove nothing about the code.
  c.set_scene("has_enter_scene", 1);
  for (double code : test::unwhole_numbers(22)) {
    hand("msg_finish", {.value_1 = code});
    ASSERT_EQ(notes().size(), 1u) << code;
    // Only the start is compared, because the number printed after it differs from round to round.
    EXPECT_EQ(notes()[0].first.rfind("错误 errorcode = ", 0), 0u) << notes()[0].first;
  }
  for (double code : test::unwhole_numbers(5002)) {
    hand("msg_change", {.value_1 = code});
    // The whole 5002 does show a note, "你已退出了当前队伍", so an empty list here means that the value was
    // not cut or rounded to it.
    EXPECT_EQ(notes(), Notes{}) << code;
  }
}

}  // namespace
}  // namespace rpg
