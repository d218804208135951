#include "server/npc/dungeon_entrances.h"

#include <optional>
#include <string>
#include <string_view>

#include "design/events/events.h"
#include "design/maps/maps.h"
#include "server/api/server_host.h"
#include "server/func/func_handlers.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"

namespace rpg::server {

namespace {

// One entrance page: the dungeon's `MapID` name (its level gate is the `EID` of the same name),
// whether the team enters, the extra-entry page (0: none) with its two prices, and an entry of
// the page itself that sells the extra entry for passports (0: none).
struct Entrance {
  int32_t page;
  std::string_view dungeon;
  bool team;
  int32_t extra_page;
  int64_t passports;
  int64_t gold;
  int32_t own_sale_entry;
  int64_t own_sale_passports;
};

constexpr Entrance kEntrances[] = {
    {1261, "yyxg", false, 12611, 1, 10, 0, 0},
    {1262, "wngm", true, 12621, 2, 20, 0, 0},
    {1263, "cyxg", true, 12631, 2, 20, 0, 0},
    {1264, "bkdk", false, 12641, 2, 20, 0, 0},
    {1265, "tdbk", false, 12651, 2, 20, 0, 0},
    {1271, "mlsd", true, 12711, 3, 30, 0, 0},
    {1272, "sdcq", true, 12721, 3, 30, 4, 3},
    {1273, "syld", true, 12731, 3, 30, 0, 0},
    {1274, "mjfy", true, 12741, 4, 40, 0, 0},
    {1275, "dyjj", true, 12751, 5, 50, 4, 5},
    {1291, "bwlb", true, 12911, 10, 100, 0, 0},
    {1292, "sz", true, 12921, 4, 40, 0, 0},
    {1293, "sdmy", true, 0, 0, 0, 0, 0},
    {1294, "mhsd", true, 12941, 5, 50, 0, 0},
    {1331, "zssd", false, 0, 0, 0, 2, 1},
};

// An exit entry: moves the player next to an NPC outside.
struct Exit {
  int32_t page;
  int32_t entry;
  int32_t npc;
};
constexpr Exit kExits[] = {{323, 2, 132}, {324, 2, 130}, {327, 3, 131}, {810, 3, 137}, {998, 2, 135}};

constexpr std::string_view kUnknownDungeon = "未知副本";
// The one dungeon `MapID` has no member for.
constexpr std::string_view kNoMapDungeon = "dyjj";

// The dungeon's map id, or 0 when `MapID` has no such member (`dyjj`).
MapId map_of(const ServerLayer& layer, std::string_view dungeon) {
  return static_cast<MapId>(design::find_map_id(layer.env(), dungeon).value_or(0));
}

// The entries allowed: `datax` of the event's record, or 1 without one. Only compared, never
// made an integer: a fraction or a value past any integer range compares as written.
double allowance(const Table* record) {
  if (!record) return 1;
  const Value v = record->raw_get("datax");
  return v.is_number() ? v.as_number() : 0;
}

// A text of chat link markup takes the name without brackets, so that it can neither close the
// link nor open another.
std::string link_safe(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '[' && c != ']') out.push_back(c);
  return out;
}

enum class Party { Self, Team };

Error enter(ServerLayer& layer, Entity& player, MapId map, Party party) {
  ServerHost& host = layer.server();
  const EventId event = getMapEventID(layer, map);
  if (event == 0) return Error::InvalidStaticData;
  const Table* record = design::find_event(layer.env(), event);
  std::string name(kUnknownDungeon);
  if (record) {
    const Value n = record->raw_get("name");
    if (n.is_string()) name = std::string(n.as_string());
  } else if (party == Party::Team) {
    host.log_error("failed to get event data, eid: " + std::to_string(event));
  }
  const double allowed = allowance(record);
  if (isProtectGirl(player)) return Error::Meinvhusong_is_begin;
  const EventData d = player.getEventData(event);
  if (d.x >= allowed + d.y) return Error::TooManyTimes;
  const Error conveyed = party == Party::Team ? host.scene_table().conveyTeamtoNewInstance(player, map)
                                              : host.scene_table().conveyentitytoNewInstance(player, map);
  if (conveyed != Error::Success) return conveyed;
  // The quest event of entering an instance (`EID_GoToInstance` of `GT_Quest`) with the map id.
  const auto& ev = host.constants().EventProp;
  player.onEvent(ev.GT_Quest, ev.EID_GoToInstance, map, 0, 0);
  if (party == Party::Team) player.syncTeamChatMsg("队伍中的 " + player.getName() + " 进入了副本:" + name);
  player.addEventDataX(event, 1);
  player.saveEventData(event);
  host.DailyAct().AddTargetCnt(player, eid(layer, "mrmrfb"));
  return conveyed;
}

// The purchase of the extra entry, paid by `price`. Saved at once (a restart would otherwise lose
// what was paid for until the next entry).
Error buy_extra(ServerLayer& layer, Entity& player, MapId map, const Price& price, Error short_code) {
  const EventId event = getMapEventID(layer, map);
  if (event == 0) return Error::InvalidStaticData;
  if (player.getEventDataY(event) >= 1) return Error::AlreadyUsed;
  const Error paid = pay_after(player, price, [&] {
    player.addEventDataY(event, 1);
    return Error::Success;
  });
  if (paid != Error::Success) return short_code;
  player.saveEventData(event);
  return Error::Success;
}

}  // namespace

std::vector<EntrancePage> entrance_pages() {
  std::vector<EntrancePage> out;
  for (const Entrance& row : kEntrances) out.push_back({row.page, row.dungeon, row.dungeon != kNoMapDungeon});
  return out;
}

EventId getMapEventID(ServerLayer& layer, MapId map) {
  const auto rec = design::find_map(layer.env(), map);
  return rec ? static_cast<EventId>(rec->eventid()) : 0;
}

Error enterInstanceSelf(ServerLayer& layer, Entity& player, MapId map) { return enter(layer, player, map, Party::Self); }

Error enterInstanceTeam(ServerLayer& layer, Entity& player, MapId map) { return enter(layer, player, map, Party::Team); }

Error addInstanceEnterTimes(ServerLayer& layer, Entity& player, MapId map, int64_t passports) {
  Price price{Price::Kind::Item, passports, kInstancePassport, Opcode{}, 0};
  return buy_extra(layer, player, map, price, Error::NotEnoughInstancePassport);
}

Error addInstanceEnterTimesByGold(ServerLayer& layer, Entity& player, MapId map, int64_t gold) {
  Price price{Price::Kind::Gold, gold, 0, Opcode::InstanceCntAdd, map};
  return buy_extra(layer, player, map, price, Error::NotEnoughGold);
}

Error rescuitTeam(ServerLayer& layer, Entity& player, MapId map) {
  ServerHost& host = layer.server();
  // The recruiting line names the map: a dungeon without one cannot recruit.
  if (map == 0 || !design::find_map(layer.env(), map)) return Error::InvalidStaticData;
  if (call_cooling(layer, player)) return Error::StillInCD;
  const std::string gid = std::to_string(player.getGlobalID());
  host.syncsysChatMsg("玩家[player:" + gid + "," + link_safe(player.getName()) + "]邀请您一同参加[scene:" +
                      std::to_string(map) + "]副本，是否同意邀请？[team:" + gid + "]");
  if (player.getProps(value_of(EntityProp::attr_team_id)) == 0) player.createTeam();
  return Error::Success;
}

Error summonTeam(ServerLayer& layer, Entity& player) {
  const auto& funcs = layer.hooks().gdFuncExtension;
  const int32_t id = value_of(FuncProp::team_call);
  if (!has_hook(funcs, id, &FuncHooks::ClientRequest)) return Error::Unknown;
  return call(funcs, id, &FuncHooks::ClientRequest, player, FuncData{});
}

Error exitInstance(ServerLayer& layer, Entity& player) {
  layer.server().scene_table().conveyentitytoscene(player, layer.server().constants().EnumSceneID.WangCheng);
  return Error::Success;
}

void register_dungeon_pages(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  for (const Entrance& row : kEntrances) {
    NPCHooks& page = pages.add(row.page);
    const std::string_view dungeon = row.dungeon;
    const bool team = row.team;
    page.handlers[1] = [&layer, dungeon, team](Entity& player) -> HookResult {
      if (!meetRequiredLvlEID(layer, player, eid(layer, dungeon))) return Error::NotEnoughLevel;
      const MapId map = map_of(layer, dungeon);
      return team ? enterInstanceTeam(layer, player, map) : enterInstanceSelf(layer, player, map);
    };
    if (team) {
      page.handlers[2] = [&layer, dungeon](Entity& player) -> HookResult {
        return rescuitTeam(layer, player, map_of(layer, dungeon));
      };
      page.handlers[3] = [&layer](Entity& player) -> HookResult { return summonTeam(layer, player); };
    }
    if (row.own_sale_entry != 0) {
      const int64_t passports = row.own_sale_passports;
      page.handlers[row.own_sale_entry] = [&layer, dungeon, passports](Entity& player) -> HookResult {
        return addInstanceEnterTimes(layer, player, map_of(layer, dungeon), passports);
      };
    }
    if (row.extra_page != 0) {
      NPCHooks& extra = pages.add(row.extra_page);
      const int64_t passports = row.passports, gold = row.gold;
      extra.handlers[1] = [&layer, dungeon, passports](Entity& player) -> HookResult {
        return addInstanceEnterTimes(layer, player, map_of(layer, dungeon), passports);
      };
      extra.handlers[2] = [&layer, dungeon, gold](Entity& player) -> HookResult {
        return addInstanceEnterTimesByGold(layer, player, map_of(layer, dungeon), gold);
      };
    }
  }
  for (const Exit& row : kExits) {
    NPCHooks* page = pages.edit(row.page);
    if (!page) page = &pages.add(row.page);
    const int32_t npc = row.npc;
    page->handlers[row.entry] = [&layer, npc](Entity& player) -> HookResult {
      layer.server().scene_table().conveyentitytoNPC(player, npc);
      return Error::Success;
    };
  }
}

}  // namespace rpg::server
