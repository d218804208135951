// The stand-in server's service tables, one class each; their code is in server_event.cpp,
// server_loot.cpp, server_services.cpp and server_travel.cpp.
#pragma once

#include <map>
#include <optional>

#include "sim/server.h"

namespace rpg::sim {

// `Event`: the world event scheduler and global event data (never saved, never reset by itself).
class Server::EventImpl final : public server::EventTable {
 public:
  explicit EventImpl(Server& s) : s_(s) {}

  bool isActive(server::EventId eid) const override;
  std::optional<int64_t> getStopTime(server::EventId eid) const override;
  server::EventData getEventData(server::EventId eid) const override { return data(eid); }
  double getEventDataX(server::EventId eid) const override { return data(eid).x; }
  double getEventDataY(server::EventId eid) const override { return data(eid).y; }
  double getEventDataZ(server::EventId eid) const override { return data(eid).z; }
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

  struct Run {
    uint64_t id = 0;
    int64_t start = 0;  // Unix seconds
    int64_t stop = 0;   // Unix seconds
    bool active = false;
    TableRef record;
  };
  void start(server::EventId eid, int64_t stop_unix, TableRef otherdata);
  void stop(server::EventId eid, std::optional<uint64_t> run);
  // Global event data is never saved: a restart loses it.
  void clear_data() { data_.clear(); }

 private:
  server::EventData data(server::EventId eid) const {
    auto it = data_.find(eid);
    return it == data_.end() ? server::EventData{} : it->second;
  }
  Server& s_;
  std::map<server::EventId, server::EventData> data_;
  std::map<server::EventId, Run> runs_;
  uint64_t next_run_ = 1;
};

class Server::LootImpl final : public server::LootTable {
 public:
  explicit LootImpl(Server& s) : s_(s) {}
  void callReward(server::Entity& entity, int32_t loot, server::ReasonCode reason) override;

 private:
  void draw(SimEntity& player, int32_t loot, server::ReasonCode reason, bool bound, int depth);
  Server& s_;
};

class Server::GiftImpl final : public server::GiftTable {
 public:
  explicit GiftImpl(Server& s) : s_(s) {}
  Error getPlayerGift(server::Entity& entity, int32_t gift_index) override;
  Error getNSLoginGift(server::Entity& entity) override;

 private:
  Server& s_;
};

class Server::DailyActImpl final : public server::DailyActTable {
 public:
  explicit DailyActImpl(Server& s) : s_(s) {}
  Error Finish(server::Entity& entity, int32_t index) override;
  Error GetReward(server::Entity& entity, int32_t index) override;
  void AddTargetCnt(server::Entity& entity, server::EventId eid) override;

 private:
  Server& s_;
};

class Server::HeadTitleImpl final : public server::HeadTitleTable {
 public:
  explicit HeadTitleImpl(Server& s) : s_(s) {}
  Error entityGetHeadTitle(server::Entity& entity, int32_t title) override;
  void syncAndSaveHas(server::Entity& entity) override;
  void entityRmvHeadTitle(server::Entity& entity, int32_t title) override;
  void checkPrayCnt(server::Entity& entity) override;
  // The title gene of a title for the player's career and gender slot; 0 for none.
  int32_t title_gene(const SimEntity& player, int32_t title) const;

 private:
  Server& s_;
};

class Server::ItemImpl final : public server::ItemTable {
 public:
  explicit ItemImpl(Server& s) : s_(s) {}
  Error findHollowItem(server::Entity& entity, server::ItemIid iid) override;
  Error RepairAllItem(server::Entity& entity) override;
  void onPutOff(server::Entity& entity, server::ItemInstance& item) override;
  void onPutOn(server::Entity& entity, server::ItemInstance& item) override;

 private:
  Server& s_;
};

class Server::VipImpl final : public server::VipTable {
 public:
  explicit VipImpl(Server& s) : s_(s) {}
  Error useClearRedName(server::Entity& entity) override;

 private:
  Server& s_;
};

class Server::EntityTableImpl final : public server::EntityTable {
 public:
  explicit EntityTableImpl(Server& s) : s_(s) {}
  Error revive(server::Entity& entity, int32_t relive_kind) override;
  bool checkEntityMaxLevel(server::Entity& entity) const override;

 private:
  Server& s_;
};

class Server::ServerDataImpl final : public server::ServerDataTable {
 public:
  explicit ServerDataImpl(Server& s) : s_(s) {}
  int64_t beginday() const override { return s_.controls().beginday(); }

 private:
  Server& s_;
};

class Server::NewServerImpl final : public server::NewServerTable {
 public:
  explicit NewServerImpl(Server& s) : s_(s) {}
  void rewardBest(int32_t which) override;

 private:
  Server& s_;
};

class Server::SceneTableImpl final : public server::SceneTable {
 public:
  explicit SceneTableImpl(Server& s) : s_(s) {}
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

class Server::ScnMgrImpl final : public server::ScnMgr {
 public:
  explicit ScnMgrImpl(Server& s) : s_(s) {}
  server::Scene* getSceneBySid(server::MapId map) const override { return s_.running_scene_of(map); }
  server::Scene* getScene(server::InstanceId instance) const override { return s_.scene(instance); }
  void enterScene(server::Entity& entity, server::MapId map, double x, double y) override;

 private:
  Server& s_;
};

}  // namespace rpg::sim
