// The game server's layer object: its Env (id tables and design tables), its hook tables and its
// module loader. It attaches itself to the server host, which sends every hook call to it.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "core/loader.h"
#include "server/api/server_host.h"
#include "server/hooks/hook_tables.h"
#include "server/hooks/server_modules.h"

namespace rpg {

class ServerLayer : public Layer, public server::HookSink {
 public:
  // Attaches to the host: the host sends hook calls here and reads design tables from env().
  explicit ServerLayer(server::ServerHost& host,
                       std::filesystem::path content_root = default_content_root());
  // Detaches from the host.
  ~ServerLayer() override;

  server::ServerHost& server() const noexcept { return server_; }
  server::HookTables& hooks() noexcept { return hooks_; }
  const server::HookTables& hooks() const noexcept { return hooks_; }
  ModuleLoader<server::ServerModule>& loader() noexcept { return loader_; }

  // Loads every module of server_modules() that is not loaded yet, in table order, calling
  // `on_loaded` with each path after it ran. A missing or failing module stops the load there with ModuleError
  // (its path and the reason); the modules before it stay loaded.
  void load(const std::function<void(std::string_view path)>& on_loaded = {});

  // --- HookSink: the host's calls, each looked up in its hook table by id
  void map_onLoad(server::Scene& scene) override;
  void map_onTimerEvent(server::Scene& scene, int32_t timer) override;
  void map_onEntityEnter(server::Scene& scene, server::Entity& entity) override;
  void map_onEntityLeave(server::Scene& scene, server::Entity& entity) override;
  void map_onEntityDie(server::Scene& scene, server::Entity& entity) override;
  bool map_onEntityReward(server::Scene& scene, server::Entity& monster) override;
  server::ErrorCode map_onSafeRevive(server::Entity& player, server::Scene& scene) override;
  std::optional<server::ErrorCode> map_onTeleport(server::Scene& scene, server::Entity& player,
                                                  const Table& portal) override;
  server::ErrorCode map_isskillallow(server::Scene& scene, int32_t skill) override;
  void map_onSceneClose(server::Scene& scene) override;

  void monster_onLoad(server::Entity& monster) override;
  void monster_onUpdate(server::Entity& monster) override;
  void monster_onEntityReward(server::Scene& scene, server::Entity& monster) override;
  server::ErrorCode monster_onPickit(server::Entity& monster, server::Entity& player) override;
  void monster_onTimerEvent(server::Entity& monster, int32_t timer) override;
  void monster_onMonsterDie(server::Entity& monster) override;
  void monster_onMonsterLeave(server::Entity& monster) override;
  std::optional<double> monster_onAttacked(server::Entity& monster, double damage, double last,
                                           double holy) override;
  void monster_onEvent(server::Entity& monster, int32_t event, int32_t group, double x, double y,
                       double z, double raiser_x, double raiser_y) override;

  void object_onLoad(server::Entity& object) override;
  void object_onUpdate(server::Entity& object, server::Entity& visitor) override;

  void gene_onAttach(server::Entity& holder, int32_t gene) override;
  void gene_onDetach(server::Entity& holder, int32_t gene) override;
  void gene_onUpdate(server::Entity& holder, int32_t gene) override;

  void headtitle_onAttach(server::Entity& player, int32_t gene) override;
  void headtitle_onDetach(server::Entity& player, int32_t gene) override;

  void skill_onAttach(server::Entity& entity, int32_t skill) override;
  void skill_onDetach(server::Entity& entity, int32_t skill) override;

  bool event_onStart(server::EventId event, const Table& run) override;
  void event_onStop(server::EventId event, const Table* run) override;

  server::ErrorCode chatIsAllowed(server::Entity& player, int32_t channel, std::string_view data,
                                  const Value& extra) override;
  server::ErrorCode func_ClientResponse(server::Entity& player, int32_t func, const Value& datax,
                                        const Value& datay, const Value& dataz) override;

  server::ItemHookSet item_hooks(server::ItemSid item) const override;
  server::ErrorCode item_onUse(server::Entity& player, server::ItemSid item, double rid,
                               int64_t count) override;
  void item_onUsed(server::Entity& player, server::ItemInstance& item) override;
  server::ErrorCode item_onPuton(server::Entity& player, server::ItemSid item, double rid,
                                 int64_t count) override;
  server::ErrorCode item_onPutOn(server::Entity& player, server::ItemSid item, double rid,
                                 int64_t count) override;
  server::ErrorCode item_onPutOff(server::Entity& player, server::ItemSid item, double rid,
                                  int64_t count) override;
  void item_onAttach(server::Entity& player, server::ItemSid item) override;
  void item_onDetach(server::Entity& player, server::ItemSid item) override;
  std::optional<double> item_onAddExp(server::ItemInstance& item, double exp) override;

  server::ErrorCode npc_onMenu(server::Entity& player, int32_t page, int32_t n) override;
  server::ErrorCode npc_onClick(server::Entity& player, int32_t page) override;
  bool npc_isShown(server::Entity& player, int32_t npc, int32_t numid) override;

 private:
  // The skill's entry (under its id, else under its record's `script`) and its `gdSkills` record.
  struct SkillEntry {
    const server::SkillHooks* hooks = nullptr;
    TableRef record;
  };
  SkillEntry find_skill(int32_t skill) const;

  server::ServerHost& server_;
  server::HookTables hooks_;
  ModuleLoader<server::ServerModule> loader_;
};

}  // namespace rpg
