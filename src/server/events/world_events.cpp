#include "server/events/world_events.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/whole.h"
#include "design/maps/maps.h"
#include "server/api/server_host.h"
#include "server/events/generators.h"
#include "server/events/siege_events.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/scenes/scene_frame.h"

namespace rpg::server {

namespace {

// The running scene of the main city, created (without a stop time) when there is none.
Scene* main_city(ServerLayer& layer) {
  ServerHost& host = layer.server();
  const MapId tc = map_named(layer, "tc");
  if (Scene* s = host.gdScnMgr().getSceneBySid(tc)) return s;
  const auto id = host.scene_table().onCreate(tc);
  return id ? host.gdScnMgr().getScene(*id) : nullptr;
}

constexpr Generator kDemons[] = {
    {"T1", "tc", 128, 144, 1, 1000, 15, 0, 1, 19, 0, 10},
    {"T2", "tc", 128, 144, 1, 1000, 15, 0, 1, 20, 0, 6},
    {"T3", "tc", 128, 144, 1, 1000, 15, 0, 1, 21, 0, 3},
};
constexpr Generator kThieves[] = {
    {"C1", "wc", 230, 200, 10, 2000, 18, 0, 2, 2016, 3, 10},
    {"C2", "wc", 230, 200, 10, 2000, 18, 0, 2, 2017, 1, 1},
    {"C3", "wc", 230, 200, 10, 2000, 18, 0, 1, 2016, 3, 10},
};

void failed_generator(ServerLayer& layer, std::string_view event, const Generator& g) {
  layer.server().print({Value("failed to add monster generator"), Value(event), Value(g.name)});
}

// The slots X, Y, Z of an event's global event data, in that order.
void set_slot(EventTable& ev, EventId id, int slot, double v) {
  if (slot == 0) ev.setEventDataX(id, v);
  else if (slot == 1) ev.setEventDataY(id, v);
  else ev.setEventDataZ(id, v);
}
std::array<double, 3> slots(const EventTable& ev, EventId id) {
  const EventData d = ev.getEventData(id);
  return {d.x, d.y, d.z};
}
// Removes the entities whose ids the slots hold and zeroes each slot whose entity it removed (with
// the same setter that stored it), so that a later stop or start never removes an entity that has
// since taken a reused id. A slot that holds no id (0, or no whole id) is left alone.
void remove_slots(Scene& scene, EventTable& ev, EventId id) {
  const std::array<double, 3> held = slots(ev, id);
  for (int slot = 0; slot < 3; ++slot) {
    const std::optional<EntityId> entity = to_whole<EntityId>(held[static_cast<size_t>(slot)]);
    if (!entity || *entity == 0) continue;
    scene.rmvEntity(*entity);
    set_slot(ev, id, slot, 0);
  }
}

// The bonfire layout: the centre cell and the eight exp points around it, each with the id of its
// live object. Kept in the Env and created only when absent, so a reload keeps the ids.
constexpr std::array<std::array<int32_t, 2>, 8> kExpOffsets = {
    {{2, 2}, {-2, -2}, {2, -2}, {-2, 2}, {0, 2}, {0, -2}, {2, 0}, {-2, 0}}};
constexpr int32_t kExpPoint = 100, kBonfire = 101, kOnePlayerCell = 0x4000;

TableRef fire_pos(ServerLayer& layer) {
  Env& env = layer.env();
  TableRef pos = env.guarded("gdfirePos");
  if (pos->has("center")) return pos;
  TableRef center = env.make_table();
  center->set("x", Value(97));
  center->set("y", Value(65));
  center->set("id", Value(0));
  pos->set("center", Value(center));
  TableRef exppos = env.make_table();
  for (const auto& off : kExpOffsets) {
    TableRef e = env.make_table();
    e->set("x", Value(off[0]));
    e->set("y", Value(off[1]));
    e->set("id", Value(0));
    exppos->append(Value(e));
  }
  pos->set("exppos", Value(exppos));
  return pos;
}

// A cell offset or object id kept in `gdfirePos`; 0 for anything that is no whole number.
int32_t num(const Table& t, std::string_view k) { return to_whole<int32_t>(t.raw_get(k)).value_or(0); }

// The run's stop time, for the scenes bound to it.
std::optional<int64_t> stop_of(ServerLayer& layer, EventId id) { return layer.server().Event().getStopTime(id); }

// A scene of the map bound to the run; `layer_prop` set to n when given.
void create_bound(ServerLayer& layer, MapId map, std::optional<int64_t> stop, std::optional<PropId> layer_prop = {},
                  int32_t n = 0) {
  ServerHost& host = layer.server();
  const auto id = host.scene_table().onCreate(map, stop);
  if (!layer_prop || !id) return;
  if (Scene* s = host.gdScnMgr().getScene(*id)) s->setProps(*layer_prop, n);
}

void close_map(ServerLayer& layer, MapId map) {
  if (Scene* s = layer.server().gdScnMgr().getSceneBySid(map)) s->close();
}

// The roaming boss and the cells it appears on.
constexpr int32_t kRoamingBoss = 5315;
constexpr std::array<std::array<int32_t, 2>, 17> kRoaming = {{{110, 112},
                                                              {205, 205},
                                                              {221, 151},
                                                              {259, 107},
                                                              {378, 128},
                                                              {350, 190},
                                                              {168, 294},
                                                              {102, 288},
                                                              {62, 232},
                                                              {58, 180},
                                                              {24, 146},
                                                              {12, 114},
                                                              {10, 58},
                                                              {50, 20},
                                                              {98, 7},
                                                              {132, 10},
                                                              {150, 42}}};

using Start = std::function<bool(EventId, const Table&)>;
using Stop = std::function<HookResult(EventId, const Table*)>;

}  // namespace

void step_event_extension_data(ServerLayer& layer) {
  auto& events = layer.hooks().gdEventExtension;
  auto put = [&](std::string_view name, Start start, Stop stop) {
    EventHooks& e = events.add(eid(layer, name));
    e.onStart = std::move(start);
    e.onStop = std::move(stop);
  };
  ServerLayer* l = &layer;

  // Demon defence: three generators in the main city; one that fails is reported and stored as 0.
  put(
      "tckm",
      [l](EventId id, const Table&) {
        Scene* city = main_city(*l);
        for (int i = 0; i < 3; ++i) {
          const EntityId g = city ? place_generator(*city, kDemons[i]) : 0;
          if (g == 0) failed_generator(*l, "tckm", kDemons[i]);
          set_slot(l->server().Event(), id, i, static_cast<double>(g));
        }
        return true;
      },
      [l](EventId id, const Table*) -> HookResult {
        if (Scene* city = l->server().gdScnMgr().getSceneBySid(map_named(*l, "tc")))
          remove_slots(*city, l->server().Event(), id);
        return {};
      });

  // Bonfire: eight exp points around the fire, each on a one-player cell.
  put(
      "gh",
      [l](EventId id, const Table& run) {
        Scene* city = main_city(*l);
        if (!city) return true;
        double m = 1;
        const Value other = run.raw_get("otherdata");
        if (other.is_table() && other.as_table().raw_get(Value(1)).is_number()) m = other.as_table().raw_get(Value(1)).as_number();
        const double start = run.raw_get("starttime").is_number() ? run.raw_get("starttime").as_number() : 0;
        const double ttl = static_cast<double>(stop_of(*l, id).value_or(0)) - start;
        TableRef pos = fire_pos(*l);
        const Table& center = pos->raw_get("center").as_table();
        const int32_t cx = num(center, "x"), cy = num(center, "y");
        pos->raw_get("exppos").as_table().for_each([&](const Value&, const Value& v) {
          Table& e = v.as_table();
          const int32_t x = cx + num(e, "x"), y = cy + num(e, "y");
          Entity* o = city->addS(kExpPoint, x, y);
          e.set("id", Value(o ? static_cast<double>(o->getID()) : 0.0));
          city->addBlock(x, y, kOnePlayerCell);
          if (!o) return;
          o->setProps(value_of(EntityProp::attr_time_to_live), ttl);
          o->setProps(value_of(EntityProp::attr_s_script_duration), 7);
          o->setProps(value_of(EntityProp::attr_s_skill_ex_data), m);
        });
        Entity* fire = city->addS(kBonfire, cx, cy);
        pos->raw_get("center").as_table().set("id", Value(fire ? static_cast<double>(fire->getID()) : 0.0));
        return true;
      },
      [l](EventId, const Table*) -> HookResult {
        Scene* city = l->server().gdScnMgr().getSceneBySid(map_named(*l, "tc"));
        if (!city) return {};
        TableRef pos = fire_pos(*l);
        Table& center = pos->raw_get("center").as_table();
        const int32_t cx = num(center, "x"), cy = num(center, "y");
        pos->raw_get("exppos").as_table().for_each([&](const Value&, const Value& v) {
          Table& e = v.as_table();
          city->rmvEntity(to_whole<EntityId>(e.raw_get("id")).value_or(0));
          e.set("id", Value(0));
          city->rmvBlock(cx + num(e, "x"), cy + num(e, "y"), kOnePlayerCell);
        });
        city->rmvEntity(to_whole<EntityId>(center.raw_get("id")).value_or(0));
        return {};
      });

  // Flower thief: clears what an earlier run left, then three generators in `wc`.
  put(
      "chdd",
      [l](EventId id, const Table&) {
        Scene* wc = l->server().gdScnMgr().getSceneBySid(map_named(*l, "wc"));
        if (!wc) return true;
        EventTable& ev = l->server().Event();
        remove_slots(*wc, ev, id);
        for (int i = 0; i < 3; ++i) {
          const EntityId g = place_generator(*wc, kThieves[i]);
          if (g == 0) {
            failed_generator(*l, "chdd", kThieves[i]);
            return false;
          }
          set_slot(ev, id, i, static_cast<double>(g));
        }
        return true;
      },
      [l](EventId id, const Table*) -> HookResult {
        if (Scene* wc = l->server().gdScnMgr().getSceneBySid(map_named(*l, "wc")))
          remove_slots(*wc, l->server().Event(), id);
        return {};
      });

  // Layered event maps: the star palace (12 layers, no stop time, the run not counted as running)
  // and the hunt layers (4, bound to the run, the start time in X).
  struct Layered {
    std::string_view event, first_map;
    int32_t count;
    SceneProp layer_prop;
    bool bound;
  };
  static constexpr Layered kLayered[] = {{"mhxg", "mhxg", 12, SceneProp::mhxg_layer, false},
                                         {"slhd", "slc", 4, SceneProp::slhd_layer, true}};
  for (const Layered& row : kLayered) {
    const Layered* r = &row;
    put(
        row.event,
        [l, r](EventId id, const Table&) {
          if (r->bound) l->server().Event().setEventDataX(id, static_cast<double>(l->server().unix_time()));
          const MapId first = map_named(*l, r->first_map);
          const auto stop = r->bound ? stop_of(*l, id) : std::nullopt;
          for (int32_t n = 1; n <= r->count; ++n) create_bound(*l, first + n - 1, stop, value_of(r->layer_prop), n);
          return r->bound;
        },
        [l, r](EventId, const Table*) -> HookResult {
          const MapId first = map_named(*l, r->first_map);
          for (int32_t n = 1; n <= r->count; ++n) close_map(*l, first + n - 1);
          return {};
        });
  }

  // Switches for readers elsewhere: 1 while the run lasts.
  struct Switch {
    std::string_view event;
    int slot;
  };
  static constexpr Switch kSwitches[] = {{"czmb", 0}, {"qfs", 2}, {"mnhs", 0}};
  for (const Switch& row : kSwitches) {
    const int slot = row.slot;
    put(
        row.event,
        [l, slot](EventId id, const Table&) {
          set_slot(l->server().Event(), id, slot, 1);
          return true;
        },
        [l, slot](EventId id, const Table*) -> HookResult {
          set_slot(l->server().Event(), id, slot, 0);
          return {};
        });
  }

  // Single event maps bound to the run, created without looking for an existing scene.
  struct Single {
    std::string_view event;
    std::initializer_list<std::string_view> maps;
  };
  static const Single kSingles[] = {{"hhzdz", {"hhzdz"}}, {"tnzc", {"tnzc"}}, {"zszb", {"zszb"}},
                                    {"ysjdc", {"ysjdc"}}, {"mls", {"qssmc", "zdsmc"}}};
  for (const Single& row : kSingles) {
    const Single* r = &row;
    put(
        row.event,
        [l, r](EventId id, const Table&) {
          ServerHost& host = l->server();
          const auto stop = stop_of(*l, id);
          for (std::string_view m : r->maps) create_bound(*l, map_named(*l, m), stop);
          if (r->event == "zszb") {
            // A new champion is found each run (not saved).
            host.setWorldDataX(value_of(WorldProp::zszb), 0);
            host.setWorldDataY(value_of(WorldProp::zszb), 0);
            host.Event().setEventDataX(id, static_cast<double>(host.unix_time()));
          } else if (r->event == "mls") {
            host.Event().setEventDataX(id, 0);
          }
          return true;
        },
        [l, r](EventId, const Table*) -> HookResult {
          for (std::string_view m : r->maps) close_map(*l, map_named(*l, m));
          return {};
        });
  }

  // The siege's three events live in their own file.
  register_siege_events(layer);

  // Roaming boss: at the stop, the main city is topped up to 11 bosses when fewer than 10 live.
  put(
      "xrboss", [](EventId, const Table&) { return false; },
      [l](EventId, const Table*) -> HookResult {
        ServerHost& host = l->server();
        Scene* city = host.gdScnMgr().getSceneBySid(map_named(*l, "tc"));
        if (!city) return {};
        int64_t alive = 0;
        city->forEachEntityM([&](Entity& m) {
          if (m.isAlive() && m.getStaticID() == kRoamingBoss) ++alive;
        });
        if (alive >= 10) {
          host.syncFloatMessage("还有" + std::to_string(alive) + "只亢金龙残影藏在曼戈城野外， 大家快去寻找！");
          return {};
        }
        host.syncFloatMessage("亢金龙残影已在曼戈城多出刷新,各位勇士速速前往消灭");
        for (int64_t i = 0; i < 11 - alive; ++i) {
          const auto& cell = kRoaming[static_cast<size_t>(host.random_int(static_cast<int64_t>(kRoaming.size())) - 1)];
          city->addM(kRoamingBoss, cell[0], cell[1]);
        }
        return {};
      });
}

}  // namespace rpg::server
