// Skill accessors of the client: names of skill records (gdSkills of data/skill_data).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// `g_get_skill_name` (skill id): the record's name, or "" when the id has no record. The id is
// looked up as it is given; a miss is logged as the skill record accessor logs it
// ("cb_get_skill_data, unknown skillID:" and the id), except for 6020, which is asked for
// without a record on purpose.
Value g_get_skill_name(ClientLayer& layer, const Value& id);

}  // namespace rpg::client
