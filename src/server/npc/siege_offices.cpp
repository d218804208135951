// The siege and city-master offices: the secret passage into the siege palace, the best killer's
// claim, the wall repair of the siege commander, the city master office (tax, outfit, weekly
// gold), the honour temple the city master guild opens for itself and the guild largesse.
// The siege rules write what these pages read: the holder in X of `city_master_guild`, the best
// killer in `prop_gcz_kill_most`, and they set `daily_tax` and `daily_suite` back to 0.
#include <cstdint>
#include <memory>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

constexpr int32_t kCityWall = 500;          // monster id of a wall of the siege city
constexpr int32_t kSecretPassageLevel = 40;
constexpr int64_t kWallRepairGold = 100;
constexpr double kWallRepairShare = 0.3;    // of the wall's maximum HP
constexpr double kDailyTax = 1500000;
constexpr ItemSid kOutfitMale = 81178;
constexpr ItemSid kOutfitOther = 81189;
constexpr int64_t kTempleOpenings = 2;
constexpr double kTempleSecondOpening = 1000000;
constexpr std::string_view kTempleOpened = "荣誉神殿已经开启, 请兄弟们速速前往!";

struct Largesse {
  int32_t entry;
  double guild_money;
  ItemSid pack;
};
constexpr Largesse kLargesse[] = {{1, 1000000, 30275}, {2, 5000000, 30276}, {3, 10000000, 30277}};

PropId gp(GuildProp p) { return value_of(p); }

bool holds_city(const ServerLayer& layer, GuildId guild) {
  return static_cast<double>(guild) == city_master_guild(layer);
}

// The way through the secret passage. While nobody holds the city a guildless player compares
// equal to the empty record and is refused as a defender, as the siege wants it.
Error secret_passage(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (!host.Event().isActive(eid(layer, "gcz"))) return Error::Gcz_Not_Begin;
  if (player.getProps(value_of(EntityProp::attr_guild_id)) == city_master_guild(layer))
    return Error::Gcz_Not_Allow_Defend_in;
  if (player.getLevel() < kSecretPassageLevel) return Error::NotEnoughLevel;
  return host.scene_table().conveyentitytoscene(player, kMapSiegePalace);
}

// The best killer's claim is only recorded: the reward has no contents yet.
Error best_killer(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (host.Event().isActive(eid(layer, "gcz"))) return Error::EventNotOver;
  const int32_t key = value_of(WorldProp::prop_gcz_kill_most);
  if (static_cast<double>(player.getGlobalID()) != host.getWorldDataX(key)) return Error::Gcz_Kill_Most_Not_You;
  if (host.getWorldDataZ(key) != 0) return Error::AlreadyGet;
  if (Error c = guard_bag(player, 1); c != Error::Success) return c;
  host.setWorldDataZ(key, 1);
  host.saveWorldData(key);
  return Error::Success;
}

// Any post of the city master guild may repair the walls.
Error repair_walls(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  const std::optional<GuildId> guild = guild_of(player);
  if (!guild) return Error::err_guild_noguild;
  if (!holds_city(layer, *guild)) return Error::err_guild_NotCityMasterGuild;
  if (!player.getGuild()) return Error::err_guild_noguild;
  const Price price{Price::Kind::Gold, kWallRepairGold, 0, Opcode::gcz_repairewall, 0};
  if (Error c = check_price(player, price); c != Error::Success) return c;
  Scene* city = host.gdScnMgr().getSceneBySid(kMapSiegeCity);
  if (!city) return Error::InvalidScene;
  bool healed = false;
  const Error paid = pay_after(player, price, [&] {
    city->forEachEntityM([&](Entity& m) {
      if (!m.isAlive() || m.getStaticID() != kCityWall) return;
      CombatSys* cs = m.getCombatSys();
      if (!cs || !(cs->getHP() < cs->getMaxHP())) return;
      cs->updateHP(cs->getMaxHP() * kWallRepairShare, 0);
      healed = true;
    });
    return healed ? Error::Success : Error::PlayerStateGood;
  });
  return paid;
}

Error collect_tax(ServerLayer& layer, Entity& player) {
  if (Error c = guard_guild_office(layer, player, true); c != Error::Success) return c;
  Guild& guild = *player.getGuild();
  if (guild.getProps(gp(GuildProp::daily_tax)) > 0) return Error::AlreadyUsed;
  guild.addProps(gp(GuildProp::daily_tax), 1);
  guild.saveProps(gp(GuildProp::daily_tax));
  guild.setProps(gp(GuildProp::guild_money), guild.getProps(gp(GuildProp::guild_money)) + kDailyTax);
  guild.syncProps(gp(GuildProp::guild_money));
  guild.saveProps(gp(GuildProp::guild_money));
  return Error::err_guild_money_increased;  // its notice tells that the guild's money grew
}

Error collect_outfit(ServerLayer& layer, Entity& player) {
  if (Error c = guard_guild_office(layer, player, false); c != Error::Success) return c;
  Guild& guild = *player.getGuild();
  if (guild.getProps(gp(GuildProp::daily_suite)) > 0) return Error::AlreadyUsed;
  const Error granted = player.addBindItem(player.getGender() == 1 ? kOutfitMale : kOutfitOther, 1);
  if (granted == Error::Success) {
    guild.addProps(gp(GuildProp::daily_suite), 1);
    guild.saveProps(gp(GuildProp::daily_suite));
  }
  return granted;
}

// The honour temple is a single scene for the whole server. The guild opens it at most twice
// (the second opening for guild money); while it stands, opening it only moves the master in.
// The scene is made before anything is charged or counted.
Error open_temple(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (Error c = guard_level(layer, player, eid(layer, "rysd")); c != Error::Success) return c;
  if (host.Event().isActive(eid(layer, "gcz"))) return Error::EventInactive;
  if (Error c = guard_guild_office(layer, player, true); c != Error::Success) return c;
  if (host.gdScnMgr().getSceneBySid(kMapHonourTemple))
    return host.scene_table().conveyentitytoscene(player, kMapHonourTemple);
  Guild& guild = *player.getGuild();
  const double opening = guild.getProps(gp(GuildProp::rysd_open_count)) + 1;
  if (opening > kTempleOpenings) return Error::TooManyTimes;
  const bool paid = opening == kTempleOpenings;
  if (paid && guild.getProps(gp(GuildProp::guild_money)) < kTempleSecondOpening) return Error::err_guild_notenoughgold;
  if (!host.scene_table().onCreate(kMapHonourTemple)) return Error::InvalidScene;
  if (paid) spend_guild_money(guild, kTempleSecondOpening);
  guild.setProps(gp(GuildProp::rysd_open_count), opening);
  guild.syncProps(gp(GuildProp::rysd_open_count));
  guild.saveProps(gp(GuildProp::rysd_open_count));
  guild.syncFloatMessage(kTempleOpened);
  return host.scene_table().conveyentitytoscene(player, kMapHonourTemple);
}

Error enter_temple(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (Error c = guard_level(layer, player, eid(layer, "rysd")); c != Error::Success) return c;
  if (host.Event().isActive(eid(layer, "gcz"))) return Error::EventInactive;
  const std::optional<GuildId> guild = guild_of(player);
  if (!guild) return Error::err_guild_noguild;
  if (!holds_city(layer, *guild)) return Error::err_guild_NotCityMasterGuild;
  if (!host.gdScnMgr().getSceneBySid(kMapHonourTemple)) return Error::EventInactive;
  return host.scene_table().conveyentitytoscene(player, kMapHonourTemple);
}

}  // namespace

// The guild largesse: any guild's leaders buy a bound pack for every member of their guild in
// their scene. The members' bags are not checked: a member with a full bag gets nothing, as the
// service has always been sold.
Error fcdjf_execute(ServerLayer&, Entity& player, int32_t entry) {
  const Largesse* row = nullptr;
  for (const Largesse& l : kLargesse)
    if (l.entry == entry) row = &l;
  if (!row) return Error::InvalidParam;
  const std::optional<GuildId> guild_id = guild_of(player);
  if (!guild_id) return Error::err_guild_noguild;
  if (!is_guild_leader(player)) return Error::err_guild_NotMaster;
  Scene* scene = player.getScene();
  if (!scene) return Error::InvalidScene;
  Guild* guild = player.getGuild();
  if (!guild) return Error::err_guild_noguild;
  if (guild->getProps(gp(GuildProp::guild_money)) < row->guild_money) return Error::err_guild_notenoughgold;
  spend_guild_money(*guild, row->guild_money);
  const double own = player.getProps(value_of(EntityProp::attr_guild_id));
  const ItemSid pack = row->pack;
  scene->forEachEntityP([&](Entity& member) {
    if (member.getProps(value_of(EntityProp::attr_guild_id)) == own)
      member.addBindItem(pack, 1, value_of(Opcode::fcdjf));
  });
  return Error::Success;
}

void register_siege_offices(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  pages.add(197).handlers[2] = [&layer](Entity& p) -> HookResult {
    return layer.server().scene_table().conveyentitytoscene(p, kMapSecretPath);
  };
  pages.add(152).handlers[1] = [&layer](Entity& p) -> HookResult { return secret_passage(layer, p); };
  NPCHooks& killer = pages.add(201);
  killer.handlers[1] = [&layer](Entity& p) -> HookResult { return best_killer(layer, p); };
  killer.handlers[2] = not_built;
  pages.add(176).handlers[1] = [&layer](Entity& p) -> HookResult { return repair_walls(layer, p); };
  pages.add(1743).handlers[1] = [](Entity&) -> HookResult { return Error::Success; };

  NPCHooks& office = pages.add(174);
  office.handlers[2] = [&layer](Entity& p) -> HookResult { return collect_tax(layer, p); };
  office.handlers[3] = [&layer](Entity& p) -> HookResult { return collect_outfit(layer, p); };
  const std::function<HookResult(Entity&)> weekly_gold = [&layer](Entity& p) -> HookResult {
    return gcz_yuanbao(layer, p);
  };
  office.handlers[5] = weekly_gold;
  office.handlers[6] = weekly_gold;

  NPCHooks& temple = pages.add(1741);
  temple.handlers[1] = [&layer](Entity& p) -> HookResult { return open_temple(layer, p); };
  temple.handlers[2] = [&layer](Entity& p) -> HookResult { return enter_temple(layer, p); };

  NPCHooks& largesse = pages.add(1742);
  for (const Largesse& l : kLargesse) {
    const int32_t entry = l.entry;
    largesse.handlers[entry] = [&layer, entry](Entity& p) -> HookResult { return fcdjf_execute(layer, p, entry); };
  }
}

}  // namespace rpg::server
