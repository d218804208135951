/*
 * Looks up exchange rows, gift packs and named rewards, and resolves the entries that depend on
 * career or gender. An absent table or row gives an empty result, while a present value of the
 * wrong type is an error that carries the table and a built-up position text. The load steps push
 * their rows through the same readers as the lookups, so a change to a reader changes the load
 * check with it. Functions that return a TableRef hand out the shared record, and the others
 * return small copied structs.
 */
#include "design/rewards/rewards.h"

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kExchangeWhere = "data/exchangelist_data gdExchangeList";
constexpr std::string_view kGiftWhere = "data/giftpacks_data gdGiftPacks";
constexpr std::string_view kRewardExWhere = "data/rewardex_data gdRewardEx";

std::string key_text(const Value& key) { return to_display(key); }
std::string row_text(const Value& key, const Value& row) {
  return to_display(key) + ", row " + to_display(row);
}

// ---- exchange lists

ExchangeRow read_exchange_row(const Value& key, const Value& pos, const Value& v) {
  // Joins list key and row position into one text, so an error points at the row and not just at
  // the list.
  std::string where_key = row_text(key, pos);
  RecordReader r(kExchangeWhere, Value(where_key), row_table(kExchangeWhere, where_key, v));
  // Missing fields read 0, `itemsid` included, so a lookup for sid 0 would match a row that names
  // no item.
  return ExchangeRow{r.integer_or("itemsid", 0), r.integer_or("itemcnt", 0),
                     r.integer_or("usecnt", 0), r.integer_or("isbind", 0)};
}

// Every row of one list, in list order; `visit` may stop the walk by returning false.
template <class F>
void walk_exchange_list(const Value& key, const Value& list, F&& visit) {
  const Table& rows = row_table(kExchangeWhere, key_text(key), list);
  rows.for_each_until([&](const Value& pos, const Value& v) {
    if (!pos.is_number()) return true;  // a list holds its rows under numbers only
    return visit(read_exchange_row(key, pos, v));
  });
}

// ---- gift packs

// Resolves one `items` entry for a player; `career`/`gender` 0 resolves nothing of types 1 and 2
// (used by the load check, which reads every field of every form).
std::optional<GiftItem> read_gift_entry(const std::string& where_key, const Value& v,
                                        int64_t career, int64_t gender) {
  RecordReader r(kGiftWhere, Value(where_key), row_table(kGiftWhere, where_key, v));
  // `type` and `count` are read ahead of the switch because all three forms need them.
  int64_t type = r.integer("type");
  int64_t count = r.integer("count");
  std::optional<int64_t> sid;
  // Tells an absent field, which is allowed, from a present one, which must be an integer.
  auto optional_sid = [&](std::string_view field) -> std::optional<int64_t> {
    if (!r.table().has(field)) return std::nullopt;
    return r.integer(field);
  };
  switch (type) {
    case 0:
      sid = r.integer("iid");
      break;
    case 1: {
      // All three are read whatever the career, so a bad field of another career is still caught.
      // {type = 1, count = 5, f = 301} gives career 2 five of item 301 and gives careers 1 and 3
      // nothing.
      auto z = optional_sid("z"), f = optional_sid("f"), d = optional_sid("d");
      sid = career == 1 ? z : career == 2 ? f : career == 3 ? d : std::nullopt;
      break;
    }
    case 2: {
      auto m = optional_sid("m"), w = optional_sid("w");
      sid = gender == 1 ? m : gender == 2 ? w : std::nullopt;
      break;
    }
    default:
      r.fail("type", "expected 0, 1 or 2, got " + number_to_text(static_cast<double>(type)));
  }
  if (!sid) return std::nullopt;
  return GiftItem{*sid, count};
}

// Returns a pointer into the pack's record; `pack_out` belongs to the caller so that the record
// stays referenced while the pointer is in use.
const Table* pack_items(const Env& env, int64_t id, TableRef& pack_out) {
  pack_out = gift_pack(env, id);
  if (!pack_out) return nullptr;
  const Value* items = pack_out->find("items");
  // An `items` that is absent or not a table yields null here, not an error, which lets the count
  // and entry lookups answer 0.
  if (!items || !items->is_table()) return nullptr;
  return &items->as_table();
}

}  // namespace

std::optional<ExchangeRow> exchange_row(const Env& env, int64_t key, int64_t sid) {
  TableRef lists = env.table("gdExchangeList");
  if (!lists) return std::nullopt;
  const Value* list = lists->find(key);
  if (!list) return std::nullopt;
  // Overwritten at each match, so the walk has to run to the end; stopping at the first match
  // would return a different row.
  std::optional<ExchangeRow> found;
  walk_exchange_list(Value(key), *list, [&](const ExchangeRow& row) {
    if (row.itemsid == sid) found = row;  // the last matching row counts
    return true;
  });
  return found;
}

TableRef gift_pack(const Env& env, int64_t id) {
  TableRef packs = env.table("gdGiftPacks");
  if (!packs) return {};
  const Value* pack = packs->find(id);
  if (!pack) return {};
  // Called for its check alone: the row must be a table before table_ref() is taken from it.
  row_table(kGiftWhere, key_text(Value(id)), *pack);
  return pack->table_ref();
}

std::optional<std::vector<GiftItem>> gift_pack_items(const Env& env, int64_t id, int64_t career,
                                                     int64_t gender) {
  TableRef pack = gift_pack(env, id);
  if (!pack) return std::nullopt;
  RecordReader r(kGiftWhere, Value(id), *pack);
  const Table& items = r.subtable("items");
  std::vector<GiftItem> out;
  for (int64_t i = 1, n = items.length(); i <= n; ++i) {
    std::string where_key = key_text(Value(id)) + ", items " + std::to_string(i);
    // Entries that resolve to nothing are left out, so the result can be shorter than `items` and
    // its positions need not match the `index` of gift_pack_entry.
    if (auto item = read_gift_entry(where_key, *items.find(i), career, gender)) out.push_back(*item);
  }
  return out;
}

int64_t gift_pack_entry_count(const Env& env, int64_t id) {
  TableRef pack;
  const Table* items = pack_items(env, id, pack);
  return items ? items->length() : 0;
}

GiftItem gift_pack_entry(const Env& env, int64_t id, int64_t index) {
  TableRef pack;
  const Table* items = pack_items(env, id, pack);
  if (!items) return {};
  const Value* entry = items->find(index);
  if (!entry || !entry->is_table()) return {};
  std::string where_key = key_text(Value(id)) + ", items " + std::to_string(index);
  RecordReader r(kGiftWhere, Value(where_key), entry->as_table());
  // `type` is not consulted, so an entry of type 1 or 2 without `iid` gives sid 0 with its count.
  return GiftItem{r.integer_or("iid", 0), r.integer_or("count", 0)};
}

TableRef reward_ex(const Env& env, std::string_view name) {
  TableRef rewards = env.table("gdRewardEx");
  if (!rewards) return {};
  const Value* record = rewards->find(name);
  if (!record) return {};
  row_table(kRewardExWhere, std::string(name), *record);
  return record->table_ref();
}

std::optional<RewardExItem> reward_ex_item(const Table& record, std::string_view name,
                                           int64_t career, int64_t gender) {
  RecordReader r(kRewardExWhere, Value(name), record);
  const Table& slots = r.subtable("reward");
  // a career or gender out of range would land on another career's slot (mage 2 with gender 0
  // is slot 2, a warrior woman's): it names no slot
  if (career < 1 || career > 3 || gender < 1 || gender > 2) return std::nullopt;
  // Career 2 with gender 1 gives 2 x 1 + 1 = slot 3. The range test above must come first, since
  // the formula itself accepts any numbers.
  const Value* slot = slots.find(reward_ex_slot(career, gender));
  if (!slot) return std::nullopt;
  std::string where_key = std::string(name) + ", slot " +
                          std::to_string(reward_ex_slot(career, gender));
  RecordReader s(kRewardExWhere, Value(where_key), row_table(kRewardExWhere, where_key, *slot));
  // A slot without one of these fields counts as empty; a field that is there with a wrong type
  // still fails in the reads below.
  if (!s.table().has("type") || !s.table().has("count")) return std::nullopt;
  bool bound = false;
  // Missing means not bound. A number such as 1 is refused, unlike `isbind` in the exchange lists,
  // which is an integer.
  if (const Value* b = s.table().find("itemIsBind")) {
    if (!b->is_bool()) s.fail("itemIsBind", std::string("expected a boolean, got a ") + type_name(b->type()));
    bound = b->as_bool();
  }
  return RewardExItem{s.integer("type"), s.integer("count"), bound};
}

// ---- load checks

void step_exchangelist_data(Layer& layer) {
  TableRef lists = layer.env().table("gdExchangeList");
  if (!lists) return;
  check_rows(*lists, [](const Value& key, const Value& list) {
    // Reading the row is the check, so the visitor does nothing but ask for the next one.
    walk_exchange_list(key, list, [](const ExchangeRow&) { return true; });
  });
}

void step_giftpacks_data(Layer& layer) {
  TableRef packs = layer.env().table("gdGiftPacks");
  if (!packs) return;
  check_rows(*packs, [&](const Value& key, const Value& pack) {
    const Table& rec = row_table(kGiftWhere, key_text(key), pack);
    const Table& items = RecordReader(kGiftWhere, key, rec).subtable("items");
    // Visits entries under any key, whereas gift_pack_items walks positions 1 to the length.
    items.for_each([&](const Value& pos, const Value& entry) {
      std::string where_key = key_text(key) + ", items " + to_display(pos);
      // every career and gender, so that each sid field of types 1 and 2 is read
      for (int64_t who = 1; who <= 3; ++who) read_gift_entry(where_key, entry, who, who);
    });
  });
}

void step_rewardex_data(Layer& layer) {
  TableRef rewards = layer.env().table("gdRewardEx");
  if (!rewards) return;
  check_rows(*rewards, [](const Value& key, const Value& record) {
    std::string name = key_text(key);
    const Table& rec = row_table(kRewardExWhere, name, record);
    // Three careers by two genders cover slots 1 to 6; entries under other keys of `reward` are
    // not examined.
    for (int64_t career = 1; career <= 3; ++career)
      for (int64_t gender = 1; gender <= 2; ++gender) reward_ex_item(rec, name, career, gender);
  });
}

}  // namespace rpg::design
