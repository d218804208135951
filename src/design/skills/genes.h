// Lookups over the gene records gdGenes (data/gene_data).
#pragma once

#include <cstdint>
#include <optional>

#include "table/env.h"

namespace rpg::design {

// The record of a gene, or null when gdGenes has none (or is not loaded).
const Table* find_gene(const Env& env, double id);

// What the game server takes from a record when a rule adds the gene by id (`addGene`), and
// what rules that pass their own parameters (`addGeneEx`) copy from it.
struct GeneDefaults {
  int64_t id = 0;
  int64_t groupid = 0;
  int64_t gene_class = 0;  // the record's `class`
  int64_t duration = 0;    // seconds
  bool dead = false;
  double x = 0, y = 0, z = 0;
};
// Nothing when the gene has no record; DataError naming the gene and the field when a field is
// missing or of the wrong type.
std::optional<GeneDefaults> gene_defaults(const Env& env, double id);

// The icon the client shows: the record's `icon` (a file name, or 0 for none); nil without a record.
Value gene_icon(const Env& env, double id);

}  // namespace rpg::design
