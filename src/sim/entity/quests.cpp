// Stand-in entities: quests.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

server::Quest* SimEntity::getQuest(int32_t line) {
  const auto& quests = seen().quests;
  auto it = quests.find(line);
  return it == quests.end() ? nullptr : it->second.get();
}

// A quest already held under the same key is replaced and destroyed, so pointers from getQuest to
// it end here.
void SimEntity::addQuest(int32_t a, int32_t b) {
  more().quests[a] = std::make_unique<SimQuest>(b);
  server_.journal().add(JournalEntry::Kind::Service, "addQuest", id_, {}, {Value(a), Value(b)});
}

// Matches by address, not by id; a quest this entity does not hold changes nothing.
void SimEntity::deleteQuest(server::Quest& quest) {
  auto& quests = more().quests;
  for (auto it = quests.begin(); it != quests.end(); ++it) {
    if (it->second.get() != &quest) continue;
    server_.journal().add(JournalEntry::Kind::Sync, "deleteQuest", id_, {}, {Value(quest.getStaticID())});
    // Ownership moves out before the erase, which then destroys only an empty pointer and leaves
    // the caller's reference valid.
    more().dropped_quests.push_back(std::move(it->second));  // still readable by the caller
    quests.erase(it);
    return;
  }
}

void SimEntity::updateQuest(server::Quest& quest) {
  const auto* q = static_cast<const SimQuest*>(&quest);
  server_.journal().add(JournalEntry::Kind::Sync, "updateQuest", id_, {}, {Value(q->getStaticID()), Value(q->state())});
}

}  // namespace rpg::sim
