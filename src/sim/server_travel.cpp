// Stand-in scene creation and conveyance (the host's `Scene` table and `gdScnMgr`).
//
// - A convey into a map goes to its earliest created running instance, else to its permanent
//   instance (instance id = map id), opened on demand; a map without a `gdMaps` record is refused.
// - Cells: `conveyentitytoscene` the map's `defaultx`/`defaulty`; `enterScene` and
//   `conveyentitytoAnywhere` the given cell; `conveytoRandomPos` a cell of `map_empty_<art>`
//   drawn from the random source.
// - `conveyBack` returns to the scene and cell held before entering the current instance (that
//   map's permanent instance when that was the scene and it is gone); with no history, or when
//   a created instance he came from has ended, map 2 at (147, 130).
//   Players of a closed instance go the same way, and to that fallback when the way is refused.
// - `conveyTeamtoNewInstance` makes one new instance and moves the caller and every team member
//   standing in the caller's instance; a later call in the same hook for a member of that team
//   to that map uses the same instance. Nobody's allowance or level is checked.
// - `conveytoSafeArea` without an area: the last safe area the player was sent to, else the
//   first area of the current map's `area` list, else area 2.
#include <utility>
#include "core/whole.h"
#include "design/maps/maps.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {

constexpr server::MapId kFallbackMap = 2;
constexpr server::Cell kFallbackCell{147, 130};

}  // namespace

SimScene* SimSceneTable::target_of(server::MapId map) {
  if (SimScene* s = s_.core().running_scene_of(map)) return s;
  if (!s_.core().map_known(map)) return nullptr;
  return &s_.open_map(map);
}

std::optional<server::InstanceId> SimSceneTable::onCreate(server::MapId map, std::optional<int64_t> stop_time) {
  SimScene* s = s_.core().create_scene(map, std::nullopt, stop_time);
  if (!s) {
    s_.log_error("Scene.onCreate: no map " + std::to_string(map));
    return std::nullopt;
  }
  return s->getID();
}

Error SimSceneTable::conveyentitytoscene(server::Entity& entity, server::MapId map) {
  SimScene* t = target_of(map);
  if (!t) return s_.core().report(&sim_of(entity), "conveyentitytoscene", Error::InvalidScene);
  return s_.core().convey(sim_of(entity), *t, s_.core().default_cell(map), "conveyentitytoscene");
}

Error SimSceneTable::conveyentitytoNewInstance(server::Entity& entity, server::MapId map) {
  SimEntity& e = sim_of(entity);
  if (!e.isP()) return Error::InvalidEntity;
  SimHookRunner::Scope scope(s_.runner());
  SimScene* t = s_.core().create_scene(map, std::nullopt, std::nullopt);
  if (!t) return s_.core().report(&e, "conveyentitytoNewInstance", Error::InvalidScene);
  return s_.core().convey(e, *t, s_.core().default_cell(map), "conveyentitytoNewInstance");
}

Error SimSceneTable::conveyTeamtoNewInstance(server::Entity& entity, server::MapId map) {
  SimEntity& e = sim_of(entity);
  if (!e.isP()) return Error::InvalidEntity;
  SimHookRunner::Scope scope(s_.runner());
  const int64_t team_key = e.team() != 0 ? e.team() : -e.getID();
  auto& memo = s_.core().team_instances();
  auto it = memo.find({team_key, map});
  if (it != memo.end()) {
    if (SimScene* t = s_.scene(it->second)) {
      if (e.scene_id() == t->getID()) return Error::Success;
      return s_.core().convey(e, *t, s_.core().default_cell(map), "conveyTeamtoNewInstance");
    }
  }
  SimScene* t = s_.core().create_scene(map, std::nullopt, std::nullopt);
  if (!t) return s_.core().report(&e, "conveyTeamtoNewInstance", Error::InvalidScene);
  memo[{team_key, map}] = t->getID();
  const server::InstanceId from = e.scene_id();
  std::vector<server::EntityId> others;
  if (e.team() != 0)
    for (SimEntity* m : s_.core().team_members(e.team()))
      if (m != &e && m->scene_id() == from) others.push_back(m->getID());
  const Error code = s_.core().convey(e, *t, s_.core().default_cell(map), "conveyTeamtoNewInstance");
  if (code != Error::Success) return code;
  for (server::EntityId id : others)
    if (SimEntity* m = s_.entity(id); m && m->scene_id() == from && !t->closed())
      s_.core().convey(*m, *t, s_.core().default_cell(map), "conveyTeamtoNewInstance");
  return code;
}

void SimSceneTable::conveyentitytoNextScene(server::Entity& entity, server::MapId map) {
  // Each layer is an instance of its own, made when the player moves on to it.
  conveyentitytoNewInstance(entity, map);
}

void SimSceneTable::conveyentitytoSpecificInstance(server::Entity& entity, server::MapId map,
                                                            server::InstanceId instance) {
  SimScene* t = s_.scene(instance);
  if (!t || t->getStaticID() != map) {
    s_.log_error("conveyentitytoSpecificInstance: no running instance " + std::to_string(instance) + " of map " +
                 std::to_string(map));
    return;
  }
  s_.core().convey(sim_of(entity), *t, s_.core().default_cell(map), "conveyentitytoSpecificInstance");
}

void SimSceneTable::conveyentitytoNPC(server::Entity& entity, int32_t npc) {
  // The NPC's placement in `gdMaps` (first map in id order); the player stands one cell below it.
  TableRef maps = s_.core().layer_env() ? s_.core().layer_env()->table("gdMaps") : TableRef();
  std::optional<server::MapId> map;
  server::Cell cell;
  if (maps) {
    maps->for_each_until([&](const Value& key, const Value& rec) {
      if (!rec.is_table()) return true;
      const Value npcs = rec.as_table().raw_get("npcs");
      if (!npcs.is_table()) return true;
      for (int64_t i = 1; i <= npcs.as_table().length(); ++i) {
        const Value p = npcs.as_table().raw_get(Value(i));
        if (!p.is_table() || p.as_table().raw_get("id") != Value(npc)) continue;
        map = to_whole<server::MapId>(key).value_or(0);
        cell = {p.as_table().raw_get("posx").number_or(0), p.as_table().raw_get("posy").number_or(0) + 1};
        return false;
      }
      return true;
    });
  }
  if (!map) {
    s_.log_error("conveyentitytoNPC: no placement of NPC " + std::to_string(npc));
    return;
  }
  if (SimScene* t = target_of(*map)) s_.core().convey(sim_of(entity), *t, cell, "conveyentitytoNPC");
}

void SimSceneTable::conveyentitytoAnywhere(server::Entity& entity, server::MapId map, double x, double y) {
  SimScene* t = target_of(map);
  if (!t) {
    s_.log_error("conveyentitytoAnywhere: no map " + std::to_string(map));
    return;
  }
  s_.core().convey(sim_of(entity), *t, {x, y}, "conveyentitytoAnywhere");
}

void SimSceneTable::conveyBack(server::Entity& entity) {
  SimEntity& e = sim_of(entity);
  const std::optional<BackPlace> back = e.back();
  SimScene* t = nullptr;
  server::Cell cell = kFallbackCell;
  if (back) {
    t = s_.scene(back->instance);
    // A permanent map's instance comes back when it was closed; a created instance that is gone
    // (a dungeon layer that ended) is not made again: the fallback serves.
    if (!t && back->instance == back->map) t = target_of(back->map);
    cell = back->cell;
  }
  if (!t) {
    t = target_of(kFallbackMap);
    cell = kFallbackCell;
  }
  if (!t) t = &s_.open_map(kFallbackMap);
  s_.core().convey(e, *t, cell, "conveyBack");
  e.back_mut().reset();
  // A player of a closed instance whose way back is refused (that scene takes nobody more) is
  // not left nowhere: he goes to the fallback cell.
  if (e.isP() && e.scene_id() == 0) {
    SimScene& town = s_.open_map(kFallbackMap);
    s_.journal().add(JournalEntry::Kind::Convey, "conveyBack", e.getID(), {},
                   {Value(0), Value(town.getID()), Value(kFallbackCell.x), Value(kFallbackCell.y)});
    s_.core().enter(e, town, kFallbackCell);
  }
}

Error SimSceneTable::conveytoRandomPos(server::Entity& entity) {
  SimEntity& e = sim_of(entity);
  SimScene* s = s_.scene(e.scene_id());
  if (!s) return s_.core().report(&e, "conveytoRandomPos", Error::InvalidScene);
  const std::optional<design::MapView> rec =
      s_.core().layer_env() ? design::find_map(*s_.core().layer_env(), s->getStaticID()) : std::nullopt;
  TableRef cells;
  if (rec && !rec->resource().empty()) cells = s_.core().layer_env()->table("map_empty_" + std::string(rec->resource()));
  server::Cell cell = e.getPosition();
  if (cells && cells->length() > 0) {
    const Value c = cells->raw_get(Value(s_.random_int(cells->length())));
    if (c.is_table()) cell = {c.as_table().raw_get(Value(1)).number_or(0), c.as_table().raw_get(Value(2)).number_or(0)};
  } else if (rec) {
    const int64_t sx = rec->sizex(), sy = rec->sizey();
    if (sx > 0 && sy > 0)
      cell = {static_cast<double>(s_.random_int(sx) - 1), static_cast<double>(s_.random_int(sy) - 1)};
  }
  return s_.core().convey(e, *s, cell, "conveytoRandomPos");
}

Error SimSceneTable::conveytoSafeArea(server::Entity& entity, std::optional<int32_t> area) {
  SimEntity& e = sim_of(entity);
  int32_t a = 2;
  if (area) {
    a = *area;
  } else if (e.last_safe_area()) {
    a = *e.last_safe_area();
  } else if (const SimScene* here = s_.scene(e.scene_id()); here && s_.core().layer_env()) {
    if (const std::optional<design::MapView> rec = design::find_map(*s_.core().layer_env(), here->getStaticID())) {
      const std::vector<int64_t> areas = rec->area();
      if (!areas.empty() && std::in_range<int32_t>(areas.front())) a = static_cast<int32_t>(areas.front());
    }
  }
  const std::optional<design::AreaView> ar =
      s_.core().layer_env() ? design::find_area(*s_.core().layer_env(), Value(a)) : std::nullopt;
  if (!ar || !std::in_range<server::MapId>(ar->map())) return s_.core().report(&e, "conveytoSafeArea", Error::InvalidParam);
  const auto map = static_cast<server::MapId>(ar->map());
  SimScene* t = target_of(map);
  if (!t) return s_.core().report(&e, "conveytoSafeArea", Error::InvalidScene);
  const Error code = s_.core().convey(
      e, *t, {static_cast<double>(ar->defaultx()), static_cast<double>(ar->defaulty())}, "conveytoSafeArea");
  if (code == Error::Success) e.last_safe_area_mut() = a;
  return code;
}

void SimScnMgr::enterScene(server::Entity& entity, server::MapId map, double x, double y) {
  SimScene* t = s_.core().running_scene_of(map);
  if (!t && s_.core().map_known(map)) t = &s_.open_map(map);
  if (!t) {
    s_.log_error("gdScnMgr.enterScene: no map " + std::to_string(map));
    return;
  }
  s_.core().convey(sim_of(entity), *t, {x, y}, "gdScnMgr.enterScene");
}

}  // namespace rpg::sim
