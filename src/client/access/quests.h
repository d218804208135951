// The client's quest accessors over `gdQuests` (data/quest_data), under the accessor family's
// rules (client/access/entries.h), and the quest tracker's entry text.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_quest_data` (qid): the quest record, or nil, logged "cb_get_quest_data, unknown qid:"
// and the id.
Value cb_get_quest_data(ClientLayer& layer, const Value& qid);

// Fields through cb_get_quest_data, as stored: `name`, `des`, `target_content` ("" when
// absent); `npc_src`, `npc_tgt`, `target_datay`, `req_lvl` (0).
Value cb_get_quest_name(ClientLayer& layer, const Value& qid);
Value cb_get_quest_desc(ClientLayer& layer, const Value& qid);
Value cb_get_quest_tgt_desc(ClientLayer& layer, const Value& qid);
Value cb_get_quest_src_npc(ClientLayer& layer, const Value& qid);
Value cb_get_quest_tgt_npc(ClientLayer& layer, const Value& qid);
Value cb_get_quest_tgt_data_y(ClientLayer& layer, const Value& qid);
Value g_get_quest_require_level(ClientLayer& layer, const Value& qid);

// `cb_build_task_desc` (lineID, qid, state, datax, datay, dataz, index): describes one tracker
// entry as "lua_change" events from "cb_build_task_desc" to "", the step in `value_1`: 1 starts
// a line (is-new 1, the quest id), 2 adds a run (text, font size 16, colour 0 white, 1 green,
// 2 yellow), 3 ends a line (finish 1, the tracker index). The second line's start and the first
// line's end carry no values, so they write `value_1` alone. `datay` is the target's progress
// (absent 0); `datax` and `dataz` are not read. Quest 0 is an empty entry. The hero's level and
// rebirth count come from store "hero" ("level", "prop_110"; absent 0).
void cb_build_task_desc(ClientLayer& layer, const Value& line_id, const Value& qid, const Value& state,
                        const Value& datax, const Value& datay, const Value& dataz, const Value& index);

}  // namespace common_fun
}  // namespace rpg::client
