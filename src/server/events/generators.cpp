/*
 * Adds a monster generator to a scene and writes its settings onto the new entity one property at
 * a time; a refused add returns 0 before anything is written.
 */
#include "server/events/generators.h"

#include "defs/ids.h"
#include "server/api/entity.h"
#include "server/api/scene.h"

namespace rpg::server {

EntityId place_generator(Scene& scene, const Generator& g) {
  Entity* e = scene.addMG(g.kind, g.x, g.y);
  if (!e) return 0;
  auto set = [e](EntityProp p, double v) { e->setProps(value_of(p), v); };
  set(EntityProp::attr_mg_refresh_interval, g.interval);
  set(EntityProp::attr_mg_refresh_range, g.range);
  // Skipped at 0 so that the entity keeps its own value instead of an explicit 0.
  if (g.waves != 0) set(EntityProp::attr_mg_refresh_wave, g.waves);
  set(EntityProp::attr_mg_refresh_type, g.refresh_type);
  set(EntityProp::attr_mg_monster_type_cnt, 1);
  set(EntityProp::attr_mg_refresh_sid_begin, g.monster);
  if (g.count != 0) set(EntityProp::attr_mg_refresh_count_begin, g.count);
  set(EntityProp::attr_mg_refresh_limit_begin, g.limit);
  return e->getID();
}

}  // namespace rpg::server
