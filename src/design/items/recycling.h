// Equipment recycling (data/sprider_data): the level bands of ordinary equipment
// (`gdSpiderParts`) and of suit equipment (`gdSpiderPackages`) and the prize lists
// (`gdSpiderRewardEx`). The hand-in itself is the hosts'; the layer answers how many pieces one
// hand-in of an item takes. Lookups read the tables from the Env they are given; a field of the
// wrong type is a DataError naming table, key and field.
#pragma once

#include <cstdint>

#include "core/host.h"
#include "table/env.h"

namespace rpg::design {

// `get_prop_spider` (sid, as passed: an id without a record, a text too, counts as suite 0 and
// level 0): the `reqcnt` of the band that covers the item, or 0. The item's
// `suite_id` chooses the table (0, no field or no record: `gdSpiderParts`; any other value:
// `gdSpiderPackages`) and its `req_level` is the level (0 when absent). Bands are walked from 1
// up to the table's length and the first with `minlvl` <= level <= `maxlvl` answers. A table
// that is empty (or missing) is logged as an error ("allcnt = " and the count) and gives 0.
int64_t get_prop_spider(const Env& env, Host& host, const Value& sid);

}  // namespace rpg::design
