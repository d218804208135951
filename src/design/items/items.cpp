#include "design/items/items.h"

#include <array>
#include <string>

#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kItemsWhere = "data/item_data gdItems";
constexpr std::string_view kOperaWhere = "data/item_data gdItemOperaByCate";

constexpr std::array<std::string_view, kEquipOperationCount> kOperationKeys = {
    "qh", "jd", "sj", "ql", "zy", "dz", "fm"};

// The fields the load check reads, in the order it reads them: the texts, the whole numbers, and
// last the attribute list.
constexpr std::array<std::string_view, 19> kCheckedFields = {
    "name", "icon", "anim", "anim2", "horseanim", "datas",
    "cate", "type", "class", "gender", "req_level", "rebornlvl", "skillid", "exweapon",
    "datax", "datay", "suite_id", "stack",
    "attr"};
constexpr size_t kCheckedTexts = 6;
constexpr size_t kCheckedAttr = kCheckedFields.size() - 1;

}  // namespace

std::string_view ItemView::text(std::string_view field) const {
  return RecordReader(kItemsWhere, Value(sid_), *rec_).text_or(field, "");
}

int64_t ItemView::integer(std::string_view field) const {
  return RecordReader(kItemsWhere, Value(sid_), *rec_).whole_or(field, 0);
}

std::vector<AttrEntry> ItemView::attr() const {
  return attr_list(RecordReader(kItemsWhere, Value(sid_), *rec_).subtable_or_null("attr"));
}

std::vector<AttrEntry> ItemView::attr_list(const Table* list) const {
  if (!list) return {};
  return read_attr_list(*list, std::string(kItemsWhere) + ", key " + std::to_string(sid_) + ", field 'attr'");
}

void ItemView::check() const {
  // Every checked member is found in one walk over the record; the reads then go in the order of
  // the list, so that a record with several faults reports the same one first.
  thread_local const FieldKeys keys(kCheckedFields);
  std::array<const Value*, kCheckedFields.size()> found;
  keys.gather(*rec_, found);
  const RecordReader r(kItemsWhere, Value(sid_), *rec_);
  size_t i = 0;
  for (; i < kCheckedTexts; ++i) r.text_or(kCheckedFields[i], found[i], "");
  for (; i < kCheckedAttr; ++i) r.whole_or(kCheckedFields[i], found[i], 0);
  if (const Table* list = r.subtable_or_null(kCheckedFields[kCheckedAttr], found[kCheckedAttr])) {
    // Read first without the text naming the place, which only a fault needs: a fault is read
    // again with it.
    try {
      check_attr_list(*list, {});
    } catch (const DataError&) {
      attr_list(list);
      throw;
    }
  }
}

std::optional<ItemView> find_item(const Env& env, int64_t sid) {
  TableRef items = env.table("gdItems");
  if (!items) return std::nullopt;
  const Value* rec = items->find(sid);
  if (!rec) return std::nullopt;
  if (!rec->is_table())
    throw DataError(std::string(kItemsWhere) + ", key " + std::to_string(sid) +
                    ": expected a record table, got a " + type_name(rec->type()));
  return ItemView(sid, rec->table_ref());
}

std::string_view equip_operation_key(EquipOperation op) noexcept {
  return kOperationKeys[static_cast<size_t>(op)];
}

std::optional<EquipOperation> equip_operation(int64_t number) noexcept {
  if (number < 0 || number >= kEquipOperationCount) return std::nullopt;
  return static_cast<EquipOperation>(number);
}

bool item_operation_allowed(const Env& env, int64_t kind, EquipOperation op) {
  TableRef rows = env.table("gdItemOperaByCate");
  if (!rows) return false;
  const Value* row = rows->find(kind);
  if (!row) return false;
  if (!row->is_table())
    throw DataError(std::string(kOperaWhere) + ", key " + std::to_string(kind) +
                    ": expected a flag table, got a " + type_name(row->type()));
  RecordReader r(kOperaWhere, Value(kind), row->as_table());
  return r.whole_or(equip_operation_key(op), 0) == 1;
}

void step_item_data(Layer& layer) {
  const Env& env = layer.env();
  if (TableRef items = env.table("gdItems")) {
    check_rows(*items, [](const Value& key, const Value& rec) {
      const int64_t sid = whole_key(kItemsWhere, key);
      if (!rec.is_table())
        throw DataError(std::string(kItemsWhere) + ", key " + to_display(key) +
                        ": expected a record table, got a " + type_name(rec.type()));
      ItemView(sid, rec.table_ref()).check();
    });
  }
  if (TableRef rows = env.table("gdItemOperaByCate")) {
    check_rows(*rows, [](const Value& key, const Value& row) {
      if (!row.is_table())
        throw DataError(std::string(kOperaWhere) + ", key " + to_display(key) +
                        ": expected a flag table, got a " + type_name(row.type()));
      RecordReader r(kOperaWhere, key, row.as_table());
      for (auto k : kOperationKeys) r.whole_or(k, 0);
    });
  }
}

}  // namespace rpg::design
