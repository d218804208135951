// The attack arithmetic shared by every scripted attack: attack rolls with luck, defence rolls,
// the miss checks, the paralysis roll, the final damage step, the grey-name rule and the
// poison-cloud tick. Every draw comes from the host's random source, in the order written here:
// a draw of 1..n is `random_int(n)`, a draw between a and b is `a + random_int(b - a + 1) - 1`
// (the bounds swapped when a > b), a fraction is `random_real()`.
//
// Fractional bounds (a multiplier such as 1.8 or `datax` / 100): both bounds are cut toward zero
// to whole numbers before any comparison or draw, so every result is whole and within them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "server/api/entity.h"
#include "server/api/server_host.h"
#include "table/table.h"

namespace rpg::server {

// One luck band per luck level -9..9: (min, max) thresholds on a fraction draw.
using LuckRows = std::map<int32_t, std::pair<double, double>>;

// The luck table of the combat rules (19 rows); handed to the host at each load.
const LuckRows& LuckyData();

// The damage types of the step chain.
struct DamageType {
  static constexpr int32_t dm_physical = 1;
  static constexpr int32_t dm_magical = 2;
  static constexpr int32_t dm_taosim = 3;
};

// An optional number field of a record: absent (or not a number) is nothing, never 0.
std::optional<double> field(const Table& record, const char* name);
// A number field read as 0 when absent.
double field_or0(const Table& record, const char* name);
// An id field (a gene, an object, a monster, a buff), 0 when absent: a number that is no whole
// number in the id range is a fault of the data, a DataError naming the field.
int32_t id_field(const Table& record, const char* name);
// An id held as a number elsewhere (a property), checked the same way; `what` names it.
int32_t id_number(std::string_view what, double v);

// --- draws (whole numbers)
int64_t draw_1_to(ServerHost& host, int64_t n);
int64_t draw_between(ServerHost& host, int64_t a, int64_t b);

// --- rolls. `luck` is the table the roll uses (the rules' own `LuckyData`, or the rows a host
// received); `k` is the multiplier (1 when absent).
double attack_roll(ServerHost& host, const LuckRows& luck, double min, double max, double luck_minus_curse);
double getAttackP(ServerHost& host, CombatSys& cs, std::optional<double> k = std::nullopt,
                  const LuckRows& luck = LuckyData());
double getAttackM(ServerHost& host, CombatSys& cs, std::optional<double> k = std::nullopt,
                  const LuckRows& luck = LuckyData());
double getAttackT(ServerHost& host, CombatSys& cs, std::optional<double> k = std::nullopt,
                  const LuckRows& luck = LuckyData());
double getDefendP(ServerHost& host, CombatSys& cs);
double getDefendM(ServerHost& host, CombatSys& cs);

// --- miss checks: true when the attack misses (the miss notice is then already shown).
bool isAttackMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record);
bool isMagicAttackMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record);
bool isPoisonMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record);
bool checkMiss(ServerHost& host, CombatSys& attacker, CombatSys& target, const Table& record, bool magic);

// The paralysis roll: gene 10214 on the target.
void checkPalsy(ServerHost& host, Entity& attacker, Entity& target);

// The final damage step; always `Success`. `with_sword_extra` false leaves out the warrior's
// basic-sword step (a host chain without DamageZSBase); a non-finite damage counts as 0.
Error damagelastchange(ServerHost& host, const Env& env, double damage, Entity& attacker, Entity& target,
                       const Table& record, bool with_sword_extra = true);

// The grey-name rule.
void PlayerGrayName(ServerHost& host, const Env& env, Entity& attacker, Entity& target);

// The poison-cloud tick on the holder.
void posioncloud(ServerHost& host, Entity& holder, double fraction);

}  // namespace rpg::server
