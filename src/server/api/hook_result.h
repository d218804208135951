// What a server hook answers: an `Error` code. A hook that answers nothing gives `Success`.
#pragma once

#include "server/api/types.h"

namespace rpg::server {

class HookResult {
 public:
  // Answers nothing (`Success`).
  constexpr HookResult() noexcept = default;
  // Answers a code.
  constexpr HookResult(Error code) noexcept : code_(code) {}

  // The code the server acts on.
  constexpr Error code() const noexcept { return code_; }
  constexpr bool ok() const noexcept { return code_ == Error::Success; }

 private:
  Error code_ = Error::Success;
};

}  // namespace rpg::server
