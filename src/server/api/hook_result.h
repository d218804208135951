// What a server hook answers: an `Error` code, or nothing at all. The game server treats an
// answer of nothing exactly like `Success`; the difference is kept only so that a test can see
// which of the two a hook gave.
#pragma once

#include <cstdint>
#include <type_traits>

#include "server/api/types.h"

namespace rpg::server {

class HookResult {
 public:
  // Answers nothing (counts as `Success`).
  constexpr HookResult() noexcept = default;
  // Answers a code.
  constexpr HookResult(ErrorCode code) noexcept : code_(code), answered_(true) {}
  // Answers a member of an id enumeration (`Error::Item_BagisFull`).
  template <class E>
    requires(std::is_enum_v<E> && std::is_convertible_v<std::underlying_type_t<E>, ErrorCode>)
  constexpr HookResult(E code) noexcept : HookResult(static_cast<ErrorCode>(code)) {}

  // The code the server acts on: the answer, or `Success` when the hook answered nothing.
  constexpr ErrorCode code() const noexcept { return answered_ ? code_ : kSuccess; }
  constexpr bool answered() const noexcept { return answered_; }
  constexpr bool ok() const noexcept { return code() == kSuccess; }

 private:
  ErrorCode code_ = kSuccess;
  bool answered_ = false;
};

}  // namespace rpg::server
