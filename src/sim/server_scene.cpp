// Stand-in scene instances: spawns, generators, scene objects, ground items, counts and
// visits over snapshots, cell blocks, properties and strings, timers, announcements, closing.
#include <algorithm>
#include <cmath>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
// These tests are passed as plain function pointers to `snapshot`, `count` and `visit`, so they
// must stay free of captured state.
bool any_kind(const SimEntity&) { return true; }
// What `getEntityCount` counts: players, monsters, generators, scene objects and ground items;
// a player's summoned beast or pet is not an entity of the instance of its own.
bool counted_kind(const SimEntity& e) { return !e.isDog() && !e.isPet(); }
bool player_kind(const SimEntity& e) { return e.isP(); }
bool monster_kind(const SimEntity& e) { return e.isM(); }
}  // namespace

SimScene::SimScene(Server& server, server::InstanceId id, server::MapId map, uint64_t created)
    : server_(server), id_(id), map_(map), created_(created) {}

// Returns null if the instance is closed, the controls refuse the spawn, the record is missing, or
// a hook removed the monster. On a closed instance the controls are not asked at all.
server::Entity* SimScene::addM(int32_t monster, double x, double y) {
  if (closed_ || !server_.controls().take_addM()) return nullptr;
  SimHookRunner::Scope scope(server_.runner());
  SimEntity* m = server_.core().make_monster(monster);
  if (!m) {
    server_.log_error("addM: no monster record " + std::to_string(monster));
    return nullptr;
  }
  // `onLoad` runs before the monster enters, so it has no place in this instance yet. The hook may
  // remove the monster or close the instance, which is why both are tested again before `enter`.
  server_.runner().run_hook(&server::HookTables::gdMonsterExtension, m->getStaticID(), &server::MonsterHooks::onLoad, *m);
  if (!m->removed() && !closed_) server_.core().enter(*m, *this, {x, y});
  // Removed by its own arrival hooks: nothing (the object goes when the scope ends).
  return m->removed() ? nullptr : m;
}

server::Entity* SimScene::addMG(int32_t kind, double x, double y) {
  if (closed_ || !server_.controls().take_addMG()) return nullptr;
  SimEntity& g = server_.core().make_entity(EntityKind::Generator, kind);
  server_.core().enter(g, *this, {x, y});
  return &g;
}

// Unlike `addM`, the object enters first and `onLoad` runs afterwards, so the hook finds it
// already placed. Null means the object was removed on the way.
server::Entity* SimScene::addS(int32_t object, double x, double y) {
  if (closed_) return nullptr;
  SimHookRunner::Scope scope(server_.runner());
  SimEntity& o = server_.core().make_entity(EntityKind::Object, object);
  server_.core().enter(o, *this, {x, y});
  server_.runner().run_hook(&server::HookTables::gdEntitySEx, o.getStaticID(), &server::EntitySHooks::onLoad, o);
  return o.removed() ? nullptr : &o;
}

void SimScene::addI(server::ItemSid item, int64_t count, double x, double y) {
  if (closed_ || count <= 0) return;
  SimEntity& i = server_.core().make_entity(EntityKind::GroundItem, item);
  // Set before `enter`, so anything that runs on arrival sees the real count.
  i.ground_count = count;
  server_.core().enter(i, *this, {x, y});
}

// Gives only entities of this instance: an id that exists elsewhere answers null, and so does
// every id once the instance is closed.
server::Entity* SimScene::getEntity(server::EntityId id) const {
  if (closed_) return nullptr;
  SimEntity* e = server_.entity(id);
  return e && e->scene_id() == id_ ? e : nullptr;
}

void SimScene::rmvEntity(server::EntityId id) {
  // The cast holds because `getEntity` returns nothing but `SimEntity` objects. Unknown ids, ids
  // from other instances and closed instances fall out here without a log line.
  SimEntity* e = static_cast<SimEntity*>(getEntity(id));
  if (!e) return;
  if (e->isP()) {
    server_.log_error("rmvEntity: " + std::to_string(id) + " is a player; players are conveyed, not removed");
    return;
  }
  server_.core().remove(*e);
}

// Drops only the id from the member list, keeping the order of the rest; the entity itself is
// untouched.
void SimScene::drop_member(server::EntityId id) {
  members_.erase(std::remove(members_.begin(), members_.end(), id), members_.end());
}

std::vector<SimEntity*> SimScene::live_members() const { return snapshot(&any_kind); }

// Same test as `getEntity` but without the closed check, so it still resolves members of a closed
// instance.
SimEntity* SimScene::live(server::EntityId id) const {
  SimEntity* e = server_.entity(id);
  return e && e->scene_id() == id_ ? e : nullptr;
}

// The result holds raw pointers, fit for loops that remove nothing. Where hooks or visitors may
// remove entities, `visit` keeps ids instead.
std::vector<SimEntity*> SimScene::snapshot(bool (*want)(const SimEntity&)) const {
  std::vector<SimEntity*> out;
  for_each_live([&](SimEntity& e) {
    if (want(e)) out.push_back(&e);
  });
  return out;
}

// Counts in place, without building the list `snapshot` would return.
size_t SimScene::count(bool (*want)(const SimEntity&)) const {
  size_t n = 0;
  for_each_live([&](SimEntity& e) { n += want(e) ? 1 : 0; });
  return n;
}

int64_t SimScene::getEntityCount() const { return static_cast<int64_t>(count(&counted_kind)); }
int64_t SimScene::getEntityPCount() const { return static_cast<int64_t>(count(&player_kind)); }
int64_t SimScene::getEntityMCount() const { return static_cast<int64_t>(count(&monster_kind)); }

// Calls `f` for the matching entities present when the visit begins; later arrivals are not
// visited. Visits may nest, so each depth has its own id list.
void SimScene::visit(bool (*want)(const SimEntity&), const server::EntityVisitor& f) {
  SimHookRunner::Scope scope(server_.runner());
  // The ids as the visit begins, in a list of this depth's kept from the visit before.
  if (visiting_ == visit_ids_.size()) visit_ids_.emplace_back();
  // Outermost, `visiting_` is 0 and list 0 is used; a visit started inside `f` finds `visiting_`
  // at 1 and takes list 1. Sharing one list would let the inner `clear` wipe the ids the outer
  // loop is walking.
  std::vector<server::EntityId>& ids = visit_ids_[visiting_];
  ids.clear();
  for_each_live([&](SimEntity& e) {
    if (want(e)) ids.push_back(e.getID());
  });
  // Raises the depth for the length of the loop and lowers it in the destructor, so the count is
  // right again even if `f` throws.
  struct Depth {
    size_t& n;
    explicit Depth(size_t& d) : n(++d) {}
    ~Depth() { --n; }
  } depth(visiting_);
  for (server::EntityId id : ids) {
    // Skip entities removed or moved out meanwhile.
    if (SimEntity* e = live(id)) f(*e);
  }
}

void SimScene::forEachEntity(const server::EntityVisitor& f) { visit(&any_kind, f); }
void SimScene::forEachEntityP(const server::EntityVisitor& f) { visit(&player_kind, f); }
void SimScene::forEachEntityM(const server::EntityVisitor& f) { visit(&monster_kind, f); }

void SimScene::flyEntity(server::Entity& entity, double x, double y) {
  SimEntity& e = sim_of(entity);
  // An entity can be moved only by the instance it is in; a wrong caller is logged and nothing
  // moves.
  if (e.scene_id() != id_ || e.removed()) {
    server_.log_error("flyEntity: entity " + std::to_string(e.getID()) + " is not in instance " + std::to_string(id_));
    return;
  }
  // The position is stored first, because the area marks and object meetings that follow are for
  // the new place.
  e.place(id_, {x, y});
  server_.core().mark_areas(e);
  server_.core().meet_objects(e);
}

// --- cell blocks

void SimScene::addBlock(int32_t x, int32_t y, int32_t flags) { blocks_[{x, y}] |= flags; }

// Clears only the given bits. A cell with flags 3 keeps 2 after removing 1, and its entry is
// erased once 2 is removed as well. A cell without an entry is left alone.
void SimScene::rmvBlock(int32_t x, int32_t y, int32_t flags) {
  auto it = blocks_.find({x, y});
  if (it == blocks_.end()) return;
  it->second &= ~flags;
  if (it->second == 0) blocks_.erase(it);
}

bool SimScene::hasBlock(int32_t x, int32_t y) const { return block_flags(x, y) != 0; }

// A cell without an entry reads as 0, so `hasBlock` is false for it just as for an entry whose
// flags are 0.
int32_t SimScene::block_flags(int32_t x, int32_t y) const {
  auto it = blocks_.find({x, y});
  return it == blocks_.end() ? 0 : it->second;
}

// --- pushes

void SimScene::syncProps(server::PropId id) {
  // `sync` supplies the value that is pushed. The journal data is the id, that value, then the
  // entity id of each player in the instance.
  const double v = props_.sync(id);
  std::vector<Value> data{Value(id), Value(v)};
  for (SimEntity* p : snapshot(&player_kind)) data.emplace_back(p->getID());
  server_.journal().add(JournalEntry::Kind::Sync, "Scene.syncProps", id_, {}, std::move(data));
}

void SimScene::syncString(server::PropId id) {
  // The text travels in the entry's text field, so here the data holds only the property id and
  // the receivers.
  std::string v = strings_.sync(id);
  std::vector<Value> data{Value(id)};
  for (SimEntity* p : snapshot(&player_kind)) data.emplace_back(p->getID());
  server_.journal().add(JournalEntry::Kind::Sync, "Scene.syncString", id_, std::move(v), std::move(data));
}

void SimScene::syncFloatMessage(std::string_view text) {
  std::vector<Value> data;
  for (SimEntity* p : snapshot(&player_kind)) data.emplace_back(p->getID());
  server_.journal().add(JournalEntry::Kind::Float, "Scene.syncFloatMessage", id_, std::string(text), std::move(data));
}

// --- timers

void SimScene::addTimerEvent(int32_t timer, int64_t ms, int32_t count) {
  if (closed_) return;
  // Makes the same call as `resetTimerEvent`, so what happens to a timer id already in use is
  // decided in `arm_timer` for both.
  server_.core().arm_timer(timers_, timer, ms, count, id_, 0);
}

// Works on a closed instance too, and an id that is not armed is ignored.
void SimScene::rmvTimerEvent(int32_t timer) { timers_.erase(timer); }

void SimScene::resetTimerEvent(int32_t timer, int64_t ms, int32_t count) {
  if (closed_) return;
  server_.core().arm_timer(timers_, timer, ms, count, id_, 0);
}

void SimScene::close() { server_.core().close_scene(*this); }

}  // namespace rpg::sim
