// Random character names over `gdNames` (script/name_data) and random gameplay hints over
// `gdRandomTips` (data/random_tips), drawn from the host's random source.
#pragma once

#include <string>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// `cb_get_random_name` (gender): one real draw discarded, then a surname drawn from `nameA`
// ("李" when it is empty) and a given name from `nameB` for gender 1, else from `nameC` ("明" when
// that list is empty); each list draw is a whole draw 1..length (lists run to the first gap).
std::string cb_get_random_name(const Env& env, Host& host, const Value& gender);

// `g_get_random_tips` (): one real draw discarded, then an entry of `gdRandomTips` drawn
// 1..length; "" for an empty list.
std::string g_get_random_tips(const Env& env, Host& host);

}  // namespace rpg::client
