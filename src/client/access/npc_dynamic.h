// NPC dynamic texts and requests (script/npc_fun): `getdynamictabel`, a constant table keyed by
// NPC or page id, says where the live values of a page's placeholders come from, which data the
// host must first fetch from the game server, and whether the talk panel stays open after a
// menu choice. The values are read from the store at the moment of the call: the world data
// mirror, the player's event data ("ex_data_list"), the dungeon entry counts ("instance_list"),
// the flat keys of module "activity" and the hero's level and properties (module "hero").
// A store value computed with or compared by size counts a numeric text as its number and
// anything else as 0; a value only shown is shown as stored, its default when absent.
#pragma once

#include <string_view>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace npc_fun {

// `get_npc_requestwiddata` (npcID): when the id's entry has `requestData`, logs the id as an
// info line and raises the entry's requests ("npc_requestdata" from "getdynamictabel" to
// "server", `value_1` the world data key, `value_2` 0 for its numbers or 1 for its text;
// "npc_requestinstancedata" with no values). Nothing otherwise.
void get_npc_requestwiddata(ClientLayer& layer, const Value& npc_id);

// `get_npc_talkcontent_sub` (npcID, text): the talk line with its placeholders filled from the
// id's `replaceContent` (fill_page_placeholders); the text unchanged without one.
Value get_npc_talkcontent_sub(ClientLayer& layer, const Value& npc_id, const Value& text);

// `get_npc_talkfuncname_sub` (pageID, caption): the caption or title filled from the id's
// `replaceTitleName`; unchanged without one. Page 1294 while the client configuration is loaded
// with a `gameVersion` below 9: "" for the caption "0", any other caption unchanged, unfilled.
Value get_npc_talkfuncname_sub(ClientLayer& layer, const Value& page_id, const Value& caption);

// `get_npc_talkcontent` (npcID): `text` of the page (gdNPC, the list of lines as stored, never
// written into), "" when the id has no page; an absent id counts as 0. When the id has
// `replaceContent`, the number of its values is logged as an info line.
Value get_npc_talkcontent(ClientLayer& layer, const Value& npc_id);

// `get_npc_panelcolse` (npcID, choice): logs the id and the choice as an info line; the id's
// `isclose` (choice) when it has one, otherwise true.
bool get_npc_panelcolse(ClientLayer& layer, const Value& npc_id, const Value& choice);

// `itemdurablemoney` (itemID, durability): the repair money of that much durability of the item
// (getItemRepairMoney of gdGame); 0 when the item or its level's repair row is missing, or an
// argument is not a number.
double itemdurablemoney(ClientLayer& layer, const Value& item_id, const Value& durability);

// The values of the id's `replaceContent` / `replaceTitleName`, in placeholder order; empty
// when the id has none.
std::vector<Value> replace_content(ClientLayer& layer, const Value& npc_id);
std::vector<Value> replace_title_name(ClientLayer& layer, const Value& page_id);

// The events whose entry count a dungeon page shows (EID members), in page order; each needs a
// `gdEventData` record with its daily entries in `datax`.
std::vector<std::string_view> counted_dungeon_events();

}  // namespace npc_fun
}  // namespace rpg::client
