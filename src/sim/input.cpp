// The stand-in's client entries (sim/input.h): chat, function messages, portals, revives,
// pick-ups, skill casts and walking.
#include <utility>
#include <cmath>

#include "core/whole.h"
#include "design/maps/maps.h"
#include "sim/input.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
constexpr int32_t kSystemChannel = 1;
constexpr int32_t kGmChannel = 8;
constexpr int32_t kPrivateChannel = 6;
}  // namespace

// The game server refuses what a dead player asks to do until he is revived; this stand-in's
// policy for that rule: item uses, wearing and taking off equipment, NPC pages and menu choices,
// portal steps, skill casts, pick-ups and his answers to a team or guild call (which would move
// him) are refused with `InvalidEntity` (reported to his client) before any check or hook runs,
// so nothing changes. Chat, the other function messages and the revive itself stay open to him.
std::optional<Error> SimInput::refuse_dead(SimEntity& player, std::string_view op) {
  if (player.isAlive()) return std::nullopt;
  return s_.core().report(&player, op, Error::InvalidEntity);
}

Error SimInput::chat(SimEntity& player, int32_t channel, std::string_view text, const Value& extra,
                               std::optional<server::GlobalId> partner) {
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  // The chat rule lets anybody speak on the system and gm channels; this server keeps them to
  // the players it marks as staff.
  if ((channel == kSystemChannel || channel == kGmChannel) && !player.staff())
    return s_.core().report(&player, "chat", Error::PlayerNotAllowChat);
  if (channel == kPrivateChannel && (!partner || !s_.player(*partner)))
    return s_.core().report(&player, "chat", Error::TargetPlayerNotOnLine);
  SimHookRunner::Scope scope(s_.runner());
  const Error c =
      s_.runner().hook_value(Error::Success, [&](const server::HookTables& t) {
        return server::call(t.gdChatRules.chatIsAllowed, player, channel, text, extra);
      });
  if (c != Error::Success) return s_.core().report(&player, "chat", c);
  player.chat_lines().push_back({channel, s_.unix_time(), std::string(text), partner});
  // The partner of a private line after the channel, for the linked clients.
  std::vector<Value> data = {Value(channel)};
  if (partner) data.emplace_back(static_cast<double>(*partner));
  s_.journal().add(JournalEntry::Kind::Chat, "chat", player.getID(), std::string(text), std::move(data));
  return Error::Success;
}

Error SimInput::client_func_msg(server::GlobalId gid, int32_t func, const Value& datax, const Value& datay,
                                          const Value& dataz) {
  SimEntity* p = s_.player(gid);
  if (!p) return Error::Player_is_OffLine;
  if (func == value_of(FuncProp::team_call) || func == value_of(FuncProp::guild_call))
    if (const std::optional<Error> dead = refuse_dead(*p, "client_func_msg")) return *dead;
  // Each number a client sends is 0 or more (except the worn position, negative, that
  // `bind_item` names in datay) and within the range an integer holds exactly (a rule reads it
  // as an id, a count or a choice through to_whole); a fraction is the rule's to judge.
  const bool worn_position = func == value_of(FuncProp::bind_item);
  for (const Value* v : {&datax, &datay, &dataz}) {
    if (v->is_nil()) continue;
    if (!v->is_number() || !std::isfinite(v->as_number()) || whole_fault(*v) == WholeFault::OutOfRange ||
        (v->as_number() < 0 && !(worn_position && v == &datay)))
      return s_.core().report(p, "client_func_msg", Error::InvalidParam);
  }
  SimHookRunner::Scope scope(s_.runner());
  const Error c = s_.runner().run_hook_value(Error::Success, &server::HookTables::gdFuncExtension, func, &server::FuncHooks::ClientResponse,
                                               *p, server::func_data(datax, datay, dataz));
  return s_.core().report(p, "client_func_msg", c);
}

Error SimInput::step_on_portal(SimEntity& player, int64_t portal_index) {
  if (const std::optional<Error> dead = refuse_dead(player, "step_on_portal")) return *dead;
  SimScene* s = s_.scene(player.scene_id());
  if (!s) return s_.core().report(&player, "step_on_portal", Error::InvalidScene);
  const std::optional<design::MapView> m = s_.core().layer_env() ? design::find_map(*s_.core().layer_env(), s->getStaticID()) : std::nullopt;
  const std::vector<design::Portal> portals = m ? m->portals() : std::vector<design::Portal>();
  if (portal_index < 1 || portal_index > static_cast<int64_t>(portals.size()))
    return s_.core().report(&player, "step_on_portal", Error::InvalidParam);
  const design::Portal& p = portals[static_cast<size_t>(portal_index - 1)];
  if (!std::in_range<server::MapId>(p.id)) return s_.core().report(&player, "step_on_portal", Error::InvalidScene);
  // The map's hook is asked about a portal that carries a tag, and handed the portal's row
  // itself; a portal without a tag is the server's plain travel.
  const Table& portal = m->record().raw_get("portals").as_table().raw_get(Value(portal_index)).as_table();
  SimHookRunner::Scope scope(s_.runner());
  if (p.tag) {
    const std::optional<Error> answer = s_.runner().hook_value(std::optional<Error>(), [&](const server::HookTables& t) {
      return server::call_if_present(t.gdMapExtension, s->getStaticID(), &server::MapHooks::onTeleport, *s, player,
                                     portal);
    });
    if (answer) return s_.core().report(&player, "onTeleport", *answer);
  }
  const auto map = static_cast<server::MapId>(p.id);
  SimScene* t = s_.core().running_scene_of(map);
  if (!t && s_.core().map_known(map)) t = &s_.open_map(map);
  if (!t) return s_.core().report(&player, "step_on_portal", Error::InvalidScene);
  return s_.core().convey(player, *t, {static_cast<double>(p.tgtx), static_cast<double>(p.tgty)}, "portal");
}

Error SimInput::safe_revive(SimEntity& player) {
  if (player.isAlive()) return s_.core().report(&player, "safe_revive", Error::InvalidParam);
  SimScene* s = s_.scene(player.scene_id());
  if (!s) return s_.core().report(&player, "safe_revive", Error::InvalidScene);
  SimHookRunner::Scope scope(s_.runner());
  // Alive again with the HP it had (0); the map's revive moves and heals the player.
  player.set_alive(true);
  player.set_killer(0);
  const Error c =
      s_.runner().run_hook_value(Error::Success, &server::HookTables::gdMapExtension, s->getStaticID(),
                                               &server::MapHooks::onSafeRevive, player, *s, Value());
  return s_.core().report(&player, "onSafeRevive", c);
}

Error SimInput::pick(SimEntity& player, SimEntity& monster) {
  if (!player.isP() || !monster.isM() || monster.scene_id() != player.scene_id() || !s_.entity(monster.getID()))
    return s_.core().report(&player, "onPickit", Error::InvalidEntity);
  if (const std::optional<Error> dead = refuse_dead(player, "onPickit")) return *dead;
  SimHookRunner::Scope scope(s_.runner());
  const Error c =
      s_.runner().run_hook_value(Error::Success, &server::HookTables::gdMonsterExtension, monster.getStaticID(),
                                               &server::MonsterHooks::onPickit, player);
  return s_.core().report(&player, "onPickit", c);
}

Error SimInput::client_use_skill(SimEntity& player, int32_t skill) {
  return use_skill(player, skill, std::nullopt, std::nullopt);
}
Error SimInput::client_use_skill(SimEntity& player, int32_t skill, server::EntityId target) {
  return use_skill(player, skill, target, std::nullopt);
}
Error SimInput::client_use_skill(SimEntity& player, int32_t skill, server::Cell cell) {
  return use_skill(player, skill, std::nullopt, cell);
}

Error SimInput::use_skill(SimEntity& player, int32_t skill, std::optional<server::EntityId> target,
                          std::optional<server::Cell> cell) {
  constexpr std::string_view kOp = "client_use_skill";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  SimScene* s = s_.scene(player.scene_id());
  if (const std::optional<Error> dead = refuse_dead(player, kOp)) return *dead;
  if (!s) return s_.core().report(&player, kOp, Error::InvalidScene);
  if (!player.hasSkill(skill)) return s_.core().report(&player, kOp, Error::NotLearnSkill);
  SimHookRunner::Scope scope(s_.runner());
  return s_.skills().cast_player(player, skill, target, cell);
}

Error SimInput::walk(SimEntity& e, double x, double y) {
  constexpr std::string_view kOp = "walk";
  SimScene* s = s_.scene(e.scene_id());
  if (!s) return s_.core().report(&e, kOp, Error::InvalidScene);
  // The cell the client names: a point no cell holds (NaN, infinite, beyond every coordinate)
  // is refused.
  const std::optional<int32_t> wx = to_whole<int32_t>(std::floor(x)), wy = to_whole<int32_t>(std::floor(y));
  if (!wx || !wy) return s_.core().report(&e, kOp, Error::InvalidParam);
  const int32_t cx = *wx, cy = *wy;
  const int32_t flags = s->block_flags(cx, cy);
  if (flags & 0x8000) return s_.core().report(&e, kOp, Error::Scene_Not_Allow);
  if (flags & 0x4000) {
    bool taken = false;
    s->forEachEntityP([&](server::Entity& other) {
      if (&other == &e) return;
      const server::Cell c = other.getPosition();
      taken = taken || (std::floor(c.x) == cx && std::floor(c.y) == cy);
    });
    if (taken) return s_.core().report(&e, kOp, Error::ThingsOverMax);
  }
  s->flyEntity(e, x, y);
  return Error::Success;
}

}  // namespace rpg::sim
