// The genes that do more than add fixed amounts: the soul link, which makes a linked monster
// stronger the closer it stands to its partner; the two absorb genes, with which a monster wears
// the attributes of the equipment it took from a player; and the effect genes, which show or clear
// a visual state. Every hook answers `Success`, except a soul-link tick that finds no scene or no
// partner, or whose monster record has a bad attribute list (logged); both answer `Unknown` with
// nothing changed.
#include <algorithm>
#include <cmath>
#include <memory>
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

// The amounts a tick sets before the distance factor: at most two per entry of the linked codes.
struct LinkBases {
  static constexpr size_t kMax = 48;
  struct Base {
    int32_t code;
    double base;
  };
  Base at[kMax];  // left unset: only the first n are ever read
  size_t n = 0;
};

// The tables a record's amounts were read from, each with its stamp (`Table::stamp`), holders
// before what they hold: the record, its attribute list, then the list's entries.
struct LinkSources {
  struct Read {
    const Table* table;
    uint64_t stamp;
  };
  std::vector<Read> read;
};

// The tick's amounts read straight off a record whose attribute list holds plain entries only: a
// table (not locked) with a whole `type` and a number `data`, or number `min` / `max`. Any other
// shape answers false before anything is set, and the full reader (with its errors) takes over,
// so both give the same amounts. Kept apart because it runs for every linked monster each tick.
// The tables read are noted in `sources`.
bool plain_link_bases(const Table& record, LinkBases& out, LinkSources& sources) {
  // field names as interned keys (texts are interned per thread): an entry's fields are found
  // in one walk over its few members, by identity (by bytes for a key outside the set)
  thread_local const Value kAttr("attr"), kType("type"), kData("data"), kMin("min"), kMax("max");
  sources.read.clear();
  sources.read.push_back({&record, record.stamp()});
  const Value* attr = record.find(kAttr);
  if (!attr || !attr->is_table()) return false;
  const Table& list = attr->as_table();
  sources.read.push_back({&list, list.stamp()});
  const Value* keys[4] = {&kType, &kData, &kMin, &kMax};
  const Value* found[4];
  for (int64_t i = 1, n = list.length(); i <= n; ++i) {
    const Value* v = list.find(i);
    if (!v || !v->is_table()) return false;
    const Table& e = v->as_table();
    if (e.is_strict()) return false;
    sources.read.push_back({&e, e.stamp()});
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
    if (out.n + 2 > LinkBases::kMax) return false;
    const auto c = static_cast<int32_t>(*code);
    if (data) {
      out.at[out.n++] = {c, data->as_number()};
    } else {
      out.at[out.n++] = {c, min ? min->as_number() : 0};
      out.at[out.n++] = {c + 1, max ? max->as_number() : 0};
    }
  }
  return true;
}

// The plain amounts of each linked monster record, kept between ticks: a kept entry holds while
// every table it was read from (the record, its list, the entries) still has the stamp it had
// then. Any change of one of them (a module run, its undo, a reload that makes new tables) makes
// the next tick read the record again, so a tick gives what the reading gives. The record is the
// one the tick just found; a kept pointer is only compared with it, and each table is read only
// once the one holding it is known unchanged (an unchanged table still holds what it held), so
// no pointer to a freed table is followed. A table made where a freed one was has a new stamp.
class LinkCache {
 public:
  // The `gdMonsters` table of `env` (null when it is no table), looked up again only when `env`
  // has set a global since (its stamp moved) or is another Env: while no global was set, the
  // global still holds the table found.
  const Table* monsters(const Env& env) {
    if (&env != env_ || env.stamp() != env_stamp_) {
      const TableRef t = env.table("gdMonsters");
      env_ = &env;
      env_stamp_ = env.stamp();
      monsters_ = t ? t.get() : nullptr;
    }
    return monsters_;
  }

  // The bases of `record`, read again when anything they came from changed; null when the
  // record is not plain (the full reader decides).
  const LinkBases* bases(const Table& record) {
    Kept* k = nullptr;
    for (Kept& e : kept_)
      if (e.record == &record) {
        k = &e;
        break;
      }
    if (k && unchanged(k->sources)) return &k->bases;
    if (!k) k = kept_.size() < kMaxKept ? &kept_.emplace_back() : &kept_[next_++ % kMaxKept];
    k->record = &record;
    k->bases.n = 0;
    if (plain_link_bases(record, k->bases, k->sources)) return &k->bases;
    k->record = nullptr;  // kept for nothing: the next tick reads again
    return nullptr;
  }

 private:
  static constexpr size_t kMaxKept = 16;
  struct Kept {
    const Table* record = nullptr;
    LinkSources sources;
    LinkBases bases;
  };
  // In order, the record first: each table is read only after its holder was found unchanged.
  static bool unchanged(const LinkSources& s) {
    for (const LinkSources::Read& r : s.read)
      if (r.table->stamp() != r.stamp) return false;
    return true;
  }
  std::vector<Kept> kept_;
  size_t next_ = 0;
  const Env* env_ = nullptr;
  uint64_t env_stamp_ = 0;
  const Table* monsters_ = nullptr;
};

HookResult soul_link_tick(ServerLayer& layer, LinkCache& cache, Entity& holder) {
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
    const Table* monsters = cache.monsters(layer.env());
    const Value* rec = monsters ? monsters->find(static_cast<int64_t>(holder.getStaticID())) : nullptr;
    if (!rec) return Error::Success;
    if (rec->is_table())
      if (const LinkBases* bases = cache.bases(rec->as_table())) {
        for (size_t i = 0; i < bases->n; ++i) cs->setProps(bases->at[i].code, bases->at[i].base * factor);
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
  link.onUpdate = [&layer, cache = std::make_shared<LinkCache>()](Entity& holder) {
    return soul_link_tick(layer, *cache, holder);
  };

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
