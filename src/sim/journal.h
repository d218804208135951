// The stand-in server's records of what it did: the journal of everything sent to clients or
// reported (messages, announcements, function messages, pushes, conveys, refusals, change codes,
// forwarded service calls, log lines), in order, and the ledger of every change of currencies, experience
// and items with its reason.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "server/api/types.h"
#include "sim/deferred_text.h"
#include "table/value.h"

namespace rpg::sim {

struct JournalEntry {
  enum class Kind {
    Log,       // a log.info / log.error line or developer output
    FuncMsg,   // a function message to one player's client
    Float,     // a floating announcement (server, scene or guild)
    SysChat,   // a server-wide system chat line
    TeamChat,  // a team chat line to one player
    Chat,      // a chat line a player spoke (accepted by the chat rule)
    Sync,      // a value pushed to clients
    Convey,    // a player moved between scenes
    Refusal,   // a code other than Success reported to a player's client
    Service,   // a call of a forwarding service (gift, daily act, escort ...)
    Loot,      // a loot grant or a drop that did not fit
    Change,    // a change code reported to one player's client ("msg_change": the code, then its data)
  };
  Kind kind;
  std::string op;       // the operation ("sendFuncMsg", "syncProps", "conveyentitytoscene", ...)
  int64_t target = 0;   // the entity, instance or guild it concerns; 0 for the whole server
  std::string text;     // a message text or log line
  std::vector<Value> data;
  // The ledger's length when the entry was made: which changes came before it.
  size_t ledger_at = 0;
};

// One change of a currency, of experience or of items, with the reason recorded for it (0 when
// the caller gave none).
struct LedgerEntry {
  server::EntityId entity;
  std::string what;  // "gold", "money", "coupon", "honor", "exp", "item", "bind_item"
  server::ItemSid sid = 0;
  double delta;
  server::ReasonCode reason;
  int64_t detail;
  server::ItemIid iid = 0;  // an item change of one instance: that instance (a grant: its last cell)
};

class SimJournal {
 public:
  void add(JournalEntry::Kind kind, std::string op, int64_t target, std::string text = {},
           std::vector<Value> data = {});
  // An entry whose text is written when the journal is read: the line `lines[index]`.
  // `op` is a text that lives for the run (a literal). The journal holds the line by its index:
  // the caller keeps `lines` as it is up to that index while `waiting()`. Lines of one store that
  // follow each other there and come in a row with the same kind, op, target and ledger length
  // are held as one run (one queued entry for a fight's hits).
  void add_deferred(JournalEntry::Kind kind, const char* op, int64_t target, const DeferredLines& lines, size_t index);
  // An entry with no text and one number as its data (`op` a literal): kept without allocating.
  void add_number(JournalEntry::Kind kind, const char* op, int64_t target, double number);
  // An entry with no text and two numbers as its data (`op` a literal), kept the same way while
  // entries wait.
  void add_numbers(JournalEntry::Kind kind, const char* op, int64_t target, Value a, Value b);
  // An entry whose text is `texts[index]`, held like a deferred line (only while entries wait).
  void add_kept(JournalEntry::Kind kind, const char* op, int64_t target, const BlockQueue<std::string>& texts,
                size_t index);
  // True while entries wait for their text (read or clear the journal, and none does).
  bool waiting() const noexcept { return !queued_.empty(); }
  void add_change(server::EntityId entity, const char* what, server::ItemSid sid, double delta,
                  server::ReasonCode reason, int64_t detail, server::ItemIid iid = 0);

  // Every entry, deferred texts written out.
  const std::vector<JournalEntry>& entries() const {
    write_pending();
    return journal_;
  }
  std::vector<JournalEntry> of(JournalEntry::Kind kind) const;
  // Forgets the journal entries (the ledger stays).
  void clear() {
    journal_.clear();
    queued_.clear();
    later_.clear();
    pairs_.clear();
    marks_.clear();
  }
  // How many entries were ever added, the forgotten ones included: entries()[i] is the
  // (added() - entries().size() + i)-th, counted from 0.
  uint64_t added() const { return added_; }
  const std::vector<LedgerEntry>& ledger() const { return ledger_; }

 private:
  void write_pending() const;

  // Entries are written into journal_ as they come while none waits for its text; from the first
  // deferred one on, they queue behind it (in order) until the journal is read.
  struct Queued {
    enum class Form : uint8_t { Later, Deferred, Number, Kept, Numbers };
    union {
      size_t later;  // the entry waits complete in later_[later]; Numbers: its data in pairs_
      size_t first;  // Deferred, Kept: `count` entries, lines first.. of lines_ / texts_
      double number;  // the entry's one number, no text
    };
    int64_t target;
    const char* op;
    uint32_t count;
    uint8_t kind;  // a JournalEntry::Kind
    Form form;
  };
  // The ledger's length from a queued entry on (noted where it changed: a fight queues many
  // entries and changes no currency).
  struct LedgerMark {
    size_t queued;
    size_t ledger_at;
  };
  // Queues an entry, noting the ledger's length where it changed.
  void queue(Queued q);
  // Queues a run entry (Deferred or Kept) for line `index`, or lengthens the last one.
  void add_run(Queued::Form form, JournalEntry::Kind kind, const char* op, int64_t target, size_t index);
  mutable std::vector<JournalEntry> journal_;
  mutable BlockQueue<Queued> queued_;
  mutable BlockQueue<JournalEntry> later_;
  mutable BlockQueue<std::array<Value, 2>> pairs_;
  mutable std::vector<LedgerMark> marks_;
  // The stores the queued runs read their lines from.
  const DeferredLines* lines_ = nullptr;
  const BlockQueue<std::string>* texts_ = nullptr;
  std::vector<LedgerEntry> ledger_;
  uint64_t added_ = 0;
};

}  // namespace rpg::sim
