// Stand-in bags and items: a fixed number of cells; an item stacks up to its record's `stack`,
// else 1 for wearable equipment (category 1) and 999 for everything else; bound and unbound units
// never share a stack; the virtual currency items 1, 2, 3, 4 and 6 need no cell; a grant that
// does not fit answers `Item_BagisFull` and changes nothing; one that would take the units of
// the item a player holds (or the currency it stands for) past kCountCeiling answers
// `UpToLimit` and changes nothing.
#include <algorithm>

#include "design/items/items.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {

// Applies when the record gives no stack of its own and is not category 1, and also when no item
// table is loaded.
constexpr int64_t kDefaultStack = 999;

}  // namespace

// The binding is held twice, as the flag that stacking compares and as the `Item_Bind` property;
// an unbound item leaves the property unset.
SimItem::SimItem(server::ItemIid iid, server::ItemSid sid, int64_t count, bool bound)
    : iid_(iid), sid_(sid), count_(count), bound_(bound) {
  if (bound) props_.set(value_of(ItemProp::Item_Bind), value_of(ItemProp::Item_Has_bind));
}

// Shrinking takes the items in the cut cells away from the player. They go to the runner instead
// of dying in `resize`, so an item removed during a hook can still be read until the outermost
// hook returns.
void SimEntity::set_bag_cells(int32_t n) {
  if (n < 0) n = 0;
  if (static_cast<size_t>(n) < cells_.size()) {
    for (size_t i = static_cast<size_t>(n); i < cells_.size(); ++i) server_.runner().keep(std::move(cells_[i]));
  }
  cells_.resize(static_cast<size_t>(n));
}

void SimEntity::restore_saved_items() {
  for (auto& c : cells_)
    if (c) c->props().restore_saved();
  // Worn entries are used without a null check here and in the searches below, so a slot that
  // loses its piece must be erased from `worn_`, not left null.
  for (auto& [pos, w] : worn_) w->props().restore_saved();
  for (auto& s : storage_) s->props().restore_saved();
}

std::vector<const SimItem*> SimEntity::bag_items() const {
  std::vector<const SimItem*> out;
  for (const auto& c : cells_)
    if (c) out.push_back(c.get());
  return out;
}

// Looks in the bag, then among worn pieces. Storage is not searched, so a stored instance counts
// as not held for the callers that remove, save or sync by instance.
SimItem* SimEntity::find_item(server::ItemIid iid) const {
  for (const auto& c : cells_)
    if (c && c->getIID() == iid) return c.get();
  for (const auto& [pos, w] : worn_)
    if (w->getIID() == iid) return w.get();
  return nullptr;
}

SimItem* SimEntity::bag_item(server::ItemIid iid) const {
  for (const auto& c : cells_)
    if (c && c->getIID() == iid) return c.get();
  return nullptr;
}

// Swaps the bag item with whatever is worn at the position, so no free cell is needed. Answers the
// piece that came off, now in the same cell; null means that nothing was worn there or that the
// bag lacks the instance.
SimItem* SimEntity::move_to_worn(server::ItemIid iid, int32_t position) {
  for (auto& c : cells_) {
    if (!c || c->getIID() != iid) continue;
    std::unique_ptr<SimItem>& slot = worn_[position];
    std::swap(slot, c);
    return c.get();
  }
  return nullptr;
}

// Uses the first empty cell. With a full bag it answers false and the piece stays worn.
bool SimEntity::move_to_bag(int32_t position) {
  auto it = worn_.find(position);
  if (it == worn_.end() || !it->second) return false;
  for (auto& c : cells_) {
    if (c) continue;
    c = std::move(it->second);
    worn_.erase(it);
    return true;
  }
  return false;
}

SimItem& SimEntity::wear(int32_t position, server::ItemSid sid, bool bound) {
  auto item = std::make_unique<SimItem>(server_.core().next_item_iid(), sid, 1, bound);
  SimItem& ref = *item;
  // On a position not worn before, `worn_[position]` creates a null entry, which is handed over as
  // null and filled on the next line.
  server_.runner().keep(std::move(worn_[position]));
  worn_[position] = std::move(item);
  return ref;
}

// Each call adds a separate entry, without merging stacks. The reference outlives growth of
// `storage_`, because the vector holds pointers.
SimItem& SimEntity::store(server::ItemSid sid, int64_t count, bool bound) {
  storage_.push_back(std::make_unique<SimItem>(server_.core().next_item_iid(), sid, count, bound));
  return *storage_.back();
}

// Puts the whole count into one empty cell, without splitting it by the item's stack size, and
// answers null when no cell is free. Unlike `grant`, it writes no journal entry and leaves
// `last_add_` alone.
SimItem* SimEntity::keep_in_bag(server::ItemSid sid, int64_t count, bool bound) {
  for (auto& c : cells_) {
    if (c) continue;
    c = std::make_unique<SimItem>(server_.core().next_item_iid(), sid, count, bound);
    return c.get();
  }
  return nullptr;
}

int32_t SimEntity::getBagEmptyCnt() const {
  return static_cast<int32_t>(std::count(cells_.begin(), cells_.end(), nullptr));
}

Error SimEntity::addItem(server::ItemSid sid, int64_t count, server::ReasonCode reason) {
  return grant(sid, count, reason, false);
}

Error SimEntity::addBindItem(server::ItemSid sid, int64_t count, server::ReasonCode reason) {
  return grant(sid, count, reason, true);
}

// Every refusal comes before the first change to a cell, so a failed grant leaves the bag as it
// was. Example: with stack 10, one matching stack of 7 and two empty cells, the room is 3 + 10 +
// 10 = 23; a grant of 15 adds 3 to the open stack, then fills new cells with 10 and 2.
Error SimEntity::grant(server::ItemSid sid, int64_t count, server::ReasonCode reason, bool bound) {
  if (count <= 0) {
    server_.log_error("addItem: refused count " + std::to_string(count) + " of item " + std::to_string(sid));
    return Error::InvalidParam;
  }
  // A grant the ceiling cannot take is refused whole: compared as kCountCeiling - held, which
  // cannot pass any integer as the sum could.
  if (count > kCountCeiling) {
    server_.log_error("addItem: refused count " + std::to_string(count) + " of item " + std::to_string(sid) +
                      ", at most " + std::to_string(kCountCeiling));
    return Error::UpToLimit;
  }
  const auto granted = [](bool ok) { return ok ? Error::Success : Error::UpToLimit; };
  // These ids return before the record lookup and the room check, and `bound` plays no part in
  // them.
  switch (sid) {
    case 1: return granted(give_exp(static_cast<double>(count), reason, 0));
    case 2: return granted(give_currency(money_, "money", count, reason, 0));
    case 3: return granted(give_currency(gold_, "gold", count, reason, 0));
    case 4: return granted(give_currency(coupon_, "coupon", count, reason, 0));
    case 6: return granted(give_currency(honor_, "honor", count, reason, 0));
    default: break;
  }
  // Counts bag, worn and stored units of either binding, so the ceiling covers all the player has
  // of the item, not just the stacks this grant could join.
  const int64_t held = units_held(sid, true);
  if (count > kCountCeiling - held) {
    server_.log_error("addItem: refused count " + std::to_string(count) + " of item " + std::to_string(sid) + ", " +
                      std::to_string(held) + " held, at most " + std::to_string(kCountCeiling));
    return Error::UpToLimit;
  }
  const Env* env = server_.core().layer_env();
  const std::optional<design::ItemView> rec = env ? design::find_item(*env, sid) : std::nullopt;
  // An unknown id is refused only when the item table is loaded; without a table the grant goes on
  // with the default stack.
  if (!rec && env && env->table("gdItems")) return Error::InvalidItem;
  int64_t stack = kDefaultStack;
  if (rec) {
    // A record's own stack of 1 or more wins even for category 1; 0 or less counts as not given.
    if (const int64_t s = rec->stack(); s >= 1) stack = s;
    else if (rec->cate() == 1) stack = 1;
  }
  // Room: the open stacks of this item and binding first, then the empty cells.
  int64_t room = 0;
  for (const auto& c : cells_) {
    if (!c) room += stack;
    else if (c->getSID() == sid && c->bound() == bound && c->count() < stack) room += stack - c->count();
    if (room >= count) break;
  }
  if (room < count) return Error::Item_BagisFull;
  int64_t left = count;
  for (auto& c : cells_) {
    if (left == 0) break;
    // The `count < stack` test also skips a cell holding more than a full stack, as `keep_in_bag`
    // can leave, where `put` would turn negative.
    if (c && c->getSID() == sid && c->bound() == bound && c->count() < stack) {
      const int64_t put = std::min(left, stack - c->count());
      c->set_count(c->count() + put);
      left -= put;
      // Overwritten for each stack touched, so it ends as the last one: in the example above, the
      // new stack of 2.
      last_add_ = c->getIID();
    }
  }
  for (auto& c : cells_) {
    if (left == 0) break;
    if (!c) {
      const int64_t put = std::min(left, stack);
      c = std::make_unique<SimItem>(server_.core().next_item_iid(), sid, put, bound);
      left -= put;
      last_add_ = c->getIID();
    }
  }
  // One entry covers the whole grant, however many cells it was spread over.
  server_.journal().add_change(id_, bound ? "bind_item" : "item", sid, static_cast<double>(count), reason, 0, last_add_);
  return Error::Success;
}

bool SimEntity::hasItem(server::ItemSid sid, int64_t count, std::optional<int32_t> containers) const {
  if (count <= 0) return true;
  // Only `Bag_All` widens the count to worn and stored units; any other value, or none, counts the
  // bag alone.
  return units_held(sid, containers && *containers == value_of(ItemProp::Bag_All)) >= count;
}

int64_t SimEntity::getItemCount(server::ItemSid sid) const { return units_held(sid, false); }

// Grants keep each item's units at kCountCeiling at most, so these sums stay exact.
int64_t SimEntity::units_held(server::ItemSid sid, bool everywhere) const {
  int64_t n = 0;
  for (const auto& c : cells_)
    if (c && c->getSID() == sid) n += c->count();
  if (!everywhere) return n;
  for (const auto& [pos, w] : worn_)
    if (w->getSID() == sid) n += w->count();
  for (const auto& s : storage_)
    if (s->getSID() == sid) n += s->count();
  return n;
}

// Takes units from the bag alone, in cell order and whatever their binding. From stacks of 5 and
// 8, removing 7 empties the first and leaves 6 in the second.
void SimEntity::rmvItem(server::ItemSid sid, int64_t count) {
  if (count <= 0) {
    server_.log_error("rmvItem: refused count " + std::to_string(count) + " of item " + std::to_string(sid));
    return;
  }
  // Checked before any cell changes, so the removal happens in full or not at all.
  if (getItemCount(sid) < count) {
    server_.log_error("rmvItem: item " + std::to_string(sid) + " held fewer than " + std::to_string(count));
    return;
  }
  int64_t left = count;
  for (auto& c : cells_) {
    if (left == 0) break;
    if (!c || c->getSID() != sid) continue;
    const int64_t take = std::min(left, c->count());
    c->set_count(c->count() - take);
    left -= take;
    // A null cell is what the rest of the code treats as empty; a stack of 0 left here would go on
    // occupying its cell.
    if (c->count() == 0) server_.runner().keep(std::move(c));
  }
  server_.journal().add_change(id_, "item", sid, -static_cast<double>(count), 0, 0);
}

// Hands ownership to the caller and clears the place: a bag cell turns null, a worn entry is
// erased.
std::unique_ptr<SimItem> SimEntity::take_instance(server::ItemIid iid) {
  for (auto& c : cells_)
    if (c && c->getIID() == iid) return std::move(c);
  for (auto it = worn_.begin(); it != worn_.end(); ++it) {
    if (it->second->getIID() != iid) continue;
    std::unique_ptr<SimItem> item = std::move(it->second);
    worn_.erase(it);
    return item;
  }
  return nullptr;
}

// Removes units of one instance, in the bag or worn. Without a count the whole instance goes; a
// count below 1 or above what it holds is logged and changes nothing.
void SimEntity::rmvItemExactly(server::ItemIid iid, std::optional<int64_t> count) {
  SimItem* item = find_item(iid);
  if (!item) {
    server_.log_error("rmvItemExactly: no item instance " + std::to_string(iid));
    return;
  }
  const int64_t take = count ? *count : item->count();
  if (take <= 0 || take > item->count()) {
    server_.log_error("rmvItemExactly: refused count " + std::to_string(take) + " of instance " + std::to_string(iid));
    return;
  }
  const server::ItemSid sid = item->getSID();
  // Must be read before `take_instance`, after which the bag lacks the instance either way and a
  // bag item would pass for a worn one.
  const bool worn = !bag_item(iid);
  server_.journal().add_change(id_, "item", sid, -static_cast<double>(take), 0, 0, iid);
  item->set_count(item->count() - take);
  if (item->count() != 0) return;
  // The piece has left `worn_` before `onDetach` runs, so a hook that looks up the position finds
  // it empty.
  server_.runner().keep(take_instance(iid));
  // A worn piece that goes without being taken off (fused away, taken by a map) loses its
  // effect here; a take-off detaches it in the server's own take-off.
  if (worn) server_.runner().run_hook(&server::HookTables::gdItemExtension, sid, &server::ItemHooks::onDetach, *this);
}

// The second argument some callers pass has no meaning the rules rely on; every unit goes.
void SimEntity::rmvItemAllBySid(server::ItemSid sid, std::optional<int64_t>) {
  // Counts bag units only, so worn and stored ones stay. The test for 0 keeps `rmvItem` from
  // logging a refusal when there is nothing to remove.
  const int64_t held = getItemCount(sid);
  if (held > 0) rmvItem(sid, held);
}

server::ItemInstance* SimEntity::getItemByPosition(int32_t position) const {
  // Negative positions name worn slots and positive ones bag cells counted from 1, so position 1
  // is `cells_[0]`; 0 names nothing.
  if (position < 0) {
    auto it = worn_.find(position);
    return it == worn_.end() ? nullptr : it->second.get();
  }
  if (position >= 1 && static_cast<size_t>(position) <= cells_.size()) return cells_[static_cast<size_t>(position) - 1].get();
  return nullptr;
}

// The instance of the last grant while the player holds it, or while it stays readable after
// a removal (until the outermost hook returns); nothing afterwards.
server::ItemInstance* SimEntity::getItemLastAdd() const {
  if (last_add_ == 0) return nullptr;
  if (SimItem* held = find_item(last_add_)) return held;
  return server_.runner().removed_item(last_add_);
}

// Answers the first matching bag cell; worn and stored items are not considered.
server::ItemInstance* SimEntity::getItemBySid(server::ItemSid sid) const {
  for (const auto& c : cells_)
    if (c && c->getSID() == sid) return c.get();
  return nullptr;
}

void SimEntity::saveItemProps(server::ItemInstance& item, server::PropId id) {
  SimItem* own = find_item(item.getIID());
  // Compares the object itself, not just its id: an item that was removed but is still readable,
  // or that another entity holds, is refused.
  if (own != &item) {
    server_.log_error("saveItemProps: item instance " + std::to_string(item.getIID()) + " is not held");
    return;
  }
  own->props().save(id);
}

void SimEntity::syncItemProps(server::ItemInstance& item, server::PropId id) {
  SimItem* own = find_item(item.getIID());
  if (own != &item) {
    server_.log_error("syncItemProps: item instance " + std::to_string(item.getIID()) + " is not held");
    return;
  }
  // `sync` also answers the property's value, which goes into the journal entry with the instance
  // and property ids.
  const double v = own->props().sync(id);
  server_.journal().add(JournalEntry::Kind::Sync, "syncItemProps", id_, {}, {Value(item.getIID()), Value(id), Value(v)});
}

}  // namespace rpg::sim
