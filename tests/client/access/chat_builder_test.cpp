// The chat builder on a started client: the markup scan, the steps of chat lines, the item-link
// check and the top notes. Steps are written as their values joined by "|" ("nil" for a value
// the step passes as absent).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/chat_builder.h"
#include "client/access/started_client.h"

namespace rpg {
namespace {

namespace cf = client::chat_func;

// Numbers and texts print alike here, so a step holding 5 and one holding "5" compare equal; these
// expectations do not check the type of a value.
std::string shown(std::span<const Value> v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) out += '|';
    out += v[i].is_nil() ? std::string("nil") : to_display(v[i]);
  }
  return out;
}

// Collects the steps the builder sends, either from the markup scan alone (chat_text) or from a
// whole line with its opening, channel icon, sender and closing steps (line).
class ChatBuilder : public test::StartedClient {
 protected:
  using Steps = std::vector<std::string>;
  // The receiver holds a reference to the caller's vector, so it must not be used after that
  // vector is gone.
  cf::StepReceiver recorder(Steps& into) {
    return [&into](std::span<const Value> v) { into.push_back(shown(v)); };
  }
  Steps chat_text(const Value& type, std::string_view text) {
    Steps s;
    cf::gdChatBuilderHelper::sendChatText(recorder(s), type, text);
    return s;
  }
  // The receiver is passed by address and so needs a named local that lives through the call.
  Steps line(const Value& type, const Value& pid, const Value& name, const Value& gender, const Value& vip,
             const Value& text) {
    Steps s;
    const cf::StepReceiver r = recorder(s);
    cf::cb_build_chat_msg(client.layer(), type, pid, name, gender, vip, text, &r);
    return s;
  }
};

// After the colon come numbers separated by commas, then free text: "12,34x" gives a player the id
// 12 and the name x, while in "12ab,x" the name starts right after the digits and keeps its comma.
// A name without a number needs a space after the colon; a tab alone leaves the token as plain
// text. A well-formed token with an unknown or capitalised tag is dropped but still splits the
// label around it.
TEST_F(ChatBuilder, TheScanFindsTokensByTheMarkupGrammar) {
  struct Case {
    std::string text;
    std::vector<std::string> steps;  // of a system line
  };
  // Both long texts are 400000 characters without one complete token and must come back as a
  // single label. A scan that reread the rest of the text from each bracket would take about 80
  // billion steps here.
  const std::string many(400000, '[');
  std::string unclosed;
  for (int i = 0; i < 100000; ++i) unclosed += "[a:1";
  const Case cases[] = {
      {"[player:12ab,x]", {"5|1|ab,x|12"}},
      {"[player:12,34x]", {"5|1|x|12"}},
      {"[item:12,34x]", {"7|1|12|34|nil"}},
      {"[emoticons:05]", {"4|1|emoticons05|chat"}},
      {"[emoticons: 3 ]", {"4|1|emoticons3 |chat"}},
      {"a[Item:1,2,3]b[foo:1]c", {"3|1|a", "3|1|b", "3|1|c"}},
      {"[item:1,2,3", {"3|1|[item:1,2,3"}},
      {"[g(新)]冥魂", {"3|1|[g(新)]冥魂"}},
      {"[npc:5][npc:6]", {"9|1|5|nil|nil", "9|1|6|nil|nil"}},
      {"[player: Tom]", {"5|1|Tom|nil"}},
      {"[player:Tom]", {"3|1|[player:Tom]"}},
      {"[player:\t Tom]", {"5|1|Tom|nil"}},
      {"[player: \tTom]", {"5|1|\tTom|nil"}},
      {"[player:\tTom]", {"3|1|[player:\tTom]"}},
      {"[\t\nscene\n :\t7 ]", {"8|1|7|nil|nil"}},
      {"[ scene : 1, 2,3 \r]", {"8|1|1|2|3"}},
      {"[position:12 ,, 7]", {"12|1|12|7|nil"}},
      {"[npc:5 x ]!", {"9|1|5|nil|nil", "3|1|!"}},
      {"[[npc:5]", {"3|1|[", "9|1|5|nil|nil"}},
      {"[a:[npc:1]]", {"3|1|[a:", "9|1|1|nil|nil", "3|1|]"}},
      {"[monster:1]][activity:2]", {"10|1|1|nil|nil", "3|1|]", "11|1|2|nil|nil"}},
      {"[item:99999999999999999999999,1]", {"7|1|99999999999999991611392|1|nil"}},
      {"", {}},
      {many, {"3|1|" + many}},
      {unclosed, {"3|1|" + unclosed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // Type 1 is used because player tokens become links only there; in another channel those rows
    // would stay plain text.
    EXPECT_EQ(chat_text(1, c.text), c.steps);
  }
}

// Name links and invitations are drawn only in system lines; elsewhere they stay in the label.
TEST_F(ChatBuilder, NamesAndInvitationsAreLinksOnlyInSystemLines) {
  const std::string invite = "玩家[player:1001,Ann]邀请您一同参加[scene:1004]副本，是否同意邀请？[team:1001]";
  EXPECT_EQ(line(1, 0, "", 1, 0, Value(invite)),
            (std::vector<std::string>{"1", "4|1|channelIcon1|chat", "3|1|玩家", "5|1|Ann|1001", "3|1|邀请您一同参加",
                                      "8|1|1004|nil|nil", "3|1|副本，是否同意邀请？", "13|1|“同意”|1001", "2|1"}));
  // The tokens left as text merge with the words beside them, so three steps remain where the
  // system line has six between its icon and its end.
  EXPECT_EQ(chat_text(2, invite), (std::vector<std::string>{"3|2|玩家[player:1001,Ann]邀请您一同参加", "8|2|1004|nil|nil",
                                                            "3|2|副本，是否同意邀请？[team:1001]"}));
  EXPECT_EQ(chat_text(6, "[team:5][player:1,A]"), (std::vector<std::string>{"3|6|[team:5][player:1,A]"}));
}

// In channels 6 and 8 a negative id marks a line the player sent, which puts 您对 before the name
// and 说 after it; a positive id puts 对您说 after the name. Channel 8 shows a logo and step 20 in
// place of the gender and vip icons. An empty name in channel 2 drops the whole sender, a vip of 0
// drops its icon, and an empty text adds no label.
TEST_F(ChatBuilder, LinesShowTheirSenderByChannel) {
  struct Case {
    Value type, pid, name, gender, vip, text;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      // a private line the own player sent, and one received
      {6, -7, "Ann", 2, 3, "hi",
       {"1", "4|6|channelIcon6|chat", "3|6|您对", "5|6|Ann|-7", "6|6|chat_icon_girl.png", "4|6|vip3|common", "3|6|说",
        "3|6|hi", "2|6"}},
      {6, 7, "Bob", 1, 0, "hi",
       {"1", "4|6|channelIcon6|chat", "5|6|Bob|7", "6|6|chat_icon_boy.png", "3|6|对您说", "3|6|hi", "2|6"}},
      {8, 9, "GM", 2, 5, "hi",
       {"1", "4|8|channelIcon8|chat", "4|8|logo|chat", "20|8|GM|9", "3|8|对您说", "3|8|hi", "2|8"}},
      {8, -9, "Ann", 1, 0, "",
       {"1", "4|8|channelIcon8|chat", "3|8|您对", "4|8|logo|chat", "20|8|Ann|-9", "3|8|说", "2|8"}},
      {2, 5, "", 1, 3, "hi", {"1", "4|2|channelIcon2|chat", "3|2|hi", "2|2"}},
      {2, 5, "Cid", {}, "3", "hi",
       {"1", "4|2|channelIcon2|chat", "5|2|Cid|5", "6|2|chat_icon_boy.png", "4|2|vip3|common", "3|2|hi", "2|2"}},
      {1, 5, "Sys", 1, 3, "hi", {"1", "4|1|channelIcon1|chat", "3|1|hi", "2|1"}},
      {{}, {}, {}, {}, {}, {}, {"1", "4|0|channelIcon0|chat", "2|0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(to_display(c.type) + " " + to_display(c.pid));
    EXPECT_EQ(line(c.type, c.pid, c.name, c.gender, c.vip, c.text), c.steps);
  }
}

TEST_F(ChatBuilder, TheDefaultReceiversRaiseOnlyTheValuesOfEachStep) {
  Value kept;  // step 1 writes no value 2: the record keeps the last line's
  for (const char* source : {"cb_build_chat_msg", "cb_build_mini_chat_msg"}) {
    SCOPED_TRACE(source);
    // This empties the list of events but not the field values behind them, so the second source
    // starts with value 2 left by the first one's closing step.
    client.clear_records();
    // The empty name leaves out the sender, which makes five events: start, channel icon, item,
    // label and end.
    call(source, {2, 5, "", 1, 0, "[item:7,8,9]x"});
    const auto& ev = client.events();
    ASSERT_EQ(ev.size(), 5u);
    for (const auto& e : ev) {
      EXPECT_EQ(e.name, Value("lua_change"));
      EXPECT_EQ(e.fields.source, Value(source));
      EXPECT_EQ(e.fields.target, Value(""));
    }
    EXPECT_EQ(ev[0].fields.value_1, Value(1));
    EXPECT_EQ(ev[0].fields.value_2, kept);
    kept = Value(2);
    EXPECT_EQ(ev[2].fields.value_1, Value(7));
    EXPECT_EQ(ev[2].fields.value_5, Value(9));
    // The label writes value 1 to 3; the record keeps the item's values 4 and 5.
    EXPECT_EQ(ev[3].fields.value_3, Value("x"));
    EXPECT_EQ(ev[3].fields.value_4, Value(8));
    EXPECT_EQ(ev[3].fields.value_5, Value(9));
    EXPECT_EQ(ev[4].fields.value_1, Value(2));
    EXPECT_EQ(ev[4].fields.value_2, Value(2));
  }
}

// The third number of a link is the instance, which must belong to the item in the first. The
// result is 1 as soon as one link fails, even if a later one is good, and 0 when all hold or there
// is none; [Item:...] does not count as a link.
TEST_F(ChatBuilder, ItemLinksMustNameAHeldInstanceOfTheirItem) {
  // Instance 555 belongs to item 30001, 556 to item 0, and 557 is left unset, so the last two fail
  // for any real item.
  client.set_item_instance(555, 30001);
  client.set_item_instance(556, 0);
  const test::CallCase cases[] = {
      {"cb_test_chat_send_item", {"no item here [npc:5]"}, {0}},
      {"cb_test_chat_send_item", {"[item:30001,1,555]"}, {0}},
      {"cb_test_chat_send_item", {"[item:30002,1,555]"}, {1}},
      {"cb_test_chat_send_item", {"[item:30001,1,556]"}, {1}},
      {"cb_test_chat_send_item", {"[item:30001,1,557]"}, {1}},
      {"cb_test_chat_send_item", {"[item:30001,1]"}, {1}},
      {"cb_test_chat_send_item", {"[item:30002,1,555] [item:30001,1,555]"}, {1}},
      {"cb_test_chat_send_item", {"[Item:30002,1,555]"}, {0}},
      {"cb_test_chat_send_item", {}, {0}},
  };
  expect_calls(cases);
}

// Each piece becomes a brace with a colour letter, such as y for plain text and b for a player. A
// position keeps its first two numbers, with 0 for a missing one, so [position:10] gives
// {w(10,0)}. Team and emoticon tokens leave nothing behind.
TEST_F(ChatBuilder, TopNotesBecomeBraceMarkup) {
  const test::CallCase cases[] = {
      {"cb_convert_top_note_msg", {"Hi [position:10,20,1]"}, {"{yHi }{w(10,20)}"}},
      {"cb_convert_top_note_msg", {"[position:10]"}, {"{w(10,0)}"}},
      {"cb_convert_top_note_msg", {"[position: x]"}, {"{w(0,0)}"}},
      {"cb_convert_top_note_msg", {"[team:5]"}, {""}},
      {"cb_convert_top_note_msg", {"[emoticons:3]"}, {""}},
      {"cb_convert_top_note_msg", {""}, {""}},
      {"cb_convert_top_note_msg", {"[player:1,Ann]得到[item:70000][scene:1000]"}, {"{bAnn}{y得到}{y[新手布衣(男)]}{b初级试炼}"}},
      {"cb_convert_top_note_msg", {"[npc:39][monster:1][activity:108]"}, {"{y隔离管理员}{g黑衣刺客}{y魔君封印}"}},
      {"cb_convert_top_note_msg", {"[item:987654]"}, {"{y[]}"}, {"cb_get_item_data, unknown sid:987654"}},
  };
  expect_calls(cases);
}

}  // namespace
}  // namespace rpg
