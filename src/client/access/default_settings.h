// A player's default settings: `gdgameinit_data` (script/init_data) copied into the player's
// settings record of the store, `userData` . `data_depend_pid` [player id].
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// `g_init_default_setting` (player id): takes the store's `data_depend_pid` of "userData" (a new
// table when missing) and the player's record in it (a new table when missing), copies every
// field of `gdgameinit_data` into the record, keeping the record's other fields, puts the record
// under the player id and stores the sub-module back with `set_data`.
//
// The player id is a whole number, or a text that reads as one (so one player never gets two
// records); any other id changes nothing. When the stored sub-module or the player's record is
// not a table, nothing is replaced and an error line names it.
void g_init_default_setting(ClientLayer& layer, const Value& player_id);

}  // namespace rpg::client
