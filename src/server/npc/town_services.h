// The town, siege and guild services of the NPC pages: the siege and city-master offices, the
// prayer fairy, the healers, the trade services with the teleport stones and the prison, the
// equipment fusion and the city-master and guild services. Each file registers its pages; the
// module's step calls the registrations in this order.
//
// A client names a page and an entry, never an id or an amount: every amount, map and item here
// comes from the tables of these files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "server/api/entity.h"
#include "server/api/types.h"

namespace rpg::server {

class ServerLayer;

void register_siege_offices(ServerLayer& layer);
void register_prayer_fairy(ServerLayer& layer);
void register_healers(ServerLayer& layer);
void register_trade_services(ServerLayer& layer);
void register_fusion(ServerLayer& layer);
void register_guild_services(ServerLayer& layer);

// Maps these services name (`MapID` members).
inline constexpr MapId kMapWangCheng = 2;     // wc
inline constexpr MapId kMapMainCity = 3;      // tc
inline constexpr MapId kMapSiegeCity = 7;     // sc
inline constexpr MapId kMapSiegePalace = 181; // gczshg
inline constexpr MapId kMapFlagFight = 201;   // hhzdz
inline constexpr MapId kMapSecretPath = 230;  // scmd
inline constexpr MapId kMapHonourTemple = 310;  // rysd
inline constexpr MapId kMapGuildInstance = 1022;  // lyt

// The guild largesse of entry 1 to 3 of page 1742.
Error fcdjf_execute(ServerLayer& layer, Entity& player, int32_t entry);

// The player's prayer points (X of `qfxzqfz`) changed by delta, pushed and saved.
void qfxz_update_qfz(ServerLayer& layer, Entity& player, double delta);

// --- the trade actions (their pages give the amounts)
Error dksr_merge(Entity& player, ItemSid source, int64_t count, int64_t money, ItemSid target);
Error dksr_split(Entity& player, ItemSid source, ItemSid target, int64_t count);
Error jysf_merge(Entity& player, ItemSid source, int64_t count, int64_t money, ItemSid target);
Error lsfj_split(Entity& player, ItemSid source, ItemSid target);
Error css_go(ServerLayer& layer, Entity& player, MapId map, int64_t money);
Error css_goxy(ServerLayer& layer, Entity& player, MapId map, int64_t money, int32_t x, int32_t y);

// --- the fusion helpers and actions
// The first worn item of that id, positions -17 to -1 in that order, or nothing.
ItemInstance* sbrh_getEquipedItem(const Entity& player, ItemSid sid);
// True when bag cells 1 to 80, in order, hold at least count items of that id whose
// `Item_RebornLvl` equals the level (one item per matching cell).
bool sbrh_hasPackItems(const Entity& player, ItemSid sid, double reborn_lvl = 0, int64_t count = 1);
// Removes such items, one whole item per matching cell in cell order, until count are removed.
void sbrh_rmvPackItems(Entity& player, ItemSid sid, double reborn_lvl = 0, int64_t count = 1);
Error sbrh_merge(ServerLayer& layer, Entity& player, ItemSid source, int64_t count, ItemSid target);
Error sbrh_merge_with_reborn(ServerLayer& layer, Entity& player, ItemSid source, int64_t count, double bag_reborn_lvl,
                             ItemSid target, double target_reborn_lvl);
Error sbrh_merge_with_mat(ServerLayer& layer, Entity& player, std::span<const ItemSid> sources, double least_reborn_lvl,
                          ItemSid material, int64_t material_count, ItemSid target, double target_reborn_lvl = 0);

// The city master's weekly gold (entries 5 and 6 of the city master office, page 174).
Error gcz_yuanbao(ServerLayer& layer, Entity& player);

// The guild id of the player when it is one (above 0), else nothing.
std::optional<GuildId> guild_of(const Entity& player);
// X of `city_master_guild`: the guild holding the main city (0 when none).
double city_master_guild(const ServerLayer& layer);
// The player's post is master or second master.
bool is_guild_leader(const Entity& player);
// Guild money lowered by the cost (the caller compared it first), pushed and stored.
void spend_guild_money(Guild& guild, double cost);
// A player property that must be a whole number (a PK value, a rebirth count): the number, or
// nothing after one logged line naming the property.
std::optional<int64_t> whole_prop(ServerLayer& layer, const Entity& player, EntityProp prop, std::string_view what);

}  // namespace rpg::server
