/*
 * Sorts items into the groups that get special treatment and maps pet eggs to pets. The fixed
 * groups are constant arrays searched by number, while junk, wing merge and the suit test read
 * their tables from the Env on each call. Egg handling takes two steps: ItemCheckPetDesc turns an
 * item into a code, and ItemCheckPetSid turns that code into a pet.
 */
#include "client/access/item_special.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rpg::client {

namespace {

// The order is part of what fast_use_items hands out, with 30023 ahead of 30022, so sorting the
// list would change what its callers see.
constexpr std::array<int64_t, 7> kFastUse = {30021, 30023, 30022, 30025, 30024, 30046, 30020};
constexpr std::array<int64_t, 9> kReborn = {60276, 60277, 60278, 60279, 60280, 60281, 60282, 60283, 60284};
constexpr std::array<int64_t, 10> kUpgrade = {60180, 60181, 60182, 60183, 60184,
                                              60185, 60186, 60187, 60188, 60189};
// The size must match the number of ids. Too many fail to compile, but too few would leave the
// rest filled with 0, and item 0 would then count as listed.
constexpr std::array<int64_t, 45> kBatched = {
    30000, 30001, 30002, 30003, 30004, 30005,                                // experience scrolls
    30054, 30055, 30056, 30057, 30058, 30059, 30060, 30061,                  //
    30070, 30071, 30158,                                                     //
    30160, 30161, 30162, 30163, 30164, 30165, 30166,                         //
    30189, 30190, 30191, 30192,                                              //
    30206, 30207, 30208, 30209, 30210,                                       //
    30299, 30091, 30094,                                                     //
    30250, 30251, 30252, 30253, 30254, 30255, 30256, 30257,                  //
    4,                                                                       // the coupon currency
};
// The codes link the two maps: 38001 gives -2, and -2 gives pet 10001. No entry maps to 0, which
// leaves 0 free to mean no match.
constexpr std::array<std::pair<int64_t, int64_t>, 3> kEggCodes = {{{38000, -1}, {38001, -2}, {38003, -3}}};
constexpr std::array<std::pair<int64_t, int64_t>, 3> kEggPets = {{{-1, 10000}, {-2, 10001}, {-3, 10003}}};

// Text is refused even when it spells a listed id. The ids are compared as doubles, so a fraction
// such as 30021.5 matches nothing instead of being cut to 30021.
bool listed(std::span<const int64_t> list, const Value& sid) {
  if (!sid.is_number()) return false;
  const double id = sid.as_number();
  return std::any_of(list.begin(), list.end(), [&](int64_t v) { return static_cast<double>(v) == id; });
}

int64_t mapped(std::span<const std::pair<int64_t, int64_t>> map, const Value& key) {
  if (!key.is_number()) return 0;
  for (auto [from, to] : map)
    if (static_cast<double>(from) == key.as_number()) return to;
  return 0;
}

}  // namespace

// These spans view arrays that live as long as the program, so callers may keep them; nothing is
// copied.
std::span<const int64_t> fast_use_items() { return kFastUse; }
std::span<const int64_t> special_reborn_items() { return kReborn; }
std::span<const int64_t> special_upgrade_items() { return kUpgrade; }
std::span<const int64_t> batched_using_items() { return kBatched; }

bool ItemCheckCanFastUse(const Value& sid) { return listed(kFastUse, sid); }
bool ItemCheckSpecialReborn(const Value& sid) { return listed(kReborn, sid); }
bool ItemCheckSpecialUpgrade(const Value& sid) { return listed(kUpgrade, sid); }
bool ItemCheckSpecialBatchedUsing(const Value& sid) { return listed(kBatched, sid); }

bool ItemCheckRubish(const Env& env, const Value& sid) {
  TableRef junk = env.table("gdRubishEquipResList");
  // Here the item id is the key of the table, so one lookup settles it; itemSpecialMerged below
  // holds the ids as values and has to be searched.
  return junk && sid.is_number() && junk->has(sid);
}

bool ItemCheckSpecialMerge(const Env& env, const Value& sid) {
  TableRef merged = env.table("itemSpecialMerged");
  if (!merged || !sid.is_number()) return false;
  const int64_t n = merged->length();
  for (int64_t i = 1; i <= n; ++i)
    if (merged->get(i) == sid) return true;
  return false;
}

int64_t getitemspecialMergeLength(const Env& env) {
  TableRef merged = env.table("itemSpecialMerged");
  return merged ? merged->length() : 0;
}

int64_t ItemCheckPetDesc(const Value& sid) { return mapped(kEggCodes, sid); }
int64_t ItemCheckPetSid(const Value& code) { return mapped(kEggPets, code); }

bool checkBaiDa(const Env& env, const Value& suitid, const Value& itemtype) {
  if (!suitid.truthy() || !itemtype.truthy()) return false;
  TableRef items = env.table("gdItems");
  if (!items) return false;
  bool found = false;
  items->visit([&](const Value&, const Value& rec) {
    // The test of found does more than save work: the visit goes on after a match, and without it
    // the next record would overwrite true with false.
    if (found || !rec.is_table()) return;
    const Value* suite = rec.as_table().find("suite_id");
    const Value* type = rec.as_table().find("type");
    if (!suite || !type || !suite->is_number() || !type->is_number()) return;
    const double s = suite->as_number(), t = type->as_number();
    // The range applies to the record and so limits what can be asked for: suit 98 can match,
    // while suit 99 gives false even when a record carries it.
    found = s >= 1 && s <= 98 && t > 0 && *suite == suitid && *type == itemtype;
  });
  return found;
}

}  // namespace rpg::client
