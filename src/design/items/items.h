// The item catalogue `gdItems` and the equipment operation flags `gdItemOperaByCate` of
// `data/item_data`: typed views of item records and the lookups the rules and accessors build on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "design/items/attributes.h"

namespace rpg::design {

inline constexpr std::string_view kItemDataModule = "data/item_data";

// Equipment kinds (the `type` of an equipment record), as the module's own constants name them.
inline constexpr int64_t ItemType_Equip_Weapon = 1;
inline constexpr int64_t ItemType_Equip_Helmet = 2;
inline constexpr int64_t ItemType_Equip_Neckless = 3;
inline constexpr int64_t ItemType_Equip_Ring = 4;
inline constexpr int64_t ItemType_Equip_Medal = 5;
inline constexpr int64_t ItemType_Equip_Cloth = 6;
inline constexpr int64_t ItemType_Equip_Shoes = 7;
inline constexpr int64_t ItemType_Equip_Belt = 8;
inline constexpr int64_t ItemType_Equip_Bangle = 9;
inline constexpr int64_t ItemType_Equip_Stone = 10;
inline constexpr int64_t ItemType_Equip_Wings = 11;
inline constexpr int64_t ItemType_Equip_Fashion = 12;
inline constexpr int64_t ItemType_Equip_Magic_Weapon = 13;
inline constexpr int64_t ItemType_Equip_Material = 14;
inline constexpr int64_t ItemType_Equip_Foot = 15;

// A `gdItems` record. Every field is optional: a missing number reads as 0 and a missing text
// as ""; a field of the wrong type is a DataError naming module, sid and field.
class ItemView {
 public:
  ItemView(int64_t sid, TableRef record) : sid_(sid), rec_(std::move(record)) {}

  int64_t sid() const noexcept { return sid_; }
  const Table& record() const noexcept { return *rec_; }

  std::string_view name() const { return text("name"); }
  std::string_view icon() const { return text("icon"); }
  std::string_view anim() const { return text("anim"); }
  std::string_view anim2() const { return text("anim2"); }
  std::string_view horseanim() const { return text("horseanim"); }
  std::string_view datas() const { return text("datas"); }
  int64_t cate() const { return integer("cate"); }
  int64_t type() const { return integer("type"); }
  // The `class` field (career allowed: 1 warrior, 2 mage, 3 taoist, 0 all).
  int64_t item_class() const { return integer("class"); }
  int64_t gender() const { return integer("gender"); }
  int64_t req_level() const { return integer("req_level"); }
  int64_t rebornlvl() const { return integer("rebornlvl"); }
  int64_t skillid() const { return integer("skillid"); }
  int64_t exweapon() const { return integer("exweapon"); }
  int64_t datax() const { return integer("datax"); }
  int64_t datay() const { return integer("datay"); }
  int64_t suite_id() const { return integer("suite_id"); }
  // Units one bag cell holds (0: the record gives none).
  int64_t stack() const { return integer("stack"); }
  // The `attr` list (read as every attribute list is, see attributes.h); empty when the record
  // has none.
  std::vector<AttrEntry> attr() const;

  // Reads every field once (the module's load check).
  void check() const;

 private:
  std::string_view text(std::string_view field) const;
  int64_t integer(std::string_view field) const;
  // The `attr` list read from the member under it (null: none).
  std::vector<AttrEntry> attr_list(const Table* list) const;

  int64_t sid_;
  TableRef rec_;
};

// The record of item `sid`, or nothing when `gdItems` has none (or is absent).
std::optional<ItemView> find_item(const Env& env, int64_t sid);

// The seven equipment improvements, numbered 0 to 6, under their flag keys.
enum class EquipOperation : int { qh = 0, jd = 1, sj = 2, ql = 3, zy = 4, dz = 5, fm = 6 };
inline constexpr int kEquipOperationCount = 7;
std::string_view equip_operation_key(EquipOperation op) noexcept;
// The operation of number 0 to 6, or nothing.
std::optional<EquipOperation> equip_operation(int64_t number) noexcept;

// True when `gdItemOperaByCate` allows operation `op` for equipment kind `kind` (flag 1); a
// kind without a row or a missing flag allows nothing.
bool item_operation_allowed(const Env& env, int64_t kind, EquipOperation op);

// The C++ step of `data/item_data`: checks every record and flag row, so that a wrong field
// type stops the load with a DataError naming the sid (or kind) and the field.
void step_item_data(Layer& layer);

}  // namespace rpg::design
