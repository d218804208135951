// Stand-in loot: `callReward` draws the `gdLoots` table of the loot id. One draw picks one
// element by its chance (a real in [0, 1) against the running sum of the chances; nothing when
// the chances add up to less and the draw falls beyond them); the count is drawn between `min`
// and `max`; an element of `type` 1 names a further loot table, drawn in its place. Items are
// granted with the caller's reason, bound for `LootItemBind`; a drop that does not fit is not
// granted and is journaled. Drops of tables in `gdBroadcastLootID` or of items in
// `gdBroadcastItemID` are announced to the whole server.
#include "core/whole.h"
#include "design/items/items.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
constexpr int kMaxNesting = 16;

bool listed(const Env* env, std::string_view table, int64_t key) {
  if (!env) return false;
  TableRef t = env->table(table);
  if (!t) return false;
  const Value* v = t->find(key);
  return v && v->truthy();
}
}  // namespace

void SimLootTable::callReward(server::Entity& entity, int32_t loot, server::ReasonCode reason) {
  SimEntity& p = sim_of(entity);
  if (!p.isP()) {
    s_.log_error("Loot.callReward: entity " + std::to_string(p.getID()) + " is not a player");
    return;
  }
  SimHookRunner::Scope scope(s_.runner());
  draw(p, loot, reason, reason == value_of(Opcode::LootItemBind), 0);
}

void SimLootTable::draw(SimEntity& p, int32_t loot, server::ReasonCode reason, bool bound, int depth) {
  const Table* table = s_.core().record("gdLoots", loot);
  if (!table) {
    s_.log_error("Loot.callReward: no loot table " + std::to_string(loot));
    return;
  }
  if (depth > kMaxNesting) {
    s_.log_error("Loot.callReward: loot table " + std::to_string(loot) + " nests too deep");
    return;
  }
  const Value elems = table->raw_get("elems");
  if (!elems.is_table()) return;
  const double r = s_.random_real();
  double sum = 0;
  const Table* pick = nullptr;
  for (int64_t i = 1; i <= elems.as_table().length(); ++i) {
    const Value e = elems.as_table().raw_get(Value(i));
    if (!e.is_table()) continue;
    sum += e.as_table().raw_get("chance").number_or(0);
    if (r < sum) {
      pick = e.table_ptr();
      break;
    }
  }
  if (!pick) return;
  const auto sid = to_whole<int32_t>(pick->raw_get("sid")).value_or(0);
  if (pick->raw_get("type") == Value(1)) {
    draw(p, sid, reason, bound, depth + 1);
    return;
  }
  const int64_t lo = to_whole<int64_t>(pick->raw_get("min")).value_or(1);
  const int64_t hi = to_whole<int64_t>(pick->raw_get("max")).value_or(lo);
  const int64_t count = hi > lo ? lo + s_.random_int(hi - lo + 1) - 1 : lo;
  if (count <= 0) return;
  const Error code = bound ? p.addBindItem(sid, count, reason) : p.addItem(sid, count, reason);
  s_.journal().add(JournalEntry::Kind::Loot, code == Error::Success ? "granted" : "not granted", p.getID(), {},
                 {Value(loot), Value(sid), Value(count), Value(value_of(code))});
  if (code != Error::Success) return;
  if (listed(s_.core().layer_env(), "gdBroadcastLootID", loot) || listed(s_.core().layer_env(), "gdBroadcastItemID", sid)) {
    const std::optional<design::ItemView> item = design::find_item(*s_.core().layer_env(), sid);
    const std::string name = item ? std::string(item->name()) : std::to_string(sid);
    s_.syncFloatMessage(p.getName() + "获得了" + name);
  }
}

}  // namespace rpg::sim
