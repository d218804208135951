// NPC talk on a started client: the panel NPCs and statues, and the live values of NPC pages
// read from what the host mirrored into the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"
#include "client/startup/startup.h"
#include "client/store/game_module_fun.h"

namespace rpg {
namespace {

namespace gmf = client::game_module_fun;

// One store write: the flat key of a module when `sub` is empty, else a sub-module entry.
struct Write {
  std::string module, sub;
  // The entry's id inside the sub-module; not read for a flat key.
  Value id;
  std::string key;
  Value value;
};

// A test writes values to the store, runs a client entry by name with call(), then reads the
// answers or the events, requests and notes recorded on the client. Tests that count records call
// clear_records() first, so that only the calls under test are counted.
class NpcTalk : public test::StartedClient {
 protected:
  void write(const std::vector<Write>& writes) {
    for (const Write& w : writes) {
      if (w.sub.empty()) gmf::set_data(client.layer(), Value(w.module), Value(w.key), w.value);
      else gmf::set_sub_data(client.layer(), Value(w.module), Value(w.sub), w.id, Value(w.key), w.value);
    }
  }
  // Clears the two modules that the builders below write to. A builder for another module needs
  // its module cleared here too, or its values would carry over into the next case of a table.
  void clear_store() {
    gmf::clear_module(client.layer(), Value("activity"));
    gmf::clear_module(client.layer(), Value("hero"));
  }
  // The world key is part of the sub-module's name and the slot is the entry id: world(510, 3, 2)
  // writes 2 under world_int_prop_510, entry 3.
  static Write world(int key, int slot, const Value& v) {
    return {"activity", "world_int_prop_" + std::to_string(key), Value(slot), "world_prop", v};
  }
  // Text values live under a different sub-module prefix and use slot 0 only, so an integer and a
  // text with the same key do not collide.
  static Write world_text(int key, const Value& v) {
    return {"activity", "world_string_prop_" + std::to_string(key), Value(0), "world_prop", v};
  }
  // The empty sub-module name makes write() take the flat set_data path.
  static Write hero(const std::string& key, const Value& v) { return {"hero", "", {}, key, v}; }
  static Write flat(const std::string& key, const Value& v) { return {"activity", "", {}, key, v}; }
  static Write event(int id, const std::string& key, const Value& v) { return {"activity", "ex_data_list", Value(id), key, v}; }
  static Write entries(int id, const std::string& key, const Value& v) { return {"activity", "instance_list", Value(id), key, v}; }
};

TEST_F(NpcTalk, PanelNpcsOpenTheirPanelAloneAndOthersDoNothing) {
  const std::pair<int, const char*> panels[] = {{53, "EmigratedPanel"},    {106, "NPCbagPanel"}, {117, "NPCbagPanel"},
                                                {164, "NPCbagPanel"},      {216, "NPCbagPanel"}, {5301, "NPCbagPanel"},
                                                {107, "ConvoyBeautyPanel"}, {178, "SpiderPanel"}, {1431, "WorshipPanel"}};
  for (const auto& [npc, panel] : panels) {
    client.clear_records();
    call("npc_talk_handler", {npc});
    // Guards the events()[0] reads below. Exactly one event also shows that the panel is opened
    // once, with nothing else raised beside it.
    ASSERT_EQ(client.events().size(), 1u) << npc;
    const client::EventFields& f = client.events()[0].fields;
    EXPECT_EQ(client.events()[0].name, Value("ui_open"));
    EXPECT_EQ(f.source, Value("npc_talk_handler"));
    EXPECT_EQ(f.target, Value("GameUI"));
    EXPECT_EQ(f.value_1, Value(panel)) << npc;
    EXPECT_TRUE(f.value_2.is_nil());
  }
  client.clear_records();
  // A nil id, an unlisted number, the text "53" and 53.5 match no panel. The id has to be the
  // exact number, with no conversion from text and no rounding.
  for (const Value& id : {Value(), Value(54), Value("53"), Value(53.5)}) call("npc_talk_handler", {id, Value(1)});
  EXPECT_TRUE(client.events().empty());
  EXPECT_TRUE(client.requests().empty());
  EXPECT_TRUE(client.notes().empty());
}

// Statues ask for the player they stand for: the first-ranked record when its gender matches,
// else the other-gender record, else the statue's note.
TEST_F(NpcTalk, StatuesRequestTheRankedPlayerOfTheirGenderOrShowTheirNote) {
  // World keys of the ranked records. Slot 0 holds the player id and slot 3 the gender, where 1
  // matches the statues of men and 2 those of women.
  const int first_zs = 510, other_zs = 513, first_ds = 512;
  struct Case {
    int npc;
    std::vector<Write> store;
    // Compared with its type: a player id stored as text is requested as that text.
    Value requested;  // nil: the note
    const char* note = "";
  };
  // In the first case statue 144 wants gender 1, record 510 has gender 2, so record 513 is tried,
  // matches, and player 22 is requested. Statue 186 wants gender 2 and takes player 11 from record
  // 510 at once. In the third case 510 matches by gender but holds no player, and 513 holds player
  // 22 without a gender, so the note is shown. Gender is compared strictly, so the text "1" does
  // not match, whereas the player id "31" is passed on as text.
  const Case cases[] = {
      // the first warrior is a woman, the other-gender record a man
      {144, {world(first_zs, 0, 11), world(first_zs, 3, 2), world(other_zs, 0, 22), world(other_zs, 3, 1)}, 22},
      {186, {world(first_zs, 0, 11), world(first_zs, 3, 2), world(other_zs, 0, 22), world(other_zs, 3, 1)}, 11},
      // slot 0 holding 0 is empty; an absent slot 3 matches no gender
      {144, {world(first_zs, 0, 0), world(first_zs, 3, 1), world(other_zs, 0, 22)}, {}, "暂无第一男战士。"},
      {186, {world(first_zs, 0, 11)}, {}, "暂无第一女战士。"},
      {146, {world(first_ds, 0, "31"), world(first_ds, 3, 1)}, "31"},
      {146, {world(first_ds, 0, 31), world(first_ds, 3, "1")}, {}, "暂无第一男道士。"},
      {145, {}, {}, "暂无第一男法师。"},
      {187, {}, {}, "暂无第一女法师。"},
      {188, {}, {}, "暂无第一女道士。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc);
    // The cases share world keys, so a gender or player left from the case before could satisfy
    // this one.
    clear_store();
    client.clear_records();
    write(c.store);
    call("npc_talk_handler", {c.npc});
    // A statue does one of two things, so each branch also checks that the other did not happen.
    if (c.requested.is_nil()) {
      EXPECT_TRUE(client.requests().empty());
      ASSERT_EQ(client.notes().size(), 1u);
      EXPECT_EQ(client.notes()[0].text, Value(c.note));
      EXPECT_EQ(client.notes()[0].kind, Value(0));
    } else {
      ASSERT_EQ(client.requests().size(), 1u);
      EXPECT_EQ(client.requests()[0].request, Value("MsgGetOtherPlayerDataRequest"));
      EXPECT_EQ(client.requests()[0].value_1, c.requested);
      EXPECT_TRUE(client.notes().empty());
    }
  }
}

// Every page's live values, with the store empty and with values the host wrote.
TEST_F(NpcTalk, PagesFillTheirLiveValuesFromTheStore) {
  // Holds all four markers, so the answer shows how many values a page has: the markers past its
  // last value come back unchanged.
  const std::string four = "X1|X2|X3|X4";
  struct Case {
    const char* entry;
    int id;
    std::vector<Write> store;
    std::string want;
  };
  // Absent values fall back by page: 0 for numbers, a fixed text such as 无 for names. For healer
  // 215, 1 x 40000 + 20 x 500 gives 50000. For the jailer at 102, 3 x 10000 gives 30000, half of 3
  // is raised to 2, and 3 - 1 leaves 2 free clearings. Page 1274 has a limit of 2, so one extra
  // entry gives "1/3"; a count stored as "1" reads as 1, and "x" reads as 0. The stored text "X2"
  // on page 1431 comes out as it is, because inserted text is not scanned for markers.
  const Case cases[] = {
      {"get_npc_talkcontent_sub", 53, {}, "1|2|X3|X4"},
      {"get_npc_talkcontent_sub", 5303, {}, "1|2|X3|X4"},
      {"get_npc_talkcontent_sub", 14301, {}, "1|2|X3|X4"},
      {"get_npc_talkcontent_sub", 13111, {}, "无|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 13111, {world_text(1020, "Ann 9")}, "Ann 9|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 133, {}, "0|0|X3|X4"},
      {"get_npc_talkcontent_sub", 133, {hero("prop_110", 2), hero("prop_111", 35)}, "2|35|X3|X4"},
      {"get_npc_talkcontent_sub", 1332, {}, "1000|1000000|X3|X4"},
      {"get_npc_talkcontent_sub", 1332, {hero("prop_110", 1)}, "2000|2000000|X3|X4"},
      {"get_npc_talkcontent_sub", 1431, {}, "0|0|无|无"},
      {"get_npc_talkcontent_sub", 1431,
       {world(1011, 0, 5), world(1011, 1, 7), world_text(1001, "X2"), world_text(1000, "公会")}, "5|7|X2|公会"},
      {"get_npc_talkcontent_sub", 1433, {world(1011, 0, 5)}, "5|0|X3|X4"},
      {"get_npc_talkcontent_sub", 1434, {}, "0|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 1434, {world(1012, 0, 3)}, "3|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 178, {}, "0|未刷新|0|X4"},
      {"get_npc_talkcontent_sub", 178,
       {flat("zhu_mo_jie_zhen_0", 12), flat("zhu_mo_jie_zhen_1", "20:00"), event(22, "ex_data_x", 4)}, "12|20:00|4|X4"},
      {"get_npc_talkcontent_sub", 1793, {event(409, "ex_data_x", 88)}, "88|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 1794, {}, "无|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 1313, {world_text(1040, "Tom")}, "Tom|X2|X3|X4"},
      {"get_npc_talkcontent_sub", 184, {}, "0|0|0|X4"},
      {"get_npc_talkcontent_sub", 184, {flat("qi_fu_shu_0", 1), flat("qi_fu_shu_1", 2), flat("qi_fu_shu_2", 3)}, "1|2|3|X4"},
      {"get_npc_talkcontent_sub", 1842, {}, "|X2|X3|X4"},
      // healers: r x 40000 + level x 500
      {"get_npc_talkfuncname_sub", 101, {hero("level", 40)}, "20000|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 215, {hero("level", 20), hero("prop_110", 1)}, "50000|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 162, {hero("level", "abc")}, "0|X2|X3|X4"},
      // the jailer: (p - 99) x 10000, the half raised to a whole number, free clearings left
      {"get_npc_talkfuncname_sub", 153, {hero("prop_115", 102), event(403, "ex_data_y", 3), event(403, "ex_data_x", 1)},
       "30000|2|2|X4"},
      {"get_npc_talkfuncname_sub", 153, {hero("prop_115", 99)}, "0|0|0|X4"},
      {"get_npc_talkfuncname_sub", 153, {hero("prop_115", "104")}, "50000|3|0|X4"},
      // dungeon pages: entered "/" the event's limit plus the extra entries
      {"get_npc_talkfuncname_sub", 1274, {}, "0/2|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 1274,
       {entries(108, "instance_enter_count", 1), entries(108, "instance_enter_allcount", 1)}, "1/3|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 1293, {entries(112, "instance_enter_count", 1)}, "1/1|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 1261, {entries(407, "instance_enter_count", 2)}, "2/2|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 1275, {}, "0/1|X2|X3|X4"},
      {"get_npc_talkfuncname_sub", 1274,
       {entries(108, "instance_enter_count", "1"), entries(108, "instance_enter_allcount", "x")}, "1/2|X2|X3|X4"},
      // content and titles stay apart; ids without an entry leave the text as it is
      {"get_npc_talkfuncname_sub", 1431, {}, four},
      {"get_npc_talkcontent_sub", 101, {}, four},
      {"get_npc_talkcontent_sub", 3271, {}, four},
      {"get_npc_talkcontent_sub", 99999, {}, four},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.id));
    // Each case starts from an empty store, which is what makes the default values in the cases
    // without writes meaningful.
    clear_store();
    write(c.store);
    // Compares the whole answer list, so the entry must return exactly one value.
    EXPECT_EQ(call(c.entry, {c.id, Value(four)}), std::vector<Value>{Value(c.want)});
  }
  clear_store();
  // The id is not converted from text: "53" finds no page values and X1 stays, although the number
  // 53 would fill it with 1.
  EXPECT_EQ(call("get_npc_talkcontent_sub", {Value("53"), Value("X1")}), std::vector<Value>{Value("X1")});
  // A second argument that is not text is handed back unchanged.
  EXPECT_EQ(call("get_npc_talkcontent_sub", {53, 7}), std::vector<Value>{Value(7)});
}

TEST_F(NpcTalk, RequestsAreRaisedForTheServerInOrder) {
  client.clear_records();
  call("get_npc_requestwiddata", {1431});
  EXPECT_EQ(client.info_lines(), std::vector<std::string>{"1431"});
  ASSERT_EQ(client.events().size(), 3u);
  // The pairs are the world key and a flag that is 1 for a text value and 0 for integers. They
  // match the stores page 1431 is filled from: integers under 1011, texts under 1000 and 1001. The
  // order of the three events is part of the check.
  const std::pair<int, int> asked[] = {{1011, 0}, {1000, 1}, {1001, 1}};
  for (size_t i = 0; i < 3; ++i) {
    const sim::ClientEvent& e = client.events()[i];
    EXPECT_EQ(e.name, Value("npc_requestdata"));
    EXPECT_EQ(e.fields.source, Value("getdynamictabel"));
    EXPECT_EQ(e.fields.target, Value("server"));
    EXPECT_EQ(e.fields.value_1, Value(asked[i].first));
    EXPECT_EQ(e.fields.value_2, Value(asked[i].second));
    // An integer request names only the key and no single slot; the remaining fields stay nil.
    EXPECT_TRUE(e.fields.value_3.is_nil() && e.fields.value_4.is_nil() && e.fields.value_5.is_nil());
  }
  struct Case {
    int id;
    Value key;  // the world key asked for; nil: the dungeon counts
    Value text;
  };
  // Pages that need one world key ask for it with its text flag. Pages 126 and 127 ask for the
  // dungeon counts instead, which takes no key, so both expected values are nil.
  const Case cases[] = {{13111, 1020, 1}, {1433, 1011, 0}, {1434, 1012, 0}, {1794, 1030, 1},
                        {1313, 1040, 1},  {126, {}, {}},   {127, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    client.clear_records();
    call("get_npc_requestwiddata", {c.id});
    ASSERT_EQ(client.events().size(), 1u);
    const sim::ClientEvent& e = client.events()[0];
    EXPECT_EQ(e.name, Value(c.key.is_nil() ? "npc_requestinstancedata" : "npc_requestdata"));
    // For the dungeon request the key is nil, so this line and the next also check that both
    // fields are left unset.
    EXPECT_EQ(e.fields.value_1, c.key);
    EXPECT_EQ(e.fields.value_2, c.text);
  }
  client.clear_records();
  // Having live values does not by itself mean asking the server: 133, 178 and 1274 are filled
  // from the store, yet raise no request here.
  for (int id : {133, 178, 1274, 3271, 5}) call("get_npc_requestwiddata", {id});
  EXPECT_TRUE(client.events().empty());
  EXPECT_TRUE(client.info_lines().empty());
}

TEST_F(NpcTalk, AnOldClientSeesPage1294ReplacedAndItsCaptionUnfilled) {
  // The first half depends on the loaded configuration being at version 2; stopping here keeps a
  // changed configuration from showing up as a series of confusing failures.
  ASSERT_EQ(env().table("gameconf")->get("gameVersion"), Value(2));
  const TableRef pages = env().table("gdNPC");
  // Keeps the design page reachable after the replacement. The request puts a new page into the
  // table and leaves this one unedited, so its level can still be compared after the reload.
  const Value design_page = pages->get(1294);
  // For the old client the caption "0" becomes empty, and one with a marker keeps the marker
  // unfilled.
  EXPECT_EQ(call("get_npc_talkfuncname_sub", {1294, "0"}), std::vector<Value>{Value("")});
  EXPECT_EQ(call("get_npc_talkfuncname_sub", {1294, "(X1)"}), std::vector<Value>{Value("(X1)")});
  EXPECT_EQ(pages->get(1294), design_page);  // only 129's requests replace the page
  client.clear_records();
  call("get_npc_requestwiddata", {129});
  // The page is replaced as a side effect; the request for the dungeon counts is still raised.
  ASSERT_EQ(client.events().size(), 1u);
  EXPECT_EQ(client.events()[0].name, Value("npc_requestinstancedata"));
  const Table& page = pages->get(1294).as_table();
  EXPECT_EQ(page.get("lvl"), Value(20));
  EXPECT_EQ(page.get("anim"), Value(0));
  EXPECT_EQ(page.get("hideInWorldMap"), Value(1));
  EXPECT_EQ(page.get("name"), Value("[g(新)]冥魂神殿[y（精英副本）][g（1转35级装备副本）] (X1)"));
  const Table& menu = page.get("nFunction").as_table();
  // The replacement menu holds just the way back at position 4. With position 1 empty its length
  // is 0, so a reader that relies on the length would miss that entry.
  for (int pos = 1; pos <= 3; ++pos) EXPECT_TRUE(menu.get(pos).is_nil());
  const Table& back = menu.get(4).as_table();
  // The link names its target page as text; a lookup with the number 129 would not match it.
  EXPECT_EQ(back.get("nfunc"), Value("129"));
  EXPECT_EQ(back.get("ntype"), Value(7));
  EXPECT_EQ(back.get("numid"), Value(4));
  EXPECT_EQ(back.get("show"), Value(1));
  const Table& line = page.get("text").as_table().get(1).as_table();
  EXPECT_EQ(line.get("color"), Value("w"));
  EXPECT_EQ(line.get("content"), Value("客户端版本太低，无法进入，请升级到9版本"));
  // The talk content is read from the table at the time of the call, so it gives the upgrade
  // message of the replaced page.
  EXPECT_EQ(call("get_npc_talkcontent", {1294}), std::vector<Value>{page.get("text")});
  // The design data loaded again bring the design page back.
  client::reload_script_data(client.layer(), Value("data/npc_data"));
  // Compared by level with the design page held since the start; the next line makes sure that
  // this level is not the replacement's 20, or the check would prove nothing.
  EXPECT_EQ(env().table("gdNPC")->get(1294).as_table().get("lvl"), design_page.as_table().get("lvl"));
  EXPECT_NE(env().table("gdNPC")->get(1294).as_table().get("lvl"), Value(20));

  // Version 9: the design page stays and its caption gets the entry count.
  client.start();
  // Has to come before the request for 129, because the version decides there whether the page is
  // replaced.
  apply("gameconf.gameVersion = 9");
  const Value fresh = env().table("gdNPC")->get(1294);
  call("get_npc_requestwiddata", {129});
  EXPECT_EQ(env().table("gdNPC")->get(1294), fresh);
  EXPECT_EQ(call("get_npc_talkfuncname_sub", {1294, "0"}), std::vector<Value>{Value("0")});
  // No entry count is stored, so the entered part is 0, and the limit for this page is 1.
  EXPECT_EQ(call("get_npc_talkfuncname_sub", {1294, "(X1)"}), std::vector<Value>{Value("(0/1)")});
}

TEST_F(NpcTalk, TalkContentPanelClosingAndRepairMoney) {
  const Value page_text = env().table("gdNPC")->get(39).as_table().get("text");
  // No id and an unknown id both answer an empty text. Closing answers false only for page 3271
  // with the number 1 or 2; the text "1", other numbers, other pages and missing arguments answer
  // true. The repair money comes back for item 70000, while an unknown item or an id given as text
  // answers 0.
  const test::CallCase cases[] = {
      {"get_npc_talkcontent", {39}, {page_text}},
      {"get_npc_talkcontent", {}, {""}},
      {"get_npc_talkcontent", {987654}, {""}},
      {"get_npc_panelcolse", {3271, 1}, {false}},
      {"get_npc_panelcolse", {3271, 2}, {false}},
      {"get_npc_panelcolse", {3271, 3}, {true}},
      {"get_npc_panelcolse", {3271, "1"}, {true}},
      {"get_npc_panelcolse", {1431, 1}, {true}},
      {"get_npc_panelcolse", {}, {true}},
      {"itemdurablemoney", {70000, 30}, {30}},
      {"itemdurablemoney", {987654, 30}, {0}},
      {"itemdurablemoney", {"70000", 30}, {0}},
  };
  expect_calls(cases);
  call("get_npc_panelcolse", {3271, 2});
  // The log line joins page and choice with a tab. The list holds this one line, so the lines of
  // the calls before it are no longer there.
  EXPECT_EQ(client.info_lines(), std::vector<std::string>{"3271\t2"});
  // A page with live values logs their count and answers its lines as stored.
  apply("gdNPC[1431] = {id = 1431, text = {{color = 'w', content = 'X1 X2'}}}");
  const Value worship_text = env().table("gdNPC")->get(1431).as_table().get("text");
  EXPECT_EQ(call("get_npc_talkcontent", {1431}), std::vector<Value>{worship_text});
  // The 4 is the number of live values page 1431 has, not the number of markers in its text, which
  // is two.
  EXPECT_EQ(client.info_lines(), std::vector<std::string>{"4"});
  // Reading the content must not write values into the stored lines, or later reads would find no
  // markers left to fill.
  EXPECT_EQ(worship_text.as_table().get(1).as_table().get("content"), Value("X1 X2"));
}

}  // namespace
}  // namespace rpg
