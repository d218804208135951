/*
 * Builds the default host constants, answers ranking and service lookups, and converts between
 * clock readings and local calendar time. The constructor fills the constants once; a lookup of
 * something not set falls back to 0 or Success. Both time conversions count days from 1970-01-01
 * and apply the same `utc_offset_s_`, so one undoes the other to the whole second while the offset
 * stays unchanged.
 */
#include "sim/controls.h"

#include "defs/ids.h"

namespace rpg::sim {

namespace {

// The stand-in's values of the host constant tables.
server::HostConstants stand_in_constants() {
  server::HostConstants c;
  c.CombatProp.batt_miss = 1;
  c.CombatProp.batt_immunity = 2;
  c.EventProp.GT_Combat = 1;
  c.EventProp.GT_Quest = 2;
  c.EventProp.EID_Be_Attacked = 1;
  c.EventProp.EID_EffectRmv = 2;
  c.EventProp.EID_Be_Collided = 3;
  c.EventProp.EID_Fly = 4;
  c.EventProp.EID_Be_Poison = 5;
  c.EventProp.EID_GoToInstance = 6;
  c.Pkstate.pks_white = value_of(EntityProp::pks_white);
  c.Pkstate.pks_yellow = value_of(EntityProp::pks_yellow);
  c.Pkstate.pks_gray = value_of(EntityProp::pks_gray);
  c.Effect.effect_firereborn = 1;
  c.Effect.effect_be_attacking = 2;
  c.Effect.effect_freezon_ice = 3;
  c.Effect.effect_violent = 4;
  c.Quest.line_Main = 1;
  c.Quest.line_Emigrated = 6;
  c.Quest.type_ItemCollect = 2;  // clear of the quest types 1 (talk to an NPC) and 3 (kill monsters)
  c.Quest.state_Available = 1;
  c.Quest.state_Finished = 2;
  c.WorldBlob.blob_fireworks_data = 1;
  return c;
}

}  // namespace

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civil_from_days(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
  // Turns a day number into a date. The shift counts from 0000-03-01, so a year runs from March to
  // February and a leap day falls at its end.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Here month 0 is March, so 10 and 11 are January and February of the next civil year, which `y`
  // makes up for below.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
  // The inverse, with the same March-based year: 2000-03-01 gives era 5 and `doe` 0, so 730485 -
  // 719468 = 11017.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds down where plain division rounds toward zero: -1 ms belongs to second -1, not second 0.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

SimControls::SimControls() : constants_(stand_in_constants()) {}

int64_t SimControls::chart_rank(int32_t chart, server::GlobalId player) const {
  auto c = charts_.find(chart);
  if (c == charts_.end()) return 0;
  auto it = c->second.find(player);
  return it == c->second.end() ? 0 : it->second;
}

Error SimControls::service_answer(std::string_view op) const {
  auto it = service_answers_.find(op);
  return it == service_answers_.end() ? Error::Success : it->second;
}

server::LocalTime SimControls::local_time_at(int64_t now_ms) const {
  const int64_t local = floor_div(now_ms, 1000) + utc_offset_s_;
  const int64_t days = floor_div(local, 86400);
  const int64_t secs = local - days * 86400;
  server::LocalTime t;
  civil_from_days(days, t.year, t.month, t.day);
  // Day 0 gives 11 % 7 = 4, with Sunday as 0; adding 11 also keeps the sum positive for days
  // before 1970.
  t.weekday = static_cast<int32_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.hour = static_cast<int32_t>(secs / 3600);
  t.minute = static_cast<int32_t>(secs / 60 % 60);
  t.second = static_cast<int32_t>(secs % 60);
  return t;
}

int64_t SimControls::unix_time_of(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                  int32_t second) const {
  // Fields are not range-checked: hour 24 simply gives the next midnight.
  const int64_t local = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  return local - utc_offset_s_;
}

}  // namespace rpg::sim
