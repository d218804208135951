/*
 * Turns skill casts into hits, buffs, events and burning walls. `build_chains` runs the `onLoad`
 * hook of each skill and records its steps per target tag; a cast from a player or monster then
 * picks its targets, and `carry_out` runs the recorded chain for each of them, or `onExecute`
 * where no chain exists. Area and self hooks follow the targets. Hooks can remove entities, start
 * further casts or reload the layer, so entities are found again by id between steps and chain
 * pointers are checked against a build counter. Cooldowns are shared by skill family and kept in
 * server milliseconds.
 */
#include "sim/server_skills.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "core/whole.h"
#include "server/combat/formulas.h"
#include "sim/server_core.h"
#include "table/kept.h"

namespace rpg::sim {

namespace {

using Op = ChainStep::Op;
// Tags that say what role a target has in a cast. `carry_out` relies on them being adjacent: it
// walks the chains from kSelf up to kMain and uses kMain - tag as an index, giving 0, 1 and 2.
constexpr int32_t kMain = -1, kSplash = -2, kSelf = -3;
// A player holding a gene of this class can't cast; `cast_player` answers Combat_PlayerIsDaze.
constexpr int32_t kBoundClass = 14;

// Records the steps of one record, per tag, in registration order.
class RecordingBuilder final : public server::SkillBuilder {
 public:
  std::map<int32_t, std::vector<ChainStep>> tags;
  void setSkillExeCheck(int32_t tag, int32_t t) override { add(tag, {Op::Check, t}); }
  void setSkillExeDamageAttack(int32_t tag, int32_t t, double k) override { add(tag, {Op::DamageAttack, t, k}); }
  // The step's fields are filled by position, so a step without a type passes 0 to put its numbers
  // in `a` and `b`.
  void setSkillExeDamageStable(int32_t tag, double lo, double hi) override { add(tag, {Op::DamageStable, 0, lo, hi}); }
  void setSkillExeDamageZSBase(int32_t tag) override { add(tag, {Op::DamageZSBase}); }
  void setSkillExeDamageDefend(int32_t tag, int32_t t) override { add(tag, {Op::DamageDefend, t}); }
  void setSkillExeHideDamage(int32_t tag) override { add(tag, {Op::HideDamage}); }
  void setSkillExeDamageLifePercent(int32_t tag, double f) override { add(tag, {Op::DamageLifePercent, 0, f}); }
  void setSkillExeDamageEnd(int32_t tag) override { add(tag, {Op::DamageEnd}); }
  void setSkillExeGrayName(int32_t tag) override { add(tag, {Op::GrayName}); }
  void setSkillExeSpeedSlow(int32_t tag) override { add(tag, {Op::SpeedSlow}); }
  void setSkillExeScript(int32_t tag) override { add(tag, {Op::Script}); }
  void setSkillExeBuff(int32_t tag, int32_t gene) override { add(tag, {Op::Buff, gene}); }
  void setSkillExeCollide(int32_t tag, double d) override { add(tag, {Op::Collide, 0, d}); }
  void setSkillExeBlink(int32_t tag, double d) override { add(tag, {Op::Blink, 0, d}); }
  void setSkillExeCleanCD(int32_t tag, int32_t skill) override { add(tag, {Op::CleanCD, skill}); }

 private:
  void add(int32_t tag, ChainStep s) { tags[tag].push_back(s); }
};

// Who can be hit by splash and by walls: living players, monsters, pets and dogs that haven't been
// removed.
bool fighter(const SimEntity& e) {
  return (e.kind() == EntityKind::Player || e.kind() == EntityKind::Monster || e.kind() == EntityKind::Pet ||
          e.kind() == EntityKind::Dog) &&
         e.isAlive() && !e.removed();
}

// Distance in whole cells, where a diagonal step counts as one. From (3.9, 5.2) to (5.1, 4.0) the
// floored cells are (3, 5) and (5, 4), so the answer is max(2, 1) = 2.
double cells_apart(server::Cell a, server::Cell b) {
  return std::max(std::fabs(std::floor(a.x) - std::floor(b.x)), std::fabs(std::floor(a.y) - std::floor(b.y)));
}

// A field that is missing or negative reads as 0, so a bad cost can't give mana back.
double non_negative(const Table& rec, const char* name) {
  return std::max(0.0, server::field(rec, name).value_or(0));
}

// The numbers a cast reads off its skill record, read once and kept with the record's stamp (read
// again when the record changed); a few records are kept.
struct CastNumbers {
  // `range` is the one number not clamped at 0; `splash_of` takes 0 or less as no splash.
  double mana = 0, distance = 0, cooldown = 0, range = 0;
  bool self_aimed = false;
};
// The reference points into a small per-thread store that other records also use, so callers copy
// the numbers or read one field at once instead of holding on to it.
const CastNumbers& cast_numbers(const Table& rec) {
  thread_local KeptByTable<CastNumbers> kept;
  return kept.get(rec, [](const Table& r) {
    return CastNumbers{non_negative(r, "mana"), non_negative(r, "distance"), non_negative(r, "cooldown"),
                       server::field(r, "range").value_or(0), server::field(r, "target").value_or(0) == 3};
  });
}

}  // namespace

// Rebuilds all chains from the current `gdSkills`. Without that table the chains stay empty.
void SimSkills::build_chains() {
  // Counted up before the clear, because a cast in progress may hold pointers into `chains_`;
  // `carry_out` compares this number to know that they are stale.
  ++chains_built_;
  chains_.clear();
  families_ = TableRef();  // a load may have changed the families in place
  const Table* skills = s_.core().design_table("gdSkills");
  if (!skills) return;
  std::vector<int32_t> ids;
  skills->for_each([&](const Value& key, const Value& v) {
    if (key.is_number() && v.is_table()) ids.push_back(static_cast<int32_t>(key.as_number()));
  });
  // Sorted so that the `onLoad` hooks run in ascending id order, whatever order the table yields
  // its keys in.
  std::sort(ids.begin(), ids.end());
  for (int32_t id : ids) {
    s_.runner().hook([&](const server::HookTables& t) {
      const server::SkillEntry e = server::find_skill(t.gdSkillExtension, skills, id);
      // A skill without `onLoad` gets no chain and is carried out by its `onExecute` hook.
      if (!e || !e.hooks->onLoad) return;
      RecordingBuilder b;
      const Error code = server::call(e, &server::SkillHooks::onLoad, b, *e.record);
      // On a failure the steps recorded so far are dropped with the local builder, so a skill
      // never ends up with half a chain.
      if (code != Error::Success) {
        s_.log_error("onLoad of skill " + std::to_string(id) + " answered " +
                     std::to_string(static_cast<int32_t>(code)) + "; no chain");
        return;
      }
      for (auto& [tag, steps] : b.tags) chains_[{id, tag}] = std::move(steps);
    });
  }
}

// The pointer goes into `chains_` and holds until the next `build_chains`; null means that the
// record has no steps for this tag.
const std::vector<ChainStep>* SimSkills::chain(int32_t record, int32_t tag) const {
  auto it = chains_.find({record, tag});
  return it == chains_.end() ? nullptr : &it->second;
}

// Refreshes the cached tables when the layer or its stamp has changed, and is otherwise just a
// comparison. Call it before reading `skills_`, `has_families_` or `family_index_`.
void SimSkills::refresh_globals() const {
  const Env* env = s_.core().layer_env();
  if (env && env == globals_of_ && env->stamp() == globals_stamp_) return;
  globals_of_ = env;
  globals_stamp_ = env ? env->stamp() : 0;
  const TableRef skills = env ? env->table("gdSkills") : TableRef();
  skills_ = skills ? skills.get() : nullptr;
  const TableRef families = env ? env->table("gdPlayerSkill") : TableRef();
  has_families_ = static_cast<bool>(families);
  // The index is costly to build, so a layer that changed elsewhere but still holds the same
  // family table keeps it.
  if (families && families != families_) index_families(families);
}

// The record of `skill` in the layer's `gdSkills` (see SimCore::record).
const Table* SimSkills::skill_record(int32_t skill) const {
  refresh_globals();
  // A missing skill and an entry that isn't a table both answer null.
  const Value* v = skills_ ? skills_->find(static_cast<int64_t>(skill)) : nullptr;
  return v && v->is_table() ? v->table_ptr() : nullptr;
}

// Finds a skill's hooks and record through a small cache. It reads `skills_` as it stands, so the
// caller refreshes the globals first, as `carry_out` does.
server::SkillEntry SimSkills::skill_entry(const server::HookTables& tables, int32_t skill) const {
  const server::SkillHookTable& table = tables.gdSkillExtension;
  // Without a skill table there is no stamp to check a kept entry against, so the cache is
  // bypassed.
  if (!skills_) return server::find_skill(table, skills_, skill);
  // One slot per remainder: skills that share a slot replace each other. The unsigned cast keeps
  // the index in range for a negative id.
  KeptEntry& k = kept_entries_[static_cast<uint32_t>(skill) % std::size(kept_entries_)];
  // the record is read only once `gdSkills` is seen unchanged (it still holds the record)
  if (k.table == &table && k.keys_stamp == table.keys_stamp() && k.skills == skills_ &&
      k.skills_stamp == skills_->stamp() && k.skill == skill && (!k.record || k.record->stamp() == k.record_stamp))
    return k.entry;
  const Table* record = skill_record(skill);
  server::SkillEntry found = server::find_skill(table, skills_, skill);
  // Stores the stamps along with the result, so a change to the hook keys, the skill table or the
  // record makes the next lookup miss.
  k = {&table, table.keys_stamp(), skills_, skills_->stamp(), skill, record, record ? record->stamp() : 0, found};
  return found;
}

// Skills of one family share a cooldown. If family 100 lists 100, 101 and 102, then 101 answers
// 100; a skill that no family lists is its own family.
int32_t SimSkills::family_of(int32_t skill) const {
  refresh_globals();
  if (!has_families_) return skill;
  auto it = family_index_.find(skill);
  return it == family_index_.end() ? skill : it->second;
}

// Every skill a family lists, with the first family (in key order) that lists it. The index is
// kept while the layer holds the same `gdPlayerSkill`; a load that replaces it builds it anew.
void SimSkills::index_families(const TableRef& families) const {
  families_ = families;
  family_index_.clear();
  families->for_each([&](const Value&, const Value& career) {
    if (!career.is_table()) return;
    // Each career maps a family's number to the list of its member skills; other shapes are
    // skipped.
    career.as_table().for_each([&](const Value& first, const Value& levels) {
      if (!levels.is_table() || !first.is_number()) return;
      const Table& l = levels.as_table();
      const int32_t family = static_cast<int32_t>(first.as_number());
      for (int64_t i = 1; i <= l.length(); ++i) {
        // `emplace` leaves an existing entry alone, which is what makes the first family win for a
        // skill listed twice.
        if (const std::optional<int32_t> member = to_whole<int32_t>(l.get(i).number_or(-1)))
          family_index_.emplace(*member, family);
      }
    });
  });
}

bool SimSkills::cooling(const SimEntity& e, int32_t skill) const { return cooling_family(e, family_of(skill)); }

// Takes the family directly so that `cast_player`, which needs it again to set the cooldown, looks
// it up once.
bool SimSkills::cooling_family(const SimEntity& e, int32_t family) const {
  auto it = ready_at_.find({e.getID(), family});
  // The skill is ready at the stored moment itself: a cooldown of 1000 set at 5000 still blocks at
  // 5999 and lets a cast through at 6000. No entry means ready.
  return it != ready_at_.end() && it->second > s_.now_ms();
}

// The entry stays, ready at once: a cast clearing and setting it again costs no node.
void SimSkills::clear_cooldown(const SimEntity& e, int32_t skill) {
  // Works on the family, so clearing one skill also frees the others that share its cooldown.
  auto it = ready_at_.find({e.getID(), family_of(skill)});
  if (it != ready_at_.end()) it->second = std::numeric_limits<int64_t>::min();
}

// Checks a player's cast, pays for it and carries it out. The checks run in a fixed order and the
// first that fails is reported; mana and cooldown are touched only after all have passed, so a
// refused cast costs nothing.
Error SimSkills::cast_player(SimEntity& player, int32_t skill, std::optional<server::EntityId> target,
                             std::optional<server::Cell> cell) {
  constexpr std::string_view kOp = "client_use_skill";
  const Table* record = skill_record(skill);
  if (!record) return s_.core().report(&player, kOp, Error::Combat_InvalidSkill);
  for (const auto& [id, g] : player.genes())
    if (g.gene_class == kBoundClass) return s_.core().report(&player, kOp, Error::Combat_PlayerIsDaze);
  SimScene* scene = s_.scene(player.scene_id());
  // The map's `isskillallow` hook is asked only where the scene sets this limit; Success is the
  // value passed in for a map that gives no answer.
  if (scene->getProps(value_of(SceneProp::prop_scene_skill_limit)) != 0) {
    const Error c = s_.runner().run_hook_value(Error::Success, &server::HookTables::gdMapExtension,
                                               scene->getStaticID(), &server::MapHooks::isskillallow, skill);
    if (c != Error::Success) return s_.core().report(&player, "isskillallow", c);
  }
  // from here to the cast no hook runs: the record's numbers are read once
  const CastNumbers numbers = cast_numbers(*record);
  const double mana = numbers.mana;
  // Having exactly the cost is enough: 30 mana pays for a skill that costs 30.
  if (player.combat()->getMP() < mana) return s_.core().report(&player, kOp, Error::Combat_OutOfMana);
  const int32_t family = family_of(skill);
  if (cooling_family(player, family)) return s_.core().report(&player, kOp, Error::Combat_InCoolDown);

  const bool self_aimed = numbers.self_aimed;
  SimEntity* main = nullptr;
  server::Cell at = player.getPosition();
  // A self-aimed skill ignores the target given and skips the range check.
  if (self_aimed) {
    main = &player;
  } else if (target) {
    main = s_.core().entity(*target);
    // The target must be alive, in the caster's scene and someone other than the caster.
    if (!main || !main->isAlive() || main->scene_id() != player.scene_id() || main == &player)
      return s_.core().report(&player, kOp, Error::InvalidEntity);
    at = main->getPosition();
  } else if (cell) {
    // Aiming at a cell leaves `main` null, so no main or splash targets are hit; the Self chain
    // and the area and self hooks still run.
    at = *cell;
  } else {
    return s_.core().report(&player, kOp, Error::InvalidEntity);
  }
  // The limit is inclusive: with a distance of 5, a target 5 cells away is in range and one 6
  // cells away is not.
  if (!self_aimed && cells_apart(player.getPosition(), at) > numbers.distance)
    return s_.core().report(&player, kOp, Error::Combat_NotInRange);

  s_.journal().add_number(JournalEntry::Kind::Service, "castSkill", player.getID(), skill);
  if (mana > 0) player.combat()->updateMP(-mana);
  const double cooldown = numbers.cooldown;
  // Set before `carry_out`, so that a CleanCD step in this very cast can clear it; set afterwards,
  // it would undo the clearing.
  if (cooldown > 0) ready_at_[{player.getID(), family}] = s_.now_ms() + static_cast<int64_t>(cooldown);
  // A cell sent by the client wins over the target's position as the centre for the area hook.
  carry_out(player, *record, skill, main, cell.value_or(at));
  return Error::Success;
}

// A monster's cast has no mana, cooldown or range check. It is journaled first, so the entry is
// there even when the skill is unknown or the monster is dead.
void SimSkills::cast_monster(SimEntity& monster, int32_t skill) {
  s_.journal().add_number(JournalEntry::Kind::Service, "castSkill", monster.getID(), skill);
  const Table* record = skill_record(skill);
  if (!record || !monster.isAlive() || !s_.scene(monster.scene_id())) return;
  SimEntity* main = nullptr;
  // Prefers whoever last hit the monster, provided that one is still alive and in the same scene.
  if (SimEntity* last = s_.core().entity(monster.last_attacker());
      last && last->isAlive() && last->scene_id() == monster.scene_id())
    main = last;
  if (!main) {
    double best = 0;
    // Otherwise takes the nearest living player. The comparison is strict, so of two players
    // equally far away the one who arrived first is chosen.
    for (SimEntity* e : s_.scene(monster.scene_id())->live_members())
      if (e->isP() && e->isAlive() && (!main || cells_apart(e->getPosition(), monster.getPosition()) < best)) {
        main = e;
        best = cells_apart(e->getPosition(), monster.getPosition());
      }
  }
  // Overrides the choice above: a self-aimed skill centres on the monster.
  if (cast_numbers(*record).self_aimed) main = &monster;
  // With no one to aim at, the cast still goes ahead around the monster's own cell, without main
  // or splash targets.
  carry_out(monster, *record, skill, main, main ? main->getPosition() : monster.getPosition());
}

// Adds the entities around `around` that the skill also hits. `around` itself is left out because
// the caller has already listed it as the main target.
void SimSkills::splash_of(SimEntity& caster, SimEntity& around, const Table& record, bool self_aimed,
                          std::vector<Target>& out) const {
  const double range = cast_numbers(record).range;
  SimScene* scene = s_.scene(around.scene_id());
  if (range <= 0 || !scene) return;
  // The scene is walked in place, so this callback may only test and collect; hits are dealt later
  // by `carry_out`.
  scene->for_each_live([&](SimEntity& e) {
    if (&e == &caster || &e == &around || !fighter(e) || !e.combat()) return;
    if (cells_apart(e.getPosition(), around.getPosition()) > range) return;
    const bool own = e.owner_id() == caster.getID() && (e.isPet() || e.isDog());
    // Team 0 means no team, so two entities without a team don't count as allies.
    const bool team = caster.team() != 0 && e.team() == caster.team();
    // Self-aimed skills spread to the caster's own pets, dogs and team; other skills spread to
    // those who are neither. An ally thus gives true == true for a self-aimed skill and false ==
    // true for an attack.
    if (self_aimed == (own || team)) out.push_back({e.getID(), kSplash});
  });
}

// Runs one cast on its targets: main and splash first, then the Self chain, the area hook and the
// self hook. It does nothing when the skill has no entry.
void SimSkills::carry_out(SimEntity& caster, const Table& record, int32_t skill, SimEntity* main, server::Cell cell) {
  SimHookRunner::Scope scope(s_.runner());
  const server::HookTables* tables = s_.runner().tables();
  refresh_globals();
  const server::SkillEntry entry = tables ? skill_entry(*tables, skill) : server::SkillEntry{};
  if (!entry) return;
  const bool self_aimed = cast_numbers(record).self_aimed;
  // Each nesting depth has its own target list, kept for reuse. A cast started by a hook works at
  // the next index and can't overwrite the list that this loop is walking.
  if (casting_ == targets_.size()) targets_.emplace_back();
  std::vector<Target>& targets = targets_[casting_];
  targets.clear();
  if (main) {
    targets.push_back({main->getID(), kMain});
    splash_of(caster, *main, record, self_aimed, targets);
  }
  // Counts the running casts. The destructor brings the count back however the function is left,
  // including by an exception from a hook.
  struct Depth {
    size_t& n;
    explicit Depth(size_t& d) : n(++d) {}
    ~Depth() { --n; }
  } depth(casting_);
  const int64_t before = target_count_;
  // At least 1 even without targets: a main target and two splash targets give 3, a cast at a cell
  // gives 1. The old value is put back at the end for the cast around this one.
  target_count_ = std::max<int64_t>(1, static_cast<int64_t>(targets.size()));
  // From here on the caster is found by id, as a hook may kill or remove it.
  const server::EntityId caster_id = caster.getID();
  // the skill's chains for the three tags, found in one walk; found again by tag should a hook
  // have loaded the layer meanwhile (the chains are then built anew)
  const std::vector<ChainStep>* chains[3] = {nullptr, nullptr, nullptr};  // Main, splash, Self
  // Keys sort by skill, then tag, so the walk starts at kSelf and ends with the first key of
  // another skill.
  for (auto it = chains_.lower_bound({skill, kSelf}); it != chains_.end() && it->first.first == skill; ++it)
    if (it->first.second >= kSelf && it->first.second <= kMain) chains[kMain - it->first.second] = &it->second;
  const uint64_t built = chains_built_;
  const auto chain_of = [&](int32_t tag) { return built == chains_built_ ? chains[kMain - tag] : chain(skill, tag); };
  const auto still = [&](server::EntityId id) -> SimEntity* {
    SimEntity* e = s_.core().entity(id);
    return e && e->isAlive() ? e : nullptr;
  };
  for (const Target& t : targets) {
    SimEntity* c = still(caster_id);
    SimEntity* e = still(t.id);
    // A caster who dies midway stops the remaining hits, and a target already dead is passed over.
    if (!c || !e) continue;
    // A chain takes the place of `onExecute` for its tag; a chain that still wants the hook has a
    // Script step.
    if (const auto* steps = chain_of(t.tag)) run_chain(*steps, *c, *e, record, skill, t.tag);
    else if (entry.hooks->onExecute)
      s_.runner().hook([&](const server::HookTables&) { server::call(entry, &server::SkillHooks::onExecute, *c, *e, record, t.tag); });
  }
  // Runs once per cast with the caster on both sides, also when there was no target.
  if (const auto* steps = chain_of(kSelf))
    if (SimEntity* c = still(caster_id)) run_chain(*steps, *c, *c, record, skill, kSelf);
  if (entry.hooks->onExecuteArea)
    if (SimEntity* c = still(caster_id))
      if (SimScene* scene = s_.scene(c->scene_id())) {
        // The next entity id before the hook runs: whatever the hook creates has this id or a
        // higher one, which tells new walls from those of earlier casts.
        const server::EntityId first_new = s_.core().peek_entity_id();
        s_.runner().hook([&](const server::HookTables&) {
          const Error code =
              server::call(entry, &server::SkillHooks::onExecuteArea, *c, *scene, static_cast<int64_t>(std::floor(cell.x)),
                           static_cast<int64_t>(std::floor(cell.y)), record, kMain);
          s_.core().report(s_.core().entity(caster_id), "onExecuteArea", code);
        });
        // Among the entities tied to the caster, the new ones become burning walls if the skill
        // has an `onDamage` hook. Each keeps the skill, the handler name and the current damage
        // numbers, and burns once right away.
        if (entry.hooks->onDamage)
          for (server::EntityId id : c->clean_with_me())
            if (id >= first_new && !walls_.count(id)) {
              walls_[id] = {caster_id, skill, std::string(record.raw_get(Value("script")).string_or("")),
                            wall_base_, wall_percent_};
              burn(id, 0);
            }
      }
  if (entry.hooks->onExecuteSelf)
    if (SimEntity* c = still(caster_id))
      s_.runner().hook([&](const server::HookTables&) { server::call(entry, &server::SkillHooks::onExecuteSelf, *c, record); });
  target_count_ = before;
}

// Runs the steps in order, carrying `damage` from one to the next. For example an attack of 120
// plus a stable 10 gives 130; a defence of 50 makes it 80, while `before_defence` stays 130.
void SimSkills::run_chain(const std::vector<ChainStep>& steps, SimEntity& caster, SimEntity& target,
                          const Table& record, int32_t skill, int32_t tag) {
  server::ServerHost& host = s_;
  const Env* env = s_.core().layer_env();
  const server::LuckRows& luck = s_.lucky_percent();
  const server::EntityId caster_id = caster.getID(), target_id = target.getID();
  double damage = 0, before_defence = 0;
  bool sword = false;
  for (const ChainStep& st : steps) {
    // Looked up anew for each step, since the one before may have run hooks that removed either
    // side; the chain then ends.
    SimEntity* c = s_.core().entity(caster_id);
    SimEntity* t = s_.core().entity(target_id);
    if (!c || !t) return;
    server::CombatSys* acs = c->getCombatSys();
    server::CombatSys* tcs = t->getCombatSys();
    // the steps that run the layer's formulas
    const SimHookRunner::InLayer in(s_.runner(), st.op == Op::Check || st.op == Op::DamageAttack ||
                                                     st.op == Op::DamageStable || st.op == Op::DamageDefend ||
                                                     st.op == Op::GrayName);
    switch (st.op) {
      case Op::Check:
        if (!acs || !tcs) return;
        // A miss ends the whole chain, so buffs and pushes registered after the check don't happen
        // either.
        if (server::checkMiss(host, *acs, *tcs, record, st.type == 2)) return;
        break;
      case Op::DamageAttack:
        if (!acs) return;
        // Type 2 uses `getAttackM`, type 3 `getAttackT` and any other type `getAttackP`. The
        // result replaces earlier damage, whereas DamageStable adds to it.
        damage = st.type == 2   ? server::getAttackM(host, *acs, st.a, luck)
                 : st.type == 3 ? server::getAttackT(host, *acs, st.a, luck)
                                : server::getAttackP(host, *acs, st.a, luck);
        before_defence = damage;
        break;
      case Op::DamageStable:
        // The bounds are cut to whole numbers towards zero before the draw, so 2.9 counts as 2.
        damage += static_cast<double>(server::draw_between(host, static_cast<int64_t>(std::trunc(st.a)),
                                                           static_cast<int64_t>(std::trunc(st.b))));
        before_defence = damage;
        break;
      case Op::DamageZSBase: sword = true; break;
      case Op::DamageDefend:
        // No lower limit is applied here, so the running damage can go below zero when the defence
        // is higher.
        if (tcs) damage -= st.type == 1 ? server::getDefendP(host, *tcs) : server::getDefendM(host, *tcs);
        break;
      case Op::HideDamage: break;
      case Op::DamageLifePercent:
        // A share of the target's current HP that replaces the damage so far: 500 HP at 0.2 gives
        // 100.
        damage = tcs ? tcs->getHP() * st.a : 0;
        before_defence = damage;
        break;
      case Op::DamageEnd: {
        if (t->isM() && acs) {
          // A monster's `onAttacked` hook sees the damage before and after defence and may answer
          // a new amount; no answer keeps the old one.
          const std::optional<double> answer = s_.runner().run_hook_value(
              std::optional<double>(), &server::HookTables::gdMonsterExtension, t->getStaticID(),
              &server::MonsterHooks::onAttacked, before_defence, damage,
              acs->getProps(host.constants().Combat.prop_Holy_Damage));
          if (answer) damage = *answer;
        }
        // Damage is dealt here and not in the steps before it, so a chain without DamageEnd only
        // adds up numbers.
        s_.runner().hook([&](const server::HookTables&) {
          if (env) server::damagelastchange(host, *env, damage, *c, *t, record, sword);
        });
        break;
      }
      case Op::GrayName:
        if (env) server::PlayerGrayName(host, *env, *c, *t);
        break;
      case Op::SpeedSlow:
        // The property of the caster holds the number of the gene to put on the target; 0 means
        // none.
        if (const double g = c->getProps(value_of(EntityProp::attr_cl_speed)); g != 0) t->addGene(static_cast<int32_t>(g));
        break;
      case Op::Script:
        s_.runner().hook([&](const server::HookTables& tables) {
          // The entry is looked up again from the hook tables in force now, as an earlier step may
          // have reloaded the layer.
          const server::SkillEntry e = server::find_skill(tables.gdSkillExtension, s_.core().design_table("gdSkills"),
                                                          skill);
          server::call(e, &server::SkillHooks::onExecute, *c, *t, record, tag);
        });
        break;
      case Op::Buff: t->addGene(st.type); break;
      case Op::Collide: {
        const auto& ep = host.constants().EventProp;
        // Sent to the target, and skipped when the caster is its own target; Blink below goes to
        // the caster instead.
        if (t != c) t->onEvent(ep.GT_Combat, ep.EID_Be_Collided, tag, st.a, static_cast<double>(caster_id));
        break;
      }
      case Op::Blink: {
        const auto& ep = host.constants().EventProp;
        c->onEvent(ep.GT_Combat, ep.EID_Fly, tag, st.a, static_cast<double>(caster_id));
        break;
      }
      // Clears the cooldown of the step's target, which in the Self chain is the caster.
      case Op::CleanCD: clear_cooldown(*t, st.type); break;
    }
  }
}

// One tick of a wall: hits the fighters standing in its cell, then schedules the next tick.
void SimSkills::burn(server::EntityId wall_id, uint64_t) {
  auto it = walls_.find(wall_id);
  if (it == walls_.end()) return;
  SimEntity* wall = s_.core().entity(wall_id);
  SimEntity* caster = s_.core().entity(it->second.caster);
  // The wall stops burning once it or its caster no longer exists; with the entry erased, nothing
  // more is scheduled. A caster who is dead but still present doesn't stop it.
  if (!wall || !caster) {
    walls_.erase(it);
    return;
  }
  // Copied because the hooks below may start casts that change `walls_`.
  const Wall w = it->second;
  if (SimScene* scene = s_.scene(wall->scene_id())) {
    SimHookRunner::Scope scope(s_.runner());
    // Uses the copied member list, since the damage hooks may add or remove entities, which an
    // in-place walk forbids.
    for (SimEntity* e : scene->live_members()) {
      // A distance above 0 means another cell. The caster is spared, but there is no test for
      // teams or pets.
      if (e == wall || e == caster || !fighter(*e) || cells_apart(e->getPosition(), wall->getPosition()) > 0) continue;
      // the entry the wall was cast with: under the skill id, else under the record's handler name
      s_.runner().hook([&](const server::HookTables& t) {
        const server::SkillHookTable& skills = t.gdSkillExtension;
        if (skills.find(static_cast<int64_t>(w.skill)))
          server::call(skills, static_cast<int64_t>(w.skill), &server::SkillHooks::onDamage, *caster, *e, w.base, w.percent);
        else
          server::call(skills, std::string_view(w.script), &server::SkillHooks::onDamage, *caster, *e, w.base, w.percent);
      });
    }
  }
  // The next tick comes 1000 ms later and captures the wall's id, so it finds out for itself
  // whether the wall is still there.
  s_.core().schedule(s_.now_ms() + 1000, s_.core().next_arming(), [this, wall_id] { burn(wall_id, 0); });
}

}  // namespace rpg::sim
