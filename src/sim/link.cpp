#include "sim/link.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "sim/server.h"

namespace rpg::sim {

namespace {

// The native handlers that raise the events on the client.
constexpr std::string_view kResponseSource = "HandleMessageResponse";
constexpr std::string_view kChangeSource = "HandleMessageChange";

bool is_item_change(const LedgerEntry& c) { return c.what == "item" || c.what == "bind_item"; }

}  // namespace

bool refusal_event(const JournalEntry& refusal, client::EventFields& fields) {
  if (refusal.kind != JournalEntry::Kind::Refusal || refusal.data.empty()) return false;
  fields = {};
  fields.source = kResponseSource;
  fields.value_1 = refusal.data.front();
  return true;
}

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
  r.delivered = deliver();
  return r;
}

LinkReply PlayerLink::func_msg(int32_t func, const Value& datax, const Value& datay, const Value& dataz) {
  LinkReply r;
  r.code = server_.input().client_func_msg(global_, func, datax, datay, dataz);
  r.delivered = deliver();
  return r;
}

std::vector<LinkDelivery> PlayerLink::deliver() {
  std::vector<LinkDelivery> out;
  const SimJournal& journal = server_.journal();
  for (;;) {
    // Journal entries forgotten before they were read are skipped.
    const uint64_t first = journal.added() - journal.entries().size();
    if (journal_next_ < first) journal_next_ = first;
    const bool journal_left = journal_next_ < journal.added();
    const bool ledger_left = ledger_next_ < journal.ledger().size();
    if (!journal_left && !ledger_left) break;
    LinkDelivery d;
    // A change comes before the journal entries made after it. Each is copied before it is
    // handed over: the client's handlers may make the server record more.
    const bool handed = ledger_left && (!journal_left || ledger_next_ < journal.entries()[journal_next_ - first].ledger_at)
                            ? hand(LedgerEntry(journal.ledger()[ledger_next_++]), d)
                            : hand(JournalEntry(journal.entries()[journal_next_++ - first]), d);
    if (handed) out.push_back(std::move(d));
  }
  return out;
}

void PlayerLink::record_since(LinkDelivery& d, size_t events, size_t notes) const {
  d.raised.assign(client_.events().begin() + static_cast<std::ptrdiff_t>(events), client_.events().end());
  d.shown.assign(client_.notes().begin() + static_cast<std::ptrdiff_t>(notes), client_.notes().end());
}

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
    if (own && entry.data.size() >= 2 && entry.data[0] != entry.data[1]) client_.clear_scene();
    return;
  }
  if (entry.kind != JournalEntry::Kind::Sync || entry.data.empty()) return;
  const std::string_view op = entry.op;
  if (op == "Scene.syncProps" && entry.data.size() >= 2 && receives(2)) client_.set_scene(key(entry.data[0]), entry.data[1]);
  else if (op == "Scene.syncString" && receives(1)) client_.set_scene(key(entry.data[0]), Value(entry.text));
  else if (op == "syncSceneProps" && own && entry.data.size() >= 2) client_.set_scene(key(entry.data[0]), entry.data[1]);
  else if (op == "syncSceneString" && own) client_.set_scene(key(entry.data[0]), Value(entry.text));
  else if (op == "syncProps" && own && entry.data.size() >= 2) client_.set_hero(key(entry.data[0]), entry.data[1]);
}

bool PlayerLink::hand(const JournalEntry& entry, LinkDelivery& d) {
  mirror(entry);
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
    d.message.resize(5);  // id, datax, datay, dataz, datas
    client_.func_msg(d.message[0], d.message[1], d.message[2], d.message[3], d.message[4]);
  } else if (entry.kind == JournalEntry::Kind::Change) {
    if (entry.data.empty()) return false;
    d.kind = LinkDelivery::Kind::Change;
    d.event_name = "msg_change";
    d.event.source = kChangeSource;
    Value* fields[] = {&d.event.value_1, &d.event.value_2, &d.event.value_3, &d.event.value_4, &d.event.value_5};
    for (size_t i = 0; i < entry.data.size() && i < std::size(fields); ++i) *fields[i] = entry.data[i];
    client_.native_event(d.event_name, d.event);
  } else {
    return false;
  }
  record_since(d, events, notes);
  return true;
}

bool PlayerLink::hand(const LedgerEntry& change, LinkDelivery& d) {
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
    d.event.value_1 = kItemLostChange;
    d.event.value_3 = -change.delta;
    d.event.value_4 = change.reason;
  }
  client_.native_event(d.event_name, d.event);
  record_since(d, events, notes);
  return true;
}

}  // namespace rpg::sim
