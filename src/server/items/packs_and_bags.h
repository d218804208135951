// The two table engines of the item families: a pack (fixed grants after a level, price and cell
// test) and a tier bag (one draw over ranges of prizes, some announced server-wide). The rows are
// constant tables in each family's file; these engines read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "defs/ids.h"
#include "server/api/fwd.h"
#include "server/api/hook_result.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

// ---- pack

enum class PackGrantKind { Item, Honor, Coupon, Money };
// The binding of one item grant: the pack's row, or a mark that overrides it.
enum class BindMark { Row, Bound, Unbound };

// One grant of a pack. An item grant gives `sid`, or, when `by_career` holds an id, the id of the
// player's career (1 warrior, 2 mage, 3 taoist; slot 0 any other career, 0 there: no grant), or,
// when `by_gender` holds an id, that of the player's gender (slot 0 male, slot 1 any other), or,
// when `by_career_gender` holds an id, that of the player's career (1 to 3) and gender (1 male,
// 2 female); any other career or gender, or 0 there: no grant.
struct PackGrant {
  PackGrantKind kind = PackGrantKind::Item;
  ItemSid sid = 0;
  int64_t count = 1;  // units, or the amount of a currency
  BindMark mark = BindMark::Row;
  std::array<ItemSid, 4> by_career{};
  std::array<ItemSid, 2> by_gender{};
  std::array<std::array<ItemSid, 2>, 3> by_career_gender{};
};

PackGrant item(ItemSid sid, int64_t count = 1, BindMark mark = BindMark::Row);
PackGrant unbound_item(ItemSid sid, int64_t count = 1);
PackGrant career_item(ItemSid warrior, ItemSid mage, ItemSid taoist, ItemSid other, int64_t count = 1);
PackGrant gender_item(ItemSid male, ItemSid other, int64_t count = 1);
// Rows warrior, mage, taoist; in each the male's id, then the female's.
PackGrant career_gender_item(const std::array<std::array<ItemSid, 2>, 3>& ids, int64_t count = 1);
PackGrant honor(int64_t amount);
PackGrant coupons(int64_t amount);
PackGrant money(int64_t amount);

enum class PriceKind { None, Gold, Coupons };
struct PackPrice {
  PriceKind kind = PriceKind::None;
  int64_t amount = 0;
  std::optional<Opcode> reason;  // passed with the payment
};

struct Pack {
  ItemSid id = 0;
  int32_t cells = 0;
  bool bound = true;
  std::optional<Opcode> reason;  // passed with every grant
  std::vector<PackGrant> grants;
  int32_t min_level = 0;  // 0: no level gate
  PackPrice price{};
};

// In order: below `min_level` `NotEnoughLevel`; a balance below the price its refusal
// (`NotEnoughGold`, `NotEnoughDiamond`); fewer free cells than `cells` `Item_BagisFull`; then the
// price is paid and the grants made in order, their answers unread; `Success`.
Error open_pack(Entity& entity, const Pack& pack);

// Registers `open_pack` as the `onUse` of each pack.
void register_packs(ServerLayer& layer, const std::vector<Pack>& packs);
// The item ids a pack is registered under or may grant.
void pack_items(const std::vector<Pack>& packs, std::vector<int64_t>& out);

// ---- tier bag

// One piece of an announcement: a text, the player's name, or the `name` of an item's record.
struct NotePart {
  enum class Kind { Text, Name, ItemName } kind = Kind::Text;
  std::string_view text{};
  ItemSid sid = 0;
};
NotePart text(std::string_view t);
NotePart player_name();
NotePart item_name(ItemSid sid);
// The announcement "<name><text>".
std::vector<NotePart> named(std::string_view t);

// Draws from the previous tier's `last` + 1 (1 for the first) to `last` give `count` units of
// `sid`. An announcement with parts goes server-wide before or after the grant.
struct Tier {
  int32_t last = 0;
  ItemSid sid = 0;
  int64_t count = 1;
  std::vector<NotePart> note{};
  bool note_after = false;
};

struct TierBag {
  ItemSid id = 0;
  int32_t cells = 1;  // 0 or 1
  int32_t draws = 100;  // the draw runs from 1 to this
  bool bound = true;
  std::optional<Opcode> reason;
  std::vector<Tier> tiers;
};

// Fewer free cells than `cells`: `Item_BagisFull` and no draw. Else one draw n from 1 to `draws`;
// the tier holding n is granted (`grant_tier`) with the bag's binding and reason; `Success`.
Error open_tier_bag(ServerLayer& layer, Entity& entity, const TierBag& bag);
// The tier's prize, bound or not, with that reason; its announcement goes server-wide before or
// after the grant, whatever the grant answered.
void grant_tier(ServerLayer& layer, Entity& entity, const Tier& tier, bool bound, ReasonCode reason);
// The announcement of a tier for this player, joined from its parts.
std::string tier_note(ServerLayer& layer, Entity& entity, const Tier& tier);

void register_tier_bags(ServerLayer& layer, const std::vector<TierBag>& bags);
void tier_bag_items(const std::vector<TierBag>& bags, std::vector<int64_t>& out);

}  // namespace rpg::server
