#include "client/guide/guide_fun.h"

#include <cmath>
#include <string_view>

#include "client/access/accessor_row.h"
#include "client/access/default_settings.h"
#include "client/access/items.h"
#include "client/client_layer.h"
#include "client/guide/feature_guides.h"
#include "client/guide/guide_panel.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "design/tunables/game_tunables.h"

namespace rpg::client::guide {

namespace {

namespace gmf = game_module_fun;

// The record of the event being handled, read once at entry.
struct Event {
  Value source, target, value_1, value_2, value_3, value_4, value_5;
  bool from(std::string_view s) const { return source.is_string() && source.as_string() == s; }
  bool target_is(std::string_view s) const {
    return target.is_string() && target.as_string() == s;
  }
};

using Handler = void (*)(ClientLayer&, const Event&);

constexpr GiftBag kGiftBags[] = {{10, -30006}, {20, -30007}, {30, 30008}, {35, 30009}, {40, 30010},
                                 {45, 30011},  {50, 30012},  {55, 30013}, {60, 30014}};

// --- the hero and the quests, read from the store at each call

Value hero(ClientLayer& l, std::string_view key) { return gmf::get_data(l, "hero", Value(key)); }
double hero_size(ClientLayer& l, std::string_view key) { return compared_size(hero(l, key)); }
double reborn(ClientLayer& l) { return hero_size(l, "prop_110"); }

Value quest_state(ClientLayer& l, std::string_view list, double quest) {
  return gmf::get_sub_data(l, "task", Value(list), quest, "state");
}

// The first quest of a list, in key order, whose record has `line` 1 (the number, as stored). The
// same test serves both lists: the available quests carry their line as the current ones do.
std::pair<Value, Value> main_line_in(ClientLayer& l, std::string_view list) {
  for (const auto& [id, record] : gmf::pairs_by_keys(gmf::get_data(l, "task", Value(list)))) {
    if (record.is_table() && record.as_table().get("line") == Value(1)) return {id, record};
  }
  return {};
}

// A quest id compared with 0 or 40: its number (a numeric text too), else 0, so that a list
// keyed by text ids cannot stop the entry or the level-up.
double main_line_id(ClientLayer& l) { return compared_size(getMainLineQuest(l).first); }

// Starts the queued feature guide, whatever the global holds, and empties the queue.
void start_queued(ClientLayer& l) {
  const Value queued = l.env().get("nextGuideFunc");
  if (queued.is_nil()) return;
  l.env().set("nextGuideFunc", Value());
  showContinuesNewFuncGuide(l, queued);
}

// --- the triggers

void enter_game(ClientLayer& l, const Event& e) {
  const Value pid = hero(l, "pid");
  if (pid.is_nil()) return;
  const Value flag = gmf::get_sub_data(l, "userData", "data_depend_pid", pid, "already_enter_game");
  if (flag == Value(1)) {
    if (quest_state(l, "access_task_list", 10) == Value(1)) {
      showTask(l);
    } else if (reborn(l) == 0 && hero_size(l, "level") <= 35 && main_line_id(l) > 0) {
      showTaskNormal(l);
    }
    // The map id is the entry's own `value_1`: the quest arrow's "ui_open" above rewrote the
    // record since.
    if (compared_size(e.value_1) == 1035) showAutoFight(l);
    return;
  }
  g_init_default_setting(l, pid);
  gmf::set_sub_data(l, "userData", "data_depend_pid", pid, "already_enter_game", 1);
  if (reborn(l) == 0 && hero_size(l, "level") == 1) showTask(l);
}

void npc_talk(ClientLayer& l, const Event& e) {
  if (e.value_1 == Value(107) && quest_state(l, "access_task_list", 10) == Value(1)) {
    showNPCTalk(l, 1);
  } else if (e.value_1 == Value(110) && quest_state(l, "current_task_list", 10) == Value(2)) {
    showNPCTalk(l, 2);
  }
}

// A skill book the hero may learn: open its panel unless the hero knows the skill at the book's
// level or above.
void new_skill_book(ClientLayer& l, const Value& item) {
  const double book = compared_size(common_fun::g_get_item_data_ex(l, item).datax);
  const Value skills = hero(l, "skill_list");
  if (skills.is_table()) {
    for (const Value& known : skills.as_table().sorted_keys()) {
      const double k = compared_size(known);
      if (std::floor(k / 10) == std::floor(book / 10) && k >= book) return;
    }
  }
  showNewSkill(l, item);
}

void item_added(ClientLayer& l, const Event& e) {
  if (e.target_is("pet") || e.target_is("hunt")) return;
  const Value cate = common_fun::g_get_item_cate(l, e.value_2);
  if (cate == Value(1)) {
    showNewEquip(l, e.value_2, e.value_4);
    return;
  }
  if (cate != Value(3) || common_fun::g_get_item_type(l, e.value_2) != Value(4)) return;
  const double hero_reborn = reborn(l), hero_level = hero_size(l, "level");
  const Value job = hero(l, "job");
  const auto need = common_fun::g_get_item_require_level(l, e.value_2);
  const double need_reborn = compared_size(need.rebornlvl), need_level = compared_size(need.req_level);
  const Value need_job = common_fun::g_get_item_require_job(l, e.value_2);
  const bool grown = hero_reborn > need_reborn || (hero_reborn == need_reborn && hero_level >= need_level);
  // A book whose career is 0 is for nobody: the hero's career counts 0 only when absent.
  const bool career = need_job != Value(0) && (job.is_nil() ? Value(0) : job) == need_job;
  if (grown && career) new_skill_book(l, e.value_2);
}

void level_up(ClientLayer& l, const Event& e) {
  if (reborn(l) > 0 || !(compared_size(e.value_2) > 0)) return;
  const Value level_value = hero(l, "level");
  if (level_value.is_nil()) return;
  const double level = compared_size(level_value);
  if (main_line_id(l) > 40) {
    for (const GiftBag& g : kGiftBags)
      if (g.level == level) showNewGift(l, g.item);
  }
  const std::string_view feature = design::gdGame::getOpenFunctionName(level);
  if (!feature.empty()) {
    showNewFuncPre(l, Value(feature));
    // The daily escort is queued only when the guild opens at 35, as the guide was laid down;
    // the open-function table opens the guild at 36, so with it nothing is queued.
    if (feature == "hang_hui" && level == 35) l.env().set("nextGuideFunc", "mei_ri_hu_song");
  }
  showDungeonNoteIfNeed(l, level);
  if (level == 16)
    g_dispatcherEvent(l, "ui_open",
                      {.source = "FuncHandler", .target = "GameUI", .value_1 = "TopWelfarePanel",
                       .value_2 = 1, .value_3 = 0, .value_4 = 0, .value_5 = 1});
}

// --- the handlers of the transition table

void normal_open(ClientLayer& l, const Event& e) {
  if (e.from("Game")) enter_game(l, e);
  else if (e.from("NPCTalkPanel")) npc_talk(l, e);
  else if (e.from("GameRole::ExitAutoAttack")) showExitAutoAttack(l);
}

void normal_close(ClientLayer& l, const Event& e) {
  if (e.from("Game")) {
    hideAndReset(l);
  } else if (e.from("LearnSkill")) {
    // Nothing shows in `normal`, so the skill guide starts without a reset first.
    showNewFuncGuideStart(l, "skill_prop");
  }
}

void change(ClientLayer& l, const Event& e) {
  if (e.from("HandleMessageItemAddNotifyEx")) item_added(l, e);
  else if (e.from("HandleMessageUpdPlayerLvlExpNotify")) level_up(l, e);
}

void close_game(ClientLayer& l, const Event& e) {
  if (e.from("Game")) hideAndReset(l);
}

void task_open(ClientLayer& l, const Event& e) {
  if (e.from("NPCTalkPanel")) hideAndReset(l);
}

bool touched(const Event& e) {
  return e.from("GuidePanel::ccTouchBegan") && e.value_1 == Value("Yes");
}
bool timed_out(const Event& e) { return e.from("GuidePanel::onTimeOut"); }

void task_guide(ClientLayer& l, const Event& e) {
  if (touched(e) || timed_out(e)) hideAndReset(l);
}

void confirm_close(ClientLayer& l, const Event& e) {
  if (e.from("Game")) {
    hideAndReset(l);
  } else if (e.from("NewFunctionPanel::close")) {
    hideAndReset(l);
    Value flag = e.value_2;
    if (flag.is_string()) {
      const auto n = read_number(flag.as_string());
      flag = n ? Value(*n) : Value();
    }
    if (flag.is_number()) setGuideData(l, "value_3", flag);
    showNewFuncGuideStart(l, e.value_1);
  }
}

bool panel_exit(const Event& e) { return e.from("MainPanel|onExit") || e.from("GuildPanel::onExit"); }

void guide_finish(ClientLayer& l, const Event& e) {
  if (panel_exit(e) && hero_size(l, "level") == 35) start_queued(l);
}

void guide_touch(ClientLayer& l, const Event& e) {
  if (touched(e)) {
    step_on(l);
  } else if (timed_out(e)) {
    hideAndReset(l);
    start_queued(l);
  }
}

// The last arrow of "skill_prop" and "li_bao": only the overlay's answers leave it. The game
// screen's close does not, as the guide was laid down.
void end_nul_guide(ClientLayer& l, const Event& e) {
  if (touched(e) || timed_out(e)) {
    hideAndReset(l);
    close_new_function_panel(l);
  }
}

void end_close(ClientLayer& l, const Event& e) {
  if (e.from("Game")) {
    hideAndReset(l);
  } else if (e.from("NextFunctionPanel::close")) {
    if (hero_size(l, "level") <= 35) showTaskNormal(l);
    else l.guide_mode() = GuideMode::normal;
  }
}

void end_finish(ClientLayer& l, const Event& e) {
  if (panel_exit(e)) close_new_function_panel(l);
}

void end_guide(ClientLayer& l, const Event& e) {
  if (touched(e)) hide(l);
  else if (timed_out(e)) hideAndReset(l);
}

void gift_guide(ClientLayer& l, const Event& e) {
  if (touched(e)) hide(l);
}

struct Row {
  GuideMode mode;
  std::string_view event;
  Handler handler;
};

using enum GuideMode;
constexpr Row kStates[] = {
    {normal, "ui_open", normal_open},
    {normal, "ui_close", normal_close},
    {normal, "msg_change", change},
    {task, "ui_open", task_open},
    {task, "ui_close", close_game},
    {task, "msg_change", change},
    {task, "lgc_guide", task_guide},
    {funcConfirm, "ui_close", confirm_close},
    {funcGuide, "ui_close", close_game},
    {funcGuide, "ui_finish", guide_finish},
    {funcGuide, "msg_change", change},
    {funcGuide, "lgc_guide", guide_touch},
    {funcGuideEndNul, "lgc_guide", end_nul_guide},
    {funcGuideEnd, "ui_close", end_close},
    {funcGuideEnd, "ui_finish", end_finish},
    {funcGuideEnd, "lgc_guide", end_guide},
    {gift, "ui_close", close_game},
    {gift, "msg_change", change},
    {gift, "lgc_guide", gift_guide},
};

Handler handler_of(GuideMode mode, const Value& name) {
  if (!name.is_string()) return nullptr;
  for (const Row& r : kStates)
    if (r.mode == mode && r.event == name.as_string()) return r.handler;
  return nullptr;
}

Value or_value(const Value& v, const Value& absent) { return v.is_nil() ? absent : v; }

}  // namespace

void step(ClientLayer& layer) {
  layer.env().guarded("hvguide");
  layer.guide_mode() = GuideMode::normal;
  layer.store().guide = on_hv_event;
}

void on_hv_event(ClientLayer& layer, const Value& name) {
  const Handler h = handler_of(layer.guide_mode(), name);
  if (!h) return;
  const EventFields f = event_record(layer, name);
  const Event e{or_value(f.source, ""),  or_value(f.target, ""),  or_value(f.value_1, 0),
                or_value(f.value_2, 0),  or_value(f.value_3, 0),  or_value(f.value_4, 0),
                or_value(f.value_5, 0)};
  h(layer, e);
}

std::pair<Value, Value> getMainLineQuest(ClientLayer& layer) {
  auto found = main_line_in(layer, "current_task_list");
  if (found.first.is_nil()) found = main_line_in(layer, "access_task_list");
  if (found.first.is_nil()) return {Value(0), Value()};
  return found;
}

std::span<const GiftBag> newGiftBag() { return kGiftBags; }

void showNewEquip(ClientLayer& layer, const Value& item, const Value& instance) {
  setGuideData(layer, "value_1", item);
  setGuideData(layer, "value_2", instance);
  g_dispatcherEvent(layer, "ui_open",
                    {.source = "guide:showNewEquip", .target = "GameUI", .value_1 = "NewEquipPanel"});
}

void showNewSkill(ClientLayer& layer, const Value& item) {
  setGuideData(layer, "value_1", item);
  // The skill panel's source is the equipment panel's, as the native client knows it.
  g_dispatcherEvent(layer, "ui_open",
                    {.source = "guide:showNewEquip", .target = "GameUI", .value_1 = "NewSkillPanel"});
}

void showNewGift(ClientLayer& layer, double item) {
  setGuideData(layer, "value_1", std::fabs(item));
  g_dispatcherEvent(layer, "ui_open",
                    {.source = "guide:showNewGift", .target = "GameUI", .value_1 = "NewGiftPanel"});
  if (item < 0) layer.guide_mode() = GuideMode::gift;
}

void showDungeonNoteIfNeed(ClientLayer& layer, double level) {
  // Rows in key order: of two rows sharing a level the lowest key wins.
  for (const auto& [key, row] : gmf::pairs_by_keys(layer.env().get("gdCopyNotify"))) {
    if (!row.is_table() || row.as_table().get("notify_lvl") != Value(level)) continue;
    g_dispatcherEvent(layer, "ui_open",
                      {.source = "guide:showDungeonNoteIfNeed", .target = "GameUI",
                       .value_1 = "CopyNotifyTipPanel", .value_2 = key});
    return;
  }
}

}  // namespace rpg::client::guide
