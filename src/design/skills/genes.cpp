/*
 * Finds gene rows of `gdGenes` by id and turns them into a GeneDefaults or a bare icon value. Both
 * readers go through find_gene and give an empty result for an unknown id. The row pointer it
 * returns is borrowed from the table, so use it before the tables are reloaded.
 */
#include "design/skills/genes.h"

#include <string>

#include "core/record.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kWhere = "data/gene_data gdGenes";
constexpr std::string_view kDataWhere = "data/gene_data gdGenes data";

}  // namespace

const Table* find_gene(const Env& env, double id) {
  const Value genes = env.get("gdGenes");  // the table keeps the row alive
  return genes.is_table() ? find_row_in(genes.as_table(), Value(id), kWhere) : nullptr;
}

std::optional<GeneDefaults> gene_defaults(const Env& env, double id) {
  const Table* rec = find_gene(env, id);
  if (!rec) return std::nullopt;
  const Value key(id);
  RecordReader r(kWhere, key, *rec);
  // `dead` is tested by hand so that a missing flag is an error and not a silent false.
  const Value* dead = rec->find("dead");
  if (!dead) r.fail("dead", "missing (a boolean is required)");
  if (!dead->is_bool()) r.fail("dead", std::string("expected a boolean, got a ") + type_name(dead->type()));
  RecordReader data(kDataWhere, key, r.subtable("data"));
  GeneDefaults g;
  g.id = r.integer("id");
  g.groupid = r.integer("groupid");
  g.gene_class = r.integer("class");
  g.duration = r.integer("duration");
  g.dead = dead->as_bool();
  g.x = data.number("x");
  g.y = data.number("y");
  g.z = data.number("z");
  return g;
}

Value gene_icon(const Env& env, double id) {
  const Table* rec = find_gene(env, id);
  if (!rec) return Value();
  // Handed on as stored, with no type check.
  return rec->raw_get(Value("icon"));
}

}  // namespace rpg::design
