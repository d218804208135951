// The newbie chain (packs 30006 to 30014, each granting the next), opened by the pack engine,
// and the fireworks 30144 to 30156.
#include <vector>

#include "server/api/entity.h"
#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/api/services.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_families.h"
#include "server/items/packs_and_bags.h"

namespace rpg::server {

namespace {

constexpr int32_t kCareers = 3;  // 1 warrior, 2 mage, 3 taoist
// Only the first pack logs a career outside 1 to 3.
constexpr ItemSid kFirstPack = 30006;

// An item for a warrior, a mage or a taoist; none for any other career.
PackGrant by_career(ItemSid warrior, ItemSid mage, ItemSid taoist) { return career_item(warrior, mage, taoist, 0); }

// Every pack is bound and passes no reason code. In each: the career's items, its item by career
// and gender, then the rest in order.
const std::vector<Pack>& packs() {
  static const std::vector<Pack> kPacks = {
      {30006, 7, true, {},
       {career_gender_item({{{70003, 70004}, {70209, 70210}, {70207, 70208}}}), item(70026), item(70027),
        item(40046, 5), item(38000), item(30007), item(70005)}},
      {30007, 6, true, {},
       {by_career(70006, 70175, 70017), by_career(70018, 70022, 70007), by_career(70019, 70176, 70008),
        career_gender_item({{{70011, 70012}, {70013, 70014}, {70015, 70016}}}), item(40046, 10), item(30008)}},
      {30008, 8, true, {},
       {by_career(70033, 70041, 70048), by_career(70037, 70043, 70051), by_career(70038, 70046, 70052),
        career_gender_item({{{70034, 70035}, {70042, 70045}, {70049, 70050}}}), item(40046, 15), item(40049),
        item(30009), item(40060, 2)}},
      {30009, 7, true, {},
       {by_career(70073, 70060, 70064), by_career(70074, 70197, 70065), item(40046, 20), unbound_item(39015),
        unbound_item(39019), item(40050, 3), item(30010)}},
      {30010, 9, true, {},
       {by_career(60065, 60125, 60005), item(40008, 12), item(40060, 12), item(40041, 2), item(40046, 20),
        item(40052, 3), item(30017), item(30011)}},
      {30011, 5, true, {}, {by_career(60209, 60216, 60202), item(40051, 2), item(30279), coupons(30), item(30012)}},
      {30012, 6, true, {},
       {item(60266), item(40046, 20), coupons(50), item(40051, 3), item(30278), item(30013)}},
      {30013, 6, true, {}, {item(40037, 2), item(30002), coupons(50), item(40045, 3), item(30014)}},
      {30014, 5, true, {}, {item(60259), item(30003), coupons(50), item(39016, 2), item(39020, 2)}},
  };
  return kPacks;
}

constexpr ItemSid kFirstFirework = 30144;
constexpr ItemSid kLastFirework = 30156;
// A firework needs this level; the main city's blessing tree takes one per firework.
constexpr int32_t kFireworkLevel = 40;
constexpr MapId kMainCity = 3;
constexpr int32_t kBlessPerFirework = 1;

}  // namespace

void register_newbie_chain(ServerLayer& layer) {
  for (const Pack& pack : packs())
    layer.hooks().gdItemExtension.add(pack.id).onUse = [&layer, &pack](Entity& entity, double, int64_t) -> HookResult {
      // The career is logged once the bag is known to have room; the rest is still granted.
      const int32_t career = entity.getStaticID();
      if (pack.id == kFirstPack && entity.getBagEmptyCnt() >= pack.cells && (career < 1 || career > kCareers))
        layer.server().log_error("item extenstion 30006, invalid static id");
      return open_pack(entity, pack);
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
  pack_items(packs(), out);
  for (ItemSid sid = kFirstFirework; sid <= kLastFirework; ++sid) out.push_back(sid);
}

}  // namespace rpg::server
