// The guide's state machine: its transition table case by case, and each trigger (entering the
// game, NPC talk, item added, level-up) through real events on a started client.
#include <gtest/gtest.h>

#include "client/guide/guide_fun.h"
#include "client/guide/guide_panel.h"
#include "client/startup/startup.h"
#include "guide_fixture.h"

namespace rpg::test {
namespace {

using client::GuideMode;
using enum client::GuideMode;
using Lines = std::vector<std::string>;

using GuideStates = GuideClient;

// One step of the state machine: the state forced before the event, the event with its first two
// values, then the state and the exact list of events that must follow. An empty list means the
// event is ignored or changes the state silently.
struct Transition {
  GuideMode from;
  const char* name;
  const char* source;
  Value value_1, value_2;
  GuideMode to;
  Lines events;
};

// Hero at level 20, already entered, no quests, no guide running.
TEST_F(GuideStates, TransitionTable) {
  const std::string show(kShow), hide(kHide);
  const std::string close_panel = "ui_close guide:nextFunction GameUI NewFunctionPanel";
  const char* touch = "GuidePanel::ccTouchBegan";
  const char* timeout = "GuidePanel::onTimeOut";
  const char* level = "HandleMessageUpdPlayerLvlExpNotify";
  // Sources and answers are matched exactly: "Game " with a trailing blank and the answer "yes" do
  // nothing. Closing the new-function panel in `funcConfirm` first hides the preview. Then
  // "hun_shi" has a step to show and goes on to `funcGuide`, while "zhuan_sheng" has none, so a
  // second hide follows and the state is normal. The two end states differ: `funcGuideEndNul`
  // closes the panel at the accepted touch, `funcGuideEnd` when a panel reports its exit.
  const Transition cases[] = {
      {normal, "ui_open", "Game", 0, {}, normal, {}},
      {normal, "ui_open", "NPCTalkPanel", 107, {}, normal, {}},
      {normal, "ui_open", "GameRole::ExitAutoAttack", 0, {}, funcGuide, {show}},
      {normal, "ui_open", "Game ", 0, {}, normal, {}},
      {normal, "ui_close", "Game", 0, {}, normal, {hide}},
      {normal, "ui_close", "LearnSkill", 0, {}, funcGuide, {show, "msg_change guide:showNewFuncGuideStart 0"}},
      {normal, "lgc_guide", touch, "Yes", {}, normal, {}},
      {normal, "ui_finish", "MainPanel|onExit", 0, {}, normal, {}},
      {task, "ui_open", "Game", 0, {}, task, {}},
      {task, "ui_open", "NPCTalkPanel", 107, {}, normal, {hide}},
      {task, "ui_close", "Game", 0, {}, normal, {hide}},
      {task, "ui_close", "LearnSkill", 0, {}, task, {}},
      {task, "lgc_guide", touch, "Yes", {}, normal, {hide}},
      {task, "lgc_guide", touch, "No", {}, task, {}},
      {task, "lgc_guide", timeout, 0, {}, normal, {hide}},
      {funcConfirm, "ui_close", "Game", 0, {}, normal, {hide}},
      {funcConfirm, "ui_close", "NewFunctionPanel::close", "hun_shi", 1, funcGuide,
       {hide, show, "msg_change guide:showNewFuncGuideStart 0"}},
      {funcConfirm, "ui_close", "NewFunctionPanel::close", 0, {}, normal, {hide, hide}},
      {funcConfirm, "ui_close", "NewFunctionPanel::close", "zhuan_sheng", 1, normal, {hide, hide}},
      {funcConfirm, "lgc_guide", touch, "Yes", {}, funcConfirm, {}},
      {funcConfirm, "msg_change", level, 0, 1, funcConfirm, {}},
      {funcConfirm, "ui_open", "GameRole::ExitAutoAttack", 0, {}, funcConfirm, {}},
      {funcGuide, "ui_close", "Game", 0, {}, normal, {hide}},
      {funcGuide, "ui_close", "LearnSkill", 0, {}, funcGuide, {}},
      {funcGuide, "lgc_guide", touch, "Yes", {}, normal, {hide}},
      {funcGuide, "lgc_guide", touch, "yes", {}, funcGuide, {}},
      {funcGuide, "lgc_guide", timeout, 0, {}, normal, {hide}},
      {funcGuide, "ui_finish", "MainPanel|onExit", 0, {}, funcGuide, {}},
      {funcGuide, "ui_open", "NPCTalkPanel", 107, {}, funcGuide, {}},
      {funcGuideEndNul, "ui_close", "Game", 0, {}, funcGuideEndNul, {}},
      {funcGuideEndNul, "lgc_guide", touch, "Yes", {}, normal, {hide, close_panel}},
      {funcGuideEndNul, "lgc_guide", touch, "No", {}, funcGuideEndNul, {}},
      {funcGuideEndNul, "lgc_guide", timeout, 0, {}, normal, {hide, close_panel}},
      {funcGuideEndNul, "ui_finish", "GuildPanel::onExit", 0, {}, funcGuideEndNul, {}},
      {funcGuideEnd, "ui_close", "Game", 0, {}, normal, {hide}},
      {funcGuideEnd, "lgc_guide", touch, "Yes", {}, funcGuideEnd, {hide}},
      {funcGuideEnd, "lgc_guide", timeout, 0, {}, normal, {hide}},
      {funcGuideEnd, "ui_finish", "GuildPanel::onExit", 0, {}, funcGuideEnd, {close_panel}},
      {funcGuideEnd, "ui_finish", "MainPanel|onExit", 0, {}, funcGuideEnd, {close_panel}},
      {funcGuideEnd, "ui_close", "NextFunctionPanel::close", 0, {}, task, {show, "ui_open guide:showTaskNormal LeftTipsPanel 0"}},
      {funcGuideEnd, "msg_change", level, 0, 1, funcGuideEnd, {}},
      {gift, "ui_open", "Game", 0, {}, gift, {}},
      {gift, "ui_open", "GameRole::ExitAutoAttack", 0, {}, gift, {}},
      {gift, "ui_close", "LearnSkill", 0, {}, gift, {}},
      {gift, "ui_close", "Game", 0, {}, normal, {hide}},
      {gift, "lgc_guide", touch, "Yes", {}, gift, {hide}},
      {gift, "lgc_guide", timeout, 0, {}, gift, {}},
  };
  // Marks player 7 as having entered before, so the "Game" rows take the path of a later entry and
  // do not set up first-entry data.
  client.set_user_data(7, "already_enter_game", 1);
  for (const Transition& c : cases) {
    client::guide::hideAndReset(layer());
    // `guide_mode` gives a reference, so a state is forced directly, without the events that would
    // normally lead to it. The reset before it clears the guide's values, so an accepted touch in
    // `funcGuide` finds no step to go on to and ends the guide.
    layer().guide_mode() = c.from;
    // The reset raised a hide of its own; it is dropped here so that it does not count as part of
    // the transition.
    raised();
    event(c.name, {.source = c.source, .value_1 = c.value_1, .value_2 = c.value_2});
    const std::string shown = std::string(c.name) + " " + c.source + " " + to_display(c.value_1);
    // The state is printed as its number, followed by the event, so that a failing row can be
    // found in the table.
    EXPECT_EQ(mode(), c.to) << static_cast<int>(c.from) << " " << shown;
    EXPECT_EQ(raised(), c.events) << static_cast<int>(c.from) << " " << shown;
  }
}

TEST_F(GuideStates, AStateWithoutAHandlerLeavesTheRecordUnreadAndAHandlerReadsItOnce) {
  // funcConfirm has no "msg_change" handler: an item add there opens nothing.
  layer().guide_mode() = funcConfirm;
  // The same item, 60000, opens the equipment panel from the normal state, so the silence comes
  // from the state and not from the item.
  event("msg_change", {.source = "HandleMessageItemAddNotifyEx", .value_2 = 60000, .value_4 = 9});
  EXPECT_EQ(raised(), Lines{});
  // Absent fields read as "" and 0: an entry with no map id is still an entry.
  layer().guide_mode() = normal;
  client.set_user_data(7, "already_enter_game", 1);
  // An event record keeps values that earlier events left in it. Clearing the "ui_open" one makes
  // sure the entry below really has no map id.
  client::game_module_fun::clear_sub_data(layer(), "event", "ui_open", 1);
  client.set_hero("level", 30);
  client.set_task("current_task_list", 12, "line", 1);
  event("ui_open", {.source = "Game"});
  EXPECT_EQ(raised(), (Lines{std::string(kShow), "ui_open guide:showTaskNormal LeftTipsPanel 0"}));
}

// --- entering the game

TEST_F(GuideStates, FirstEntryCopiesTheDefaultsAndOnlyALevelOneHeroGetsTheQuestArrow) {
  // Level 1 without rebirth is the one combination that gets the arrow on a first entry; the next
  // test tries a higher level and a reborn hero.
  client.set_hero("level", 1);
  event("ui_open", {.source = "Game", .value_1 = "1035"});
  EXPECT_EQ(raised(), (Lines{std::string(kShow), "ui_open guide:showTask LeftTipsPanel 0"}));
  EXPECT_EQ(mode(), task);  // no auto-fight arrow on a first entry, even in map 1035
  // The defaults are copied into a row of their own under the player id, here 7, so that two
  // players on one client do not share them.
  const Value saved = client::game_module_fun::get_sub_data(layer(), "userData", "data_depend_pid", 7, "hide_wing");
  EXPECT_EQ(saved, Value(0));
  EXPECT_EQ(client::game_module_fun::get_sub_data(layer(), "userData", "data_depend_pid", 7, "already_enter_game"),
            Value(1));
  // The next entry in map 1035 (as text): the auto-quest arrow, then the auto-fight arrow.
  client::guide::hideAndReset(layer());
  client.set_task("current_task_list", 12, "line", 1);
  raised();
  event("ui_open", {.source = "Game", .value_1 = "1035"});
  // Must come before `raised`, which empties the records that both helpers read.
  EXPECT_EQ(shown_notes(), (Lines{"点击自动任务", "点击自动战斗"}));
  EXPECT_EQ(raised(), (Lines{std::string(kShow), "ui_open guide:showTaskNormal LeftTipsPanel 0", std::string(kShow)}));
  // Both arrows set the state. The auto-fight arrow comes last, so its `funcGuide` replaces the
  // `task` of the quest arrow.
  EXPECT_EQ(mode(), funcGuide);
}

TEST_F(GuideStates, FirstEntryAboveLevelOneOrReborn) {
  struct Case {
    double level, reborn;
  };
  for (const Case c : {Case{2, 0}, Case{1, 1}}) {
    // Forgets the entry mark of the previous case, so that each round is a first entry again.
    client::game_module_fun::clear_module(layer(), "userData");
    client.set_hero("level", c.level);
    client.set_hero("prop_110", c.reborn);
    event("ui_open", {.source = "Game", .value_1 = 0});
    EXPECT_EQ(raised(), Lines{}) << c.level << " " << c.reborn;
    // The entry is recorded even when no arrow is shown; otherwise the next one would again be
    // treated as the first.
    EXPECT_EQ(client::game_module_fun::get_sub_data(layer(), "userData", "data_depend_pid", 7, "already_enter_game"),
              Value(1));
  }
}

TEST_F(GuideStates, EntryWithoutAPlayerIdDoesNothing) {
  // Takes away the id 7 that the fixture set. The level is put back afterwards, so the missing id
  // is the only thing that can stop the entry.
  client::game_module_fun::clear_module(layer(), "hero");
  client.set_hero("level", 1);
  event("ui_open", {.source = "Game"});
  EXPECT_EQ(raised(), Lines{});
  // With no id there is no key to file the row under, and not even the containing table may be
  // created.
  EXPECT_TRUE(client::game_module_fun::get_data(layer(), "userData", "data_depend_pid").is_nil());
}

// Two independent conditions. Quest 10 on offer gives the "accept" arrow even at level 60 with two
// rebirths. Otherwise a main-line quest gives the "auto quest" arrow up to and including level 35,
// for a hero without rebirth: 35 shows it, 36 does not.
TEST_F(GuideStates, LaterEntryQuestArrows) {
  struct Case {
    const char* what;
    double level, reborn;
    bool quest_10_available, main_line;
    Lines notes;
  };
  const Case cases[] = {
      {"quest 10 available, whatever the level", 60, 2, true, false, {"点击接取任务"}},
      {"main line at 35", 35, 0, false, true, {"点击自动任务"}},
      {"main line at 36", 36, 0, false, true, {}},
      {"main line, reborn", 20, 1, false, true, {}},
      {"no main line", 20, 0, false, false, {}},
  };
  for (const Case& c : cases) {
    // Removes the quests of the previous case; a leftover quest 10 would decide the later rows.
    client::game_module_fun::clear_module(layer(), "task");
    client.set_hero("level", c.level);
    client.set_hero("prop_110", c.reborn);
    if (c.quest_10_available) client.set_task("access_task_list", 10, "state", 1);
    if (c.main_line) client.set_task("access_task_list", 14, "line", 1);
    client.set_task("current_task_list", 13, "line", 2);
    client::guide::hideAndReset(layer());
    raised();
    later_entry();
    EXPECT_EQ(shown_notes(), c.notes) << c.what;
  }
}

TEST_F(GuideStates, MainLineQuestInKeyOrderCurrentListFirst) {
  client.set_task("access_task_list", 3, "line", 1);
  // With nothing in the current list, the search falls through to the quests on offer.
  EXPECT_EQ(client::guide::getMainLineQuest(layer()).first, Value(3));
  client.set_task("current_task_list", "b", "line", 1);
  client.set_task("current_task_list", 20, "line", 1);
  // Key 9 comes before 20, but its line is the text "1" and does not match the number 1. So 20 is
  // found: ahead of "b", because numeric keys sort before text, and ahead of 3, because the
  // current list is searched first.
  client.set_task("current_task_list", 9, "line", "1");
  EXPECT_EQ(client::guide::getMainLineQuest(layer()).first, Value(20));
  client::game_module_fun::clear_module(layer(), "task");
  // Zero stands for "no main-line quest", so callers can compare the id without testing for nil.
  EXPECT_EQ(client::guide::getMainLineQuest(layer()).first, Value(0));
  client::game_module_fun::set_data(layer(), "task", "current_task_list", 5);  // not a table: skipped
  client.set_task("access_task_list", 4, "line", 1);
  EXPECT_EQ(client::guide::getMainLineQuest(layer()).first, Value(4));
}

TEST_F(GuideStates, TextQuestIdsCountAsTheirNumberOrZero) {
  // A main-line quest keyed by a text id neither stops the entry nor the level-up.
  client.set_hero("level", 30);
  // "q7" has no number and counts as 0, the same as having no quest, so the entry shows no arrow.
  // "45" below counts as 45 and shows it.
  client.set_task("current_task_list", "q7", "line", 1);
  later_entry();
  EXPECT_EQ(raised(), Lines{});
  client::game_module_fun::clear_module(layer(), "task");
  client.set_task("current_task_list", "45", "line", 1);
  later_entry();
  EXPECT_EQ(shown_notes(), Lines{"点击自动任务"});
  client::guide::hideAndReset(layer());
  raised();
  // The gift at level 20 needs a main-line quest beyond 40. The text "45" is compared as the
  // number 45, so the panel opens.
  level_up(20);
  EXPECT_EQ(raised(), Lines{"ui_open guide:showNewGift GameUI NewGiftPanel"});
}

// --- NPC talk

TEST_F(GuideStates, NpcTalkArrows) {
  struct Case {
    Value npc;
    const char* list;
    double state;
    Lines notes;
  };
  // NPC 107 goes with quest 10 on offer in state 1, NPC 110 with quest 10 under way in state 2.
  // The other rows change one thing at a time: the state, the list, the id given as text, or the
  // NPC.
  const Case cases[] = {
      {107, "access_task_list", 1, {"点击接受任务"}}, {107, "access_task_list", 2, {}},
      {110, "current_task_list", 2, {"点击完成任务"}}, {110, "access_task_list", 1, {}},
      {"107", "access_task_list", 1, {}},           {108, "access_task_list", 1, {}},
  };
  for (const Case& c : cases) {
    client::game_module_fun::clear_module(layer(), "task");
    client.set_task(c.list, 10, "state", c.state);
    client::guide::hideAndReset(layer());
    raised();
    event("ui_open", {.source = "NPCTalkPanel", .value_1 = c.npc});
    EXPECT_EQ(shown_notes(), c.notes) << to_display(c.npc) << " " << c.list;
    // The state moves to `task` only together with an arrow; a talk without one leaves the guide
    // idle.
    EXPECT_EQ(mode(), c.notes.empty() ? normal : task);
  }
}

// --- items added

TEST_F(GuideStates, ItemsAddedOpenTheirPanels) {
  const Value add = "HandleMessageItemAddNotifyEx";
  // Career 1, level 12 and an empty skill list are just what book 30097 asks for, so of the three
  // books it alone opens the skill panel.
  client.set_hero("job", 1);
  client.set_hero("level", 12);
  client.set_hero("skill_list", TableRef::make());
  struct Case {
    const char* what;
    Value target, item;
    Lines events;
  };
  // Equipment opens the panel when it lands in the bag, but not for the targets "pet" and "hunt".
  // An item with no record must be passed over quietly.
  const Case cases[] = {
      {"equipment", "bag", 60000, {"ui_open guide:showNewEquip GameUI NewEquipPanel"}},
      {"equipment for the pet", "pet", 60000, {}},
      {"equipment hunted", "hunt", 60000, {}},
      {"a book the hero may read", "bag", 30097, {"ui_open guide:showNewEquip GameUI NewSkillPanel"}},
      {"a book of level 14", "bag", 30099, {}},
      {"a book for another career", "bag", 30110, {}},
      {"an item without a record", "bag", 12345678, {}},
  };
  for (const Case& c : cases) {
    event("msg_change", {.source = add, .target = c.target, .value_2 = c.item, .value_4 = 55});
    EXPECT_EQ(raised(), c.events) << c.what;
  }
  // Sent once more because the cases above went on to other items. The panel finds the item in the
  // guide's `value_1` and the event's `value_4` in `value_2`.
  event("msg_change", {.source = add, .target = "bag", .value_2 = 60000, .value_4 = 55});
  EXPECT_EQ(guide("value_1"), Value(60000));
  EXPECT_EQ(guide("value_2"), Value(55));
}

TEST_F(GuideStates, SkillBooksAgainstTheSkillsTheHeroKnows) {
  // Book 30097 teaches skill 101 (family 10, level 1) to career 1 from level 12.
  struct Case {
    std::vector<double> known;
    Value job;
    double level, reborn;
    bool opens;
  };
  // A skill id divides into family and level: 101 is family 10, level 1. Knowing 101 or 102 makes
  // the book useless, while 100 is a lower level and 111 another family, so both still open it.
  // Level 11 is too low unless the hero is reborn. The career must be the number 1; 2, the text
  // "1" and no career at all are turned down.
  const Case cases[] = {
      {{}, 1, 12, 0, true},   {{102}, 1, 12, 0, false}, {{101}, 1, 12, 0, false}, {{100}, 1, 12, 0, true},
      {{111}, 1, 12, 0, true}, {{}, 1, 11, 0, false},   {{}, 1, 11, 1, true},     {{}, 2, 12, 0, false},
      {{}, "1", 12, 0, false}, {{}, {}, 12, 0, false},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty hero, so that the career and skills of the previous one
    // cannot leak in. The player id has to be set again afterwards.
    client::game_module_fun::clear_module(layer(), "hero");
    client.set_hero("pid", 7);
    client.set_hero("level", c.level);
    client.set_hero("prop_110", c.reborn);
    client.set_hero("job", c.job);
    TableRef skills = TableRef::make();
    // The known skills are the keys of the table; the 1 stored under each is just a filler.
    for (double k : c.known) skills->set(Value(k), Value(1));
    client.set_hero("skill_list", Value(skills));
    event("msg_change", {.source = "HandleMessageItemAddNotifyEx", .target = "bag", .value_2 = 30097});
    EXPECT_EQ(raised().size(), c.opens ? 1u : 0u)
        << (c.known.empty() ? 0 : c.known[0]) << " job " << to_display(c.job) << " level " << c.level;
  }
}

TEST_F(GuideStates, NewEquipmentDuringAGuideEndsItAtTheNextTouch) {
  // Level 21 previews the equipment guide, and closing the panel with flag 1 starts it.
  level_up(21);
  client.close_new_function_panel(1);
  ASSERT_EQ(mode(), funcGuide);
  event("msg_change", {.source = "HandleMessageItemAddNotifyEx", .target = "bag", .value_2 = 60000, .value_4 = 8});
  // The equipment panel and the running guide share `value_1`. The item id has now replaced the
  // guide's key, while the state still says a guide is running.
  EXPECT_EQ(guide("value_1"), Value(60000));
  EXPECT_EQ(mode(), funcGuide);
  raised();
  // The touch looks for the next step under key 60000, finds no such guide and ends with a hide
  // instead of a second step.
  client.touch_guide(true);
  EXPECT_EQ(raised(), Lines{std::string(kHide)});
  EXPECT_EQ(mode(), normal);
}

// --- level-ups

TEST_F(GuideStates, LevelUpsOpenTheirPanels) {
  // `pre` names no panel: the preview event has an empty target, which the short form leaves out,
  // so its `value_1` of 0 follows the source directly.
  const std::string pre = "ui_open guide:showNewFuncPre 0", hide(kHide);
  const std::string gift_panel = "ui_open guide:showNewGift GameUI NewGiftPanel";
  const auto hint = [](int key) {
    std::string line = "ui_open guide:showDungeonNoteIfNeed GameUI CopyNotifyTipPanel ";
    return line.append(std::to_string(key));
  };
  // One level-up per row: the level reached, whether the main-line quest is beyond 40, and the
  // events in order with the state they leave.
  struct Case {
    double level;
    bool main_line_past_40;
    Lines events;
    GuideMode after;
    double gift_item = 0;  // what the gift panel reads in `value_1`
  };
  // When several things fall on one level they come in a fixed order: gift, then the preview with
  // its hide, then the dungeon hint. Level 35 gives gift and hint, 42 preview and hint. The gift
  // also depends on the quest, as the pairs at 10 and 20 show. Level 20 is the one row that ends
  // in `gift`; at 10 the preview that follows the gift moves the state on to `funcConfirm`.
  const Case cases[] = {
      {10, true, {gift_panel, hide, pre}, funcConfirm, 30006},
      {10, false, {hide, pre}, funcConfirm},
      {11, false, {hide, pre}, funcConfirm},
      {16, false, {"ui_open FuncHandler GameUI TopWelfarePanel 1 0 0 1"}, normal},
      {20, true, {gift_panel}, gift, 30007},
      {20, false, {}, normal},
      {30, true, {gift_panel}, normal, 30008},
      {35, true, {gift_panel, hint(1000)}, normal, 30009},
      {36, false, {hide, pre}, funcConfirm},
      {37, false, {hint(1002)}, normal},
      {40, false, {hint(1001)}, normal},
      {42, false, {hide, pre, hint(1004)}, funcConfirm},
      {45, false, {hint(1005)}, normal},
      {48, false, {hint(1008)}, normal},
      {50, false, {hint(1006)}, normal},
      {55, false, {hint(1007)}, normal},
      {60, true, {gift_panel, hint(1009)}, normal, 30014},
      {65, false, {hint(1030)}, normal},
      {70, false, {hide, pre}, funcConfirm},
      {71, true, {}, normal},
  };
  for (const Case& c : cases) {
    client::game_module_fun::clear_module(layer(), "task");
    // 41 and 40 lie on the two sides of the limit: 41 is past it and brings the gift, 40 is not.
    client.set_task("current_task_list", c.main_line_past_40 ? 41 : 40, "line", 1);
    client::guide::hideAndReset(layer());
    raised();
    level_up(c.level);
    // Zero marks a row without a gift, for which there is no item to check.
    if (c.gift_item) {
      ASSERT_FALSE(client.events().empty());
      // Read from the first event's own copy of the module, because a later preview overwrites
      // `value_1`. It also has to happen before `raised` empties the records.
      EXPECT_EQ(client.events()[0].module.as_table().get("value_1"), Value(c.gift_item)) << c.level;
    }
    EXPECT_EQ(raised(), c.events) << c.level;
    EXPECT_EQ(mode(), c.after) << c.level;
  }
}

TEST_F(GuideStates, LevelUpDetails) {
  client.set_task("current_task_list", 41, "line", 1);
  // The gift panel reads 30006; the preview then replaces `value_1` with its key.
  level_up(10);
  // Gift panel, hide and preview, in that order; the indexes 0 and 2 below pick the first and the
  // last.
  ASSERT_GE(client.events().size(), 3u);
  EXPECT_EQ(client.events()[0].module.as_table().get("value_1"), Value(30006));
  EXPECT_EQ(client.events()[2].module.as_table().get("value_1"), Value("li_bao"));
  EXPECT_TRUE(client.open_panels().count("NewFunctionPanel"));
  client::guide::hideAndReset(layer());
  raised();
  // Only the new level counts: 9 to 11 shows the pet preview alone.
  client.set_hero("level", 11);
  // A change of 2 ending at level 11 passes level 10. The "li_bao" preview and the gift of that
  // level are not made up for.
  event("msg_change", {.source = "HandleMessageUpdPlayerLvlExpNotify", .value_2 = 2});
  EXPECT_EQ(guide("value_1"), Value("chong_wu"));
  client::guide::hideAndReset(layer());
  raised();
  // No change of level, a reborn hero, a level-up without a level: nothing.
  level_up(16, 0);
  level_up(16, "x");
  client.set_hero("prop_110", 1);
  level_up(16);
  client.set_hero("prop_110", 0);
  // Clearing the hero removes the level, so this event reports a change but has no level to act
  // on. `level_up` below sets the level again.
  client::game_module_fun::clear_module(layer(), "hero");
  event("msg_change", {.source = "HandleMessageUpdPlayerLvlExpNotify", .value_2 = 1});
  EXPECT_EQ(raised(), Lines{});
  // A numeric text change counts as its number.
  level_up(16, "1");
  EXPECT_EQ(raised().size(), 1u);
}

TEST_F(GuideStates, OfTwoHintsAtOneLevelTheLowestKeyWins) {
  // The shipped row 1002 has the same level 37, so three rows compete here. One hint is raised,
  // for 999, the lowest of 999, 1002 and 1040; the order in which rows were added plays no part.
  apply("gdCopyNotify[1040] = {id = 1040, notify_lvl = 37}\ngdCopyNotify[999] = {id = 999, notify_lvl = 37}");
  level_up(37);
  EXPECT_EQ(raised(), Lines{"ui_open guide:showDungeonNoteIfNeed GameUI CopyNotifyTipPanel 999"});
}

TEST_F(GuideStates, GiftStateIgnoresEntryNpcAndSkillScreenUntilTheGameScreenCloses) {
  // Quest 41 is needed to get the gift at level 20, and with it the `gift` state.
  client.set_task("current_task_list", 41, "line", 1);
  level_up(20);
  ASSERT_EQ(mode(), gift);
  raised();
  // Map 1035 would bring the auto-fight arrow from the normal state, so its absence shows that the
  // gift state ignores the entry.
  later_entry(1035);
  event("ui_open", {.source = "NPCTalkPanel", .value_1 = 107});
  event("ui_open", {.source = "GameRole::ExitAutoAttack"});
  event("ui_close", {.source = "LearnSkill"});
  EXPECT_EQ(raised(), Lines{});
  level_up(21);  // a later level-up opening a feature leaves it
  EXPECT_EQ(mode(), funcConfirm);
}

// --- the queue and reloads

TEST_F(GuideStates, TheQueueIsFilledOnlyWhenTheGuildOpensAt35) {
  // The open-function table opens the guild at 36: nothing is queued.
  level_up(36);
  // The preview of the guild at level 36 does not fill the queue by itself, so the rest of the
  // test sets the global by hand.
  EXPECT_TRUE(env().get("nextGuideFunc").is_nil());
  // A queued key, whatever the global holds, starts on a time-out in funcGuide, once.
  env().set("nextGuideFunc", "mei_ri_hu_song");
  client::guide::hideAndReset(layer());
  // Brings the guide into `funcGuide` by a real event, since the time-out below is to be handled
  // in that state.
  event("ui_open", {.source = "GameRole::ExitAutoAttack"});
  raised();
  client.guide_time_out();
  // The first hide ends the guide that timed out, the second clears the way for the queued one,
  // which then shows its first step and reports its start.
  EXPECT_EQ(raised(), (Lines{std::string(kHide), std::string(kHide), std::string(kShow),
                             "msg_change guide:showNewFuncGuideStart 0"}));
  EXPECT_EQ(guide("value_1"), Value("mei_ri_hu_song"));
  EXPECT_EQ(guide("value_3"), Value(38000));
  // The key is taken off the queue when it is used, so a further time-out does not start the same
  // guide again.
  EXPECT_TRUE(env().get("nextGuideFunc").is_nil());
  // Leaving the main panel at level 35 starts one too; at another level not.
  env().set("nextGuideFunc", 5);
  // The hero is still at level 36 here, so the queue stays untouched.
  event("ui_finish", {.source = "MainPanel|onExit"});
  EXPECT_EQ(env().get("nextGuideFunc"), Value(5));
  client.set_hero("level", 35);
  raised();
  event("ui_finish", {.source = "MainPanel|onExit"});
  // At level 35 the key is taken, but no guide answers to 5. What remains is two hides and the
  // normal state, with the queue empty.
  EXPECT_EQ(raised(), (Lines{std::string(kHide), std::string(kHide)}));
  EXPECT_EQ(mode(), normal);
  EXPECT_TRUE(env().get("nextGuideFunc").is_nil());
}

TEST_F(GuideStates, AReloadReturnsToNormalAndKeepsTheQueue) {
  // Leaves a preview open, so that the reload has a state other than normal to put back.
  level_up(36);
  env().set("nextGuideFunc", "mei_ri_hu_song");
  ASSERT_EQ(mode(), funcConfirm);
  client::reload_script_data(layer(), Value("script/guide_fun"));
  EXPECT_EQ(mode(), normal);
  // The state belongs to the guide script and starts afresh with it, whereas the queue is a global
  // that the reload must not overwrite.
  EXPECT_EQ(env().get("nextGuideFunc"), Value("mei_ri_hu_song"));
  // The listener still reaches the guide.
  event("ui_open", {.source = "GameRole::ExitAutoAttack"});
  EXPECT_EQ(mode(), funcGuide);
}

TEST_F(GuideStates, FirstEntrySavedAndRestoredThenALaterEntry) {
  client.set_hero("level", 1);
  event("ui_open", {.source = "Game", .value_1 = 1035});
  EXPECT_EQ(mode(), task);
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("guide_saved_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(client.save_modules(folder, {"userData"}));
  // Wipes the data in memory, so that the entry mark can come back from the saved files alone.
  client::game_module_fun::clear_module(layer(), "userData");
  ASSERT_TRUE(client.restore_modules(folder, {"userData"}));
  std::filesystem::remove_all(folder);
  client::guide::hideAndReset(layer());
  raised();
  event("ui_open", {.source = "Game", .value_1 = 1035});
  // The restored mark makes this a later entry. Had it been lost, the level 1 hero would get the
  // "accept quest" arrow again. There is no main-line quest, so the auto-fight arrow of map 1035
  // stands alone.
  EXPECT_EQ(shown_notes(), Lines{"点击自动战斗"});
  EXPECT_EQ(mode(), funcGuide);
}

}  // namespace
}  // namespace rpg::test
