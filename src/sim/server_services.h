// The stand-in server's service tables, one class each; their code is in server_event.cpp,
// server_loot.cpp, server_services.cpp and server_travel.cpp.
#pragma once

#include <map>
#include <optional>

#include "sim/server_core.h"

namespace rpg::sim {

// `Event`: the world event scheduler and global event data (never saved, never reset by itself).
class SimEventTable final : public server::EventTable {
 public:
  // The table holds a reference to the server and owns nothing of it, so the server must outlive
  // the table.
  explicit SimEventTable(Server& s) : s_(s) {}

  bool isActive(server::EventId eid) const override;
  std::optional<int64_t> getStopTime(server::EventId eid) const override;
  // Answers a copy, so changing the returned value doesn't change the stored data; writes go
  // through the three setters below.
  server::EventData getEventData(server::EventId eid) const override { return data(eid); }
  double getEventDataX(server::EventId eid) const override { return data(eid).x; }
  double getEventDataY(server::EventId eid) const override { return data(eid).y; }
  double getEventDataZ(server::EventId eid) const override { return data(eid).z; }
  // Unlike the getters, a setter creates the entry of an event that has none. Setting x to 3 on a
  // fresh event stores x = 3 and leaves y and z at their defaults.
  void setEventDataX(server::EventId eid, double value) override { data_[eid].x = value; }
  void setEventDataY(server::EventId eid, double value) override { data_[eid].y = value; }
  void setEventDataZ(server::EventId eid, double value) override { data_[eid].z = value; }
  void useBlessTreeItem(server::Entity& entity, int32_t amount) override;
  void MeiNvhuSongStart(server::Entity& player) override;
  Error MeiNvhuSongEnd(server::Entity& player, double monster_gid, bool flag) override;
  Error HangHuiMeiNvHuSongStart(server::Entity& player, double flag) override;
  Error HangHuiMeiNvHuSongEnd(server::Entity& player) override;
  void HangHuiMeiNvHuSongDie(server::Entity& monster) override;
  void HangHuiMeiNvHuSongFailed(server::Entity& monster) override;
  void walkstep(server::Entity& entity, int32_t steps) override;
  void rollRandomSeed(server::Entity& entity) override;

  // State kept for an event in `runs_`, which is keyed by event id and so holds at most one of
  // these per event.
  struct Run {
    uint64_t id = 0;
    int64_t start = 0;  // Unix seconds
    int64_t stop = 0;   // Unix seconds
    bool active = false;
    bool starting = false;  // its onStart is running: the stop time is already known
    TableRef record;
  };
  void start(server::EventId eid, int64_t stop_unix, TableRef otherdata);
  void stop(server::EventId eid, std::optional<uint64_t> run);
  // Global event data is never saved: a restart loses it.
  void clear_data() { data_.clear(); }
  // What the blessing tree was fed in all.
  int64_t bless_tree() const { return bless_tree_; }

 private:
  // Looks up with `find` rather than `operator[]`, which keeps the getters const and leaves no
  // entry behind for an event that was merely read; such an event answers a default `EventData`.
  server::EventData data(server::EventId eid) const {
    auto it = data_.find(eid);
    return it == data_.end() ? server::EventData{} : it->second;
  }
  Server& s_;
  // Emptied by `clear_data`, which leaves `runs_`, `next_run_` and `bless_tree_` as they are.
  std::map<server::EventId, server::EventData> data_;
  std::map<server::EventId, Run> runs_;
  uint64_t next_run_ = 1;
  int64_t bless_tree_ = 0;
};

class SimLootTable final : public server::LootTable {
 public:
  explicit SimLootTable(Server& s) : s_(s) {}
  void callReward(server::Entity& entity, int32_t loot, server::ReasonCode reason) override;

 private:
  void draw(SimEntity& player, int32_t loot, server::ReasonCode reason, bool bound, int depth);
  Server& s_;
};

// Hands out nothing itself: both calls go to the journal and answer the code set for that
// operation. The gift index is recorded unchecked.
class SimGiftTable final : public server::GiftTable {
 public:
  explicit SimGiftTable(Server& s) : s_(s) {}
  Error getPlayerGift(server::Entity& entity, int32_t gift_index) override;
  Error getNSLoginGift(server::Entity& entity) override;

 private:
  Server& s_;
};

// Finishing and rewarding are merely journaled and don't look at the counts; `targets_` is fed by
// `AddTargetCnt` and read by `target_count`.
class SimDailyActTable final : public server::DailyActTable {
 public:
  explicit SimDailyActTable(Server& s) : s_(s) {}
  Error Finish(server::Entity& entity, int32_t index) override;
  Error GetReward(server::Entity& entity, int32_t index) override;
  // Ignores an entity that isn't a player, without a journal entry. The count is keyed by global
  // id while the journal records the entity id, so look the two up with different ids.
  void AddTargetCnt(server::Entity& entity, server::EventId eid) override;
  // Counts of `AddTargetCnt` by player and event.
  int64_t target_count(server::GlobalId player, server::EventId eid) const;

 private:
  Server& s_;
  // A pair gets its entry at its first count; `target_count` answers 0 for a pair without one.
  std::map<std::pair<server::GlobalId, server::EventId>, int64_t> targets_;
};

class SimHeadTitleTable final : public server::HeadTitleTable {
 public:
  explicit SimHeadTitleTable(Server& s) : s_(s) {}
  // Answers InvalidEntity for a non-player, InvalidParam for a title missing from a loaded
  // `gdHeadTitle`, and AlreadyGet for a title already held. The title is inserted before its genes
  // are attached. The title gene is read from slot 2 * (static id - 1) + gender, so static id 2
  // with gender 1 reads key 3.
  Error entityGetHeadTitle(server::Entity& entity, int32_t title) override;
  void syncAndSaveHas(server::Entity& entity) override;
  // Does nothing for a title not held. The title is erased before its genes are detached, so a
  // detach hook that calls back here returns at once.
  void entityRmvHeadTitle(server::Entity& entity, int32_t title) override;
  void checkPrayCnt(server::Entity& entity) override;
  // The title gene of a title for the player's career and gender slot; 0 for none.
  int32_t title_gene(const SimEntity& player, int32_t title) const;
  // The gene that times a title and its seconds; gene 0 for a title without a time limit.
  struct TitleTimer {
    int32_t gene = 0;
    double seconds = 0;
  };
  // Needs both a non-zero `durationgene` and a positive `durationtime`; a record with a gene but 0
  // seconds answers gene 0, and callers test the gene alone.
  TitleTimer title_timer(int32_t title) const;

 private:
  Server& s_;
};

class SimItemTable final : public server::ItemTable {
 public:
  explicit SimItemTable(Server& s) : s_(s) {}
  Error findHollowItem(server::Entity& entity, server::ItemIid iid) override;
  Error RepairAllItem(server::Entity& entity) override;
  // Journals the item's instance id; being void, it drops the code set for the operation.
  void onPutOff(server::Entity& entity, server::ItemInstance& item) override;
  void onPutOn(server::Entity& entity, server::ItemInstance& item) override;

 private:
  Server& s_;
};

class SimVipTable final : public server::VipTable {
 public:
  explicit SimVipTable(Server& s) : s_(s) {}
  Error useClearRedName(server::Entity& entity) override;

 private:
  Server& s_;
};

class SimEntityTable final : public server::EntityTable {
 public:
  explicit SimEntityTable(Server& s) : s_(s) {}
  // Records the call and answers the set code; it doesn't bring the entity back to life.
  Error revive(server::Entity& entity, int32_t relive_kind) override;
  // Reaching the cap counts as being at it: with a curve whose highest index is 120, level 119
  // answers false and level 120 true.
  bool checkEntityMaxLevel(server::Entity& entity) const override;

 private:
  Server& s_;
};

class SimServerDataTable final : public server::ServerDataTable {
 public:
  explicit SimServerDataTable(Server& s) : s_(s) {}
  // Read from the controls at each call, so a test that changes the day sees it at once.
  int64_t beginday() const override { return s_.controls().beginday(); }

 private:
  Server& s_;
};

class SimNewServerTable final : public server::NewServerTable {
 public:
  explicit SimNewServerTable(Server& s) : s_(s) {}
  // Journaled under entity id 0, since no entity takes part in the call.
  void rewardBest(int32_t which) override;

 private:
  Server& s_;
};

class SimSceneTable final : public server::SceneTable {
 public:
  explicit SimSceneTable(Server& s) : s_(s) {}
  std::optional<server::InstanceId> onCreate(server::MapId map, std::optional<int64_t> stop_time = std::nullopt) override;
  Error conveyentitytoscene(server::Entity& entity, server::MapId map) override;
  Error conveyentitytoNewInstance(server::Entity& entity, server::MapId map) override;
  Error conveyTeamtoNewInstance(server::Entity& entity, server::MapId map) override;
  void conveyentitytoNextScene(server::Entity& entity, server::MapId map) override;
  void conveyentitytoSpecificInstance(server::Entity& entity, server::MapId map, server::InstanceId instance) override;
  void conveyentitytoNPC(server::Entity& entity, int32_t npc) override;
  void conveyentitytoAnywhere(server::Entity& entity, server::MapId map, double x, double y) override;
  void conveyBack(server::Entity& entity) override;
  Error conveytoRandomPos(server::Entity& entity) override;
  Error conveytoSafeArea(server::Entity& entity, std::optional<int32_t> area = std::nullopt) override;

 private:
  // The running instance a convey into `map` goes to: the earliest running one, else the
  // permanent instance opened now; nothing for an unknown map.
  SimScene* target_of(server::MapId map);
  Server& s_;
};

class SimScnMgr final : public server::ScnMgr {
 public:
  explicit SimScnMgr(Server& s) : s_(s) {}
  // Looking up by map goes through the running scenes, while `getScene` takes the id of one
  // instance; a map may have several instances, so the two aren't interchangeable.
  server::Scene* getSceneBySid(server::MapId map) const override { return s_.core().running_scene_of(map); }
  server::Scene* getScene(server::InstanceId instance) const override { return s_.scene(instance); }
  void enterScene(server::Entity& entity, server::MapId map, double x, double y) override;

 private:
  Server& s_;
};

}  // namespace rpg::sim
