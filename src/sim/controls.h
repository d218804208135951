// The stand-in server's settings that a test or tool turns: the day number, rankings, the
// cross-server flag, the skill target count, the time zone, the host constants, the answers of
// the forwarding services, the daily player event ids and the map spawns. The server reads them
// where the script interface asks (reached through `Server::controls()`).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/server_host.h"

namespace rpg::sim {

class SimControls {
 public:
  SimControls();

  void set_beginday(int64_t day) { beginday_ = day; }
  int64_t beginday() const { return beginday_; }
  void set_cross_server(bool on) { cross_server_ = on; }
  bool cross_server() const { return cross_server_; }
  // The arena ranking, global ids from rank 1 on.
  void set_arena_ranking(std::vector<server::GlobalId> ranks) { arena_rank_ = std::move(ranks); }
  const std::vector<server::GlobalId>& arena_ranking() const { return arena_rank_; }
  void set_chart_rank(int32_t chart, server::GlobalId player, int64_t rank) { charts_[chart][player] = rank; }
  // The player's rank in that chart; 0 when unranked.
  int64_t chart_rank(int32_t chart, server::GlobalId player) const;
  void set_skill_target_cnt(int64_t n) { skill_target_cnt_ = n; }
  int64_t skill_target_cnt() const { return skill_target_cnt_; }
  // The server's time zone as seconds east of UTC (default 8 hours).
  void set_utc_offset(int64_t seconds) { utc_offset_s_ = seconds; }
  // The local date and time of a clock reading, in the server's time zone.
  server::LocalTime local_time_at(int64_t now_ms) const;
  // The Unix time of a local date and time.
  int64_t unix_time_of(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) const;
  // `Combat`, `CombatProp`, `EventProp` ... as the stand-in gives them; a test may change them.
  server::HostConstants& constants() { return constants_; }
  const server::HostConstants& constants() const { return constants_; }
  // The code a forwarding service answers ("Gift.getPlayerGift", "Entity.revive" ...); Success by default.
  void set_service_answer(std::string_view op, Error code) { service_answers_[std::string(op)] = code; }
  Error service_answer(std::string_view op) const;
  // Player event ids that `new_day` zeroes for every player.
  void set_daily_events(std::vector<server::EventId> eids) { daily_events_ = std::move(eids); }
  const std::vector<server::EventId>& daily_events() const { return daily_events_; }
  // Whether new instances get the monsters of their map's spawn groups (`gdMaps[map].monsters`),
  // placed at each group's centre cell; on by default.
  void set_map_spawns(bool on) { map_spawns_ = on; }
  bool map_spawns() const { return map_spawns_; }
  // Makes the n-th `addMG` call from now on (1 the next one) give nothing; the calls are counted
  // across all scenes. Each call asks `take_addMG` whether it may place its generator.
  void fail_addMG_call(int64_t n) {
    addMG_calls_ = 0;
    addMG_fail_ = n;
  }
  bool take_addMG() {
    ++addMG_calls_;
    return addMG_calls_ != addMG_fail_;
  }
  // The same for `addM`: the n-th call from now on gives nothing (counted across all scenes).
  void fail_addM_call(int64_t n) {
    addM_calls_ = 0;
    addM_fail_ = n;
  }
  bool take_addM() {
    ++addM_calls_;
    return addM_calls_ != addM_fail_;
  }

 private:
  server::HostConstants constants_;
  bool map_spawns_ = true;
  int64_t addMG_calls_ = 0;
  int64_t addMG_fail_ = 0;
  int64_t addM_calls_ = 0;
  int64_t addM_fail_ = 0;
  std::vector<server::GlobalId> arena_rank_;
  std::map<int32_t, std::map<server::GlobalId, int64_t>> charts_;
  bool cross_server_ = false;
  int64_t beginday_ = 1;
  int64_t skill_target_cnt_ = 1;
  int64_t utc_offset_s_ = 8 * 3600;
  std::map<std::string, Error, std::less<>> service_answers_;
  std::vector<server::EventId> daily_events_;
};

}  // namespace rpg::sim
