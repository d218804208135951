// The client's skill accessors over `gdSkills` (data/skill_data, one record per skill level),
// under the accessor family's rules (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_skill_data` (skillID): the record, or nil, logged "cb_get_skill_data, unknown
// skillID:" and the id, except for 6020, which the screens ask for without a record on purpose.
Value cb_get_skill_data(ClientLayer& layer, const Value& id);

// Fields through cb_get_skill_data, as stored: `name` ("" when absent), `mana`, `cooldown`
// (milliseconds; 0 when absent).
Value g_get_skill_name(ClientLayer& layer, const Value& id);
Value g_get_skill_need_mana(ClientLayer& layer, const Value& id);
Value g_get_skill_cd(ClientLayer& layer, const Value& id);

// `g_get_skill_sound` (skillID): the skill's `sound` as text (a number such as 0 gives "0");
// longer than one byte "data-a/sound/" + it + ".mp3", else "" (so 0 and a one-letter name mean
// no sound); "" for a missing record or `sound`.
Value g_get_skill_sound(ClientLayer& layer, const Value& id);

// `g_get_sai_ma_chang_first_skill` (): 2031, the first skill on the horse-racing ground.
Value g_get_sai_ma_chang_first_skill(ClientLayer& layer);

}  // namespace common_fun
}  // namespace rpg::client
