/*
 * Replays what the server recorded about one player on that player's client, by reading the
 * server's journal and item ledger through two cursors. A request first runs on the server and
 * then goes through deliver(), which merges the two records in time order and gives each one to a
 * hand() overload. Journal entries are written into the client's store where they carry state, and
 * may also become a chat line, a native event or a function message; ledger changes become item
 * events. Once both cursors reach the end, answer_requests() reads the events the client raised
 * and writes the answers straight into its store.
 */
#include "sim/link.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "client/access/chat_builder.h"
#include "client/access/npc_dynamic.h"
#include "client/access/npc_talk.h"
#include "client/store/game_module_fun.h"
#include "core/whole.h"
#include "sim/server.h"
#include "sim/server_entity.h"

namespace rpg::sim {

namespace {

// The native handlers that raise the events on the client.
constexpr std::string_view kResponseSource = "HandleMessageResponse";
constexpr std::string_view kChangeSource = "HandleMessageChange";

// Ledger changes of another kind are read past and yield no delivery.
bool is_item_change(const LedgerEntry& c) { return c.what == "item" || c.what == "bind_item"; }

namespace gmf = client::game_module_fun;

// The request answers and mirror() write under the same module and key, so a later push lands
// where an earlier answer did.
constexpr std::string_view kStore = "activity";
constexpr std::string_view kWorldKey = "world_prop";

// Chat channels the link tells apart.
constexpr int32_t kSystem = 1, kNearby = 3, kGroup = 4, kGuild = 5, kPrivate = 6, kGm = 8;

}  // namespace

// Leaves `fields` untouched when it returns false; otherwise earlier contents are cleared, so
// nothing but the source and the code is set.
bool refusal_event(const JournalEntry& refusal, client::EventFields& fields) {
  if (refusal.kind != JournalEntry::Kind::Refusal || refusal.data.empty()) return false;
  fields = {};
  fields.source = kResponseSource;
  fields.value_1 = refusal.data.front();
  return true;
}

// Both cursors start at the present end: after 10 journal entries and 4 ledger changes, the next
// ones read are entry 10 and change 4. The server and the client are held by reference and must
// outlive the link, while the player is held by id and looked up when needed.
PlayerLink::PlayerLink(Server& server, Client& client, const SimEntity& player)
    : server_(server),
      client_(client),
      entity_(player.getID()),
      global_(player.getGlobalID()),
      journal_next_(server.journal().added()),
      ledger_next_(server.journal().ledger().size()) {}

LinkReply PlayerLink::use_item(server::ItemIid iid, double rid, int64_t count) {
  // The entry refuses a player who is not online; one who is gone altogether is refused the same.
  SimEntity* p = server_.entity(entity_);
  LinkReply r;
  r.code = p ? server_.input().client_use_item(*p, iid, rid, count) : Error::Player_is_OffLine;
  // Runs after the entry, so the reply holds what this call caused, together with anything
  // recorded since the last hand-over.
  r.delivered = deliver();
  return r;
}

// Passes the global id on without looking the player up, so the entry itself has to deal with one
// who is gone.
LinkReply PlayerLink::func_msg(int32_t func, const Value& datax, const Value& datay, const Value& dataz) {
  LinkReply r;
  r.code = server_.input().client_func_msg(global_, func, datax, datay, dataz);
  r.delivered = deliver();
  return r;
}

std::vector<LinkDelivery> PlayerLink::deliver() {
  std::vector<LinkDelivery> out;
  const SimJournal& journal = server_.journal();
  // The bounds are worked out anew on each pass, because a handler called from hand() can add
  // records, which this same loop then delivers.
  for (;;) {
    // Journal entries forgotten before they were read are skipped.
    const uint64_t first = journal.added() - journal.entries().size();
    // With 100 entries added and 40 still held, `first` is 60: a cursor at 50 jumps to 60, and
    // entry 60 is found at index 0.
    if (journal_next_ < first) journal_next_ = first;
    const bool journal_left = journal_next_ < journal.added();
    const bool ledger_left = ledger_next_ < journal.ledger().size();
    if (!journal_left && !ledger_left) break;
    // A new delivery for each record, since hand() may fill some fields and still return false.
    // The order comes from `ledger_at`: an entry with 5 there waits until ledger changes 0 to 4
    // have been read. When one side has run out, the other is read on its own.
    LinkDelivery d;
    // A change comes before the journal entries made after it. Each is copied before it is
    // handed over: the client's handlers may make the server record more.
    const bool handed = ledger_left && (!journal_left || ledger_next_ < journal.entries()[journal_next_ - first].ledger_at)
                            ? hand(LedgerEntry(journal.ledger()[ledger_next_++]), d)
                            : hand(JournalEntry(journal.entries()[journal_next_++ - first]), d);
    // The cursor has moved on by now even if the record was not for this player, so a skipped
    // record is not looked at again.
    if (handed) out.push_back(std::move(d));
  }
  // Comes after the loop, because the handlers called there may themselves have raised requests.
  answer_requests();
  return out;
}

void PlayerLink::answer_requests() {
  const std::vector<ClientEvent>& events = client_.events();
  // Without the reset the start of the range below would lie past the end. With 7 answered and 2
  // events now held, both are looked at.
  if (events_answered_ > events.size()) events_answered_ = 0;  // the client's records were cleared
  // Answering writes the store only, so no event is raised meanwhile; copied all the same.
  const std::vector<ClientEvent> asked(events.begin() + static_cast<std::ptrdiff_t>(events_answered_), events.end());
  // Counts every event as looked at, whether or not it is a request, so the next call begins
  // behind them.
  events_answered_ = events.size();
  for (const ClientEvent& e : asked) {
    // An event is a request only when it is aimed at the server; its name then picks the kind of
    // answer.
    if (e.fields.target != Value("server")) continue;
    if (e.name == Value("npc_requestdata")) answer_world_request(e.fields.value_1, e.fields.value_2);
    else if (e.name == Value("npc_requestinstancedata")) answer_instance_request();
  }
}

void PlayerLink::answer_world_request(const Value& key, const Value& text) {
  // A key that is not a whole number in the int32_t range gets no answer, and the store stays as
  // it was.
  const std::optional<int32_t> whole = to_whole<int32_t>(key);
  if (!whole) return;
  const int32_t k = *whole;
  const Server::WorldRecord r = server_.world_memory(k);
  client::ClientLayer& layer = client_.layer();
  // A value of 1 asks for the text and gets that alone; any other value gets the three numbers.
  if (text == Value(1)) {
    gmf::set_sub_data(layer, Value(kStore), Value("world_string_prop_" + std::to_string(k)), Value(0), Value(kWorldKey),
                      Value(r.str));
    return;
  }
  const Value sub("world_int_prop_" + std::to_string(k));
  // Slots 0, 1 and 2 take x, y and z, the layout mirror() also uses for a pushed world record.
  const double slots[] = {r.x, r.y, r.z};
  for (int slot = 0; slot < 3; ++slot)
    gmf::set_sub_data(layer, Value(kStore), sub, Value(slot), Value(kWorldKey), Value(slots[slot]));
}

// The stand-in's mapping of the dungeon entry counts: entered = X and extra entries = Y of the
// player's event data. The entrances count in the event of the dungeon map (`eventid` of the
// `gdMaps` record of the `MapID` member of the page event's name), so a page event is answered
// from that event, and from the page event itself where `MapID` has no such name.
void PlayerLink::answer_instance_request() {
  const SimEntity* p = server_.entity(entity_);
  if (!p) return;
  const Env& env = client_.env();
  // Each table may be absent. Without EID no name resolves and nothing is written; without MapID
  // or gdMaps the page event is counted itself.
  const TableRef eid = env.table("EID"), map_ids = env.table("MapID"), maps = env.table("gdMaps");
  for (std::string_view abbr : client::npc_fun::counted_dungeon_events()) {
    const Value page_event = eid ? eid->get(abbr) : Value();
    if (!page_event.is_number()) continue;
    // Say the page event is 10, the name's map is 20 and the record of map 20 has `eventid` 30:
    // the counts are read from event 30 but stored under id 10.
    Value counted = page_event;
    const Value map = map_ids ? map_ids->get(abbr) : Value();
    if (map.is_number() && maps) {
      const Value rec = maps->get(map);
      if (rec.is_table() && rec.as_table().get("eventid").is_number()) counted = rec.as_table().get("eventid");
    }
    const std::optional<server::EventId> ev = to_whole<server::EventId>(counted);
    // An event number that does not convert skips this name altogether; there is no return to the
    // page event here.
    if (!ev) continue;
    client::ClientLayer& layer = client_.layer();
    gmf::set_sub_data(layer, Value(kStore), Value("instance_list"), page_event, Value("instance_enter_count"),
                      Value(p->getEventDataX(*ev)));
    gmf::set_sub_data(layer, Value(kStore), Value("instance_list"), page_event, Value("instance_enter_allcount"),
                      Value(p->getEventDataY(*ev)));
  }
}

// Writes the store directly, so no delivery or journal entry comes of it, and slots 1 and 2 are
// not written. The id goes in as a double, which holds whole numbers exactly up to 2^53.
void PlayerLink::push_first_ranked(WorldProp record, server::GlobalId gid, int32_t gender) {
  client::ClientLayer& layer = client_.layer();
  const Value sub(client::npc_fun::world_int_sub(record));
  gmf::set_sub_data(layer, Value(kStore), sub, Value(0), Value(kWorldKey), Value(static_cast<double>(gid)));
  gmf::set_sub_data(layer, Value(kStore), sub, Value(3), Value(kWorldKey), Value(gender));
}

// The caller notes both sizes before it calls the client and passes them here afterwards. With 3
// events before and 5 after, those at index 3 and 4 are copied. The client's records must not
// shrink in between, or the ranges would begin past their end.
void PlayerLink::record_since(LinkDelivery& d, size_t events, size_t notes) const {
  d.raised.assign(client_.events().begin() + static_cast<std::ptrdiff_t>(events), client_.events().end());
  d.shown.assign(client_.notes().begin() + static_cast<std::ptrdiff_t>(notes), client_.notes().end());
}

// Each entry matches at most one branch, and one with too few values for its operation writes
// nothing.
void PlayerLink::mirror(const JournalEntry& entry) {
  auto key = [](const Value& id) { return Value("prop_" + to_display(id)); };
  // A scene push names its receivers after its own values (`from`).
  auto receives = [&](size_t from) {
    for (size_t i = from; i < entry.data.size(); ++i)
      if (entry.data[i] == Value(entity_)) return true;
    return false;
  };
  const bool own = entry.target == entity_;
  if (entry.kind == JournalEntry::Kind::Convey) {
    // Equal values mean that he stays in the same instance, so the scene values he already has are
    // kept.
    if (own && entry.data.size() >= 2 && entry.data[0] != entry.data[1]) client_.clear_scene();
    return;
  }
  if (entry.kind != JournalEntry::Kind::Sync || entry.data.empty()) return;
  const std::string_view op = entry.op;
  // Scene.syncProps holds an id and a value before its receivers, so they begin at index 2.
  // Scene.syncString keeps its value in `text`, so there they begin at index 1.
  if (op == "Scene.syncProps" && entry.data.size() >= 2 && receives(2)) client_.set_scene(key(entry.data[0]), entry.data[1]);
  else if (op == "Scene.syncString" && receives(1)) client_.set_scene(key(entry.data[0]), Value(entry.text));
  else if (op == "syncSceneProps" && own && entry.data.size() >= 2) client_.set_scene(key(entry.data[0]), entry.data[1]);
  else if (op == "syncSceneString" && own) client_.set_scene(key(entry.data[0]), Value(entry.text));
  else if (op == "syncProps" && own && entry.data.size() >= 2) client_.set_hero(key(entry.data[0]), entry.data[1]);
  else if (op == "syncWorldData" && entry.data.size() >= 4) {
    // There is no check of the target, as a world record concerns every client. The key is at
    // index 0 of the data, so slot 0 takes index 1.
    client::ClientLayer& layer = client_.layer();
    const std::string k = to_display(entry.data[0]);
    for (int slot = 0; slot < 3; ++slot)
      gmf::set_sub_data(layer, Value(kStore), Value("world_int_prop_" + k), Value(slot), Value(kWorldKey),
                        entry.data[static_cast<size_t>(slot) + 1]);
    gmf::set_sub_data(layer, Value(kStore), Value("world_string_prop_" + k), Value(0), Value(kWorldKey),
                      Value(entry.text));
  } else if (op == "syncEventData" && own && entry.data.size() >= 3) {
    client::ClientLayer& layer = client_.layer();
    gmf::set_sub_data(layer, Value(kStore), Value("ex_data_list"), entry.data[0], Value("ex_data_x"), entry.data[1]);
    gmf::set_sub_data(layer, Value(kStore), Value("ex_data_list"), entry.data[0], Value("ex_data_y"), entry.data[2]);
  }
}

// Decides first whether the line reaches this player and whom it shows as the sender, and touches
// the client only after that.
bool PlayerLink::hand_chat(const JournalEntry& entry, LinkDelivery& d) {
  const SimEntity* me = server_.entity(entity_);
  if (!me) return false;
  struct Sender {
    double id = 0;
    std::string name;
    int32_t gender = 0;
    double vip = 0;
  };
  // The id is passed apart from the entity because the caller chooses its sign.
  auto of = [](const SimEntity& e, double id) {
    return Sender{id, e.getName(), e.getGender(), e.getProps(value_of(EntityProp::attr_vip_level))};
  };
  int32_t channel = kSystem;
  Sender from;
  if (entry.kind == JournalEntry::Kind::SysChat) {
    channel = kSystem;
  } else if (entry.kind == JournalEntry::Kind::TeamChat) {
    // A team line is addressed by its target, whereas a system line is taken without any such
    // test.
    if (entry.target != entity_) return false;
    channel = kGroup;
  } else {
    // In a Chat entry the target is the speaker, not a receiver.
    const SimEntity* speaker = server_.entity(entry.target);
    if (!speaker || entry.data.empty()) return false;
    // A channel that is not a whole number becomes 0, which no test below names, so such a line
    // reaches everyone.
    channel = to_whole<int32_t>(entry.data[0]).value_or(0);
    const bool mine = speaker->getID() == entity_;
    const Value partner = entry.data.size() > 1 ? entry.data[1] : Value();
    // A GM line with a partner is treated as a private one; without a partner it goes to the other
    // branch, where it reaches everyone.
    if (channel == kPrivate || (channel == kGm && !partner.is_nil())) {
      // The partner sees the speaker; the speaker sees whom he spoke to, with the id negative.
      const std::optional<server::GlobalId> partner_id = to_whole<server::GlobalId>(partner);
      const SimEntity* other = partner_id ? server_.player(*partner_id) : nullptr;
      if (!other) return false;
      // When player 11 writes to player 22, the link of 22 shows sender 11, and the link of 11
      // shows -22 with the name of 22. A third player's link drops the line.
      if (mine) from = of(*other, -static_cast<double>(other->getGlobalID()));
      else if (other->getID() == entity_) from = of(*speaker, static_cast<double>(speaker->getGlobalID()));
      else return false;
    } else {
      // Team or guild 0 means none. Without the tests for 0, two players with no team would
      // receive each other's group lines.
      const bool reaches = channel == kNearby  ? speaker->getScene() == me->getScene()
                           : channel == kGroup ? speaker->team() != 0 && speaker->team() == me->team()
                           : channel == kGuild ? speaker->guild_id() != 0 && speaker->guild_id() == me->guild_id()
                                               : true;
      if (!reaches) return false;
      from = of(*speaker, static_cast<double>(speaker->getGlobalID()));
    }
  }
  d.kind = LinkDelivery::Kind::Chat;
  d.op = entry.op;
  d.message = {Value(channel), Value(from.id), Value(from.name), Value(from.gender), Value(from.vip), Value(entry.text)};
  const size_t events = client_.events().size(), notes = client_.notes().size();
  client::chat_func::cb_build_chat_msg(client_.layer(), d.message[0], d.message[1], d.message[2], d.message[3],
                                       d.message[4], d.message[5]);
  record_since(d, events, notes);
  return true;
}

bool PlayerLink::hand(const JournalEntry& entry, LinkDelivery& d) {
  // Comes before the target check, because a scene push names its receivers in its data and a
  // world record is meant for everyone.
  mirror(entry);
  using K = JournalEntry::Kind;
  // Chat has to branch off before the target check, which would drop lines spoken by other
  // players.
  if (entry.kind == K::SysChat || entry.kind == K::TeamChat || entry.kind == K::Chat) return hand_chat(entry, d);
  if (entry.target != entity_) return false;
  d.op = entry.op;
  const size_t events = client_.events().size(), notes = client_.notes().size();
  if (entry.kind == JournalEntry::Kind::Refusal) {
    if (!refusal_event(entry, d.event)) return false;
    d.kind = LinkDelivery::Kind::Refusal;
    d.event_name = "msg_finish";
    client_.native_event(d.event_name, d.event);
  } else if (entry.kind == JournalEntry::Kind::FuncMsg) {
    d.kind = LinkDelivery::Kind::FuncMsg;
    d.message = entry.data;
    // Pads a short message with empty values, so that the five reads below stay in range, and cuts
    // off anything beyond the fifth.
    d.message.resize(5);  // id, datax, datay, dataz, datas
    client_.func_msg(d.message[0], d.message[1], d.message[2], d.message[3], d.message[4]);
  } else if (entry.kind == JournalEntry::Kind::Change) {
    if (entry.data.empty()) return false;
    d.kind = LinkDelivery::Kind::Change;
    d.event_name = "msg_change";
    d.event.source = kChangeSource;
    Value* fields[] = {&d.event.value_1, &d.event.value_2, &d.event.value_3, &d.event.value_4, &d.event.value_5};
    // Values go in by position: the first is the change code, a sixth or later one is left out,
    // and fields without a value keep their default.
    for (size_t i = 0; i < entry.data.size() && i < std::size(fields); ++i) *fields[i] = entry.data[i];
    client_.native_event(d.event_name, d.event);
  } else {
    // Sync and Convey entries of this player end here; mirror() has already done all there is to
    // do for them.
    return false;
  }
  record_since(d, events, notes);
  return true;
}

bool PlayerLink::hand(const LedgerEntry& change, LinkDelivery& d) {
  // A change of 0 is neither a gain nor a loss and raises no event.
  if (change.entity != entity_ || !is_item_change(change) || change.delta == 0) return false;
  const size_t events = client_.events().size(), notes = client_.notes().size();
  d.kind = LinkDelivery::Kind::ItemChange;
  d.op = change.what;
  d.event_name = "msg_change";
  d.event.source = kChangeSource;
  d.event.value_2 = change.sid;
  if (change.delta > 0) {
    d.event.value_1 = kItemGainedChange;
    d.event.value_3 = change.delta;
    d.event.value_4 = change.iid;
    d.event.value_5 = change.reason;
  } else {
    // The code tells the direction, so the count is made positive: a delta of -3 is reported as 3.
    // A loss carries no instance id, which moves the reason up to `value_4` and leaves `value_5`
    // at its default.
    d.event.value_1 = kItemLostChange;
    d.event.value_3 = -change.delta;
    d.event.value_4 = change.reason;
  }
  client_.native_event(d.event_name, d.event);
  record_since(d, events, notes);
  return true;
}

}  // namespace rpg::sim
