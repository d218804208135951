#include "sim/journal.h"

namespace rpg::sim {

void SimJournal::add(JournalEntry::Kind kind, std::string op, int64_t target, std::string text,
                     std::vector<Value> data) {
  JournalEntry e{kind, std::move(op), target, std::move(text), std::move(data), ledger_.size()};
  if (queued_.empty()) {
    journal_.push_back(std::move(e));
  } else {
    queued_.push_back({nullptr, static_cast<int64_t>(later_.size()), 0, nullptr, 0, kind});
    later_.push_back(std::move(e));
  }
  ++added_;
}

void SimJournal::add_deferred(JournalEntry::Kind kind, const char* op, int64_t target, const DeferredText& text) {
  queued_.push_back({&text, target, ledger_.size(), op, 0, kind});
  ++added_;
}

void SimJournal::add_number(JournalEntry::Kind kind, const char* op, int64_t target, double number) {
  if (queued_.empty()) journal_.push_back({kind, op, target, {}, {Value(number)}, ledger_.size()});
  else queued_.push_back({nullptr, target, ledger_.size(), op, number, kind});
  ++added_;
}

void SimJournal::write_pending() const {
  if (queued_.empty()) return;
  reserve_more(journal_, queued_.size());
  queued_.drain([this](Queued& q) {
    if (!q.text && !q.op) return journal_.push_back(std::move(later_[static_cast<size_t>(q.target)]));
    if (!q.text) return journal_.push_back({q.kind, q.op, q.target, {}, {Value(q.number)}, q.ledger_at});
    journal_.push_back({q.kind, q.op, q.target, {}, {}, q.ledger_at});
    if (q.text->write) q.text->write(journal_.back().text, q.text->n.data());
  });
  later_.clear();
}

void SimJournal::add_change(server::EntityId entity, const char* what, server::ItemSid sid, double delta,
                            server::ReasonCode reason, int64_t detail, server::ItemIid iid) {
  ledger_.push_back({entity, what, sid, delta, reason, detail, iid});
}

std::vector<JournalEntry> SimJournal::of(JournalEntry::Kind kind) const {
  std::vector<JournalEntry> out;
  for (const auto& e : entries())
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace rpg::sim
