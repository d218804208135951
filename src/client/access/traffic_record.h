// The client's traffic recorder (script/__record): counts of the network messages the native
// client handles, by name and size, reported as an address of the traffic service. Also the
// table printer as the client scripts reach it, the node names of `layer_data`, and the
// developer script script/test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

class ClientLayer;

// The module's step: the count starts now (`msgusingsize.starttime`).
void step___record(ClientLayer& layer);

// `msgsizerecord` of `record` (message name, size in bytes): one more message of that name and
// size, in its record (`msgusingsize.msgs[name]`: cnt, size, name) and in the totals. A name that
// is not a text, or a size that is not a number from 0, counts nothing.
void msgsizerecord(Env& env, const Value& name, const Value& size);

// `saveRecord` of `record` (): the report address, and a fresh count. Each counter's name goes
// to the developer output on the way; the name with the largest count and the one with the
// largest byte total replace the best so far only when strictly larger ("" and 0 with no
// records). The address is `gameconf.traffic_url` + "/tavi-gm/test/traffic" and the query
// recordtime, sizeall, cntall, maxsizemsgname, size, maxcntmsgname, cnt, in that order; names go
// in percent-encoded (every byte but letters, digits and "_.-~"), so no name can add a key.
std::string saveRecord(Env& env, Host& host);

// A query value as the report writes it: every byte outside letters, digits and "_.-~" as "%XX".
std::string percent_encoded(std::string_view text);

// `output_table` (t, f, tabs, comma, w_tbl) as the client scripts call it: the table printer,
// its one message through the host's `print`.
void output_table(Host& host, const Value& t, std::string& f, std::string_view tabs = {}, bool comma = false,
                  Table* w_tbl = nullptr);

// `get_node_unit_name` of `layer_data` (id): "NodePetDesc" for 12, "" for any other id.
std::string get_node_unit_name(const Value& id);

// The developer script script/test, run by hand: its step sets the `anim` of the items 70000 and
// 70001 to `test_cloth_anim`, of 70002 to `test_weapon_anim` and of 80000 to `test_wing_anim`
// (an item without a record is logged and passed over).
void step_test(ClientLayer& layer);
// The script's command sender, which running the module does not call: one "lua_change" event
// from "send_cmd" to "CommandPanel" for each of the commands "al 30", "ai 70000", "ai 70001",
// "ai 70002" and "ai 80000", the command in `value_1`.
void test_send_commands(ClientLayer& layer);
// The script's layout reload, which running the module does not call: runs `layout/layout` again.
void test_reload_layout(ClientLayer& layer);

}  // namespace rpg::client
