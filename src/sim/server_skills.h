// The stand-in server's skills: the skill builder (a recorded chain per skill record and tag,
// built by each entry's `onLoad`), the casts of players and monsters, cooldowns by skill family,
// and the fire walls a cast leaves. Reached through `Server::skills()`.
//
// Our rules where the interface leaves a choice:
// - Chains are built for every `gdSkills` record whose entry has `onLoad` once the layer has
//   loaded its modules, and again after every later load (a reload of the skill module); a
//   failing `onLoad` is logged with the skill id and leaves that record without a chain.
// - Targets: the main target; splash = the other living players, monsters, pets and beasts
//   within the record's `range` (range above 0) of the main target, never the caster, his pets,
//   beasts or team. A record with `target` 3 aims at its caster: his team, pets and beasts within
//   `range` are the splash. A monster aims at its last attacker, else the nearest player.
// - A cast runs Main, then splash, then Self: a tag with a chain runs its steps for each of its
//   targets, else the entry's onExecute strikes (Main and splash only); then onExecuteArea once
//   (Main) at the cell (the given cell, else the main target's, else the caster's); then
//   onExecuteSelf. A skill without entry costs its price and does nothing. A code other than
//   `Success` from onExecuteArea (the mining refusal) is reported to the caster.
// - Steps: type 3 checks as physical and defends with the magic defence roll; HideDamage does
//   nothing; DamageLifePercent takes the target's current HP; DamageEnd asks a monster target's
//   `onAttacked` (damage before defence, after it, the caster's holy damage) and then applies the
//   final damage step, with the basic-sword extra only where the chain has DamageZSBase; Collide
//   and Blink raise `EID_Be_Collided` on the target and `EID_Fly` on the caster.
// - A player pays `mana` and starts `cooldown` (negative read as 0) for the skill's family (the
//   `gdPlayerSkill` list that holds it, else the skill alone); a monster pays nothing.
// - Fire walls: an object a cast's onExecuteArea placed and tied to its caster, when the entry has
//   onDamage, burns every other living fighter on its cell at once and each second after, with
//   base 0 and percent 100 unless set (`set_wall_burn`).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/api/hook_tables.h"
#include "server/api/skill_builder.h"
#include "server/api/types.h"
#include "table/table.h"

namespace rpg::sim {

class Server;
class SimEntity;

// One recorded step of a chain.
struct ChainStep {
  enum class Op {
    Check, DamageAttack, DamageStable, DamageZSBase, DamageDefend, HideDamage, DamageLifePercent, DamageEnd,
    GrayName, SpeedSlow, Script, Buff, Collide, Blink, CleanCD
  };
  Op op;
  int32_t type = 0;  // damage type, gene id or skill id
  double a = 0, b = 0;
  friend bool operator==(const ChainStep&, const ChainStep&) = default;
};

class SimSkills {
 public:
  explicit SimSkills(Server& server) : s_(server) {}

  // Rebuilds every chain (the layer has loaded modules).
  void build_chains();
  // The chain of a record for a tag, or null.
  const std::vector<ChainStep>* chain(int32_t record, int32_t tag) const;
  size_t chain_count() const { return chains_.size(); }

  // A player's cast, after the entry checks (not learnt, sceneless, dead); the target or the cell.
  Error cast_player(SimEntity& player, int32_t skill, std::optional<server::EntityId> target,
                    std::optional<server::Cell> cell);
  // A monster's cast (`castSkill`): no price, its own target.
  void cast_monster(SimEntity& monster, int32_t skill);
  // Targets of the cast being carried out, at least 1; 0 outside a cast.
  int64_t target_count() const { return target_count_; }

  // The family a skill counts its cooldown under.
  int32_t family_of(int32_t skill) const;
  // Cooldowns: the clock reading at which the family may be cast again.
  bool cooling(const SimEntity& e, int32_t skill) const;
  void clear_cooldown(const SimEntity& e, int32_t skill);
  // Burn settings of new walls.
  void set_wall_burn(double base, double percent) { wall_base_ = base, wall_percent_ = percent; }

 private:
  struct Target {
    server::EntityId id;
    int32_t tag;
  };
  void carry_out(SimEntity& caster, const Table& record, int32_t skill, SimEntity* main, server::Cell cell);
  // Adds the splash targets around `around` to `out`.
  void splash_of(SimEntity& caster, SimEntity& around, const Table& record, bool self_aimed,
                 std::vector<Target>& out) const;
  void run_chain(const std::vector<ChainStep>& steps, SimEntity& caster, SimEntity& target, const Table& record,
                 int32_t skill, int32_t tag);
  void burn(server::EntityId wall, uint64_t arming);
  void index_families(const TableRef& families) const;
  // The layer's `gdSkills` and `gdPlayerSkill`, looked up again only when the layer's Env has
  // set a global since (its stamp moved) or is another Env.
  void refresh_globals() const;
  const Table* skill_record(int32_t skill) const;
  bool cooling_family(const SimEntity& e, int32_t family) const;
  // `find_skill` of the skill in the layer's tables (after refresh_globals), kept while the hook
  // table's keys, `gdSkills` and the skill's record keep their stamps (found again after any
  // change of them); a few skills are kept.
  server::SkillEntry skill_entry(const server::HookTables& tables, int32_t skill) const;

  Server& s_;
  std::map<std::pair<int32_t, int32_t>, std::vector<ChainStep>> chains_;
  uint64_t chains_built_ = 0;  // how often the chains were built
  std::map<std::pair<server::EntityId, int32_t>, int64_t> ready_at_;
  struct Wall {
    server::EntityId caster;
    int32_t skill;
    std::string script;  // the record's handler name when the wall was cast
    double base, percent;
  };
  std::map<server::EntityId, Wall> walls_;
  double wall_base_ = 0, wall_percent_ = 100;
  int64_t target_count_ = 0;
  // The target lists of the casts being carried out (a hook may cast in turn), kept for the
  // next cast at that depth.
  std::deque<std::vector<Target>> targets_;
  size_t casting_ = 0;
  // family_of's index of `families_` (skill -> family).
  mutable TableRef families_;
  mutable std::unordered_map<int32_t, int32_t> family_index_;
  // What refresh_globals found, and in which Env at which stamp.
  mutable const Env* globals_of_ = nullptr;
  mutable uint64_t globals_stamp_ = 0;
  mutable const Table* skills_ = nullptr;
  mutable bool has_families_ = false;
  struct KeptEntry {
    const server::SkillHookTable* table = nullptr;
    uint64_t keys_stamp = 0;
    const Table* skills = nullptr;
    uint64_t skills_stamp = 0;
    int32_t skill = 0;
    const Table* record = nullptr;  // held by `skills` while its stamp holds
    uint64_t record_stamp = 0;
    server::SkillEntry entry;
  };
  mutable KeptEntry kept_entries_[4];
};

}  // namespace rpg::sim
