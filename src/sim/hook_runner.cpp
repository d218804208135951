/*
 * Settles what piled up during hook calls once the outermost scope closes: queued deaths first,
 * then the settled callback, then the release of removed objects. The depth counter decides
 * whether a new death waits or is settled at once. Lookups by id search the kept objects linearly
 * and give null once these are released.
 */
#include "sim/hook_runner.h"

#include <string>

namespace rpg::sim {

SimHookRunner::SimHookRunner(server::ServerHost& host, std::function<void(server::EntityId)> settle_death,
                             std::function<void()> settled)
    : host_(host), settle_death_(std::move(settle_death)), settled_(std::move(settled)) {}

// The refused scope has still raised depth_, and its destructor lowers it again, so the count
// stays balanced.
void SimHookRunner::refuse_nesting() {
  host_.log_error("hook nesting deeper than " + std::to_string(kMaxDepth) + ": call refused");
}

void SimHookRunner::failed(const std::exception& e) { host_.log_error(std::string("hook failed: ") + e.what()); }

void SimHookRunner::settle() {
  // settled_ runs at depth 0, so a scope it opens and closes would start a second settlement
  // without this flag.
  if (settling_) return;
  settling_ = true;
  ++depth_;  // hooks run by the settlement are nested in it
  while (!pending_deaths_.empty()) {
    server::EntityId id = pending_deaths_.front();
    // Taken off the queue before it is settled, since settling may append further deaths; the loop
    // handles those too, in order of arrival.
    pending_deaths_.erase(pending_deaths_.begin());
    settle_death_(id);
  }
  --depth_;
  settled_();
  removed_entities_.clear();
  closed_scenes_.clear();
  removed_items_.clear();
  settling_ = false;
}

void SimHookRunner::add_death(server::EntityId victim) {
  pending_deaths_.push_back(victim);
  if (depth_ == 0) settle();
}

SimEntity* SimHookRunner::removed_entity(server::EntityId id) const {
  for (const auto& e : removed_entities_)
    if (e->getID() == id) return e.get();
  return nullptr;
}

SimScene* SimHookRunner::closed_scene(server::InstanceId id) const {
  for (const auto& s : closed_scenes_)
    if (s->getID() == id) return s.get();
  return nullptr;
}

SimItem* SimHookRunner::removed_item(server::ItemIid iid) const {
  for (const auto& item : removed_items_)
    if (item->getIID() == iid) return item.get();
  return nullptr;
}

bool SimHookRunner::entry_shown(server::Entity& player, int32_t page, int32_t numid) {
  return hook_value(false, [&](const server::HookTables& t) {
    return server::npc_entry_shown(t.gdNPCFuncShow, page, numid, player);
  });
}

void SimHookRunner::run_skill_hook(
    server::Entity& entity, int32_t skill, const Table* skills,
    std::function<server::HookResult(server::Entity&, const Table&)> server::SkillHooks::*member) {
  hook([&](const server::HookTables& t) {
    // The entry tests false when no hooks are found, so its record is read only after that test.
    const server::SkillEntry s = server::find_skill(t.gdSkillExtension, skills, skill);
    if (s) server::call(s, member, entity, *s.record);
  });
}

}  // namespace rpg::sim
