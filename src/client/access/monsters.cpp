/*
 * Answers questions about a monster id from its row in `gdMonsters`. The single-field getters go
 * through monster_field, which pairs the row lookup with the default for that field, while the two
 * offset getters fetch the row themselves and read several fields from it. Nothing is kept here
 * between calls.
 */
#include "client/access/monsters.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::common_fun {

namespace {

TableRef monster(ClientLayer& layer, const Value& mid) {
  // Every getter passes through here, so a miss is logged under `cb_get_monster_data` whichever
  // getter was called.
  return accessor_row(layer.env(), layer.host(), "gdMonsters", "cb_get_monster_data", "mid", mid);
}

template <class Absent>
Value monster_field(ClientLayer& layer, const Value& mid, std::string_view field, const Absent& absent) {
  return field_or(monster(layer, mid), field, absent);
}

}  // namespace

Value cb_get_monster_data(ClientLayer& layer, const Value& mid) { return Value(monster(layer, mid)); }

Value g_get_monster_name(ClientLayer& layer, const Value& mid) { return monster_field(layer, mid, "name", ""); }
Value g_get_monster_level(ClientLayer& layer, const Value& mid) { return monster_field(layer, mid, "lvl", 0); }
Value g_get_monster_scale(ClientLayer& layer, const Value& mid) { return monster_field(layer, mid, "scale", 1); }
Value g_get_monster_reward_id(ClientLayer& layer, const Value& mid) {
  return monster_field(layer, mid, "reward", 0);
}
Value g_get_monster_plant_flag(ClientLayer& layer, const Value& mid) {
  return monster_field(layer, mid, "isplant", 0);
}
Value g_get_monster_boss_flag(ClientLayer& layer, const Value& mid) {
  return monster_field(layer, mid, "isBoss", 0);
}
Value g_get_monster_sel_flag(ClientLayer& layer, const Value& mid) {
  return monster_field(layer, mid, "aselectfail", 0);
}

MonsterSkillEffect g_get_monster_skill_effect(ClientLayer& layer, const Value& mid) {
  // One lookup serves all three fields; a monster_field call for each would look up an unknown id,
  // and log it, three times.
  const TableRef rec = monster(layer, mid);
  return {field_or(rec, "skillOffsetY", 0), field_or(rec, "skillOffsetX", 0), field_or(rec, "skillEffect", "")};
}

MonsterHitPos g_get_monster_be_attack_pos(ClientLayer& layer, const Value& mid) {
  const TableRef rec = monster(layer, mid);
  return {field_or(rec, "InjuredOffsetY", 0), field_or(rec, "InjuredOffsetX", 0)};
}

}  // namespace rpg::client::common_fun
