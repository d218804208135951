// sim::Server: the stand-in game server. An in-memory, deterministic server that implements the
// whole script interface (server/api) for real, so that rules run on it as on a real host that
// keeps the same contract.
//
// Its parts: this class implements ServerHost (the global functions, world data, the service
// tables) and gives the world's own operations (players, maps, guilds, teams, the clock, event
// runs); `runner()` calls every hook (sim/hook_runner.h), `journal()` records what was sent and
// changed (sim/journal.h), `input()` takes the client entries (sim/input.h) and `controls()`
// holds the settings a test or tool turns (sim/controls.h). The live objects and the mechanics
// the server's object files share are in its core (sim/server_core.h, not part of this header).
//
// How it behaves where the interface leaves a choice:
// - Ids: entity ids and created instance ids are never reused within a run (created instances
//   are numbered from 100000 up); a permanent map's instance id equals its map id.
// - Hooks: the layer attaches its hook tables (`set_hook_tables`); the server calls each hook
//   from them at the moment it belongs to, at once and nested (`addM` runs `onEntityEnter`
//   before it returns, `close` runs `onSceneClose`, a convey runs leave then enter). Nesting
//   deeper than `SimHookRunner::kMaxDepth` is refused with a log.error. No tables: no scripted
//   behaviour anywhere.
// - Lifetime: loops over a scene's entities walk a snapshot and skip entities gone meanwhile; a
//   removed entity or closed scene stays readable until the outermost hook (or host operation)
//   returns, while lookups by id give nothing from the moment of removal.
// - Deaths: HP driven to 0 kills; the death is settled when the running hook returns:
//   `onMonsterDie`, the scene's `onEntityDie`, the monster's then the map's `onEntityReward`,
//   then the host's own experience payment unless the map paid, then the monster leaves.
// - Time: a virtual clock. `advance(ms)` runs everything due in time order (equal times in
//   arming order): scene and monster timers, gene ticks and monster `onUpdate` (one per second),
//   time-to-live counts, scene object repeats, generator refreshes and the stop times of world
//   event runs.
// - State: memory, synced and saved values are kept apart everywhere (entity, item, scene, guild,
//   world data, player event data); the journal records every message, announcement, function
//   message, push, convey, refusal reported to a client, forwarded service call and log line,
//   in order; the ledger records every change of currencies, experience and items with its reason.
// - Input: the client entries (`input()`: `chat`, `client_func_msg`, `client_use_item`,
//   `client_put_on`, `client_take_off`, `client_open_npc_page`, `client_npc_menu`, ...) check
//   what a real server checks before any hook runs.
// - Items: an item's effect is on the player while the item is worn (`onAttach` after the
//   put-on, `onDetach` when it comes off by any way); the stand-in has no effect of its own for
//   a used item. A player's experience gain is offered to the exp jades he carries
//   (`onAddExp`), in bag order; his own gain is not reduced.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "defs/ids.h"
#include "server/api/server_host.h"
#include "sim/controls.h"
#include "sim/hook_runner.h"
#include "sim/input.h"
#include "sim/host.h"
#include "sim/journal.h"
#include "sim/server_entity.h"
#include "sim/server_guild.h"
#include "sim/server_scene.h"
#include "sim/server_skills.h"
#include "table/env.h"

namespace rpg::sim {

class SimCore;
// The service tables (sim/server_services.h).
class SimEventTable;
class SimLootTable;
class SimGiftTable;
class SimDailyActTable;
class SimHeadTitleTable;
class SimItemTable;
class SimVipTable;
class SimEntityTable;
class SimServerDataTable;
class SimNewServerTable;
class SimSceneTable;
class SimScnMgr;

struct PlayerSpec {
  std::string name = "player";
  int32_t career = 1;  // 1 warrior, 2 mage, 3 taoist
  int32_t gender = 1;
  int32_t level = 1;
  std::optional<server::GlobalId> global_id = std::nullopt;  // default: the next free one from 10001
  server::MapId map = 2;
  std::optional<server::Cell> cell = std::nullopt;  // default: the map's default cell
  bool staff = false;                // may speak on the system and gm chat channels
  int32_t bag_cells = 80;
};

class Server final : public SimHost<server::ServerHost> {
 public:
  static constexpr server::InstanceId kFirstCreatedInstance = 100000;

  Server();
  ~Server() override;
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // --- Host: log lines also go to the journal
  void log_info(std::string_view text) override;
  void log_error(std::string_view text) override;
  void output(std::string_view line) override;
  // A log.info line written when the log or journal is read.
  void log_info_deferred(const DeferredText& text);

  // --- ServerHost
  server::LocalTime local_time() const override;
  void set_hook_tables(const server::HookTables* tables) override { runner_.attach(tables); }
  void set_layer_env(const Env* env) override;
  server::EventTable& Event() override;
  server::LootTable& Loot() override;
  server::GiftTable& Gift() override;
  server::DailyActTable& DailyAct() override;
  server::HeadTitleTable& HeadTitle() override;
  server::ItemTable& Item() override;
  server::VipTable& Vip() override;
  server::ServerDataTable& ServerData() override;
  server::NewServerTable& gNewServer() override;
  server::ScnMgr& gdScnMgr() override;
  server::SceneTable& scene_table() override;
  server::EntityTable& entity_table() override;
  const server::HostConstants& constants() const override { return controls_.constants(); }

  server::Entity* find_entity(server::EntityId id) const override { return entity(id); }
  server::Entity* find_player(server::GlobalId id) const override { return player(id); }

  server::Guild* getGuild(server::GuildId id) const override;
  void forEachGuild(const server::GuildVisitor& f) override;

  double getWorldDataX(int32_t key) const override { return world_memory(key).x; }
  double getWorldDataY(int32_t key) const override { return world_memory(key).y; }
  double getWorldDataZ(int32_t key) const override { return world_memory(key).z; }
  void setWorldDataX(int32_t key, double value) override { world_[key].x = value; }
  void setWorldDataY(int32_t key, double value) override { world_[key].y = value; }
  void setWorldDataZ(int32_t key, double value) override { world_[key].z = value; }
  void setWorldDataStr(int32_t key, std::string_view text) override { world_[key].str = std::string(text); }
  void setWorldDataS(int32_t key, std::string_view text) override { setWorldDataStr(key, text); }
  void addWorldDataX(int32_t key, double delta = 1) override { world_[key].x += delta; }
  void saveWorldData(int32_t key) override;
  void syncWorldData(int32_t key) override;
  void resetWorldData(int32_t key) override;
  void updateHeadTitle(int32_t key) override;

  int64_t getArearankLength() const override { return static_cast<int64_t>(controls_.arena_ranking().size()); }
  server::GlobalId getArearankPid(int64_t rank) const override;
  int64_t getPlayerRankInChart(int32_t chart, server::GlobalId player) const override;
  bool isCrossServer() const override { return controls_.cross_server(); }
  void cleanLastGCZData() override;
  void recordCrossGCZResult(server::GuildId guild) override;
  void gczRecord(server::GuildId winner, server::GuildId previous, std::string_view winner_name,
                 std::string_view master_name) override;
  void setGCZApply(server::GuildId guild) override;

  void onInitLuckyPercent(int32_t luck, double min, double max) override;
  // During a cast, its target count; else the test setting.
  int64_t getSkillTargetCnt() const override {
    return skills_->target_count() > 0 ? skills_->target_count() : controls_.skill_target_cnt();
  }
  // Builds the skill chains anew.
  void layer_loaded() override { skills_->build_chains(); }

  void syncFloatMessage(std::string_view text) override;
  void syncsysChatMsg(std::string_view text) override;

  // ===== Test and tool controls =====

  // Players and the world.
  SimEntity& add_player(const PlayerSpec& spec = {});
  // The player logs off: he leaves his scene (leave hooks run) and is no longer online.
  void log_off(SimEntity& player);
  // The running permanent instance of that map (instance id = map id), opened when needed.
  SimScene& open_map(server::MapId map);
  SimGuild& add_guild(server::GuildId id, std::string name);
  void join_guild(SimEntity& player, SimGuild& guild);
  // The guild is disbanded: lookups give nothing from now on, and its members lose their guild
  // id and post (saved).
  void disband_guild(SimGuild& guild);
  // The member becomes the guild's master: `guild_masterid` (his global id) and
  // `guild_mastername` (his name, a text property), and the master's gender and job, from him.
  void name_master(SimGuild& guild, SimEntity& member);
  void join_team(SimEntity& leader, SimEntity& member);
  // Sets the clock to that local date and time (do it before arming timers: the virtual clock
  // should only move forward once things are scheduled).
  void set_local_time(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second = 0);
  // The settings a test or tool turns (rankings, day number, time zone, constants, service answers ...).
  SimControls& controls() { return controls_; }
  const SimControls& controls() const { return controls_; }
  // Player event ids of `controls().set_daily_events` are zeroed for every player.
  void new_day();
  // A restart: rule-owned values keep only what was saved (player and item properties, player
  // event data, world data, guild properties); unsaved values, global event data and scene
  // properties and strings are lost.
  void simulate_restart();

  // Virtual clock: runs everything due up to now + ms, in time order, then sets the clock there.
  void advance(int64_t ms);

  // The world event scheduler: a run of `eid` begins now and ends at `stop_unix` (Unix seconds).
  // `onStart` is called with {starttime, otherdata}; `onStop` runs at the stop time, or at once
  // with `stop_event`.
  void start_event(server::EventId eid, int64_t stop_unix, TableRef otherdata = {});
  void stop_event(server::EventId eid);

  // The server gives a player a siege chariot of that level in a scene: the rules' own
  // `gcz_add_chariot` member of the `Scene` table runs.
  void add_chariot(SimScene& scene, SimEntity& player, int32_t level);
  // An attack: the monster's `onAttacked` may change the damage; the target loses it with the
  // attacker as damage source.
  void strike(SimEntity& attacker, SimEntity& target, double damage, double damage_after_defence);

  // The dice board (sim/server_board.cpp): a cell event triggers for the player. One outcome of
  // `gdEmigrated[event]` is drawn by weight (one draw of 1 to the total weight; the first outcome
  // whose running total reaches it; an outcome of weight 0 never), his client is told change
  // code 812 with the event id (journal Change "msg_change"), then the outcome's handler in
  // `gdEmigratedExtension` runs; its code other than `Success` is reported (a handler that fails
  // counts as `Script`). No record, or no outcome of positive weight: logged, refused with
  // `Script` and nothing drawn. A player who is not online: `Player_is_OffLine`.
  Error cell_event(SimEntity& player, int32_t event);

  // Skill chains, casts and cooldowns (sim/server_skills.h).
  SimSkills& skills() { return *skills_; }
  const SimSkills& skills() const { return *skills_; }

  // The client entries (chat, function messages, item use, NPC pages ...).
  SimInput& input() { return input_; }

  // Lookups.
  SimEntity* entity(server::EntityId id) const;
  SimEntity* player(server::GlobalId id) const;
  SimScene* scene(server::InstanceId id) const;
  // Also the entities removed and scenes closed during the running hook (still readable).
  SimEntity* entity_or_removed(server::EntityId id) const;
  SimScene* scene_or_closed(server::InstanceId id) const;
  SimGuild* guild(server::GuildId id) const;
  std::vector<SimScene*> running_scenes() const;

  // Observations.
  // The journal and the ledger (the object files add to them).
  SimJournal& journal() { return journal_; }
  const SimJournal& journal() const { return journal_; }
  struct WorldRecord {
    double x = 0, y = 0, z = 0;
    std::string str;
  };
  WorldRecord world_memory(int32_t key) const;
  std::optional<WorldRecord> world_saved(int32_t key) const;
  std::optional<WorldRecord> world_synced(int32_t key) const;
  int64_t daily_target_count(const SimEntity& player, server::EventId eid) const;
  int64_t bless_tree_count() const;
  const std::vector<std::vector<Value>>& siege_records() const { return siege_records_; }
  const std::map<int32_t, std::pair<double, double>>& lucky_percent() const { return lucky_percent_; }
  // The hook tables the layer attached (null: none).
  const server::HookTables* hook_tables() const { return runner_.tables(); }
  // The core the server's own object files share (sim/server_core.h).
  SimCore& core() { return *core_; }
  const SimCore& core() const { return *core_; }
  // Every hook the server calls goes through its runner (the object files call hooks there).
  SimHookRunner& runner() { return runner_; }
  const SimHookRunner& runner() const { return runner_; }


 private:
  std::unique_ptr<SimCore> core_;
  std::unique_ptr<SimSkills> skills_;

  std::map<int32_t, WorldRecord> world_;
  std::map<int32_t, WorldRecord> world_saved_;
  std::map<int32_t, WorldRecord> world_synced_;

  std::vector<std::vector<Value>> siege_records_;
  std::map<int32_t, std::pair<double, double>> lucky_percent_;

  SimControls controls_;
  SimJournal journal_;
  // The deferred log lines and the log texts the log and the journal wait on (see log_info and
  // log_info_deferred).
  DeferredLines deferred_lines_;
  BlockQueue<std::string> kept_texts_;
  // Drops them once neither waits on any.
  void drop_kept_lines();
  SimHookRunner runner_;
  SimInput input_{*this};

  std::unique_ptr<SimEventTable> event_;
  std::unique_ptr<SimLootTable> loot_;
  std::unique_ptr<SimGiftTable> gift_;
  std::unique_ptr<SimDailyActTable> daily_act_;
  std::unique_ptr<SimHeadTitleTable> head_title_;
  std::unique_ptr<SimItemTable> item_;
  std::unique_ptr<SimVipTable> vip_;
  std::unique_ptr<SimEntityTable> entity_table_;
  std::unique_ptr<SimServerDataTable> server_data_;
  std::unique_ptr<SimNewServerTable> new_server_;
  std::unique_ptr<SimSceneTable> scene_table_;
  std::unique_ptr<SimScnMgr> scn_mgr_;
};

// The stand-in's own entity behind an interface reference (every entity of this server is one).
inline SimEntity& sim_of(server::Entity& e) { return static_cast<SimEntity&>(e); }
inline const SimEntity& sim_of(const server::Entity& e) { return static_cast<const SimEntity&>(e); }

}  // namespace rpg::sim
