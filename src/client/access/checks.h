// Two stand-alone checks the native client calls by name: whether an account name is well
// formed, and the level of the monster of a name. They follow the accessor family's rules
// (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `g_check_username` (username): 1 when the longest run of allowed bytes (ASCII letters and
// digits, ".", "%", "+", "-", "@") from the first allowed one spans the whole non-empty name,
// else 0 (for a name that is no text too).
Value g_check_username(ClientLayer& layer, const Value& username);

// `g_get_bosslvl_byname` (bossname): `lvl` as stored of the record under the `id` of the
// monster record whose `name` equals the text (the lowest key when several do); 0 (`Success`)
// without a name, and 0 when no monster has it or the record has no level.
Value g_get_bosslvl_byname(ClientLayer& layer, const Value& bossname);

}  // namespace common_fun
}  // namespace rpg::client
