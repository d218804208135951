// The client's animation paths: where under "data-a/animation/" the sprite sheet of a body,
// weapon, pet, NPC, monster, summoned beast, skill effect or mount lies, from the design records
// (read through the record accessors, so a miss is logged there and the default art drawn), and
// the reduced client package's art substitutes (`gdMiniPkgResMap` of data/mini_pkg_res_map)
// while `gameconf.mini` is a number other than 0. The two path accessors keep the paths they
// answered in the layer (AccessState) until script/common_fun runs again.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// The step of script/common_fun: the path caches start empty.
void step_common_fun(ClientLayer& layer);

// `g_get_anim_path` (animType, id, animState): the path of an animation of type 1 body, 2
// weapon, 10 pet, 11 NPC, 12 monster, 13 summoned beast or 20 skill effect; "" for any other
// type, logged "g_get_anim_path, unknown animType:" with the type and not kept. Missing
// arguments count as 0. In the reduced package an NPC other than the 23 that keep their look is
// drawn as NPC 154, and an art name the package lacks is mapped.
Value g_get_anim_path(ClientLayer& layer, const Value& type, const Value& id, const Value& state);

// `g_get_horse_anim_path` (animType, id, animState, job): the mount of a body (type 1 only,
// else "" and logged "g_get_horse_anim_path, unknown animType:"): the item's `horseanim`, the
// female set for id -2, else the male set of the career.
Value g_get_horse_anim_path(ClientLayer& layer, const Value& type, const Value& id, const Value& state,
                            const Value& job);

// `g_get_weapon_anim_path` (id, gender): "data-a/animation/weapon/" + the weapon's art + "_0":
// its `anim2` for gender 2 when it has one, else its `anim`, else "w_001". Not kept, not mapped.
Value g_get_weapon_anim_path(ClientLayer& layer, const Value& id, const Value& gender);

// `get_item_anim` (itemID): the item's `anim` as stored, "" when the item or the field is missing.
Value get_item_anim(ClientLayer& layer, const Value& item_id);

// `g_get_npc_default_equip` (npcID): the NPC itself when it keeps its look in the reduced
// package, else 154.
Value g_get_npc_default_equip(ClientLayer& layer, const Value& npc_id);

}  // namespace common_fun
}  // namespace rpg::client
