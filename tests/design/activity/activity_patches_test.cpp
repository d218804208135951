// The activity patches applied on a started client: the post-state of each of the sixteen, the
// edge cases of their contents, membership removal, repeated application, the copies they store,
// and the refusals that leave every table as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/startup/startup.h"
#include "design/activity/activity_patches.h"
#include "design/activity/activity_versions.h"
#include "design/events/activity_gifts.h"
#include "design/events/events.h"
#include "sim/client.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

// The tables a patch touches.
const char* const kTables[] = {"tActivityCfgVer",       "gdEventData",         "gdEventAbbr", "gdRepayReward",
                               "gdEventWorldDataYLink", "gdLuckyCircleReward", "gdActivityText"};

struct Started {
  Started() { client.start(); }
  Env& env() { return client.env(); }
  const Table& table(const char* name) { return *client.env().table(name); }
  void apply(int64_t open_id) {
    auto update = GetUpdateFunction(client.layer(), Value(open_id));
    ASSERT_TRUE(update) << open_id;
    update();
  }
  // Every member of the patched tables as text, by "table[key]".
  std::map<std::string, std::string> members() {
    std::map<std::string, std::string> out;
    for (const char* name : kTables) {
      TableRef t = client.env().table(name);
      if (!t) continue;
      t->for_each([&](const Value& k, const Value& v) {
        out[std::string(name) + "[" + write_value(k) + "]"] = write_value(v, {.pretty = false});
      });
    }
    return out;
  }
  sim::Client client;
};

std::vector<int64_t> ints_of(const Table& list) {
  std::vector<int64_t> out;
  for (int64_t i = 1; i <= list.length(); ++i) out.push_back(list.get(i).int_or(-1));
  return out;
}

// The post-state of each patch, as the catalogue of the activities gives it: version, the event
// list (every event of the open-id, in order), how many abbreviations point at them, the reward
// rows that count in them, and the text row.
struct Post {
  int64_t open_id, ver;
  std::vector<int64_t> list;
  size_t abbrs;
  std::vector<int64_t> rewards;
  int64_t text;  // 0: none
};

std::vector<int64_t> range(int64_t a, int64_t b) {
  std::vector<int64_t> out;
  for (int64_t i = a; i <= b; ++i) out.push_back(i);
  return out;
}

const std::vector<Post>& posts() {
  static const std::vector<Post> kPosts = {
      {20404, 1, {5000, 5001, 5002, 5003, 5004}, 5, range(1001, 1005), 7},
      {20405, 1, {5005, 5006, 5007, 5008, 5009, 5062, 5063, 5064}, 7, range(2001, 2007), 15},
      {20406, 1, {5010, 5011, 5012, 5013, 5014, 5072, 5073, 5074}, 8, range(3001, 3008), 9},
      {20407, 1, {5068, 5016, 5069, 5017, 5018, 5019, 5070, 5105, 5106, 5107, 5108}, 11, range(4001, 4007), 10},
      {20408, 1, {5020, 5021, 5024, 5088, 5089, 5090, 5091, 5092, 5093}, 9, range(5001, 5009), 11},
      {20409, 1, {5025, 5026, 5027, 5028, 5029, 5095, 5096, 5097, 5098, 5099, 5104}, 6, range(6001, 6005), 12},
      {20410, 1, {5030, 5031, 5032, 5033, 5034}, 5, range(7001, 7004), 13},
      {20411, 1, {5035, 5036, 5037, 5038, 5039}, 5, range(8001, 8004), 14},
      {20412, 1, {5040, 5041, 5042, 5043, 5044}, 5, range(9001, 9003), 8},
      {20413, 1, {5045, 5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053}, 9, range(10001, 10007), 2},
      {20414, 1, {5056}, 1, {12001}, 3},
      {20415, 1, {5057, 5058, 5059, 5060, 5061, 5100, 5101, 5102, 5103}, 5, range(13001, 13005), 4},
      {20416, 1, {5055}, 1, {11001}, 1},
      {20417, 1, {6000}, 1, {}, 0},
      {20418, 2, {6015}, 1, {14001}, 16},
      {20419, 2, {6025}, 1, {15001}, 17},
  };
  return kPosts;
}

TEST(ActivityPatches, EachPatchLeavesItsActivityAsTheCatalogueSays) {
  Started c;
  std::map<int64_t, std::string> loaded_texts;
  c.table("gdActivityText").for_each([&](const Value& k, const Value& v) {
    loaded_texts[k.int_or(0)] = write_value(v, {.pretty = false});
  });
  for (const Post& p : posts()) {
    SCOPED_TRACE(p.open_id);
    c.apply(p.open_id);
    const Env& env = c.env();
    EXPECT_EQ(GetActivityCfgVer(env, Value(p.open_id)), p.ver);

    std::vector<int64_t> events;
    c.table("gdEventData").for_each([&](const Value& id, const Value& ev) {
      if (ev.as_table().get("openworldid") == Value(p.open_id)) events.push_back(id.int_or(0));
    });
    std::vector<int64_t> sorted_list = p.list;
    std::sort(sorted_list.begin(), sorted_list.end());
    EXPECT_EQ(events, sorted_list);
    EXPECT_EQ(ints_of(c.table("gdEventWorldDataYLink").get(p.open_id).as_table()), p.list);
    // the k-th event of the list carries the k-th reward id of the block (the wing's first two aside)
    const int64_t block = p.rewards.empty() ? 0 : p.rewards.front() / 1000 * 1000;
    for (size_t k = 0; k < p.list.size() && p.open_id != 20408 && block; ++k)
      EXPECT_EQ(find_event(env, p.list[k])->get("gdID"), Value(block + static_cast<int64_t>(k) + 1)) << p.list[k];

    std::set<int64_t> mine(p.list.begin(), p.list.end());
    size_t abbrs = 0;
    c.table("gdEventAbbr").for_each([&](const Value&, const Value& id) { abbrs += mine.count(id.int_or(0)); });
    EXPECT_EQ(abbrs, p.abbrs);

    std::vector<int64_t> rows;
    c.table("gdRepayReward").for_each([&](const Value& id, const Value& row) {
      if (mine.count(row.as_table().get("eventid").int_or(0))) rows.push_back(id.int_or(0));
    });
    EXPECT_EQ(rows, p.rewards);
    if (block) {
      EXPECT_EQ(repay_block_count(env, block), static_cast<int64_t>(p.rewards.size()));
    }

    if (p.text) {
      const Value text = c.table("gdActivityText").get(p.text);
      EXPECT_EQ(write_value(text, {.pretty = false}), loaded_texts[p.text]);
      EXPECT_EQ(text.as_table().get("childinterface"), c.table("tActivityCfgVer").get(p.open_id).as_table().get("Name"));
    }
  }
}

TEST(ActivityPatches, ContentsOfTheLaddersAndTheWheel) {
  Started c;
  for (const Post& p : posts()) c.apply(p.open_id);
  const Env& env = c.env();
  auto event = [&](int64_t id) -> const Table& { return *find_event(env, id); };
  const Table& rewards = c.table("gdRepayReward");
  auto text_of_row = [&](int64_t id) { return rewards.get(id).as_table().get("text"); };

  // captions: the activity's words around the whole-number req
  EXPECT_EQ(event(5004).get("name"), Value("消费达9999元宝可领取："));
  EXPECT_EQ(event(5045).get("name"), Value("累计充值达60元宝可领取:"));
  EXPECT_EQ(text_of_row(10001), Value("累计充值达100元宝可领取："));
  EXPECT_EQ(event(5100).get("name"), Value("单笔充值20000元宝可领取"));
  EXPECT_EQ(text_of_row(13001), Value("单笔充值300-499元宝可领取"));
  EXPECT_EQ(text_of_row(13005), Value("单笔充值5000-9999元宝可领取"));
  EXPECT_EQ(text_of_row(12001), Value("每充值500元宝可领取"));
  EXPECT_EQ(event(5105).get("name"), Value("魂石等级达12级可领取："));

  // the daily activity's dates {[0] = 1}; the others' empty
  EXPECT_EQ(write_value(event(5000).get("dates"), {.pretty = false}), "{[0]=1}");
  EXPECT_EQ(event(5000).get("refresh"), Value(0));
  EXPECT_TRUE(event(5030).get("dates").as_table().empty());

  // the enhancement row for level 6 counts in the event of level 8; none in that of level 6
  EXPECT_EQ(rewards.get(2001).as_table().get("eventid"), Value(5006));
  EXPECT_EQ(rewards.get(2001).as_table().get("req"), Value(6));
  rewards.for_each([&](const Value& id, const Value& r) {
    EXPECT_NE(r.as_table().get("eventid"), Value(5005)) << to_display(id);
  });
  // the wing's first two events name rows the patch does not store
  EXPECT_EQ(event(5020).get("gdID"), Value(5010));
  EXPECT_EQ(event(5021).get("gdID"), Value(5011));
  EXPECT_EQ(event(5024).get("gdID"), Value(5001));
  EXPECT_FALSE(rewards.has(5010));
  // the soul-stone tiers past the seventh have no row
  for (int64_t id = 4008; id <= 4011; ++id) EXPECT_FALSE(rewards.has(id)) << id;
  EXPECT_EQ(rewards.get(4007).as_table().get("reward").as_table().get(1).as_table().get("itemID"), Value(30315));

  // the flash sales: the client's copy holds 0 in req, the sale rows the shown price
  EXPECT_EQ(event(6015).get("req"), Value(0));
  EXPECT_EQ(event(6025).get("limitcnt"), Value(100));
  EXPECT_EQ(event(6025).get("worldid"), Value(10200));
  EXPECT_EQ(rewards.get(15001).as_table().get("req"), Value(100));

  // the wheel: eight rows, id equal to the row, weights adding up to 100
  const Table& wheel = c.table("gdLuckyCircleReward");
  ASSERT_EQ(wheel.size(), 8u);
  int64_t total = 0;
  for (int64_t i = 1; i <= 8; ++i) {
    EXPECT_EQ(wheel.get(i).as_table().get("id"), Value(i));
    total += wheel.get(i).as_table().get("probability").int_or(0);
  }
  EXPECT_EQ(total, 100);
  EXPECT_EQ(wheel.get(1).as_table().get("itemID"), Value(30428));
  EXPECT_EQ(lucky_circle_wheel(env).total(), 100);
}

TEST(ActivityPatches, RemovalIsByMembershipAndEidSeesTheNewNames) {
  Started c;
  Env& env = c.env();
  const TableRef eid_before = env.table("EID");
  // an old tier of the treasure hunt with a name, and a row of its block that counts in it; a
  // row of the block that counts in another activity's event; a stray row of another activity
  run_text(R"(
    gdEventData[5025] = {id = 5025, openworldid = 20409, gdID = 6001, req = 1}
    gdEventData[5999] = {id = 5999, openworldid = 20410, gdID = 7999, req = 1}
    gdEventAbbr.oldhunt = 5025
    gdRepayReward[6009] = {id = 6009, eventid = 5025, req = 1, canrepeat = 0, reward = {}, text = ""}
    gdRepayReward[6010] = {id = 6010, eventid = 5999, req = 1, canrepeat = 0, reward = {}, text = ""}
    gdEventWorldDataYLink[20409] = {5025}
  )", "fixture", env);
  const auto before = c.members();
  c.apply(20409);

  EXPECT_EQ(find_event_id(env, "oldhunt"), std::nullopt);
  EXPECT_FALSE(c.table("gdRepayReward").has(6009));
  EXPECT_TRUE(c.table("gdRepayReward").has(6010));  // its event is not the activity's
  EXPECT_EQ(repay_block_count(env, 6000), 6);
  // the five lowest tiers have no names; the new ones reach EID, which is still gdEventAbbr
  for (const char* name : {"huikui26", "huikui30", "huikui63"}) EXPECT_TRUE(find_event_id(env, name)) << name;
  EXPECT_EQ(find_event_id(env, "huikui63"), 5104);
  EXPECT_EQ(env.table("EID"), env.table("gdEventAbbr"));
  EXPECT_EQ(env.table("EID"), eid_before);

  // nothing of another activity changed
  const auto after = c.members();
  std::set<std::string> own;
  for (const auto& [key, text] : after)
    if (!before.count(key) || before.at(key) != text) own.insert(key);
  for (const auto& [key, text] : before)
    if (!after.count(key)) own.insert(key);
  for (const std::string& key : own) {
    const bool activity = key.starts_with("gdEventData[50") || key.starts_with("gdEventData[51") ||
                          key.starts_with("gdEventAbbr[\"huikui") || key == "gdEventAbbr[\"oldhunt\"]" ||
                          key.starts_with("gdRepayReward[600") || key == "gdEventWorldDataYLink[20409]" ||
                          key == "gdActivityText[12]" || key == "tActivityCfgVer[20409]";
    EXPECT_TRUE(activity) << key;
  }
  EXPECT_EQ(after.at("gdEventData[5999]"), before.at("gdEventData[5999]"));
}

TEST(ActivityPatches, TwiceEqualsOnceAndTheStoredRowsAreCopies) {
  Started c;
  for (const Post& p : posts()) c.apply(p.open_id);
  const auto once = c.members();
  // a later write to a stored row leaves the patch as loaded
  run_text(R"(
    gdEventData[5068].name = "changed"
    gdRepayReward[4001].reward[1].itemcnt = 99
    gdLuckyCircleReward[1].probability = 0
  )", "fixture", c.env());
  for (const Post& p : posts()) c.apply(p.open_id);
  EXPECT_EQ(c.members(), once);
  EXPECT_EQ(c.table("tActivityCfgPatch").get(20407).as_table().get("events").as_table().get(5068).as_table().get("name"),
            Value("魂石等级达5级可领取："));
}

TEST(ActivityPatches, OnlyTheSixteenOpenIdsHaveAnUpdate) {
  Started c;
  for (const Value& id : {Value(20402), Value(20403), Value(20420), Value(0), Value("20404"), Value(20404.5), Value()})
    EXPECT_FALSE(GetUpdateFunction(c.client.layer(), id)) << to_display(id);
  for (int64_t id = 20404; id <= 20419; ++id) EXPECT_TRUE(GetUpdateFunction(c.client.layer(), Value(id))) << id;
}

TEST(ActivityPatches, AMissingTableOrRecordChangesNothingAndLogsOneLine) {
  struct Case {
    int64_t open_id;
    const char* text;
    const char* says;  // "" where the patch applies
  };
  const Case cases[] = {
      {20404, "gdEventData = nil", "gdEventData is missing"},
      {20404, "gdEventAbbr = nil", "gdEventAbbr is missing"},
      {20404, "gdRepayReward = nil", "gdRepayReward is missing"},
      {20404, "gdEventWorldDataYLink = nil", "gdEventWorldDataYLink is missing"},
      {20404, "gdActivityText = 3", "gdActivityText is missing"},
      {20404, "tActivityCfgVer[20404] = nil", "tActivityCfgVer has no record"},
      {20404, "tActivityCfgVer = nil", "tActivityCfgVer has no record"},
      {20417, "gdEventAbbr = nil", "gdEventAbbr is missing"},
      // the wheel walks neither the reward rows nor the texts
      {20417, "gdRepayReward = nil gdActivityText = nil", ""},
      // a patch changed at run time into one that does not read
      {20404, "tActivityCfgPatch[20404].abbrs.stray = 4999", "abbrs['stray'] names none of the events"},
      {20404, "tActivityCfgPatch[20404].rewards[1001].eventid = 5005", "rewards[1001].eventid"},
      {20404, "tActivityCfgPatch[20404].Ver = 0", "Ver"},
      {20404, "tActivityCfgPatch[20404].text = nil", "text is not a table"},
      {20417, "tActivityCfgPatch[20417].textid = 1", "the wheel's patch has textid"},
      {20404, "tActivityCfgPatch[20404].text.self = tActivityCfgPatch", "text nests too deep or holds a table twice"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Started c;
    auto update = GetUpdateFunction(c.client.layer(), Value(k.open_id));
    run_text(k.text, "fixture", c.env());
    const auto before = c.members();
    c.client.clear_log();
    update();
    if (*k.says) {
      EXPECT_EQ(c.members(), before);
      ASSERT_EQ(c.client.error_lines().size(), 1u);
      EXPECT_NE(c.client.error_lines()[0].find(k.says), std::string::npos) << c.client.error_lines()[0];
      EXPECT_NE(c.client.error_lines()[0].find(std::to_string(k.open_id)), std::string::npos);
    } else {
      EXPECT_TRUE(c.client.error_lines().empty());
      EXPECT_EQ(GetActivityCfgVer(c.env(), Value(k.open_id)), 1);
      EXPECT_EQ(c.table("gdLuckyCircleReward").size(), 8u);
    }
  }
}

TEST(ActivityPatches, TheModuleRefusesAPatchThatDoesNotRead) {
  const char* faults[][2] = {
      {"tActivityCfgPatch[20404].events[5000].openworldid = 20405", "events[5000].openworldid"},
      {"tActivityCfgPatch[20404].events[5000].id = 5001", "events[5000].id"},
      {"tActivityCfgPatch[20404].list[2] = 6000", "list[2]"},
      {"tActivityCfgPatch[20404].list[9] = 5000", "list is not a list"},
      {"tActivityCfgPatch[20417].prizes[10] = {}", "prizes is not a list"},
      {"tActivityCfgPatch.x = {}", "key"},
      {"shared = {} tActivityCfgPatch[20404].rewards[1001].a = shared tActivityCfgPatch[20404].rewards[1002].a = shared",
       "rewards nests too deep or holds a table twice"},
  };
  for (const auto& [text, part] : faults) {
    Started c;
    run_text(text, "fixture", c.env());
    test::expect_data_error([&] { step_ActivityCfgPatch(c.client.layer()); }, {"tActivityCfgPatch", part});
  }
}

// The native client's side: the patch module is loaded by path after the start-up, kept across a
// reload of the client data, and an announcement applies a patch once when the versions differ.
TEST(ActivityPatches, TheClientAppliesAnAnnouncedVersionOnce) {
  Started c;
  sim::Client& client = c.client;
  EXPECT_TRUE(client.layer().loader().is_loaded("data/ActivityCfgPatch"));
  const Table& list = c.table("data_list");
  for (int64_t i = 1; i <= list.length(); ++i) EXPECT_NE(list.get(i), Value("ActivityCfgPatch"));

  EXPECT_FALSE(client.activity_changed(Value(20418), Value(3)));  // as loaded
  EXPECT_EQ(find_event(c.env(), 6015)->get("req"), Value(100));
  EXPECT_TRUE(client.activity_changed(Value(20418), Value(2)));
  EXPECT_EQ(find_event(c.env(), 6015)->get("req"), Value(0));
  EXPECT_FALSE(client.activity_changed(Value(20418), Value(2)));  // stable
  EXPECT_EQ(GetActivityCfgVer(c.env(), Value(20418)), 2);

  EXPECT_TRUE(client.activity_changed(Value(20409), Value(2)));  // the patch brings 1: applied once
  EXPECT_EQ(GetActivityCfgVer(c.env(), Value(20409)), 1);
  for (const Value& v : {Value(), Value("2"), Value(2.5)}) EXPECT_FALSE(client.activity_changed(Value(20404), v));
  EXPECT_FALSE(client.activity_changed(Value(20402), Value(2)));  // no patch
  EXPECT_FALSE(client.activity_changed(Value(20404), Value(1)));  // same version

  const TableRef patches = c.env().table(kActivityCfgPatch);
  client::reload_client_data(client.layer());
  EXPECT_EQ(c.env().table(kActivityCfgPatch), patches);
  EXPECT_EQ(find_event(c.env(), 6015)->get("req"), Value(100));
  EXPECT_TRUE(client.activity_changed(Value(20418), Value(2)));
  EXPECT_EQ(find_event(c.env(), 6015)->get("req"), Value(0));
}

}  // namespace
}  // namespace rpg::design
