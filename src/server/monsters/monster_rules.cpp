#include "server/monsters/monster_rules.h"

#include <memory>
#include <span>
#include <string>

#include "server/api/server_host.h"
#include "server/hooks/server_layer.h"
#include "table/value.h"

namespace rpg::server {

namespace {

constexpr int32_t kGuards[] = {17, 18};
constexpr int32_t kFlowerThieves[] = {2016, 2017};
constexpr int32_t kCityCommander = 2112;
constexpr int32_t kGuildMaiden = 2150, kBulliedMaiden = 2151;

// A maiden whose time ran out has failed her escort; one removed with time left (the escort was
// handed in, the event ended) has not.
void fail_when_out_of_time(ServerLayer& layer, Entity& maiden) {
  if (maiden.getProps(value_of(EntityProp::attr_time_to_live)) <= 0) layer.server().Event().HangHuiMeiNvHuSongFailed(maiden);
}

}  // namespace

std::shared_ptr<MonsterHooks> shared_entry(HookTable<MonsterHooks>& table, std::span<const int32_t> ids) {
  auto entry = std::make_shared<MonsterHooks>();
  for (int32_t id : ids) table.set(id, entry);
  return entry;
}

void step_monster_extension_data(ServerLayer& layer) {
  // The table stays: a reload assigns these entries again and keeps any other.
  register_world_monsters(layer);
  register_collectables(layer);
  register_bosses(layer);
}

void register_world_monsters(ServerLayer& layer) {
  auto& table = layer.hooks().gdMonsterExtension;

  shared_entry(table, kGuards)->onLoad = [&layer](Entity& guard) -> HookResult {
    guard.setProps(value_of(EntityProp::attr_pkstate), layer.server().constants().Pkstate.pks_yellow);
    return Error::Success;
  };

  // The flower thieves take 1 + the attacker's holy damage from any hit.
  shared_entry(table, kFlowerThieves)->onAttacked = [](double, double, double holy) { return 1 + holy; };

  table.add(kCityCommander).onMonsterDie = [&layer](Entity& commander) -> HookResult {
    if (const Entity* killer = commander.getCombatKiller())
      layer.server().syncFloatMessage("曼戈城统领被玩家 " + killer->getName() + " 击杀");
    return Error::Success;
  };

  MonsterHooks& guild_maiden = table.add(kGuildMaiden);
  guild_maiden.onMonsterDie = [&layer](Entity& maiden) -> HookResult {
    layer.server().Event().HangHuiMeiNvHuSongDie(maiden);
    return Error::Success;
  };
  guild_maiden.onMonsterLeave = [&layer](Entity& maiden) -> HookResult {
    const double left = maiden.getProps(value_of(EntityProp::attr_time_to_live));
    layer.server().log_info("guild escort maiden " + std::to_string(maiden.getID()) + " leaves with " +
                            number_to_text(left) + " s to live");
    fail_when_out_of_time(layer, maiden);
    return Error::Success;
  };
  table.add(kBulliedMaiden).onMonsterLeave = [&layer](Entity& maiden) -> HookResult {
    fail_when_out_of_time(layer, maiden);
    return Error::Success;
  };
}

}  // namespace rpg::server
