// The city-master and guild services: the worship services of the city master guild (the guild
// state, the master's reward, the bounty pool), the master's weekly gold, the guild escort, the
// entrance of the guild flag fight and the guild's own instance. The siege rules write the
// holder (X of `city_master_guild`) and reset the worship records and the weekly gold flag; the
// worship and contempt counts W and C (X and Y of `mobai_bishi_count`) are written outside these
// rules.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

constexpr int32_t kFriday = 5;
constexpr int32_t kWeeklyGoldHour = 22;
constexpr int64_t kWeeklyGold = 1000;
constexpr int64_t kGuildStateFrom = 100;   // W - C from which the guild state opens
constexpr int64_t kMasterRewardFrom = 200;  // W - C from which the master's reward is paid
constexpr int64_t kMasterRewardBase = 100000000;
constexpr int64_t kMasterRewardStep = 5273;  // × level × (W - C)
constexpr int64_t kMasterRewardMax = 200000000;
constexpr int64_t kBounties[] = {100, 200, 300, 400};  // gold of entries 1 to 4
constexpr int64_t kGuildInstanceOpenings = 6;
constexpr double kGuildInstancePrice = 500000;  // × the opening's number
constexpr std::string_view kGuildInstanceOpened = "巨石堡垒已经开启, 请行会的兄弟们速速前往!";

// The guild state by W: from 500 level 5 ... below 200 level 1; gene 40100 + level.
struct StateLevel {
  double from;
  int32_t level;
};
constexpr StateLevel kStateLevels[] = {{500, 5}, {400, 4}, {300, 3}, {200, 2}, {0, 1}};
constexpr int32_t kStateGeneBase = 40100;

PropId gp(GuildProp p) { return value_of(p); }

int32_t key(WorldProp w) { return value_of(w); }

double post(const Entity& player) { return player.getProps(value_of(EntityProp::attr_guild_post)); }
bool is_master(const Entity& player) { return post(player) == value_of(GuildProp::post_master); }

// The worship officer test: a guild, the post (master, or second master too), the holder.
Error worship_officer(const ServerLayer& layer, const Entity& player, bool second_too) {
  const std::optional<GuildId> guild = guild_of(player);
  if (!guild) return Error::err_guild_noguild;
  if (!(second_too ? is_guild_leader(player) : is_master(player))) return Error::err_guild_NotMaster;
  if (static_cast<double>(*guild) != city_master_guild(layer)) return Error::err_guild_NotCityMasterGuild;
  return Error::Success;
}

// W - C as a whole number, or nothing after a logged line.
std::optional<int64_t> worship_margin(ServerLayer& layer) {
  ServerHost& host = layer.server();
  const int32_t k = key(WorldProp::mobai_bishi_count);
  const std::optional<int64_t> w = to_whole<int64_t>(host.getWorldDataX(k));
  const std::optional<int64_t> c = to_whole<int64_t>(host.getWorldDataY(k));
  if (!w || !c) {
    host.log_error("mobai_bishi_count holds no whole counts");
    return std::nullopt;
  }
  return *w - *c;
}

Error guild_state(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (Error c = worship_officer(layer, player, true); c != Error::Success) return c;
  Guild* guild = player.getGuild();
  if (!guild) return Error::err_guild_noguild;
  const std::optional<int64_t> margin = worship_margin(layer);
  if (!margin) return Error::Unknown;
  if (*margin < kGuildStateFrom) return Error::NotEnoughCondition;
  const double w = host.getWorldDataX(key(WorldProp::mobai_bishi_count));
  int32_t level = 1;
  for (const StateLevel& s : kStateLevels)
    if (w >= s.from) {
      level = s.level;
      break;
    }
  const int32_t buff = key(WorldProp::mobai_guild_buff);
  if (host.getWorldDataX(buff) == level && host.getWorldDataY(buff) > 0) return Error::AlreadyUsed;
  host.setWorldDataX(buff, level);
  host.setWorldDataY(buff, 1);
  host.saveWorldData(buff);
  const int32_t gene = kStateGeneBase + level;
  guild->forEach([gene](Entity& member) { member.addGene(gene); });
  return Error::Success;
}

Error master_reward(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (Error c = worship_officer(layer, player, false); c != Error::Success) return c;
  const std::optional<int64_t> margin = worship_margin(layer);
  if (!margin) return Error::Unknown;
  if (*margin < kMasterRewardFrom) return Error::NotEnoughCondition;
  const int32_t reward = key(WorldProp::mobai_guild_master_reward);
  if (host.getWorldDataX(reward) > 0) return Error::AlreadyUsed;
  host.addWorldDataX(reward, 1);
  host.saveWorldData(reward);
  // 64-bit and capped before it can overflow: a large margin simply reaches the cap.
  const int64_t per_margin = kMasterRewardStep * std::max<int64_t>(player.getLevel(), 0);
  const int64_t room = kMasterRewardMax - kMasterRewardBase;
  const int64_t exp =
      per_margin > 0 && *margin > room / per_margin ? kMasterRewardMax
                                                    : std::min(kMasterRewardBase + per_margin * *margin, kMasterRewardMax);
  player.addExp(static_cast<double>(exp), value_of(Opcode::mobaiczreward));
  return Error::Success;
}

Error bounty(ServerLayer& layer, Entity& player, int64_t gold) {
  ServerHost& host = layer.server();
  if (Error c = worship_officer(layer, player, true); c != Error::Success) return c;
  return pay_after(player, {Price::Kind::Gold, gold, 0, Opcode::mobaixuanshang, 0}, [&] {
    const int32_t pool = key(WorldProp::mobai_money_count);
    host.addWorldDataX(pool, 2 * static_cast<double>(gold));
    host.saveWorldData(pool);
    return Error::Success;
  });
}

// The flag fight's entrance. Once the fight is decided only the holder's members enter.
Error flag_fight(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  const EventId event = eid(layer, "hhzdz");
  if (Error c = guard_level(layer, player, event); c != Error::Success) return c;
  if (Error c = guard_active(layer, event); c != Error::Success) return c;
  Scene* scene = host.gdScnMgr().getSceneBySid(kMapFlagFight);
  if (!scene) return Error::EventInactive;  // the fight ended while the event still runs
  const std::optional<GuildId> guild = guild_of(player);
  if (!guild) return Error::err_guild_noguild;
  if (scene->getProps(value_of(SceneProp::hhzdz_finish)) > 0 &&
      scene->getProps(value_of(SceneProp::hhzdz_defend_guild)) != static_cast<double>(*guild))
    return Error::EntranceClosed;
  return host.scene_table().conveyentitytoscene(player, kMapFlagFight);
}

// The guild's open instance: a running guild instance that this guild owns. A host reusing
// instance ids cannot so send members into another guild's instance.
Scene* open_instance(ServerLayer& layer, Guild& guild) {
  const std::optional<InstanceId> id = to_whole<InstanceId>(guild.getProps(gp(GuildProp::lyt_instance_id)));
  if (!id || *id == 0) return nullptr;
  Scene* scene = layer.server().gdScnMgr().getScene(*id);
  if (!scene || scene->getStaticID() != kMapGuildInstance) return nullptr;
  if (scene->getProps(value_of(SceneProp::ownerguildid)) != static_cast<double>(guild.getID())) return nullptr;
  return scene;
}

void enter_instance(ServerLayer& layer, Entity& player, Scene& instance) {
  layer.server().scene_table().conveyentitytoSpecificInstance(player, kMapGuildInstance, instance.getID());
}

// Opening tests everything first and moves the master into the new instance before anything is
// charged: only on the move's `Success` is the guild charged, the opening counted, the guild told
// and the instance recorded; a refused move answers its code with nothing changed.
Error open_guild_instance(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (Error c = guard_level(layer, player, eid(layer, "lyt")); c != Error::Success) return c;
  const std::optional<GuildId> guild_id = guild_of(player);
  Guild* guild = player.getGuild();
  if (!guild_id || !guild) return Error::err_guild_noguild;
  if (!is_guild_leader(player)) return Error::err_guild_NotMaster;
  if (Scene* open = open_instance(layer, *guild)) {
    enter_instance(layer, player, *open);
    return Error::Success;
  }
  const double opening = guild->getProps(gp(GuildProp::lyt_open_count)) + 1;
  if (opening > kGuildInstanceOpenings) return Error::TooManyTimes;
  const double price = opening * kGuildInstancePrice;
  if (guild->getProps(gp(GuildProp::guild_money)) < price) return Error::err_guild_notenoughgold;
  const Error moved = host.scene_table().conveyentitytoNewInstance(player, kMapGuildInstance);
  if (moved != Error::Success) return moved;
  Scene* instance = player.getScene();
  if (!instance || instance->getStaticID() != kMapGuildInstance) return Error::InvalidScene;
  spend_guild_money(*guild, price);
  guild->setProps(gp(GuildProp::lyt_open_count), opening);
  guild->syncProps(gp(GuildProp::lyt_open_count));
  guild->saveProps(gp(GuildProp::lyt_open_count));
  guild->syncFloatMessage(kGuildInstanceOpened);
  instance->setProps(value_of(SceneProp::ownerguildid), static_cast<double>(*guild_id));
  player.setProps(value_of(EntityProp::attr_instance_iid), 0);
  guild->setProps(gp(GuildProp::lyt_instance_id), static_cast<double>(instance->getID()));
  guild->saveProps(gp(GuildProp::lyt_instance_id));
  return Error::Success;
}

Error join_guild_instance(ServerLayer& layer, Entity& player) {
  if (Error c = guard_level(layer, player, eid(layer, "lyt")); c != Error::Success) return c;
  Guild* guild = player.getGuild();
  if (!guild_of(player) || !guild) return Error::err_guild_noguild;
  if (Scene* open = open_instance(layer, *guild)) {
    enter_instance(layer, player, *open);
    player.setProps(value_of(EntityProp::attr_instance_iid), 0);
    return Error::Success;
  }
  guild->setProps(gp(GuildProp::lyt_instance_id), 0);
  guild->saveProps(gp(GuildProp::lyt_instance_id));
  return Error::EventInactive;
}

}  // namespace

Error gcz_yuanbao(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  const std::optional<GuildId> guild = guild_of(player);
  if (!guild) return Error::err_guild_noguild;
  if (static_cast<double>(*guild) != city_master_guild(layer)) return Error::err_guild_NotCityMasterGuild;
  if (!is_master(player)) return Error::err_guild_NotMaster;
  const int32_t flag = key(WorldProp::city_master_get_gold);
  if (host.getWorldDataX(flag) != 0) return Error::AlreadyGet;
  const LocalTime t = host.local_time();
  // Friday 22:01:00 to 22:59:59 by the server's local clock.
  if (t.weekday != kFriday || t.hour != kWeeklyGoldHour || t.minute < 1) return Error::err_guild_on_22_on_friday;
  host.setWorldDataX(flag, 1);
  host.saveWorldData(flag);
  player.addGold(static_cast<double>(kWeeklyGold), value_of(Opcode::gcz_week_gold));
  if (Guild* g = player.getGuild()) {
    const std::string name = g->getGuildName();
    host.syncFloatMessage(name + "会的城主领取1000元宝曼戈城奖励," + name + "会笑傲曼戈城");
  }
  return Error::Success;
}

void register_guild_services(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  pages.add(1432).handlers[1] = [&layer](Entity& p) -> HookResult { return guild_state(layer, p); };
  pages.add(1433).handlers[1] = [&layer](Entity& p) -> HookResult { return master_reward(layer, p); };
  NPCHooks& bounties = pages.add(1434);
  int32_t entry = 1;
  for (int64_t gold : kBounties)
    bounties.handlers[entry++] = [&layer, gold](Entity& p) -> HookResult { return bounty(layer, p, gold); };

  // The guild escort answers the host's codes unchanged.
  NPCHooks& escort = pages.add(1771);
  escort.handlers[1] = [&layer](Entity& p) -> HookResult {
    return layer.server().Event().HangHuiMeiNvHuSongStart(p, 0);
  };
  escort.handlers[2] = [&layer](Entity& p) -> HookResult {
    return layer.server().Event().HangHuiMeiNvHuSongStart(p, 1);
  };
  pages.add(181).handlers[1] = [&layer](Entity& p) -> HookResult {
    return layer.server().Event().HangHuiMeiNvHuSongEnd(p);
  };

  pages.add(136).handlers[1] = [&layer](Entity& p) -> HookResult { return flag_fight(layer, p); };
  NPCHooks& instance = pages.add(1362);
  instance.handlers[1] = [&layer](Entity& p) -> HookResult { return open_guild_instance(layer, p); };
  instance.handlers[2] = [&layer](Entity& p) -> HookResult { return join_guild_instance(layer, p); };
}

}  // namespace rpg::server
