// The siege palace's close settles the siege: the guild holding the palace becomes city master,
// its streak is counted, the city master's records, titles and posts are renewed, the worship
// counters and claims reset, the first city master recorded, and the applications for the next
// siege set.
#include <string>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/events/siege_events.h"
#include "server/hooks/server_layer.h"
#include "server/scenes/siege_scenes.h"

namespace rpg::server {

namespace {

// Reset at each settlement that has a winner; the branch without one does not touch them.
constexpr WorldProp kClearedAtSettlement[] = {
    WorldProp::mobai_bishi_count,   WorldProp::mobai_money_count,    WorldProp::mobai_guild_buff,
    WorldProp::mobai_guild_master_reward, WorldProp::prop_gcz_job_deputy, WorldProp::prop_gcz_job_general,
    WorldProp::prop_gcz_job_decree, WorldProp::prop_gcz_job_manager, WorldProp::city_master_get_gold};

int32_t world(WorldProp key) { return value_of(key); }

// Only sets the values: the caller must still save the record, and push it where clients need it.
void set_record(ServerHost& host, WorldProp key, double x, double y, double z, const std::string& text) {
  host.setWorldDataX(world(key), x);
  host.setWorldDataY(world(key), y);
  host.setWorldDataZ(world(key), z);
  host.setWorldDataStr(world(key), text);
}

void sync_and_save(ServerHost& host, WorldProp key) {
  host.syncWorldData(world(key));
  host.saveWorldData(world(key));
}

void settle_winner(ServerLayer& layer, Guild& winner, double previous, double streak) {
  ServerHost& host = layer.server();
  const double holder = static_cast<double>(winner.getID());
  const std::string name = winner.getGuildName();
  const int32_t city = world(WorldProp::city_master_guild);
  host.setWorldDataStr(city, name);
  host.syncFloatMessage(name + "行会获得了本次攻城战的胜利！");
  const int32_t day = host.local_time().weekday;
  if (host.isCrossServer()) {
    // The two kinds of server differ: a cross server reports its result on Thursday only, an
    // ordinary one saves its winner to `cross_server_guild` here on Wednesday only.
    if (day == kThursday) host.recordCrossGCZResult(winner.getID());
  } else if (day == kWednesday) {
    host.setWorldDataX(world(WorldProp::cross_server_guild), holder);
    host.saveWorldData(world(WorldProp::cross_server_guild));
  }
  streak = previous == holder ? streak + 1 : 1;
  host.setWorldDataX(city, holder);
  host.setWorldDataY(city, previous);
  host.setWorldDataZ(city, streak);
  host.setWorldDataX(world(WorldProp::cross_server_guild), holder);
  sync_and_save(host, WorldProp::city_master_guild);
  host.updateHeadTitle(city);

  const double master = winner.getProps(value_of(GuildProp::guild_masterid));
  const GenderJob gj = winner.getGuildMasterGenderJob();
  const std::string master_name = winner.getStringProps(value_of(GuildProp::guild_mastername));
  // X is the master's id, Y the gender and Z the job; the first city master's record below has the
  // same layout.
  set_record(host, WorldProp::city_master_player, master, gj.gender, gj.job, master_name);
  sync_and_save(host, WorldProp::city_master_player);
  host.updateHeadTitle(world(WorldProp::city_master_player));
  host.setWorldDataX(world(WorldProp::prop_gcz_job_master), master);
  host.setWorldDataY(world(WorldProp::prop_gcz_job_master), 0);
  host.setWorldDataStr(world(WorldProp::prop_gcz_job_master), master_name);
  sync_and_save(host, WorldProp::prop_gcz_job_master);

  if (streak >= 4) {
    host.syncFloatMessage(name + "行会连续" + number_to_text(streak) + "天守住了曼戈城！");
    const int32_t four = world(WorldProp::city_own4days_reward);
    // The mark is written only while X and Y are both below 1. Setting X to 1 closes it, so a
    // later settlement does not replace the guild id in Z while either value stands at 1 or more.
    if (host.getWorldDataX(four) < 1 && host.getWorldDataY(four) < 1) {
      host.setWorldDataX(four, 1);
      host.setWorldDataY(four, 0);
      host.setWorldDataZ(four, holder);
      host.saveWorldData(four);
      host.syncWorldData(four);
    }
  }
  for (WorldProp key : kClearedAtSettlement) host.resetWorldData(world(key));
  // The new city master may take the outfit and the tax again.
  for (GuildProp p : {GuildProp::daily_suite, GuildProp::daily_tax}) {
    winner.setProps(value_of(p), 0);
    winner.saveProps(value_of(p));
  }
  const int32_t first = world(WorldProp::prop_world_first_city_master);
  // X of 0 means that no first master has been recorded. Writing a non-zero master id there makes
  // this test fail at later settlements, so the record and `rewardBest` are not repeated.
  if (host.getWorldDataX(first) == 0) {
    set_record(host, WorldProp::prop_world_first_city_master, master, gj.gender, gj.job, master_name);
    host.saveWorldData(first);
    host.gNewServer().rewardBest(3);
  }
  host.gczRecord(winner.getID(), to_whole<GuildId>(previous).value_or(0), name, master_name);
}

}  // namespace

void settle_siege(ServerLayer& layer) {
  ServerHost& host = layer.server();
  const int32_t city = world(WorldProp::city_master_guild);
  // The occupation check has put the last occupier into X during the siege. All three values are
  // read before `settle_winner` writes to the record.
  const double holder = host.getWorldDataX(city);
  const double previous = host.getWorldDataY(city);
  const double streak = host.getWorldDataZ(city);
  // There is no winner when X is 0, when it is no whole guild id, or when the host finds no guild
  // for it.
  const std::optional<GuildId> holder_id = to_whole<GuildId>(holder);
  Guild* winner = holder_id && *holder_id != 0 ? host.getGuild(*holder_id) : nullptr;
  if (winner) {
    settle_winner(layer, *winner, previous, streak);
  } else {
    // Kept as the siege always ended without a winner: the holder records stay as they are.
    host.syncFloatMessage("最终没有行会占领曼戈城主府，曼戈城被收回");
    host.gczRecord(0, to_whole<GuildId>(previous).value_or(0), "", "");
  }
  // Only the winner takes part in the next siege without applying again.
  const PropId apply = value_of(GuildProp::guild_apply_gcz);
  // On days other than Thursday this flag decides whose members the occupation check counts. The
  // winner ends with it set and the others with 0; after a siege without a winner it is cleared
  // for every guild. A guild already in the wanted state returns early, without a push or a save.
  host.forEachGuild([&](Guild& g) {
    const bool is_winner = winner && g.getID() == winner->getID();
    if (is_winner) {
      if (g.getProps(apply) != 0) return;
      g.setProps(apply, 1);
    } else {
      if (g.getProps(apply) == 0) return;
      g.setProps(apply, 0);
    }
    g.syncProps(apply);
    g.saveProps(apply);
    if (is_winner) host.setGCZApply(g.getID());
  });
}

}  // namespace rpg::server
