// Plain types shared by the game server's script interface: ids and small result structs.
#pragma once

#include <cstdint>
#include <functional>

#include "defs/ids.h"
#include "server/api/fwd.h"

namespace rpg::server {

// Hooks and operations answer result codes of the `Error` enumeration (defs/ids.h; `Success` is
// success); nothing in the interface throws for a refusal.

// A reason code: the value of an `Opcode` member, passed with every change of currencies,
// experience and items. 0 when the caller gives none.
using ReasonCode = int32_t;

using EntityId = int64_t;    // runtime id of an entity (`getID`); never reused within a run
using GlobalId = int64_t;    // persistent player id (`getGlobalID`)
using InstanceId = int64_t;  // scene instance id (the scene's `getID`)
using GuildId = int64_t;
using ItemIid = int64_t;     // item instance id (`getIID`)
using MapId = int32_t;       // `MapID` value; the scene's `getStaticID`
using ItemSid = int32_t;     // `gdItems` key
using EventId = int32_t;     // `EID` member value
using PropId = int32_t;      // an EntityProp / SceneProp / GuildProp / ItemProp / WorldProp id

// A map cell. Cells are whole numbers on the map's axes; `addM` also accepts fractional ones.
struct Cell {
  double x = 0;
  double y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The three numbers of an event data record (player event data, global event data).
struct EventData {
  double x = 0;
  double y = 0;
  double z = 0;
  friend bool operator==(const EventData&, const EventData&) = default;
};

// `getGuildMasterGenderJob`: the guild master's gender (1 male, 2 female) and career (1 to 3).
struct GenderJob {
  int32_t gender = 0;
  int32_t job = 0;
  friend bool operator==(const GenderJob&, const GenderJob&) = default;
};

using EntityVisitor = std::function<void(Entity&)>;
using GuildVisitor = std::function<void(Guild&)>;

}  // namespace rpg::server
