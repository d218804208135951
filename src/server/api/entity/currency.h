// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"
#include "table/value.h"

namespace rpg::server {

// Currencies and experience (amounts are whole units; fractions are charged rounded up).
class EntityCurrency {
 public:
  virtual ~EntityCurrency() = default;

  // Gold held; callers compare it with the price before spending.
  virtual int64_t getGold() const = 0;
  // `Success` when paid; `NotEnoughGold` with nothing taken when short. Numeric text is accepted.
  virtual Error useGold(const Value& amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Money held; compared before spending.
  virtual int64_t getMoney() const = 0;
  // Relies on the caller's check; refuses without taking when short (no balance goes negative).
  virtual void useMoney(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Coupons held; compared before spending.
  virtual int64_t getCoupon() const = 0;
  // As `useGold`, refusing with `NotEnoughDiamond`.
  virtual Error useCoupon(const Value& amount, ReasonCode reason = 0) = 0;
  // Honour held; compared before spending.
  virtual int64_t getHonor() const = 0;
  // As `useMoney`.
  virtual void useHonor(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Each adds exactly the amount of its currency (a negative amount is refused and changes nothing).
  virtual void addGold(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  virtual void addMoney(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;   // as addGold
  virtual void addCoupon(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;  // as addGold
  virtual void addHonor(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;   // as addGold
  // Adds experience (may be fractional); the player or pet levels up by itself.
  virtual void addExp(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Experience held toward the next level.
  virtual double getExp() const = 0;
};

}  // namespace rpg::server
