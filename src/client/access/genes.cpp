/*
 * Turns a gene id or a tunable's key into a stored value by a fresh table lookup on each call; the
 * icon getter builds on the record getter, which does the logging.
 */
#include "client/access/genes.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"

namespace rpg::client::common_fun {

Value g_get_gene_data(ClientLayer& layer, const Value& gene_id) {
  return Value(accessor_row(layer.env(), layer.host(), "gdGenes", "g_get_gene_data", "geneID", gene_id));
}

Value g_get_gene_icon(ClientLayer& layer, const Value& gene_id) {
  return field_or(g_get_gene_data(layer, gene_id).table_ptr(), "icon", "");
}

Value g_get_global_game_data(ClientLayer& layer, const Value& key) {
  const TableRef game = layer.env().table("gdGame");
  // A nil key skips the lookup and ends in 0, just as a missing table or an unknown key does.
  const Value* v = game && !key.is_nil() ? game->find(key) : nullptr;
  return v ? *v : Value(0);
}

}  // namespace rpg::client::common_fun
