// The guild call scroll, the guild fund items, and the packs of fixed contents, of one random
// item and of one random piece of an equipment set by career and gender.
#include <array>
#include <utility>
#include <vector>

#include "design/maps/maps.h"
#include "server/api/entity.h"
#include "server/api/guild.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/items/packs_and_bags.h"
#include "server/items/use_families.h"

namespace rpg::server {

namespace {

// Holds the item tables of the guild call, the guild funds and the packs, and the handlers that
// run when such an item is used. register_guild_items turns the table rows into onUse entries of
// gdItemExtension, and guild_items reads the same tables to list the ids, so a new row reaches
// both. Several handlers keep references to table rows, so the tables must live as long as the
// hooks and must not change after registration.
constexpr ItemSid kGuildCall = 30028;
// An ordinary field map (`type` of its `gdMaps` record): the only kind the call works in.
constexpr int64_t kFieldMapType = 1;

// One use pays two sides: contribution goes to the player, money to the guild's own store. 30034
// gives the player 5 and the guild 50000.
struct Fund {
  ItemSid id;
  double contribution;
  double money;
};
constexpr Fund kFunds[] = {{30033, 1, 10000}, {30034, 5, 50000}, {30062, 10, 100000}, {30171, 50, 500000}};

// Short form for the rows below, where a single entry carries its own bind mark, as 39029 does in
// 30193.
constexpr BindMark U = BindMark::Unbound;

// Built on the first call and then shared, so registration and the id list read the same rows.
const std::vector<Pack>& fixed_packs() {
  static const std::vector<Pack> kPacks = {
      {30057, 10, false, {}, {item(40008, 99)}},
      {30070, 2, false, {}, {item(40009, 99)}},
      {30071, 10, false, {}, {item(40010, 99)}},
      {30167, 10, false, {}, {item(80001, 10)}},
      {30168, 10, false, {}, {item(80004, 10)}},
      {30031, 1, false, {}, {item(80001)}},
      {30223, 5, true, {}, {item(40053, 15), item(30163), item(40011, 8), item(40012, 8), item(40116, 6)}},
      {30224, 4, true, {}, {item(40053, 10), item(30162), item(40011, 4), item(40012, 4)}},
      {30225, 3, true, {}, {item(40053, 5), item(30161), item(40011, 2)}},
      // A career outside 1 to 3 gets no career item.
      {30169, 1, true, {}, {career_item(10018, 10019, 10020, 0, 9)}},
      {30170, 5, true, {}, {item(30161), item(39016, 8), item(39020, 8), item(39027, 8), item(30017, 8)}},
      {30180, 5, false, {}, {item(70179, 2), item(81086), item(81092), item(30144, 20), item(30156, 20)}},
      {30181, 5, false, {}, {item(70179, 2), item(81066), item(81076), item(30144, 9), item(30155, 9)}},
      {30182, 5, false, {}, {item(70179, 2), item(81109), item(30144, 9), item(30155, 9)}},
      {30186, 5, false, {}, {item(10039), item(10037), item(10038), item(10035), item(10036)}},
      {30187, 5, false, {}, {item(10040), item(10037), item(10038), item(10035), item(10036)}},
      {30188, 5, false, {}, {item(10041), item(10037), item(10038), item(10035), item(10036)}},
      {30193, 4, true, {}, {item(40037, 2), item(30054), item(30046, 2), item(39029, 3, U)}},
      {30194, 4, true, {}, {item(39043, 3, U), item(30004, 3), item(30191), item(40037, 2)}},
      {30196, 3, false, {}, {career_item(39014, 39009, 39009, 0, 10), item(39003, 20), item(39007, 20)}},
  };
  return kPacks;
}

// One unbound item drawn uniformly from the list.
const std::vector<std::pair<ItemSid, std::vector<Pick>>>& random_packs() {
  // The use handlers hold references to these inner lists. Entries must be single ids, not groups,
  // because guild_items reads each one as an ItemSid.
  static const std::vector<std::pair<ItemSid, std::vector<Pick>>> kPacks = {
      {30227, {40009, 40010, 40012, 40041, 40042, 40054, 40055, 40056}},
      {30228, {30017, 40049, 39015, 39019, 39031, 39026}},
      {30195, {30018, 30064, 40051, 39029, 40116, 30042}},
  };
  return kPacks;
}

// One piece of eight: seven shared by both genders, then the gender's own, walked in that order.
struct SetPieces {
  std::array<ItemSid, 7> shared;
  std::array<ItemSid, 2> eighth;  // male, female
};
struct SetPack {
  ItemSid id;
  // Indexed by career - 1.
  std::array<SetPieces, 3> by_career;  // warrior, mage, taoist
};
constexpr SetPack kSetPacks[] = {
    {30259,
     {{{{60100, 60101, 60104, 60105, 60106, 60107, 60108}, {60102, 60103}},
       {{60160, 60161, 60164, 60165, 60166, 60167, 60168}, {60162, 60163}},
       {{60040, 60041, 60044, 60045, 60046, 60047, 60048}, {60042, 60043}}}}},
    {30260,
     {{{{60110, 60111, 60114, 60115, 60116, 60117, 60118}, {60112, 60113}},
       {{60170, 60171, 60174, 60175, 60176, 60177, 60178}, {60172, 60173}},
       {{60050, 60051, 60054, 60055, 60056, 60057, 60058}, {60052, 60053}}}}},
};
// Any other gender value takes the second entry of `eighth`.
constexpr int32_t kMale = 1;

// The scroll only checks the map, then hands over to the guild call function's own client request,
// whose answer becomes the answer of the use.
HookResult guild_call(ServerLayer& layer, Entity& e) {
  const Scene* scene = e.getScene();
  // No scene and no map record both end as an empty map, so they get the same InvalidScene as a
  // map of the wrong type.
  const std::optional<design::MapView> map = scene ? design::find_map(layer.env(), scene->getStaticID()) : std::nullopt;
  if (!map || map->type() != kFieldMapType) return Error::InvalidScene;
  // Looked up at each use, not at registration, so the function hooks may be filled after the
  // items.
  const FuncHooks* entry = layer.hooks().gdFuncExtension.find(value_of(FuncProp::guild_call));
  if (!entry || !entry->ClientRequest) return Error::Unknown;
  return entry->ClientRequest(e, FuncData{});
}

HookResult fund(Entity& e, const Fund& f) {
  Guild* guild = e.getGuild();
  // Tested before anything is given: a player without a guild gets no contribution either.
  if (!guild) return Error::err_guild_noguild;
  e.addGuildContribution(f.contribution, true);
  const PropId money = value_of(GuildProp::guild_money);
  guild->setProps(money, guild->getProps(money) + f.money);
  // Sent and saved only after the new total is set, so both carry the raised sum.
  guild->syncProps(money);
  guild->saveProps(money);
  return Error::Success;
}

HookResult set_pack(ServerLayer& layer, Entity& e, const SetPack& pack) {
  // Comes before the career test, so a full bag is refused even for a career that would get
  // nothing.
  if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
  const int32_t career = e.getStaticID();
  // Kept as the rule states it: a career outside 1 to 3 gets nothing and the use still counts.
  if (career < 1 || career > 3) return Error::Success;
  const SetPieces& set = pack.by_career[static_cast<size_t>(career - 1)];
  std::vector<Weighted> weights;
  // Equal weights of 1 over eight entries give each piece one chance in eight. For a female mage
  // using 30259, a draw of 1 gives 60160 and a draw of 8 gives 60163.
  for (ItemSid sid : set.shared) weights.push_back({sid, 1});
  weights.push_back({set.eighth[e.getGender() == kMale ? 0 : 1], 1});
  // One cell is known to be free: the helper's answer adds nothing.
  doAddItemByWeight(layer.server(), e, weights, 1, false);
  return Error::Success;
}

}  // namespace

void register_guild_items(ServerLayer& layer) {
  auto& items = layer.hooks().gdItemExtension;
  items.add(kGuildCall).onUse = [&layer](Entity& e, double, int64_t) { return guild_call(layer, e); };
  // `f` is a reference to a row of the static table, so the handler may keep it after the loop
  // ends.
  for (const Fund& f : kFunds) items.add(f.id).onUse = [&f](Entity& e, double, int64_t) { return fund(e, f); };
  register_packs(layer, fixed_packs());
  for (const auto& pack : random_packs())
    items.add(pack.first).onUse = [&layer, &list = pack.second](Entity& e, double, int64_t) -> HookResult {
      if (e.getBagEmptyCnt() < 1) return Error::Item_BagisFull;
      // The answer is dropped because one pick needs one cell, which was tested just above.
      doAddItemByTable(layer.server(), e, list, 1, false);
      return Error::Success;
    };
  for (const SetPack& p : kSetPacks)
    items.add(p.id).onUse = [&layer, &p](Entity& e, double, int64_t) { return set_pack(layer, e, p); };
}

// Lists the ids the items are registered under together with the ids they can grant. Repeats are
// not removed here.
void guild_items(NamedData& out) {
  out.items.push_back(kGuildCall);
  for (const Fund& f : kFunds) out.items.push_back(f.id);
  pack_items(fixed_packs(), out.items);
  for (const auto& [id, list] : random_packs()) {
    out.items.push_back(id);
    // std::get throws if a pick is a group instead of a single id.
    for (const Pick& p : list) out.items.push_back(std::get<ItemSid>(p));
  }
  // Lists the pieces of every career and both genders, since any of them can be granted.
  for (const SetPack& p : kSetPacks) {
    out.items.push_back(p.id);
    for (const SetPieces& s : p.by_career) {
      out.items.insert(out.items.end(), s.shared.begin(), s.shared.end());
      out.items.insert(out.items.end(), s.eighth.begin(), s.eighth.end());
    }
  }
}

}  // namespace rpg::server
