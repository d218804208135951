// The items whose whole effect is an amount: the virtual currency items (worth `count` units of
// their currency), fixed amounts, four-way draws, money chests and experience items. None tests
// or takes a bag cell and none passes a reason code.
#include <algorithm>
#include <string>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"

namespace rpg::server {

namespace {

enum class Currency { Exp, Money, Gold, Coupon, Honor };

void add(Entity& e, Currency c, double amount) {
  switch (c) {
    case Currency::Exp: e.addExp(amount); break;
    case Currency::Money: e.addMoney(amount); break;
    case Currency::Gold: e.addGold(amount); break;
    case Currency::Coupon: e.addCoupon(amount); break;
    case Currency::Honor: e.addHonor(amount); break;
  }
}

struct Amount {
  ItemSid id;
  Currency currency;
  double amount;
};

// The virtual currency items (item 5 has no entry).
constexpr std::pair<ItemSid, Currency> kCurrencyItems[] = {
    {1, Currency::Exp}, {2, Currency::Money}, {3, Currency::Gold}, {4, Currency::Coupon}, {6, Currency::Honor}};

constexpr Amount kFixed[] = {
    {30172, Currency::Money, 100000},  {30173, Currency::Money, 500000},  {30174, Currency::Money, 1000000},
    {30056, Currency::Money, 10000000}, {30060, Currency::Money, 1000000}, {30061, Currency::Money, 5000000},
    {30166, Currency::Coupon, 100},    {30206, Currency::Honor, 10000},   {30207, Currency::Honor, 5000},
    {30208, Currency::Honor, 1000},    {30209, Currency::Honor, 50000},   {30210, Currency::Honor, 3000},
};

// d from 1 to 4 picks the amount of column d.
struct FourWay {
  ItemSid id;
  Currency currency;
  bool reseeds;
  double amounts[4];
};
constexpr FourWay kFourWay[] = {
    {30058, Currency::Money, false, {100000, 50000, 30000, 10000}},
    {30214, Currency::Honor, true, {10000, 5000, 3000, 1000}},
    {30215, Currency::Coupon, true, {100, 50, 30, 15}},
};

// Money = base + r, r drawn from 1 to span.
struct Chest {
  ItemSid id;
  int64_t span;
  int64_t base;
};
constexpr Chest kChests[] = {
    {30250, 56000, 20000},  {30251, 58000, 23000},  {30252, 64000, 26500},  {30253, 71700, 29100},
    {30254, 85800, 33700},  {30255, 108050, 37150}, {30256, 125050, 49800}, {30257, 152150, 67850},
};

// 30064: level × 5000 + 100000 + r, r from 1 to 100000.
constexpr ItemSid kLevelExpItem = 30064;
constexpr double kExpPerLevel = 5000;
constexpr double kExpBase = 100000;
constexpr int64_t kExpSpan = 100000;

// Refused with `LevelMax` at the level cap.
constexpr Amount kCappedExp[] = {
    {30190, Currency::Exp, 50000},     {30189, Currency::Exp, 1000000},   {30199, Currency::Exp, 5000000},
    {30191, Currency::Exp, 10000000},  {30192, Currency::Exp, 100000000},
};

// The seed of the reseeding draws: the time in whole seconds in decimal, reversed, its first
// six characters read as a number (the six lowest digits, units digit first).
constexpr size_t kSeedDigits = 6;
uint64_t reversed_time_seed(int64_t unix_seconds) {
  std::string digits = std::to_string(unix_seconds);
  std::reverse(digits.begin(), digits.end());
  return std::stoull(digits.substr(0, kSeedDigits));
}

}  // namespace

void register_currency_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const auto& [id, currency] : kCurrencyItems)
    items.add(id).onUse = [c = currency](Entity& e, double, int64_t count) -> HookResult {
      add(e, c, static_cast<double>(count));
      return Error::Success;
    };
  for (const Amount& a : kFixed)
    items.add(a.id).onUse = [a](Entity& e, double, int64_t) -> HookResult {
      add(e, a.currency, a.amount);
      return Error::Success;
    };
  for (const FourWay& f : kFourWay)
    items.add(f.id).onUse = [&layer, &f](Entity& e, double, int64_t) -> HookResult {
      Host& host = layer.server();
      if (f.reseeds) host.seed_random(reversed_time_seed(host.unix_time()));
      add(e, f.currency, f.amounts[host.random_int(4) - 1]);
      return Error::Success;
    };
  for (const Chest& c : kChests)
    items.add(c.id).onUse = [&layer, c](Entity& e, double, int64_t) -> HookResult {
      e.addMoney(static_cast<double>(c.base + layer.server().random_int(c.span)));
      return Error::Success;
    };
  items.add(kLevelExpItem).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    const double level = e.getLevel();
    e.addExp(level * kExpPerLevel + kExpBase + static_cast<double>(layer.server().random_int(kExpSpan)));
    return Error::Success;
  };
  for (const Amount& a : kCappedExp)
    items.add(a.id).onUse = [&layer, a](Entity& e, double, int64_t) -> HookResult {
      if (layer.server().entity_table().checkEntityMaxLevel(e)) return Error::LevelMax;
      add(e, a.currency, a.amount);
      return Error::Success;
    };
}

void currency_items(std::vector<int64_t>& out) {
  for (const auto& [id, c] : kCurrencyItems) out.push_back(id);
  for (const Amount& a : kFixed) out.push_back(a.id);
  for (const FourWay& f : kFourWay) out.push_back(f.id);
  for (const Chest& c : kChests) out.push_back(c.id);
  out.push_back(kLevelExpItem);
  for (const Amount& a : kCappedExp) out.push_back(a.id);
}

}  // namespace rpg::server
