/*
 * Reads the server host from the configuration and turns frame timing texts into seconds.
 */
#include "client/access/client_config.h"

namespace rpg::client {

std::string get_ip(const Env& env, const Value&) {
  TableRef conf = env.table("gameconf");
  if (!conf) return {};
  return std::string(conf->get("game_server_host").string_or(""));
}

std::optional<std::vector<double>> decode_frame_timing(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const int frames = static_cast<unsigned char>(text[0]) - '0';
  if (frames < 0 || text.size() != static_cast<size_t>(frames) + 1) return std::nullopt;
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  // "215" promises 2 frames and gives 1 x 0.025 = 0.025 s, then 5 x 0.025 = 0.125 s; "0" gives an
  // empty list.
  for (char c : text.substr(1)) times.push_back((static_cast<unsigned char>(c) - '0') * 0.025);
  return times;
}

}  // namespace rpg::client
