/*
 * Appends entries to a journal and changes to a ledger, putting off the building of texts until
 * the journal is read. While the queue is empty, finished entries go straight into `journal_`;
 * once a deferred or kept line waits, later ones queue behind it so that the order holds.
 * `write_pending` turns the queue into entries, and reading through `entries()` or switching to
 * another line store triggers it.
 */
#include "sim/journal.h"

namespace rpg::sim {

void SimJournal::add(JournalEntry::Kind kind, std::string op, int64_t target, std::string text,
                     std::vector<Value> data) {
  JournalEntry e{kind, std::move(op), target, std::move(text), std::move(data), ledger_.size()};
  if (queued_.empty()) {
    journal_.push_back(std::move(e));
  } else {
    Queued q;
    // The index is taken before the push below, so it names the slot this entry is about to fill.
    q.later = later_.size();
    q.form = Queued::Form::Later;
    q.count = 1;
    queue(q);
    later_.push_back(std::move(e));
  }
  ++added_;
}

namespace {
// `Queued` is a private type of the journal, so this free function receives it as a template
// parameter. The caller fills the union member that fits the form.
template <class Queued>
Queued queued(JournalEntry::Kind kind, typename Queued::Form form, const char* op, int64_t target) {
  Queued q;
  q.kind = static_cast<uint8_t>(kind);
  q.form = form;
  q.op = op;
  q.target = target;
  q.count = 1;
  return q;
}
}  // namespace

void SimJournal::queue(Queued q) {
  // Three entries queued at ledger length 5, then one at 6, leave the marks {0, 5} and {3, 6}.
  if (marks_.empty() || marks_.back().ledger_at != ledger_.size()) marks_.push_back({queued_.size(), ledger_.size()});
  queued_.push_back(std::move(q));
}

void SimJournal::add_run(Queued::Form form, JournalEntry::Kind kind, const char* op, int64_t target, size_t index) {
  ++added_;
  if (!queued_.empty() && marks_.back().ledger_at == ledger_.size()) {
    Queued& last = queued_.back();
    if (last.form == form && last.kind == static_cast<uint8_t>(kind) && last.op == op && last.target == target &&
        last.first + last.count == index && last.count < UINT32_MAX) {
      ++last.count;
      return;
    }
  }
  Queued q = queued<Queued>(kind, form, op, target);
  q.first = index;
  queue(q);
}

void SimJournal::add_deferred(JournalEntry::Kind kind, const char* op, int64_t target, const DeferredLines& lines,
                              size_t index) {
  if (lines_ != &lines) {
    write_pending();  // the waiting runs read another store
    lines_ = &lines;
  }
  add_run(Queued::Form::Deferred, kind, op, target, index);
}

void SimJournal::add_number(JournalEntry::Kind kind, const char* op, int64_t target, double number) {
  if (queued_.empty()) {
    journal_.push_back({kind, op, target, {}, {Value(number)}, ledger_.size()});
  } else {
    Queued q = queued<Queued>(kind, Queued::Form::Number, op, target);
    q.number = number;
    queue(q);
  }
  ++added_;
}

void SimJournal::add_numbers(JournalEntry::Kind kind, const char* op, int64_t target, Value a, Value b) {
  if (queued_.empty()) {
    journal_.push_back({kind, op, target, {}, {std::move(a), std::move(b)}, ledger_.size()});
  } else {
    Queued q = queued<Queued>(kind, Queued::Form::Numbers, op, target);
    q.later = pairs_.push_back({std::move(a), std::move(b)});
    queue(q);
  }
  ++added_;
}

void SimJournal::add_kept(JournalEntry::Kind kind, const char* op, int64_t target, const BlockQueue<std::string>& texts,
                          size_t index) {
  if (texts_ != &texts) {
    // Waiting runs hold only indexes into the old store, so they must be written before the
    // pointer moves on.
    write_pending();
    texts_ = &texts;
  }
  add_run(Queued::Form::Kept, kind, op, target, index);
}

void SimJournal::write_pending() const {
  if (queued_.empty()) return;
  size_t entries = 0;
  queued_.for_each([&entries](const Queued& q) { entries += q.count; });  // 1 but for runs
  reserve_more(journal_, entries);
  size_t at = 0, ledger_at = 0;
  auto mark = marks_.begin();
  queued_.drain([&](Queued& q) {
    // A mark applies from its queue position until the next mark; `at` counts queued items, so a
    // run counts once and its lines share one ledger length.
    if (mark != marks_.end() && mark->queued == at) ledger_at = (mark++)->ledger_at;
    ++at;
    const auto kind = static_cast<JournalEntry::Kind>(q.kind);
    switch (q.form) {
      case Queued::Form::Later: return journal_.push_back(std::move(later_[q.later]));
      case Queued::Form::Number: return journal_.push_back({kind, q.op, q.target, {}, {Value(q.number)}, ledger_at});
      case Queued::Form::Numbers: {
        std::array<Value, 2>& d = pairs_[q.later];
        return journal_.push_back({kind, q.op, q.target, {}, {std::move(d[0]), std::move(d[1])}, ledger_at});
      }
      case Queued::Form::Kept:
        for (size_t i = q.first; i < q.first + q.count; ++i)
          journal_.push_back({kind, q.op, q.target, (*texts_)[i], {}, ledger_at});
        return;
      case Queued::Form::Deferred:
        for (size_t i = q.first; i < q.first + q.count; ++i) {
          journal_.push_back({kind, q.op, q.target, {}, {}, ledger_at});
          lines_->write(i, journal_.back().text);
        }
        return;
    }
  });
  // Queued items refer to these by index, so they are emptied only after the drain, together with
  // the marks, whose positions restart at 0.
  later_.clear();
  pairs_.clear();
  marks_.clear();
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
