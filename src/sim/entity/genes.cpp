// Stand-in entities: genes, skills, effects and entity events.
//
// Genes: `addGene` takes the defaults of the `gdGenes` record (a gene without a record is not
// attached). Adding a gene the entity holds refreshes its duration with no second `onAttach`;
// a gene of the same non-zero group replaces the old one (its `onDetach`, then the new
// `onAttach`); each attach gets exactly one detach. A used item's effect tied to a gene
// (`tie_gene_to_item`) ends with it: the item's `onDetach` follows the gene's. One gene tick per simulated second calls
// `onUpdate` (title genes have none); a timed gene ends (`onDetach`) when its seconds are used up.
//
// Gene classes the server acts on itself: 201 (poison: x HP lost each tick, the maxima of magic
// and physical defence lowered by y and z while held), 12 (x HP healed each tick), 13 (x HP lost
// each tick) and 14 (bound: no casting, see SimSkills).
//
// Gene immunities: a monster with `attr_speed_gene_imm` 1 takes no gene of the speed classes
// 10210 (slowed) and 10215 (hastened); one with `attr_visible_gene_imm` 1 none of the stealth
// class 20. The refused gene is logged and runs no hook.
//
// Poison event: whenever gene 201 (the poison) is added to a monster, the monster is told
// `GT_Combat`/`EID_Be_Poison` with the poison's x, y and z, after the gene's `onAttach`.
//
// Skills: learning another level of a family the entity owns runs `onDetach` with the old
// level's record, drops that level, then runs `onAttach` with the new one.

#include "core/whole.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
constexpr int32_t kPoisonClass = 201, kHealClass = 12, kHarmClass = 13;
constexpr int32_t kSlowClass = 10210, kHasteClass = 10215, kStealthClass = 20;
constexpr int32_t kPoisonGene = 201;
}  // namespace

// --- genes

bool SimEntity::immune_to(int32_t gene, const GeneState& g) const {
  if (!isM() || g.title) return false;
  const char* kind = nullptr;
  if ((g.gene_class == kSlowClass || g.gene_class == kHasteClass) &&
      getProps(value_of(EntityProp::attr_speed_gene_imm)) == 1)
    kind = "speed";
  else if (g.gene_class == kStealthClass && getProps(value_of(EntityProp::attr_visible_gene_imm)) == 1)
    kind = "stealth";
  if (!kind) return false;
  server_.log_info("addGene: monster " + std::to_string(id_) + " is immune to " + kind + " gene " + std::to_string(gene));
  return true;
}

void SimEntity::class_effect(const GeneState& g, double sign) {
  if (g.gene_class != kPoisonClass || !combat_ || g.title) return;
  const auto& c = server_.constants().Combat;
  combat_->addProps(c.prop_MDEF_Max, -sign * g.y);
  combat_->addProps(c.prop_PDEF_Max, -sign * g.z);
}

void SimEntity::addGene(int32_t gene) {
  const Table* rec = server_.core().record("gdGenes", gene);
  if (!rec) {
    server_.log_error("addGene: no gene record " + std::to_string(gene));
    return;
  }
  GeneState g;
  g.group = to_whole<int32_t>(rec->raw_get("groupid")).value_or(0);
  g.gene_class = to_whole<int32_t>(rec->raw_get("class")).value_or(0);
  g.remaining_s = rec->raw_get("duration").number_or(0);
  g.timed = g.remaining_s > 0;
  const Value dead = rec->raw_get("dead");
  g.dead = dead.is_bool() ? (dead.as_bool() ? 1 : 0) : to_whole<int32_t>(dead).value_or(0);
  const Value data = rec->raw_get("data");
  if (data.is_table()) {
    g.x = data.as_table().raw_get("x").number_or(0);
    g.y = data.as_table().raw_get("y").number_or(0);
    g.z = data.as_table().raw_get("z").number_or(0);
  }
  attach_gene(gene, g);
}

void SimEntity::addGeneEx(int32_t gene, int32_t group, int32_t gene_class, double duration_s, int32_t dead,
                          double x, double y, double z) {
  GeneState g;
  g.group = group;
  g.gene_class = gene_class;
  g.remaining_s = duration_s;
  g.timed = duration_s > 0;
  g.dead = dead;
  g.x = x;
  g.y = y;
  g.z = z;
  attach_gene(gene, g);
}

void SimEntity::attach_gene(int32_t gene, GeneState state) {
  if (removed_ || immune_to(gene, state)) return;
  auto held = genes_.find(gene);
  if (held != genes_.end()) {
    held->second.remaining_s = state.remaining_s;
    held->second.timed = state.timed;
    const GeneState refreshed = held->second;
    raise_poisoned(gene, refreshed);
    return;
  }
  if (state.group != 0) {
    for (const auto& [id, g] : genes_) {
      if (g.group == state.group && !g.title) {
        detach_gene(id);
        break;
      }
    }
  }
  genes_[gene] = state;
  class_effect(state, 1);
  if (state.title) server_.runner().run_hook(&server::HookTables::gdHeadTitleExtension, gene, &server::HeadTitleHooks::onAttach, *this);
  else server_.runner().run_hook(&server::HookTables::gdGeneExtension, gene, &server::GeneHooks::onAttach, *this);
  raise_poisoned(gene, state);
}

void SimEntity::raise_poisoned(int32_t gene, const GeneState& g) {
  if (gene != kPoisonGene || !isM() || removed_ || !genes_.count(gene)) return;
  const auto& ep = server_.constants().EventProp;
  onEvent(ep.GT_Combat, ep.EID_Be_Poison, g.x, g.y, g.z);
}

void SimEntity::detach_gene(int32_t gene) {
  auto it = genes_.find(gene);
  if (it == genes_.end()) return;
  const bool title = it->second.title;
  const GeneState held = it->second;
  genes_.erase(it);
  class_effect(held, -1);
  if (title) server_.runner().run_hook(&server::HookTables::gdHeadTitleExtension, gene, &server::HeadTitleHooks::onDetach, *this);
  else server_.runner().run_hook(&server::HookTables::gdGeneExtension, gene, &server::GeneHooks::onDetach, *this);
  if (!more_) return;
  auto& gene_items = more_->gene_items;
  auto tied = gene_items.find(gene);
  if (tied == gene_items.end()) return;
  const server::ItemSid sid = tied->second;
  gene_items.erase(tied);
  server_.runner().run_hook(&server::HookTables::gdItemExtension, sid, &server::ItemHooks::onDetach, *this);
}

void SimEntity::rmvGene(int32_t gene) { detach_gene(gene); }

void SimEntity::attach_title_gene(int32_t gene, double duration_s) {
  GeneState g;
  g.title = true;
  g.remaining_s = duration_s;
  g.timed = duration_s > 0;
  attach_gene(gene, g);
}

void SimEntity::detach_title_gene(int32_t gene) { detach_gene(gene); }

void SimEntity::tick_genes() {
  std::vector<int32_t> ids;
  for (const auto& [id, g] : genes_) ids.push_back(id);
  for (int32_t id : ids) {
    if (removed_) return;
    auto found = genes_.find(id);
    if (found == genes_.end()) continue;
    if (!found->second.title)
      server_.runner().run_hook(&server::HookTables::gdGeneExtension, id, &server::GeneHooks::onUpdate, *this);
    if (auto held = genes_.find(id); held != genes_.end() && combat_ && alive_) {
      const GeneState& g = held->second;
      if (g.gene_class == kPoisonClass || g.gene_class == kHarmClass) combat_->updateHP(-g.x, 1);
      else if (g.gene_class == kHealClass) combat_->updateHP(g.x, 1);
    }
    auto it = genes_.find(id);
    if (it == genes_.end() || !it->second.timed) continue;
    it->second.remaining_s -= 1;
    if (it->second.remaining_s <= 0) detach_gene(id);
  }
}

// --- effects and skills

void SimEntity::addEffect(int32_t effect) {
  effects_.insert(effect);
  server_.journal().add_number(JournalEntry::Kind::Sync, "addEffect", id_, effect);
}

void SimEntity::rmvEffect(int32_t effect) {
  effects_.erase(effect);
  server_.journal().add_number(JournalEntry::Kind::Sync, "rmvEffect", id_, effect);
}

// Learning asks what a real server asks: a skill listed in a family of the player's career in
// `gdPlayerSkill` (`Item_NoMatchClass` otherwise), and the level of its `gdSkills` record
// (`NotEnoughLevel` below `reqlvl`). Without the tables loaded nothing is asked.
Error SimEntity::studySkill(int32_t skill) {
  if (skills_.count(skill)) return Error::AlreadyGet;
  const Env* env = server_.core().layer_env();
  TableRef careers = env ? env->table("gdPlayerSkill") : TableRef();
  if (careers) {
    const Value* families = careers->find(static_cast<int64_t>(getStaticID()));
    bool listed = false;
    if (families && families->is_table()) {
      families->as_table().for_each([&](const Value&, const Value& family) {
        if (!family.is_table()) return;
        family.as_table().for_each([&](const Value& key, const Value& member) {
          if (key.is_number() && member.is_number() && member.as_number() == skill) listed = true;
        });
      });
    }
    if (!listed) return Error::Item_NoMatchClass;
  }
  if (const Table* rec = server_.core().record("gdSkills", skill)) {
    if (static_cast<double>(level_) < rec->raw_get("reqlvl").number_or(0)) return Error::NotEnoughLevel;
  }
  return addSkill(skill);
}

Error SimEntity::addSkill(int32_t skill) {
  if (skills_.count(skill)) return Error::Success;
  const int32_t family = server_.skills().family_of(skill);
  for (int32_t owned : std::vector<int32_t>(skills_.begin(), skills_.end()))
    if (server_.skills().family_of(owned) == family) {
      server_.runner().run_skill_hook(*this, owned, server_.core().design_table("gdSkills"), &server::SkillHooks::onDetach);
      skills_.erase(owned);
    }
  skills_.insert(skill);
  server_.runner().run_skill_hook(*this, skill, server_.core().design_table("gdSkills"), &server::SkillHooks::onAttach);
  return Error::Success;
}

Error SimEntity::rmvSkill(int32_t skill) {
  if (!skills_.count(skill)) return Error::NotLearnSkill;
  skills_.erase(skill);
  server_.runner().run_skill_hook(*this, skill, server_.core().design_table("gdSkills"), &server::SkillHooks::onDetach);
  return Error::Success;
}

void SimEntity::castSkill(int32_t skill) {
  if (isM()) server_.skills().cast_monster(*this, skill);
  else server_.journal().add_number(JournalEntry::Kind::Service, "castSkill", id_, skill);
}

void SimEntity::useItemSkill(int32_t skill, server::EntityId target) {
  server_.journal().add(JournalEntry::Kind::Service, "useItemSkill", id_, {}, {Value(skill), Value(target)});
}

void SimEntity::syncEntityBeUsedSkill(int32_t skill) {
  server_.journal().add_number(JournalEntry::Kind::Sync, "syncEntityBeUsedSkill", id_, skill);
}

void SimEntity::onEvent(int32_t group, int32_t event, double d1, double d2, double d3, server::Entity* entity) {
  const auto& ep = server_.constants().EventProp;
  // Every hit raises an event: its line is written only when the log is read.
  DeferredText line;
  line.write = [](std::string& out, const double* n) {
    out += "onEvent " + std::to_string(static_cast<server::EntityId>(n[0])) + " group " +
           std::to_string(static_cast<int32_t>(n[1])) + " event " + std::to_string(static_cast<int32_t>(n[2])) + " " +
           number_to_text(n[3]) + " " + number_to_text(n[4]) + " " + number_to_text(n[5]);
  };
  line.n = {static_cast<double>(id_), static_cast<double>(group), static_cast<double>(event), d1, d2, d3};
  server_.log_info_deferred(line);
  if (group == ep.GT_Combat && event == ep.EID_Be_Attacked && entity) set_last_attacker(entity->getID());
  if (event == ep.EID_Be_Collided) {
    // Pushed by the distance (d2) straight away from the caster (d3).
    if (SimEntity* caster = server_.entity(to_whole<server::EntityId>(d3).value_or(0))) {
      auto sign = [](double v) { return static_cast<double>((v > 0) - (v < 0)); };
      pos_.x += sign(pos_.x - caster->pos_.x) * d2;
      pos_.y += sign(pos_.y - caster->pos_.y) * d2;
    }
  } else if (event == ep.EID_Fly) {
    // The stand-in keeps no facing: the caster flies d2 cells along x.
    pos_.x += d2;
  }
  if (isM()) {
    const server::Cell raiser = entity ? entity->getPosition() : pos_;
    server_.runner().run_hook(&server::HookTables::gdMonsterExtension, getStaticID(), &server::MonsterHooks::onEvent, *this, event, group, d1, d2,
                     d3, raiser.x, raiser.y);
  }
}

void SimEntity::addRmvCleanEntity(server::Entity& object) { more().clean_with_me.push_back(object.getID()); }

}  // namespace rpg::sim
