// Avatar layer order, the item special lists, the screen lists and the traffic recorder on a
// started client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/anim_order.h"
#include "client/access/item_special.h"
#include "client/access/screen_lists.h"
#include "client/access/traffic_record.h"
#include "client/startup/startup.h"
#include "client/access/started_client.h"
#include "support/content_fixture.h"

namespace rpg::client {
namespace {

// Checks the client's script-backed lookup functions on a client that has already been started,
// comparing their answers with literal values. Most calls read tables from the script environment,
// so a test can edit a table through apply() and see the next call answer from the edited data.
// What a call does to the host is read back from the client's records: setter calls, events,
// output lines and error lines. Those records build up across calls, so tests empty them before a
// step whose effects they compare. Within a test, the order of steps matters wherever a table is
// edited or a counter is reset.
class ClientLists : public test::StartedClient {};

// The full comparison for both genders runs before the female table is edited further down; after
// that edit the gender 2 loop would fail on the changed cell.
TEST_F(ClientLists, AvatarLayerOrder) {
  // the male rows as listed: direction -> action -> clothing, weapon, wings, mount, mount head
  const int64_t male[5][7][5] = {
      {{2, 3, 4, 0, 1}, {3, 2, 4, 0, 1}, {3, 2, 4, 0, 1}, {3, 2, 4, 0, 1}, {2, 1, 4, 0, 1}, {3, 2, 4, 0, 1}, {4, 3, 2, 0, 1}},
      {{2, 3, 4, 0, 1}, {2, 3, 4, 0, 1}, {2, 3, 4, 0, 1}, {2, 3, 4, 0, 1}, {3, 1, 4, 0, 1}, {2, 3, 4, 0, 1}, {4, 3, 2, 0, 1}},
      {{3, 4, 2, 0, 5}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 5}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}, {2, 3, 4, 0, 1}, {3, 4, 2, 0, 1}},
      {{3, 4, 2, 0, 5}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 5}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}},
      {{4, 3, 2, 0, 5}, {4, 3, 2, 0, 1}, {4, 3, 2, 0, 5}, {4, 3, 2, 0, 1}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}, {3, 4, 2, 0, 1}},
  };
  // Action 6 is left out, so the column index is not the action number: the seventh column holds
  // action 7. A query for action 6 answers 0, as a case below shows.
  const int64_t actions[] = {0, 1, 2, 3, 4, 5, 7};
  // Layer 3 is left out as well, so the fourth column (mount) is asked for as layer 4 and the
  // fifth (mount head) as layer 5.
  const int64_t layers[] = {0, 1, 2, 4, 5};
  for (int64_t d = 0; d < 8; ++d) {
    // Direction 0 must take the first branch: mirrored it would give 8 - 0 = 8, outside the five
    // listed rows. Direction 7 gives 8 - 7 = 1.
    const int64_t from = d < 5 ? d : 8 - d;  // 5, 6, 7 mirror 3, 2, 1
    for (int a = 0; a < 7; ++a)
      for (int l = 0; l < 5; ++l) {
        const int64_t want = male[from][a][l];
        EXPECT_EQ(g_get_anim_order_data(env(), Value(d), Value(actions[a]), Value(layers[l]), Value(1)), want)
            << d << "/" << actions[a] << "/" << layers[l];
        EXPECT_EQ(g_get_anim_order_data(env(), Value(d), Value(actions[a]), Value(layers[l]), Value(2)), want);
      }
  }
  struct Case {
    Value direction, action, layer, gender;
    int64_t value;
  };
  // The first case is male[2][0][4] = 5, which the later edit must leave alone. Layer 3, the one
  // missing from the table above, answers 3, and so does a nil layer. An unlisted action,
  // direction 8 and a nil direction answer 0; nil is not taken as direction 0, whose answer here
  // would be 2.
  const Case cases[] = {{2, 0, 5, 1, 5}, {2, 0, 3, 1, 3}, {2, 6, 5, 1, 0}, {8, 0, 0, 1, 0},
                        {Value(), 0, 0, 1, 0}, {2, 0, Value(), 1, 3}};
  for (const Case& c : cases) EXPECT_EQ(g_get_anim_order_data(env(), c.direction, c.action, c.layer, c.gender), c.value);
  // any gender other than 1 reads the female table
  apply("gdAnimOrderW[2][0][5] = 9");
  // The string "1" is in this list because it does not equal the number 1, so it reads the female
  // table too.
  for (const Value& g : {Value(2), Value(0), Value(), Value("1")})
    EXPECT_EQ(g_get_anim_order_data(env(), Value(2), Value(0), Value(5), g), 9);
  // The male cell still holds 5, which shows that the two genders do not share a table.
  EXPECT_EQ(g_get_anim_order_data(env(), Value(2), Value(0), Value(5), Value(1)), 5);

  // the weapons with an order of their own
  const Table& fixed = test::global_table(env(), "gdAnimOrder2");
  // The size has to be read before w_test is added below, which would make it 3.
  EXPECT_EQ(fixed.size(), 2u);
  // The weapon name is taken from the table itself, so this check keeps working if the listed
  // weapons are exchanged for others.
  const Value res = fixed.sorted_keys().front();
  EXPECT_EQ(g_is_need_to_fix_weapon(env(), res), 1);
  EXPECT_EQ(g_is_need_to_fix_weapon(env(), Value("w_001")), 0);
  EXPECT_EQ(g_is_need_to_fix_weapon(env(), Value()), 0);
  apply("gdAnimOrder2.w_test = {[3] = {[0] = 1, [1] = 6}}");
  // The cell [3][1] holds 6. The next three calls separate the ways to miss: a row that exists
  // without the asked cell answers 3, while a missing row (4) or a weapon that is not listed
  // (w_none) answers 0.
  EXPECT_EQ(g_get_anim_order_data_fixed(env(), Value("w_test"), Value(3), Value(1)), 6);
  EXPECT_EQ(g_get_anim_order_data_fixed(env(), Value("w_test"), Value(3), Value(2)), 3);
  EXPECT_EQ(g_get_anim_order_data_fixed(env(), Value("w_test"), Value(4), Value(1)), 0);
  EXPECT_EQ(g_get_anim_order_data_fixed(env(), Value("w_none"), Value(3), Value(1)), 0);

  // frame ranges: every name of a row shares one record
  struct Range {
    const char* name;
    int64_t direction;
    DynamicOrder order;
  };
  // A record with -1 in its three fields means that there is no range. It depends on the direction
  // as well as the name: c_007_4 has 3, 5, 6 for direction 4 and nothing for direction 0.
  const Range ranges[] = {{"c_007_4", 4, {3, 5, 6}}, {"c_007_4", 0, {-1, -1, -1}}, {"c_016_4", 2, {3, 5, 5}},
                          {"c_001_4", 3, {2, 5, 5}}, {"i_009_2", 2, {1, 5, 1}},   {"i_016_3", 2, {1, 5, 1}},
                          {"i_001_4", 2, {3, 5, 1}}, {"i_012_4", 3, {3, 5, 7}},   {"i_017_0", 2, {-1, -1, -1}},
                          {"c_001_0", 2, {-1, -1, -1}}};
  for (const Range& r : ranges)
    EXPECT_EQ(g_get_anim_dynamic_order_fixed(env(), Value(r.name), Value(r.direction)), r.order)
        << r.name << " " << r.direction;
  const Table& dynamic = test::global_table(env(), "gdAnimDynamicOrder");
  EXPECT_EQ(dynamic.size(), 80u);
  EXPECT_EQ(dynamic.get("c_003_4"), dynamic.get("c_012_4"));
  // Sharing does not follow the prefix: i_003_0 goes with i_012_3 but not with i_003_4, so a new
  // name needs its row looked up rather than derived.
  EXPECT_EQ(dynamic.get("i_003_0"), dynamic.get("i_012_3"));
  EXPECT_NE(dynamic.get("i_003_0"), dynamic.get("i_003_4"));
}

TEST_F(ClientLists, ItemSpecialLists) {
  struct Case {
    int64_t sid;
    bool fast, reborn, upgrade, batched, merge;
  };
  // No id here has more than one flag set. Several rows sit on the edge of a run of ids, such as
  // 60284 beside 60285 and 60189 beside 60190. The merge items are single ids and not a range:
  // 80000 and 80013 count, 80001 does not.
  const Case cases[] = {
      {30021, true, false, false, false, false}, {30020, true, false, false, false, false},
      {30046, true, false, false, false, false}, {60276, false, true, false, false, false},
      {60284, false, true, false, false, false}, {60285, false, false, false, false, false},
      {60180, false, false, true, false, false}, {60189, false, false, true, false, false},
      {60190, false, false, false, false, false}, {4, false, false, false, true, false},
      {1, false, false, false, false, false},    {3, false, false, false, false, false},
      {30257, false, false, false, true, false}, {30091, false, false, false, true, false},
      {30006, false, false, false, false, false}, {80000, false, false, false, false, true},
      {80013, false, false, false, false, true}, {80001, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sid);
    const Value sid(c.sid);
    EXPECT_EQ(ItemCheckCanFastUse(sid), c.fast);
    EXPECT_EQ(ItemCheckSpecialReborn(sid), c.reborn);
    EXPECT_EQ(ItemCheckSpecialUpgrade(sid), c.upgrade);
    EXPECT_EQ(ItemCheckSpecialBatchedUsing(sid), c.batched);
    // Merge is the one check of the five that is given the environment; the other four decide from
    // the id alone.
    EXPECT_EQ(ItemCheckSpecialMerge(env(), sid), c.merge);
  }
  EXPECT_EQ(batched_using_items().size(), 45u);
  EXPECT_FALSE(ItemCheckCanFastUse(Value("30021")));  // ids compare as numbers
  EXPECT_EQ(getitemspecialMergeLength(env()), 3);

  for (int64_t sid : {30099, 30138, 39005, 40017, 40021, 70000, 70054, 70193})
    EXPECT_TRUE(ItemCheckRubish(env(), Value(sid))) << sid;
  // 70055, 70167 and 70190 lie between ids that are junk, so membership comes from a list with
  // gaps and cannot be replaced by a range test.
  for (int64_t sid : {70167, 0, 70055, 70190}) EXPECT_FALSE(ItemCheckRubish(env(), Value(sid))) << sid;
  const Table& junk = test::global_table(env(), "gdRubishEquipResList");
  EXPECT_EQ(junk.size(), 94u);
  EXPECT_EQ(junk.get(30099).as_table().get("resName"), Value("摄魂咒"));
  EXPECT_EQ(junk.get(30138).as_table().get("resName"), Value("冲锋"));
  EXPECT_EQ(junk.get(70000).as_table().get("resName"), Value("新手布衣(男)"));
  EXPECT_EQ(junk.get(70193).as_table().get("resName"), Value("藤域戒指"));
  EXPECT_EQ(junk.get(70193).as_table().get("resId"), Value(70193));
  const Table& reborn = test::global_table(env(), "gdSpecialRebornItem");
  EXPECT_EQ(reborn.size(), 9u);
  // The ids 60276 to 60284 are nine, the same as the size above, so together the two checks also
  // prove that the table holds no other id.
  for (int64_t id = 60276; id <= 60284; ++id) EXPECT_EQ(reborn.get(id).as_table().get("Id"), Value(id));

  struct Egg {
    int64_t in, out;
  };
  // The answers follow no arithmetic on the id: 38002 sits between two eggs and still answers 0,
  // the answer for an id that is no egg.
  for (Egg e : {Egg{38000, -1}, Egg{38001, -2}, Egg{38003, -3}, Egg{38002, 0}, Egg{0, 0}})
    EXPECT_EQ(ItemCheckPetDesc(Value(e.in)), e.out) << e.in;
  // The input here is the negative number the previous function returns. An item 38003 gives -3,
  // and -3 then gives 10003, not 10002. Zero and positive numbers answer 0.
  for (Egg e : {Egg{-1, 10000}, Egg{-2, 10001}, Egg{-3, 10003}, Egg{0, 0}, Egg{1, 0}})
    EXPECT_EQ(ItemCheckPetSid(Value(e.in)), e.out) << e.in;

  // The three records are made up so that each refusal below has a matching item: without 99002
  // and 99003 those calls would be false simply because nothing matches.
  apply("gdItems[99001] = {name = 'a', suite_id = 5, type = 3}; gdItems[99002] = {name = 'b', suite_id = 99, type = 3};"
        "gdItems[99003] = {name = 'c', suite_id = 6, type = 0}");
  EXPECT_TRUE(checkBaiDa(env(), Value(5), Value(3)));
  EXPECT_FALSE(checkBaiDa(env(), Value(5), Value(4)));
  EXPECT_FALSE(checkBaiDa(env(), Value(99), Value(3)));  // outside the suit range whatever the records say
  // Item 99003 has exactly this suit and type, yet the answer is false, so a match in the records
  // is not enough when the type is 0.
  EXPECT_FALSE(checkBaiDa(env(), Value(6), Value(0)));
  EXPECT_FALSE(checkBaiDa(env(), Value(5), Value()));
  EXPECT_FALSE(checkBaiDa(env(), Value(), Value(3)));
  apply("gdItems[99004] = {name = 'd', suite_id = 7, type = 2}");  // read afresh on every call
  EXPECT_TRUE(checkBaiDa(env(), Value(7), Value(2)));
}

TEST_F(ClientLists, PetSkillsSheetsSoundsAndTips) {
  EXPECT_EQ(get_pet_skill(env(), Value(0), Value("res")), "data-a/ui/ui_pet/pet_pickup_skill.png");
  EXPECT_EQ(get_pet_skill(env(), Value(1), Value("name")), "背包");
  EXPECT_EQ(get_pet_skill(env(), Value(2), Value("name")), "摆摊");
  // An id past the last skill and, in the next line, a field name the skill does not have both
  // answer an empty string rather than nil.
  EXPECT_EQ(get_pet_skill(env(), Value(3), Value("name")), "");
  EXPECT_EQ(get_pet_skill(env(), Value(0), Value("icon")), "");
  // Emptied here so that the three setter calls counted below can come from get_all_pet_skill
  // alone.
  client.clear_records();
  get_all_pet_skill(env(), client);
  // A fatal check, because the loop below indexes the first three calls and must not run on a
  // shorter list.
  ASSERT_EQ(client.setter_calls().size(), 3u);
  const char* const names[] = {"拾取", "背包", "摆摊"};
  for (int64_t id = 0; id < 3; ++id) {
    const sim::SetterCall& call = client.setter_calls()[static_cast<size_t>(id)];
    EXPECT_EQ(call.name, "addPetSkill");
    EXPECT_EQ(call.args, (std::vector<Value>{Value(id), Value(get_pet_skill(env(), Value(id), Value("res"))),
                                             Value(names[id])}));
  }

  // "welcome" counts one sheet although the path of that sheet is empty, so a count above zero
  // does not promise a usable path.
  EXPECT_EQ(get_plist_cnt(env(), client, Value("welcome")), 1);
  EXPECT_EQ(get_plist_file(env(), client, Value("welcome"), Value(1)), "");
  EXPECT_EQ(get_plist_cnt(env(), client, Value("main")), 7);
  EXPECT_EQ(get_plist_file(env(), client, Value("main"), Value(1)), "ui/gameui/bgimg1.plist");
  // "main" has seven sheets, so 8 is one past the end. That index and the fractional 1.5 in the
  // next line answer an empty string.
  EXPECT_EQ(get_plist_file(env(), client, Value("main"), Value(8)), "");
  EXPECT_EQ(get_plist_file(env(), client, Value("main"), Value(1.5)), "");
  EXPECT_EQ(get_plist_file(env(), client, Value("common"), Value(2)), "ui/common/res_public.plist");
  EXPECT_EQ(get_plist_data(env(), client, Value("login"))->get(1), Value("ui/login/login.plist"));
  // A bad index under a known key has logged nothing so far; the error lines checked below come
  // from unknown keys.
  EXPECT_TRUE(client.error_lines().empty());
  EXPECT_FALSE(get_plist_data(env(), client, Value("battle")));
  EXPECT_EQ(get_plist_cnt(env(), client, Value()), 0);
  EXPECT_EQ(get_plist_file(env(), client, Value(3), Value(1)), "");
  // One line for each of the three failed lookups, in call order. The count and file functions log
  // the same get_plist_data text, a nil key prints as nothing and the number 3 prints as its
  // digits.
  EXPECT_EQ(client.error_lines(), (std::vector<std::string>{"get_plist_data failed, unknown key:battle",
                                                            "get_plist_data failed, unknown key:",
                                                            "get_plist_data failed, unknown key:3"}));
  EXPECT_EQ(test::global_table(env(), "plists").size(), 27u);
  struct Sheet {
    Value number;
    const char* path;
  };
  // Sheet numbers can have gaps: 5 and 13 answer an empty path. The string "1" is not converted,
  // although the number 1 has a sheet.
  for (const Sheet& s : {Sheet{5, ""}, Sheet{13, ""}, Sheet{105, "ui/login/login.plist"}, Sheet{1, "ui/common/common.plist"},
                         Sheet{123, "ui/gameui/res_recharge.plist"}, Sheet{Value("1"), ""}})
    EXPECT_EQ(get_plist_file_by_index(env(), s.number), s.path);

  EXPECT_EQ(g_get_effect_sound_cnt(env()), 117);
  EXPECT_EQ(g_get_music_sound_cnt(env()), 6);
  struct Sound {
    Value index;
    const char* effect;
  };
  // Index 20 is empty although 117 still has a path, so code that walks from 1 to the count must
  // expect gaps. Indexes outside the range, fractions and strings answer empty as well.
  for (const Sound& s : {Sound{1, "data-a/sound/effect_zoulu.mp3"}, Sound{18, "data-a/sound/effect_qianghuashibai.mp3"},
                         Sound{20, ""}, Sound{22, "data-a/sound/effect_nangongji2.mp3"},
                         Sound{101, "data-a/sound/effect_banyue.mp3"}, Sound{117, "data-a/sound/effect_zhaohuanshu.mp3"},
                         Sound{118, ""}, Sound{0, ""}, Sound{1.5, ""}, Sound{Value("1"), ""}})
    EXPECT_EQ(g_get_effect_sound_path(env(), s.index), s.effect);
  EXPECT_EQ(g_get_music_sound_path(env(), Value(6)), "data-a/sound/music_haidishijie.mp3");
  EXPECT_EQ(g_get_music_sound_path(env(), Value(7)), "");
  // This has to follow the path checks above, since it throws the sound data away. Both counts
  // then drop to 0, so they are worked out from the table at the time of the call.
  apply("gdSoundData = {}");
  EXPECT_EQ(g_get_effect_sound_cnt(env()), 0);
  EXPECT_EQ(g_get_music_sound_cnt(env()), 0);

  struct Tip {
    Value kind;
    TipColor color;
    int64_t size;
  };
  // Kind 4 and a nil kind get the same white at size 50. Kind 3 is white too but has size 12, so
  // colour and size must be checked together.
  for (const Tip& t : {Tip{0, {255, 0, 0}, 14}, Tip{1, {0, 0, 255}, 14}, Tip{2, {0, 255, 0}, 12},
                       Tip{3, {255, 255, 255}, 12}, Tip{4, {255, 255, 255}, 50}, Tip{Value(), {255, 255, 255}, 50}}) {
    EXPECT_EQ(get_tasktips_color(env(), t.kind), t.color);
    EXPECT_EQ(get_tasktips_fontsize(env(), t.kind), t.size);
  }
}

TEST_F(ClientLists, TrafficRecorder) {
  const std::string base = "http://127.0.0.1/tavi-gm/test/traffic";
  client.set_unix_time(client.unix_time() + 7);
  // A report with nothing recorded still carries every key, with empty names and zeros. The 7 is
  // the time the clock was moved forward.
  EXPECT_EQ(saveRecord(env(), client),
            base + "?recordtime=7&sizeall=0&cntall=0&maxsizemsgname=&size=0&maxcntmsgname=&cnt=0");

  client.set_unix_time(client.unix_time() + 42);
  // The sizes are chosen so that the two leaders differ: "move" has two messages of 40 in total,
  // "chat" has one message of 50.
  msgsizerecord(env(), Value("move"), Value(10));
  msgsizerecord(env(), Value("move"), Value(30));
  msgsizerecord(env(), Value("chat"), Value(50));
  // counted nothing: no name, a size that is not a number from 0
  msgsizerecord(env(), Value(), Value(5));
  msgsizerecord(env(), Value("move"), Value(-1));
  msgsizerecord(env(), Value("move"), Value("3"));
  // Two messages and 40 bytes-worth of size units, so the refused calls above added neither to the
  // count nor to the sum.
  const Table& rec = test::global_table(env(), "msgusingsize").get("msgs").as_table().get("move").as_table();
  EXPECT_EQ(rec.get("cnt"), Value(2));
  EXPECT_EQ(rec.get("size"), Value(40));
  EXPECT_EQ(rec.get("name"), Value("move"));
  client.clear_log();
  // The totals are 10 + 30 + 50 = 90 over 3 messages. "chat" leads by size with 50 and "move" by
  // count with 2.
  EXPECT_EQ(saveRecord(env(), client),
            base + "?recordtime=42&sizeall=90&cntall=3&maxsizemsgname=chat&size=50&maxcntmsgname=move&cnt=2");
  EXPECT_EQ(client.output_lines(), (std::vector<std::string>{"chat", "move"}));
  // the next report starts from zero
  EXPECT_EQ(saveRecord(env(), client),
            base + "?recordtime=0&sizeall=0&cntall=0&maxsizemsgname=&size=0&maxcntmsgname=&cnt=0");

  // a name can never add or change a query key
  msgsizerecord(env(), Value("a&cnt=9 名"), Value(1));
  // The ampersand becomes %26, the equals sign %3D, the space %20, and the Chinese character its
  // three UTF-8 bytes %E5%90%8D. Left raw, the name would have added a second cnt key to the
  // query.
  EXPECT_EQ(saveRecord(env(), client), base + "?recordtime=0&sizeall=1&cntall=1&maxsizemsgname=a%26cnt%3D9%20%E5%90%8D"
                                              "&size=1&maxcntmsgname=a%26cnt%3D9%20%E5%90%8D&cnt=1");
  // Letters, digits, underscore, dot, hyphen and tilde pass through unchanged.
  EXPECT_EQ(percent_encoded("Msg_1.a-b~"), "Msg_1.a-b~");

  EXPECT_EQ(get_node_unit_name(Value(12)), "NodePetDesc");
  for (const Value& id : {Value(11), Value(), Value("12")}) EXPECT_EQ(get_node_unit_name(id), "");

  // the printer's message goes through the host's print
  std::string f;
  client.clear_log();
  // A value that is no table leaves the output string as it was; the complaint goes to the host's
  // output instead.
  output_table(client, Value(3), f);
  EXPECT_EQ(f, "");
  EXPECT_EQ(client.output_lines(), std::vector<std::string>{"Invalid table to output!"});
}

TEST_F(ClientLists, DeveloperScriptIsInNoListAndSetsTheArtNames) {
  // This has to hold before the require below, or the changes that follow could have been made
  // during startup already.
  EXPECT_FALSE(client.layer().loader().is_loaded("script/test"));
  // The marker 'x' is written first so that the names found after the require must have been set
  // by the script and cannot be left from the item data.
  apply("gdItems[70000].anim = 'x'; gdItems[70001].anim = 'x'; gdItems[70002].anim = 'x'; gdItems[80000].anim = 'x'");
  client.layer().require("script/test");
  const Table& items = test::global_table(env(), "gdItems");
  EXPECT_EQ(items.get(70000).as_table().get("anim"), Value("m_001"));
  EXPECT_EQ(items.get(70001).as_table().get("anim"), Value("m_001"));
  EXPECT_EQ(items.get(70002).as_table().get("anim"), Value("w_001"));
  EXPECT_EQ(items.get(80000).as_table().get("anim"), Value("c_000"));
  // The name given to item 80000 is also left in a global of its own.
  EXPECT_EQ(env().get("test_wing_anim"), Value("c_000"));
  EXPECT_TRUE(client.error_lines().empty());

  // its command sender raises five events for the command panel
  client.clear_records();
  test_send_commands(client.layer());
  std::vector<std::string> commands;
  for (const sim::ClientEvent& e : client.events()) {
    EXPECT_EQ(e.name, Value("lua_change"));
    EXPECT_EQ(e.fields.source, Value("send_cmd"));
    EXPECT_EQ(e.fields.target, Value("CommandPanel"));
    // The command text travels in value_1. A value that is not a string shows up as "?" and fails
    // the comparison below.
    commands.emplace_back(e.fields.value_1.string_or("?"));
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"al 30", "ai 70000", "ai 70001", "ai 70002", "ai 80000"}));

  // its layout reload runs layout/layout again, which assigns its table afresh
  TableRef before = env().table("layout");
  // Without a table here the inequality at the end would pass for the wrong reason, so the test
  // stops.
  ASSERT_TRUE(before);
  test_reload_layout(client.layer());
  // The two references are compared for being the same table: code that keeps a reference to the
  // old layout table does not see the reloaded one.
  EXPECT_NE(env().table("layout"), before);
}

}  // namespace
}  // namespace rpg::client
