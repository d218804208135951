// Items that act on a player's skills: the skill books (one level of one skill each), the
// skill equipment (the skill of its `gdItems` record while worn) and the talismans (a player
// property the combat rules read while worn).
#include <string>
#include <vector>

#include "design/items/items.h"
#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/item_rules.h"

namespace rpg::server {

namespace {

// A book row: the skill family F (level 1's id) and the book of each level 1 to 5 (0: none).
// Level L of family F teaches skill F + L - 1.
struct BookRow {
  int32_t family;
  ItemSid books[5];
};
constexpr BookRow kBooks[] = {
    {101, {30097, 0, 0, 30098, 0}},         {111, {30101, 0, 0, 30102, 30103}},
    {121, {30104, 0, 0, 30105, 0}},         {131, {30106, 0, 0, 30107, 0}},
    {141, {30138, 0, 0, 30139, 0}},         {151, {30073, 30074, 30075, 30076, 30077}},
    {201, {30110, 0, 0, 30111, 0}},         {211, {30112, 0, 0, 30113, 0}},
    {221, {30114, 0, 0, 30115, 0}},         {231, {30116, 0, 0, 30117, 0}},
    {241, {30118, 0, 0, 30119, 0}},         {261, {30120, 0, 0, 30121, 30122}},
    {271, {30123, 0, 0, 30124, 0}},         {281, {30078, 30079, 30080, 30081, 30082}},
    {301, {30125, 0, 0, 30126, 0}},         {311, {30127, 0, 0, 30128, 30129}},
    {321, {30099, 0, 0, 30100, 0}},         {331, {30130, 0, 0, 30131, 0}},
    {341, {30132, 0, 0, 30133, 0}},         {351, {30134, 0, 0, 30135, 0}},
    {361, {30136, 0, 0, 30366, 30367}},     {371, {30083, 30084, 30085, 30086, 30087}},
};

// The skill equipment; `detaches`: its skill also goes in `onDetach`.
struct SkillTool {
  ItemSid id;
  bool detaches;
};
constexpr SkillTool kTools[] = {{70167, true},  {70168, true},  {70169, false}, {70170, false},
                                {70171, false}, {70172, true},  {70173, true},  {70174, false}};
// The one piece that logs its put-on.
constexpr ItemSid kLoggingTool = 70167;

// Talismans: a run of ids, the property set while one is worn, and the value put on.
struct Talisman {
  ItemSid first, last;
  EntityProp prop;
  double on;
};
// The slowing talismans put on the id of the gene the thunder skill adds.
constexpr double kSlowGene = 10210;
constexpr Talisman kTalismans[] = {
    {60287, 60291, EntityProp::attr_ds_cl_damage, 1}, {60308, 60312, EntityProp::attr_zs_cl_damage, 1},
    {60315, 60319, EntityProp::attr_fs_cl_damage, 1}, {60294, 60298, EntityProp::attr_cl_speed, kSlowGene},
    {60301, 60305, EntityProp::attr_cl_speed, kSlowGene}, {60322, 60326, EntityProp::attr_cl_speed, kSlowGene},
};

}  // namespace

int32_t getItemskillid(ServerLayer& layer, ItemSid item) {
  const std::optional<design::ItemView> rec = design::find_item(layer.env(), item);
  if (!rec) {
    layer.server().log_error("item not find");
    return 0;
  }
  const int64_t skill = rec->skillid();
  if (skill == 0) {
    layer.server().log_error("item put on not find skill id ");
    return 0;
  }
  return static_cast<int32_t>(skill);
}

void register_skill_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const BookRow& row : kBooks) {
    for (int32_t level = 1; level <= 5; ++level) {
      const ItemSid book = row.books[level - 1];
      if (book == 0) continue;
      const int32_t skill = row.family + level - 1;
      // The book tests only the level below; career and level are `studySkill`'s to decide.
      items.add(book).onUse = [skill, level](Entity& e, double, int64_t) -> HookResult {
        if (level > 1 && e.hasSkill(skill - 1) != 1) return Error::Combat_Skill_LevelNotEnough;
        return e.studySkill(skill);
      };
    }
  }
  for (const SkillTool& tool : kTools) {
    ItemHooks& entry = items.add(tool.id);
    const ItemSid id = tool.id;
    entry.onPutOn = [&layer, id](Entity& e, double, int64_t) -> HookResult {
      const int32_t skill = getItemskillid(layer, id);
      if (id == kLoggingTool) layer.server().log_info("put on item 70167 " + std::to_string(skill));
      return e.addSkill(skill);
    };
    entry.onPutOff = [&layer, id](Entity& e, double, int64_t) -> HookResult {
      return e.rmvSkill(getItemskillid(layer, id));
    };
    if (tool.detaches)
      entry.onDetach = [&layer, id](Entity& e) -> HookResult { return e.rmvSkill(getItemskillid(layer, id)); };
  }
  for (const Talisman& t : kTalismans) {
    for (ItemSid id = t.first; id <= t.last; ++id) {
      ItemHooks& entry = items.add(id);
      const PropId prop = value_of(t.prop);
      // One value, not a count: taking off either of two talismans of one property clears it.
      // Neither saved nor pushed.
      entry.onPutOn = [prop, on = t.on](Entity& e, double, int64_t) -> HookResult {
        e.setProps(prop, on);
        return Error::Success;
      };
      entry.onPutOff = [prop](Entity& e, double, int64_t) -> HookResult {
        e.setProps(prop, 0);
        return Error::Success;
      };
    }
  }
}

std::vector<SkillBook> skill_books() {
  std::vector<SkillBook> out;
  for (const BookRow& row : kBooks)
    for (int32_t level = 1; level <= 5; ++level)
      if (const ItemSid book = row.books[level - 1]; book != 0) out.push_back({book, row.family + level - 1});
  return out;
}

void skill_items(std::vector<int64_t>& out) {
  for (const BookRow& row : kBooks)
    for (ItemSid book : row.books)
      if (book != 0) out.push_back(book);
  for (const SkillTool& tool : kTools) out.push_back(tool.id);
  for (const Talisman& t : kTalismans)
    for (ItemSid id = t.first; id <= t.last; ++id) out.push_back(id);
}

}  // namespace rpg::server
