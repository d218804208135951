// Hook entry of the item rules.
#pragma once

#include <cstdint>
#include <functional>

#include "server/api/fwd.h"
#include "server/api/hook_table.h"

namespace rpg::server {

// `gdItemExtension` entry, keyed by static item id. `rid` is the number that comes with a use or
// a wear (a pet id, a chosen reward's item id, an exp jade's stored experience, which may be
// fractional); `count` the units a use stands for (1 when the server has none to pass).
struct ItemHooks {
  // One unit is used. `Success` or nothing: the use counts (the server removes the unit unless
  // the entry has onUsed, which it then calls); `bowlnoneedrmv`: the use counts and the item
  // stays; any other code refuses the use and is reported to the player.
  std::function<HookResult(Entity& entity, double rid, int64_t count)> onUse;
  // After an accepted use, with the used instance still in the bag; removes what the use
  // consumes. Its answer is ignored.
  std::function<HookResult(Entity& entity, ItemInstance& item)> onUsed;
  // The item has been put on / taken off an equipment position.
  std::function<HookResult(Entity& entity, double rid, int64_t count)> onPutOn;
  std::function<HookResult(Entity& entity, double rid, int64_t count)> onPutOff;
  // The wear check, asked before the item is put on (a hook of its own, apart from onPutOn):
  // only `Success` lets the player wear the item.
  std::function<HookResult(Entity& entity, double rid, int64_t count)> onPuton;
  // The item's effect attaches to / detaches from the player. Answers are ignored.
  std::function<HookResult(Entity& entity)> onAttach;
  std::function<HookResult(Entity& entity)> onDetach;
  // The holder gains experience: the item stores its share and answers the part it did not take.
  std::function<double(ItemInstance& item, double exp)> onAddExp;
};

}  // namespace rpg::server
