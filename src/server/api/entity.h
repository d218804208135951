// The game server's entity as the rules see it: players, monsters, pets, summoned beasts,
// monster generators and scene objects, with their bag items, combat stats and quests.
//
// Lifetime: a pointer or reference handed to a hook stays readable until the outermost hook
// returns, even when the entity is removed meanwhile; rules keep ids (`getID`), never pointers,
// across calls, and look entities up again. Every "or nothing" result is a null pointer or an
// empty optional.
//
// `Entity` is composed of one facet per concern (server/api/entity/*.h), each implemented by a
// host in its own file. The properties facet comes first: its calls are the hottest and, as the
// primary base, need no adjustment of the object pointer.
#pragma once

#include "server/api/entity/bag.h"
#include "server/api/entity/combat.h"
#include "server/api/entity/currency.h"
#include "server/api/entity/event_data.h"
#include "server/api/entity/genes.h"
#include "server/api/entity/identity.h"
#include "server/api/entity/messages.h"
#include "server/api/entity/misc.h"
#include "server/api/entity/pets.h"
#include "server/api/entity/props.h"
#include "server/api/entity/quests.h"
#include "server/api/entity/team.h"
#include "server/api/entity/timers.h"
#include "server/api/entity/travel.h"

namespace rpg::server {

class Entity : public EntityProps,
               public EntityIdentity,
               public EntityBag,
               public EntityCurrency,
               public EntityGenes,
               public EntityCombat,
               public EntityTravel,
               public EntityTeam,
               public EntityEventData,
               public EntityTimers,
               public EntityMessages,
               public EntityPets,
               public EntityQuests,
               public EntityMisc {
 public:
  ~Entity() override = default;
};

}  // namespace rpg::server
