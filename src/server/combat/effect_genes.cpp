// The genes that do more than add fixed amounts: the soul link, which makes a linked monster
// stronger the closer it stands to its partner; the two absorb genes, with which a monster wears
// the attributes of the equipment it took from a player; and the effect genes, which show or clear
// a visual state. Every hook answers `Success`, except a soul-link tick that finds no scene or no
// partner, or whose monster record has a bad attribute list (logged); both answer `Unknown` with
// nothing changed.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/whole.h"
#include "defs/ids.h"
#include "design/items/attributes.h"
#include "design/monsters/monsters.h"
#include "server/combat/skill_extension.h"

namespace rpg::server {

namespace {

constexpr int32_t kSoulLink = 20200;
constexpr int32_t kUnderAttack = 20305, kQuiet1 = 20306, kQuiet2 = 20307, kFrozen = 20309;
// The absorbing monster wears twice what the piece gives.
constexpr double kAbsorbFactor = 2;
// The combat codes the soul link scales: attacks, defences and the two recoveries.
constexpr int64_t kLinkCodeMin = 5, kLinkCodeMax = 16;

// The soul link's factor by distance in cells: 2 below 5, 1.5 below 10, 1 below 20, else 0.5.
double link_factor(double distance) {
  if (distance < 5) return 2;
  if (distance < 10) return 1.5;
  if (distance < 20) return 1;
  return 0.5;
}

// The holder's own monster record, or nothing (a player or pet, or a monster without one).
std::optional<design::MonsterRecord> own_record(ServerLayer& layer, const Entity& holder) {
  if (!holder.isM()) return std::nullopt;
  return design::MonsterRecord::find(layer.env(), holder.getStaticID());
}

// The amounts one tick sets: at most two per entry of the linked codes.
struct LinkAmounts {
  static constexpr size_t kMax = 48;
  struct Amount {
    int64_t code;
    double amount;
  };
  Amount at[kMax];  // left unset: only the first n are ever read
  size_t n = 0;
};

// The tick's amounts read straight off a record whose attribute list holds plain entries only: a
// table (not locked) with a whole `type` and a number `data`, or number `min` / `max`. Any other
// shape answers false before anything is set, and the full reader (with its errors) takes over,
// so both give the same amounts. Kept apart because it runs for every linked monster each tick.
bool plain_link_amounts(const Table& record, double factor, LinkAmounts& out) {
  // field names as interned keys (texts are interned per thread): an entry's fields are found
  // in one walk over its few members, by identity (by bytes for a key outside the set)
  thread_local const Value kAttr("attr"), kType("type"), kData("data"), kMin("min"), kMax("max");
  const Value* attr = record.find(kAttr);
  if (!attr || !attr->is_table()) return false;
  const Table& list = attr->as_table();
  const Value* keys[4] = {&kType, &kData, &kMin, &kMax};
  const Value* found[4];
  for (int64_t i = 1, n = list.length(); i <= n; ++i) {
    const Value* v = list.find(i);
    if (!v || !v->is_table()) return false;
    const Table& e = v->as_table();
    if (e.is_strict()) return false;
    found[0] = found[1] = found[2] = found[3] = nullptr;
    e.visit([&](const Value& key, const Value& value) {
      if (!key.is_string()) return;
      const rpg::detail::StrRep* r = key.str_rep();
      for (int k = 0; k < 4; ++k)
        if (r == keys[k]->str_rep()) {
          found[k] = &value;
          return;
        }
      if (!r->interned)
        for (int k = 0; k < 4; ++k)
          if (key == *keys[k]) found[k] = &value;
    });
    const Value* type = found[0];
    const std::optional<int64_t> code = type ? to_whole<int64_t>(*type) : std::nullopt;
    if (!code) return false;
    const Value* data = found[1];
    const Value* min = data ? nullptr : found[2];
    const Value* max = data ? nullptr : found[3];
    if (data ? !data->is_number() : (!min && !max) || (min && !min->is_number()) || (max && !max->is_number()))
      return false;
    if (*code < kLinkCodeMin || *code > kLinkCodeMax) continue;
    if (out.n + 2 > LinkAmounts::kMax) return false;
    if (data) {
      out.at[out.n++] = {*code, data->as_number() * factor};
    } else {
      out.at[out.n++] = {*code, (min ? min->as_number() : 0) * factor};
      out.at[out.n++] = {*code + 1, (max ? max->as_number() : 0) * factor};
    }
  }
  return true;
}

HookResult soul_link_tick(ServerLayer& layer, Entity& holder) {
  Scene* scene = holder.getScene();
  if (!scene) return Error::Unknown;
  const std::optional<EntityId> partner_id =
      to_whole<EntityId>(holder.getProps(value_of(EntityProp::attr_link_entity)));
  Entity* partner = partner_id ? scene->getEntity(*partner_id) : nullptr;
  if (!partner) return Error::Unknown;
  const Cell a = holder.getPosition(), b = partner->getPosition();
  const double factor = link_factor(std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)));

  CombatSys* cs = holder.getCombatSys();
  if (!cs) return Error::Success;
  if (holder.isM()) {
    const TableRef monsters = layer.env().table("gdMonsters");
    const Value* rec = monsters ? monsters->find(static_cast<int64_t>(holder.getStaticID())) : nullptr;
    if (!rec) return Error::Success;
    LinkAmounts amounts;
    if (rec->is_table() && plain_link_amounts(rec->as_table(), factor, amounts)) {
      for (size_t i = 0; i < amounts.n; ++i)
        cs->setProps(static_cast<int32_t>(amounts.at[i].code), amounts.at[i].amount);
      return Error::Success;
    }
  }
  try {
    const std::optional<design::MonsterRecord> rec = own_record(layer, holder);
    if (!rec || !rec->table().has("attr")) return Error::Success;
    std::vector<design::AttrEntry> entries = rec->attr();
    std::erase_if(entries, [](const design::AttrEntry& e) { return e.type < kLinkCodeMin || e.type > kLinkCodeMax; });
    // every amount is computed before the first is set: a bad record changes nothing
    for (const design::AttrAmount& s : design::attr_amounts(entries, factor))
      cs->setProps(static_cast<int32_t>(s.code), s.amount);
  } catch (const DataError& e) {
    layer.server().log_error(std::string("soul link: ") + e.what());
    return Error::Unknown;
  }
  return Error::Success;
}

// Absorb (sign 1) or give back (sign -1) the piece the properties name, on any holder with a combat
// system (a monster that took the piece, or a player holding the gene). An item id of 0, an item
// without a record or `attr`, a holder without a combat system: nothing. The amounts are all read
// before the first is added, so a bad attribute list (logged) changes nothing on either side.
void absorb(ServerLayer& layer, Entity& holder, const AbsorbPiece& piece, double sign) {
  const int64_t sid = to_whole<int64_t>(holder.getProps(value_of(piece.sid))).value_or(0);
  const int64_t level = to_whole<int64_t>(holder.getProps(value_of(piece.level))).value_or(0);
  CombatSys* cs = holder.getCombatSys();
  if (!cs || sid == 0) return;
  try {
    for (const design::AttrAmount& a : design::absorb_amounts(layer.env(), sid, level, sign * kAbsorbFactor))
      cs->addProps(static_cast<int32_t>(a.code), a.amount);
  } catch (const DataError& e) {
    layer.server().log_error(std::string("absorb item ") + std::to_string(sid) + ": " + e.what());
  }
}

// After the give-back the properties are cleared: the next absorption starts from no piece, so a
// slot that the next victim has empty cannot hand the monster an earlier victim's piece again.
void give_back(ServerLayer& layer, Entity& holder, const AbsorbPiece& piece) {
  absorb(layer, holder, piece, -1);
  holder.setProps(value_of(piece.sid), 0);
  holder.setProps(value_of(piece.level), 0);
}

using Effects = decltype(HostConstants::Effect);

}  // namespace

void register_effect_genes(ServerLayer& layer) {
  auto& genes = layer.hooks().gdGeneExtension;
  const auto nothing = [](Entity&) { return HookResult(Error::Success); };

  GeneHooks& link = genes.add(kSoulLink);
  link.onAttach = nothing;
  link.onDetach = nothing;
  link.onUpdate = [&layer](Entity& holder) { return soul_link_tick(layer, holder); };

  GeneHooks& weapon = genes.add(kWeaponAbsorbGene);
  weapon.onAttach = [&layer](Entity& holder) {
    layer.server().log_info(
        "absorb weapon sid " + number_to_text(holder.getProps(value_of(kAbsorbWeapon.sid))) + " lvl " +
        number_to_text(holder.getProps(value_of(kAbsorbWeapon.level))));
    absorb(layer, holder, kAbsorbWeapon, 1);
    return HookResult(Error::Success);
  };
  weapon.onDetach = [&layer](Entity& holder) {
    give_back(layer, holder, kAbsorbWeapon);
    return HookResult(Error::Success);
  };

  GeneHooks& theft = genes.add(kEquipmentTheftGene);
  theft.onAttach = [&layer](Entity& holder) {
    absorb(layer, holder, kAbsorbCloth, 1);
    absorb(layer, holder, kAbsorbFashion, 1);
    return HookResult(Error::Success);
  };
  theft.onDetach = [&layer](Entity& holder) {
    give_back(layer, holder, kAbsorbCloth);
    give_back(layer, holder, kAbsorbFashion);
    return HookResult(Error::Success);
  };

  // shown while held; the `Effect` member is read at the call, the host's value
  const auto effect_gene = [&](int32_t gene, int32_t Effects::*member) {
    GeneHooks& e = genes.add(gene);
    e.onAttach = [&layer, member](Entity& holder) {
      holder.addEffect(layer.server().constants().Effect.*member);
      return HookResult(Error::Success);
    };
    e.onDetach = [&layer, member](Entity& holder) {
      holder.rmvEffect(layer.server().constants().Effect.*member);
      return HookResult(Error::Success);
    };
  };
  effect_gene(kUnderAttack, &Effects::effect_be_attacking);
  effect_gene(kFrozen, &Effects::effect_freezon_ice);

  for (int32_t gene : {kQuiet1, kQuiet2}) {
    GeneHooks& e = genes.add(gene);
    e.onAttach = nothing;
    e.onDetach = nothing;
  }
}

}  // namespace rpg::server
