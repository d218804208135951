// Stand-in entities: properties, with memory, synced and saved values apart.
#include <string>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {

// Properties the server maintains itself and persists whenever they change, so that a restart
// cannot bring back an old value (a claimed offline time, a level change, a PK value cleared for
// a price).
bool host_persisted(server::PropId id) {
  return id == value_of(EntityProp::attr_ex_exp_time) || id == value_of(EntityProp::attr_level_change_time) ||
         id == value_of(EntityProp::attr_pkvalue);
}

bool is_generator_setting(server::PropId id) {
  return id == value_of(EntityProp::attr_mg_refresh_interval) || id == value_of(EntityProp::attr_mg_refresh_range) ||
         id == value_of(EntityProp::attr_mg_refresh_sid_begin) ||
         id == value_of(EntityProp::attr_mg_refresh_count_begin) ||
         id == value_of(EntityProp::attr_mg_refresh_limit_begin);
}

}  // namespace

void SimEntity::setProps(server::PropId id, double value) {
  props_.set(id, value);
  if (host_persisted(id)) props_.save(id);
  if (kind_ == EntityKind::Generator && is_generator_setting(id)) server_.core().configure_generator(*this);
}

double SimEntity::addProps(server::PropId id, double delta) {
  const double v = props_.add(id, delta);
  if (host_persisted(id)) props_.save(id);
  if (kind_ == EntityKind::Generator && is_generator_setting(id)) server_.core().configure_generator(*this);
  return v;
}

void SimEntity::saveProps(server::PropId id) { props_.save(id); }

void SimEntity::syncProps(server::PropId id) {
  const double v = props_.sync(id);
  std::vector<Value> data{Value(id), Value(v)};
  if (!isP()) {
    // A monster's value reaches the players of its scene.
    if (SimScene* s = server_.scene(scene_))
      for (SimEntity* p : s->live_members())
        if (p->isP()) data.emplace_back(p->getID());
  }
  server_.journal().add(JournalEntry::Kind::Sync, "syncProps", id_, {}, std::move(data));
}

void SimEntity::syncSceneProps(server::PropId scene_prop) {
  SimScene* s = server_.scene(scene_);
  const double v = s ? s->getProps(scene_prop) : 0;
  server_.journal().add(JournalEntry::Kind::Sync, "syncSceneProps", id_, {}, {Value(scene_prop), Value(v)});
}

void SimEntity::syncSceneString(server::PropId scene_prop) {
  SimScene* s = server_.scene(scene_);
  const std::string v = s ? s->getString(scene_prop) : std::string();
  server_.journal().add(JournalEntry::Kind::Sync, "syncSceneString", id_, v, {Value(scene_prop)});
}

}  // namespace rpg::sim
