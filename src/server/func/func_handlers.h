// The handlers of the message ids, by group; each fills in the entry of one id
// (func_rules.cpp lists them in the message table).
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/whole.h"
#include "server/api/func_hooks.h"

namespace rpg::server {

class ServerLayer;

// Gathering calls (func_calls.cpp). The calls' shared cooldown in `attr_teamcall_cd` (the team and guild calls and the dungeon
// entrances' recruiting line): true within 30 s of the last call; otherwise the call's time is
// stored and the answer is false.
bool call_cooling(ServerLayer& layer, Entity& entity);

void team_call_handlers(ServerLayer& layer, FuncHooks& entry);
void guild_call_handlers(ServerLayer& layer, FuncHooks& entry);

// Settings, the item effect message and the forwarders (func_rules.cpp).
void player_setting_handlers(ServerLayer& layer, FuncHooks& entry);
void item_use_handlers(ServerLayer& layer, FuncHooks& entry);
void player_relive_handlers(ServerLayer& layer, FuncHooks& entry);
void gift_handlers(ServerLayer& layer, FuncHooks& entry);
void login_gift_handlers(ServerLayer& layer, FuncHooks& entry);
void findback_item_handlers(ServerLayer& layer, FuncHooks& entry);
void daily_reward_handlers(ServerLayer& layer, FuncHooks& entry);

// Claims and purchases (func_claims.cpp).
void offline_exp_handlers(ServerLayer& layer, FuncHooks& entry);
void goldbowl_handlers(ServerLayer& layer, FuncHooks& entry);
void change_item_handlers(ServerLayer& layer, FuncHooks& entry);

// The operations-activity messages (func_activity.cpp).
void lucky_circle_handlers(ServerLayer& layer, FuncHooks& entry);
void repay_reward_handlers(ServerLayer& layer, FuncHooks& entry);
void bind_item_handlers(ServerLayer& layer, FuncHooks& entry);
void msqg_handlers(ServerLayer& layer, FuncHooks& entry);
void fkqg_handlers(ServerLayer& layer, FuncHooks& entry);
// Item ids those messages name by number (the binding charm).
std::vector<int64_t> activity_rule_items();

// A message number as a whole number of type I, or nothing when it is absent or is no whole
// number in I's range (a fraction, NaN, an infinity, past the range): a handler refuses such a
// number as it refuses a wrong value.
template <std::integral I = int64_t>
std::optional<I> whole(const std::optional<double>& v) {
  if (!v) return std::nullopt;
  return to_whole<I>(*v);
}

}  // namespace rpg::server
