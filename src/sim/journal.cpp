#include "sim/journal.h"

namespace rpg::sim {

void SimJournal::add(JournalEntry::Kind kind, std::string op, int64_t target, std::string text,
                     std::vector<Value> data) {
  JournalEntry e{kind, std::move(op), target, std::move(text), std::move(data), ledger_.size()};
  if (queued_.empty()) {
    journal_.push_back(std::move(e));
  } else {
    Queued q;
    q.later = later_.size();
    q.form = Queued::Form::Later;
    queued_.push_back(std::move(q));
    later_.push_back(std::move(e));
  }
  ++added_;
}

namespace {
template <class Queued>
Queued queued(JournalEntry::Kind kind, typename Queued::Form form, const char* op, int64_t target, size_t ledger_at) {
  Queued q;
  q.kind = kind;
  q.form = form;
  q.op = op;
  q.target = target;
  q.ledger_at = ledger_at;
  return q;
}
}  // namespace

void SimJournal::add_deferred(JournalEntry::Kind kind, const char* op, int64_t target, const DeferredText& text) {
  Queued q = queued<Queued>(kind, Queued::Form::Deferred, op, target, ledger_.size());
  q.deferred = &text;
  queued_.push_back(std::move(q));
  ++added_;
}

void SimJournal::add_number(JournalEntry::Kind kind, const char* op, int64_t target, double number) {
  if (queued_.empty()) {
    journal_.push_back({kind, op, target, {}, {Value(number)}, ledger_.size()});
  } else {
    Queued q = queued<Queued>(kind, Queued::Form::Number, op, target, ledger_.size());
    q.number = number;
    queued_.push_back(std::move(q));
  }
  ++added_;
}

void SimJournal::add_kept(JournalEntry::Kind kind, const char* op, int64_t target, const std::string& text) {
  Queued q = queued<Queued>(kind, Queued::Form::Kept, op, target, ledger_.size());
  q.kept = &text;
  queued_.push_back(std::move(q));
  ++added_;
}

void SimJournal::write_pending() const {
  if (queued_.empty()) return;
  reserve_more(journal_, queued_.size());
  queued_.drain([this](Queued& q) {
    switch (q.form) {
      case Queued::Form::Later: return journal_.push_back(std::move(later_[q.later]));
      case Queued::Form::Number: return journal_.push_back({q.kind, q.op, q.target, {}, {Value(q.number)}, q.ledger_at});
      case Queued::Form::Kept: return journal_.push_back({q.kind, q.op, q.target, *q.kept, {}, q.ledger_at});
      case Queued::Form::Deferred:
        journal_.push_back({q.kind, q.op, q.target, {}, {}, q.ledger_at});
        if (q.deferred->write) q.deferred->write(journal_.back().text, q.deferred->n.data());
        return;
    }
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
