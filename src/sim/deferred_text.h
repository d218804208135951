// A record line whose text is written only when someone reads it: the numbers it names and the
// routine that writes them out. The hot paths of the stand-in (an entity event on every hit) keep
// their log lines this way, so a fight does not format text that nobody reads.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rpg::sim {

struct DeferredText {
  // Appends the line for the numbers `n` to `out`.
  void (*write)(std::string& out, const double* n) = nullptr;
  std::array<double, 6> n{};

  std::string text() const {
    std::string s;
    if (write) write(s, n.data());
    return s;
  }
};

// Room for `more` entries beyond the size, growing geometrically (a log read after each line
// does not reallocate on every read).
template <class V>
void reserve_more(V& v, size_t more) {
  const size_t need = v.size() + more;
  if (need > v.capacity()) v.reserve(std::max(need, 2 * v.capacity()));
}

// An append-only queue in fixed blocks: appending never moves what is queued, and a block
// holds many entries, so a long fight queues its lines without reallocating or allocating per
// line.
template <class T>
class BlockQueue {
 public:
  static constexpr size_t kBlock = 1024;
  bool empty() const noexcept { return blocks_.empty(); }
  size_t size() const noexcept { return blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlock + blocks_.back().size(); }
  // Appends `v`; answers its index.
  size_t push_back(T&& v) {
    if (blocks_.empty() || blocks_.back().size() == kBlock) blocks_.emplace_back().reserve(kBlock);
    blocks_.back().push_back(std::move(v));
    return size() - 1;
  }
  // Visits every entry in order.
  template <class F>
  void for_each(F&& f) const {
    for (const auto& block : blocks_)
      for (const T& v : block) f(v);
  }
  // Visits every entry in order (the entry may be moved from), then empties the queue.
  template <class F>
  void drain(F&& f) {
    for (auto& block : blocks_)
      for (T& v : block) f(v);
    blocks_.clear();
  }
  void clear() noexcept { blocks_.clear(); }
  T& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  const T& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  T& back() { return blocks_.back().back(); }
  const T& back() const { return blocks_.back().back(); }

 private:
  std::vector<std::vector<T>> blocks_;
};

// The deferred lines a host keeps for its log and journal: each line's numbers, and its routine
// noted once for every row of lines that share it (the routines change rarely: a line costs its
// numbers only). Lines are read by their index.
class DeferredLines {
 public:
  // Appends the line; answers its index.
  size_t push_back(const DeferredText& line) {
    const size_t at = numbers_.push_back(std::array<double, 6>(line.n));
    if (writers_.empty() || writers_.back().write != line.write) writers_.push_back({at, line.write});
    return at;
  }
  // Appends the text of line `index` to `out`.
  void write(size_t index, std::string& out) const {
    // the last routine noted at or before the line
    auto it = std::upper_bound(writers_.begin(), writers_.end(), index,
                               [](size_t i, const Writer& w) { return i < w.from; });
    const auto write = (it - 1)->write;
    if (write) write(out, numbers_[index].data());
  }
  std::string text(size_t index) const {
    std::string s;
    write(index, s);
    return s;
  }
  void clear() noexcept {
    numbers_.clear();
    writers_.clear();
  }

 private:
  struct Writer {
    size_t from;  // the first line it writes
    void (*write)(std::string& out, const double* n);
  };
  BlockQueue<std::array<double, 6>> numbers_;
  std::vector<Writer> writers_;
};

}  // namespace rpg::sim
