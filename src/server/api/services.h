// The game server's service tables: `Event`, `Loot`, `Gift`, `DailyAct`, `HeadTitle`, `Item`,
// `Vip`, `Entity`, `ServerData`, `gNewServer`, the `Scene` table (scene creation and
// conveyance) and the scene manager `gdScnMgr`. ServerHost gives each one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/api/types.h"

namespace rpg::server {

// `Event`: the world event scheduler and its global event data (X, Y, Z per event id, never saved).
class EventTable {
 public:
  virtual ~EventTable() = default;
  // True after `onStart` answered true, until the run's stop time.
  virtual bool isActive(EventId eid) const = 0;
  // Unix seconds at which the current run ends; nothing when the event is not running.
  virtual std::optional<int64_t> getStopTime(EventId eid) const = 0;
  // Global event data; 0 where no handler wrote.
  virtual EventData getEventData(EventId eid) const = 0;
  virtual double getEventDataX(EventId eid) const = 0;  // X: start times of entry windows, kept generator ids
  virtual double getEventDataY(EventId eid) const = 0;  // Y
  virtual double getEventDataZ(EventId eid) const = 0;  // Z
  virtual void setEventDataX(EventId eid, double value) = 0;  // held by the scheduler, never saved
  virtual void setEventDataY(EventId eid, double value) = 0;  // as X
  virtual void setEventDataZ(EventId eid, double value) = 0;  // as X
  // Feeds the main city's blessing tree (fireworks).
  virtual void useBlessTreeItem(Entity& entity, int32_t amount) = 0;
  // Starts the personal escort.
  virtual void MeiNvhuSongStart(Entity& player) = 0;
  // Hands the personal escort in; the code is the hand-in's answer.
  virtual Error MeiNvhuSongEnd(Entity& player, double monster_gid, bool flag) = 0;
  // Starts the guild escort.
  virtual Error HangHuiMeiNvHuSongStart(Entity& player, double flag) = 0;
  // Hands the guild escort in.
  virtual Error HangHuiMeiNvHuSongEnd(Entity& player) = 0;
  // The guild escort maiden died.
  virtual void HangHuiMeiNvHuSongDie(Entity& monster) = 0;
  // A maiden left with `attr_time_to_live` at 0 or below.
  virtual void HangHuiMeiNvHuSongFailed(Entity& monster) = 0;
  // Moves the dice-board token (steps 1 to 5 or -1 to -5).
  virtual void walkstep(Entity& entity, int32_t steps) = 0;
  // Deals the random cell events of the player's current stage anew.
  virtual void rollRandomSeed(Entity& entity) = 0;
};

// `Loot`: draws a `gdLoots` table and grants the result.
class LootTable {
 public:
  virtual ~LootTable() = default;
  // Reason `Op_UseItem`, `LootItemBind` (bound grant) or `Op_Mine`; a drop that does not fit is not granted.
  virtual void callReward(Entity& entity, int32_t loot, ReasonCode reason) = 0;
};

// `Gift`: forwarded gift claims.
class GiftTable {
 public:
  virtual ~GiftTable() = default;
  // Claims the player's gift of that index; callers answer the code unchanged.
  virtual Error getPlayerGift(Entity& entity, int32_t gift_index) = 0;
  // Claims the login gift; callers answer the code unchanged.
  virtual Error getNSLoginGift(Entity& entity) = 0;
};

// `DailyAct`: daily targets.
class DailyActTable {
 public:
  virtual ~DailyActTable() = default;
  // Finishes the daily target of that index; callers answer the code unchanged.
  virtual Error Finish(Entity& entity, int32_t index) = 0;
  // Claims its reward; callers answer the code unchanged.
  virtual Error GetReward(Entity& entity, int32_t index) = 0;
  // Counts one toward the daily target of that event; repeated calls are harmless.
  virtual void AddTargetCnt(Entity& entity, EventId eid) = 0;
};

// `HeadTitle`: titles shown above players.
class HeadTitleTable {
 public:
  virtual ~HeadTitleTable() = default;
  // Grants the title (and attaches its title gene).
  virtual Error entityGetHeadTitle(Entity& entity, int32_t title) = 0;
  // Pushes and keeps the set of owned titles.
  virtual void syncAndSaveHas(Entity& entity) = 0;
  // Takes the title away (and detaches its title gene).
  virtual void entityRmvHeadTitle(Entity& entity, int32_t title) = 0;
  // Re-checks the prayer title from `attr_worldpray_cnt`.
  virtual void checkPrayCnt(Entity& entity) = 0;
};

// `Item`: item services.
class ItemTable {
 public:
  virtual ~ItemTable() = default;
  // Finds the hollow item of that instance; callers answer the code unchanged.
  virtual Error findHollowItem(Entity& entity, ItemIid iid) = 0;
  // Restores all equipment durability.
  virtual Error RepairAllItem(Entity& entity) = 0;
  // Takes the worn item's values off the player.
  virtual void onPutOff(Entity& entity, ItemInstance& item) = 0;
  // Applies them again.
  virtual void onPutOn(Entity& entity, ItemInstance& item) = 0;
};

// `Vip`.
class VipTable {
 public:
  virtual ~VipTable() = default;
  // `Success` when the privilege was spent.
  virtual Error useClearRedName(Entity& entity) = 0;
};

// The host's `Entity` table (entity services, not the entity object).
class EntityTable {
 public:
  virtual ~EntityTable() = default;
  // Revives the player in that way; callers answer the code unchanged.
  virtual Error revive(Entity& entity, int32_t relive_kind) = 0;
  // True at the level cap.
  virtual bool checkEntityMaxLevel(Entity& entity) const = 0;
};

// `ServerData`.
class ServerDataTable {
 public:
  virtual ~ServerDataTable() = default;
  // The server's day number since it opened.
  virtual int64_t beginday() const = 0;
};

// `gNewServer`.
class NewServerTable {
 public:
  virtual ~NewServerTable() = default;
  // The new-server reward for the first city master.
  virtual void rewardBest(int32_t which) = 0;
};

// The host's `Scene` table: scene creation and conveyance. Conveyances take effect at once:
// the leave and enter hooks have run, and `getScene` gives the target instance, when they return.
class SceneTable {
 public:
  virtual ~SceneTable() = default;
  // Instance id of a new scene of that map (its `onLoad` runs inside); nothing for an unknown map.
  // The stop time is only stored; the stop handlers close their scenes.
  virtual std::optional<InstanceId> onCreate(MapId map, std::optional<int64_t> stop_time = std::nullopt) = 0;
  // Into that map (the permanent or earliest running instance) at the map's default cell.
  virtual Error conveyentitytoscene(Entity& entity, MapId map) = 0;
  // Into a new instance of that map; nothing is counted unless `Success`.
  virtual Error conveyentitytoNewInstance(Entity& entity, MapId map) = 0;
  // The caller and the team members standing in the caller's instance into one new instance.
  virtual Error conveyTeamtoNewInstance(Entity& entity, MapId map) = 0;
  // On to the next ice palace layer.
  virtual void conveyentitytoNextScene(Entity& entity, MapId map) = 0;
  // Into that running instance of that map.
  virtual void conveyentitytoSpecificInstance(Entity& entity, MapId map, InstanceId instance) = 0;
  // Next to that NPC.
  virtual void conveyentitytoNPC(Entity& entity, int32_t npc) = 0;
  // To that cell of that map.
  virtual void conveyentitytoAnywhere(Entity& entity, MapId map, double x, double y) = 0;
  // Back to the scene and cell held before entering the current instance (else map 2 at 147, 130).
  virtual void conveyBack(Entity& entity) = 0;
  // To a random free cell of the current map.
  virtual Error conveytoRandomPos(Entity& entity) = 0;
  // To the last safe zone, or to that area of `gdAreaToMap`.
  virtual Error conveytoSafeArea(Entity& entity, std::optional<int32_t> area = std::nullopt) = 0;
};

// `gdScnMgr`: the scene manager.
class ScnMgr {
 public:
  virtual ~ScnMgr() = default;
  // The earliest created running instance of that map, or nothing.
  virtual Scene* getSceneBySid(MapId map) const = 0;
  // The running instance with that id, or nothing.
  virtual Scene* getScene(InstanceId instance) const = 0;
  // Moves the player into that map at that cell.
  virtual void enterScene(Entity& entity, MapId map, double x, double y) = 0;
};

}  // namespace rpg::server
