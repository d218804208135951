#include "server/hooks/server_layer.h"

#include "defs/ids.h"
#include "server/hooks/chat_rules.h"

namespace rpg {

namespace {

// A function-message number: a number as it is, anything else absent.
std::optional<double> message_number(const Value& v) {
  if (v.is_number()) return v.as_number();
  return std::nullopt;
}

}  // namespace

using server::call;

ServerLayer::ServerLayer(server::ServerHost& host, std::filesystem::path content_root)
    : Layer(host), server_(host), loader_(server::server_modules(), std::move(content_root)) {
  server_.set_layer_env(&env());
  server_.set_hook_sink(this);
}

ServerLayer::~ServerLayer() {
  server_.set_hook_sink(nullptr);
  server_.set_layer_env(nullptr);
}

void ServerLayer::load(const std::function<void(std::string_view path)>& on_loaded) {
  for (const server::ServerModule& m : loader_.rows())
    if (loader_.require(m.path, *this) && on_loaded) on_loaded(m.path);
}

// --- map scripts, by the instance's map id

void ServerLayer::map_onLoad(server::Scene& scene) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onLoad, scene);
}

void ServerLayer::map_onTimerEvent(server::Scene& scene, int32_t timer) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onTimerEvent, timer, scene);
}

void ServerLayer::map_onEntityEnter(server::Scene& scene, server::Entity& entity) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityEnter, scene, entity);
}

void ServerLayer::map_onEntityLeave(server::Scene& scene, server::Entity& entity) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityLeave, scene, entity);
}

void ServerLayer::map_onEntityDie(server::Scene& scene, server::Entity& entity) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityDie, scene, entity);
}

bool ServerLayer::map_onEntityReward(server::Scene& scene, server::Entity& monster) {
  return call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onEntityReward, scene,
              monster)
      .value_or(false);
}

server::ErrorCode ServerLayer::map_onSafeRevive(server::Entity& player, server::Scene& scene) {
  return call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onSafeRevive, player,
              scene, Value());
}

std::optional<server::ErrorCode> ServerLayer::map_onTeleport(server::Scene& scene,
                                                             server::Entity& player,
                                                             const Table& portal) {
  if (!server::has_hook(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onTeleport))
    return std::nullopt;
  return call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onTeleport, scene,
              player, portal);
}

server::ErrorCode ServerLayer::map_isskillallow(server::Scene& scene, int32_t skill) {
  return call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::isskillallow, skill);
}

void ServerLayer::map_onSceneClose(server::Scene& scene) {
  call(hooks_.gdMapExtension, scene.getStaticID(), &server::MapHooks::onSceneClose, scene);
}

// --- monsters, by monster id

void ServerLayer::monster_onLoad(server::Entity& monster) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onLoad, monster);
}

void ServerLayer::monster_onUpdate(server::Entity& monster) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onUpdate, monster);
}

void ServerLayer::monster_onEntityReward(server::Scene& scene, server::Entity& monster) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onEntityReward,
       scene, monster);
}

server::ErrorCode ServerLayer::monster_onPickit(server::Entity& monster, server::Entity& player) {
  return call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onPickit,
              player);
}

void ServerLayer::monster_onTimerEvent(server::Entity& monster, int32_t timer) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onTimerEvent, timer,
       monster);
}

void ServerLayer::monster_onMonsterDie(server::Entity& monster) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onMonsterDie,
       monster);
}

void ServerLayer::monster_onMonsterLeave(server::Entity& monster) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onMonsterLeave,
       monster);
}

std::optional<double> ServerLayer::monster_onAttacked(server::Entity& monster, double damage,
                                                      double last, double holy) {
  return call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onAttacked,
              damage, last, holy);
}

void ServerLayer::monster_onEvent(server::Entity& monster, int32_t event, int32_t group, double x,
                                  double y, double z, double raiser_x, double raiser_y) {
  call(hooks_.gdMonsterExtension, monster.getStaticID(), &server::MonsterHooks::onEvent, monster,
       event, group, x, y, z, raiser_x, raiser_y);
}

// --- scene objects, by static id

void ServerLayer::object_onLoad(server::Entity& object) {
  call(hooks_.gdEntitySEx, object.getStaticID(), &server::EntitySHooks::onLoad, object);
}

void ServerLayer::object_onUpdate(server::Entity& object, server::Entity& visitor) {
  call(hooks_.gdEntitySEx, object.getStaticID(), &server::EntitySHooks::onUpdate, object, visitor);
}

// --- genes and title genes, by gene id

void ServerLayer::gene_onAttach(server::Entity& holder, int32_t gene) {
  call(hooks_.gdGeneExtension, gene, &server::GeneHooks::onAttach, holder);
}

void ServerLayer::gene_onDetach(server::Entity& holder, int32_t gene) {
  call(hooks_.gdGeneExtension, gene, &server::GeneHooks::onDetach, holder);
}

void ServerLayer::gene_onUpdate(server::Entity& holder, int32_t gene) {
  call(hooks_.gdGeneExtension, gene, &server::GeneHooks::onUpdate, holder);
}

void ServerLayer::headtitle_onAttach(server::Entity& player, int32_t gene) {
  call(hooks_.gdHeadTitleExtension, gene, &server::HeadTitleHooks::onAttach, player);
}

void ServerLayer::headtitle_onDetach(server::Entity& player, int32_t gene) {
  call(hooks_.gdHeadTitleExtension, gene, &server::HeadTitleHooks::onDetach, player);
}

// --- skills: the entry under the skill's id, else under its record's `script`

ServerLayer::SkillEntry ServerLayer::find_skill(int32_t skill) const {
  SkillEntry found;
  TableRef skills = env().table("gdSkills");
  const Value* record = skills ? skills->find(skill) : nullptr;
  if (!record || !record->is_table()) return found;  // a hook needs the record
  found.record = record->table_ref();
  found.hooks = hooks_.gdSkillExtension.find(skill);
  if (!found.hooks) {
    const Value* script = found.record->find("script");
    if (script && script->is_string()) found.hooks = hooks_.gdSkillExtension.find(script->as_string());
  }
  return found;
}

void ServerLayer::skill_onAttach(server::Entity& entity, int32_t skill) {
  SkillEntry s = find_skill(skill);
  if (s.hooks && s.hooks->onAttach) s.hooks->onAttach(entity, *s.record);
}

void ServerLayer::skill_onDetach(server::Entity& entity, int32_t skill) {
  SkillEntry s = find_skill(skill);
  if (s.hooks && s.hooks->onDetach) s.hooks->onDetach(entity, *s.record);
}

// --- world events, by event id

bool ServerLayer::event_onStart(server::EventId event, const Table& run) {
  return call(hooks_.gdEventExtension, event, &server::EventHooks::onStart, event, run)
      .value_or(false);
}

void ServerLayer::event_onStop(server::EventId event, const Table* run) {
  call(hooks_.gdEventExtension, event, &server::EventHooks::onStop, event, run);
}

// --- client requests

server::ErrorCode ServerLayer::chatIsAllowed(server::Entity& player, int32_t channel,
                                             std::string_view data, const Value& extra) {
  return server::chatIsAllowed(*this, player, channel, data, extra);
}

server::ErrorCode ServerLayer::func_ClientResponse(server::Entity& player, int32_t func,
                                                   const Value& datax, const Value& datay,
                                                   const Value& dataz) {
  server::FuncData data{message_number(datax), message_number(datay), message_number(dataz)};
  return call(hooks_.gdFuncExtension, func, &server::FuncHooks::ClientResponse, player, data);
}

// --- items, by item id: each hook is looked up and called as it is; the host follows the use
// protocol (what it removes, when it calls onUsed) from the answers and from item_hooks.

server::ItemHookSet ServerLayer::item_hooks(server::ItemSid item) const {
  const server::ItemHooks* e = hooks_.gdItemExtension.find(item);
  if (!e) return {};
  return {static_cast<bool>(e->onUse),    static_cast<bool>(e->onUsed),   static_cast<bool>(e->onPutOn),
          static_cast<bool>(e->onPutOff), static_cast<bool>(e->onPuton),  static_cast<bool>(e->onAttach),
          static_cast<bool>(e->onDetach), static_cast<bool>(e->onAddExp)};
}

server::ErrorCode ServerLayer::item_onUse(server::Entity& player, server::ItemSid item, double rid,
                                          int64_t count) {
  return call(hooks_.gdItemExtension, item, &server::ItemHooks::onUse, player, rid, count);
}

void ServerLayer::item_onUsed(server::Entity& player, server::ItemInstance& item) {
  call(hooks_.gdItemExtension, item.getSID(), &server::ItemHooks::onUsed, player, item);
}

server::ErrorCode ServerLayer::item_onPuton(server::Entity& player, server::ItemSid item, double rid,
                                            int64_t count) {
  return call(hooks_.gdItemExtension, item, &server::ItemHooks::onPuton, player, rid, count);
}

server::ErrorCode ServerLayer::item_onPutOn(server::Entity& player, server::ItemSid item, double rid,
                                            int64_t count) {
  return call(hooks_.gdItemExtension, item, &server::ItemHooks::onPutOn, player, rid, count);
}

server::ErrorCode ServerLayer::item_onPutOff(server::Entity& player, server::ItemSid item, double rid,
                                             int64_t count) {
  return call(hooks_.gdItemExtension, item, &server::ItemHooks::onPutOff, player, rid, count);
}

void ServerLayer::item_onAttach(server::Entity& player, server::ItemSid item) {
  call(hooks_.gdItemExtension, item, &server::ItemHooks::onAttach, player);
}

void ServerLayer::item_onDetach(server::Entity& player, server::ItemSid item) {
  call(hooks_.gdItemExtension, item, &server::ItemHooks::onDetach, player);
}

std::optional<double> ServerLayer::item_onAddExp(server::ItemInstance& item, double exp) {
  return call(hooks_.gdItemExtension, item.getSID(), &server::ItemHooks::onAddExp, item, exp);
}

// --- NPC pages: handlers and onClick by page id, visibility tests by NPC id and entry number

server::ErrorCode ServerLayer::npc_onMenu(server::Entity& player, int32_t page, int32_t n) {
  return call(hooks_.gdNPCExtension, page, &server::NPCHooks::handlers, n, player);
}

server::ErrorCode ServerLayer::npc_onClick(server::Entity& player, int32_t page) {
  return call(hooks_.gdNPCExtension, page, &server::NPCHooks::onClick, player);
}

bool ServerLayer::npc_isShown(server::Entity& player, int32_t npc, int32_t numid) {
  const std::optional<int> shown =
      call(hooks_.gdNPCFuncShow, npc, &server::NPCFuncShowHooks::tests, numid, player);
  return !shown || *shown != 0;
}

}  // namespace rpg
