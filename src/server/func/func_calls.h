// The gathering calls sent and not yet answered: kept by the server layer, in memory only, so
// that a player can accept only a call that was really sent to him, from whom it came, lately.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "server/api/types.h"

namespace rpg::server {

class FuncCalls {
 public:
  // A call is accepted at most this many seconds after it was sent.
  static constexpr int64_t kAnswerWithinSeconds = 60;

  enum class Kind { Team, Guild };

  // `caller` called `member` at `now` (a later call replaces an earlier one of the same caller).
  void sent(Kind kind, GlobalId member, GlobalId caller, int64_t now) { calls_[{kind, member, caller}] = now; }
  // True when `caller` called `member` at most kAnswerWithinSeconds before `now`.
  bool pending(Kind kind, GlobalId member, GlobalId caller, int64_t now) const {
    auto it = calls_.find({kind, member, caller});
    return it != calls_.end() && now - it->second <= kAnswerWithinSeconds;
  }
  // The call is answered (accepted or declined): it cannot be accepted again.
  void answered(Kind kind, GlobalId member, GlobalId caller) { calls_.erase({kind, member, caller}); }
  // Every call to `member` of that kind is answered (a decline that names no caller).
  void answered_all(Kind kind, GlobalId member) {
    for (auto it = calls_.begin(); it != calls_.end();) {
      if (it->first.kind == kind && it->first.member == member) it = calls_.erase(it);
      else ++it;
    }
  }

 private:
  struct Key {
    Kind kind;
    GlobalId member;
    GlobalId caller;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  std::map<Key, int64_t> calls_;
};

}  // namespace rpg::server
