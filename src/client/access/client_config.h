// The client configuration `gameconf` (data-a/gameconf): the game server's address for a
// distribution channel, and the frame timing texts of the standard actions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/env.h"

namespace rpg::client {

// `get_ip` of `gameconf` (channel id): the game server's host address, the one configured
// address (`game_server_host`) whatever the channel; "" when the configuration has none.
std::string get_ip(const Env& env, const Value& channel);

// The display time of each frame of a timing text, in seconds: the first character minus "0" is
// the frame count n, and each of the n characters after it gives (its code minus "0") x 0.025 s.
// Nothing for a text that is not n + 1 characters long.
std::optional<std::vector<double>> decode_frame_timing(std::string_view text);

}  // namespace rpg::client
