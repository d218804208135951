// The newbie chain (packs 30006 to 30014, each granting the next) and the fireworks 30144 to
// 30156: data tables and the one routine that opens a pack.
#include <array>
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/item_rules.h"

namespace rpg::server {

namespace {

constexpr int32_t kCareers = 3;  // 1 warrior, 2 mage, 3 taoist
constexpr int32_t kGenders = 2;  // 1 male, 2 female

// One pack of the chain: its cell count, the items of each career, the item of each career and
// gender (0: none) and the further grants in their order.
struct Pack {
  ItemSid id;
  int32_t cells;
  std::array<std::vector<ItemSid>, kCareers> career;
  std::array<std::array<ItemSid, kGenders>, kCareers> gender;
  std::vector<Grant> further;
  // Only the first pack logs a career outside 1 to 3.
  bool logs_bad_career = false;
};

Grant bound(ItemSid sid, int64_t count = 1) { return {sid, count, false, false}; }
Grant unbound(ItemSid sid) { return {sid, 1, true, false}; }
Grant coupons(int64_t amount) { return {0, amount, false, true}; }

const std::vector<Pack>& packs() {
  static const std::vector<Pack> kPacks = {
      {30006, 7, {}, {{{70003, 70004}, {70209, 70210}, {70207, 70208}}},
       {bound(70026), bound(70027), bound(40046, 5), bound(38000), bound(30007), bound(70005)}, true},
      {30007, 6, {{{70006, 70018, 70019}, {70175, 70022, 70176}, {70017, 70007, 70008}}},
       {{{70011, 70012}, {70013, 70014}, {70015, 70016}}},
       {bound(40046, 10), bound(30008)}},
      {30008, 8, {{{70033, 70037, 70038}, {70041, 70043, 70046}, {70048, 70051, 70052}}},
       {{{70034, 70035}, {70042, 70045}, {70049, 70050}}},
       {bound(40046, 15), bound(40049), bound(30009), bound(40060, 2)}},
      {30009, 7, {{{70073, 70074}, {70060, 70197}, {70064, 70065}}}, {},
       {bound(40046, 20), unbound(39015), unbound(39019), bound(40050, 3), bound(30010)}},
      {30010, 9, {{{60065}, {60125}, {60005}}}, {},
       {bound(40008, 12), bound(40060, 12), bound(40041, 2), bound(40046, 20), bound(40052, 3), bound(30017),
        bound(30011)}},
      {30011, 5, {{{60209}, {60216}, {60202}}}, {}, {bound(40051, 2), bound(30279), coupons(30), bound(30012)}},
      {30012, 6, {}, {},
       {bound(60266), bound(40046, 20), coupons(50), bound(40051, 3), bound(30278), bound(30013)}},
      {30013, 6, {}, {}, {bound(40037, 2), bound(30002), coupons(50), bound(40045, 3), bound(30014)}},
      {30014, 5, {}, {}, {bound(60259), bound(30003), coupons(50), bound(39016, 2), bound(39020, 2)}},
  };
  return kPacks;
}

constexpr ItemSid kFirstFirework = 30144;
constexpr ItemSid kLastFirework = 30156;
// A firework needs this level; the main city's blessing tree takes one per firework.
constexpr int32_t kFireworkLevel = 40;
constexpr MapId kMainCity = 3;
constexpr int32_t kBlessPerFirework = 1;

HookResult open_pack(ServerLayer& layer, const Pack& pack, Entity& entity) {
  if (entity.getBagEmptyCnt() < pack.cells) return Error::Item_BagisFull;
  std::vector<Grant> grants;
  const int32_t career = entity.getStaticID();
  if (career >= 1 && career <= kCareers) {
    const auto c = static_cast<size_t>(career - 1);
    for (ItemSid sid : pack.career[c]) grants.push_back(bound(sid));
    const int32_t gender = entity.getGender();
    if (gender >= 1 && gender <= kGenders && pack.gender[c][static_cast<size_t>(gender - 1)] != 0)
      grants.push_back(bound(pack.gender[c][static_cast<size_t>(gender - 1)]));
  } else if (pack.logs_bad_career) {
    layer.server().log_error("item extenstion 30006, invalid static id");
  }
  grants.insert(grants.end(), pack.further.begin(), pack.further.end());
  return grant_pack(entity, pack.cells, grants);
}

}  // namespace

void register_newbie_chain(ServerLayer& layer) {
  for (const Pack& pack : packs())
    layer.hooks().gdItemExtension.add(pack.id).onUse = [&layer, &pack](Entity& entity, double, int64_t) {
      return open_pack(layer, pack, entity);
    };
}

void register_fireworks(ServerLayer& layer) {
  for (ItemSid sid = kFirstFirework; sid <= kLastFirework; ++sid)
    layer.hooks().gdItemExtension.add(sid).onUse = [&layer, sid](Entity& entity, double, int64_t) -> HookResult {
      if (entity.getLevel() < kFireworkLevel) return Error::NotEnoughLevel;
      if (Scene* scene = entity.getScene()) {
        if (scene->getStaticID() == kMainCity) layer.server().Event().useBlessTreeItem(entity, kBlessPerFirework);
        call(layer.hooks().gdFuncExtension, value_of(FuncProp::item_use), &FuncHooks::ClientRequest, entity,
             FuncData{static_cast<double>(sid), std::nullopt, std::nullopt});
      }
      return Error::Success;
    };
}

void newbie_chain_items(std::vector<int64_t>& out) {
  for (const Pack& pack : packs()) {
    out.push_back(pack.id);
    for (const auto& items : pack.career) out.insert(out.end(), items.begin(), items.end());
    for (const auto& row : pack.gender)
      for (ItemSid sid : row)
        if (sid != 0) out.push_back(sid);
    for (const Grant& g : pack.further)
      if (!g.coupons) out.push_back(g.sid);
  }
  for (ItemSid sid = kFirstFirework; sid <= kLastFirework; ++sid) out.push_back(sid);
}

}  // namespace rpg::server
