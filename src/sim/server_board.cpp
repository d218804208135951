// The stand-in's dice board: the moment a cell event triggers for a player. The board itself
// (rolls, moves, stages) is the game server's own; the stand-in keeps only what the rules take
// part in: the outcome drawn by the weights of `gdEmigrated`, the change code that tells the
// client, and the outcome's handler.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/whole.h"
#include "sim/server_core.h"

namespace rpg::sim {

namespace {
// The change code of a triggered cell event; its first datum is the event id.
constexpr int64_t kCellEventChange = 812;
}  // namespace

Error Server::cell_event(SimEntity& player, int32_t event) {
  constexpr std::string_view kOp = "cell_event";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  // The outcomes 1, 2, ... in index order with their weights; a weight that is not a whole
  // number above 0 is never drawn.
  const Table* rec = core().record("gdEmigrated", event);
  std::vector<std::pair<int64_t, int64_t>> outcomes;
  int64_t total = 0;
  for (int64_t i = 1; rec; ++i) {
    const Value o = rec->raw_get(Value(i));
    if (!o.is_table()) break;
    const int64_t weight = std::max<int64_t>(to_whole<int32_t>(o.as_table().raw_get("probability")).value_or(0), 0);
    total += weight;
    outcomes.emplace_back(i, weight);
  }
  if (total <= 0) {
    log_error("cell event " + std::to_string(event) +
              (rec ? ": no outcome with a positive weight" : ": no gdEmigrated record"));
    return core().report(&player, kOp, Error::Script);
  }
  int64_t draw = random_int(total);
  int64_t outcome = 0;
  for (const auto& [index, weight] : outcomes) {
    if (weight >= draw) {
      outcome = index;
      break;
    }
    draw -= weight;
  }
  journal().add(JournalEntry::Kind::Change, "msg_change", player.getID(), {},
                {Value(kCellEventChange), Value(event)});
  SimHookRunner::Scope scope(runner());
  const Error c = runner().run_hook_value(Error::Script, &server::HookTables::gdEmigratedExtension, event,
                                          &server::EmigratedHooks::outcomes, outcome, player);
  return core().report(&player, kOp, c);
}

}  // namespace rpg::sim
