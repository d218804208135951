// Stand-in entities: quests.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

server::Quest* SimEntity::getQuest(int32_t line) {
  auto it = quests_.find(line);
  return it == quests_.end() ? nullptr : it->second.get();
}

void SimEntity::addQuest(int32_t a, int32_t b) {
  quests_[a] = std::make_unique<SimQuest>(b);
  server_.journal().add(JournalEntry::Kind::Service, "addQuest", id_, {}, {Value(a), Value(b)});
}

void SimEntity::deleteQuest(server::Quest& quest) {
  for (auto it = quests_.begin(); it != quests_.end(); ++it) {
    if (it->second.get() != &quest) continue;
    server_.journal().add(JournalEntry::Kind::Sync, "deleteQuest", id_, {}, {Value(quest.getStaticID())});
    dropped_quests_.push_back(std::move(it->second));  // still readable by the caller
    quests_.erase(it);
    return;
  }
}

void SimEntity::updateQuest(server::Quest& quest) {
  const auto* q = static_cast<const SimQuest*>(&quest);
  server_.journal().add(JournalEntry::Kind::Sync, "updateQuest", id_, {}, {Value(q->getStaticID()), Value(q->state())});
}

}  // namespace rpg::sim
