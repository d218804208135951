// A scene instance of the stand-in server: its entities in arrival order, properties and
// strings, cell blocks and timers.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "server/api/scene.h"
#include "sim/server_state.h"

namespace rpg::sim {

class Server;
class SimEntity;

class SimScene final : public server::Scene {
 public:
  SimScene(Server& server, server::InstanceId id, server::MapId map, uint64_t created);

  server::MapId getStaticID() const override { return map_; }
  server::InstanceId getID() const override { return id_; }

  server::Entity* addM(int32_t monster, double x, double y) override;
  server::Entity* addMG(int32_t kind, double x, double y) override;
  server::Entity* addS(int32_t object, double x, double y) override;
  void addI(server::ItemSid item, int64_t count, double x, double y) override;
  server::Entity* getEntity(server::EntityId id) const override;
  void rmvEntity(server::EntityId id) override;
  int64_t getEntityCount() const override;
  int64_t getEntityPCount() const override;
  int64_t getEntityMCount() const override;
  void forEachEntity(const server::EntityVisitor& f) override;
  void forEachEntityP(const server::EntityVisitor& f) override;
  void forEachEntityM(const server::EntityVisitor& f) override;
  void flyEntity(server::Entity& entity, double x, double y) override;

  void addBlock(int32_t x, int32_t y, int32_t flags) override;
  void rmvBlock(int32_t x, int32_t y, int32_t flags) override;
  bool hasBlock(int32_t x, int32_t y) const override;

  double getProps(server::PropId id) const override { return props_.get(id); }
  void setProps(server::PropId id, double value) override { props_.set(id, value); }
  double addProps(server::PropId id, double delta = 1) override { return props_.add(id, delta); }
  void syncProps(server::PropId id) override;
  void setString(server::PropId id, std::string_view text) override { strings_.set(id, std::string(text)); }
  std::string getString(server::PropId id) const override { return strings_.get(id); }
  void syncString(server::PropId id) override;

  void addTimerEvent(int32_t timer, int64_t ms, int32_t count = 1) override;
  void rmvTimerEvent(int32_t timer) override;
  void resetTimerEvent(int32_t timer, int64_t ms, int32_t count) override;

  void syncFloatMessage(std::string_view text) override;
  void close() override;

  // --- the stand-in's own view
  Server& server() const { return server_; }
  bool closed() const { return closed_; }
  void set_closed() { closed_ = true; }
  // `onSceneClose` is running: a further close does nothing.
  bool closing() const { return closing_; }
  void set_closing() { closing_ = true; }
  uint64_t created() const { return created_; }
  std::optional<int64_t>& stop_time() { return stop_time_; }
  PropStore& props() { return props_; }
  const PropStore& props() const { return props_; }
  StringStore& strings() { return strings_; }
  TimerSet& timers() { return timers_; }
  const TimerSet& timers() const { return timers_; }
  int32_t block_flags(int32_t x, int32_t y) const;
  // Entity ids in arrival order (every kind).
  const std::vector<server::EntityId>& members() const { return members_; }
  void add_member(server::EntityId id) { members_.push_back(id); }
  void drop_member(server::EntityId id);
  // Live members of this instance, in arrival order.
  std::vector<SimEntity*> live_members() const;
  // Visits the live members in place, without a copy: `f` must not add, remove or move
  // entities and runs no hook.
  template <class F>
  void for_each_live(F&& f) const {
    for (server::EntityId id : members_)
      if (SimEntity* e = live(id)) f(*e);
  }

 private:
  std::vector<SimEntity*> snapshot(bool (*want)(const SimEntity&)) const;
  void visit(bool (*want)(const SimEntity&), const server::EntityVisitor& f);
  // The member under id while it is in this instance, else null.
  SimEntity* live(server::EntityId id) const;
  size_t count(bool (*want)(const SimEntity&)) const;

  Server& server_;
  server::InstanceId id_;
  server::MapId map_;
  uint64_t created_;
  bool closed_ = false;
  bool closing_ = false;
  std::optional<int64_t> stop_time_;
  PropStore props_;
  StringStore strings_;
  TimerSet timers_;
  std::map<std::pair<int32_t, int32_t>, int32_t> blocks_;
  std::vector<server::EntityId> members_;
  // The id lists of visits, one per visit running (visits nest through the hooks they call),
  // kept for the next visit at that depth.
  std::deque<std::vector<server::EntityId>> visit_ids_;
  size_t visiting_ = 0;
};

}  // namespace rpg::sim
