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

// The place of a record's attribute list in errors.
std::string attr_where(int64_t sid) {
  return std::string(kItemsWhere) + ", key " + std::to_string(sid) + ", field 'attr'";
}

// Reads every checked field of record `sid` once (the module's load check). In the reported order
// every checked member is found in one walk over the record and the reads then go in the order of
// the list, so that a record with several faults reports the same one first; in the free order
// each member is read as the walk meets it.
void check_item(int64_t sid, const Table& rec, CheckOrder order) {
  thread_local const FieldKeys keys(kCheckedFields);
  const RecordReader r(kItemsWhere, Value(sid), rec);
  const Table* list = nullptr;
  auto read = [&](size_t n, const Value* v) {
    if (n < kCheckedTexts) r.text_or(kCheckedFields[n], v, "");
    else if (n < kCheckedAttr) r.whole_or(kCheckedFields[n], v, 0);
    else list = r.subtable_or_null(kCheckedFields[n], v);
  };
  if (order == CheckOrder::Reported) {
    std::array<const Value*, kCheckedFields.size()> found;
    keys.gather(rec, found);
    for (size_t n = 0; n < found.size(); ++n) read(n, found[n]);
  } else {
    rec.visit([&](const Value& key, const Value& value) {
      if (const size_t n = keys.index_of(key); n < keys.size()) read(n, &value);
    });
  }
  if (!list) return;
  // Read first without the text naming the place, which only a fault needs: a fault is read
  // again with it.
  try {
    check_attr_list(*list, {}, order);
  } catch (const DataError&) {
    read_attr_list(*list, attr_where(sid));
    throw;
  }
}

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
  return read_attr_list(*list, attr_where(sid_));
}

void ItemView::check() const { check_item(sid_, *rec_, CheckOrder::Reported); }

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
    check_rows_in_memory_order(*items, [](const Value& key, const Value& rec, CheckOrder order) {
      const int64_t sid = whole_key(kItemsWhere, key);
      if (!rec.is_table())
        throw DataError(std::string(kItemsWhere) + ", key " + to_display(key) +
                        ": expected a record table, got a " + type_name(rec.type()));
      check_item(sid, rec.as_table(), order);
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
