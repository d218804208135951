// NPC talk on the client alone (script/npc_fun): the NPCs whose talk opens a native panel, and
// the six statues of the first-ranked players, which ask the game server for the data of the
// player they stand for. `npcFunctions` is a constant table keyed by NPC id.
#pragma once

#include <string>

#include "defs/ids.h"
#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace npc_fun {

// The world data mirror: store module "activity", the numbers of record k in sub-module
// "world_int_prop_" + k (one id per slot: 0 X, 1 Y, 2 Z, 3 the gender of a first-ranked record),
// its text in "world_string_prop_" + k, id 0, each under key "world_prop". Nil where the host
// has written nothing.
std::string world_int_sub(WorldProp key);
std::string world_string_sub(WorldProp key);
Value world_number(ClientLayer& layer, WorldProp key, int slot);
Value world_text(ClientLayer& layer, WorldProp key);

// `npc_talk_handler` (npcID, data): runs the NPC's entry of `npcFunctions`, nothing for an id
// without one (an absent id counts as 0; the id is matched as passed). Panel NPCs raise "ui_open"
// from "npc_talk_handler" to "GameUI" with the panel alone in `value_1`; a statue of career c
// and gender g sends "MsgGetOtherPlayerDataRequest" with the global id of the career's
// first-ranked record when its slot 0 is above 0 and its slot 3 equals g, else of the
// other-gender record under the same test, else shows the statue's note of kind 0. `data` is
// used by no entry.
void npc_talk_handler(ClientLayer& layer, const Value& npc_id, const Value& data);

}  // namespace npc_fun
}  // namespace rpg::client
