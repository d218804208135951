// script/guide_fun: the new-player guide `hvguide`, a state machine over the client's events.
// One table of handlers per state (ClientLayer::guide_mode holds the one in force); a handler
// may show an overlay screen, open a panel and move to another state. The listener calls its
// `on_hv_event` after the notices and before the tip hook.
#pragma once

#include <span>
#include <utility>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace guide {

// The module's step: `hvguide` through `init_table_safely`, the state `normal`, and the
// listener's guide slot. `nextGuideFunc`, a global, is left as it is.
void step(ClientLayer& layer);

// `on_hv_event` of `hvguide` (event name): the current state's handler of that name; none: nothing
// and the event record unread. Else the record is read once (`source`, `target` "" when absent,
// `value_1` to `value_5` 0 when absent) and the handler runs on those values.
void on_hv_event(ClientLayer& layer, const Value& name);

// The main-line quest: the first quest in key order whose record in `current_task_list` has
// `line` 1, else the first such in `access_task_list`; 0 and nil when there is none.
std::pair<Value, Value> getMainLineQuest(ClientLayer& layer);

// The level gift packs: hero level -> item id; a negative id also moves the guide to `gift`.
struct GiftBag {
  int level;
  int item;
};
std::span<const GiftBag> newGiftBag();

// The panel openers.
void showNewEquip(ClientLayer& layer, const Value& item, const Value& instance);
void showNewSkill(ClientLayer& layer, const Value& item);
void showNewGift(ClientLayer& layer, double item);
// Opens the dungeon hint whose `notify_lvl` is the level; of two the lowest key wins.
void showDungeonNoteIfNeed(ClientLayer& layer, double level);

}  // namespace guide
}  // namespace rpg::client
