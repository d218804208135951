// The pack and tier-bag engines.
#include "server/items/packs_and_bags.h"

#include "design/items/items.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"

namespace rpg::server {

namespace {

constexpr int32_t kCareers = 3;  // 1 warrior, 2 mage, 3 taoist
// Genders count from 1, so a lookup by career and gender subtracts 1 to get its column.
constexpr int32_t kMale = 1;
constexpr int32_t kFemale = 2;

// A row without an opcode passes 0, the same code `give_item` uses by default.
ReasonCode reason_of(const std::optional<Opcode>& op) { return op ? value_of(*op) : 0; }

// The item of a grant for this player; 0 when the player's career or gender has none.
ItemSid grant_item(const Entity& entity, const PackGrant& g) {
  // An array of zeros means that way of choosing is not in use. The tests run in a fixed order,
  // career, gender, then both together, and the first array holding an id decides, so a grant
  // should fill only one of them.
  if (g.by_career != std::array<ItemSid, 4>{}) {
    const int32_t career = entity.getStaticID();
    // The career number is the index itself, with slot 0 for the rest. For {0, 70006, 70175,
    // 70017} a mage (2) gets 70175, while career 5 reads slot 0 and gets nothing.
    return career >= 1 && career <= kCareers ? g.by_career[static_cast<size_t>(career)] : g.by_career[0];
  }
  if (g.by_gender != std::array<ItemSid, 2>{}) return g.by_gender[entity.getGender() == kMale ? 0 : 1];
  if (g.by_career_gender != decltype(g.by_career_gender){}) {
    const int32_t career = entity.getStaticID();
    const int32_t gender = entity.getGender();
    // This test must come before the subtraction below: career 0 would become -1 and, cast to an
    // unsigned index, read far outside the array.
    if (career < 1 || career > kCareers || gender < kMale || gender > kFemale) return 0;
    return g.by_career_gender[static_cast<size_t>(career - 1)][static_cast<size_t>(gender - 1)];
  }
  return g.sid;
}

// The comparison is strict, so a balance equal to the price is enough.
bool short_of(const Entity& entity, const PackPrice& price) {
  switch (price.kind) {
    case PriceKind::None: return false;
    case PriceKind::Gold: return entity.getGold() < price.amount;
    case PriceKind::Coupons: return entity.getCoupon() < price.amount;
  }
  return false;
}

// Does no balance test of its own and does not read the payment's answer, so `short_of` has to be
// asked first. A price of kind None takes nothing.
void pay(Entity& entity, const PackPrice& price) {
  const Value amount(static_cast<double>(price.amount));
  if (price.kind == PriceKind::Gold) entity.useGold(amount, reason_of(price.reason));
  else if (price.kind == PriceKind::Coupons) entity.useCoupon(amount, reason_of(price.reason));
}

}  // namespace

PackGrant item(ItemSid sid, int64_t count, BindMark mark) { return {PackGrantKind::Item, sid, count, mark, {}, {}, {}}; }
PackGrant unbound_item(ItemSid sid, int64_t count) { return item(sid, count, BindMark::Unbound); }
// `other` comes last in the parameters but is stored first, so that careers 1 to 3 index the array
// directly.
PackGrant career_item(ItemSid warrior, ItemSid mage, ItemSid taoist, ItemSid other, int64_t count) {
  return {PackGrantKind::Item, 0, count, BindMark::Row, {other, warrior, mage, taoist}, {}, {}};
}
PackGrant gender_item(ItemSid male, ItemSid other, int64_t count) {
  return {PackGrantKind::Item, 0, count, BindMark::Row, {}, {male, other}, {}};
}
PackGrant career_gender_item(const std::array<std::array<ItemSid, 2>, 3>& ids, int64_t count) {
  return {PackGrantKind::Item, 0, count, BindMark::Row, {}, {}, ids};
}
// For the three currency grants `count` carries the amount, and the binding mark is never read.
PackGrant honor(int64_t amount) { return {PackGrantKind::Honor, 0, amount, BindMark::Row, {}, {}, {}}; }
PackGrant coupons(int64_t amount) { return {PackGrantKind::Coupon, 0, amount, BindMark::Row, {}, {}, {}}; }
PackGrant money(int64_t amount) { return {PackGrantKind::Money, 0, amount, BindMark::Row, {}, {}, {}}; }

// Every refusal comes before the payment, so a refused pack has taken and granted nothing.
Error open_pack(Entity& entity, const Pack& pack) {
  if (pack.min_level > 0 && entity.getLevel() < pack.min_level) return Error::NotEnoughLevel;
  if (short_of(entity, pack.price))
    return pack.price.kind == PriceKind::Gold ? Error::NotEnoughGold : Error::NotEnoughDiamond;
  // `cells` is the number written in the row, not worked out from the grants, so a row that gains
  // an item may need it raised.
  if (entity.getBagEmptyCnt() < pack.cells) return Error::Item_BagisFull;
  pay(entity, pack.price);
  const ReasonCode reason = reason_of(pack.reason);
  for (const PackGrant& g : pack.grants) {
    const auto amount = static_cast<double>(g.count);
    switch (g.kind) {
      case PackGrantKind::Honor: entity.addHonor(amount, reason); break;
      case PackGrantKind::Coupon: entity.addCoupon(amount, reason); break;
      case PackGrantKind::Money: entity.addMoney(amount, reason); break;
      case PackGrantKind::Item:
        // An id of 0 means this player has no item in the grant; it is skipped and the remaining
        // grants still follow.
        if (const ItemSid sid = grant_item(entity, g)) {
          // A mark other than Row wins over the pack: `unbound_item` in a bound pack is granted
          // unbound.
          const bool bound = g.mark == BindMark::Row ? pack.bound : g.mark == BindMark::Bound;
          give_item(entity, sid, g.count, bound, reason);
        }
        break;
    }
  }
  // Reached even if a grant was skipped or refused; the price is not given back.
  return Error::Success;
}

// Each hook keeps a reference to its row, so the vector must outlive the hooks and must not be
// resized or moved from after this call.
void register_packs(ServerLayer& layer, const std::vector<Pack>& packs) {
  for (const Pack& pack : packs)
    layer.hooks().gdItemExtension.add(pack.id).onUse = [&pack](Entity& entity, double, int64_t) -> HookResult {
      return open_pack(entity, pack);
    };
}

// Lists the ids for every career and gender, not those of one player. Zeros are left out since
// they stand for no item, and repeats are kept.
void pack_items(const std::vector<Pack>& packs, std::vector<int64_t>& out) {
  for (const Pack& pack : packs) {
    out.push_back(pack.id);
    for (const PackGrant& g : pack.grants) {
      if (g.kind != PackGrantKind::Item) continue;
      if (g.sid) out.push_back(g.sid);
      for (ItemSid sid : g.by_career)
        if (sid) out.push_back(sid);
      for (ItemSid sid : g.by_gender)
        if (sid) out.push_back(sid);
      for (const auto& row : g.by_career_gender)
        for (ItemSid sid : row)
          if (sid) out.push_back(sid);
    }
  }
}

NotePart text(std::string_view t) { return {NotePart::Kind::Text, t, 0}; }
NotePart player_name() { return {NotePart::Kind::Name, {}, 0}; }
NotePart item_name(ItemSid sid) { return {NotePart::Kind::ItemName, {}, sid}; }
std::vector<NotePart> named(std::string_view t) { return {player_name(), text(t)}; }

// Names are looked up when the announcement is built, so the static tables hold no player data.
std::string tier_note(ServerLayer& layer, Entity& entity, const Tier& tier) {
  std::string out;
  for (const NotePart& p : tier.note) {
    switch (p.kind) {
      case NotePart::Kind::Text: out += p.text; break;
      case NotePart::Kind::Name: out += entity.getName(); break;
      case NotePart::Kind::ItemName:
        // An item without a record adds nothing to the text, and the announcement still goes out
        // without its name.
        if (const auto rec = design::find_item(layer.env(), p.sid)) out += rec->name();
        break;
    }
  }
  return out;
}

Error open_tier_bag(ServerLayer& layer, Entity& entity, const TierBag& bag) {
  if (entity.getBagEmptyCnt() < bag.cells) return Error::Item_BagisFull;
  const int64_t n = layer.server().random_int(bag.draws);
  for (const Tier& tier : bag.tiers) {
    // Takes the first tier whose `last` is not below n, which is why tiers must be in rising
    // order. With tiers ending at 2, 62, 80 and 100, n = 63 passes the first two and stops at the
    // third.
    if (n > tier.last) continue;
    grant_tier(layer, entity, tier, bag.bound, reason_of(bag.reason));
    // Without this break every later tier would be granted as well, since n is below their `last`
    // too.
    break;
  }
  return Error::Success;
}

// The note is sent at one of two points around a single grant, never at both, and a tier with an
// empty note sends no message.
void grant_tier(ServerLayer& layer, Entity& entity, const Tier& tier, bool bound, ReasonCode reason) {
  const bool noted = !tier.note.empty();
  if (noted && !tier.note_after) layer.server().syncFloatMessage(tier_note(layer, entity, tier));
  give_item(entity, tier.sid, tier.count, bound, reason);
  if (noted && tier.note_after) layer.server().syncFloatMessage(tier_note(layer, entity, tier));
}

// As with packs, the hooks refer to the rows in place, so the caller's table has to stay alive and
// unchanged in size.
void register_tier_bags(ServerLayer& layer, const std::vector<TierBag>& bags) {
  for (const TierBag& bag : bags)
    layer.hooks().gdItemExtension.add(bag.id).onUse = [&layer, &bag](Entity& entity, double, int64_t) -> HookResult {
      return open_tier_bag(layer, entity, bag);
    };
}

void tier_bag_items(const std::vector<TierBag>& bags, std::vector<int64_t>& out) {
  for (const TierBag& bag : bags) {
    out.push_back(bag.id);
    for (const Tier& t : bag.tiers) {
      out.push_back(t.sid);
      // Items named in an announcement are listed too, because their records supply the name; when
      // that item is also the prize, it appears twice.
      for (const NotePart& p : t.note)
        if (p.kind == NotePart::Kind::ItemName) out.push_back(p.sid);
    }
  }
}

}  // namespace rpg::server
