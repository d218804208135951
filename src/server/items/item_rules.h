// The item rules: the module data/item_extension_data, which builds `gdItemExtension` from
// nothing on every load, and the reward routines its entries share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "server/api/fwd.h"
#include "server/api/hook_result.h"
#include "server/api/types.h"

namespace rpg {
class Host;
}

namespace rpg::server {

class ServerLayer;

// The step of data/item_extension_data: empties `gdItemExtension`, then registers every item
// family's entries.
void step_item_extension_data(ServerLayer& layer);

// Item ids the item rules register an entry for or grant by number; each needs a `gdItems`
// record, since a grant of an item without one adds nothing. Ascending, each once.
std::vector<int64_t> item_rule_items();

// Each skill book and the skill it teaches, in the books' table order. The client reads a book
// from its `gdItems` record (category 3, type 4, the skill in `datax`), so the content checker
// compares the records with this table.
struct SkillBook {
  int64_t item = 0;
  int64_t skill = 0;
};
std::vector<SkillBook> skill_books();

// ---- reward helpers

// Units of an item, bound or not, with that reason code; answers the grant.
Error give_item(Entity& entity, ItemSid sid, int64_t count, bool bound, ReasonCode reason = 0);

// The treasure-hunt loot of level 20 at luck 0 through `Loot.callReward` with `Op_UseItem`:
// `Item_BagisFull` without a free cell; `Script` when `gdTreasureHuntData` has no row at or
// below 20, the row has no `luckyloot` (logged with info) or no threshold at or below 0.
// rid and count are not read.
Error addRandomReward(ServerLayer& layer, Entity& entity, double rid, int64_t count);

// Weighted draws: item id -> positive whole weight, walked in the order given (the callers' list
// is that fixed order). `count` draws (1 when absent), tallied per id; fewer free cells than
// distinct ids drawn: `Item_BagisFull` and nothing granted; then each drawn id above 0 gets its
// tally, bound when `bind`, with no reason code.
struct Weighted {
  ItemSid sid = 0;
  int64_t weight = 0;
};
Error doAddItemByWeight(Host& host, Entity& entity, std::span<const Weighted> weights,
                        std::optional<int64_t> count, bool bind);

// A list element: one item id, or a nested list of ids picked from at grant time.
using Pick = std::variant<ItemSid, std::vector<ItemSid>>;
// `count` uniform picks (1 when absent) of the list's positions, repeats allowed; fewer free
// cells than picks: `Item_BagisFull`; then for each pick in order one unit (a nested list's
// member drawn now), bound when `bind`, with no reason code.
Error doAddItemByTable(Host& host, Entity& entity, std::span<const Pick> list, std::optional<int64_t> count,
                       bool bind);

// The sum of n draws, each uniform from 1 to nmax - nmin, divided by n and rounded down, plus
// nmin: a whole number from nmin + 1 to nmax bunched around the middle. n >= 1, nmax > nmin.
int64_t erxiangfub(Host& host, int64_t nmin, int64_t nmax, int64_t n);

// True when more than 1 second has passed since the stamp `attr_usemedicine_cd` (0: never).
bool checkMedicineCD(const Host& host, const Entity& entity);

}  // namespace rpg::server
