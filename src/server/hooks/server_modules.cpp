#include "server/hooks/server_modules.h"

#include "defs/modules.h"
#include "design/events/activity_gifts.h"
#include "design/events/events.h"
#include "design/pets_guilds/guilds.h"
#include "design/items/items.h"
#include "design/loot/loot.h"
#include "design/maps/map_grids.h"
#include "design/maps/maps.h"
#include "design/pets_guilds/pets.h"
#include "design/rewards/rewards.h"
#include "design/vip/vip.h"
#include "server/combat/skill_extension.h"
#include "server/events/world_events.h"
#include "server/func/emigrated_rules.h"
#include "server/func/func_rules.h"
#include "server/hooks/server_layer.h"
#include "server/items/item_rules.h"
#include "server/monsters/monster_rules.h"
#include "server/npc/npc_module.h"
#include "server/scenes/map_module.h"
#include "server/scenes/scene_objects.h"
#include "server/titles/head_title_genes.h"

namespace rpg::server {

namespace {

using Row = ServerModule;

// One row per module: its path, whether content/<path>.lua runs first, and its C++ step.
constexpr Row kServerModules[] = {
    // The shared definitions come first, in this order: the generated bases, the script-owned ids
    // with their locks, and the server blocks, which lock `Error` and `Opcode` last.
    {"data/definition", false, Row::layer_step<defs::step_definition>},
    {"data/script_definition", false, Row::layer_step<defs::step_script_definition>},
    {"data/opcode_definition", false, Row::layer_step<defs::step_opcode_definition>},
    // design tables
    {"data/area_checker", true, nullptr},
    {"data/event_data", true, Row::layer_step<design::step_event_data>},
    {"data/item_data", true, Row::layer_step<design::step_item_data>},
    {"data/item_data_ex", true, nullptr},
    {"data/gene_data", true, nullptr},
    {"data/skill_data", true, nullptr},
    {"data/loot_data", true, Row::layer_step<design::step_loot_data>},
    {"data/monster_data", true, nullptr},
    {"data/npc_data", true, nullptr},
    {"data/quest_data", true, nullptr},
    {"data/quest_data_ex", true, nullptr},
    {"data/maps_data", true, Row::layer_step<design::step_maps_data>},
    {"data/shops_data", true, nullptr},
    {"data/pet_data", true, Row::layer_step<design::step_pet_data>},
    {"data/attribute_data", true, nullptr},
    {"data/guild_data", true, Row::layer_step<design::step_guild_data>},
    {"data/honor_data", true, nullptr},
    {"data/emigrated_data", true, nullptr},
    {"data/global_game_data", true, nullptr},
    {"data/sprider_data", true, nullptr},
    {"data/activitygift_data", true, Row::layer_step<design::step_activitygift_data>},
    {"data/giftpacks_data", true, Row::layer_step<design::step_giftpacks_data>},
    {"data/monstermap_data", true, Row::layer_step<design::step_monstermap_data>},
    {"data/rewardex_data", true, Row::layer_step<design::step_rewardex_data>},
    {"data/vip_data", true, Row::layer_step<design::step_vip_data>},
    {"data/headtitile_data", true, nullptr},
    // design tables only the game server reads
    {"data/bag_data", true, nullptr},
    {"data/cd_data", true, nullptr},
    {"data/faction_data", true, nullptr},
    {"data/chat_data", true, nullptr},
    {"data/role_data", true, nullptr},
    {"data/level_data", true, nullptr},
    {"data/soul_data", true, nullptr},
    {"data/exchangelist_data", true, Row::layer_step<design::step_exchangelist_data>},
    {"data/dog_data", true, Row::layer_step<design::step_dog_data>},
    {"data/dogex_data", true, Row::layer_step<design::step_dogex_data>},
    {"data/maps_block", true, nullptr},
    {"data/maps_empty", true, nullptr},
    // Rule modules: no content file, a step that registers the family's hooks into the layer's
    // hook tables. Each rule family adds its row here, after the design tables it reads. (The
    // chat rule is no module: the server calls it directly, over the rows of data/chat_data.)
    {"data/skill_extension_data", false, step_skill_extension_data},
    {"data/gene_extension_data", false, step_gene_extension_data},
    {"data/func_data_extension", false, step_func_data_extension},
    {"data/emigrated_extension_data", false, step_emigrated_extension_data},
    {"data/item_extension_data", false, step_item_extension_data},
    {"data/npc_extension_data", false, step_npc_extension_data},
    {"data/map_extension_data", false, step_map_extension_data},
    {"data/event_extension_data", false, step_event_extension_data},
    {"data/monster_extension_data", false, step_monster_extension_data},
    {"data/entitysex_extension_data", false, step_entitysex_extension_data},
    {"data/headtitle_extension_data", false, step_headtitle_extension_data},
};

}  // namespace

std::span<const ServerModule> server_modules() { return kServerModules; }

}  // namespace rpg::server
