// Stand-in entities: the combat system, kill credit and the combat pushes.
// HP and MP stay within 0 and their maximum (the percent codes raise the maximum); HP driven to 0
// kills, settled when the running hook returns.
#include <algorithm>
#include <cmath>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
// Percent bonuses are stored in units of 1/percent_to_int of a percent. Were percent_to_int 100, a
// base of 1000 with 500 points would give 1000 * (1 + 500 / 10000) = 1050.
double scaled(double base, double percent_points, int32_t percent_to_int) {
  return base * (1 + percent_points / (100.0 * percent_to_int));
}
}  // namespace

server::Entity* SimEntity::getCombatKiller() const { return killer_ ? server_.entity_or_removed(killer_) : nullptr; }

// Credit goes to a player: the killer itself, or the owner of a killing pet or dog. Any other
// killer, such as a monster, yields null, as does a pet or dog without an owner.
server::Entity* SimEntity::getCombatOwner() const {
  SimEntity* k = killer_ ? server_.entity_or_removed(killer_) : nullptr;
  if (!k) return nullptr;
  if (k->isP()) return k;
  if (k->isPet() || k->isDog()) return k->getOwner();
  return nullptr;
}

void SimEntity::syncPlayerCombatCombo() { server_.journal().add(JournalEntry::Kind::Sync, "syncPlayerCombatCombo", id_); }

void SimEntity::syncEntityMaxHpChange() {
  server_.journal().add(JournalEntry::Kind::Sync, "syncEntityMaxHpChange", id_, {},
                      {Value(combat_ ? combat_->getMaxHP() : 0.0)});
}

// Codes below kDenseCodes index an array, and the rest, negative ones included, go to a map. A
// code missing from the map reads as 0 and is not inserted.
double SimCombat::getProps(int32_t code) const {
  if (code >= 0 && code < kDenseCodes) return dense_[static_cast<size_t>(code)];
  auto it = sparse_.find(code);
  return it == sparse_.end() ? 0.0 : it->second;
}

// Stores the value as given. The clamping and the kill belong to change_hp, so HP written here
// runs neither.
void SimCombat::setProps(int32_t code, double value) { slot(code) = value; }

void SimCombat::addProps(int32_t code, double delta) { slot(code) += delta; }

double SimCombat::getMaxHP() const {
  const auto& c = owner_.server().constants().Combat;
  // The percent bonus of a code is kept at prop_End plus that code.
  return scaled(getProps(c.prop_HPMax), getProps(c.prop_End + c.prop_HPMax), c.PercentToInt);
}

double SimCombat::getMaxMP() const {
  const auto& c = owner_.server().constants().Combat;
  // Maximum MP is code 2, beside maximum HP (1), HP (3) and MP (4).
  return scaled(getProps(2), getProps(c.prop_End + 2), c.PercentToInt);
}

double SimCombat::getHP() const { return getProps(owner_.server().constants().Combat.prop_HP); }
double SimCombat::getMP() const { return getProps(owner_.server().constants().Combat.prop_MP); }

// Sets the base maxima and fills HP and MP to them, without the percent codes: with a 10% bonus, a
// max_hp of 1000 leaves HP at 1000 of 1100.
void SimCombat::set_vitals(double max_hp, double max_mp) {
  const auto& c = owner_.server().constants().Combat;
  slot(c.prop_HPMax) = max_hp;
  slot(c.prop_HP) = max_hp;
  slot(2) = max_mp;
  slot(c.prop_MP) = max_mp;
}

// Both updateHP forms and updateHPPercent end here. The dead and the removed are skipped, so a
// later hit cannot kill twice or a heal revive.
void SimCombat::change_hp(double delta, server::Entity* source) {
  if (!owner_.isAlive() || owner_.removed() || !std::isfinite(delta)) return;
  const int32_t code = owner_.server().constants().Combat.prop_HP;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. HP 30
  // with delta -50 becomes 0.
  const double hp = std::clamp(getHP() + delta, 0.0, std::max(0.0, getMaxHP()));
  slot(code) = hp;
  // HP is stored before the kill, so whatever the kill runs reads 0. Only a loss kills, and id 0
  // stands for no killer.
  if (hp <= 0 && delta < 0) owner_.server().core().kill(owner_, source ? source->getID() : 0);
}

void SimCombat::updateHP(double delta, double) { change_hp(delta, nullptr); }

void SimCombat::updateHP(double delta, server::Entity& source) { change_hp(delta, &source); }

void SimCombat::updateMP(double delta, double) {
  if (!std::isfinite(delta)) return;
  const int32_t code = owner_.server().constants().Combat.prop_MP;
  slot(code) = std::clamp(getMP() + delta, 0.0, std::max(0.0, getMaxMP()));
}

// The percentage is of the maximum, not of current HP: 10 with a maximum of 1100 heals 110. A
// negative one can kill, with no killer recorded.
void SimCombat::updateHPPercent(double percent) { change_hp(getMaxHP() * percent / 100.0, nullptr); }

void SimCombat::setMP(double value) {
  if (!std::isfinite(value)) return;
  slot(owner_.server().constants().Combat.prop_MP) = std::clamp(value, 0.0, std::max(0.0, getMaxMP()));
}

double SimCombat::getImmunity(int32_t attribute_class) const {
  auto it = immunity_.find(attribute_class);
  return it == immunity_.end() ? 0.0 : it->second;
}

void SimCombat::syncHpnoChangeReason(int32_t reason, double display_delay) {
  owner_.server().journal().add_numbers(JournalEntry::Kind::Sync, "syncHpnoChangeReason", owner_.getID(), Value(reason),
                                        Value(display_delay));
}

}  // namespace rpg::sim
