// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>
#include <optional>

#include "server/api/types.h"

namespace rpg::server {

// One item in a container (bag cell or worn slot).
class ItemInstance {
 public:
  virtual ~ItemInstance() = default;
  // Instance id, passed to `rmvItemExactly`.
  virtual ItemIid getIID() const = 0;
  // Item id (the `gdItems` key).
  virtual ItemSid getSID() const = 0;
  // ItemProp value; 0 when never set; may be fractional (`Item_ExpStore`).
  virtual double getProps(PropId id) const = 0;
  // In memory until the holder's `saveItemProps`.
  virtual void setProps(PropId id, double value) = 0;
};

// Items and bag.
class EntityBag {
 public:
  virtual ~EntityBag() = default;

  // Free bag cells; rules compare it with a fixed cell count before grants.
  virtual int32_t getBagEmptyCnt() const = 0;
  // Adds unbound units (currency items 1, 2, 3, 4, 6 grant the currency); `Item_BagisFull` and
  // nothing added when they do not fit.
  virtual Error addItem(ItemSid sid, int64_t count = 1, ReasonCode reason = 0) = 0;
  // Adds bound units; answers as `addItem`.
  virtual Error addBindItem(ItemSid sid, int64_t count = 1, ReasonCode reason = 0) = 0;
  // At least count units held, in the bag or, with `ItemProp.Bag_All`, in every container;
  // true for a count of 0.
  virtual bool hasItem(ItemSid sid, int64_t count, std::optional<int32_t> containers = std::nullopt) const = 0;
  // Units held in the bag.
  virtual int64_t getItemCount(ItemSid sid) const = 0;
  // Removes units from the bag (callers check `hasItem` first); nothing when too few are held.
  virtual void rmvItem(ItemSid sid, int64_t count) = 0;
  // Removes that very instance, also a worn one; count absent: the whole stack.
  virtual void rmvItemExactly(ItemIid iid, std::optional<int64_t> count = std::nullopt) = 0;
  // Removes every unit of that id from the bag; nothing when none is held.
  virtual void rmvItemAllBySid(ItemSid sid, std::optional<int64_t> count = std::nullopt) = 0;
  // Worn slots -17..-1 (`ItemPosition_Equip_*`), bag cells 1..n; nothing when empty.
  virtual ItemInstance* getItemByPosition(int32_t position) const = 0;
  // The held instance of that id in the lowest bag cell, or nothing.
  virtual ItemInstance* getItemBySid(ItemSid sid) const = 0;
  // The instance made by the last `addItem`/`addBindItem`; still readable after removals in the hook.
  virtual ItemInstance* getItemLastAdd() const = 0;
  // Persists one property of the item instance.
  virtual void saveItemProps(ItemInstance& item, PropId id) = 0;
  // Pushes one property of the item instance to the client.
  virtual void syncItemProps(ItemInstance& item, PropId id) = 0;
};

}  // namespace rpg::server
