// Hook entries of the function messages and of the dice-board game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "server/api/fwd.h"
#include "server/api/hook_table.h"
#include "table/value.h"

namespace rpg::server {

// The numbers of a function message; each is absent when the sender gave none.
struct FuncData {
  std::optional<double> datax;
  std::optional<double> datay;
  std::optional<double> dataz;
};

// The numbers of a message as a client sent them: a number as it is, anything else absent.
inline FuncData func_data(const Value& datax, const Value& datay, const Value& dataz) {
  auto number = [](const Value& v) { return v.is_number() ? std::optional<double>(v.as_number()) : std::nullopt; };
  return {number(datax), number(datay), number(dataz)};
}

// `gdFuncExtension` entry, keyed by `FuncProp` id.
struct FuncHooks {
  // Server rules call it to send the message of this id to clients.
  std::function<HookResult(Entity& entity, const FuncData& data)> ClientRequest;
  // The server calls it for every message of this id from a client, with the sender; the code
  // is reported to that player.
  std::function<HookResult(Entity& entity, const FuncData& data)> ClientResponse;
};

// `gdEmigratedExtension` entry, keyed by cell event id: the handler of each outcome, by outcome
// index, granting that outcome to the player.
struct EmigratedHooks {
  HookMap<std::function<HookResult(Entity& player)>> outcomes;
};

}  // namespace rpg::server
