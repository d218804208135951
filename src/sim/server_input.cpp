// The stand-in's client entries: what a player's client asks of the server, checked as a real
// server checks it before any hook runs. A refusal is reported to the player's client (journal
// kind Refusal) and changes nothing. Item use and wearing are in server_item_use.cpp, NPC pages
// and menus in server_npc.cpp.
#include <cmath>

#include "sim/server.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
constexpr int32_t kSystemChannel = 1;
constexpr int32_t kGmChannel = 8;
constexpr int32_t kPrivateChannel = 6;
}  // namespace

// Refuses in a fixed order: sender offline, staff channels, private partner, then the chat rule
// hook. The line is stored and journaled only after all of them pass.
Error Server::chat(SimEntity& player, int32_t channel, std::string_view text, const Value& extra,
                               std::optional<server::GlobalId> partner) {
  // Returned without `report`, since there is no online player's client to tell.
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  // The chat rule lets anybody speak on the system and gm channels; this server keeps them to
  // the players it marks as staff.
  if ((channel == kSystemChannel || channel == kGmChannel) && !player.staff())
    return report(&player, "chat", Error::PlayerNotAllowChat);
  // A private line needs a partner who is given and who resolves to a player; the hook is not
  // asked otherwise.
  if (channel == kPrivateChannel && (!partner || !this->player(*partner)))
    return report(&player, "chat", Error::TargetPlayerNotOnLine);
  SimHookRunner::Scope scope(runner_);
  const Error c =
      runner_.hook_value(Error::Success, [&](const server::HookTables& t) {
        return server::call(t.gdChatRules.chatIsAllowed, player, channel, text, extra);
      });
  if (c != Error::Success) return report(&player, "chat", c);
  // The partner is stored as passed, whatever the channel, so it can be present on a line that is
  // not private.
  player.chat_lines().push_back({channel, unix_time(), std::string(text), partner});
  journal().add(JournalEntry::Kind::Chat, "chat", player.getID(), std::string(text), {Value(channel)});
  return Error::Success;
}

Error Server::client_func_msg(server::GlobalId gid, int32_t func, const Value& datax, const Value& datay,
                                          const Value& dataz) {
  SimEntity* p = player(gid);
  if (!p) return Error::Player_is_OffLine;
  // Each argument may be nil; otherwise it must be a finite number of at least 0. So 0 and 2.5
  // pass, while -1, NaN, infinity or a string end the call with InvalidParam before the hook runs.
  for (const Value* v : {&datax, &datay, &dataz}) {
    if (v->is_nil()) continue;
    if (!v->is_number() || !std::isfinite(v->as_number()) || v->as_number() < 0)
      return report(p, "client_func_msg", Error::InvalidParam);
  }
  SimHookRunner::Scope scope(runner_);
  // `func` selects which entry of `gdFuncExtension` answers; the three checked values reach it
  // packed by `func_data`.
  const Error c = runner_.run_hook_value(Error::Success, &server::HookTables::gdFuncExtension, func, &server::FuncHooks::ClientResponse,
                                               *p, server::func_data(datax, datay, dataz));
  return report(p, "client_func_msg", c);
}

Error Server::step_on_portal(SimEntity& player, int64_t portal_index) {
  SimScene* s = scene(player.scene_id());
  if (!s) return report(&player, "step_on_portal", Error::InvalidScene);
  // The portal comes from the static record of the player's map, by index. A missing record, a
  // missing `portals` table and an unknown index all end as a value that is no table, and so as
  // InvalidParam.
  const Table* rec = record("gdMaps", s->getStaticID());
  const Value portals = rec ? rec->raw_get("portals") : Value();
  const Value portal = portals.is_table() ? portals.as_table().raw_get(Value(portal_index)) : Value();
  if (!portal.is_table()) return report(&player, "step_on_portal", Error::InvalidParam);
  SimHookRunner::Scope scope(runner_);
  // The optional separates "the map's hook answered" from "no answer". Any answer ends the call,
  // Success included, so a hook that answers must do the moving itself; only an empty optional
  // leads to the default travel below.
  const std::optional<Error> answer = runner_.hook_value(std::optional<Error>(), [&](const server::HookTables& t) {
    return server::call_if_present(t.gdMapExtension, s->getStaticID(), &server::MapHooks::onTeleport, *s, player,
                                   portal.as_table());
  });
  if (answer) return report(&player, "onTeleport", *answer);
  const Table& p = portal.as_table();
  // A portal record without an `id` gives map 0, which then has to pass the same lookups as any
  // other map.
  const auto map = static_cast<server::MapId>(p.raw_get("id").int_or(0));
  // A running instance of the target map is reused; a new one is opened only if none runs and the
  // map is known.
  SimScene* t = running_scene_of(map);
  if (!t && map_known(map)) t = &open_map(map);
  if (!t) return report(&player, "step_on_portal", Error::InvalidScene);
  // Missing target coordinates count as 0.
  return convey(player, *t, {p.raw_get("tgtx").number_or(0), p.raw_get("tgty").number_or(0)}, "portal");
}

// Needs a dead player standing in a known scene, because that scene's static id selects the revive
// hook.
Error Server::safe_revive(SimEntity& player) {
  if (player.isAlive()) return report(&player, "safe_revive", Error::InvalidParam);
  SimScene* s = scene(player.scene_id());
  if (!s) return report(&player, "safe_revive", Error::InvalidScene);
  SimHookRunner::Scope scope(runner_);
  // Alive again with the HP it had (0); the map's revive moves and heals the player.
  player.set_alive(true);
  player.set_killer(0);
  const Error c =
      runner_.run_hook_value(Error::Success, &server::HookTables::gdMapExtension, s->getStaticID(),
                                               &server::MapHooks::onSafeRevive, player, *s, Value());
  return report(&player, "onSafeRevive", c);
}

// The monster must share the player's scene and still be found under its id, which rejects a
// reference to one already taken out of the server. The hook is chosen by the monster's static id
// and is given only the player.
Error Server::pick(SimEntity& player, SimEntity& monster) {
  if (!player.isP() || !monster.isM() || monster.scene_id() != player.scene_id() || !entity(monster.getID()))
    return report(&player, "onPickit", Error::InvalidEntity);
  SimHookRunner::Scope scope(runner_);
  const Error c =
      runner_.run_hook_value(Error::Success, &server::HookTables::gdMonsterExtension, monster.getStaticID(),
                                               &server::MonsterHooks::onPickit, player);
  return report(&player, "onPickit", c);
}

// Checks run from the general to the specific: online, in a scene, alive, skill learned, then the
// map's own rule. The first failure decides the error.
Error Server::client_use_skill(SimEntity& player, int32_t skill) {
  constexpr std::string_view kOp = "client_use_skill";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  SimScene* s = scene(player.scene_id());
  if (!s) return report(&player, kOp, Error::InvalidScene);
  if (!player.isAlive()) return report(&player, kOp, Error::InvalidEntity);
  if (!player.hasSkill(skill)) return report(&player, kOp, Error::NotLearnSkill);
  SimHookRunner::Scope scope(runner_);
  // The map's `isskillallow` hook is asked only where this scene property is not 0; elsewhere a
  // learned skill goes straight to the cast.
  if (s->getProps(value_of(SceneProp::prop_scene_skill_limit)) != 0) {
    const Error c =
        runner_.run_hook_value(Error::Success, &server::HookTables::gdMapExtension, s->getStaticID(),
                                                 &server::MapHooks::isskillallow, skill);
    if (c != Error::Success) return report(&player, "isskillallow", c);
  }
  player.castSkill(skill);
  return Error::Success;
}

void Server::add_chariot(SimScene& scene, SimEntity& player, int32_t level) {
  // A closed scene is skipped silently, with no hook call and no report.
  if (scene.closed()) return;
  runner_.hook([&](const server::HookTables& t) { server::call(t.scene_table.gcz_add_chariot, scene, player, level); });
}

void Server::walk(SimEntity& e, double x, double y) {
  // An entity without a known scene stays where it is. Otherwise `flyEntity` also handles the
  // areas and objects at the new spot.
  if (SimScene* s = scene(e.scene_id())) s->flyEntity(e, x, y);
}

// Takes the raw damage and the damage left after defence. The second is what the target loses,
// unless a monster's hook answers with another amount.
void Server::strike(SimEntity& attacker, SimEntity& target, double damage, double damage_after_defence) {
  if (!target.combat() || !target.isAlive()) return;
  SimHookRunner::Scope scope(runner_);
  // An attacker without combat data contributes 0 here; the value is only passed to the hook.
  const double holy = attacker.combat() ? attacker.combat()->getProps(constants_.Combat.prop_Holy_Damage) : 0;
  double dealt = damage_after_defence;
  if (target.isM()) {
    // With damage 100 and 60 after defence, a hook answering 10 costs the monster 10 HP; with no
    // answer it loses 60. Players never reach this hook.
    const std::optional<double> answer = runner_.run_hook_value(std::optional<double>(), &server::HookTables::gdMonsterExtension,
                                                        target.getStaticID(), &server::MonsterHooks::onAttacked,
                                                        damage, damage_after_defence, holy);
    if (answer) dealt = *answer;
  }
  // Checked again because the hook may have removed the monster. The open scope keeps the object
  // readable for this test.
  if (target.removed() || !target.combat()) return;
  // Set before the HP changes, so code run by the HP loss already sees this attacker.
  target.set_last_attacker(attacker.getID());
  target.combat()->updateHP(-dealt, attacker);
}

}  // namespace rpg::sim
