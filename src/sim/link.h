// sim::PlayerLink: the connection between one player on the stand-in server and his stand-in
// client, as the two native programs keep it. The client's requests (use an item, send a
// function message) enter through the server's client entries (`Server::input()`), which check
// them as a real server does; what the server then sent or changed for this player comes back
// in the order it happened:
// - a refusal reported to his client: "msg_finish" with the code in `value_1`;
// - a function message to him (`sendFuncMsg`): handed to `FuncHandler`;
// - an item change in his ledger: "msg_change", an item gained as code 418 (item id, count,
//   instance id, reason), an item lost as code 419 (item id, count, reason);
// - a change code the server reported to him (journal Change): "msg_change" with the code and
//   its data.
// The server's journal and ledger record all of it as before; the link only reads them.
//
// The link also mirrors what the server pushed to the player into his client's store, as the
// native client does, through the store setters; these writes are no deliveries:
// - a scene value pushed to him ("Scene.syncProps", "Scene.syncString" naming him among the
//   receivers, or "syncSceneProps", "syncSceneString" of his own entity): "scene", "prop_" + id;
// - a value of his own entity ("syncProps"): "hero", "prop_" + id;
// - a convey of him into another instance empties the "scene" module first;
// - a world data record the server pushed to every client ("syncWorldData"): store module
//   "activity", X, Y and Z in sub-module "world_int_prop_" + key at ids 0 to 2, the text in
//   "world_string_prop_" + key at id 0, each under key "world_prop";
// - an event data record of his own ("syncEventData"): "activity", sub-module "ex_data_list",
//   id the event, keys "ex_data_x" and "ex_data_y".
//
// Chat lines the server delivers to him (journal SysChat, TeamChat and Chat) are built through
// `cb_build_chat_msg` with the channel, the sender's global id, name, gender and VIP level, and
// the text, as the native client builds every line it shows; the steps are the "lua_change"
// events the delivery records. Server lines (system, team notices) have no sender: id 0, no name.
//
// The NPC pages' requests ("npc_requestdata", "npc_requestinstancedata") are answered after the
// client's call that raised them returned (the dispatcher never calls back into the layer), by
// answer_requests, which every request and hand-over of the link also runs at its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/store/hand_off.h"
#include "defs/ids.h"
#include "server/api/types.h"
#include "sim/client.h"
#include "sim/journal.h"
#include "table/value.h"

namespace rpg::sim {

class Server;
class SimEntity;

// Change codes of the "msg_change" events the link raises.
inline constexpr int64_t kItemGainedChange = 418;
inline constexpr int64_t kItemLostChange = 419;

// One thing the link handed to the client, with what the client raised and showed meanwhile.
struct LinkDelivery {
  enum class Kind {
    Refusal,     // `event` "msg_finish"
    FuncMsg,     // `message`: id, datax, datay, dataz, datas, handed to `FuncHandler`
    ItemChange,  // `event` "msg_change"
    Change,      // `event` "msg_change": a change code the server reported
    Chat,        // `message`: channel, sender id, name, gender, VIP level, text; `raised` its steps
  };
  Kind kind;
  std::string op;  // the server's operation: the refused one, "sendFuncMsg", or the ledger's kind
  std::vector<Value> message;
  Value event_name;
  client::EventFields event;
  std::vector<ClientEvent> raised;  // events the layer raised while it took this
  std::vector<ClientNote> shown;    // notes it showed meanwhile
};

// The answer of a request: the code of the server's client entry, and what came back.
struct LinkReply {
  Error code = Error::Success;
  std::vector<LinkDelivery> delivered;
};

// The native event a refusal of the server becomes on the player's client: "msg_finish" from
// the native message handler, the code in `value_1`. Nothing for an entry without a code.
bool refusal_event(const JournalEntry& refusal, client::EventFields& fields);

class PlayerLink {
 public:
  // Links `player` (a player on `server`) with `client` from now on: what the server recorded
  // before is not handed over.
  PlayerLink(Server& server, Client& client, const SimEntity& player);

  // The player uses `count` units of an item instance in his bag (`client_use_item`).
  LinkReply use_item(server::ItemIid iid, double rid = 0, int64_t count = 1);
  // The client sends a function message (`client_func_msg`).
  LinkReply func_msg(int32_t func, const Value& datax = {}, const Value& datay = {}, const Value& dataz = {});
  // Hands the client what the server sent him or changed of his since the last hand-over (a
  // request hands it over by itself; the server's own doings, such as another player's call or
  // a timer, reach him here).
  std::vector<LinkDelivery> deliver();

  // Answers the NPC pages' requests the client raised since the last answer: a world data key's
  // numbers or text from the server's world data; the dungeon entry counts from the player's
  // event data.
  void answer_requests();

  // The host's push of a first-ranked record (a WorldProp key of the first-ranked players):
  // slot 0 the player's global id, slot 3 the gender.
  void push_first_ranked(WorldProp record, server::GlobalId gid, int32_t gender);

  server::EntityId player_id() const { return entity_; }
  server::GlobalId player_global_id() const { return global_; }

 private:
  // Hands one journal entry or ledger change over when it is the player's and the link carries
  // it; false when it is not.
  bool hand(const JournalEntry& entry, LinkDelivery& out);
  bool hand(const LedgerEntry& change, LinkDelivery& out);
  // Writes a push or a convey of the player into the client's store (no delivery).
  void mirror(const JournalEntry& entry);
  // Builds a chat line the server delivered to the player, when it reaches him.
  bool hand_chat(const JournalEntry& entry, LinkDelivery& out);
  void answer_world_request(const Value& key, const Value& text);
  void answer_instance_request();
  // What the client raised and showed since its records held `events` and `notes` entries.
  void record_since(LinkDelivery& d, size_t events, size_t notes) const;

  Server& server_;
  Client& client_;
  server::EntityId entity_;
  server::GlobalId global_;
  uint64_t journal_next_;  // the next journal entry to read, counted as SimJournal::added
  size_t ledger_next_;
  size_t events_answered_ = 0;  // client events already looked at for requests
};

}  // namespace rpg::sim
