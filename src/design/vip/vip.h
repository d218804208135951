// VIP privileges and member cards (data/vip_data): `gdVIP` (privilege values by VIP level 1 to
// 10), `gdVIPEnum` (the order of the privileges), `gdVIPDesc` (the description text by level,
// written by the module's step from the two tables before) and `gdMemberCard`. The game server
// applies the privileges; these are the lookups. A field of the wrong type is a DataError
// naming table, key and field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// A count of -1 means without limit (`shoescnt`); `sportscd` -1 means no cooldown.
inline constexpr double kVipUnlimited = -1;

// `g_get_vip_data` (vipLevel, key): the field `key` of the level's privilege record; 0 for a
// missing field. A level without a record gives 0 and logs "g_get_vip_data, unknown vipLevel:"
// and the level as an error.
double g_get_vip_data(const Env& env, Host& host, int64_t level, std::string_view key);

// `g_get_vip_desc` (vipLevel): the level's description text, "" for a level without one.
std::string g_get_vip_desc(const Env& env, int64_t level);

// The lines of a level's description, built from its `gdVIP` record and `gdVIPEnum`: first when
// the bonuses apply ("立即可享受该级加成" when `money` is 0, else the accumulated recharge the
// level asks for), then one numbered line ("1、", "2、" ...) per privilege the level grants (a
// value other than 0), in `gdVIPEnum` order, naming the level and the value. The three extra
// daily-quest runs (`moneyquest`, `honorquest`, `expquest`) share one line. Empty for a level
// without a record. A `gdVIPEnum` name that this list does not describe is a DataError.
std::vector<std::string> vip_desc_lines(const Env& env, int64_t level);

// The step of data/vip_data: writes `gdVIPDesc`, one text per `gdVIP` level, its lines
// (vip_desc_lines) joined by line breaks.
void step_vip_data(Layer& layer);

}  // namespace rpg::design
