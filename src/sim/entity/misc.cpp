// Stand-in entities: appearance settings and rebirth.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::WeaponFashionSettingChange(server::PropId hide_prop) {
  server_.journal().add(JournalEntry::Kind::Sync, "WeaponFashionSettingChange", id_, {},
                      {Value(hide_prop), Value(props_.get(hide_prop))});
}

// The stand-in's rebirth counts one more rebirth (`attr_reborn`, which the server keeps and
// persists itself) and pushes it; it sets no conditions of its own.
void SimEntity::reborn() {
  if (!isP()) return;
  const server::PropId id = value_of(EntityProp::attr_reborn);
  props_.add(id, 1);
  props_.save(id);
  syncProps(id);
  server_.journal().add(JournalEntry::Kind::Service, "reborn", id_, {}, {Value(props_.get(id))});
}

}  // namespace rpg::sim
