// The gathering calls: a team leader calls his members, a guild member calls his guild; a
// member who accepts travels to the caller. Both share one cooldown in `attr_teamcall_cd`.
#include <string>

#include "design/maps/maps.h"
#include "server/api/entity.h"
#include "server/api/guild.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/func/func_handlers.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

namespace {

// A call is allowed when the last one is more than this many seconds old (or there was none).
constexpr int64_t kCallCooldownSeconds = 30;
constexpr int64_t kAccept = 1;
constexpr int64_t kDecline = 0;
// An ordinary field map (`type` of its `gdMaps` record): the only kind a call reaches.
constexpr int64_t kFieldMapType = 1;
// Where an accepted team call lands when the leader is on no field map: map 2 (`wc`).
constexpr MapId kFallbackMap = 2;
constexpr double kFallbackX = 147;
constexpr double kFallbackY = 130;

using Kind = FuncCalls::Kind;

int64_t now(ServerLayer& layer) { return layer.server().unix_time(); }

// True when `map` has a `gdMaps` record of a type other than a field map.
bool closed_map(ServerLayer& layer, MapId map) {
  const std::optional<design::MapView> rec = design::find_map(layer.env(), map);
  return rec && rec->type() != kFieldMapType;
}

// Whether the member may travel by a call from where he is, as the teleport services test it.
Error travel_check(ServerLayer& layer, Entity& member) {
  if (member.getProps(value_of(EntityProp::attr_meinvhusong_monstergid)) != 0) return Error::Meinvhusong_is_begin;
  const Scene* scene = member.getScene();
  if (!scene) return Error::Success;
  if (scene->getStaticID() == design::kRedNamePrisonMap) return Error::NotEnoughCondition;
  if (closed_map(layer, scene->getStaticID())) return Error::Scene_Not_Allow;
  return Error::Success;
}

// A field map with a `gdMaps` record of type 1.
bool field_map(ServerLayer& layer, MapId map) {
  const std::optional<design::MapView> rec = design::find_map(layer.env(), map);
  return rec && rec->type() == kFieldMapType;
}

Value maybe(const std::optional<double>& v) { return v ? Value(*v) : Value(); }

}  // namespace

// The last call's time compares as it is held (never cast, so no stored value can overflow).
bool call_cooling(ServerLayer& layer, Entity& e) {
  const PropId cd = value_of(EntityProp::attr_teamcall_cd);
  const double last = e.getProps(cd);
  const int64_t t = now(layer);
  if (last != 0 && static_cast<double>(t) - last <= kCallCooldownSeconds) return true;
  e.setProps(cd, static_cast<double>(t));
  return false;
}

void team_call_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientRequest = [&layer](Entity& e, const FuncData&) -> HookResult {
    Entity* leader = e.getTeamLeader();
    if (!leader) return Error::Player_GetNoTeam;
    const GlobalId leader_id = leader->getGlobalID();
    if (e.getGlobalID() != leader_id) return Error::Not_Team_Leader;
    if (call_cooling(layer, e)) return Error::StillInCD;
    const int64_t t = now(layer);
    e.forEachTeamMember([&](Entity& member) {
      if (member.getGlobalID() == leader_id) return;
      member.sendFuncMsg(value_of(FuncProp::team_call));
      layer.func_calls().sent(Kind::Team, member.getGlobalID(), leader_id, t);
    });
    return Error::Success;
  };
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int64_t> answer = whole(d.datax);
    Entity* leader = e.getTeamLeader();
    if (answer == kDecline) {
      layer.func_calls().answered_all(Kind::Team, e.getGlobalID());
      return Error::Success;
    }
    if (answer != kAccept) return Error::Success;
    if (!leader || !layer.func_calls().pending(Kind::Team, e.getGlobalID(), leader->getGlobalID(), now(layer)))
      return Error::TimeIsOver;
    if (const Error c = travel_check(layer, e); c != Error::Success) return c;
    layer.func_calls().answered(Kind::Team, e.getGlobalID(), leader->getGlobalID());
    const Scene* scene = leader->getScene();
    if (scene && field_map(layer, scene->getStaticID()))
      layer.server().scene_table().conveyentitytoAnywhere(e, scene->getStaticID(), leader->getPositionX(),
                                                          leader->getPositionY());
    else
      layer.server().scene_table().conveyentitytoAnywhere(e, kFallbackMap, kFallbackX, kFallbackY);
    return Error::Success;
  };
}

void guild_call_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientRequest = [&layer](Entity& e, const FuncData& d) -> HookResult {
    // The cooldown is stored before the guild test: a guildless call also starts it.
    if (call_cooling(layer, e)) return Error::StillInCD;
    Guild* guild = e.getGuild();
    if (!guild) return Error::err_guild_noguild;
    const GlobalId caller = e.getGlobalID();
    const std::string name = e.getName();
    const int64_t t = now(layer);
    guild->forEach([&](Entity& member) {
      if (member.getGlobalID() == caller) return;
      member.sendFuncMsg(value_of(FuncProp::guild_call), Value(static_cast<double>(caller)), maybe(d.datay),
                         maybe(d.dataz), Value(name));
      layer.func_calls().sent(Kind::Guild, member.getGlobalID(), caller, t);
    });
    return Error::Success;
  };
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int64_t> answer = whole(d.datay);
    const std::optional<int64_t> caller = whole(d.datax);
    if (answer == kDecline) {
      if (caller) layer.func_calls().answered(Kind::Guild, e.getGlobalID(), *caller);
      return Error::Success;
    }
    if (answer != kAccept) return Error::Success;
    Guild* guild = e.getGuild();
    if (!guild) return Error::err_guild_noguild;
    if (!caller || !layer.func_calls().pending(Kind::Guild, e.getGlobalID(), *caller, now(layer)))
      return Error::TimeIsOver;
    if (const Error c = travel_check(layer, e); c != Error::Success) return c;
    // The caller among the online members of the player's guild.
    EntityId found = 0;
    guild->forEach([&](Entity& member) {
      if (member.getGlobalID() == *caller) found = member.getID();
    });
    Entity* who = found ? layer.server().find_entity(found) : nullptr;
    const Scene* scene = who ? who->getScene() : nullptr;
    if (scene && !field_map(layer, scene->getStaticID())) return Error::InvalidScene;
    layer.func_calls().answered(Kind::Guild, e.getGlobalID(), *caller);
    if (scene)
      layer.server().scene_table().conveyentitytoAnywhere(e, scene->getStaticID(), who->getPositionX(),
                                                          who->getPositionY());
    return Error::Success;
  };
}

}  // namespace rpg::server
