// The activity status box on a linked pair: the stand-in server pushes scene and hero values to
// the player, the link mirrors them into his client's store, and the box the client then builds
// is read from the events it raised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/access/entries.h"
#include "client/store/game_module_fun.h"
#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/link.h"
#include "sim/server.h"

namespace rpg {
namespace {

class ActivityState : public ::testing::Test {
 protected:
  void SetUp() override {
    layer.load();
    client.start();
    link = std::make_unique<sim::PlayerLink>(server, client, player);
  }

  sim::SimScene& scene() { return *server.scene(player.scene_id()); }
  void push_scene(SceneProp p, double v) {
    scene().setProps(value_of(p), v);
    scene().syncProps(value_of(p));
  }
  void push_scene_text(SceneProp p, std::string_view text) {
    scene().setString(value_of(p), text);
    scene().syncString(value_of(p));
  }
  void push_hero(EntityProp p, double v) {
    player.setProps(value_of(p), v);
    player.syncProps(value_of(p));
  }
  int64_t eid(const char* abbr) { return client.env().table("EID")->get(abbr).int_or(0); }

  // The box's steps, each as the values it defines: "1" a start, "2|piece|size|colour" an add,
  // "3|flag" a stop. Every event is checked to come from the box.
  std::vector<std::string> box(const Value& id, const Value& data_x = {}) {
    link->deliver();
    client.clear_records();
    const std::vector<Value> args = {id, data_x, 5, 6};
    client::find_entry("activity_build_activity_state")->call(client.layer(), client::EntryArgs(args));
    std::vector<std::string> out;
    for (const sim::ClientEvent& e : client.events()) {
      EXPECT_EQ(e.name, Value("lua_change"));
      EXPECT_EQ(e.fields.source, Value("activity_build_activity_state"));
      EXPECT_EQ(e.fields.target, Value(""));
      const client::EventFields& f = e.fields;
      std::string s = to_display(f.value_1);
      if (f.value_1 == Value(2))
        s += "|" + to_display(f.value_2) + (f.value_2.is_string() ? "" : "#") + "|" + to_display(f.value_3) + "|" +
             to_display(f.value_4);
      else if (f.value_1 == Value(3))
        s += "|" + to_display(f.value_2);
      out.push_back(s);
    }
    return out;
  }
  // The lines after the time label, as a box shows them.
  std::vector<std::string> with_time(std::vector<std::string> lines) {
    lines.insert(lines.begin(), {"1", "2|剩余时间：|14|0", "3|1"});
    return lines;
  }

  sim::Server server;
  server::ServerLayer layer{server, RPG_TEST_CONTENT};
  sim::Client client{RPG_TEST_CONTENT};
  sim::SimEntity& player = server.add_player({.map = 3});
  std::unique_ptr<sim::PlayerLink> link;
};

TEST_F(ActivityState, NoActivityAndActivitiesWithoutABlock) {
  const std::vector<std::string> none = {"1", "2|当前未参加任何活动。|14|0", "3|0"};
  EXPECT_EQ(box(0), none);
  EXPECT_EQ(box(-1), none);
  EXPECT_EQ(box(Value()), none);
  EXPECT_EQ(box(eid("tckm")), with_time({}));
  EXPECT_EQ(box(99999), with_time({}));
  // A step writes its own values only: the stop leaves the add's size and colour in the record.
  box(0);
  EXPECT_EQ(client.events().back().fields.value_3, Value(14));
  EXPECT_EQ(client.events().back().fields.value_4, Value(0));
}

// The values the blocks read, pushed by the server; '#' marks a piece sent as a number.
TEST_F(ActivityState, BlocksShowThePushedValues) {
  EXPECT_EQ(box(eid("jtbg")), with_time({"1", "2|剩余怪物：|14|0", "2|0/0|14|2", "3|0"}));
  push_scene(SceneProp::now_monster, 12);
  push_scene(SceneProp::max_monster, 30);
  EXPECT_EQ(box(eid("jtbg")), with_time({"1", "2|剩余怪物：|14|0", "2|12/30|14|2", "3|0"}));

  const std::vector<std::string> zssd_tail = {"1", "2|当前击杀数：|14|0", "2|7#|14|2", "3|0",
                                              "1", "2|提示：|14|0", "2|消灭怪物可以获得转生灵魄。|14|1", "3|0"};
  push_scene(SceneProp::zssd_kill_count, 7);
  std::vector<std::string> zssd = {"1", "2|当前波数：|14|0", "2|1#|14|2", "2|/3|14|2", "3|0"};
  zssd.insert(zssd.end(), zssd_tail.begin(), zssd_tail.end());
  EXPECT_EQ(box(eid("zssd")), with_time(zssd));
  push_scene(SceneProp::zssd_monster_wave, 2);
  zssd[2] = "2|3#|14|2";
  EXPECT_EQ(box(eid("zssd")), with_time(zssd));

  push_scene(SceneProp::tnzc_score_a, 40);
  push_scene(SceneProp::tnzc_score_b, 55);
  auto tnzc = [](const char* side, const char* score) {
    return std::vector<std::string>{"1", "2|你的阵营：|14|0", std::string("2|") + side + "|14|2", "3|0",
                                    "1", "2|个人积分：|14|0", "2|9#|14|2", "3|0",
                                    "1", "2|阵营积分：|14|0", std::string("2|") + score + "#|14|2", "3|0"};
  };
  EXPECT_EQ(box(eid("tnzc"), 9), with_time(tnzc("人", "40")));
  push_hero(EntityProp::attr_faction_id, 2);
  EXPECT_EQ(box(eid("tnzc"), 9), with_time(tnzc("魔", "55")));
  push_hero(EntityProp::attr_faction_id, 1);
  EXPECT_EQ(box(eid("tnzc"), 9), with_time(tnzc("人", "40")));

  push_scene(SceneProp::tdbk_buff_data, 15);
  push_scene(SceneProp::tdbk_boss_idx, 2);
  EXPECT_EQ(box(eid("tdbk")),
            with_time({"1", "2|当前波数：|14|0", "2|2#|14|2", "3|0", "1", "2|当前连击数：|14|0", "2|0#|14|2", "3|0",
                       "1", "2|当前攻击加成：|14|0", "2|15%|14|2", "3|0", "1", "2|提示：|14|0",
                       "2|消灭怪物可以获得金币，消灭BOSS进入下一波，消灭怪物可以获得连斩攻击BUFF，攻击BUFF越高可以帮助你更轻松地杀怪！|14|1",
                       "3|0"}));

  push_hero(EntityProp::attr_meinvhusong_mid, 2);
  EXPECT_EQ(box(eid("mnhs")), with_time({"1", "2|当前美女：|14|0", "2|雪怡|14|2", "3|0", "1", "2|提交NPC：|14|0",
                                         "2|活动主持人|14|2", "3|0", "1", "2|（点击自动寻路）|14|1", "3|0"}));

  EXPECT_EQ(box(eid("mls")), with_time({"1", "2|等待比赛开始|14|0", "3|0"}));
  push_scene(SceneProp::mls_begin_state, 1);
  EXPECT_EQ(box(eid("mls")), with_time({"1", "2|比赛开始|14|0", "3|0"}));

  push_scene(SceneProp::lhg_layer, 3);
  push_scene(SceneProp::lhg_liehuolin_to_next_layer, 1);
  push_scene(SceneProp::lhg_gold_to_next_layer, 200);
  push_scene(SceneProp::lhg_diamond_to_next_layer, 300);
  push_scene(SceneProp::lhg_honor_to_next_layer, 400);
  EXPECT_EQ(box(eid("lhg")),
            with_time({"1", "2|当前层数：|14|0", "2|3#|14|2", "3|0", "1", "2|提示：|14|0", "2|进入水晶宫下一层需要:|14|1",
                       "2|1#|14|2", "2|个水晶令或者:|14|1", "2|200#|14|2", "2|个元宝或者:|14|1", "2|300#|14|2",
                       "2|个礼券或者:|14|1", "2|400#|14|2", "2|点真元|14|1", "3|0"}));

  push_hero(EntityProp::attr_slhd_score, 88);
  EXPECT_EQ(box(eid("slhd")), with_time({"1", "2|当前得分：|14|0", "2|88#|14|2", "3|0"}));
  EXPECT_EQ(box(eid("ysjdc"), 120)[5], "2|120#|14|2");
  EXPECT_EQ(box(eid("ysjdc"))[5], "2|0#|14|2");  // no event data given
  EXPECT_TRUE(client.error_lines().empty());
}

// The flag fight shows the holding guild the server keeps under hhzdz_guild_name, when it is a
// text that is not empty; a text under property 0 is not read.
TEST_F(ActivityState, FlagHolderFromTheGuildNameText) {
  const std::vector<std::string> hint = {"1", "2|提示：|14|0",
                                         "2|成功消灭旗帜并守住10分钟以上的行会将获得胜利，可以获得丰富的活动奖励。|14|1", "3|0"};
  std::vector<std::string> held = {"1", "2|当前守旗行会：|14|0", "2|青龙会|14|2", "3|0"};
  held.insert(held.end(), hint.begin(), hint.end());
  EXPECT_EQ(box(eid("hhzdz")), with_time(hint));
  client.set_scene("prop_0", "白虎堂");
  EXPECT_EQ(box(eid("hhzdz")), with_time(hint));
  push_scene_text(SceneProp::hhzdz_guild_name, "");
  EXPECT_EQ(box(eid("hhzdz")), with_time(hint));
  push_scene_text(SceneProp::hhzdz_guild_name, "青龙会");
  EXPECT_EQ(box(eid("hhzdz")), with_time(held));
}

// The mirror: a scene value reaches only the players the push names, through the entity's own
// scene pushes too; entering another instance forgets the old scene's values.
TEST_F(ActivityState, TheLinkMirrorsPushesIntoTheStore) {
  auto store = [&](const char* module, int32_t id) {
    return client::game_module_fun::get_data(client.layer(), Value(module), Value("prop_" + std::to_string(id)));
  };
  const int32_t now = value_of(SceneProp::now_monster), flag = value_of(SceneProp::hhzdz_guild_name);
  push_scene(SceneProp::now_monster, 4);
  push_scene_text(SceneProp::hhzdz_guild_name, "青龙会");
  link->deliver();
  EXPECT_EQ(store("scene", now), Value(4));
  EXPECT_EQ(store("scene", flag), Value("青龙会"));

  sim::SimScene& other = server.open_map(2);
  other.setProps(now, 9);
  other.syncProps(now);  // not his scene: he is not among its receivers
  scene().setProps(now, 5);
  player.syncSceneProps(now);
  scene().setString(flag, "白虎堂");
  player.syncSceneString(flag);
  push_hero(EntityProp::attr_slhd_score, 3);
  link->deliver();
  EXPECT_EQ(store("scene", now), Value(5));
  EXPECT_EQ(store("scene", flag), Value("白虎堂"));
  EXPECT_EQ(store("hero", value_of(EntityProp::attr_slhd_score)), Value(3));

  ASSERT_EQ(server.scene_table().conveyentitytoscene(player, 2), Error::Success);
  link->deliver();
  EXPECT_EQ(store("scene", now), Value());
  EXPECT_EQ(store("scene", flag), Value());
  EXPECT_EQ(store("hero", value_of(EntityProp::attr_slhd_score)), Value(3));
}

}  // namespace
}  // namespace rpg
