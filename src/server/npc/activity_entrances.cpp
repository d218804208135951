// The activity entrances (hunt, race, battlefield, lava, last man standing, arena), the moves
// inside an activity and the personal escort. The free moves (the race's way back, the anti-demon
// NPC's way to the main city) read no position: the host serves a page only to a player at its
// NPC.
#include <optional>

#include "core/whole.h"
#include "design/maps/maps.h"
#include "server/api/scene.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/activity_pages.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

// An entrance: entry 1 of the page lets a player of the event's level into the activity's map
// while the event runs, and within `window` seconds of its start where the entrance has one.
struct Entrance {
  int32_t page;
  std::string_view event;
  std::string_view map;  // "" for the lava activity, which has no map
  int64_t window;        // 0: no entry window
};
constexpr Entrance kEntrances[] = {
    {1314, "slhd", "slc", 0},  {132, "mls", "qssmc", 0},      {1312, "tnzc", "tnzc", 0},
    {1301, "hlry", "", 60},    {1313, "zszb", "zszb", 600},   {1311, "ysjdc", "ysjdc", 0},
};

double prop(const Entity& e, EntityProp id) { return e.getProps(value_of(id)); }

Error enter_activity(ServerLayer& layer, Entity& player, const Entrance& row) {
  const EventId event = eid(layer, row.event);
  if (Error c = guard_escort(player); c != Error::Success) return c;
  if (Error c = guard_level(layer, player, event); c != Error::Success) return c;
  if (Error c = guard_active(layer, event); c != Error::Success) return c;
  if (row.window > 0)
    if (Error c = guard_entry_window(layer, event, row.window); c != Error::Success) return c;
  // The lava activity has no map yet: its entrance has nowhere to send the player.
  if (row.map.empty()) return Error::InvalidStaticData;
  const MapId map = map_named(layer, row.map);
  // The entrances answer `Success` whatever the conveyance answers (kept so on purpose: a
  // refused conveyance leaves the player where he was and changes nothing else).
  layer.server().scene_table().conveyentitytoscene(player, map);
  return Error::Success;
}

// The hunt score a layer asks before its NPC lets the player on.
int64_t hunt_need(int64_t layer_no) { return layer_no == 3 ? 15 : 10; }

Error leave_hunt_layer(ServerLayer& layer, Entity& player) {
  const Scene* scene = player.getScene();
  if (!scene) return Error::InvalidScene;
  const std::optional<int64_t> layer_no = to_whole(scene->getProps(value_of(SceneProp::slhd_layer)));
  if (!layer_no) return Error::Script;
  if (prop(player, EntityProp::attr_slhd_score) < static_cast<double>(hunt_need(*layer_no)))
    return Error::NotEnoughScore;
  const auto next = to_whole<MapId>(static_cast<double>(map_named(layer, "slc")) + static_cast<double>(*layer_no));
  if (!next) return Error::Script;
  layer.server().scene_table().conveyentitytoscene(player, *next);
  return Error::Success;
}

// Whether the escort may start: the same test decides whether its entry is shown.
bool may_escort(const Entity& player) {
  return player.getLevel() >= 35 && prop(player, EntityProp::attr_meinvhusong_remain) == 0;
}

HookResult done(Entity&) { return Error::Success; }

}  // namespace

NPCHooks& npc_page(ServerLayer& layer, int32_t page) {
  auto& pages = layer.hooks().gdNPCExtension;
  if (NPCHooks* held = pages.find(page)) return *held;
  return pages.add(page);
}

Error moved_into(const Entity& player, MapId map) {
  const Scene* scene = player.getScene();
  return scene && scene->getStaticID() == map ? Error::Success : Error::InvalidScene;
}

Error moved_to_npc(const ServerLayer& layer, const Entity& player, int32_t npc) {
  const Scene* scene = player.getScene();
  if (!scene) return Error::InvalidScene;
  const auto map = design::find_map(layer.env(), scene->getStaticID());
  if (!map) return Error::InvalidScene;
  for (const design::NpcPlacement& p : map->npcs())
    if (p.id == npc) return Error::Success;
  return Error::InvalidScene;
}

void register_activity_entrances(ServerLayer& layer) {
  for (const Entrance& row : kEntrances)
    npc_page(layer, row.page).handlers[1] = [&layer, row](Entity& player) -> HookResult {
      return enter_activity(layer, player, row);
    };
  npc_page(layer, 1301).handlers[2] = done;

  npc_page(layer, 307).handlers[1] = [&layer](Entity& player) -> HookResult { return leave_hunt_layer(layer, player); };
  npc_page(layer, 311).handlers[2] = [&layer](Entity& player) -> HookResult {
    layer.server().scene_table().conveyentitytoNPC(player, 132);
    return moved_to_npc(layer, player, 132);
  };
  npc_page(layer, 183).handlers[1] = [&layer](Entity& player) -> HookResult {
    const MapId city = map_named(layer, "tc");
    layer.server().scene_table().conveyentitytoAnywhere(player, city, 127, 116);
    return moved_into(player, city);
  };

  // The escort. The entry repeats its visibility test, since a host may serve it unasked; a
  // player who may not start one is answered `Success` with no escort, as one already pending is.
  NPCHooks& escort = npc_page(layer, 107);
  escort.handlers[1] = [&layer](Entity& player) -> HookResult {
    if (may_escort(player)) layer.server().Event().MeiNvhuSongStart(player);
    return Error::Success;
  };
  escort.handlers[2] = done;
  layer.hooks().gdNPCFuncShow.add(107).tests[1] = [](Entity& player) { return may_escort(player) ? 1 : 0; };
  npc_page(layer, 154).handlers[1] = [&layer](Entity& player) -> HookResult {
    return layer.server().Event().MeiNvhuSongEnd(player, prop(player, EntityProp::attr_meinvhusong_monstergid), true);
  };
}

}  // namespace rpg::server
