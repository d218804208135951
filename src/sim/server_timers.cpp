// The stand-in server's virtual clock: the wake-up queue, scene and monster timers, the world
// tick (genes, monster updates, time to live, scene object repeats) and monster generator
// refreshes.
//
// Timers: count 1 runs once after the interval; N runs N times one interval apart; -1 runs
// every interval until removed or the owner ends. A count of 0 disarms. An interval below 1 ms
// counts as 1 ms. Arming an armed id (and `resetTimerEvent`) starts a new arming with the new
// values; runs queued for the old arming are dropped, so removal and reset work from inside
// the timer's own handler. Timers due at the same moment run in arming order.
#include <cmath>

#include "core/whole.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimCore::schedule(int64_t due_ms, uint64_t order, std::function<void()> fn) {
  queue_.emplace(Wake{due_ms, order}, std::move(fn));
}

void Server::advance(int64_t ms) {
  if (ms < 0) {
    log_error("advance: refused a negative time step " + std::to_string(ms));
    return;
  }
  const int64_t target = now_ms() + ms;
  while (!core_->queue_.empty() && core_->queue_.begin()->first.due <= target) {
    auto it = core_->queue_.begin();
    const int64_t due = it->first.due;
    std::function<void()> fn = std::move(it->second);
    core_->queue_.erase(it);
    if (due > now_ms()) set_now_ms(due);
    fn();
  }
  set_now_ms(target);
}

void SimCore::arm_timer(TimerSet& timers, int32_t timer, int64_t ms, int32_t count, server::InstanceId owner_scene,
                       server::EntityId owner_entity) {
  if (count == 0) {
    timers.erase(timer);
    return;
  }
  // The run queued for the arming this one replaces would find it gone and do nothing: it leaves
  // the queue now, so re-arming a timer again and again does not grow it.
  if (auto old = timers.find(timer); old != timers.end()) {
    auto queued = queue_.find(Wake{old->second.due_ms, old->second.arming});
    if (queued != queue_.end()) queue_.erase(queued);
  }
  TimerState t;
  t.interval_ms = ms < 1 ? 1 : ms;
  t.remaining = count < 0 ? -1 : count;
  t.arming = next_arming();
  t.due_ms = host_.now_ms() + t.interval_ms;
  timers[timer] = t;
  const uint64_t arming = t.arming;
  schedule(t.due_ms, arming, [this, owner_scene, owner_entity, timer, arming] {
    fire_timer(owner_scene, owner_entity, timer, arming, arming);
  });
}

void SimCore::fire_timer(server::InstanceId owner_scene, server::EntityId owner_entity, int32_t timer, uint64_t arming,
                        uint64_t order) {
  // The owner holds the timers; each lookup also keeps the owner found.
  SimScene* s = nullptr;
  SimEntity* e = nullptr;
  auto timers_of = [&]() -> TimerSet* {
    if (owner_scene != 0) {
      s = scene(owner_scene);
      return s ? &s->timers() : nullptr;
    }
    e = entity(owner_entity);
    return e ? &e->timers() : nullptr;
  };
  TimerSet* set = timers_of();
  if (!set) return;
  auto it = set->find(timer);
  if (it == set->end() || it->second.arming != arming) return;
  TimerState& t = it->second;
  if (t.remaining > 0) --t.remaining;
  const bool last = t.remaining == 0;
  if (!last) {
    t.due_ms = host_.now_ms() + t.interval_ms;
    schedule(t.due_ms, order, [this, owner_scene, owner_entity, timer, arming, order] {
      fire_timer(owner_scene, owner_entity, timer, arming, order);
    });
  }
  if (s)
    host_.runner().run_hook(&server::HookTables::gdMapExtension, s->getStaticID(), &server::MapHooks::onTimerEvent, timer, *s);
  else
    host_.runner().run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onTimerEvent, timer, *e);
  // The last run ends the timer unless its handler armed it again; the handler may have removed
  // the owner, so it is looked up anew.
  if (!last) return;
  set = timers_of();
  if (!set) return;
  it = set->find(timer);
  if (it != set->end() && it->second.arming == arming) set->erase(it);
}

void SimCore::world_tick() {
  schedule(host_.now_ms() + 1000, next_arming(), [this] { world_tick(); });
  SimHookRunner::Scope scope(host_.runner());
  std::vector<server::EntityId> ids;
  ids.reserve(entities_.size());
  for (const auto& [id, e] : entities_) ids.push_back(id);
  const int32_t ttl = value_of(EntityProp::attr_time_to_live);
  const int32_t duration = value_of(EntityProp::attr_s_script_duration);
  for (server::EntityId id : ids) {
    SimEntity* e = entity(id);
    if (!e) continue;
    if (!e->genes().empty()) e->tick_genes();
    if (e->removed()) continue;
    // A living monster in a scene is updated once a second.
    if (e->isM() && e->isAlive() && e->scene_id() != 0) {
      host_.runner().run_hook(&server::HookTables::gdMonsterExtension, e->getStaticID(), &server::MonsterHooks::onUpdate, *e);
      if (e->removed()) continue;
    }
    // Objects and monsters with a time to live count it down and go at 0.
    if ((e->kind() == EntityKind::Object || e->isM()) && e->props().has(ttl) && e->getProps(ttl) > 0) {
      if (e->props().add(ttl, -1) <= 0) {
        remove(*e);
        continue;
      }
    }
    // A scene object meets the entities that stay on it again every `attr_s_script_duration` s.
    if (e->kind() == EntityKind::Object && !e->visitors().empty()) {
      const double every = e->getProps(duration);
      std::vector<server::EntityId> gone;
      for (auto& [vid, seconds] : e->visitors_mut()) {
        SimEntity* v = entity(vid);
        if (!v || v->scene_id() != e->scene_id() || std::floor(v->getPositionX()) != std::floor(e->getPositionX()) ||
            std::floor(v->getPositionY()) != std::floor(e->getPositionY())) {
          gone.push_back(vid);
          continue;
        }
        if (every <= 0) continue;
        seconds += 1;
        if (seconds >= every) {
          seconds = 0;
          host_.runner().run_hook(&server::HookTables::gdEntitySEx, e->getStaticID(), &server::EntitySHooks::onUpdate, *e, *v);
          if (e->removed()) break;
        }
      }
      for (server::EntityId vid : gone) e->visitors_mut().erase(vid);
    }
  }
}

void SimCore::meet_objects(SimEntity& e) {
  if (!(e.isP() || e.isDog()) || e.removed()) return;
  SimScene* s = scene(e.scene_id());
  if (!s) return;
  SimHookRunner::Scope scope(host_.runner());
  for (SimEntity* o : s->live_members()) {
    if (o->kind() != EntityKind::Object || o->removed()) continue;
    if (std::floor(o->getPositionX()) != std::floor(e.getPositionX()) ||
        std::floor(o->getPositionY()) != std::floor(e.getPositionY()))
      continue;
    if (o->visitors().count(e.getID())) continue;
    o->visitors_mut()[e.getID()] = 0;
    host_.runner().run_hook(&server::HookTables::gdEntitySEx, o->getStaticID(), &server::EntitySHooks::onUpdate, *o, e);
    if (e.removed() || e.scene_id() != s->getID()) return;
  }
}

// --- generators: every `attr_mg_refresh_interval` ms, `attr_mg_refresh_count_begin` (1 when
// unset) monsters of `attr_mg_refresh_sid_begin` within `attr_mg_refresh_range` cells, up to
// `attr_mg_refresh_limit_begin` alive (the count when unset). The kind given to `addMG` is ignored.

namespace {

// A generator setting read as a whole count, its fraction dropped; 0 (unset) for a value no
// count holds.
int64_t prop_count(const SimEntity& g, EntityProp prop) {
  return to_whole<int64_t>(std::trunc(g.getProps(value_of(prop)))).value_or(0);
}

}  // namespace

void SimCore::configure_generator(SimEntity& g) {
  const int64_t interval = prop_count(g, EntityProp::attr_mg_refresh_interval);
  if (interval <= 0) {
    g.refresh_interval_armed_mut() = 0;
    g.refresh_arming_mut() = 0;
    return;
  }
  if (interval == g.refresh_interval_armed()) return;
  g.refresh_interval_armed_mut() = interval;
  const uint64_t arming = next_arming();
  g.refresh_arming_mut() = arming;
  const server::EntityId id = g.getID();
  schedule(host_.now_ms() + interval, arming, [this, id, arming] { refresh_generator(id, arming); });
}

void SimCore::refresh_generator(server::EntityId id, uint64_t arming) {
  SimEntity* g = entity(id);
  if (!g || g->refresh_arming() != arming) return;
  const int64_t interval = g->refresh_interval_armed();
  schedule(host_.now_ms() + interval, arming, [this, id, arming] { refresh_generator(id, arming); });
  SimScene* s = scene(g->scene_id());
  if (!s) return;
  SimHookRunner::Scope scope(host_.runner());
  const auto sid = to_whole<int32_t>(g->getProps(value_of(EntityProp::attr_mg_refresh_sid_begin))).value_or(0);
  if (sid == 0) return;
  int64_t count = prop_count(*g, EntityProp::attr_mg_refresh_count_begin);
  if (count <= 0) count = 1;
  int64_t limit = prop_count(*g, EntityProp::attr_mg_refresh_limit_begin);
  if (limit <= 0) limit = count;
  const int64_t range = prop_count(*g, EntityProp::attr_mg_refresh_range);
  auto& spawned = g->spawned_mut();
  std::erase_if(spawned, [&](server::EntityId m) {
    SimEntity* e = entity(m);
    return !e || !e->isAlive();
  });
  for (int64_t n = 0; n < count && static_cast<int64_t>(spawned.size()) < limit; ++n) {
    double x = g->getPositionX(), y = g->getPositionY();
    if (range > 0) {
      x += static_cast<double>(host_.random_int(2 * range + 1) - range - 1);
      y += static_cast<double>(host_.random_int(2 * range + 1) - range - 1);
    }
    server::Entity* m = s->addM(sid, x, y);
    if (!m) break;
    g = entity(id);
    if (!g) return;
    g->spawned_mut().push_back(m->getID());
  }
}

}  // namespace rpg::sim
