// The client's reward and activity panels: the five tab lists of data/options_data
// (`gdActivityOptions`, `gdWelfareOptions`, `gdSportsOptions`, `gdCombinedSvrOptions`,
// `gdCombinedSvrOptions2`) and the sub-panel texts and time windows of data/combinedserver_data
// (`gdActivityText`). A sub-panel of the operations-activity panel (tab n of
// `gdCombinedSvrOptions2`) shows `gdActivityText` under its `tag` (which equals n), and its
// `ctrlid` is the open-id that keys everything else of its activity (the version record, the
// patch, the `openworldid` of its event records, its world data record). Lookups read the
// tables from the Env they are given (the activity patches replace single text records); a
// field of the wrong type is a DataError naming module, table, key and field.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::client {

// ---- open-ids

// The operations activities are named by open-ids 20402 to 20419.
inline constexpr int64_t kFirstActivityOpenId = 20402;
inline constexpr int64_t kLastActivityOpenId = 20419;
// The exchange shop: its exchanges paid in exchange coins are refused while X of the world data
// record under this id is 0.
inline constexpr int64_t kExchangeShopOpenId = 20403;
// The lucky wheel: draws are refused while X of the world data record under this id is below 1.
// It has a version record but no tab and no text record.
inline constexpr int64_t kLuckyWheelOpenId = 20417;

constexpr bool is_activity_open_id(int64_t id) {
  return id >= kFirstActivityOpenId && id <= kLastActivityOpenId;
}

// ---- tab lists

// The names of the five lists.
inline constexpr std::string_view kActivityOptions = "gdActivityOptions";
inline constexpr std::string_view kWelfareOptions = "gdWelfareOptions";
inline constexpr std::string_view kSportsOptions = "gdSportsOptions";
inline constexpr std::string_view kCombinedSvrOptions = "gdCombinedSvrOptions";
inline constexpr std::string_view kCombinedSvrOptions2 = "gdCombinedSvrOptions2";

struct PanelTab {
  int64_t id = 0;               // the tab number (display order, from 1)
  std::string name;             // the caption
  int64_t ctrlid = 0;           // the control id, 0 for none
  std::string res;              // the image of the tab button
  std::optional<int64_t> tag;   // absent in the activity and sports lists
};

// Tab `n` of the list `list` (one of the five names), or nothing.
std::optional<PanelTab> panel_tab(const Env& env, std::string_view list, int64_t n);

// The tabs of a list in display order, 1 up to the first gap (empty when the list is absent).
std::vector<PanelTab> panel_tabs(const Env& env, std::string_view list);

// The sub-panel of the operations-activity panel whose `ctrlid` is `open_id`, or nothing (the
// lucky wheel and ids outside the panel).
std::optional<PanelTab> sub_panel_of_open_id(const Env& env, int64_t open_id);

// The key in `gdActivityText` of the activity's text record: the `tag` of the sub-panel whose
// `ctrlid` is `open_id`; nothing when no sub-panel has it.
std::optional<int64_t> activity_text_index(const Env& env, int64_t open_id);

// ---- sub-panel texts and windows

// One record of `gdActivityText`. A field holding a text gives it; a field holding the number 0
// (the spare record 18 holds 0 in all four) gives nothing; anything else is a DataError.
struct ActivityText {
  std::optional<std::string> childinterface;  // the sub-panel's name
  std::optional<std::string> textintroduce;
  std::optional<std::string> activitystarttime;
  std::optional<std::string> activityendtime;
};

// The text record under `key`, or nothing.
std::optional<ActivityText> activity_text(const Env& env, int64_t key);

// The text record that tab `n` of `gdCombinedSvrOptions2` shows (the record under its `tag`).
std::optional<ActivityText> sub_panel_text(const Env& env, int64_t n);

// A point of a window, as written "2014/9/28 23:59": year, month, day, hour and minute on the
// 24-hour clock, in no particular time zone. Points compare in time order.
struct ActivityTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  friend auto operator<=>(const ActivityTime&, const ActivityTime&) = default;
};

// Reads "year/month/day hour:minute": a four-digit year, month and day in one or two digits (so
// "2014/9/25 12:00" and "2014/09/25 12:00" read the same), one space, the hour in one or two
// digits (0 to 23) and the minute in two (00 to 59). Nothing for any other text or a date that
// does not exist.
std::optional<ActivityTime> parse_activity_time(std::string_view text);

struct ActivityWindow {
  ActivityTime start;
  ActivityTime end;
};

// The window of the text record under `key`: nothing when the record is missing or holds no
// window texts (record 18); a window text that does not read is a DataError naming the field.
std::optional<ActivityWindow> activity_window(const Env& env, int64_t key);

// Load checks of the modules: every tab and every text record has the types these lookups need.
void step_options_data(Layer& layer);
void step_combinedserver_data(Layer& layer);

}  // namespace rpg::client
