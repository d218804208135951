// Stand-in entities: position and travel.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::jumpToCrossServer() { server_.journal().add(JournalEntry::Kind::Convey, "jumpToCrossServer", id_); }

server::Scene* SimEntity::getScene() const { return server_.scene(scene_); }

}  // namespace rpg::sim
