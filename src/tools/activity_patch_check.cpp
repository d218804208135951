// The activity patches: the items their reward rows and prizes grant have records, the reward
// rows name each item by its record's name, and the text row a patch stores is the one the
// panel-text module loads under that index.
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

constexpr std::string_view kPatchFile = "data/ActivityCfgPatch.lua";

}  // namespace

Findings check_activity_patches(const Content& content) {
  Findings out;
  Report r(out, kPatchFile);
  const RecordRefs items(content, "gdItems", "item");
  const TableRef item_records = content.table("gdItems");
  const TableRef named = content.table("gdRewardEx");
  const TableRef texts = content.table("gdActivityText");
  rows(content, "tActivityCfgPatch", [&](const Value& open_id, const Table& patch) {
    const std::string base = at("tActivityCfgPatch", open_id);
    members(patch.get("rewards"), [&](const Value& id, const Table& row) {
      const std::string row_key = at(base + ".rewards", id);
      members(row.get("reward"), [&](const Value& pos, const Table& e) {
        const std::string where = at(row_key + ".reward", pos);
        const Value sid = e.get("itemID");
        const Value name = e.get("itemname");
        if (sid.is_number() && sid.as_number() <= 0) {
          // No item: the entry gives a named reward.
          if (!named || !name.is_string() || !named->has(name))
            r.add(where + ".itemname", "named reward " + to_display(name) + " has no gdRewardEx record");
          return;
        }
        items.need(r, where + ".itemID", sid);
        const Value record = items.has(sid) ? item_records->get(sid) : Value();
        if (!record.is_table()) return;
        const Value shown = record.as_table().get("name");
        if (name != shown)
          r.add(where + ".itemname", "is not the name of item " + to_display(sid) + " (" + to_display(shown) + ")");
      });
    });
    members(patch.get("prizes"), [&](const Value& pos, const Table& prize) {
      items.need(r, at(base + ".prizes", pos) + ".itemID", prize.get("itemID"));
    });
    const Value textid = patch.get("textid");
    const Value text = patch.get("text");
    if (textid.is_nil() || !text.is_table()) return;
    const Value loaded = texts ? texts->get(textid) : Value();
    if (!deep_equal(text, loaded))
      r.add(base + ".text", "differs from gdActivityText[" + to_display(textid) + "] as loaded");
  });
  return out;
}

}  // namespace rpg::tools
