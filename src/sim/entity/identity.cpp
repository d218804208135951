// Stand-in entities: identity and state.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

const char* kind_name(EntityKind k) noexcept {
  switch (k) {
    case EntityKind::Player: return "player";
    case EntityKind::Monster: return "monster";
    case EntityKind::Pet: return "pet";
    case EntityKind::Dog: return "dog";
    case EntityKind::Generator: return "generator";
    case EntityKind::Object: return "object";
    case EntityKind::GroundItem: return "ground item";
  }
  // Reached only by a value outside the kinds listed above.
  return "entity";
}

namespace {

// Entities of the other kinds keep combat_ null, so code that serves every kind tests it first, as
// syncEntityMaxHpChange does.
bool has_combat(EntityKind k) {
  return k == EntityKind::Player || k == EntityKind::Monster || k == EntityKind::Pet || k == EntityKind::Dog;
}

}  // namespace

// The name starts as the text for the kind. SimCombat keeps a reference back to this entity and
// reads the server's constants through it.
SimEntity::SimEntity(Server& server, EntityKind kind, server::EntityId id, int32_t static_id)
    : server_(server), kind_(kind), id_(id), static_id_(static_id), name_(kind_name(kind)) {
  if (has_combat(kind)) combat_ = std::make_unique<SimCombat>(*this);
}

SimEntity::~SimEntity() = default;

int32_t SimEntity::getType() const {
  switch (kind_) {
    case EntityKind::Player: return value_of(EntityProp::ett_Player);
    case EntityKind::Pet: return value_of(EntityProp::ett_Pet);
    case EntityKind::Monster: return 3;
    case EntityKind::Dog: return 4;
    case EntityKind::Generator: return 5;
    case EntityKind::Object: return 6;
    case EntityKind::GroundItem: return 7;
  }
  return 0;
}

// The owner is held as an id and looked up on each call, so the result may turn null between calls
// and should not be kept.
server::Entity* SimEntity::getOwner() const { return owner_ ? server_.entity(owner_) : nullptr; }

void SimEntity::setState(int32_t state) { state_ = state; }

}  // namespace rpg::sim
