// Stand-in world event scheduler and global event data. A run begins with `start_event`: the
// scheduler calls `onStart` with the run record {starttime, otherdata}; when it answers true the
// run counts as running (`isActive`, `getStopTime`) until its stop time. At the stop time (or at
// `stop_event`) `onStop` runs whatever `onStart` answered. Global event data is never saved and
// never reset by the scheduler; an event that is not running has no stop time, except inside the
// onStart of its run.
#include <algorithm>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

bool SimEventTable::isActive(server::EventId eid) const {
  auto it = runs_.find(eid);
  return it != runs_.end() && it->second.active && s_.unix_time() < it->second.stop;
}

std::optional<int64_t> SimEventTable::getStopTime(server::EventId eid) const {
  // Inside its own onStart a run already has its stop time (the start handlers bind the scenes
  // they create to it).
  auto it = runs_.find(eid);
  if (it != runs_.end() && it->second.starting) return it->second.stop;
  if (!isActive(eid)) return std::nullopt;
  return it->second.stop;
}

void SimEventTable::start(server::EventId eid, int64_t stop_unix, TableRef otherdata) {
  if (runs_.count(eid)) stop(eid, std::nullopt);
  Run run;
  run.id = next_run_++;
  run.start = s_.unix_time();
  run.stop = stop_unix;
  run.record = TableRef::make();
  run.record->set("starttime", Value(run.start));
  run.record->set("otherdata", Value(otherdata ? otherdata : TableRef::make()));
  run.starting = true;
  const uint64_t id = run.id;
  const TableRef record = run.record;
  runs_[eid] = run;
  const bool ok = s_.runner().run_hook_value(std::optional<bool>(), &server::HookTables::gdEventExtension, eid, &server::EventHooks::onStart, eid, *record)
                      .value_or(false);
  auto it = runs_.find(eid);
  if (it == runs_.end() || it->second.id != id) return;  // stopped from inside its own start
  it->second.active = ok;
  it->second.starting = false;
  s_.journal().add(JournalEntry::Kind::Service, "Event.onStart", eid, {}, {Value(eid), Value(ok), Value(stop_unix)});
  s_.core().schedule(stop_unix * 1000, s_.core().next_arming(), [this, eid, id] { stop(eid, id); });
}

void SimEventTable::stop(server::EventId eid, std::optional<uint64_t> run) {
  auto it = runs_.find(eid);
  if (it == runs_.end() || (run && it->second.id != *run)) return;
  const TableRef record = it->second.record;
  runs_.erase(it);
  s_.journal().add(JournalEntry::Kind::Service, "Event.onStop", eid, {}, {Value(eid)});
  s_.runner().run_hook(&server::HookTables::gdEventExtension, eid, &server::EventHooks::onStop, eid, record.get());
}

void Server::start_event(server::EventId eid, int64_t stop_unix, TableRef otherdata) {
  event_->start(eid, stop_unix, std::move(otherdata));
}

void Server::stop_event(server::EventId eid) { event_->stop(eid, std::nullopt); }

void SimEventTable::useBlessTreeItem(server::Entity& entity, int32_t amount) {
  bless_tree_ += amount;
  s_.journal().add(JournalEntry::Kind::Service, "Event.useBlessTreeItem", entity.getID(), {}, {Value(amount)});
}

void SimEventTable::MeiNvhuSongStart(server::Entity& player) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.MeiNvhuSongStart", player.getID());
}

Error SimEventTable::MeiNvhuSongEnd(server::Entity& player, double monster_gid, bool flag) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.MeiNvhuSongEnd", player.getID(), {},
                 {Value(monster_gid), Value(flag)});
  return s_.controls().service_answer("Event.MeiNvhuSongEnd");
}

Error SimEventTable::HangHuiMeiNvHuSongStart(server::Entity& player, double flag) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongStart", player.getID(), {}, {Value(flag)});
  return s_.controls().service_answer("Event.HangHuiMeiNvHuSongStart");
}

Error SimEventTable::HangHuiMeiNvHuSongEnd(server::Entity& player) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongEnd", player.getID());
  return s_.controls().service_answer("Event.HangHuiMeiNvHuSongEnd");
}

void SimEventTable::HangHuiMeiNvHuSongDie(server::Entity& monster) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongDie", monster.getID());
}

void SimEventTable::HangHuiMeiNvHuSongFailed(server::Entity& monster) {
  s_.journal().add(JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongFailed", monster.getID());
}

// The dice board is the server's own; the stand-in keeps only the token's cell (never before the
// first, 0) and how often the stage's cell events were dealt.
void SimEventTable::walkstep(server::Entity& entity, int32_t steps) {
  SimEntity& p = sim_of(entity);
  p.board_cell() = std::max<int64_t>(0, p.board_cell() + steps);
  s_.journal().add(JournalEntry::Kind::Service, "Event.walkstep", p.getID(), {}, {Value(steps), Value(p.board_cell())});
}

void SimEventTable::rollRandomSeed(server::Entity& entity) {
  SimEntity& p = sim_of(entity);
  ++p.board_deals();
  s_.journal().add(JournalEntry::Kind::Service, "Event.rollRandomSeed", p.getID(), {}, {Value(p.board_deals())});
}

}  // namespace rpg::sim
