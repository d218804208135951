/*
 * Checks a text byte by byte for an account name, and looks up the level of the monster a text
 * names. Neither check keeps any state, and both answer 0 for an argument that is not a string.
 */
#include "client/access/checks.h"

#include <string_view>

#include "client/client_layer.h"
#include "design/monsters/monsters.h"

namespace rpg::client::common_fun {

namespace {

bool allowed(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '%' ||
         c == '+' || c == '-' || c == '@';
}

}  // namespace

Value g_check_username(ClientLayer&, const Value& username) {
  if (!username.is_string()) return Value(0);
  const std::string_view name = username.as_string();
  // The run starts at the first allowed byte and must both start at byte 1 and reach the end.
  size_t start = 0;
  while (start < name.size() && !allowed(static_cast<unsigned char>(name[start]))) ++start;
  size_t end = start;
  while (end < name.size() && allowed(static_cast<unsigned char>(name[end]))) ++end;
  // For "ab c" the run ends at 2, short of size 4, which gives 0. The empty name needs its own
  // test, since there start and end both equal size 0.
  return Value(!name.empty() && start == 0 && end == name.size() ? 1 : 0);
}

Value g_get_bosslvl_byname(ClientLayer& layer, const Value& bossname) {
  if (!bossname.is_string()) return Value(0);
  const Value level = design::boss_level_by_name(layer.env(), bossname.as_string());
  return level.is_nil() ? Value(0) : level;
}

}  // namespace rpg::client::common_fun
