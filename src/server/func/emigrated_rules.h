// The dice-board rules: the module data/emigrated_extension_data and its handlers, one per
// outcome of each cell event of `gdEmigrated` (outcomes that are never drawn have none).
// `gdEmigratedExtension` is kept across a reload; each cell event gets its entry assigned whole.
#pragma once

#include <cstdint>
#include <vector>

namespace rpg::server {

class ServerLayer;

// The step of data/emigrated_extension_data.
void step_emigrated_extension_data(ServerLayer& layer);

// Item ids the handlers grant by number (each needs a `gdItems` record), ascending, each once.
std::vector<int64_t> emigrated_rule_items();
// Gene ids the handlers attach (each needs a `gdGenes` record), ascending.
std::vector<int64_t> emigrated_rule_genes();

}  // namespace rpg::server
