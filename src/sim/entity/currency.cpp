// Stand-in currencies and experience. Balances are whole units from 0 to kCountCeiling, compared
// and changed as exact integers: a fractional or numeric-text charge is charged as the next whole
// number up, a fractional grant as the nearest whole number; a charge the balance cannot cover
// takes nothing; a grant that would take a balance past the ceiling is refused and adds nothing;
// a negative amount is refused everywhere; a change without a reason records reason 0. A
// player's experience gain is also offered to the exp jades he carries.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/whole.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {

// Any amount beyond the ceiling reads as this: more than every balance holds, more than any
// balance may take.
constexpr int64_t kBeyondCeiling = kCountCeiling + 1;

enum class Rounding { Up, Nearest };

// The whole units of an amount: nothing for a negative, NaN or infinite amount; kBeyondCeiling
// for one past the ceiling (there a number no longer tells whole units apart).
std::optional<int64_t> units_of(double amount, Rounding r) {
  if (!(amount >= 0) || std::isinf(amount)) return std::nullopt;
  const double whole = r == Rounding::Up ? std::ceil(amount) : std::round(amount);
  return to_whole<int64_t>(whole).value_or(kBeyondCeiling);
}

// The units of a charge: a number, or a text holding one. A text of digits is read as an exact
// integer ("9007199254740993" is not taken for its nearest number); any other numeric text as a
// number. Nothing for anything else.
std::optional<int64_t> charge_of(const Value& v) {
  if (v.is_number()) return units_of(v.as_number(), Rounding::Up);
  if (!v.is_string()) return std::nullopt;
  std::string_view s = v.as_string();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  const char* end = s.data() + s.size();
  if (std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int64_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), end, n);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && n > kCountCeiling)) return kBeyondCeiling;
    if (ec != std::errc() || p != end) return std::nullopt;
    return n;
  }
  double d = 0;
  auto [p, ec] = std::from_chars(s.data(), end, d);
  if (ec != std::errc() || p != end) return std::nullopt;
  return units_of(d, Rounding::Up);
}

}  // namespace

bool SimEntity::take_currency(int64_t& balance, const char* what, int64_t units, server::ReasonCode reason,
                              int64_t detail) {
  if (units > balance) {
    server_.log_error(std::string("use ") + what + ": " +
                      (units == kBeyondCeiling ? std::string("beyond every balance") : std::to_string(units)) +
                      " asked, " + std::to_string(balance) + " held");
    return false;
  }
  if (units == 0) return true;
  balance -= units;
  server_.journal().add_change(id_, what, 0, -static_cast<double>(units), reason, detail);
  return true;
}

bool SimEntity::give_currency(int64_t& balance, const char* what, int64_t units, server::ReasonCode reason,
                              int64_t detail) {
  // Compared as kCountCeiling - balance: the sum itself could pass every integer.
  if (units > kCountCeiling - balance) {
    server_.log_error(std::string("add ") + what + ": refused " +
                      (units == kBeyondCeiling ? std::string("an amount beyond the ceiling") : std::to_string(units)) +
                      ", " + std::to_string(balance) + " held, at most " + std::to_string(kCountCeiling));
    return false;
  }
  if (units == 0) return true;
  balance += units;
  server_.journal().add_change(id_, what, 0, static_cast<double>(units), reason, detail);
  return true;
}

namespace {

// The units of an amount a rule spends or grants, or nothing after logging the refusal.
std::optional<int64_t> checked_units(Server& server, const char* op, double amount, Rounding r) {
  const std::optional<int64_t> u = units_of(amount, r);
  if (!u) server.log_error(std::string(op) + ": refused amount " + number_to_text(amount));
  return u;
}

}  // namespace

Error SimEntity::useGold(const Value& amount, server::ReasonCode reason, int64_t detail) {
  const std::optional<int64_t> units = charge_of(amount);
  if (!units) {
    server_.log_error("useGold: refused amount " + to_display(amount));
    return Error::InvalidParam;
  }
  return take_currency(gold_, "gold", *units, reason, detail) ? Error::Success : Error::NotEnoughGold;
}

Error SimEntity::useCoupon(const Value& amount, server::ReasonCode reason) {
  const std::optional<int64_t> units = charge_of(amount);
  if (!units) {
    server_.log_error("useCoupon: refused amount " + to_display(amount));
    return Error::InvalidParam;
  }
  return take_currency(coupon_, "coupon", *units, reason, 0) ? Error::Success : Error::NotEnoughDiamond;
}

void SimEntity::useMoney(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "useMoney", amount, Rounding::Up)) take_currency(money_, "money", *u, reason, detail);
}
void SimEntity::useHonor(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "useHonor", amount, Rounding::Up)) take_currency(honor_, "honor", *u, reason, detail);
}
void SimEntity::addGold(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "addGold", amount, Rounding::Nearest)) give_currency(gold_, "gold", *u, reason, detail);
}
void SimEntity::addMoney(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "addMoney", amount, Rounding::Nearest)) give_currency(money_, "money", *u, reason, detail);
}
void SimEntity::addCoupon(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "addCoupon", amount, Rounding::Nearest)) give_currency(coupon_, "coupon", *u, reason, detail);
}
void SimEntity::addHonor(double amount, server::ReasonCode reason, int64_t detail) {
  if (const auto u = checked_units(server_, "addHonor", amount, Rounding::Nearest)) give_currency(honor_, "honor", *u, reason, detail);
}

void SimEntity::addExp(double amount, server::ReasonCode reason, int64_t detail) { give_exp(amount, reason, detail); }

// Experience may be fractional: it is kept as a number, and a gain past the ceiling is refused.
bool SimEntity::give_exp(double amount, server::ReasonCode reason, int64_t detail) {
  if (!(amount >= 0) || std::isinf(amount)) {
    server_.log_error("addExp: refused amount " + number_to_text(amount));
    return false;
  }
  if (amount > static_cast<double>(kCountCeiling) - exp_) {
    server_.log_error("addExp: refused amount " + number_to_text(amount) + ", " + number_to_text(exp_) + " held, at most " +
                      std::to_string(kCountCeiling));
    return false;
  }
  if (amount == 0) return true;
  exp_ += amount;
  server_.journal().add_change(id_, "exp", 0, amount, reason, detail);
  // Experience a jade hands out does not fill a jade again.
  if (isP() && reason != value_of(Opcode::Op_Item_UseExpJade)) feed_jades(amount);
  const Env* env = server_.core().layer_env();
  if (isPet()) {
    level_pet(env);
    return true;
  }
  // Level-ups follow `gdlevelupexp`: row L is the total at the end of level L, so level L
  // takes row L minus row L - 1.
  TableRef curve = env ? env->table("gdlevelupexp") : TableRef();
  if (!curve) return true;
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
  return true;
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
