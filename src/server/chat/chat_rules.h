// `chatIsAllowed` of `gdChatRules`: whether the game server accepts a line of chat. The server
// layer puts it into its hook tables (`HookTables::gdChatRules`), where the host calls it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/layer.h"
#include "server/api/types.h"
#include "table/value.h"

namespace rpg::server {

// The speaking player, the channel number, the line and an extra value; answers `Success` (the
// line may be spoken) or `PlayerNotAllowChat`. Reads the channel's rule from the layer's
// `gdChatRules` (data/chat_data); a channel without a rule, or whose rule has no `level`, is
// always allowed. `data` and `extra` are not otherwise used.
Error chatIsAllowed(Layer& layer, Entity& entity, int32_t channel, std::string_view data,
                        const Value& extra);

}  // namespace rpg::server
