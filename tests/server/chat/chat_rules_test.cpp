// The chat rule over the rows of data/chat_data, on the stand-in server.
#include "server/chat/chat_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg::server {
namespace {

constexpr int64_t kNow = 1800000000;
constexpr Error kRefused = Error::PlayerNotAllowChat;

// A player of that level.
sim::PlayerSpec at_level(int32_t level) {
  sim::PlayerSpec spec;
  spec.level = level;
  return spec;
}

struct ChatCase {
  const char* what;
  int32_t level;
  std::optional<int64_t> levelled_ago;  // seconds since the last level change; nothing: never
  int channel;
  int world_lines;   // world lines within the last minute
  int nearby_lines;  // nearby lines within the last minute
  int partners;      // private partners within the last minute
  Error expected;
};

class ChatRule : public ::testing::Test {
 protected:
  void SetUp() override {
    layer_.load();
    server_.set_unix_time(kNow);
  }

  Error speak(const ChatCase& c) {
    sim::SimEntity& p = server_.add_player(at_level(c.level));
    if (c.levelled_ago)
      p.setProps(static_cast<PropId>(EntityProp::attr_level_change_time),
                 static_cast<double>(kNow - *c.levelled_ago));
    for (int i = 0; i < c.world_lines; ++i) p.chat_lines().push_back({2, kNow - 10, std::to_string(i) + " w", {}});
    for (int i = 0; i < c.nearby_lines; ++i) p.chat_lines().push_back({3, kNow - 10, std::to_string(i) + " n", {}});
    for (int i = 0; i < c.partners; ++i) p.chat_lines().push_back({6, kNow - 10, "p", 20000 + i});
    return chatIsAllowed(layer_, p, c.channel, "hello", Value());
  }

  sim::Server server_;
  ServerLayer layer_{server_, RPG_TEST_CONTENT};
};

TEST_F(ChatRule, Cases) {
  const ChatCase cases[] = {
      // the level from which a channel is free of checks
      {"42 world, bursting", 42, std::nullopt, 2, 5, 40, 0, Error::Success},
      {"41 world, bursting: level 41 skips the burst test", 41, std::nullopt, 2, 5, 40, 0, Error::Success},
      {"31 private, 6 partners", 31, 0, 6, 0, 0, 6, kRefused},
      {"32 private, 6 partners", 32, 0, 6, 0, 0, 6, Error::Success},
      // the burst test: levels 15-19 after 120 s at the level, 20-29 after 240 s
      {"14 never levelled, 2 world lines", 14, std::nullopt, 2, 2, 0, 0, Error::Success},
      {"15 levelled 120 s ago", 15, 120, 2, 2, 0, 0, kRefused},
      {"15 levelled 119 s ago", 15, 119, 2, 2, 0, 0, Error::Success},
      {"17 never levelled, world", 17, std::nullopt, 2, 2, 0, 0, kRefused},
      {"17 never levelled, nearby", 17, std::nullopt, 3, 2, 0, 0, kRefused},
      {"17 never levelled, private", 17, std::nullopt, 6, 2, 0, 0, kRefused},
      {"17 never levelled, team", 17, std::nullopt, 4, 2, 0, 0, Error::Success},
      {"17 one world line", 17, std::nullopt, 2, 1, 0, 0, Error::Success},
      {"17 40 nearby lines", 17, std::nullopt, 2, 0, 40, 0, kRefused},
      {"17 39 nearby lines", 17, std::nullopt, 2, 0, 39, 0, Error::Success},
      {"20 levelled 240 s ago", 20, 240, 6, 2, 0, 0, kRefused},
      {"25 levelled 200 s ago", 25, 200, 2, 2, 0, 0, Error::Success},
      {"25 levelled 240 s ago", 25, 240, 2, 2, 0, 0, kRefused},
      {"29 never levelled", 29, std::nullopt, 3, 2, 0, 0, kRefused},
      {"30 never levelled", 30, std::nullopt, 2, 2, 40, 0, Error::Success},
      // the partner test: from 6 partners within 60 s
      {"20 just levelled, 6 partners", 20, 0, 6, 0, 0, 6, kRefused},
      {"20 just levelled, 5 partners", 20, 0, 6, 0, 0, 5, Error::Success},
      {"20 never levelled, 5 partners, 2 world lines", 20, std::nullopt, 6, 2, 0, 5, kRefused},
      // channels without a rule: no test runs, not even the burst test that refuses this player
      // on the world channel
      {"17 system", 17, std::nullopt, 1, 9, 99, 9, Error::Success},
      {"17 guild", 17, std::nullopt, 5, 9, 99, 9, Error::Success},
      {"17 horn", 17, std::nullopt, 7, 9, 99, 9, Error::Success},
      {"17 gm", 17, std::nullopt, 8, 9, 99, 9, Error::Success},
      {"17 channel 9", 17, std::nullopt, 9, 9, 99, 9, Error::Success},
      {"17 channel 0", 17, std::nullopt, 0, 9, 99, 9, Error::Success},
  };
  for (const ChatCase& c : cases) EXPECT_EQ(speak(c), c.expected) << c.what;
}

TEST_F(ChatRule, BurstWindowIsTheLastMinute) {
  sim::SimEntity& p = server_.add_player(at_level(17));
  p.chat_lines().push_back({2, kNow - 90, "old", {}});
  p.chat_lines().push_back({2, kNow - 61, "old", {}});
  p.chat_lines().push_back({2, kNow - 5, "new", {}});
  EXPECT_EQ(chatIsAllowed(layer_, p, 2, "x", Value()), Error::Success);
  p.chat_lines().push_back({2, kNow - 1, "new", {}});
  EXPECT_EQ(chatIsAllowed(layer_, p, 2, "x", Value()), kRefused);
}

// The repeat test refuses from datay repeats among the last datax lines. As the rows give it (7
// repeats among 5 lines) it cannot refuse on a host whose count never exceeds the history.
// From the rule's level on, the channel test does not run at all.
TEST_F(ChatRule, RepeatTestUsesTheRowsParameters) {
  sim::SimEntity& p = server_.add_player(at_level(35));
  for (int i = 0; i < 8; ++i) p.chat_lines().push_back({3, kNow - 300, "same", {}});
  EXPECT_EQ(chatIsAllowed(layer_, p, 3, "same", Value()), Error::Success);

  layer_.env().table("gdChatRules")->get(3).as_table().set("datay", Value(3));
  EXPECT_EQ(chatIsAllowed(layer_, p, 3, "same", Value()), kRefused);
  EXPECT_EQ(chatIsAllowed(layer_, p, 2, "same", Value()), Error::Success);  // counted per channel

  struct Case {
    int32_t level;
    Error expected;
  };
  for (Case c : {Case{41, kRefused}, Case{42, Error::Success}, Case{60, Error::Success}}) {
    sim::SimEntity& q = server_.add_player(at_level(c.level));
    for (int i = 0; i < 8; ++i) q.chat_lines().push_back({3, kNow - 300, "same", {}});
    EXPECT_EQ(chatIsAllowed(layer_, q, 3, "same", Value()), c.expected) << c.level;
  }
}

// A rule row whose channel test is unknown, or lacks its parameters, is logged and allows.
TEST_F(ChatRule, FaultyRowAllowsAndLogs) {
  sim::SimEntity& p = server_.add_player(at_level(31));
  for (int i = 0; i < 8; ++i) p.chat_lines().push_back({6, kNow - 1, "p", 20000 + i});
  Table& private_rule = layer_.env().table("gdChatRules")->get(6).as_table();
  private_rule.set("chatIsAllowed", Value("partners"));
  EXPECT_EQ(chatIsAllowed(layer_, p, 6, "x", Value()), Error::Success);
  private_rule.set("chatIsAllowed", Value("partner"));
  private_rule.set("datay", Value());
  EXPECT_EQ(chatIsAllowed(layer_, p, 6, "x", Value()), Error::Success);
  EXPECT_EQ(server_.error_lines().size(), 2u);

  // a rule that is not a table allows, as a channel without a rule does
  layer_.env().table("gdChatRules")->set(6, Value(32));
  EXPECT_EQ(chatIsAllowed(layer_, p, 6, "x", Value()), Error::Success);
  EXPECT_EQ(server_.error_lines().size(), 2u);
}

}  // namespace
}  // namespace rpg::server
