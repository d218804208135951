// The boss skills (meteor mark, ice traps, crowd fireball, flame, bind, crowd poison, equipment
// absorption), the three skills of the horse race and the two mining actions. The boss skills
// arm timers on their caster, which the monster's own handler answers, and place scene objects
// 201 (flame) and 202 (ice trap), whose hooks act on those who touch them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "defs/ids.h"
#include "design/loot/loot.h"
#include "design/maps/maps.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {


constexpr int32_t kMeteorTimer = 1;
constexpr int64_t kMeteorMs = 3000;
constexpr int32_t kTrapTimer = 1, kCrowdTimer = 2;
constexpr int64_t kTrapMs = 4000, kCrowdMs = 7000;
constexpr int32_t kTrapObject = 202, kFlameObject = 201;
constexpr double kFlameSeconds = 4;
constexpr int64_t kTrapRange = 5;
constexpr int64_t kTrapDraws = (2 * kTrapRange) * (2 * kTrapRange) * 2;

constexpr double kPoisonSeconds = 60, kPoisonHp = 2000, kPoisonMagicDef = 1000, kPoisonPhysDef = 1000;
constexpr int32_t kBindGene = 20044;

// A whole cell as one key: x × 10000 + y.
int64_t cell_key(double x, double y) {
  return static_cast<int64_t>(std::floor(x)) * 10000 + static_cast<int64_t>(std::floor(y));
}

// Records the item in the target's worn slot `position` on the caster as the piece (0 and 0 for
// an empty slot, so that the absorb gene never gives back an earlier victim's item); true when
// the slot held an item.
bool absorb_slot(Entity& caster, Entity& target, ItemProp position, const AbsorbPiece& piece) {
  const ItemInstance* item = target.getItemByPosition(value_of(position));
  caster.setProps(value_of(piece.sid), item ? static_cast<double>(item->getSID()) : 0);
  caster.setProps(value_of(piece.level), item ? item->getProps(value_of(ItemProp::Item_EnhanceLevel)) : 0);
  return item != nullptr;
}

void absorb_message(Entity& caster, Entity& target, const char* what) {
  if (Scene* scene = caster.getScene())
    scene->syncFloatMessage(target.getName() + what + caster.getName() + "吸收了!");
}

SkillHooks& self_buff(SkillHookTable& skills, int32_t skill, int32_t gene) {
  SkillHooks& e = skills.add(skill);
  e.onLoad = [gene](SkillBuilder& b, const Table&) {
    b.setSkillExeBuff(kTagSelf, gene);
    return HookResult();
  };
  return e;
}

// The ice trap's cells: (target + dx, target + dy) with dx, dy in -range..range drawn in pairs,
// a pair with a 0 spending its draw; free of traps of this cast, of counted entities and of blocks.
void place_traps(ServerLayer& layer, Scene& scene, int64_t x, int64_t y, const Table& record) {
  ServerHost& host = layer.server();
  std::vector<int64_t> occupied;  // sorted once counted
  size_t counted = 0;  // entities, not cells: two players on one cell want two traps
  scene.forEachEntity([&](Entity& e) {
    if (!(e.isP() || e.isDog()) || !e.isAlive()) return;
    ++counted;
    occupied.push_back(cell_key(e.getPositionX(), e.getPositionY()));
  });
  std::sort(occupied.begin(), occupied.end());
  const size_t wanted = counted + 1;
  std::vector<int64_t> trapped;
  trapped.reserve(wanted);
  const double lifetime = field_or0(record, "datax");
  for (int64_t draw = 0; trapped.size() < wanted && draw < kTrapDraws; ++draw) {
    const int64_t dx = draw_between(host, -kTrapRange, kTrapRange);
    const int64_t dy = draw_between(host, -kTrapRange, kTrapRange);
    if (dx == 0 || dy == 0) continue;
    const int64_t cx = x + dx, cy = y + dy;
    const int64_t key = cell_key(static_cast<double>(cx), static_cast<double>(cy));
    if (std::find(trapped.begin(), trapped.end(), key) != trapped.end() ||
        std::binary_search(occupied.begin(), occupied.end(), key))
      continue;
    if (scene.hasBlock(static_cast<int32_t>(cx), static_cast<int32_t>(cy))) continue;
    Entity* trap = scene.addS(kTrapObject, static_cast<double>(cx), static_cast<double>(cy));
    if (!trap) continue;  // nothing placed: nothing to set
    trap->setProps(value_of(EntityProp::attr_time_to_live), lifetime);
    trap->setProps(value_of(EntityProp::attr_s_script_duration), 0);
    // "iceTrap at <x> <y>", written without building a text per number
    char line[64] = "iceTrap at ";
    char* end = std::to_chars(line + 11, line + 40, cx).ptr;
    *end++ = ' ';
    end = std::to_chars(end, line + sizeof line, cy).ptr;
    host.log_info(std::string_view(line, static_cast<size_t>(end - line)));
    trapped.push_back(key);
  }
}

// Grants the loot named by the record's `desc_before_learn` when the caster stands on `map`.
HookResult mine(ServerLayer& layer, Entity& caster, const Table& record, std::string_view map, bool log_first) {
  ServerHost& host = layer.server();
  const Value name = record.raw_get(Value("desc_before_learn"));
  std::optional<int64_t> loot;
  try {
    if (name.is_string()) loot = design::loot_id_by_name(layer.env(), name.as_string());
  } catch (const std::exception& e) {
    host.log_error(e.what());
  }
  const std::optional<int64_t> map_id = design::find_map_id(layer.env(), map);
  Scene* scene = caster.getScene();
  const int64_t here = scene ? scene->getStaticID() : 0;
  if (log_first)
    host.log_info("DiamondMining scene " + std::to_string(here) + " expected " +
                  (map_id ? std::to_string(*map_id) : std::string(map)) + " skill " +
                  number_to_text(field_or0(record, "id")));
  if (!scene || !map_id || here != *map_id) return Error::Item_CantDoIt;
  if (!loot || !std::in_range<int32_t>(*loot)) {
    host.log_error("mining skill " + number_to_text(field_or0(record, "id")) + ": " +
                   (name.is_string() ? "\"" + std::string(name.as_string()) + "\"" : std::string("desc_before_learn")) +
                   " names no loot table; nothing granted");
    return Error::Item_CantDoIt;
  }
  host.Loot().callReward(caster, static_cast<int32_t>(*loot), value_of(Opcode::Op_Mine));
  return Error::Success;
}

}  // namespace

void register_boss_skills(ServerLayer& layer) {
  SkillHookTable& skills = layer.hooks().gdSkillExtension;
  const auto nothing = [](Entity&, Entity&, const Table&, int32_t) { return HookResult(); };

  // The meteor mark: both genes carry the target's id; the caster's timer 1 brings the meteor,
  // also when there is no target (the caster itself is the target of its own share).
  skills.add(5081).onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t tag) {
    layer.server().log_info("meteor mark by " + std::to_string(caster.getID()));
    if (tag != kTagSelf && &target != &caster) {
      const double id = static_cast<double>(target.getID());
      const int32_t caster_gene = id_field(record, "datay"), target_gene = id_field(record, "datax");
      add_gene_as_recorded(layer, caster, caster_gene, id, 3, 3);
      add_gene_as_recorded(layer, target, target_gene, id, 3, 3);
    }
    caster.addTimerEvent(kMeteorTimer, kMeteorMs, 1);
    return HookResult();
  };

  // Ice traps around the aimed cell, one more than the players and beasts alive in the scene.
  skills.add("iceTrap").onExecuteArea = [&layer](Entity& caster, Scene&, int64_t x, int64_t y, const Table& record,
                                                 int32_t tag) {
    if (tag != kTagMain) return HookResult();
    Scene* scene = caster.getScene();
    if (!scene) return HookResult();
    place_traps(layer, *scene, x, y, record);
    caster.addTimerEvent(kTrapTimer, kTrapMs, 1);
    caster.addTimerEvent(kCrowdTimer, kCrowdMs, 1);
    return HookResult();
  };

  // Equipment absorption: the earlier absorption is taken away first.
  const auto absorb_load = [](SkillBuilder& b, const Table&) {
    b.setSkillExeScript(kTagMain);
    b.setSkillExeScript(kTagSplash);
    return HookResult();
  };
  SkillHooks& weapon = skills.add(5075);
  weapon.onLoad = absorb_load;
  weapon.onExecute = [](Entity& caster, Entity& target, const Table&, int32_t) {
    caster.rmvGene(kWeaponAbsorbGene);
    if (absorb_slot(caster, target, ItemProp::ItemPosition_Equip_Weapon, kAbsorbWeapon)) {
      caster.addGene(kWeaponAbsorbGene);
      absorb_message(caster, target, "的武器被");
      target.addGene(20300);
    }
    return HookResult();
  };
  SkillHooks& clothes = skills.add(5076);
  clothes.onLoad = absorb_load;
  clothes.onExecute = [](Entity& caster, Entity& target, const Table&, int32_t) {
    caster.rmvGene(kEquipmentTheftGene);
    const bool cloth = absorb_slot(caster, target, ItemProp::ItemPosition_Equip_Cloth, kAbsorbCloth);
    if (cloth) target.addGene(20301);
    const bool fashion = absorb_slot(caster, target, ItemProp::ItemPosition_Equip_Fashion, kAbsorbFashion);
    if (fashion) target.addGene(20302);
    if (cloth || fashion) {
      caster.addGene(kEquipmentTheftGene);
      absorb_message(caster, target, "的衣服和时装被");
    }
    return HookResult();
  };

  // The crowd fireball: the magic chain on every target, without the grey name.
  SkillHooks& fireball = skills.add(5067);
  fireball.onLoad = [](SkillBuilder& b, const Table& record) {
    fireball_chain(b, record, false);
    return HookResult();
  };
  fireball.onExecute = nothing;

  // The flame on the aimed cell, for 4 seconds.
  skills.add(5068).onExecuteArea = [](Entity& caster, Scene&, int64_t x, int64_t y, const Table&, int32_t) {
    Scene* scene = caster.getScene();
    if (!scene) return HookResult();
    if (Entity* flame = scene->addS(kFlameObject, static_cast<double>(x), static_cast<double>(y)))
      flame->setProps(value_of(EntityProp::attr_time_to_live), kFlameSeconds);
    return HookResult();
  };

  self_buff(skills, 5069, kBindGene).onExecute = nothing;

  // The crowd poison: 2000 HP a second, 1000 off either defence, 60 s shortened by the target's
  // recovery. A recovery of 100 % or more leaves no time, and a gene without time would never end.
  skills.add(5070).onExecute = [&layer](Entity& caster, Entity& target, const Table& record, int32_t) {
    ServerHost& host = layer.server();
    CombatSys* acs = caster.getCombatSys();
    CombatSys* tcs = target.getCombatSys();
    if (!acs || !tcs) return HookResult();
    if (isPoisonMiss(host, *acs, *tcs, record)) return HookResult();
    add_poison(layer, target, *tcs, kPoisonSeconds, kPoisonHp, kPoisonMagicDef, kPoisonPhysDef);
    return HookResult();
  };

  skills.add(5084).onExecute = nothing;

  // The horse race: sprint and stealth on the rider, slowing on the target and around it.
  self_buff(skills, 2031, 10215).onExecuteIsTrue = true;
  SkillHooks& slowing = skills.add(2032);
  slowing.onLoad = [](SkillBuilder& b, const Table&) {
    b.setSkillExeBuff(kTagMain, 10216);
    b.setSkillExeBuff(kTagSplash, 10216);
    return HookResult();
  };
  slowing.onExecuteIsTrue = true;
  self_buff(skills, 2033, 10217).onExecuteIsTrue = true;

  // Mining: only in the mine map of each handler.
  const auto idle = [](Entity&, const Table&) { return HookResult(); };
  SkillHooks& mining = skills.add("Mining");
  mining.onAttach = idle;
  mining.onDetach = idle;
  mining.onExecuteArea = [&layer](Entity& caster, Scene&, int64_t, int64_t, const Table& record, int32_t) {
    return mine(layer, caster, record, "kd", false);
  };
  SkillHooks& diamond = skills.add("DiamondMining");
  diamond.onAttach = idle;
  diamond.onDetach = idle;
  diamond.onExecuteArea = [&layer](Entity& caster, Scene&, int64_t, int64_t, const Table& record, int32_t) {
    return mine(layer, caster, record, "bkdk", true);
  };
}

}  // namespace rpg::server
