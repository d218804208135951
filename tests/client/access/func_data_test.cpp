// The client's function-message handler on the stand-in client: which message opens which panel,
// the item table of `item_use` over every id it holds, the store-dependent rows, the
// single-recharge marks, the mail and memory entries, and the reload of `gdFuncData`.
#include "client/access/func_data.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "defs/ids.h"
#include "support/content_fixture.h"

namespace rpg::client {
namespace {

namespace gmf = game_module_fun;
using func_data::FuncHandler;

// What one message did on the client: the events raised (name and the fields written) and the
// notes shown.
struct Seen {
  // An entry reads as the event name, a colon, then source, target and the five values separated
  // by commas.
  std::vector<std::string> events;
  // An entry reads as the kind of note, a colon, then its text.
  std::vector<std::string> notes;
};

// Strings are put in quotes, so that the string '3' and the number 3 differ in the expected texts,
// as do an empty string and nil.
std::string fields_text(const EventFields& f) {
  std::string s;
  for (const Value* v : {&f.source, &f.target, &f.value_1, &f.value_2, &f.value_3, &f.value_4, &f.value_5}) {
    if (!s.empty()) s += ",";
    s += v->is_string() ? "'" + std::string(v->as_string()) + "'" : to_display(*v);
  }
  return s;
}

class FuncData : public ::testing::Test {
 protected:
  // The order of the scripts matters: func_data needs the message ids to be there already, and its
  // step throws without them, as the last test shows.
  FuncData() : data({"script/game_module_fun", "script/func_data"}) {}

  ClientLayer& l() { return data.layer(); }
  sim::Client& c() { return data.client(); }

  // Runs one message with the event records emptied first, so that each event shows only the
  // fields it wrote.
  Seen run(const Value& id, const Value& x = {}, const Value& y = {}, const Value& z = {}, const Value& s = {}) {
    // Event fields stay in the store between messages, so without this a short request would show
    // values left by an earlier one. These two are the event names the expected texts in this file
    // use.
    for (const char* name : {"ui_open", "ui_notify"}) gmf::clear_sub_data(l(), "event", name, 1);
    c().clear_records();
    c().clear_log();
    FuncHandler(l(), id, x, y, z, s);
    Seen seen;
    for (const auto& e : c().events()) seen.events.push_back(to_display(e.name) + ":" + fields_text(e.fields));
    for (const auto& n : c().notes()) seen.notes.push_back(to_display(n.kind) + ":" + to_display(n.text));
    // Checked on every run, so a message that logs an error or an info line fails whichever test
    // sent it.
    EXPECT_TRUE(c().error_lines().empty());
    EXPECT_TRUE(c().info_lines().empty());
    return seen;
  }
  Seen use(int64_t item) { return run(value_of(FuncProp::item_use), item); }

  // Supplies the event name, source and target that the panel requests share; the caller passes
  // the five values as text.
  static std::string open(std::string rest) { return "ui_open:'FuncHandler','GameUI'," + rest; }

  test::ClientData data;
};

// Every id of the item table, by row, with what its use raises or shows.
TEST_F(FuncData, TheItemTableOverEveryId) {
  struct Row {
    std::vector<int64_t> ids;
    // An empty event or note means that the item must raise or show none.
    std::string event = {}, note = {};
  };
  std::vector<Row> rows = {
      {{40000, 40001, 40002, 40003, 40004}, open("'MergeMainPanel',0,0,0,0")},
      {{40005, 40006}, open("'MergeMainPanel',3,0,0,0")},
      {{40007, 40013}, open("'MergeMainPanel',4,0,0,0")},
      {{40008, 40009, 40010, 40011, 40012, 40077, 40125, 40126, 40127}, open("'ForgingMainPanel',1,0,0,0")},
      {{40041, 40042, 40060}, open("'ForgingMainPanel',2,0,0,0")},
      {{40016}, open("'ForgingMainPanel',4,0,0,0")},
      {{40022, 40043, 40044}, open("'ForgingMainPanel',5,0,0,0")},
      {{40014, 40015}, open("'ForgingMainPanel',6,0,0,0")},
      {{40040, 40053, 40140, 40141}, open("'RolePanel',3,0,0,0")},
      {{40045}, open("'MainPanel',1,0,0,0")},
      {{40148}, open("'MainPanel',3,6,18,0")},
      {{40149, 40150}, open("'MainPanel',3,6,19,0")},
      {{40068}, open("'BagUnlock',nil,nil,nil,nil")},
      {{40132}, open("'SocialPanel',0,4,nil,nil")},
      {{40116}, open("'TreasurePanel',1,nil,nil,nil")},
      {{40138}, open("'ChatPanel',7,nil,nil,nil")},
      {{40143}, open("'PanLongEquipPanel',nil,nil,nil,nil")},
      {{40147}, open("'ItemBindListPanel',nil,nil,nil,nil")},
      {{40133}, open("'HVTips','RenamePanel',nil,nil,nil")},
      {{40113}, "", "0:您还没有召唤兽！"},             // nothing in the store: no beasts
      {{40134}, "", "1:只有宗门首领才能更改宗门名称。"},  // nor a guild
      {{40144}, "", "1:请联系vip客服"},
      {{40146}, "", "1:请联系合作方vip客服"},
  };
  std::map<int64_t, Row> by_id;
  // The firework items carry their own id in the event, so their rows are built here. The row's id
  // list stays empty because the map key already holds the id.
  for (int64_t sid = 30144; sid <= 30156; ++sid)
    by_id[sid] = {{}, "ui_notify:'useFireworks','GameUI',0," + std::to_string(sid) + ",nil,nil,nil", ""};
  for (const Row& r : rows)
    for (int64_t id : r.ids) by_id[id] = r;
  // 13 fireworks and 46 ids from the rows make 59. An id listed twice would overwrite its first
  // entry and lower the total.
  EXPECT_EQ(by_id.size(), 59u);  // the table's ids, none listed twice

  // Every id from below the fireworks to above the last row: those of the table act, the others
  // do nothing.
  for (int64_t id = 30000; id <= 40200; ++id) {
    const Seen seen = use(id);
    auto it = by_id.find(id);
    if (it == by_id.end()) {
      // A fatal check: the loop sends more than ten thousand messages, and one wrong default would
      // otherwise be reported for nearly every id.
      ASSERT_TRUE(seen.events.empty() && seen.notes.empty()) << id;
      continue;
    }
    SCOPED_TRACE(id);
    // The whole list is compared, so a second event from the same item would fail too.
    EXPECT_EQ(seen.events, it->second.event.empty() ? std::vector<std::string>{} : std::vector{it->second.event});
    EXPECT_EQ(seen.notes, it->second.note.empty() ? std::vector<std::string>{} : std::vector{it->second.note});
  }
}

TEST_F(FuncData, AnItemIdThatIsNoWholeNumberDoesNothing) {
  // The number 30150 is a working firework id, so the string and the fraction would raise an event
  // if they were converted or rounded.
  for (const Value& v : {Value(), Value("30150"), Value(30150.5), Value(true)}) {
    const Seen seen = run(value_of(FuncProp::item_use), v);
    EXPECT_TRUE(seen.events.empty() && seen.notes.empty()) << to_display(v);
  }
}

TEST_F(FuncData, ARowWithFewerValuesKeepsTheRestOfTheEarlierPanelRequest) {
  // The handler is called directly here because run() would clear the event fields, and with them
  // the leftovers this test is about.
  FuncHandler(l(), value_of(FuncProp::item_use), 40148);  // "MainPanel", 3, 6, 18, 0
  FuncHandler(l(), value_of(FuncProp::item_use), 40116);  // "TreasurePanel", 1
  const EventFields f = event_record(l(), "ui_open");
  // The second request writes the panel name and the 1, replacing "MainPanel" and 3. The values 6,
  // 18 and 0 are still those of the first request.
  EXPECT_EQ(fields_text(f), "'FuncHandler','GameUI','TreasurePanel',1,6,18,0");
}

TEST_F(FuncData, TheBeastSoulOpensThePanelOnlyForATaoistWithBeasts) {
  struct Case {
    Value job, beasts;
    bool panel;
  };
  // The panel needs job 3 as a number and a beast count above 0. A nil job, the string "3" and a
  // nil count all end in the note.
  for (const Case& k : {Case{3, 1, true}, Case{3, 4, true}, Case{3, 0, false}, Case{3, Value(), false},
                        Case{1, 5, false}, Case{2, 5, false}, Case{Value(), 5, false}, Case{"3", 5, false}}) {
    SCOPED_TRACE(to_display(k.job) + " " + to_display(k.beasts));
    // Emptied so that nothing written for the previous case can decide this one.
    gmf::clear_module(l(), "hero");
    gmf::set_data(l(), "hero", "job", k.job);
    gmf::set_data(l(), "hero", "prop_291", k.beasts);
    const Seen seen = use(40113);
    if (k.panel) {
      // The third value is the string '3', not a number.
      EXPECT_EQ(seen.events, std::vector{open("'FloatPanel',12,'3',0,0")});
      EXPECT_TRUE(seen.notes.empty());
    } else {
      EXPECT_TRUE(seen.events.empty());
      EXPECT_EQ(seen.notes, std::vector<std::string>{"0:您还没有召唤兽！"});
    }
  }
}

TEST_F(FuncData, TheGuildRenameCardOpensThePanelOnlyForTheMaster) {
  struct Case {
    Value guild, pid, master;
    bool panel;
  };
  // The panel needs a guild that is neither nil nor 0 and a player id equal to the master's. The
  // string "1001" does not equal the number 1001.
  for (const Case& k : {Case{10, 1001, 1001, true}, Case{10, 1001, 1002, false}, Case{Value(), 1001, 1001, false},
                        Case{0, 1001, 1001, false}, Case{10, 1001, Value(), false},
                        Case{10, Value(), Value(), false},  // nothing written matches nobody
                        Case{10, 1001, "1001", false}}) {
    SCOPED_TRACE(to_display(k.guild) + " " + to_display(k.pid) + " " + to_display(k.master));
    gmf::clear_module(l(), "hero");
    gmf::clear_module(l(), "guild");
    gmf::set_data(l(), "hero", "prop_10", k.guild);
    gmf::set_data(l(), "hero", "pid", k.pid);
    gmf::set_data(l(), "guild", "guild_masterid", k.master);
    const Seen seen = use(40134);
    if (k.panel) {
      // The extra value 1 sets this request apart from item 40133, which opens the same panel with
      // nil in that place.
      EXPECT_EQ(seen.events, std::vector{open("'HVTips','RenamePanel',1,nil,nil")});
      EXPECT_TRUE(seen.notes.empty());
    } else {
      EXPECT_TRUE(seen.events.empty());
      EXPECT_EQ(seen.notes, std::vector<std::string>{"1:只有宗门首领才能更改宗门名称。"});
    }
  }
}

TEST_F(FuncData, TheHandlersByMessageId) {
  struct Case {
    Value id, x, y, z, s;
    std::vector<std::string> events;
  };
  // Message 4 reorders its arguments: x=5, y=6, z=7 and the text come out as text, 6, 7, 5.
  // Message 9 passes on the text and drops its number, and message 3 uses the item id and ignores
  // the rest.
  const std::vector<Case> cases = {
      {1, Value(), Value(), Value(), Value(), {open("'FloatPanel',37,1,0,0")}},
      {4, 5, 6, 7, "by a wolf", {open("'ReliveAlertPanel','by a wolf',6,7,5")}},
      {4, Value(), Value(), Value(), Value(), {open("'ReliveAlertPanel',nil,nil,nil,nil")}},
      {5, Value(), Value(), Value(), Value(), {open("'FloatPanel',38,nil,nil,nil")}},
      {9, 20001, Value(), Value(), "caller", {open("'FloatPanel',48,'caller',nil,nil")}},
      {11, 20002, -3, Value(), Value(), {open("'ArenaFightPanel',20002,-3,nil,nil")}},
      {3, 30150, 1, 2, "x", {"ui_notify:'useFireworks','GameUI',0,30150,nil,nil,nil"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(to_display(k.id));
    const Seen seen = run(k.id, k.x, k.y, k.z, k.s);
    EXPECT_EQ(seen.events, k.events);
    EXPECT_TRUE(seen.notes.empty());
  }
  // The ids without a handler (7 has one that does nothing) and values that are no id.
  for (const Value& id : {Value(2), Value(6), Value(7), Value(8), Value(12), Value(13), Value(14), Value(15),
                          Value(16), Value(17), Value(18), Value(20), Value(23), Value(0), Value(24), Value(-1),
                          Value(1.5), Value("1"), Value()}) {
    // The arguments are filled in so that a handler reached by mistake would have something to act
    // on.
    const Seen seen = run(id, 1, 2, 3, "s");
    EXPECT_TRUE(seen.events.empty() && seen.notes.empty()) << to_display(id);
  }
}

TEST_F(FuncData, RechargeOnceMarksAndClearsAGift) {
  const Value id(value_of(FuncProp::recharge_once));
  // Reads a mark straight from the store: the list index is part of the sub-module name and the
  // gift is the id within it.
  auto mark = [&](const std::string& sub, const Value& gift) {
    return gmf::get_sub_data(l(), "activity", "single_recharge_reward_" + sub, gift, "data");
  };
  // The first argument says set (1) or clear (0), the second is the gift and the third the list
  // index.
  run(id, 1, 500, 2);
  EXPECT_EQ(mark("2", 500), Value(1));
  run(id, 1, 501);  // no index: list 0
  EXPECT_EQ(mark("0", 501), Value(1));
  run(id, 1, Value(), 2);  // no gift: gift 0
  EXPECT_EQ(mark("2", 0), Value(1));
  run(id, 0, 500, 2);
  EXPECT_EQ(mark("2", 500), Value());
  EXPECT_EQ(mark("2", 0), Value(1));  // only that gift goes
  // The ids come back as one string with a bar after each, so "0|" means that gift 0 alone is left
  // in list 2.
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "activity", "single_recharge_reward_2"), "0|");
  // clearing a gift without a mark, and a message that says neither, change nothing
  run(id, 0, 999, 2);
  run(id, Value(), 502, 2);
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "activity", "single_recharge_reward_2"), "0|");
  // The two are the lists for index 2 and index 0.
  EXPECT_EQ(gmf::get_size(l(), "activity"), 2);
  EXPECT_TRUE(c().events().empty());
}

TEST(FuncDataEntries, ShowIconTips) {
  // The range runs past both ends of the message ids, so -1, 0, 24 and 25 are shown to answer 0 as
  // well.
  for (int64_t id = -1; id <= 25; ++id) EXPECT_EQ(func_data::showIconTips(id), id == 6 || id == 17 ? 1 : 0) << id;
  EXPECT_EQ(func_data::showIconTips("6"), 0);
  EXPECT_EQ(func_data::showIconTips(Value()), 0);
}

TEST(FuncDataEntries, TranslateMail) {
  struct Case {
    const char* text;
    const char* title;
    const char* issue;
    const char* gift;
  };
  // A part is found by the marker that ends it: the title needs @issue: after it and the body
  // needs @gift:, while the gift runs to the end of the text. So "@title:T@issue:B" gives the
  // title but no body, and a second @gift: stays inside the gift text.
  for (const Case& k : {Case{"@title:Hello@issue:Body text@gift:3 gold", "Hello", "Body text", "3 gold"},
                        Case{"@issue:Body@gift:a,b", "", "Body", "a,b"},
                        Case{"no markers at all", "", "", ""},
                        Case{"@title:T@issue:B", "T", "", ""},
                        Case{"@title:T@gift:G", "", "", "G"},
                        Case{"@gift:G@issue:B@title:T", "", "", "G@issue:B@title:T"},
                        Case{"@title:@issue:@gift:", "", "", ""},
                        Case{"@title:a@issue:b@gift:c@gift:d", "a", "b", "c@gift:d"},
                        Case{"", "", "", ""}}) {
    SCOPED_TRACE(k.text);
    const func_data::MailParts m = func_data::translateMail(k.text);
    EXPECT_EQ(m.title, k.title);
    EXPECT_EQ(m.issue, k.issue);
    EXPECT_EQ(m.gift, k.gift);
  }
}

TEST_F(FuncData, GetNowMemoryReadsTheFreeMemoryFigure) {
  struct Case {
    Value info;
    int64_t level;
    std::vector<std::string> lines;
  };
  const std::string gb_missing = "error,not found memory GB", mb_missing = "error,not found memory MB";
  // Up to 200 MB is level 2, up to 400 MB level 1, and above that 0, which is also the answer when
  // no figure is found. GB figures are multiplied by 1024, so 0.3GB is 307.2 MB and level 1. The
  // GB figure is tried first; when it is missing or too large to give a level, the MB figure is
  // looked up, which is why "1.5GB" alone logs the missing MB and "1.5GB" with "300MB" answers 1.
  const std::vector<Case> cases = {
      {"model=x*availmemory=0.19GB*os=9", 2, {}},  // 194.56 MB
      {"availmemory=0.3GB", 1, {}},
      {"availmemory=0.390625GB", 1, {}},  // 400 MB exactly
      {"availmemory=1.5GB", 0, {mb_missing}},
      {"availmemory=200MB", 2, {gb_missing}},
      {"availmemory=400MB", 1, {gb_missing}},
      {"availmemory=401MB", 0, {gb_missing}},
      {"a=1*availmemory=150MB*b=2", 2, {gb_missing}},
      {"availmemory=1.5GB*availmemory=300MB", 1, {}},
      {"availmemory=MB*availmemory=350MB", 1, {gb_missing}},  // the first field has no figure
      {"availmemory=lotsGB", 0, {gb_missing, mb_missing}},     // no number
      {"availmemory=0.1GBGB", 0, {gb_missing, mb_missing}},   // "0.1GB" is no number
      {"availmemory= 120 MB", 2, {gb_missing}},
      {"memory=100MB", 0, {gb_missing, mb_missing}},
      {"", 0, {gb_missing, mb_missing}},
      {Value(), 0, {gb_missing, mb_missing}},
      {Value(5), 0, {gb_missing, mb_missing}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(to_display(k.info));
    gmf::clear_module(l(), "platform");
    gmf::set_data(l(), "platform", "phone_info", k.info);
    // Cleared for each case because the lines are compared as a whole list.
    c().clear_log();
    EXPECT_EQ(func_data::getNowMemory(l()), k.level);
    EXPECT_EQ(c().output_lines(), k.lines);
  }
}

TEST_F(FuncData, AReloadKeepsTheTableAndAssignsTheHandlersAgain) {
  // The reference is kept across the reload, so the test can tell a refilled table from a new one
  // put in its place.
  TableRef table = data.env().table("gdFuncData");
  ASSERT_TRUE(table);
  // The table maps a message id to a handler's name, so id 20 starts to work as soon as a known
  // name is stored under it.
  table->set(20, Value("item_use"));  // another id handled by a handler of the module
  table->set(value_of(FuncProp::team_call), Value());
  // A name that no handler has is ignored without an error line, since run() would fail on one.
  table->set(value_of(FuncProp::kick_from_guild), Value("no such handler"));
  EXPECT_EQ(run(20, 30150).events.size(), 1u);
  EXPECT_TRUE(run(value_of(FuncProp::team_call)).events.empty());
  EXPECT_TRUE(run(value_of(FuncProp::kick_from_guild)).events.empty());

  data.reload("script/func_data");
  // The same table is filled again: the added row for 20 survives, while the removed and the
  // spoiled row get their handlers back.
  EXPECT_EQ(data.env().table("gdFuncData"), table);
  EXPECT_EQ(table->get(20), Value("item_use"));
  EXPECT_EQ(run(value_of(FuncProp::team_call)).events, std::vector{open("'FloatPanel',37,1,0,0")});
  EXPECT_EQ(run(value_of(FuncProp::kick_from_guild)).events, std::vector{open("'FloatPanel',38,nil,nil,nil")});

  // A table that is gone, or not a table, handles nothing.
  data.env().set("gdFuncData", Value(3));
  EXPECT_TRUE(run(value_of(FuncProp::team_call)).events.empty());
}

TEST(FuncDataStep, NeedsTheMessageIds) {
  // A bare client on which no script has been run, so the message ids are missing.
  sim::Client c{RPG_TEST_CONTENT};
  EXPECT_THROW(func_data::step(c.layer()), ScriptError);
  // The step fails before it creates its table, so no empty table is left behind to hide the
  // failure.
  EXPECT_FALSE(c.env().has("gdFuncData"));
}

}  // namespace
}  // namespace rpg::client
