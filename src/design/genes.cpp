/*
 * Looks up gene records in gdGenes and hands them out raw, as checked defaults or as the bare icon
 * value. A missing table or row gives an empty result, while a row that is not a table throws
 * DataError.
 */
#include "design/genes.h"

#include <string>

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kWhere = "data/gene_data gdGenes";

}  // namespace

const Table* find_gene(const Env& env, double id) {
  const Value genes = env.get("gdGenes");
  if (!genes.is_table()) return nullptr;
  const Value key(id);
  const Value* rec = genes.as_table().find(key);
  if (!rec) return nullptr;
  if (!rec->is_table())
    throw DataError(std::string(kWhere) + ", key " + to_display(key) + ": the record is a " +
                    type_name(rec->type()) + ", not a table");
  return rec->table_ptr();  // gdGenes keeps it alive
}

std::optional<GeneDefaults> gene_defaults(const Env& env, double id) {
  const Table* rec = find_gene(env, id);
  if (!rec) return std::nullopt;
  const Value key(id);
  RecordReader r(kWhere, key, *rec);
  // Presence is tested before type because the second check dereferences the pointer; this relies
  // on fail() not returning.
  const Value* dead = rec->find("dead");
  if (!dead) r.fail("dead", "missing (a boolean is required)");
  if (!dead->is_bool()) r.fail("dead", std::string("expected a boolean, got a ") + type_name(dead->type()));
  // The longer place name makes faults in x, y or z point at the nested table.
  RecordReader data(std::string(kWhere) + " data", key, r.subtable("data"));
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
  // Returned as stored without a type check, so callers must handle whatever kind of value the
  // record holds.
  return rec->raw_get(Value("icon"));
}

}  // namespace rpg::design
