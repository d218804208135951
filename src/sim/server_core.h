// The stand-in server's core, for its own object files (entities, scenes, guilds, service
// tables, client entries): the live objects and ids, the wake-up queue of the virtual clock, and
// the mechanics they share (placing and removing entities, creating and closing scenes,
// conveying, deaths, timers, generators, reports). `Server` holds one (`Server::core()`); this
// header is not part of the public one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/server.h"

namespace rpg::sim {

class SimCore {
 public:
  explicit SimCore(Server& host) : host_(host) {}
  SimCore(const SimCore&) = delete;
  SimCore& operator=(const SimCore&) = delete;

  // Lookups (Server gives the same ones).
  SimEntity* entity(server::EntityId id) const {
    if (id < 1 || id >= static_cast<server::EntityId>(by_id_.size())) return nullptr;
    SimEntity* e = by_id_[static_cast<size_t>(id)];
    if (!e || (e->isP() && !e->online())) return nullptr;
    return e;
  }
  SimEntity* player(server::GlobalId id) const;
  SimScene* scene(server::InstanceId id) const;
  SimEntity* entity_or_removed(server::EntityId id) const;
  SimScene* scene_or_closed(server::InstanceId id) const;
  SimGuild* guild(server::GuildId id) const;
  std::vector<SimScene*> running_scenes() const;

  const Env* layer_env() const { return env_; }
  void set_layer_env(const Env* env) { env_ = env; }
  // The layer's design table of that name, or null.
  const Table* design_table(std::string_view name) const;
  // The design record `table[key]`, or null.
  const Table* record(std::string_view table, int64_t key) const;
  // A code a hook or service answered for a player: non-Success is reported to his client.
  Error report(const SimEntity* player, std::string_view op, Error code);

  server::EntityId next_entity_id() { return next_entity_++; }
  // The id the next entity will get (entities made from now on have this id or above).
  server::EntityId peek_entity_id() const { return next_entity_; }
  server::ItemIid next_item_iid() { return next_iid_++; }
  uint64_t next_arming() { return ++armings_; }
  // Creates an entity of that kind (not yet in a scene).
  SimEntity& make_entity(EntityKind kind, int32_t static_id);
  // Puts an entity into a scene at a cell; enter hooks (players and monsters) run.
  void enter(SimEntity& e, SimScene& scene, server::Cell cell);
  // Takes an entity out of its scene; the leave hooks run while it is still counted.
  void leave(SimEntity& e, bool run_hooks = true);
  // Removes an entity from the server (leaving its scene first): lookups give nothing from now.
  void remove(SimEntity& e, bool run_hooks = true);
  // A monster made from its `gdMonsters` record (nothing when the record is missing).
  SimEntity* make_monster(int32_t monster);
  // Creates an instance of a map (its `onLoad` runs inside); nothing for an unknown map.
  SimScene* create_scene(server::MapId map, std::optional<server::InstanceId> id, std::optional<int64_t> stop,
                         bool force = false);
  int64_t create_team(SimEntity& leader);
  void close_scene(SimScene& scene);
  // Moves a player into a scene at a cell, recording where he came from.
  Error convey(SimEntity& e, SimScene& target, server::Cell cell, std::string_view op);
  // The map's default cell (`defaultx`, `defaulty`), (0, 0) without a record.
  server::Cell default_cell(server::MapId map) const;
  bool map_known(server::MapId map) const;
  SimScene* running_scene_of(server::MapId map) const;
  // Team conveyance: the instance created for (team, map) during the current outermost scope.
  std::map<std::pair<int64_t, server::MapId>, server::InstanceId>& team_instances() { return team_instances_; }
  std::vector<SimEntity*> team_members(int64_t team) const;

  // HP driven to 0: the entity is dead now; its death is settled when the outermost scope ends.
  void kill(SimEntity& victim, server::EntityId source);
  // Armed timers of a scene (owner_scene != 0) or monster.
  void arm_timer(TimerSet& timers, int32_t timer, int64_t ms, int32_t count, server::InstanceId owner_scene,
                 server::EntityId owner_entity);
  // A generator's settings changed: re-arm its refresh.
  void configure_generator(SimEntity& generator);
  // An entity came onto a cell: scene objects there meet it.
  void meet_objects(SimEntity& e);
  // A player came onto a cell: the server's own area flags follow him, as the game server keeps
  // them on every arrival and move: `attr_is_safe` inside a safe area (type 0) of his map,
  // `attr_is_insand` inside the main city's castle region (area 5 of map 3).
  void mark_areas(SimEntity& e);

  // The internal wake-up queue of the virtual clock.
  void schedule(int64_t due_ms, uint64_t order, std::function<void()> fn);

 private:
  friend class Server;
  void settle_death(server::EntityId victim);
  void pay_kill(SimEntity& monster);
  void spawn_map_groups(SimScene& scene);
  void world_tick();
  void refresh_generator(server::EntityId generator, uint64_t arming);
  void fire_timer(server::InstanceId owner_scene, server::EntityId owner_entity, int32_t timer, uint64_t arming,
                  uint64_t order);

  Server& host_;
  const Env* env_ = nullptr;

  std::map<server::EntityId, std::unique_ptr<SimEntity>> entities_;
  // The live entities by id (ids are handed out in order and never reused), for lookups.
  std::vector<SimEntity*> by_id_;
  std::map<server::InstanceId, std::unique_ptr<SimScene>> scenes_;
  std::map<server::GuildId, std::unique_ptr<SimGuild>> guilds_;
  std::map<int64_t, std::vector<server::EntityId>> teams_;
  std::map<std::pair<int64_t, server::MapId>, server::InstanceId> team_instances_;

  server::EntityId next_entity_ = 1;
  server::ItemIid next_iid_ = 1;
  server::GlobalId next_global_ = 10001;
  server::InstanceId next_instance_ = Server::kFirstCreatedInstance;
  uint64_t next_scene_seq_ = 0;
  uint64_t armings_ = 0;
  int64_t next_team_ = 1;

  struct Wake {
    int64_t due;
    uint64_t order;
    friend bool operator<(const Wake& a, const Wake& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    }
  };
  std::multimap<Wake, std::function<void()>> queue_;
};

}  // namespace rpg::sim
