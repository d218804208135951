/*
 * Turns the option tabs and activity text records of an Env into typed values, reading the tables
 * again on each lookup. Lookups chain: an open-id is matched against the ctrlid of the tabs, the
 * tab's tag keys a text record, and that record's two time texts are parsed into a window. A
 * missing record gives nothing, while a field of the wrong type fails through RecordReader. The
 * two load steps run the same readers over the tables and drop the results, so a bad field shows
 * up at load instead of at first use.
 */
#include "client/access/activity_panels.h"

#include "design/design_lookup.h"
#include "core/record.h"
#include "core/whole.h"

namespace rpg::client {

using design::find_row;
using design::table_where;

namespace {

constexpr std::string_view kOptionsModule = "data/options_data";
constexpr std::string_view kTextModule = "data/combinedserver_data";
constexpr std::string_view kTextWhere = "data/combinedserver_data gdActivityText";

// The lists that step_options_data checks. A list left out here could still be read through
// panel_tab, but would skip the load check.
constexpr std::string_view kLists[] = {kActivityOptions, kWelfareOptions, kSportsOptions,
                                       kCombinedSvrOptions, kCombinedSvrOptions2};

PanelTab read_tab(const std::string& where, int64_t n, const Table& rec) {
  RecordReader r(where, Value(n), rec);
  PanelTab tab;
  // Without an id the record takes its row number, so key 3 reads as tab 3.
  tab.id = r.whole_or("id", n);
  tab.name = r.text_or("name", "");
  tab.ctrlid = r.whole_or("ctrlid", 0);
  tab.res = r.text_or("res", "");
  tab.tag = r.optional_whole("tag");
  return tab;
}

// A text field of a text record: the text; nothing when absent or the number 0.
std::optional<std::string> text_field(const RecordReader& r, std::string_view field) {
  const Value* v = r.table().find(field);
  if (!v) return std::nullopt;
  if (v->is_string()) return std::string(v->as_string());
  // Another number, such as 5, falls through to fail, which must not return because no value
  // follows it.
  if (v->is_number() && v->as_number() == 0) return std::nullopt;
  r.fail(field, std::string("expected a text (or 0 for none), got ") +
                    (v->is_number() ? number_to_text(v->as_number()) : std::string("a ") + type_name(v->type())));
}

bool leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, since it indexes kDays as m - 1. February 2000 gives 29
// (divisible by 400), February 1900 gives 28.
int days_in_month(int y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap_year(y) ? 29 : kDays[m - 1];
}

ActivityTime window_point(const RecordReader& r, std::string_view field, const std::string& text) {
  auto point = parse_activity_time(text);
  if (!point) r.fail(field, "expected a window such as \"2014/9/28 23:59\", got \"" + text + "\"");
  return *point;
}

}  // namespace

// ---- tab lists

std::optional<PanelTab> panel_tab(const Env& env, std::string_view list, int64_t n) {
  TableRef rec = find_row(env, kOptionsModule, list, Value(n));
  if (!rec) return std::nullopt;
  return read_tab(table_where(kOptionsModule, list), n, *rec);
}

std::vector<PanelTab> panel_tabs(const Env& env, std::string_view list) {
  std::vector<PanelTab> out;
  TableRef tabs = env.table(list);
  if (!tabs) return out;
  // The dereference relies on each position up to length() holding a record.
  for (int64_t n = 1, count = tabs->length(); n <= count; ++n) out.push_back(*panel_tab(env, list, n));
  return out;
}

std::optional<PanelTab> sub_panel_of_open_id(const Env& env, int64_t open_id) {
  if (open_id == 0) return std::nullopt;  // 0 is the control id of a tab without one
  // If two tabs share a ctrlid, the first in display order wins.
  for (PanelTab& tab : panel_tabs(env, kCombinedSvrOptions2))
    if (tab.ctrlid == open_id) return std::move(tab);
  return std::nullopt;
}

std::optional<int64_t> activity_text_index(const Env& env, int64_t open_id) {
  auto tab = sub_panel_of_open_id(env, open_id);
  if (!tab) return std::nullopt;
  // Also empty when the tab is found but carries no tag.
  return tab->tag;
}

// ---- texts and windows

std::optional<ActivityText> activity_text(const Env& env, int64_t key) {
  TableRef rec = find_row(env, kTextModule, "gdActivityText", Value(key));
  if (!rec) return std::nullopt;
  RecordReader r(kTextWhere, Value(key), *rec);
  return ActivityText{text_field(r, "childinterface"), text_field(r, "textintroduce"),
                      text_field(r, "activitystarttime"), text_field(r, "activityendtime")};
}

std::optional<ActivityText> sub_panel_text(const Env& env, int64_t n) {
  auto tab = panel_tab(env, kCombinedSvrOptions2, n);
  if (!tab || !tab->tag) return std::nullopt;
  return activity_text(env, *tab->tag);
}

// One cursor, i, moves through the text and is shared by both lambdas, so the calls must stay in
// the order of the written parts.
std::optional<ActivityTime> parse_activity_time(std::string_view t) {
  size_t i = 0;
  // Takes digits up to `most` and fails below `least`. A month written "123" reads as 12 and
  // leaves the 3, which the following sep('/') refuses. No call asks for more than four digits, so
  // v cannot overflow.
  auto digits = [&](size_t least, size_t most) -> std::optional<int> {
    const size_t start = i;
    int v = 0;
    while (i < t.size() && i - start < most && t[i] >= '0' && t[i] <= '9') v = v * 10 + (t[i++] - '0');
    if (i - start < least) return std::nullopt;
    return v;
  };
  auto sep = [&](char c) {
    if (i >= t.size() || t[i] != c) return false;
    ++i;
    return true;
  };
  auto year = digits(4, 4);
  if (!year || !sep('/')) return std::nullopt;
  auto month = digits(1, 2);
  if (!month || !sep('/')) return std::nullopt;
  auto day = digits(1, 2);
  if (!day || !sep(' ')) return std::nullopt;
  auto hour = digits(1, 2);
  if (!hour || !sep(':')) return std::nullopt;
  auto minute = digits(2, 2);
  // The cursor must have reached the end, so trailing text such as a seconds part is refused.
  if (!minute || i != t.size()) return std::nullopt;
  // The month range is tested first: the short circuit keeps days_in_month from indexing outside
  // its table.
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  if (*hour > 23 || *minute > 59) return std::nullopt;
  return ActivityTime{*year, *month, *day, *hour, *minute};
}

std::optional<ActivityWindow> activity_window(const Env& env, int64_t key) {
  auto text = activity_text(env, key);
  if (!text) return std::nullopt;
  if (!text->activitystarttime && !text->activityendtime) return std::nullopt;
  // The record is fetched again only to give the reader that names the key and field in errors;
  // activity_text has just found it, so it is present here. One time text without the other is an
  // error, not an open-ended window.
  TableRef rec = find_row(env, kTextModule, "gdActivityText", Value(key));
  RecordReader r(kTextWhere, Value(key), *rec);
  if (!text->activitystarttime) r.fail("activitystarttime", "missing while the window has an end");
  if (!text->activityendtime) r.fail("activityendtime", "missing while the window has a start");
  return ActivityWindow{window_point(r, "activitystarttime", *text->activitystarttime),
                        window_point(r, "activityendtime", *text->activityendtime)};
}

// ---- load checks

void step_options_data(Layer& layer) {
  const Env& env = layer.env();
  for (std::string_view list : kLists) {
    TableRef tabs = env.table(list);
    if (!tabs) continue;
    const std::string where = table_where(kOptionsModule, list);
    // Walks the keys instead of counting from 1, so tabs behind a gap, which panel_tabs would not
    // reach, are checked too.
    tabs->for_each([&](const Value& key, const Value&) {
      if (const std::optional<int64_t> n = row_key(where, key)) panel_tab(env, list, *n);
    });
  }
}

void step_combinedserver_data(Layer& layer) {
  const Env& env = layer.env();
  TableRef texts = env.table("gdActivityText");
  if (!texts) return;
  texts->for_each([&](const Value& key, const Value&) {
    // Goes through activity_window rather than activity_text so that the time texts are parsed as
    // well as type-checked.
    if (const std::optional<int64_t> n = row_key(kTextWhere, key)) activity_window(env, *n);
  });
}

}  // namespace rpg::client
