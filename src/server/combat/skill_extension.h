// The skill rule module `data/skill_extension_data` and the gene rule module
// `data/gene_extension_data`: their steps, and the registration of each handler family.
#pragma once

#include <cstdint>
#include <optional>

#include "server/api/entity.h"
#include "server/api/hook_result.h"
#include "server/combat/formulas.h"
#include "server/hooks/server_layer.h"
#include "server/api/skill_builder.h"
#include "table/table.h"

namespace rpg::server {

// Creates `gdSkillTag`, rebuilds `gdSkillExtension` (with `posioncloud` and `fakeSkillData`) and
// hands the luck rows to the host.
void step_skill_extension_data(ServerLayer& layer);
// Keeps `gdGeneExtension` and assigns its entries by id.
void step_gene_extension_data(ServerLayer& layer);

// Each handler family registers its entries into `gdSkillExtension`.
void register_base_attacks(ServerLayer& layer);
void register_warrior_skills(ServerLayer& layer);
void register_mage_skills(ServerLayer& layer);
void register_taoist_skills(ServerLayer& layer);
// The monster, totem and effect skills (entries under handler names).
void register_monster_skills(ServerLayer& layer);
// The boss, race and mining skills (entries under skill ids, the ice trap and the mining handlers).
void register_boss_skills(ServerLayer& layer);
// The stat, cloud and dungeon genes into `gdGeneExtension`.
void register_stat_genes(ServerLayer& layer);
// The soul link, the two absorb genes and the effect genes into `gdGeneExtension`.
void register_effect_genes(ServerLayer& layer);

// --- shared by the handler families
inline constexpr int32_t kTagMain = -1;
inline constexpr int32_t kTagSplash = -2;
inline constexpr int32_t kTagSelf = -3;
inline constexpr int32_t kTagNone = -10;

// `datax` / 100 and the like: a percent field as a multiplier, nothing when the field is absent.
std::optional<double> percent_field(const Table& record, const char* name);
// The `gdGenes` record of a gene, or null.
const Table* gene_record(const ServerLayer& layer, int32_t gene);
// `addGeneEx` with the group and class of the gene's record (0 when it has none).
void add_gene_with_record_group(ServerLayer& layer, Entity& holder, int32_t gene, double duration_s,
                                double x, double y, double z);

// The poison gene on the target: `seconds` shortened by the target's poison recovery
// (`prop_Posion_Recovery_Point` / 10000) and cut to whole seconds, added with its record's group
// and `x`, `y`, `z`. A recovery of 100 % or more leaves no time and adds nothing, as a poison
// without time would last until removed.
void add_poison(ServerLayer& layer, Entity& target, const CombatSys& tcs, double seconds, double x, double y,
                double z);

// The equipment absorption: the boss skill records the piece taken from a player on the caster
// in a pair of properties (item id, enhancement level) and adds the gene, which wears the piece.
struct AbsorbPiece {
  EntityProp sid;
  EntityProp level;
};
inline constexpr AbsorbPiece kAbsorbWeapon{EntityProp::attr_m_absorb_weapon_sid, EntityProp::attr_m_absorb_weapon_lvl};
inline constexpr AbsorbPiece kAbsorbCloth{EntityProp::attr_m_absorb_cloth_sid, EntityProp::attr_m_absorb_cloth_lvl};
inline constexpr AbsorbPiece kAbsorbFashion{EntityProp::attr_m_absorb_fasion_sid, EntityProp::attr_m_absorb_fasion_lvl};
// The weapon's gene, and the gene of the cloth and fashion together.
inline constexpr int32_t kWeaponAbsorbGene = 20303, kEquipmentTheftGene = 20304;

// `addGeneEx` with everything its `gdGenes` record gives (group, class, duration, dead) and the
// caller's x, y, z; a gene without a record is not added (logged), as it would have no end.
void add_gene_as_recorded(ServerLayer& layer, Entity& holder, int32_t gene, double x, double y, double z);
// Adds the gene named by a record field when the field is present and not 0; true when added.
bool add_gene_field(Entity& holder, const Table& record, const char* name);
// Tells the clients that the entity was struck by the record's skill.
void sync_struck(Entity& entity, const Table& record);

// Which miss check an attack in script form makes.
enum class MissCheck { Physical, Magic };
// The usual script form: miss check (a miss answers `Success`), attack from `attack`, minus
// `defence`, the grey-name rule, the final damage step. Nothing happens when either side has no
// combat system.
template <class Attack, class Defence>
HookResult script_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record, MissCheck miss,
                         Attack&& attack, Defence&& defence);

template <class Attack, class Defence>
HookResult script_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record, MissCheck miss,
                         Attack&& attack, Defence&& defence) {
  ServerHost& host = layer.server();
  CombatSys* acs = caster.getCombatSys();
  CombatSys* tcs = target.getCombatSys();
  if (!acs || !tcs) return Error::Success;
  if (checkMiss(host, *acs, *tcs, record, miss == MissCheck::Magic)) return Error::Success;
  const double a = attack(host, *acs);
  const double d = defence(host, *tcs);
  PlayerGrayName(host, layer.env(), caster, target);
  return damagelastchange(host, layer.env(), a - d, caster, target, record);
}

// The plain attacks in script form: multiplier 1 and the usual defence roll of their kind.
HookResult physical_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record);
HookResult magic_attack(ServerLayer& layer, Entity& caster, Entity& target, const Table& record);

// The fireball chain on the main target and the splash: the magic check, the magic attack times
// `datax` / 100 (1 when missing) plus `datay`, the magic defence, the end, then the grey-name
// step when `gray_name`.
void fireball_chain(SkillBuilder& b, const Table& record, bool gray_name);

}  // namespace rpg::server
