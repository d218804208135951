/*
 * Reads monster rows as typed values and finds a monster's level by its name. MonsterRecord::find
 * fetches the row once and keeps it with the id; the getters then build a short-lived reader over
 * it, so a field's type is checked when it is read and not in find. boss_level_by_name goes around
 * that view: it walks the raw table and hands back the stored level unchecked.
 */
#include "design/monsters/monsters.h"

#include "core/record.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {
constexpr std::string_view kModule = "data/monster_data";
constexpr std::string_view kTable = "gdMonsters";
constexpr std::string_view kWhere = "data/monster_data gdMonsters";
}  // namespace

std::optional<MonsterRecord> MonsterRecord::find(const Env& env, int64_t id) {
  TableRef rec = find_row(env, kModule, kTable, Value(id));
  if (!rec) return std::nullopt;
  return MonsterRecord(std::move(rec), id);
}

// Dereferences rec_ without a test, which holds because find returns before constructing a view
// when there is no row.
RecordReader MonsterRecord::reader() const { return RecordReader(kWhere, Value(id_), *rec_); }

std::string MonsterRecord::name() const { return std::string(reader().text_or("name", "")); }
int64_t MonsterRecord::lvl() const { return reader().integer_or("lvl", 0); }
double MonsterRecord::scale() const { return reader().number_or("scale", 1); }
int64_t MonsterRecord::isplant() const { return reader().integer_or("isplant", 0); }
int64_t MonsterRecord::isBoss() const { return reader().integer_or("isBoss", 0); }
int64_t MonsterRecord::aselectfail() const { return reader().integer_or("aselectfail", 0); }
double MonsterRecord::exp() const { return reader().number("exp"); }

std::optional<std::string> MonsterRecord::reward() const {
  // Asked first because the text read below takes no fallback.
  if (!rec_->has("reward")) return std::nullopt;
  return std::string(reader().text("reward"));
}

SkillEffect MonsterRecord::skill_effect() const {
  RecordReader r = reader();
  // Filled by position, y before x; both are doubles, so a swap would still compile.
  return {r.number_or("skillOffsetY", 0), r.number_or("skillOffsetX", 0),
          std::string(r.text_or("skillEffect", ""))};
}

HitPoint MonsterRecord::hit_point() const {
  RecordReader r = reader();
  return {r.number_or("InjuredOffsetY", 0), r.number_or("InjuredOffsetX", 0)};
}

std::vector<AttrEntry> MonsterRecord::attr() const {
  return read_attr_list(reader().subtable("attr"),
                        table_where(kModule, kTable) + "[" + std::to_string(id_) + "].attr");
}

Value boss_level_by_name(const Env& env, std::string_view name) {
  TableRef monsters = env.table(kTable);
  if (!monsters) return Value();
  Value level;
  monsters->for_each_until([&](const Value&, const Value& rec) {
    // In this callback true continues the walk and false ends it.
    if (!rec.is_table()) return true;
    const Value* n = rec.as_table().find("name");
    if (!n || !n->is_string() || n->as_string() != name) return true;
    // The level of the record under the match's own `id`, the same record unless they differ.
    const Value* id = rec.as_table().find("id");
    // If the match holds id 9, the level comes from row 9, wherever the match itself is stored.
    const Value* owner = id ? monsters->find(*id) : nullptr;
    const Value* lvl = owner && owner->is_table() ? owner->as_table().find("lvl") : nullptr;
    level = lvl ? *lvl : Value(0);
    return false;
  });
  return level;
}

}  // namespace rpg::design
