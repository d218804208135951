// Stand-in currencies and experience. Balances are whole units: a fractional or numeric-text
// charge is converted and charged as the next whole number up; a charge the balance cannot
// cover takes nothing; a negative amount is refused everywhere; a change without a reason
// records reason 0. A player's experience gain is also offered to the exp jades he carries.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {

// The amount of a charge: a number, or a text holding a number; nothing otherwise.
std::optional<double> amount_of(const Value& v) {
  if (v.is_number()) return v.as_number();
  if (!v.is_string()) return std::nullopt;
  std::string_view s = v.as_string();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double d = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return d;
}

bool valid(double amount) { return std::isfinite(amount) && amount >= 0; }

}  // namespace

bool SimEntity::take_currency(int64_t& balance, const char* what, double amount, server::ReasonCode reason,
                              int64_t detail) {
  if (!valid(amount)) {
    server_.log_error(std::string("use ") + what + ": refused amount " + number_to_text(amount));
    return false;
  }
  // Compared as numbers first: a charge beyond every balance is short, never a wrapped count.
  const double asked = std::ceil(amount);
  if (asked > static_cast<double>(balance)) {
    server_.log_error(std::string("use ") + what + ": " + number_to_text(asked) + " asked, " +
                      number_to_text(static_cast<double>(balance)) + " held");
    return false;
  }
  const auto charge = static_cast<int64_t>(asked);
  if (charge == 0) return true;
  balance -= charge;
  server_.journal().add_change(id_, what, 0, -static_cast<double>(charge), reason, detail);
  return true;
}

void SimEntity::give_currency(int64_t& balance, const char* what, double amount, server::ReasonCode reason,
                              int64_t detail) {
  if (!valid(amount)) {
    server_.log_error(std::string("add ") + what + ": refused amount " + number_to_text(amount));
    return;
  }
  // A grant that no balance can hold is refused rather than wrapped.
  const double rounded = std::round(amount);
  if (rounded >= static_cast<double>(std::numeric_limits<int64_t>::max() - balance)) {
    server_.log_error(std::string("add ") + what + ": refused amount " + number_to_text(amount) + " beyond the balance");
    return;
  }
  const auto add = static_cast<int64_t>(rounded);
  if (add == 0) return;
  balance += add;
  server_.journal().add_change(id_, what, 0, static_cast<double>(add), reason, detail);
}

Error SimEntity::useGold(const Value& amount, server::ReasonCode reason, int64_t detail) {
  const std::optional<double> a = amount_of(amount);
  if (!a || !valid(*a)) {
    server_.log_error("useGold: refused amount " + to_display(amount));
    return Error::InvalidParam;
  }
  if (static_cast<double>(gold_) < std::ceil(*a)) return Error::NotEnoughGold;
  take_currency(gold_, "gold", *a, reason, detail);
  return Error::Success;
}

Error SimEntity::useCoupon(const Value& amount, server::ReasonCode reason) {
  const std::optional<double> a = amount_of(amount);
  if (!a || !valid(*a)) {
    server_.log_error("useCoupon: refused amount " + to_display(amount));
    return Error::InvalidParam;
  }
  if (static_cast<double>(coupon_) < std::ceil(*a)) return Error::NotEnoughDiamond;
  take_currency(coupon_, "coupon", *a, reason, 0);
  return Error::Success;
}

void SimEntity::useMoney(double amount, server::ReasonCode reason, int64_t detail) {
  take_currency(money_, "money", amount, reason, detail);
}

void SimEntity::useHonor(double amount, server::ReasonCode reason, int64_t detail) {
  take_currency(honor_, "honor", amount, reason, detail);
}

void SimEntity::addGold(double amount, server::ReasonCode reason, int64_t detail) {
  give_currency(gold_, "gold", amount, reason, detail);
}
void SimEntity::addMoney(double amount, server::ReasonCode reason, int64_t detail) {
  give_currency(money_, "money", amount, reason, detail);
}
void SimEntity::addCoupon(double amount, server::ReasonCode reason, int64_t detail) {
  give_currency(coupon_, "coupon", amount, reason, detail);
}
void SimEntity::addHonor(double amount, server::ReasonCode reason, int64_t detail) {
  give_currency(honor_, "honor", amount, reason, detail);
}

void SimEntity::addExp(double amount, server::ReasonCode reason, int64_t detail) {
  if (!valid(amount)) {
    server_.log_error("addExp: refused amount " + number_to_text(amount));
    return;
  }
  if (amount == 0) return;
  exp_ += amount;
  server_.journal().add_change(id_, "exp", 0, amount, reason, detail);
  // Experience a jade hands out does not fill a jade again.
  if (isP() && reason != value_of(Opcode::Op_Item_UseExpJade)) feed_jades(amount);
  const Env* env = server_.core().layer_env();
  if (isPet()) {
    level_pet(env);
    return;
  }
  // Level-ups follow `gdlevelupexp`: row L is the total at the end of level L, so level L
  // takes row L minus row L - 1.
  TableRef curve = env ? env->table("gdlevelupexp") : TableRef();
  if (!curve) return;
  bool changed = false;
  for (;;) {
    const Value* hi = curve->find(static_cast<int64_t>(level_));
    const Value* next = curve->find(static_cast<int64_t>(level_) + 1);
    if (!hi || !hi->is_number() || !next) break;
    const Value* lo = curve->find(static_cast<int64_t>(level_) - 1);
    const double need = hi->as_number() - (lo && lo->is_number() ? lo->as_number() : 0);
    if (need <= 0 || exp_ < need) break;
    exp_ -= need;
    ++level_;
    changed = true;
  }
  if (changed) setProps(value_of(EntityProp::attr_level_change_time), static_cast<double>(server_.unix_time()));
}

// A pet grows by `gdPetGrow`: row P's `exp` is what level P needs, and a level without a row
// above it is the pet's last (its experience then stays held).
void SimEntity::level_pet(const Env* env) {
  TableRef grow = env ? env->table("gdPetGrow") : TableRef();
  if (!grow) return;
  for (;;) {
    const Value* row = grow->find(static_cast<int64_t>(level_));
    if (!row || !row->is_table() || !grow->find(static_cast<int64_t>(level_) + 1)) break;
    const double need = row->as_table().raw_get("exp").number_or(0);
    if (need <= 0 || exp_ < need) break;
    exp_ -= need;
    ++level_;
  }
}

// The jades (items whose entry has `onAddExp`) in bag order: the first is offered the whole gain,
// each next one what the ones before it did not take. A jade stores a copy: the player's own
// gain stays as it was. The store is the server's to keep and show, so a changed store is saved
// and pushed at once.
void SimEntity::feed_jades(double exp) {
  std::vector<server::ItemIid> jades;
  for (const auto& c : cells_) {
    if (!c) continue;
    const server::ItemSid sid = c->getSID();
    if (server_.runner().item_has(sid, &server::ItemHooks::onAddExp))
      jades.push_back(c->getIID());
  }
  const server::PropId store = value_of(ItemProp::Item_ExpStore);
  for (server::ItemIid iid : jades) {
    if (!(exp > 0)) break;
    SimItem* jade = bag_item(iid);
    if (!jade) continue;
    const double before = jade->getProps(store);
    const std::optional<double> left =
        server_.runner().run_hook_value(std::optional<double>(), &server::HookTables::gdItemExtension, jade->getSID(),
                               &server::ItemHooks::onAddExp, *jade, exp);
    if (!left) continue;
    if (jade->getProps(store) != before) {
      saveItemProps(*jade, store);
      syncItemProps(*jade, store);
    }
    // What a jade answers as not taken is never more than it was offered.
    exp = std::isfinite(*left) ? std::clamp(*left, 0.0, exp) : 0.0;
  }
}

}  // namespace rpg::sim
