// The activity reward claims, the page-open hooks of the formation and blessing-tree pages, and
// the flower thief's free seeds and shop. The activities' scenes write the places and scores that
// the claims read; each claim pays, then clears or marks its record so that it pays once.
#include <optional>

#include "core/whole.h"
#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/npc/activity_pages.h"
#include "server/npc/npc_frame.h"

namespace rpg::server {

namespace {

// The place or side kept in a record, or 0 for anything not whole.
int64_t whole_or_zero(double v) { return to_whole(v).value_or(0); }

// Hunt: by place, a bound pack (0: none) and honour.
struct HuntRow {
  int64_t place;
  ItemSid pack;
  int64_t honor;
};
constexpr HuntRow kHunt[] = {{1, 30223, 40000}, {2, 30224, 30000}, {3, 30225, 24500}, {4, 0, 20000}};

Error claim_hunt(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "slhd");
  if (layer.server().Event().isActive(ev)) return Error::EventIsactive;
  const int64_t place = whole_or_zero(player.getEventDataY(ev));
  const HuntRow* row = nullptr;
  for (const HuntRow& r : kHunt)
    if (r.place == place) row = &r;
  if (!row) return Error::NotEnoughScore;
  // The cell is tested before anything is paid, so that a full bag loses no reward.
  if (row->pack != 0) {
    if (Error c = guard_bag(player, 1); c != Error::Success) return c;
    if (Error c = give_item(player, row->pack, 1, true); c != Error::Success) return c;
  }
  player.addHonor(static_cast<double>(row->honor), value_of(Opcode::Op_slhd), place);
  player.setEventData(ev, 0, 0, 0);
  player.saveEventData(ev);
  return Error::Success;
}

// Race: bound pet collars by finishing rank; a rank above 20 gets none but is marked as well.
int64_t race_collars(int64_t rank) {
  if (rank == 1) return 17;
  if (rank == 2) return 13;
  if (rank == 3) return 9;
  if (rank >= 4 && rank <= 20) return 5;
  return 0;
}

Error mls_reward(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "mls");
  const EventData d = player.getEventData(ev);
  if (d.x == 0) return Error::NotEnoughScore;
  if (d.y != 0) return Error::AlreadyUsed;
  if (const int64_t collars = race_collars(whole_or_zero(d.x)); collars > 0) {
    if (Error c = guard_bag(player, 1); c != Error::Success) return c;
    if (Error c = give_item(player, 40053, collars, true); c != Error::Success) return c;
  }
  player.setEventDataY(ev, 1);
  player.saveEventData(ev);
  return Error::Success;
}

// Battlefield: by side and score (strictly above the threshold), honour and two bound items.
struct FieldRow {
  int64_t side;
  double above;  // the score must be above this
  int64_t honor, item40041, item40016;
};
constexpr FieldRow kField[] = {
    {1, 2000, 50000, 5, 10}, {1, 200, 20000, 3, 6}, {1, -1e300, 5000, 1, 2},
    {2, 2000, 30000, 3, 7},  {2, 200, 5000, 1, 3},  {2, -1e300, 3000, 0, 0},
};

Error claim_battlefield(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "tnzc");
  const EventData d = player.getEventData(ev);
  const int64_t side = whole_or_zero(d.y);
  const FieldRow* row = nullptr;
  for (const FieldRow& r : kField)
    if (!row && r.side == side && d.x > r.above) row = &r;
  if (!row) return Error::EventInactive;
  if (row->item40041 > 0) {
    if (Error c = guard_bag(player, 2); c != Error::Success) return c;
    if (Error c = give_item(player, 40041, row->item40041, true); c != Error::Success) return c;
    if (Error c = give_item(player, 40016, row->item40016, true); c != Error::Success) return c;
  }
  player.addHonor(static_cast<double>(row->honor), value_of(Opcode::Op_tnzc), side);
  player.setEventData(ev, 0, 0, 0);
  player.saveEventData(ev);
  return Error::Success;
}

// Last man standing: the winner kept in world data claims once; the NPC inside the map also
// sends him out.
Error claim_champion(ServerLayer& layer, Entity& player, bool send_out) {
  ServerHost& host = layer.server();
  const int32_t key = value_of(WorldProp::zszb);
  if (static_cast<double>(player.getGlobalID()) != host.getWorldDataX(key)) return Error::NotEnoughCondition;
  if (host.getWorldDataY(key) != 0) return Error::AlreadyGet;
  host.setWorldDataY(key, 1);
  host.saveWorldData(key);
  player.addGold(100, value_of(Opcode::Op_zszb));
  if (send_out) host.scene_table().conveyBack(player);
  host.syncFloatMessage(player.getName() + "成为了新一届霸主");
  return Error::Success;
}

// Arena: places 1 to 10 get honour, money and the experience earned there; place 11 the first two.
Error claim_arena(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  const EventId ev = eid(layer, "ysjdc");
  if (host.Event().isActive(ev)) return Error::EventIsactive;
  const EventData d = player.getEventData(ev);
  const int64_t place = whole_or_zero(d.y);
  if (place < 1 || place > 11) return Error::AlreadyUsed;
  const ReasonCode reason = value_of(Opcode::event_ysjdc);
  player.addHonor(7370, reason, place);
  player.addMoney(171500, reason, place);
  if (place <= 10) player.addExp(d.z, reason, place);
  host.DailyAct().AddTargetCnt(player, eid(layer, "mrmrjdc"));
  player.setEventData(ev, 0, 0, 0);
  player.saveEventData(ev);
  return Error::Success;
}

// The blessing-tree chart: a ranked player is answered `Success`; nothing is granted or recorded
// (the reward by rank is not defined).
Error claim_chart(ServerLayer& layer, Entity& player) {
  ServerHost& host = layer.server();
  if (player.getEventDataZ(eid(layer, "qfs")) != 0) return Error::AlreadyGet;
  if (host.getPlayerRankInChart(host.constants().WorldBlob.blob_fireworks_data, player.getGlobalID()) == 0)
    return Error::NotEnoughScore;
  return Error::Success;
}

// The flower thief's free seed: by a draw of 1..100, the first band whose top is at or above it.
struct SeedBand {
  int64_t top;
  ItemSid item;
};
constexpr SeedBand kSeedBands[] = {{33, 39029}, {53, 30047}, {60, 40011}, {70, 30307}, {100, 40053}};

Error free_seed(ServerLayer& layer, Entity& player) {
  const EventId ev = eid(layer, "chdd");
  if (player.getEventDataX(ev) >= 3) return Error::TooManyTimes;
  if (Error c = guard_bag(player, 1); c != Error::Success) return c;
  player.addEventDataX(ev, 1);
  player.saveEventData(ev);
  const int64_t n = layer.server().random_int(100);
  ItemSid item = kSeedBands[4].item;
  for (const SeedBand& b : kSeedBands)
    if (n <= b.top) {
      item = b.item;
      break;
    }
  return give_item(player, item, 1, true, value_of(Opcode::op_plant));
}

// The flower thief's shop: unbound items, charged once they were added.
struct Sale {
  int32_t entry;
  Price::Kind kind;
  int64_t price;
  Opcode reason;
  ItemSid item;
  int64_t count;
};
constexpr Sale kFlowerShop[] = {
    {2, Price::Kind::Gold, 3, Opcode::Op_chdd_seed, 30231, 1},
    {3, Price::Kind::Money, 10000, Opcode::Op_chdd_bomb, 30220, 1},
    {4, Price::Kind::Money, 100000, Opcode::Op_chdd_bomb, 30220, 10},
    {5, Price::Kind::Gold, 3, Opcode::Op_chdd_bomb, 30221, 1},
    {6, Price::Kind::Gold, 30, Opcode::Op_chdd_bomb, 30221, 10},
};

}  // namespace

void register_activity_rewards(ServerLayer& layer) {
  npc_page(layer, 1314).handlers[2] = [&layer](Entity& p) -> HookResult { return claim_hunt(layer, p); };
  npc_page(layer, 311).handlers[1] = [&layer](Entity& p) -> HookResult { return mls_reward(layer, p); };
  npc_page(layer, 1312).handlers[2] = [&layer](Entity& p) -> HookResult { return claim_battlefield(layer, p); };
  npc_page(layer, 1313).handlers[2] = [&layer](Entity& p) -> HookResult { return claim_champion(layer, p, false); };
  npc_page(layer, 312).handlers[2] = [&layer](Entity& p) -> HookResult { return claim_champion(layer, p, true); };
  npc_page(layer, 1311).handlers[3] = [&layer](Entity& p) -> HookResult { return claim_arena(layer, p); };
  npc_page(layer, 1842).handlers[1] = [&layer](Entity& p) -> HookResult { return claim_chart(layer, p); };

  // Opening the formation or the blessing-tree page pushes what its text shows.
  for (auto [page, name] : {std::pair{178, "zmjz"}, std::pair{184, "qfs"}})
    npc_page(layer, page).onClick = [&layer, event = name](Entity& p) -> HookResult {
      const EventId ev = eid(layer, event);
      p.syncEventData(ev);
      layer.server().syncWorldData(ev);
      return Error::Success;
    };

  NPCHooks& thief = npc_page(layer, 151);
  thief.handlers[1] = [&layer](Entity& p) -> HookResult { return free_seed(layer, p); };
  for (const Sale& s : kFlowerShop)
    thief.handlers[s.entry] = [s](Entity& p) -> HookResult {
      const Price price{s.kind, s.price, 0, s.reason, 0};
      return pay_after(p, price, [&] { return give_item(p, s.item, s.count, false); });
    };
}

}  // namespace rpg::server
