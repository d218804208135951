// ServerHost: the game server as the layer sees it. Besides the Host services (log, print,
// `index_forbidden`, clock, random) it gives the global functions of the script interface (world
// data, guild lookups, rankings, cross-server and siege, messages, combat functions), the
// service tables, the host constant tables and entity lookup by id.
//
// The server layer attaches itself with `set_hook_tables` (the hook tables the host calls) and
// `set_layer_env` (the Env whose design tables the host reads: `gdLoots`, `gdItems`, `gdGenes`,
// `gdMonsters`, `gdMaps` ... and the id tables `Error`, `Opcode`, `EntityProp`, `ItemProp`).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/host.h"
#include "server/api/entity.h"
#include "server/api/guild.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/api/skill_builder.h"
#include "server/api/types.h"

namespace rpg {
class Env;
}

namespace rpg::server {

// Constant tables the game server provides, read by member name. The values are the host's.
struct HostConstants {
  // `Combat`: attribute codes; code `prop_End` + c is the percent variant of c.
  struct {
    int32_t prop_HPMax = 1, prop_HP = 3, prop_MP = 4;
    int32_t prop_PATK_Min = 5, prop_PATK_Max = 6, prop_MATK_Min = 7, prop_MATK_Max = 8;
    int32_t prop_TATK_Min = 9, prop_TATK_Max = 10, prop_PDEF_Min = 11, prop_PDEF_Max = 12;
    int32_t prop_MDEF_Min = 13, prop_MDEF_Max = 14;
    int32_t prop_Hit = 17, prop_Dodge = 18, prop_Magic_Hit = 19, prop_Magic_Dodge = 20;
    int32_t prop_Posion_Dodge = 21, prop_Posion_Recovery_Point = 22, prop_Palsy = 23;
    int32_t prop_Luck = 25, prop_Curse = 26, prop_Holy_Damage = 27, prop_Damage_to_Magic = 28;
    int32_t prop_End = 29;
    int32_t PercentToInt = 100;
  } Combat;
  // `CombatProp`: the no-change reasons.
  struct {
    int32_t batt_miss = 0, batt_immunity = 0;
  } CombatProp;
  // `EventProp`: entity event groups and events.
  struct {
    int32_t GT_Combat = 0, GT_Quest = 0;
    int32_t EID_Be_Attacked = 0, EID_EffectRmv = 0, EID_Be_Collided = 0, EID_Fly = 0, EID_Be_Poison = 0;
    int32_t EID_GoToInstance = 0;
  } EventProp;
  // `Pkstate`: name colour states.
  struct {
    int32_t pks_white = 0, pks_yellow = 0, pks_gray = 0;
  } Pkstate;
  // `Effect`: visual states.
  struct {
    int32_t effect_firereborn = 0, effect_be_attacking = 0, effect_freezon_ice = 0, effect_violent = 0;
  } Effect;
  // `Quest`: quest lines (`line_Main` .. `line_Emigrated` is a numeric range), kinds and states.
  struct {
    int32_t line_Main = 0, line_Emigrated = 0, type_ItemCollect = 0;
    int32_t state_Finished = 0, state_Available = 0;
  } Quest;
  // `EnumSceneID`: `WangCheng` is map 2 (`wc`).
  struct {
    int32_t WangCheng = 2;
  } EnumSceneID;
  // `WorldBlob`: ranking chart keys.
  struct {
    int32_t blob_fireworks_data = 0;
  } WorldBlob;
};

// The server's local date and time (its own time zone), from the same clock as `unix_time`.
struct LocalTime {
  int32_t year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int32_t weekday = 4;                      // 0 Sunday, 1 Monday .. 6 Saturday
  int32_t hour = 0, minute = 0, second = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class ServerHost : public Host {
 public:
  // --- standard services beside Host's clock and random source
  // Local date, weekday, hour and minute of the current time (schedules by weekday and hour).
  virtual LocalTime local_time() const = 0;

  // --- attaching the layer
  // The layer's hook tables, which the host calls each hook through (`call`); null: no
  // scripted behaviour anywhere.
  virtual void set_hook_tables(const HookTables* tables) = 0;
  // The layer's Env, read for design tables and id tables.
  virtual void set_layer_env(const Env* env) = 0;

  // --- service tables
  virtual EventTable& Event() = 0;              // the event scheduler and global event data
  virtual LootTable& Loot() = 0;                // loot draws from `gdLoots`
  virtual GiftTable& Gift() = 0;                // gift claims
  virtual DailyActTable& DailyAct() = 0;        // daily targets
  virtual HeadTitleTable& HeadTitle() = 0;      // head titles
  virtual ItemTable& Item() = 0;                // item services
  virtual VipTable& Vip() = 0;                  // VIP privileges
  virtual ServerDataTable& ServerData() = 0;    // the server's own data (day number)
  virtual NewServerTable& gNewServer() = 0;     // new-server rewards
  virtual ScnMgr& gdScnMgr() = 0;               // the scene manager
  // The host's `Scene` table (creation and conveyance); named apart from the Scene object.
  virtual SceneTable& scene_table() = 0;
  // The host's `Entity` table (`revive`, `checkEntityMaxLevel`); named apart from the Entity object.
  virtual EntityTable& entity_table() = 0;
  // `Combat`, `CombatProp`, `EventProp`, `Pkstate`, `Effect`, `Quest`, `EnumSceneID`, `WorldBlob`.
  virtual const HostConstants& constants() const = 0;

  // --- entity lookup (rules keep ids and look them up again)
  // The live entity with that runtime id anywhere on the server, or nothing.
  virtual Entity* find_entity(EntityId id) const = 0;
  // The online player with that global id, or nothing.
  virtual Entity* find_player(GlobalId id) const = 0;

  // --- guilds
  // The guild, or nothing (nothing for 0 or a disbanded guild).
  virtual Guild* getGuild(GuildId id) const = 0;
  // Visits every guild of the server.
  virtual void forEachGuild(const GuildVisitor& f) = 0;

  // --- world data: per key three numbers X, Y, Z and one string; memory until saved
  // 0 when never set or cleared.
  virtual double getWorldDataX(int32_t key) const = 0;
  virtual double getWorldDataY(int32_t key) const = 0;  // as X
  virtual double getWorldDataZ(int32_t key) const = 0;  // as X
  // Each changes one number in memory; `saveWorldData` persists it.
  virtual void setWorldDataX(int32_t key, double value) = 0;
  virtual void setWorldDataY(int32_t key, double value) = 0;  // as setWorldDataX
  virtual void setWorldDataZ(int32_t key, double value) = 0;  // as setWorldDataX
  // Sets the record's string.
  virtual void setWorldDataStr(int32_t key, std::string_view text) = 0;
  // The other name of `setWorldDataStr`.
  virtual void setWorldDataS(int32_t key, std::string_view text) = 0;
  // Counts X up in memory (one by default).
  virtual void addWorldDataX(int32_t key, double delta = 1) = 0;
  // Persists the record.
  virtual void saveWorldData(int32_t key) = 0;
  // Pushes the record to every client ("world_int_prop_" + key, "world_string_prop_" + key).
  virtual void syncWorldData(int32_t key) = 0;
  // Clears the record, numbers and string.
  virtual void resetWorldData(int32_t key) = 0;
  // Re-assigns the head titles bound to that record to its new holder.
  virtual void updateHeadTitle(int32_t key) = 0;

  // --- rankings, cross-server and siege
  // Entries of the arena ranking.
  virtual int64_t getArearankLength() const = 0;
  // Global id at that rank; 0 when the rank is empty.
  virtual GlobalId getArearankPid(int64_t rank) const = 0;
  // The player's rank in that chart (`WorldBlob` key); 0 when unranked.
  virtual int64_t getPlayerRankInChart(int32_t chart, GlobalId player) const = 0;
  // True on the cross-server battle server.
  virtual bool isCrossServer() const = 0;
  // Called first at the siege stop, before any siege scene closes.
  virtual void cleanLastGCZData() = 0;
  // Sends a cross-server siege result to the winner's own server.
  virtual void recordCrossGCZResult(GuildId guild) = 0;
  // The server's record of each siege; (0, previous, "", "") when nobody holds the palace.
  virtual void gczRecord(GuildId winner, GuildId previous, std::string_view winner_name,
                         std::string_view master_name) = 0;
  // Registers the guild for the next siege.
  virtual void setGCZApply(GuildId guild) = 0;

  // --- combat functions
  // One luck row for the host's own steps (called per row each time the skill module loads).
  virtual void onInitLuckyPercent(int32_t luck, double min, double max) = 0;
  // Targets of the cast being carried out; at least 1 while a target is handled.
  virtual int64_t getSkillTargetCnt() const = 0;
  // The layer has loaded modules (at start, and again after a reload): the host builds what it
  // derives from the hook tables, such as each skill record's step chain (skill `onLoad`).
  virtual void layer_loaded() {}

  // --- messages
  // A floating announcement to every player of the server.
  virtual void syncFloatMessage(std::string_view text) = 0;
  // A line in the server-wide system chat (the client turns its link markup into links).
  virtual void syncsysChatMsg(std::string_view text) = 0;
};

}  // namespace rpg::server
