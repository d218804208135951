// The client's gene accessors over `gdGenes` (data/gene_data) and its reader of the game's
// tunables `gdGame` (data/global_game_data), under the accessor family's rules
// (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `g_get_gene_data` (geneID): the record, or nil, logged "g_get_gene_data, unknown geneID:" and
// the id.
Value g_get_gene_data(ClientLayer& layer, const Value& gene_id);
// `g_get_gene_icon` (geneID): `icon` through g_get_gene_data, "" when absent.
Value g_get_gene_icon(ClientLayer& layer, const Value& gene_id);

// `g_get_global_game_data` (key): the value of `gdGame` under the key, whatever its kind; 0 for
// a key it lacks (or without the table), never logged.
Value g_get_global_game_data(ClientLayer& layer, const Value& key);

}  // namespace common_fun
}  // namespace rpg::client
