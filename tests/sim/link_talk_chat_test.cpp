// The player link's world and event data, the NPC pages' requests it answers, and the chat lines
// it builds on the linked client, with the real server layer and a started client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/access/entries.h"
#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/link.h"
#include "sim/server.h"
#include "sim/server_entity.h"

namespace rpg::sim {
namespace {

// Links real server players to started clients and checks what each client shows of world data,
// event data and chat. A test changes state or speaks on the Server, lets a side's PlayerLink
// carry it over with deliver or answer_requests, then reads the result through the client's
// accessors or from the returned deliveries. A change on the server is not visible on the client
// until one of these calls is made. Side bundles one client, its player and their link; LinkTalk
// owns the server that all sides of a test share.
struct Side {
  Side(Server& server, const PlayerSpec& spec) : player(server.add_player(spec)), link(server, client, player) {
    client.start();
    // Drops what starting recorded, so tests can check exact counts of requests and notes.
    client.clear_records();
  }
  // A client accessor by name.
  std::vector<Value> call(std::string_view name, std::vector<Value> args) {
    const client::EntryRow* row = client::find_entry(name);
    EXPECT_NE(row, nullptr) << name;
    // EXPECT_NE does not end the function, so a missing row must not be dereferenced here.
    return row ? row->call(client.layer(), client::EntryArgs(args)) : std::vector<Value>{};
  }
  // The placeholders are passed in as the text to fill, so one that the page does not use stays
  // visible: "3 X2 X3 X4" means that just the first value was filled.
  Value title(int page) { return call("get_npc_talkfuncname_sub", {Value(page), Value("X1 X2 X3")})[0]; }
  Value content(int npc) { return call("get_npc_talkcontent_sub", {Value(npc), Value("X1 X2 X3 X4")})[0]; }
  Client client{RPG_TEST_CONTENT};
  SimEntity& player;
  PlayerLink link;
};

// The steps of one chat line as their codes.
std::vector<int> step_codes(const LinkDelivery& d) {
  std::vector<int> out;
  for (const ClientEvent& e : d.raised)
    if (e.name == Value("lua_change") && e.fields.source == Value("cb_build_chat_msg"))
      out.push_back(static_cast<int>(e.fields.value_1.number_or(-1)));
  return out;
}

struct LinkTalk : ::testing::Test {
  void SetUp() override {
    layer.load();
    server.controls().set_map_spawns(false);
  }
  std::unique_ptr<Side> side(std::string name = "hero", int32_t level = 80) {
    PlayerSpec spec;
    spec.name = std::move(name);
    spec.level = level;
    return std::make_unique<Side>(server, spec);
  }
  Server server;
  // Built on server, so it must be declared after it.
  server::ServerLayer layer{server, RPG_TEST_CONTENT};
};

TEST_F(LinkTalk, AWorshipPageShowsWhatTheServerAnsweredToItsThreeRequests) {
  auto a = side();
  server.setWorldDataX(value_of(WorldProp::mobai_bishi_count), 5);
  server.setWorldDataY(value_of(WorldProp::mobai_bishi_count), 7);
  server.setWorldDataStr(value_of(WorldProp::city_master_player), "Tom");
  server.setWorldDataStr(value_of(WorldProp::city_master_guild), "龙门");
  EXPECT_EQ(a->content(1431), Value("0 0 无 无"));
  a->call("get_npc_requestwiddata", {Value(1431)});
  EXPECT_EQ(a->content(1431), Value("0 0 无 无"));  // answered after the call returned
  a->link.answer_requests();
  EXPECT_EQ(a->content(1431), Value("5 7 Tom 龙门"));
  // Asked again, nothing is answered twice; a new request reads the server anew.
  server.setWorldDataX(value_of(WorldProp::mobai_bishi_count), 6);
  // No request is waiting, so the client keeps 5 although the server now holds 6.
  a->link.answer_requests();
  EXPECT_EQ(a->content(1431), Value("5 7 Tom 龙门"));
  a->call("get_npc_requestwiddata", {Value(1433)});
  // deliver answers waiting requests too. This page uses the two counters and leaves X3 and X4 as
  // they were.
  a->link.deliver();
  EXPECT_EQ(a->content(1433), Value("6 7 X3 X4"));
}

TEST_F(LinkTalk, PushedWorldAndEventDataReachTheStore) {
  auto a = side();
  auto b = side("other");
  server.setWorldDataX(value_of(WorldProp::mobai_money_count), 3);
  server.setWorldDataStr(value_of(WorldProp::zszb), "Ann");
  // Setting world data alone pushes nothing; the sync queues it for every linked player, which is
  // why both sides see it below.
  server.syncWorldData(value_of(WorldProp::mobai_money_count));
  server.syncWorldData(value_of(WorldProp::zszb));
  a->player.setEventData(403, 1, 3, 0);  // free red-name clearings: 1 used of 3
  a->player.syncEventData(403);
  a->link.deliver();
  b->link.deliver();
  for (Side* s : {a.get(), b.get()}) {
    EXPECT_EQ(s->content(1434), Value("3 X2 X3 X4"));
    EXPECT_EQ(s->content(1313), Value("Ann X2 X3 X4"));
  }
  // 3 allowed less 1 used leaves 2.
  EXPECT_EQ(a->title(153), Value("0 0 2"));
  EXPECT_EQ(b->title(153), Value("0 0 0"));  // another player's event data stays his
}

// The entrances count in the event of the dungeon's map; pages whose name has no map count in
// their own event.
TEST_F(LinkTalk, DungeonPagesCountTheEntriesOfTheirMapsEvent) {
  auto a = side();
  a->player.setEventData(118, 1, 1, 0);  // map 1000 (jwxg) counts in event 118
  a->player.setEventData(407, 2, 0, 0);  // jwxg's own event is not read
  a->player.setEventData(412, 1, 0, 0);  // ygkd has no map
  // Nothing was requested yet, so the page shows no entries although the server already counts
  // one.
  EXPECT_EQ(a->title(1261), Value("0/2 X2 X3"));
  a->call("get_npc_requestwiddata", {Value(126)});
  a->link.answer_requests();
  // Event 118 holds 1 entry and 1 extra, so the limit of 2 becomes 3. Reading event 407 would have
  // shown 2 entries.
  EXPECT_EQ(a->title(1261), Value("1/3 X2 X3"));
  EXPECT_EQ(a->title(1264), Value("1/1 X2 X3"));
  EXPECT_EQ(a->title(1274), Value("0/2 X2 X3"));
}

TEST_F(LinkTalk, AStatueAsksForThePushedFirstRankedPlayer) {
  auto a = side();
  a->link.push_first_ranked(WorldProp::prop_first_fs_data, 10077, 2);
  // No first-ranked player was pushed for this one, so the talk leaves a note and sends no
  // request.
  a->call("npc_talk_handler", {Value(145)});
  EXPECT_TRUE(a->client.requests().empty());
  ASSERT_EQ(a->client.notes().size(), 1u);
  a->call("npc_talk_handler", {Value(187)});
  ASSERT_EQ(a->client.requests().size(), 1u);
  EXPECT_EQ(a->client.requests()[0].request, Value("MsgGetOtherPlayerDataRequest"));
  EXPECT_EQ(a->client.requests()[0].value_1, Value(10077));
}

TEST_F(LinkTalk, ARecruitingLineIsASystemLineWithItsLinksAndTheSameTextTypedIsPlainText) {
  auto a = side("leader");
  auto b = side("listener");
  server.advance(100000);
  ASSERT_EQ(server.input().client_npc_menu(a->player, 1262, 2), Error::Success);
  const std::string recruiting = server.journal().of(JournalEntry::Kind::SysChat).back().text;
  // Empties the leader's queue, so that the typed line is the single chat line it finds later.
  a->link.deliver();
  std::vector<LinkDelivery> got = b->link.deliver();
  std::vector<LinkDelivery> chats;
  for (LinkDelivery& d : got)
    if (d.kind == LinkDelivery::Kind::Chat) chats.push_back(std::move(d));
  ASSERT_EQ(chats.size(), 1u);
  // A system line has channel 1, speaker id 0 and an empty name; the typed line below carries
  // channel 2 with its speaker's id and name.
  EXPECT_EQ(chats[0].message,
            (std::vector<Value>{Value(1), Value(0), Value(""), Value(0), Value(0), Value(recruiting)}));
  // Code 13 occurs here but not in the typed line, though both carry the same text.
  EXPECT_EQ(step_codes(chats[0]), (std::vector<int>{1, 4, 3, 5, 3, 8, 3, 13, 2}));

  // Typed on the world channel it reaches everybody, its name and invitation as text.
  ASSERT_EQ(server.input().chat(b->player, 2, recruiting), Error::Success);
  for (Side* s : {a.get(), b.get()}) {
    std::vector<LinkDelivery> lines;
    // The deliveries belong to this loop alone, so the chat lines can be moved out of them.
    for (LinkDelivery& d : s->link.deliver())
      if (d.kind == LinkDelivery::Kind::Chat) lines.push_back(std::move(d));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message[0], Value(2));
    EXPECT_EQ(lines[0].message[1], Value(static_cast<double>(b->player.getGlobalID())));
    EXPECT_EQ(lines[0].message[2], Value("listener"));
    EXPECT_EQ(step_codes(lines[0]), (std::vector<int>{1, 4, 5, 6, 3, 8, 3, 2}));
  }
}

TEST_F(LinkTalk, APrivateLineReachesItsPartnerAndEchoesToItsSpeaker) {
  auto a = side("speaker");
  auto b = side("partner");
  auto c = side("bystander");
  ASSERT_EQ(server.input().chat(a->player, 6, "hi", {}, b->player.getGlobalID()), Error::Success);
  auto line_of = [](Side& s) {
    std::vector<LinkDelivery> lines;
    for (LinkDelivery& d : s.link.deliver())
      if (d.kind == LinkDelivery::Kind::Chat) lines.push_back(std::move(d));
    return lines;
  };
  // Each side is delivered once and its lines kept, since the checks below read them several
  // times.
  const auto to_b = line_of(*b), to_a = line_of(*a), to_c = line_of(*c);
  ASSERT_EQ(to_b.size(), 1u);
  ASSERT_EQ(to_a.size(), 1u);
  EXPECT_TRUE(to_c.empty());
  EXPECT_EQ(to_b[0].message[1], Value(static_cast<double>(a->player.getGlobalID())));
  EXPECT_EQ(to_b[0].message[2], Value("speaker"));
  // The echo names the partner, not the speaker, and negates the id: a partner with id 12 gives
  // -12. This tells a line sent from a line received. The cast comes before the minus, so the
  // negation is done on a double.
  EXPECT_EQ(to_a[0].message[1], Value(-static_cast<double>(b->player.getGlobalID())));
  EXPECT_EQ(to_a[0].message[2], Value("partner"));
  EXPECT_EQ(step_codes(to_a[0]), (std::vector<int>{1, 4, 3, 5, 6, 3, 3, 2}));  // 您对, name, 说, text
}

}  // namespace
}  // namespace rpg::sim
