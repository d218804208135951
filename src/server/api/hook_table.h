// The hook tables of the server layer: id -> entry, an entry being a struct of named hooks.
// These tables are the contract between the game server and the layer: the layer fills them in,
// the host holds them const and calls every hook through `call` below.
//
// - One entry may stand under several ids: the ids hold one shared object, so a change made
//   through one id (`edit`) is seen through all of them.
// - A later registration of an id replaces the earlier entry whole; hooks are never merged.
// - An absent entry, or an entry whose hook is empty, means no scripted behaviour: `call`
//   answers `Success` for a hook that answers codes, and nothing for the others.
// - A hook never throws to its caller: `call` catches whatever a hook body throws (a data fault
//   of a record, an id out of range, any other exception), logs one line naming the table, the
//   key and the fault ("hook failed: gdNPCExtension[7100][1]: ..."), and gives the table's
//   failure answer: `Script` for a hook that answers codes, false or 0 for a test (a hook
//   answering bool or an integer), nothing for an amount (a hook answering a double: the host
//   goes on with its own amount).
// - The tables take part in a module run: every change (set, add, erase, clear, edit, and the
//   assignment of a stand-alone hook) is seen by the open ChangeLog, which keeps the table's
//   image from before its first change, so a failed run leaves each table with the same entries
//   under the same ids, and the entries it edited in place as they were.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/host.h"
#include "server/api/hook_result.h"
#include "table/change_log.h"

namespace rpg::server {

// A hook that stands under a key of its entry: timer id, menu entry number, outcome index.
template <class Fn>
using HookMap = std::map<int64_t, Fn>;

// Which keys a table takes: whole-number ids alone, or ids and names (the skill table keys
// handler names such as "zsBase" beside skill ids; a name never matches a number).
enum class HookKeys { Ids, IdsAndNames };

namespace detail {

// Writes the line of a hook's fault to `log` (none: nothing is written): "hook failed: " the
// hook's place (`table`, then "[key]" and "[sub key]" where given, the name for a text key) ": "
// the fault.
void report_hook_fault(Host* log, std::string_view table, const int64_t* id, std::string_view name,
                       const int64_t* sub_key, std::string_view fault) noexcept;

}  // namespace detail

template <class Entry, HookKeys Keys = HookKeys::Ids>
class HookTable {
 public:
  using EntryType = Entry;
  using EntryPtr = std::shared_ptr<Entry>;
  static constexpr bool kNamed = Keys == HookKeys::IdsAndNames;

  HookTable() = default;
  // `name` is the name the host looks the table up by; it names the table in fault lines.
  explicit HookTable(std::string_view name) : name_(name) {}
  HookTable(const HookTable& o) : ids_(o.ids_), names_(o.names_), name_(o.name_), log_(o.log_) {}
  HookTable& operator=(const HookTable& o) {
    if (this == &o) return *this;
    before_change();
    ids_ = o.ids_;
    names_ = o.names_;
    return *this;
  }

  // A stamp of the keys and the entries they hold: a new one at the table's making and at every
  // change of them (a registration, a removal, a clear, an undo), never handed out twice on this
  // thread (the tables' stamp counter). A table seen again with the stamp it had finds the same
  // entry under every key; a hook changed in place (`edit`) is the entry's own and not stamped.
  uint64_t keys_stamp() const noexcept { return stamp_; }
  ~HookTable() = default;

  // Registers `entry` under `id`, replacing what stood there; a null entry removes the id.
  void set(int64_t id, EntryPtr entry) {
    before_change();
    if (entry) ids_[id] = std::move(entry);
    else ids_.erase(id);
  }
  // Registers one entry under several ids (one shared object).
  void set(std::initializer_list<int64_t> ids, const EntryPtr& entry) {
    for (int64_t id : ids) set(id, entry);
  }
  void set(std::string_view name, EntryPtr entry)
    requires kNamed
  {
    before_change();
    if (!entry) {
      if (auto it = names_.find(name); it != names_.end()) names_.erase(it);
      return;
    }
    if (auto it = names_.find(name); it != names_.end()) it->second = std::move(entry);
    else names_.emplace(std::string(name), std::move(entry));
  }

  // A new entry registered under `id` (and returned for filling in).
  Entry& add(int64_t id) {
    auto e = std::make_shared<Entry>();
    Entry& ref = *e;
    set(id, std::move(e));
    return ref;
  }
  Entry& add(std::string_view name)
    requires kNamed
  {
    auto e = std::make_shared<Entry>();
    Entry& ref = *e;
    set(name, std::move(e));
    return ref;
  }

  // The entry under a key, for reading and calling.
  const Entry* find(int64_t id) const noexcept {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second.get();
  }
  const Entry* find(std::string_view name) const noexcept
    requires kNamed
  {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second.get();
  }
  // The entry under a key, for a change in place that every key holding it sees; null when
  // there is none.
  Entry* edit(int64_t id) {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : edited(it->second);
  }
  Entry* edit(std::string_view name)
    requires kNamed
  {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : edited(it->second);
  }

  bool erase(int64_t id) {
    before_change();
    return ids_.erase(id) != 0;
  }
  // Empties the table (a module that rebuilds its table from nothing starts with this).
  void clear() {
    before_change();
    ids_.clear();
    names_.clear();
  }

  // Keys held: ids and names together. Several keys may hold one entry.
  size_t size() const noexcept { return ids_.size() + names_.size(); }
  bool empty() const noexcept { return size() == 0; }
  // Ids ascending, names bytewise.
  std::vector<int64_t> ids() const {
    std::vector<int64_t> out;
    out.reserve(ids_.size());
    for (const auto& [id, e] : ids_) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(names_.size());
    for (const auto& [name, e] : names_) out.push_back(name);
    return out;
  }

  std::string_view name() const noexcept { return name_; }
  // Where the faults of this table's hooks are logged (none: not logged).
  void set_fault_log(Host* log) noexcept { log_ = log; }
  Host* fault_log() const noexcept { return log_; }

 private:
  // Before a change of the keys: an open run keeps the table's image (its keys and the entries
  // under them) once.
  void before_change() {
    ChangeLog::before_change(this, [this] {
      return [this, ids = ids_, names = names_]() mutable {
        ids_ = std::move(ids);
        names_ = std::move(names);
        stamp_ = ++rpg::detail::log_epoch;
      };
    });
    stamp_ = ++rpg::detail::log_epoch;
  }
  // Before a change of an entry in place: an open run keeps the entry's hooks once.
  Entry* edited(const EntryPtr& e) {
    ChangeLog::before_change(e.get(), [&e] {
      return [e, hooks = *e]() mutable { *e = std::move(hooks); };
    });
    return e.get();
  }

  std::unordered_map<int64_t, EntryPtr> ids_;
  std::map<std::string, EntryPtr, std::less<>> names_;
  std::string_view name_;
  Host* log_ = nullptr;
  uint64_t stamp_ = ++rpg::detail::log_epoch;
};

// A hook that stands on its own rather than in an entry (`gdSkillExtension.posioncloud`,
// `gdChatRules.chatIsAllowed`), or another member of a hook table that a module assigns: named
// for fault lines, and assigned as a change of the module run.
template <class T>
class HookMember {
 public:
  HookMember() = default;
  explicit HookMember(std::string_view name) : name_(name) {}
  HookMember(const HookMember&) = default;
  HookMember& operator=(const HookMember& o) { return *this = o.value_; }
  HookMember& operator=(T value) {
    ChangeLog::before_change(this, [this] { return [this, old = value_]() mutable { value_ = std::move(old); }; });
    value_ = std::move(value);
    return *this;
  }
  ~HookMember() = default;

  const T& get() const noexcept { return value_; }
  const T& operator*() const noexcept { return value_; }
  // For a member that holds a reference (a record): its members.
  const T& operator->() const noexcept { return value_; }
  explicit operator bool() const noexcept { return static_cast<bool>(value_); }

  std::string_view name() const noexcept { return name_; }
  void set_fault_log(Host* log) noexcept { log_ = log; }
  Host* fault_log() const noexcept { return log_; }

 private:
  T value_{};
  std::string_view name_;
  Host* log_ = nullptr;
};

template <class Fn>
using LoneHook = HookMember<Fn>;

namespace detail {

template <class Table, class Key>
auto* find_entry(const Table& table, const Key& key) {
  if constexpr (std::is_integral_v<Key>) return table.find(static_cast<int64_t>(key));
  else return table.find(std::string_view(key));
}

// The answer of a hook that failed: `Script` for a code, false or 0 for a test, nothing for an
// amount.
template <class R>
auto failure_answer() {
  if constexpr (std::is_same_v<R, HookResult>) return Error::Script;
  else if constexpr (std::is_integral_v<R>) return std::optional<R>(R{});
  else return std::optional<R>();
}

// Calls the hook, catching what its body throws: the hook's answer (its code, or its value), or
// on a fault the line `report(fault)` and the failure answer.
template <class R, class Fn, class Report, class... A>
auto guarded_call(const Fn& fn, const Report& report, A&&... args) {
  try {
    if constexpr (std::is_same_v<R, HookResult>) return fn(std::forward<A>(args)...).code();
    else return std::optional<R>(fn(std::forward<A>(args)...));
  } catch (const std::exception& e) {
    report(std::string_view(e.what()));
  } catch (...) {
    report(std::string_view("an exception of no known type"));
  }
  return failure_answer<R>();
}

// The fault line of a hook of `table` under `key` (and `sub_key`, when given).
template <class Table, class Key>
auto fault_reporter(const Table& table, const Key& key, const int64_t* sub_key = nullptr) {
  return [&table, &key, sub_key](std::string_view fault) {
    if constexpr (std::is_integral_v<Key>) {
      const auto id = static_cast<int64_t>(key);
      report_hook_fault(table.fault_log(), table.name(), &id, {}, sub_key, fault);
    } else {
      report_hook_fault(table.fault_log(), table.name(), nullptr, std::string_view(key), sub_key, fault);
    }
  };
}

}  // namespace detail

// True when the table holds an entry under `key` and that entry has the hook.
template <class Entry, HookKeys K, class Fn, class Key>
bool has_hook(const HookTable<Entry, K>& table, const Key& key, Fn Entry::*hook) {
  const Entry* e = detail::find_entry(table, key);
  return e && static_cast<bool>(e->*hook);
}

// Looks the entry up and calls the hook. A hook that answers codes gives its code, `Success`
// when there is no entry or no hook or when it answered nothing; any other hook gives its
// answer, or nothing when there is no entry or no hook. A hook that throws gives the failure
// answer (see the top of this file).
template <class Entry, HookKeys K, class Key, class R, class... P, class... A>
auto call(const HookTable<Entry, K>& table, const Key& key, std::function<R(P...)> Entry::*hook,
          A&&... args) {
  const Entry* e = detail::find_entry(table, key);
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!e || !(e->*hook)) return Error::Success;
  } else {
    if (!e || !(e->*hook)) return std::optional<R>();
  }
  return detail::guarded_call<R>(e->*hook, detail::fault_reporter(table, key), std::forward<A>(args)...);
}

// The code of a hook that answers codes, or nothing when there is no entry or no hook (where the
// host acts itself in that case: a map without `onTeleport` lets the host move the player).
template <class Entry, HookKeys K, class Key, class... P, class... A>
std::optional<Error> call_if_present(const HookTable<Entry, K>& table, const Key& key,
                                     std::function<HookResult(P...)> Entry::*hook, A&&... args) {
  const Entry* e = detail::find_entry(table, key);
  if (!e || !(e->*hook)) return std::nullopt;
  return detail::guarded_call<HookResult>(e->*hook, detail::fault_reporter(table, key), std::forward<A>(args)...);
}

// A stand-alone hook (a table member such as `gdSkillExtension.posioncloud`, a member the rules
// add to a host table): the same answers as above for an empty hook and for a fault.
template <class R, class... P, class... A>
auto call(const LoneHook<std::function<R(P...)>>& hook, A&&... args) {
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!hook) return Error::Success;
  } else {
    if (!hook) return std::optional<R>();
  }
  const auto report = [&hook](std::string_view fault) {
    detail::report_hook_fault(hook.fault_log(), hook.name(), nullptr, {}, nullptr, fault);
  };
  return detail::guarded_call<R>(hook.get(), report, std::forward<A>(args)...);
}

// The same for a hook that stands under a key of its entry (`onTimerEvent` [timer id], menu
// entry n of an NPC page, outcome n of a cell event).
template <class Entry, HookKeys K, class Key, class R, class... P, class... A>
auto call(const HookTable<Entry, K>& table, const Key& key,
          HookMap<std::function<R(P...)>> Entry::*hooks, int64_t sub_key, A&&... args) {
  using Fn = std::function<R(P...)>;
  const Fn* fn = nullptr;
  if (const Entry* e = detail::find_entry(table, key)) {
    const auto& map = e->*hooks;
    if (auto it = map.find(sub_key); it != map.end() && it->second) fn = &it->second;
  }
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!fn) return Error::Success;
  } else {
    if (!fn) return std::optional<R>();
  }
  return detail::guarded_call<R>(*fn, detail::fault_reporter(table, key, &sub_key), std::forward<A>(args)...);
}

}  // namespace rpg::server
