// Monsters a player collects (`onPickit`, called with the collecting player in the monster's
// scene): the arena flower, the quest totem, the two ores and the blood-moon glow.
#include <string>
#include <string_view>
#include <vector>

#include "core/record.h"
#include "design/maps/maps.h"
#include "design/npc/quests.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/monsters/monster_rules.h"
#include "server/npc/npc_frame.h"

namespace rpg::server {

namespace {

constexpr int32_t kArenaFlower = 2131, kTotem = 195, kBloodMoonGlow = 1120;
constexpr int32_t kArenaFlowerGene = 50000, kBloodMoonGene = 10100;

struct Ore {
  int32_t monster;
  ItemSid item;
};
constexpr Ore kOres[] = {{197, 40130}, {198, 40131}};

// Whether the entity stands in a scene of the map of that `MapID` name.
bool in_map(const ServerLayer& layer, const Entity& entity, std::string_view name) {
  const Scene* scene = entity.getScene();
  return scene && scene->getStaticID() == static_cast<MapId>(design::map_id(layer.env(), name));
}

// How many totem items the player's current quests ask for: one quest per line, the lines
// `line_Main` to `line_Emigrated`.
int64_t totems_required(ServerLayer& layer, Entity& player) {
  const auto& q = layer.server().constants().Quest;
  std::vector<int64_t> current;
  for (int32_t line = q.line_Main; line <= q.line_Emigrated; ++line)
    if (const Quest* quest = player.getQuest(line)) current.push_back(quest->getStaticID());
  return design::quest_collect_required(layer.env(), current, q.type_ItemCollect, kTotemItem);
}

// The totem pick. A pick that no current quest needs is refused as not this quest's item (a
// holding of 0 would otherwise count as enough).
Error pick_totem(ServerLayer& layer, Entity& player) {
  int64_t required = 0;
  try {
    required = totems_required(layer, player);
  } catch (const DataError& e) {
    layer.server().log_error(std::string("totem pick: ") + e.what());
    return Error::Unknown;
  }
  if (required <= 0) return Error::ItemNotThisQuest;
  if (player.hasItem(kTotemItem, required)) return Error::QuestGetEnoughItem;
  if (player.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  return player.addItem(kTotemItem, 1);
}

}  // namespace

void register_collectables(ServerLayer& layer) {
  auto& table = layer.hooks().gdMonsterExtension;

  // On the warriors' arena a flower counts for the arena event and strengthens the picker;
  // elsewhere it does nothing.
  table.add(kArenaFlower).onPickit = [&layer](Entity& player) -> HookResult {
    if (!in_map(layer, player, "ysjdc")) return Error::Success;
    const EventId arena = eid(layer, "ysjdc");
    player.addEventDataX(arena, 1);
    player.syncEventData(arena);
    player.addGene(kArenaFlowerGene);
    return Error::Success;
  };

  table.add(kTotem).onPickit = [&layer](Entity& player) -> HookResult { return pick_totem(layer, player); };

  for (const Ore& ore : kOres)
    table.add(ore.monster).onPickit = [item = ore.item](Entity& player) -> HookResult { return player.addItem(item, 1); };

  table.add(kBloodMoonGlow).onPickit = [&layer](Entity& player) -> HookResult {
    if (in_map(layer, player, "cyxg") || in_map(layer, player, "cymy")) player.addGene(kBloodMoonGene);
    return Error::Success;
  };
}

std::vector<int64_t> monster_rule_items() {
  std::vector<int64_t> ids{kTotemItem};
  for (const Ore& o : kOres) ids.push_back(o.item);
  return ids;
}

std::vector<int64_t> monster_rule_genes() { return {kArenaFlowerGene, kBloodMoonGene}; }

}  // namespace rpg::server
