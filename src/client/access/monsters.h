// The client's monster accessors over `gdMonsters` (data/monster_data), under the accessor
// family's rules (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_monster_data` (mid): the record, or nil, logged "cb_get_monster_data, unknown mid:"
// and the id.
Value cb_get_monster_data(ClientLayer& layer, const Value& mid);

// Fields through cb_get_monster_data, as stored; the default when absent: "" for the name, 1
// for the scale, the number 0 for the rest (`reward` too, a loot table's name when present).
Value g_get_monster_name(ClientLayer& layer, const Value& mid);
Value g_get_monster_level(ClientLayer& layer, const Value& mid);
Value g_get_monster_scale(ClientLayer& layer, const Value& mid);
Value g_get_monster_reward_id(ClientLayer& layer, const Value& mid);
Value g_get_monster_plant_flag(ClientLayer& layer, const Value& mid);
Value g_get_monster_boss_flag(ClientLayer& layer, const Value& mid);
Value g_get_monster_sel_flag(ClientLayer& layer, const Value& mid);

// `skillOffsetY`, `skillOffsetX` (Y before X), `skillEffect`: 0, 0, "" when absent.
struct MonsterSkillEffect {
  Value y, x, effect;
};
MonsterSkillEffect g_get_monster_skill_effect(ClientLayer& layer, const Value& mid);

// `InjuredOffsetY`, `InjuredOffsetX`: 0, 0 when absent.
struct MonsterHitPos {
  Value y, x;
};
MonsterHitPos g_get_monster_be_attack_pos(ClientLayer& layer, const Value& mid);

}  // namespace common_fun
}  // namespace rpg::client
