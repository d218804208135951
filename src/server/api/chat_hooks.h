// The chat rule the host asks before it accepts a line of chat.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "server/api/fwd.h"
#include "server/api/hook_result.h"
#include "server/api/hook_table.h"
#include "table/value.h"

namespace rpg::server {

// `gdChatRules`: `chatIsAllowed` (speaker, channel, line, extra value) answers `Success` when the
// line may be spoken, another code (reported to the speaker) when not.
struct ChatRules {
  LoneHook<std::function<HookResult(Entity& entity, int32_t channel, std::string_view data, const Value& extra)>>
      chatIsAllowed{"gdChatRules.chatIsAllowed"};
};

}  // namespace rpg::server
