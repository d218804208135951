// Guild tables of data/guild_data: levels (`gdGuilddata`), office rewards (`gdGuildJobReward`),
// prayer experience (`gdGuildPrayExp`), buildings (`gdGuildBuild`), auras (`gdGuildGuanghuan`),
// the exploration draw (`gdGuildTanxian`) and the welfare items (`gdGuildWelfare`). The client's
// guild screens and the game server's guild rules read them through these lookups, which read
// the tables from the Env they are given; a field of the wrong type is a DataError naming
// module, table, key and field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// Building ids.
inline constexpr int64_t kGuildMainHall = 17;     // its level is the guild level
inline constexpr int64_t kGuildGuanGong = 18;
inline constexpr int64_t kGuildWelfareHall = 19;
inline constexpr int64_t kGuildExploration = 20;
inline constexpr int64_t kGuildBeast = 21;
inline constexpr int64_t kGuildShop = 22;
inline constexpr int64_t kGuildAuraHall = 23;

// ---- guild levels

struct GuildLevel {
  int64_t level = 0;
  int64_t maxmember = 0;  // the most members
  int64_t praycnt = 0;    // prayers of the guild
};
// The row of a guild level (the main hall's level), or nothing.
std::optional<GuildLevel> guild_level(const Env& env, int64_t level);

// The prayer count of a main-hall level; 0 when the level has no row.
int64_t guild_pray_count(const Env& env, int64_t hall_level);

// ---- prayer experience

// Player levels above this one pray as this level.
inline constexpr int64_t kGuildPrayTopLevel = 70;

// Offering kinds of a prayer; any kind other than these two is gold.
inline constexpr int64_t kPrayMoney = 0;
inline constexpr int64_t kPrayHonour = 1;

// The experience of one prayer of a player level with an offering kind: `moneyexp` for kind 0,
// `honorexp` for kind 1, `goldexp` for any other kind, of the row of the level lowered to 70
// when above it; 0 when the level has no row (below 30).
double guild_pray_exp(const Env& env, int64_t player_level, int64_t kind);

// ---- office rewards

struct GuildJobReward {
  int64_t job = 0;
  std::string nickname;
  int64_t reward = 0;  // item id
  int64_t count = 0;
};
std::optional<GuildJobReward> guild_job_reward(const Env& env, int64_t job);

// ---- auras

struct GuildAura {
  std::string name;
  std::string bufftype;
  double buffdata = 0;
  std::string buffdesc;  // the shown description of the effect
  int64_t cost = 0;
  int64_t gene_id = 0;   // the gene the aura puts on the members
  int64_t time = 0;
};
// The aura of an index (1 to 6), or nothing; missing texts read "", missing numbers 0.
std::optional<GuildAura> guild_aura(const Env& env, int64_t index);

// The number of auras: 6 whenever `gdGuildGuanghuan` exists, else 0.
inline constexpr int64_t kGuildAuraCount = 6;
int64_t guild_aura_count(const Env& env);

// ---- exploration

// The exploration count of an exploration building level; 0 when absent.
int64_t guild_exploration_count(const Env& env, int64_t building_level);

struct GuildExplorationItem {
  int64_t item = 0;
  double weight = 0;  // the item's `probability` within its group
};
struct GuildExplorationGroup {
  int64_t group = 0;
  double probability = 0;  // the group's own `probability`
  std::vector<GuildExplorationItem> items;  // by item id ascending
};
// The groups of the exploration draw, in group order (empty when there are none).
std::vector<GuildExplorationGroup> guild_exploration_groups(const Env& env);

// ---- welfare

struct GuildWelfareRow {
  int64_t item = 0;
  int64_t cost = 0;
  int64_t cost_type = 0;
  int64_t contribution = 0;
};
// The welfare row 1 to 4, or nothing.
std::optional<GuildWelfareRow> guild_welfare(const Env& env, int64_t row);

// The step of data/guild_data: reads every row of the seven tables once, so that a field of the
// wrong type stops the load with the module, table, key and field.
void step_guild_data(Layer& layer);

}  // namespace rpg::design
