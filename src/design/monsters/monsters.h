// Lookups of the monster design table `gdMonsters` (data/monster_data).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record.h"
#include "design/items/attributes.h"
#include "table/env.h"

namespace rpg::design {

// The effect animation of a monster's skill and its offset from the monster, y before x as the
// client asks for them; 0, 0 and "" when the record has none.
struct SkillEffect {
  double offset_y = 0;
  double offset_x = 0;
  std::string name;
};

// The point where hits are shown on the monster (`InjuredOffsetY`, `InjuredOffsetX`).
struct HitPoint {
  double offset_y = 0;
  double offset_x = 0;
};

// A typed view of one monster record. Fields that the client reads with a default give that
// default when absent; a field of the wrong type raises DataError naming the module, the monster id
// and the field. `exp` and `attr` are required where they are read.
class MonsterRecord {
 public:
  // The record of monster `id`, or nothing when `gdMonsters` has none.
  static std::optional<MonsterRecord> find(const Env& env, int64_t id);

  int64_t id() const noexcept { return id_; }
  const Table& table() const noexcept { return *rec_; }

  std::string name() const;                   // "" when absent
  int64_t lvl() const;                        // 0
  double scale() const;                       // 1
  std::optional<std::string> reward() const;  // the loot table name; nothing when absent
  int64_t isplant() const;                    // 0
  int64_t isBoss() const;                     // 0
  int64_t aselectfail() const;                // 0
  SkillEffect skill_effect() const;
  HitPoint hit_point() const;
  double exp() const;                         // experience of one kill
  std::vector<AttrEntry> attr() const;        // the attribute list, in order

 private:
  MonsterRecord(TableRef rec, int64_t id) : rec_(std::move(rec)), id_(id) {}
  RecordReader reader() const;

  TableRef rec_;
  int64_t id_;
};

// The level of a monster whose `name` is `name` (the record of the lowest key when several share
// it): `lvl` as stored of the record under that record's `id` (0 when that record or its `lvl` is
// absent); nil when no monster has the name.
Value boss_level_by_name(const Env& env, std::string_view name);

}  // namespace rpg::design
