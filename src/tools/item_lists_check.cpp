// The client's special item lists and the default automatic-use items name existing items; the
// junk list carries each item's own name.
#include <string>

#include "client/access/item_special.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

// The automatic-use rules whose fourth number names an item (rule 201 names a skill, rule 0
// nothing).
constexpr int kItemRules[] = {101, 102, 103, 121, 122, 140};

}  // namespace

// Works in four blocks, each with its own Report, so that findings carry the file their list comes
// from while all land in the same list. A missing table costs one finding and skips only the rows
// of that table.
Findings check_item_lists(const Content& content) {
  Findings out;
  const RecordRefs items(content, "gdItems", "item");
  TableRef item_table = content.table("gdItems");
  {
    Report r(out, "script/itemspecial_data.lua");
    struct Fixed {
      const char* name;
      std::span<const int64_t> ids;
    };
    // These lists come from client code and not from a content table, so a finding is keyed by the
    // list's label, as in "quick use list", without the position of the bad id.
    for (const Fixed& list : {Fixed{"quick use", client::fast_use_items()},
                              Fixed{"rebirth forging", client::special_reborn_items()},
                              Fixed{"equipment upgrade", client::special_upgrade_items()},
                              Fixed{"batch use", client::batched_using_items()}})
      for (int64_t sid : list.ids) items.need(r, std::string(list.name) + " list", Value(sid));
    // Here the position is the key and the entry is the item id, so a finding points at the place
    // in the list.
    if (TableRef merged = need_table(content, "itemSpecialMerged", r))
      for (int64_t i = 1; i <= merged->length(); ++i) items.need(r, at("itemSpecialMerged", Value(i)), merged->get(i));
  }
  {
    Report r(out, "data/rubish_data.lua");
    if (TableRef junk = need_table(content, "gdRubishEquipResList", r))
      junk->for_each([&](const Value& key, const Value& row) {
        const std::string k = at("gdRubishEquipResList", key);
        // The return leaves the lambda for this row only; the walk goes on with the next one.
        if (!row.is_table()) return r.add(k, "a row must be a table");
        const Table& t = row.as_table();
        if (t.get("resId") != key) r.add(k + ".resId", "is not the row's key");
        items.need(r, k, key);
        // The missing item was reported just above, and the name lookup below needs an existing
        // record. The lookup goes by the row's key, so a wrong resId does not stop the name check.
        if (!items.has(key)) return;
        const Value name = item_table->get(key).as_table().get("name");
        if (t.get("resName") != name)
          r.add(k + ".resName", "is not the name of item " + to_display(key) + " (" + to_display(name) + ")");
      });
  }
  {
    Report r(out, "data/special_reborn_item.lua");
    if (TableRef reborn = need_table(content, "gdSpecialRebornItem", r))
      reborn->for_each([&](const Value& key, const Value& row) {
        const std::string k = at("gdSpecialRebornItem", key);
        // The table test must come first, because as_table() is only reached for a table. A row
        // that is no table gets the same finding as a wrong Id, and its key is still checked as an
        // item.
        if (!row.is_table() || row.as_table().get("Id") != key) r.add(k + ".Id", "is not the row's key");
        items.need(r, k, key);
      });
  }
  {
    Report r(out, "script/init_data.lua");
    if (TableRef defaults = need_table(content, "gdgameinit_data", r))
      for (int rule : kItemRules) {
        // Rule 101 reads the entry "update_functor_101_4".
        const std::string key = "update_functor_" + std::to_string(rule) + "_4";
        items.need(r, "gdgameinit_data." + key, defaults->get(std::string_view(key)));
      }
  }
  return out;
}

}  // namespace rpg::tools
