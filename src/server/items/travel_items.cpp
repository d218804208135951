// Items whose use depends on where the player stands: the return and random teleport scrolls,
// the guild return scroll of the holder guild, the scroll bundles and the instance pills.
#include <optional>
#include <string_view>
#include <vector>

#include "design/events/events.h"
#include "design/maps/maps.h"
#include "server/api/entity.h"
#include "server/api/guild.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"

namespace rpg::server {

namespace {

// The map record type that lets a scroll travel.
constexpr int64_t kOrdinaryMap = 1;

// The scroll destinations.
enum class Dest { LastSafeZone, SafeZoneOfMap2, SafeZoneOfMap3, RandomCell };
struct Scroll {
  ItemSid id;
  Dest dest;
};
constexpr Scroll kScrolls[] = {
    {30021, Dest::LastSafeZone}, {30022, Dest::SafeZoneOfMap2}, {30023, Dest::SafeZoneOfMap3}, {30024, Dest::RandomCell}};
// The `gdAreaToMap` areas of the safe zones of maps 2 and 3.
constexpr int32_t kAreaOfMap2 = 2;
constexpr int32_t kAreaOfMap3 = 4;

// The guild return scroll and its cell, in the siege city while the siege runs, else in the
// main city.
constexpr ItemSid kGuildScroll = 30025;
constexpr double kGuildScrollX = 294;
constexpr double kGuildScrollY = 146;

// Bundles of 50 unbound scrolls, one free cell needed.
struct Bundle {
  ItemSid id;
  ItemSid scroll;
};
constexpr Bundle kBundles[] = {{30016, 30021}, {30015, 30024}};
constexpr int64_t kBundleUnits = 50;

// Instance pills: usable only in the three dungeon maps, each adding its gene.
struct Pill {
  ItemSid id;
  int32_t gene;
};
constexpr Pill kPills[] = {{39050, 60000}, {39051, 60001}, {39052, 60002}};
constexpr std::string_view kPillMaps[] = {"gjd", "wzsx", "sz"};

MapId map_of(const ServerLayer& layer, std::string_view name) {
  return static_cast<MapId>(design::map_id(layer.env(), name));
}

double holder_guild(ServerLayer& layer) {
  return layer.server().getWorldDataX(value_of(WorldProp::city_master_guild));
}

Error convey(ServerLayer& layer, Entity& e, Dest dest) {
  SceneTable& scenes = layer.server().scene_table();
  switch (dest) {
    case Dest::LastSafeZone: return scenes.conveytoSafeArea(e);
    case Dest::SafeZoneOfMap2: return scenes.conveytoSafeArea(e, kAreaOfMap2);
    case Dest::SafeZoneOfMap3: return scenes.conveytoSafeArea(e, kAreaOfMap3);
    case Dest::RandomCell: return scenes.conveytoRandomPos(e);
  }
  return Error::Unknown;
}

}  // namespace

// The siege test. The city palace is recognised by the scene's map id and the defending guild
// is the holder kept in X of `city_master_guild`, the record the siege rules write: only a
// member of an applied guild that does not hold the city is refused there.
bool gcz_check_convey(ServerLayer& layer, Entity& entity) {
  const Scene* scene = entity.getScene();
  if (!scene) return true;
  if (scene->getStaticID() != map_of(layer, "shg")) return true;
  const Guild* guild = entity.getGuild();
  if (!guild) return true;
  if (!guild->hasApplyGcz()) return true;
  const double defender = holder_guild(layer);
  if (!(defender > 0)) return true;
  return defender == static_cast<double>(guild->getID());
}

Error conveycheck(ServerLayer& layer, Entity& entity) {
  if (entity.getProps(value_of(EntityProp::attr_meinvhusong_monstergid)) != 0) return Error::Meinvhusong_is_begin;
  const Scene* scene = entity.getScene();
  if (!scene) return Error::Success;
  const std::optional<design::MapView> rec = design::find_map(layer.env(), scene->getStaticID());
  if (rec && rec->type() != kOrdinaryMap) return Error::Scene_Not_Allow;
  return Error::Success;
}

void register_travel_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  for (const Scroll& s : kScrolls)
    items.add(s.id).onUse = [&layer, dest = s.dest](Entity& e, double, int64_t) -> HookResult {
      if (!gcz_check_convey(layer, e)) return Error::Script;
      if (const Error c = conveycheck(layer, e); c != Error::Success) return c;
      return convey(layer, e, dest);
    };
  items.add(kGuildScroll).onUse = [&layer](Entity& e, double, int64_t) -> HookResult {
    if (const Error c = conveycheck(layer, e); c != Error::Success) return c;
    // Only a guild member can belong to the holder: with no guild (0) an empty record (0)
    // must not match.
    const double guild = e.getProps(value_of(EntityProp::attr_guild_id));
    if (!(guild > 0) || holder_guild(layer) != guild) return Error::err_guild_NotCityMasterGuild;
    const bool siege = layer.server().Event().isActive(static_cast<EventId>(design::event_id(layer.env(), "gcz")));
    layer.server().scene_table().conveyentitytoAnywhere(e, map_of(layer, siege ? "sc" : "tc"), kGuildScrollX,
                                                       kGuildScrollY);
    // The conveyance answers nothing, so the scroll is used up whatever happened.
    return Error::Success;
  };
  for (const Bundle& b : kBundles)
    items.add(b.id).onUse = [b](Entity& e, double, int64_t) -> HookResult {
      if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
      e.addItem(b.scroll, kBundleUnits);
      return Error::Success;
    };
  for (const Pill& p : kPills)
    items.add(p.id).onUse = [&layer, gene = p.gene](Entity& e, double, int64_t) -> HookResult {
      const Scene* scene = e.getScene();
      if (!scene) return Error::Unknown;
      for (std::string_view name : kPillMaps) {
        if (scene->getStaticID() == map_of(layer, name)) {
          e.addGene(gene);
          return Error::Success;
        }
      }
      return Error::InvalidScene;
    };
}

void travel_items(std::vector<int64_t>& out) {
  for (const Scroll& s : kScrolls) out.push_back(s.id);
  out.push_back(kGuildScroll);
  for (const Bundle& b : kBundles) {
    out.push_back(b.id);
    out.push_back(b.scroll);
  }
  for (const Pill& p : kPills) out.push_back(p.id);
}

}  // namespace rpg::server
