// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// A quest a player holds on one quest line.
class Quest {
 public:
  virtual ~Quest() = default;
  // Quest id (`gdQuests` key).
  virtual int32_t getStaticID() const = 0;
  // `state_Finished` or `state_Available` of the host's quest states.
  virtual void setState(int32_t state) = 0;
};

// Quests.
class EntityQuests {
 public:
  virtual ~EntityQuests() = default;

  // The quest held on that line, or nothing.
  virtual Quest* getQuest(int32_t line) = 0;
  // Gives a quest (the board game passes 6, 999: its quest line and quest).
  virtual void addQuest(int32_t a, int32_t b) = 0;
  // Drops the quest's progress.
  virtual void deleteQuest(Quest& quest) = 0;
  // Stores and pushes the quest.
  virtual void updateQuest(Quest& quest) = 0;
};

}  // namespace rpg::server
