// The function-message rules: the module data/func_data_extension and its table of the 23
// message ids. `gdFuncExtension` is kept across a reload; each id with handlers gets its entry
// assigned whole, replacing what stood there.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "defs/ids.h"
#include "server/api/func_hooks.h"

namespace rpg::server {

class ServerLayer;

// Who sends a message of an id to the other side.
enum class FuncSender : uint8_t {
  None,    // nobody
  Rule,    // a server rule, through `ClientRequest`
  Server,  // the game server itself, not a rule
};

// One row of the message table: the id, who sends it to the client, what the client may send
// back, the data each way, and the function that fills in its entry (nothing: no entry here).
struct FuncMessage {
  FuncProp id;
  FuncSender to_client;
  bool from_client;  // the client sends it and `ClientResponse` answers
  std::string_view data;
  void (*handlers)(ServerLayer& layer, FuncHooks& entry);
};

// All 23 ids in id order.
std::span<const FuncMessage> func_messages();

// Item ids the handlers sell, take or grant by number (the gold bowls, the offline pills).
std::vector<int64_t> func_rule_items();

// The step of data/func_data_extension.
void step_func_data_extension(ServerLayer& layer);

}  // namespace rpg::server
