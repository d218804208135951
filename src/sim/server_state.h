// Small stores the stand-in server keeps its objects' state in: values with their memory,
// synced and saved states apart, and the timers of a scene or monster.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/api/types.h"

namespace rpg::sim {

// Number properties by id: the memory value rules read and write, the value last pushed to a
// client (synced) and the value last persisted (saved). A test can see which a rule did.
class PropStore {
 public:
  double get(int32_t id) const {
    auto it = find(id);
    return it != memory_.end() ? it->second : 0.0;
  }
  void set(int32_t id, double v) { slot(id) = v; }
  double add(int32_t id, double delta) { return slot(id) += delta; }
  double save(int32_t id) { return saved_[id] = get(id); }
  double sync(int32_t id) { return synced_[id] = get(id); }
  bool has(int32_t id) const { return find(id) != memory_.end(); }

  std::optional<double> saved(int32_t id) const { return find(saved_, id); }
  std::optional<double> synced(int32_t id) const { return find(synced_, id); }
  // A restart: memory holds what was saved, nothing else.
  void restore_saved() {
    memory_.assign(saved_.begin(), saved_.end());
    synced_.clear();
  }
  void clear_memory(int32_t id) {
    auto it = find(id);
    if (it != memory_.end()) memory_.erase(it);
  }

 private:
  // Memory is a short list sorted by id: an entity holds few properties, and most are read far
  // more often than they are added.
  using Entry = std::pair<int32_t, double>;
  // The first entry of memory at or past `id`, read-only or writable.
  template <class Memory>
  static auto lower(Memory& memory, int32_t id) {
    return std::lower_bound(memory.begin(), memory.end(), id, [](const Entry& e, int32_t k) { return e.first < k; });
  }
  // The entry of `id` in memory, or the end.
  std::vector<Entry>::const_iterator find(int32_t id) const {
    auto it = lower(memory_, id);
    return it != memory_.end() && it->first == id ? it : memory_.end();
  }
  double& slot(int32_t id) {
    auto it = lower(memory_, id);
    if (it == memory_.end() || it->first != id) it = memory_.insert(it, {id, 0.0});
    return it->second;
  }
  static std::optional<double> find(const std::map<int32_t, double>& m, int32_t id) {
    auto it = m.find(id);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }
  std::vector<Entry> memory_;
  std::map<int32_t, double> synced_;
  std::map<int32_t, double> saved_;
};

// Text properties by id, with memory and synced states (scene strings, guild strings).
class StringStore {
 public:
  std::string get(int32_t id) const {
    auto it = memory_.find(id);
    return it == memory_.end() ? std::string() : it->second;
  }
  void set(int32_t id, std::string v) { memory_[id] = std::move(v); }
  std::string sync(int32_t id) { return synced_[id] = get(id); }
  std::optional<std::string> synced(int32_t id) const {
    auto it = synced_.find(id);
    if (it == synced_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<int32_t, std::string> memory_;
  std::map<int32_t, std::string> synced_;
};

// Event data records (X, Y, Z per event id) with memory, synced and saved states.
class EventDataStore {
 public:
  server::EventData get(server::EventId eid) const {
    auto it = memory_.find(eid);
    return it == memory_.end() ? server::EventData{} : it->second;
  }
  server::EventData& at(server::EventId eid) { return memory_[eid]; }
  void save(server::EventId eid) { saved_[eid] = get(eid); }
  void sync(server::EventId eid) { synced_[eid] = get(eid); }
  std::optional<server::EventData> saved(server::EventId eid) const { return find(saved_, eid); }
  std::optional<server::EventData> synced(server::EventId eid) const { return find(synced_, eid); }
  void restore_saved() {
    memory_ = saved_;
    synced_.clear();
  }
  // Zeroes the record in memory (the stand-in's "new day").
  void zero(server::EventId eid) { memory_.erase(eid); }

 private:
  static std::optional<server::EventData> find(const std::map<server::EventId, server::EventData>& m,
                                               server::EventId eid) {
    auto it = m.find(eid);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }
  std::map<server::EventId, server::EventData> memory_;
  std::map<server::EventId, server::EventData> synced_;
  std::map<server::EventId, server::EventData> saved_;
};

// One armed timer: runs left (-1: until removed), interval, and the arming it belongs to. A
// re-arming or reset makes a new arming; runs queued for an older one are dropped.
struct TimerState {
  int64_t interval_ms = 0;
  int32_t remaining = 0;
  uint64_t arming = 0;
  int64_t due_ms = 0;  // when its next run is queued
};

// The timers of one owner (a scene instance or a monster), by timer id.
using TimerSet = std::map<int32_t, TimerState>;

}  // namespace rpg::sim
