/*
 * Computes rewards, prices and feature-unlock answers from constants in the code and from design
 * tables read out of the Env at each call. The unlock lookups search one fixed list and need no
 * loaded data. The other lookups fetch a table first, through game_table or design_table when its
 * absence must be an error, then read the row through RecordReader so that a malformed field is
 * reported with its place. Nothing is cached or written here, so the functions can be called in
 * any order once the tables they use are loaded.
 */
#include "design/tunables/game_tunables.h"

#include <array>
#include <cmath>
#include <string>

#include "core/record.h"
#include "design/design_lookup.h"

namespace rpg::design::gdGame {

namespace {

constexpr std::string_view kModule = "data/global_game_data";

// The feature-unlock list, private to the tunables: the client's guide and the hosts ask for it
// only through the three lookups below. No entry sets `hide` or `openDays`.
struct FunctionOpen {
  std::string_view name;
  int64_t needLevel;
  int64_t needQuest;
  int64_t needReborn;
  bool needGuide;
  std::string_view nextFunction;
};

// Names are the search key and order matters to getOpenFunctionName, which returns the first
// match. Keep the array size equal to the number of entries: a larger size compiles, but the spare
// elements would have empty names that a search for "" would match.
constexpr std::array<FunctionOpen, 24> kFunctionOpenList{{
    {"ji_neng", 0, 0, 0, true, "chong_wu"},
    {"li_bao", 10, 0, 0, true, ""},
    {"chong_wu", 11, 0, 0, true, "zhuang_bei_qiang_hua"},
    {"zhuang_bei_qiang_hua", 21, 0, 0, true, "zhuang_bei_jian_ding"},
    {"zhuang_bei_jian_ding", 31, 0, 0, true, "hang_hui"},
    {"hang_hui", 36, 0, 0, true, "zhuang_bei_sheng_ji"},
    {"zhuang_bei_sheng_ji", 41, 0, 0, true, "hun_shi"},
    {"hun_shi", 42, 0, 0, true, "huan_wu_qi_ling"},
    {"huan_wu_qi_ling", 44, 0, 0, true, "he_cheng"},
    {"he_cheng", 46, 0, 0, true, "shu_xing_zhuan_yi"},
    {"shu_xing_zhuan_yi", 47, 0, 0, true, "zhuan_sheng"},
    {"zhuan_sheng", 70, 0, 0, true, ""},
    {"zhuan_sheng_duan_zao", 0, 0, 1, false, ""},
    {"cai_shen_chuang_guan", 50, 0, 0, false, ""},
    {"tan_nu_zhan_chang", 40, 0, 0, false, ""},
    {"zhan_shen_shi_ce", 45, 0, 0, false, ""},
    {"zhan_shen_zheng_ba", 30, 0, 0, false, ""},
    {"zhan_li_jing_ji", 30, 0, 0, false, ""},
    {"yong_shi_jiao_dou_chang", 30, 0, 0, false, ""},
    {"xun_bao", 40, 0, 0, false, ""},
    {"hang_hui_zheng_duo_zhan", 35, 0, 0, false, ""},
    {"mei_ri_gong_zi", 20, 0, 0, false, ""},
    {"pai_hang_bang", 40, 0, 0, false, ""},
    {"zuo_qi", 41, 0, 0, false, ""},
}};

const FunctionOpen* find_function(std::string_view name) {
  for (const auto& f : kFunctionOpenList)
    if (f.name == name) return &f;
  return nullptr;
}

// The arena's rank brackets: a key is the last rank of its bracket.
constexpr std::array<double, 18> kArenaRankKeys{1,  2,  3,  4,   5,   6,   7,   8,    9,
                                                10, 20, 30, 40, 50, 100, 200, 500, 1000};

// gdGame itself; a DataError when the module has not been loaded.
const Table& game_table(const Env& env) {
  const Value g = env.get("gdGame");
  if (!g.is_table()) throw DataError(std::string(kModule) + ": gdGame is not loaded");
  return g.as_table();  // the global keeps it alive
}

// A design table of another module, required to exist.
const Table& design_table(const Env& env, std::string_view module, std::string_view name) {
  const Value t = env.get(name);
  if (!t.is_table())
    throw DataError(std::string(module) + ": " + std::string(name) + " is not loaded");
  // The local Value ends with this call; the reference stays usable because the Env's global still
  // holds the table, so callers must not replace that global while using it.
  return t.as_table();
}

int64_t error_code(const Env& env, std::string_view name) {
  const Value err = env.get("Error");
  if (!err.is_table()) throw DataError("data/definition: Error is not loaded");
  return RecordReader("data/definition Error", Value("Error"), err.as_table()).integer(name);
}

}  // namespace

Value getValueByKey(const Env& env, const Value& key) {
  const Value g = env.get("gdGame");
  // Unlike game_table, a gdGame that is not loaded reads as nil here and is no error.
  if (!g.is_table() || key.is_nil()) return Value();
  return g.as_table().raw_get(key);
}

int64_t isCanAbandon(const Env& env, double sid) {
  // Both ends belong to the range: 30006 and 30013 get Item_CanNotAbandon, 30014 gets Success.
  if (sid >= 30006 && sid <= 30013) return error_code(env, "Item_CanNotAbandon");
  return error_code(env, "Success");
}

// The share falls with the size while the team's sum grows: for 1000 experience, two members get
// 550 each (1100 together), three get 400 (1200) and four get 350 (1400).
double getTeamRewardExp(double size, double exp) {
  if (size == 1) return exp;
  if (size == 2) return exp * 0.55;
  if (size == 3) return exp * 0.4;
  if (size == 4) return exp * 0.35;
  return exp * 0.3;
}

double getGirlExp(Host& host, double idx, double level) {
  double exp = 55858;
  // The bonus grows with the square of the levels above 35: level 37 gives 55858 + 5714 x 4 =
  // 78714 before the factor.
  if (level > 35) exp = exp + 5714 * std::pow(level - 35, 2);
  // Stays 1 for an unknown idx, so that call is logged but still pays the base amount.
  double factor = 1;
  if (idx == 0) factor = 1;
  else if (idx == 1) factor = 1.2;
  else if (idx == 2) factor = 1.5;
  else if (idx == 3) factor = 2;
  else if (idx == 4) factor = 3;
  else host.log_error("Unknow idx For Girl Exp ! idx = " + number_to_text(idx));
  return exp * factor;
}

FunctionOpenNeed getFunctionOpenNeed(std::string_view funcName) {
  const FunctionOpen* f = find_function(funcName);
  if (!f) return {};
  // The order follows FunctionOpenNeed, which starts with needReborn, whereas the list entries
  // start with needLevel. The two closing zeros are hide and openDays. For "zhuan_sheng_duan_zao"
  // the result has needReborn 1 and 0 elsewhere.
  return FunctionOpenNeed{f->needReborn, f->needLevel, f->needQuest, 0, 0};
}

std::string_view getNextOpenFunction(std::string_view funcName) {
  const FunctionOpen* f = find_function(funcName);
  // The view refers to a string literal of the list, so it outlives the call and the caller need
  // not copy it.
  return f ? f->nextFunction : std::string_view();
}

std::string_view getOpenFunctionName(std::optional<double> level) {
  const double lvl = level.value_or(0);
  // Written as a negation so that NaN is turned away too. Level 0 stops here, so "ji_neng", whose
  // needLevel is 0, is not returned by this function.
  if (!(lvl > 0)) return {};
  // Level 41 gives "zhuang_bei_sheng_ji"; "zuo_qi" has the same level but no guide. Level 40 gives
  // "", since its entries are all unguided, and so does a fraction such as 41.5.
  for (const auto& f : kFunctionOpenList)
    if (f.needGuide && static_cast<double>(f.needLevel) == lvl) return f.name;
  return {};
}

double getChallengeBuff(const Env& env, double buffID) {
  const Table& game = game_table(env);
  const std::string where = std::string(kModule) + " gdGame";
  const Table& buffs = RecordReader(where, Value("gdGame"), game).subtable("challengebuff");
  const Value key(buffID);
  const Value* factor = buffs.find(key);
  // An absent id gives the neutral factor 1, but an entry that is present and not a number is an
  // error.
  if (!factor) return 1;
  if (!factor->is_number())
    throw DataError(where + ".challengebuff, key " + to_display(key) + ": expected a number, got a " +
                    type_name(factor->type()));
  return factor->as_number();
}

ArenaRankReward arenaRankReward(const Env& env, double level, double rank) {
  // Levels up to 35 earn neither experience nor honor, whatever the rank; levels above 70 count as
  // 70.
  if (level <= 35) return {};
  if (level > 70) level = 70;
  double bracket = 1000;
  // The keys ascend, so the first one not below the rank is its bracket: rank 25 uses row 30.
  // Ranks past the last key keep the preset 1000.
  for (double key : kArenaRankKeys) {
    if (key >= rank) {
      bracket = key;
      break;
    }
  }
  constexpr std::string_view where = "data/activitygift_data gdArenaTimeReward";
  const Table& brackets = design_table(env, "data/activitygift_data", "gdArenaTimeReward");
  const Table* row = find_row_in(brackets, Value(bracket), where);
  if (!row) return {};
  RecordReader r(where, Value(bracket), *row);
  const double expper = r.number_or("expper", 0);
  const double honor = r.number_or("honor", 0);
  // At level 40 the base is 55858 + 100 x 5^4 = 118358, which expper then scales. Honor comes
  // straight from the row and does not depend on the level.
  return ArenaRankReward{(55858 + 100 * std::pow(level - 35, 4)) * expper, honor};
}

double getItemRepairMoney(const Env& env, double sid, double nowdurable) {
  const Table& items = design_table(env, "data/item_data", "gdItems");
  const Table* item = find_row_in(items, Value(sid), "data/item_data gdItems");
  if (!item) return 0;
  // An item without req_level has no repair row to look up and costs 0; testing first keeps this
  // case apart from a req_level of the wrong type.
  if (!item->find("req_level")) return 0;
  const Value req_level(RecordReader("data/item_data gdItems", Value(sid), *item).number("req_level"));
  const Table& repair = design_table(env, "data/item_data_ex", "gdItemRepair");
  const Table* row = find_row_in(repair, req_level, "data/item_data_ex gdItemRepair");
  if (!row) return 0;
  // The row's money is the price of one point, so 20 money and 15 points cost 300.
  return RecordReader("data/item_data_ex gdItemRepair", req_level, *row).number("money") *
         nowdurable;
}

WeekWage getWeekfleeData(const Env& env, double openDays) {
  // Before the first day nothing is paid, yet the row number is 1, a real row. This answer needs
  // no loaded gdGame.
  if (openDays <= 0) return WeekWage{0, 0, 1};
  const Table& game = game_table(env);
  const std::string where = std::string(kModule) + " gdGame";
  const std::string rows_where = where + ".weekflee";
  const Table& rows = RecordReader(where, Value("gdGame"), game).subtable("weekflee");
  const int64_t count = rows.length();
  // Without this check the search would find nothing and the fallback would ask for row 0.
  if (count == 0) throw DataError(where + ".weekflee: the wage table has no rows");
  auto wage = [&](int64_t i) {
    const Table* row = find_row_in(rows, Value(i), rows_where);
    RecordReader r(rows_where, Value(i), *row);
    return WeekWage{r.number("coupon"), r.number("honor"), i};
  };
  // The first row whose opentime reaches openDays wins, so opentime must ascend with the row
  // number. With rows at 7 and 14, day 7 takes row 1 and day 8 takes row 2.
  for (int64_t i = 1; i <= count; ++i) {
    const Table* row = find_row_in(rows, Value(i), rows_where);
    if (RecordReader(rows_where, Value(i), *row).number("opentime") >= openDays)
      return wage(i);
  }
  // Beyond the last row's days (day 43 on) the last row applies.
  return wage(count);
}

}  // namespace rpg::design::gdGame
