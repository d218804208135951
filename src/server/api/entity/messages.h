// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/api/types.h"
#include "table/value.h"

namespace rpg::server {

// Function messages and chat.
class EntityMessages {
 public:
  virtual ~EntityMessages() = default;

  // Delivered to this player's client (`FuncHandler`); absent data are nil.
  virtual void sendFuncMsg(int32_t func, const Value& datax = {}, const Value& datay = {}, const Value& dataz = {},
                           const Value& datas = {}) = 0;
  // One line in the player's team chat.
  virtual void syncTeamChatMsg(std::string_view text) = 0;
  // Lines the player sent on that channel within that many seconds.
  virtual int64_t getLastChatAmount(int32_t channel, int64_t seconds) const = 0;
  // Identical lines among the player's last `history` lines on that channel, or nothing.
  virtual std::optional<int64_t> getChatStatistics(int32_t channel, int64_t history) const = 0;
  // Players talked to privately within that many seconds, or nothing.
  virtual std::optional<int64_t> getPrivateChatPartnerCount(int64_t seconds) const = 0;
};

}  // namespace rpg::server
