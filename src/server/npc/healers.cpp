// The healers, the rebirth NPC and the warehouse keeper. A healer fills HP and MP for money that
// grows with level and rebirths (the pages' captions show the same price, worked out by the
// client from the same two values).
#include <cstdint>
#include <memory>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "server/npc/town_services.h"

namespace rpg::server {

namespace {

constexpr int64_t kPricePerRebirth = 40000;
constexpr int64_t kPricePerLevel = 500;

// Without a combat system nothing happens and the answer is `Success`.
Error springbrother(ServerLayer& layer, Entity& player) {
  CombatSys* cs = player.getCombatSys();
  if (!cs) return Error::Success;
  if (cs->getHP() >= cs->getMaxHP() && cs->getMP() >= cs->getMaxMP()) return Error::PlayerStateGood;
  const std::optional<int64_t> reborn = whole_prop(layer, player, EntityProp::attr_reborn, "attr_reborn");
  // A count the price could not hold is a fault of the record, not a price.
  if (!reborn || *reborn < 0 || *reborn > int64_t{1} << 40) return Error::Unknown;
  const int64_t price = *reborn * kPricePerRebirth + int64_t{player.getLevel()} * kPricePerLevel;
  return pay_after(player, {Price::Kind::Money, price, 0, Opcode::springbrother, 0}, [&] {
    cs->updateHP(cs->getMaxHP(), 0);
    cs->updateMP(cs->getMaxMP(), 0);
    return Error::Success;
  });
}

}  // namespace

void register_healers(ServerLayer& layer) {
  auto& pages = layer.hooks().gdNPCExtension;
  auto healer = std::make_shared<NPCHooks>();
  healer->handlers[2] = [&layer](Entity& p) -> HookResult { return springbrother(layer, p); };
  pages.set({101, 114, 162, 215}, healer);
  pages.add(133);  // the rebirth NPC's own page has no handlers
  // The rebirth's conditions and effects are the server's.
  pages.add(1332).handlers[1] = [](Entity& p) -> HookResult {
    p.reborn();
    return Error::Success;
  };
  pages.add(106).handlers[1] = not_built;  // the warehouse keeper
}

}  // namespace rpg::server
