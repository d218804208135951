// The parts of a stand-in host that both stand-ins share: captured log lines and developer
// output, a chosen `index_forbidden`, a settable clock and a seedable, scriptable random source.
//
// Names in src/sim: the two hosts are `Server` and `Client`; every class that stands in for an
// object of the script interface or for a part of a host is named `Sim*` (SimHost, SimEntity,
// SimScene, SimEventTable, SimHookRunner, SimJournal ...); small stores and records are named for
// what they hold (PropStore, TimerState, JournalEntry ...).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "sim/deferred_text.h"

namespace rpg::sim {

// Deterministic random source: a seeded generator, ahead of which a test may queue draws.
class RandomSource {
 public:
  void seed(uint64_t s);
  uint64_t last_seed() const noexcept { return seed_; }
  int seed_count() const noexcept { return seeds_; }
  // Queues whole draws (answered by the next random_int calls, each clamped to 1..n) and reals.
  void script_ints(std::initializer_list<int64_t> draws) { ints_.insert(ints_.end(), draws); }
  void script_reals(std::initializer_list<double> draws) { reals_.insert(reals_.end(), draws); }
  int64_t next_int(int64_t n);  // 1..n
  double next_real();           // [0, 1)

 private:
  uint64_t next64();
  uint64_t state_ = 0x853c49e6748fea9bULL;
  uint64_t seed_ = 0;
  int seeds_ = 0;
  std::deque<int64_t> ints_;
  std::deque<double> reals_;
};

// What `index_forbidden` does in a stand-in: return (the script goes on), or fail the script.
enum class IndexForbidden { Return, Fail };

struct LogLine {
  enum class Kind { Info, Error, Output } kind;
  std::string text;
};

template <class Base>
class SimHost : public Base {
 public:
  void log_info(std::string_view text) override { record(LogLine::Kind::Info, text); }
  void log_error(std::string_view text) override { record(LogLine::Kind::Error, text); }
  void output(std::string_view line) override { record(LogLine::Kind::Output, line); }
  // Both stand-ins log the call and return, so that the read yields nothing; a test may choose
  // to fail the script instead.
  void index_forbidden() override {
    ++index_forbidden_calls_;
    this->log_error("index_forbidden");
    if (index_forbidden_mode_ == IndexForbidden::Fail)
      throw ScriptError("index_forbidden: access to an absent member of a locked table");
  }

  int64_t now_ms() const override { return now_ms_; }
  void seed_random(uint64_t seed) override { random_.seed(seed); }
  int64_t random_int(int64_t n) override { return random_.next_int(n); }
  double random_real() override { return random_.next_real(); }

  // Test and tool controls.
  void set_now_ms(int64_t ms) { now_ms_ = ms; }
  void set_unix_time(int64_t seconds) { now_ms_ = seconds * 1000; }
  RandomSource& random() { return random_; }
  void set_index_forbidden(IndexForbidden mode) { index_forbidden_mode_ = mode; }
  int index_forbidden_calls() const { return index_forbidden_calls_; }

  // Every line, deferred ones written out.
  const std::vector<LogLine>& log() const {
    write_pending();
    return log_;
  }
  std::vector<std::string> lines(LogLine::Kind kind) const {
    std::vector<std::string> out;
    for (const auto& l : log())
      if (l.kind == kind) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> info_lines() const { return lines(LogLine::Kind::Info); }
  std::vector<std::string> error_lines() const { return lines(LogLine::Kind::Error); }
  std::vector<std::string> output_lines() const { return lines(LogLine::Kind::Output); }
  void clear_log() {
    log_.clear();
    queued_.clear();
    later_.clear();
  }
  // Called with every line as it arrives (the command-line program prints them live).
  void on_line(std::function<void(const LogLine&)> f) { listener_ = std::move(f); }

 protected:
  void record(LogLine::Kind kind, std::string_view text) {
    if (!queued_.empty()) {
      if (!listener_) {
        Queued q;
        q.later = later_.size();
        q.count = 1;
        q.kind = static_cast<uint8_t>(kind);
        q.form = Queued::Form::Later;
        queued_.push_back(std::move(q));
        later_.push_back(LogLine{kind, std::string(text)});
        return;
      }
      write_pending();
    }
    log_.push_back({kind, std::string(text)});
    if (listener_) listener_(log_.back());
  }
  // A line whose text is written when the log is read (at once when a listener wants each line):
  // the line `lines[index]`. From the first such line on, lines queue behind it, in order, until
  // the log is read. The log holds the line by its index: the caller keeps `lines` as it is up to
  // that index while `log_waiting()`. Lines that follow each other in one store and come in a row
  // are held as one run.
  void record_deferred(LogLine::Kind kind, const DeferredLines& lines, size_t index) {
    if (listener_) return record(kind, lines.text(index));
    if (lines_ != &lines) {
      write_pending();  // the waiting runs read another store
      lines_ = &lines;
    }
    queue_run(Queued::Form::Deferred, kind, index);
  }
  // A complete line `texts[index]` that would queue (`log_queues()`), held like a deferred one.
  void record_kept(LogLine::Kind kind, const BlockQueue<std::string>& texts, size_t index) {
    if (texts_ != &texts) {
      write_pending();
      texts_ = &texts;
    }
    queue_run(Queued::Form::Kept, kind, index);
  }
  // True while lines wait to be written (read or clear the log, and none does).
  bool log_waiting() const noexcept { return !queued_.empty(); }
  // True when a complete line would queue behind waiting ones (no listener takes it at once).
  bool log_queues() const noexcept { return !queued_.empty() && !listener_; }

 private:
  // A queued line: a run of `count` lines of the caller's store (deferred lines in lines_,
  // complete ones in texts_) from `first` on, or a complete line waiting in later_.
  struct Queued {
    enum class Form : uint8_t { Later, Deferred, Kept };
    union {
      size_t later;
      size_t first;
    };
    uint32_t count;
    uint8_t kind;  // a LogLine::Kind
    Form form;
  };
  void queue_run(typename Queued::Form form, LogLine::Kind kind, size_t index) {
    if (!queued_.empty()) {
      Queued& last = queued_.back();
      if (last.form == form && last.kind == static_cast<uint8_t>(kind) && last.first + last.count == index &&
          last.count < UINT32_MAX) {
        ++last.count;
        return;
      }
    }
    Queued q;
    q.first = index;
    q.count = 1;
    q.kind = static_cast<uint8_t>(kind);
    q.form = form;
    queued_.push_back(std::move(q));
  }
  void write_pending() const {
    if (queued_.empty()) return;
    size_t lines = 0;
    queued_.for_each([&lines](const Queued& q) { lines += q.count; });  // 1 but for runs
    reserve_more(log_, lines);
    queued_.drain([this](Queued& q) {
      const auto kind = static_cast<LogLine::Kind>(q.kind);
      switch (q.form) {
        case Queued::Form::Later: return log_.push_back(std::move(later_[q.later]));
        case Queued::Form::Kept:
          for (size_t i = q.first; i < q.first + q.count; ++i) log_.push_back({kind, (*texts_)[i]});
          return;
        case Queued::Form::Deferred:
          for (size_t i = q.first; i < q.first + q.count; ++i) {
            log_.push_back({kind, {}});
            lines_->write(i, log_.back().text);
          }
          return;
      }
    });
    later_.clear();
  }

  mutable std::vector<LogLine> log_;
  mutable BlockQueue<Queued> queued_;
  mutable BlockQueue<LogLine> later_;
  // The stores the queued runs read their lines from.
  const DeferredLines* lines_ = nullptr;
  const BlockQueue<std::string>* texts_ = nullptr;
  std::function<void(const LogLine&)> listener_;
  int64_t now_ms_ = 1798761600000;  // 2027-01-01 00:00:00 UTC
  RandomSource random_;
  IndexForbidden index_forbidden_mode_ = IndexForbidden::Return;
  int index_forbidden_calls_ = 0;
};

}  // namespace rpg::sim
