// The hook tables of the server layer: id -> entry, an entry being a struct of named hooks.
// These tables are the contract between the game server and the layer: the layer fills them in,
// the host holds them const and calls every hook through `call` below.
//
// - One entry may stand under several ids: the ids hold one shared object, so a change made
//   through one id is seen through all of them.
// - A later registration of an id replaces the earlier entry whole; hooks are never merged.
// - An absent entry, or an entry whose hook is empty, means no scripted behaviour: `call`
//   answers `Success` for a hook that answers codes, and nothing for the others.
#pragma once

#include <algorithm>
#include <cstdint>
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

#include "server/api/hook_result.h"

namespace rpg::server {

// A hook that stands under a key of its entry: timer id, menu entry number, outcome index.
template <class Fn>
using HookMap = std::map<int64_t, Fn>;

// Which keys a table takes: whole-number ids alone, or ids and names (the skill table keys
// handler names such as "zsBase" beside skill ids; a name never matches a number).
enum class HookKeys { Ids, IdsAndNames };

template <class Entry, HookKeys Keys = HookKeys::Ids>
class HookTable {
 public:
  using EntryType = Entry;
  using EntryPtr = std::shared_ptr<Entry>;
  static constexpr bool kNamed = Keys == HookKeys::IdsAndNames;

  // Registers `entry` under `id`, replacing what stood there; a null entry removes the id.
  void set(int64_t id, EntryPtr entry) {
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

  Entry* find(int64_t id) const noexcept {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second.get();
  }
  Entry* find(std::string_view name) const noexcept
    requires kNamed
  {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second.get();
  }
  bool erase(int64_t id) { return ids_.erase(id) != 0; }
  // Empties the table (a module that rebuilds its table from nothing starts with this).
  void clear() noexcept {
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

 private:
  std::unordered_map<int64_t, EntryPtr> ids_;
  std::map<std::string, EntryPtr, std::less<>> names_;
};

namespace detail {

template <class Table, class Key>
auto* find_entry(const Table& table, const Key& key) {
  if constexpr (std::is_integral_v<Key>) return table.find(static_cast<int64_t>(key));
  else return table.find(std::string_view(key));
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
// answer, or nothing when there is no entry or no hook.
template <class Entry, HookKeys K, class Key, class R, class... P, class... A>
auto call(const HookTable<Entry, K>& table, const Key& key, std::function<R(P...)> Entry::*hook,
          A&&... args) {
  const Entry* e = detail::find_entry(table, key);
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!e || !(e->*hook)) return Error::Success;
    return (e->*hook)(std::forward<A>(args)...).code();
  } else {
    if (!e || !(e->*hook)) return std::optional<R>();
    return std::optional<R>((e->*hook)(std::forward<A>(args)...));
  }
}

// The code of a hook that answers codes, or nothing when there is no entry or no hook (where the
// host acts itself in that case: a map without `onTeleport` lets the host move the player).
template <class Entry, HookKeys K, class Key, class... P, class... A>
std::optional<Error> call_if_present(const HookTable<Entry, K>& table, const Key& key,
                                         std::function<HookResult(P...)> Entry::*hook, A&&... args) {
  const Entry* e = detail::find_entry(table, key);
  if (!e || !(e->*hook)) return std::nullopt;
  return (e->*hook)(std::forward<A>(args)...).code();
}

// A hook that stands on its own rather than in an entry (a table member such as
// `gdSkillExtension.posioncloud`, a member the rules add to a host table): the same answers as
// above for an empty hook.
template <class R, class... P, class... A>
auto call(const std::function<R(P...)>& hook, A&&... args) {
  if constexpr (std::is_same_v<R, HookResult>) {
    if (!hook) return Error::Success;
    return hook(std::forward<A>(args)...).code();
  } else {
    if (!hook) return std::optional<R>();
    return std::optional<R>(hook(std::forward<A>(args)...));
  }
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
    return (*fn)(std::forward<A>(args)...).code();
  } else {
    if (!fn) return std::optional<R>();
    return std::optional<R>((*fn)(std::forward<A>(args)...));
  }
}

}  // namespace rpg::server
